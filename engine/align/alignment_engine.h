// The alignment engine: service operations on a connected radio over ServiceLink. Each
// operation saves ServiceLink's step settings, forces them (no resets, stop or speed switch
// around a transfer; 1200 baud), sends the stop command unless it says otherwise, makes its
// memory steps and puts the settings back.
//
// Results: an operation gives the first failure (0x100, 0x200, 0x300) among the memory steps it
// made, or 0 when they all succeeded or it made none. A failing step does not end the
// operation, but no write is sent whose address or content depends on a read that failed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "align/alignment_layout.h"
#include "codeplug/area_table.h"
#include "codeplug/byte_record.h"
#include "codeplug/fields/scaled_value_field.h"
#include "codeplug/frequency_field.h"
#include "link/serial_link.h"
#include "platform/window.h"

namespace quendal {

// Results of the alignment operations besides the link status.
inline constexpr int kAlignOk = 0;
// An argument outside its field (a bin index, a short serial number, a null buffer): nothing
// was sent.
inline constexpr int kAlignRefused = 0x400;

// Verdicts of the blank-board verification; a failed read gives its link status instead.
inline constexpr int kBoardBlank = 1;
inline constexpr int kBoardModelIndexSet = 2;
inline constexpr int kBoardSerialNumberSet = 3;

// Results of the tuning clone besides the link status.
inline constexpr int kCloneDone = 0;
inline constexpr int kCloneSerialMismatch = 1;  // nothing written
inline constexpr int kCloneDamagedArchive = 2;  // alignment bytes do not sum to 0; nothing sent

// The byte that the blank-board initialisation writes at the address of pointer-table entry
// P + 14. Not verified against a real radio's firmware.
inline constexpr std::uint8_t BlankBoardMarker = 0xA5;

// The first failure of two results taken in order.
constexpr int FirstFailure(int first, int second) {
    return first != kAlignOk ? first : second;
}

// The receive levels, in the order of the exports' buffers.
struct ReceiveLevels {
    std::uint8_t microphoneGain = 0;  // code 0 to 3
    std::uint8_t volume = 0;
    std::uint8_t deviation = 0;  // code 0 to 3
    std::uint8_t repeaterGain = 0;
};

class AlignmentEngine {
public:
    static constexpr std::uint8_t EncodeServiceByte(std::uint8_t value) {
        return align::ReverseSevenBits(value);
    }
    static constexpr std::uint8_t DecodeServiceByte(std::uint8_t value) {
        return align::ReverseSevenBits(value);
    }

    AlignmentEngine();
    AlignmentEngine(const AlignmentEngine&) = delete;
    AlignmentEngine& operator=(const AlignmentEngine&) = delete;

    // From byte 12 of the identity block of a codeplug just read.
    void SetProductLine(std::uint8_t byte) { productLineByte_ = byte; }
    std::uint8_t ProductLineByte() const { return productLineByte_; }
    // The status of the last memory read or write.
    std::int32_t LinkStatus() const { return linkStatus_; }

    // Power bins (line B: bit-reversed in the radio). Bins 0 to 15; other indexes are refused.
    int ReadBinValues(int port, std::span<std::uint8_t, align::kPowerBinCount> bins);
    int SetBinValue(int port, int bin, std::uint8_t value);
    int SetAllPowerBins(int port, std::span<const std::uint8_t, 8> low,
                        std::span<const std::uint8_t, 8> high);
    // Line B only.
    int ReadCoarsePower(int port, std::uint8_t& first, std::uint8_t& second);
    int SetCoarsePower(int port, std::uint8_t first, std::uint8_t second);
    // 0x2DA3 on either line.
    int ReadBiasValue(int port, std::uint8_t& value);
    int SetBiasValue(int port, std::uint8_t value);

    // Deviation bins 0 to 7 (other indexes are refused) and the adjustment. The limit is
    // written only when both limit inputs were read; without a product line nothing is read and
    // the limit is that of zero inputs (63, resp. 0).
    int ReadDevValues(int port, std::span<std::uint8_t, align::kDeviationBinCount> bins,
                      std::uint8_t& limit);
    int SetDevValue(int port, int bin, std::uint8_t value);
    int SetAllDevBins(int port, std::span<const std::uint8_t, align::kDeviationBinCount> bins);
    int ReadDevAdjValues(int port, std::uint8_t& value, std::uint8_t& limit);
    int SetDevAdjValue(int port, std::uint8_t value);

    // Frequency warp (line A: bits 0-6) and the line-B warp registers and flag.
    int ReadWarpValue(int port, std::uint8_t& value);
    int SetWarpValue(int port, std::uint8_t value);
    int MarkWarpAccess(int port);
    // Squelch values 0 to 15 in the two nibbles of one byte.
    int ReadSquelchValues(int port, std::uint8_t& first, std::uint8_t& second);
    int SetSquelchValues(int port, std::uint8_t first, std::uint8_t second);

    // Receive levels in the radio-wide block; the repeater gain on line B only. The setter also
    // writes the volume and the code byte into `radioWide` (the current radio's radio-wide block
    // record) when it is given.
    int ReadReceiveValues(int port, ReceiveLevels& levels);
    int SetReceiveValues(int port, const ReceiveLevels& levels, ByteRecord* radioWide);

    // Test mode and test frequency in the radio's working memory.
    int LoadPersonality(int port);
    // The text of a test channel for the radio's band code ("000.000" when the band code could
    // not be read); the result is the status of that read.
    int TestChannelText(int port, int channel, std::string_view& text);
    // Channels 0 to 15; others are refused. Sets BandIndex from the band code.
    int LoadFreq(int port, int channel);

    // Keys (true) or de-keys the transmitter.
    int TogglePtt(int port, bool key);
    // Line B: clears bit 3 of the remote-control byte. Sends no stop command.
    int SetRemoteDown(int port);
    // The reset step at 1200 baud; its status.
    int ResetRadio(int port);

    // Fresh checksums of the alignment block and of the radio-wide block.
    int WriteBlock2Checksum(int port);
    int WriteBlock3Checksum(int port);

    // A verdict kBoard…, or the link status of a failed read. The kind and line bytes are
    // stored only when they were read.
    int BlankBoardVerification(int port, std::uint8_t& kind, std::uint8_t& line);
    // Gives a blank board its serial number (the first 10 characters; a shorter text is
    // refused) and its factory model index as model index.
    int BlankBoardInitialization(int port, std::string_view serialNumber);
    // Writes the tuning values of an archive image of the same radio into the board. The image
    // is descrambled in place over bytes 10 to 60. kClone… or a link status.
    int CloneTuning(int port, std::span<std::uint8_t, kImageSize> image);

    // The frame of one service operation and its memory steps (service_operation.h).
    class Operation;

private:
    // Keeps ServiceLink's step settings and forces those of a service operation. Each operation
    // keeps its own copy, so that the clone's nested checksum operations restore correctly.
    static LinkStepSettings SaveLinkSettings();
    static void EnterServiceMode(int port);
    static void RestoreLinkSettings(const LinkStepSettings& saved);
    int WriteBlockChecksum(int port, std::uint16_t block, std::uint16_t checksum);

    std::array<std::uint8_t, 3> testWord_{};
    FrequencyField testFrequency_;        // the test frequency's transmit word, in testWord_
    ScaledValueField receiveLevelField_;  // receive levels into a record; text to number
    std::int32_t linkStatus_ = kLinkOk;
    platform::Hwnd ownerWindow_ = 0;
    std::uint16_t writeOpcode_ = align::kMemoryOpcode;
    std::uint8_t productLineByte_ = align::kNoProductLine;
};

}  // namespace quendal
