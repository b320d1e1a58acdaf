// The records the signalling defaults give, as (offset, byte) pairs over a cleared entry.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace signalling_records {

using Patches = std::vector<std::pair<std::uint16_t, std::uint8_t>>;

inline const Patches kDtmf{{0, 0x29},  {2, 0x79},  {3, 0x1E},  {7, 0x80},  {8, 0xBF},  {9, 0xFF},
                           {10, 0xFF}, {11, 0xFF}, {12, 0xCF}, {13, 0xFF}, {14, 0xFF}, {15, 0xFF},
                           {16, 0x12}, {17, 0x04}, {18, 0x3D}, {19, 0x10}, {20, 0x6A}};
// No default bit, hold time or phone hang time.
inline const Patches kMobileDtmf{{0, 0x29},  {2, 0x79},  {3, 0x1E},  {8, 0xBF},  {9, 0xFF},
                                 {10, 0xFF}, {11, 0xFF}, {12, 0xCF}, {13, 0xFF}, {14, 0xFF},
                                 {15, 0xFF}, {16, 0x12}, {17, 0x04}, {19, 0x10}};
inline const Patches kZvrk{{0, 0x2B}, {3, 0x1E},  {6, 0x02},  {7, 0x80}, {8, 0x0D},
                           {9, 0x06}, {10, 0x21}, {11, 0x02}, {16, 0x03}};
// Horn and lights "No", duration "10.0", delay "10.0" in byte 7.
inline const Patches kMobileZvrk{{0, 0x2B}, {3, 0x1E},  {6, 0x02},  {7, 0x0A}, {8, 0x0D},
                                 {9, 0x06}, {10, 0x21}, {11, 0x02}, {16, 0x03}};
inline const Patches kGeneric{{0, 0x2D}};

// Only the type and the common bytes, for a type code; mobiles have no default bit.
inline Patches CommonOnly(std::uint8_t type, bool mobile) {
    Patches p{{0, type}, {3, 0x1E}};
    if (!mobile) {
        p.emplace_back(7, 0x80);
    }
    return p;
}

}  // namespace signalling_records
