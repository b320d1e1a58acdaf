// The test mode and the test frequency in the radio's working memory.
#include "align/radio_pointer_table.h"
#include "align/service_operation.h"
#include "align/test_channels.h"
#include "align/test_personality.h"
#include "codeplug/library_settings.h"

namespace quendal {
namespace {

using Operation = AlignmentEngine::Operation;

// The sum wraps at 16 bits: 0xFFFC + 8 gives 0x0004.
std::uint16_t At(std::uint16_t base, std::uint16_t offset) {
    return static_cast<std::uint16_t>(base + offset);
}

// A template in two frames: bytes 0-7 at the buffer, the rest 8 bytes further on.
void WriteTemplate(Operation& operation, std::uint16_t buffer,
                   std::span<const std::uint8_t> personality) {
    // The template must hold at least 8 bytes. Template A splits into 8 and 7 bytes, template B
    // into 8 and 8.
    operation.Write(buffer, personality.first(align::kSecondHalfOffset),
                    align::kWorkingMemoryOpcode);
    operation.Write(At(buffer, align::kSecondHalfOffset),
                    personality.subspan(align::kSecondHalfOffset), align::kWorkingMemoryOpcode);
}

// Gives an offset into the pointer table, not the buffer's address; Entry() has to resolve it.
std::uint16_t TestBufferEntry(const align::LineLayout& layout) {
    return layout.line == align::ProductLine::kB ? RadioPointerTable::kTestBufferB
                                                 : RadioPointerTable::kTestBufferA;
}

}  // namespace

// Points the radio's current mode at the test buffer and fills that buffer with a template.
// Without a product line nothing is read or written, and the result is 0.
int AlignmentEngine::LoadPersonality(int port) {
    Operation operation(*this, port);
    const align::LineLayout* const layout = operation.Layout();
    if (layout == nullptr) {
        return operation.Result();
    }
    RadioPointerTable table(operation);
    const auto current = table.Entry(RadioPointerTable::kCurrentPersonality);
    const auto buffer = table.Entry(TestBufferEntry(*layout));
    // Mended: every write below goes to, or names, the test buffer; none is sent without it.
    if (!buffer) {
        return operation.Result();
    }
    // A failed read of this entry skips only the redirection; the templates are still written and
    // the failure stays in the result.
    if (current) {
        // The address goes out high byte first, as the table's entries are stored: 0x1A2C becomes
        // 0x1A, 0x2C.
        const std::array<std::uint8_t, 2> address{static_cast<std::uint8_t>(*buffer >> 8),
                                                  static_cast<std::uint8_t>(*buffer & 0xFF)};
        operation.Write(*current, address, align::kWorkingMemoryOpcode);
    }
    // On line B the 16 bytes of template B then cover all 15 written here.
    WriteTemplate(operation, *buffer, align::kTestPersonalityA);
    if (operation.LineB()) {
        WriteTemplate(operation, *buffer, align::kTestPersonalityB);
    } else {
        WriteTemplate(operation, *buffer, align::kTestPersonalityA);
    }
    return operation.Result();
}

int AlignmentEngine::TestChannelText(int port, int channel, std::string_view& text) {
    Operation operation(*this, port);
    const auto bandCode = operation.ReadByte(align::kBandCode);
    // "000.000" stands for a failed read as well as for an unknown code or channel, so only the
    // returned status tells them apart. The view points at static text and outlives the operation.
    text = bandCode ? align::TestChannelTextOf(*bandCode, channel) : align::kNoTestChannel;
    return operation.Result();
}

// Writes the channel's transmit word and then its power and tuning range into the test buffer. A
// refused channel returns before an Operation exists, so nothing is sent.
int AlignmentEngine::LoadFreq(int port, int channel) {
    // Mended: only the 16 test channels; others would reach other bits of the power byte.
    if (channel < 0 || channel >= align::kTestChannelCount) {
        return kAlignRefused;
    }
    Operation operation(*this, port);
    const auto bandCode = operation.ReadByte(align::kBandCode);
    if (bandCode) {
        // After a failed read BandIndex keeps its former value; an unknown code sets it to 2.
        BandIndex = align::TestBandIndexOf(*bandCode);
    }
    std::string_view text;
    // This runs a second operation inside the first, with its own stop command and band-code read.
    // Its failures are counted separately, so they reach this result only through Include.
    const int textRead = TestChannelText(port, channel, text);
    operation.Include(textRead);
    // Mended: the word comes from band codes that were read and is written only once encoded.
    const bool wordEncoded =
        bandCode && textRead == kLinkOk &&
        testFrequency_.SetFrequencyMHz(receiveLevelField_.ParseValueText(text)) == kFrequencyStored;

    const align::LineLayout* const layout = operation.Layout();
    if (layout == nullptr) {
        return operation.Result();
    }
    RadioPointerTable table(operation);
    const auto buffer = table.Entry(TestBufferEntry(*layout));
    if (!buffer) {
        return operation.Result();
    }
    // A missing word skips this write alone; the power byte below is still set.
    if (wordEncoded) {
        operation.Write(At(*buffer, align::kTransmitWordOffset), testWord_,
                        align::kWorkingMemoryOpcode);
    }
    const std::uint16_t powerRange = At(*buffer, align::kPowerRangeOffset);
    const bool highPower = channel >= align::kTestChannelCount / 2;
    // Channel 11 gives high power and range 3; channel 3 gives the same range without the power
    // bit.
    const int range = highPower ? channel - align::kTestChannelCount / 2 : channel;
    // The whole byte is set first, which also clears the old range. For channel 11 it becomes
    // 0x80, and the step below turns a read of 0x80 into 0x83. If that read fails, no range is
    // added.
    operation.WriteByte(powerRange, highPower ? align::kHighPowerBit : 0x00,
                        align::kWorkingMemoryOpcode);
    if (const auto b = operation.ReadByte(powerRange)) {
        operation.WriteByte(powerRange,
                            static_cast<std::uint8_t>((*b & ~align::kTuningRangeMask) | range),
                            align::kWorkingMemoryOpcode);
    }
    return operation.Result();
}

}  // namespace quendal
