// Identity blocks of blank replacement boards: ten spaces as serial number, model index 0xFF,
// the factory model index in byte 17 and a checksum that makes the 19 bytes sum to 0.
#pragma once

#include <array>
#include <cstdint>

#include "radio_sim.h"

namespace radiosim {

inline constexpr std::uint16_t kIdentityAddress = 0x2D80;
inline constexpr std::size_t kIdentitySize = 19;
using IdentityBlock = std::array<std::uint8_t, kIdentitySize>;

enum class BoardKind { Mobile, Portable, Repeater };

// Kind byte 0x0C / 0x0D / 0x0F, product line '1' / '2' / '3', band code 22.
IdentityBlock BlankIdentity(BoardKind kind, std::uint8_t factoryModelIndex = 3);

// Writes BlankIdentity at 0x2D80.
void InstallBlankBoard(RadioSim& sim, BoardKind kind, std::uint8_t factoryModelIndex = 3);

}  // namespace radiosim
