/*
 * Builds a chain of pointers in the simulator's memory: a fixed location leads to a table, and the
 * table's entries lead to the places that receive the start values. Every address is stored high
 * byte first.
 */
#include "service_memory.h"

#include <array>
#include <vector>

namespace radiosim {
namespace {

std::array<std::uint8_t, 2> BigEndian(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF)};
}

}  // namespace

void InstallServiceMemory(RadioSim& sim, const ServiceMemory& memory) {
    sim.SetMemory(kPointerTableLocation, BigEndian(memory.table));

    // Filled before the entries go in, so bytes that no entry covers keep the filler: offsets 2 to
    // 7, for example.
    std::vector<std::uint8_t> table(kPointerTableSize, memory.unusedEntryFill);
    const auto put = [&](std::uint16_t entry, std::uint16_t address) {
        const std::array<std::uint8_t, 2> word = BigEndian(address);
        // An entry takes two bytes, so the highest, 26, ends at the table's last byte, 27.
        table[entry] = word[0];
        table[entry + 1u] = word[1];
    };
    put(kEntryCurrentPersonality, memory.currentPersonality);
    put(kEntryWarpRegisters, memory.warpRegisters);
    put(kEntryTestBufferA, memory.testBufferA);
    put(kEntryMarkerPlace, memory.markerPlace);
    put(kEntryWarpFlag, memory.warpFlag);
    put(kEntryTestBufferB, memory.testBufferB);
    put(kEntryRemoteControl, memory.remoteControl);
    sim.SetMemory(memory.table, table);

    // Stores an address, not mode data: 0xF300 becomes 0xF3 at 0xF100 and 0x00 at 0xF101.
    sim.SetMemory(memory.currentPersonality, BigEndian(memory.runningMode));
    const std::array<std::uint8_t, 2> registers{memory.warpRegister1, memory.warpRegister2};
    sim.SetMemory(memory.warpRegisters, registers);
    const std::vector<std::uint8_t> buffer(kTestBufferSize, memory.testBufferFill);
    sim.SetMemory(memory.testBufferA, buffer);
    sim.SetMemory(memory.testBufferB, buffer);
    sim.SetMemory(memory.markerPlace, std::array{memory.markerByte});
    sim.SetMemory(memory.warpFlag, std::array{memory.warpFlagByte});
    sim.SetMemory(memory.remoteControl, std::array{memory.remoteByte});
}

}  // namespace radiosim
