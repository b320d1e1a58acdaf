// Receive levels: volume, microphone-gain and deviation codes, and the line-B repeater gain.
#include "align/service_operation.h"

namespace quendal {
namespace {

constexpr std::uint8_t kMicrophoneBits = 0x03;
constexpr std::uint8_t kDeviationBits = 0x60;
constexpr int kDeviationShift = 5;
constexpr std::uint8_t kCodeMask = 0x03;

}  // namespace

int AlignmentEngine::ReadReceiveValues(int port, ReceiveLevels& levels) {
    Operation operation(*this, port);
    if (const auto codes = operation.ReadByte(align::kReceiveCodes)) {
        levels.microphoneGain = static_cast<std::uint8_t>(*codes & kMicrophoneBits);
        levels.deviation = static_cast<std::uint8_t>((*codes & kDeviationBits) >> kDeviationShift);
    }
    if (const auto volume = operation.ReadByte(align::kVolume)) {
        levels.volume = *volume;
    }
    if (operation.LineB()) {
        if (const auto gain = operation.ReadByte(align::kRepeaterGain)) {
            levels.repeaterGain = *gain;
        }
    }
    return operation.Result();
}

int AlignmentEngine::SetReceiveValues(int port, const ReceiveLevels& levels,
                                      ByteRecord* radioWide) {
    const auto store = [&](std::uint16_t offset, std::uint8_t value) {
        // Mended: without a current radio there is no record, and only the radio is written.
        if (radioWide != nullptr) {
            receiveLevelField_.record = std::span(radioWide->bytes(), radioWide->length());
            receiveLevelField_.offset = offset;
            receiveLevelField_.WriteBits(value);
        }
    };
    Operation operation(*this, port);
    store(align::kVolumeOffset, levels.volume);
    operation.WriteByte(align::kVolume, levels.volume);
    // Mended: the code byte is rebuilt only from a read of it that succeeded.
    if (const auto old = operation.ReadByte(align::kReceiveCodes)) {
        // Mended: the codes are masked to their two bits each.
        const auto codes = static_cast<std::uint8_t>(
            (((*old & ~kMicrophoneBits) | (levels.microphoneGain & kCodeMask)) & ~kDeviationBits) |
            (levels.deviation & kCodeMask) << kDeviationShift);
        store(align::kReceiveCodesOffset, codes);
        operation.WriteByte(align::kReceiveCodes, codes);
    }
    if (operation.LineB()) {
        operation.WriteByte(align::kRepeaterGain, levels.repeaterGain);
    }
    return operation.Result();
}

}  // namespace quendal
