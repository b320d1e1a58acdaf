// The table of working-memory addresses that the radio keeps at the address held by the
// big-endian word at 0xFF9E (P). Its entries are big-endian addresses too.
#pragma once

#include <cstdint>
#include <optional>

#include "align/service_operation.h"

namespace quendal {

class RadioPointerTable {
public:
    static constexpr std::uint16_t kLocation = 0xFF9E;

    // Entry offsets from P.
    static constexpr std::uint16_t kCurrentPersonality = 0;  // holds the current mode's address
    static constexpr std::uint16_t kWarpRegisters = 8;       // line B
    static constexpr std::uint16_t kTestBufferA = 12;
    static constexpr std::uint16_t kBlankBoardMarker = 14;
    static constexpr std::uint16_t kWarpFlag = 20;  // line B
    static constexpr std::uint16_t kTestBufferB = 22;
    static constexpr std::uint16_t kRemoteControl = 26;  // line B

    // Reads through the steps of `operation`; P is read once, with the first entry asked for.
    explicit RadioPointerTable(AlignmentEngine::Operation& operation) : operation_(operation) {}

    // The address an entry holds; nullopt when P or the entry could not be read.
    std::optional<std::uint16_t> Entry(std::uint16_t offset);

private:
    AlignmentEngine::Operation& operation_;
    bool located_ = false;
    std::optional<std::uint16_t> base_;
};

}  // namespace quendal
