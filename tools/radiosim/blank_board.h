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

// The factory model index a blank board of the kind carries unless told otherwise: 3 for a
// mobile and a repeater, 12 for a portable (the models of kind 0x0D have indexes 11 to 15).
std::uint8_t DefaultFactoryModelIndex(BoardKind kind);

// Kind byte 0x0C / 0x0D / 0x0F, product line '1' / '2' / '3', band code 22.
IdentityBlock BlankIdentity(BoardKind kind, std::uint8_t factoryModelIndex);
IdentityBlock BlankIdentity(BoardKind kind);

// Writes BlankIdentity at 0x2D80.
void InstallBlankBoard(RadioSim& sim, BoardKind kind, std::uint8_t factoryModelIndex);
void InstallBlankBoard(RadioSim& sim, BoardKind kind);

}  // namespace radiosim
