/*
 * Recomputes the checksum bytes of two radio blocks from data read back from the radio, so the
 * result covers what the radio holds at that moment and goes stale with later changes to the
 * block.
 */
#include "align/alignment_engine.h"

#include "align/service_operation.h"

namespace quendal {

AlignmentEngine::AlignmentEngine() {
    testFrequency_.record = testWord_;
    testFrequency_.offset = 0;
    testFrequency_.kind = kTransmitFrequency;
    receiveLevelField_.mask = 0xFF;
}

int AlignmentEngine::WriteBlockChecksum(int port, std::uint16_t block, std::uint16_t checksum) {
    // The address difference is the data length: 0x2DB9 - 0x2D93 gives 38 bytes, 0x2DEB - 0x2DBA
    // gives 49.
    Operation operation(*this, port);
    // Mended: the checksum is computed from a block read that succeeded, or not written at all.
    if (const auto bytes = operation.Read(block, static_cast<std::uint16_t>(checksum - block))) {
        const std::uint8_t value = align::NegativeSum(*bytes);
        operation.WriteMemory(checksum, std::span(&value, 1));
    }
    return operation.Result();
}

int AlignmentEngine::WriteBlock2Checksum(int port) {
    return WriteBlockChecksum(port, align::kAlignmentBlock, align::kAlignmentChecksum);
}

int AlignmentEngine::WriteBlock3Checksum(int port) {
    return WriteBlockChecksum(port, align::kRadioWideBlock, align::kRadioWideChecksum);
}

}  // namespace quendal
