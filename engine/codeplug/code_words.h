// Big-endian 16-bit words in a record, with bounded access.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "codeplug/fields/field_bits.h"

namespace quendal::detail {

inline constexpr std::size_t kWordBytes = 2;

// The word at record[offset] (high byte first); nullopt when the record is shorter.
constexpr std::optional<std::uint16_t> ReadWord(std::span<const std::uint8_t> record,
                                                std::uint16_t offset) {
    if (!Reaches(record, offset, kWordBytes)) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>((record[offset] << 8) | record[offset + 1u]);
}

// Writes the word at record[offset] (high byte first); false, and nothing written, when the
// record is shorter.
constexpr bool WriteWord(std::span<std::uint8_t> record, std::uint16_t offset, std::uint16_t word) {
    if (!Reaches(record, offset, kWordBytes)) {
        return false;
    }
    record[offset] = static_cast<std::uint8_t>(word >> 8);
    record[offset + 1u] = static_cast<std::uint8_t>(word & 0xFFu);
    return true;
}

}  // namespace quendal::detail
