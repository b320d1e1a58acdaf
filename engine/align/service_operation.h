// One service operation of the alignment engine on ServiceLink: the owner window cleared, the
// step settings kept and forced, the stop command, then memory steps, each kept in the engine's
// link status; the settings are put back when the operation ends.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "align/alignment_engine.h"

namespace quendal {

class AlignmentEngine::Operation {
public:
    enum class Stop { kSend, kSkip };

    Operation(AlignmentEngine& engine, int port, Stop stop = Stop::kSend);
    ~Operation();
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

    // The engine's product-line layout; null without a known product line.
    const align::LineLayout* Layout() const;
    bool LineB() const;

    // Reads; nullopt when the read failed (nothing of it is used).
    std::optional<std::vector<std::uint8_t>> Read(std::uint16_t address, std::uint16_t count);
    std::optional<std::uint8_t> ReadByte(std::uint16_t address);
    std::optional<std::uint16_t> ReadWord(std::uint16_t address);  // big-endian

    // One frame with the given opcode (the engine's single-frame write); false when it failed.
    bool Write(std::uint16_t address, std::span<const std::uint8_t> bytes,
               std::uint16_t opcode = align::kMemoryOpcode);
    bool WriteByte(std::uint16_t address, std::uint8_t value,
                   std::uint16_t opcode = align::kMemoryOpcode);
    // The link's own block write (opcode 'Y', frames of its write block size).
    bool WriteMemory(std::uint16_t address, std::span<const std::uint8_t> bytes);

    // Counts the result of an operation run inside this one.
    void Include(int result);
    // The first failure among the steps, or 0.
    int Result() const { return firstFailure_; }

private:
    bool Note(int status);

    AlignmentEngine& engine_;
    const int port_;
    const LinkStepSettings saved_;
    int firstFailure_ = kLinkOk;
};

}  // namespace quendal
