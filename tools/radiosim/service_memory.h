// The working memory of a radio in service, as the alignment operations find it: the pointer at
// 0xFF9E to the pointer table, the table's entries and the places they name.
#pragma once

#include <cstdint>

#include "radio_sim.h"

namespace radiosim {

inline constexpr std::uint16_t kPointerTableLocation = 0xFF9E;

// Entry offsets in the pointer table.
inline constexpr std::uint16_t kEntryCurrentPersonality = 0;
inline constexpr std::uint16_t kEntryWarpRegisters = 8;
inline constexpr std::uint16_t kEntryTestBufferA = 12;
inline constexpr std::uint16_t kEntryMarkerPlace = 14;
inline constexpr std::uint16_t kEntryWarpFlag = 20;
inline constexpr std::uint16_t kEntryTestBufferB = 22;
inline constexpr std::uint16_t kEntryRemoteControl = 26;

inline constexpr std::size_t kPointerTableSize = 28;
inline constexpr std::size_t kTestBufferSize = 16;

struct ServiceMemory {
    std::uint16_t table = 0xF000;               // P, the address held at 0xFF9E
    std::uint16_t currentPersonality = 0xF100;  // holds the address of the running mode
    std::uint16_t warpRegisters = 0xF110;       // two bytes
    std::uint16_t testBufferA = 0xF200;
    std::uint16_t markerPlace = 0xF120;
    std::uint16_t warpFlag = 0xF130;
    std::uint16_t testBufferB = 0xF240;
    std::uint16_t remoteControl = 0xF140;
    std::uint16_t runningMode = 0xF300;  // the mode the radio runs before a test mode is loaded

    // Start values; the warp registers have bits set outside bits 1-4.
    std::uint8_t warpRegister1 = 0xE1;
    std::uint8_t warpRegister2 = 0x61;
    std::uint8_t warpFlagByte = 0x00;
    std::uint8_t remoteByte = 0xFF;
    std::uint8_t markerByte = 0x00;
    std::uint8_t testBufferFill = 0xCC;
    std::uint8_t unusedEntryFill = 0xEE;  // the table's entries that name nothing
};

// Writes the pointer, the table and the start values into the simulator's memory.
void InstallServiceMemory(RadioSim& sim, const ServiceMemory& memory = {});

}  // namespace radiosim
