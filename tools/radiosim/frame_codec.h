// Frames of the serial link: character-pair encoding, checksum and reassembly of PC frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace radiosim {

inline constexpr char kPcLead = 0x04;
inline constexpr char kRadioLead = 0x1C;

inline constexpr std::uint8_t kOpStop = 0x21;
inline constexpr std::uint8_t kOpReset = 0x23;
inline constexpr std::uint8_t kOpRead = 0x79;
inline constexpr std::uint8_t kOpBlockWrite = 0x59;
inline constexpr std::uint8_t kOpWorkingWrite = 0x58;  // 'X': working-memory write
inline constexpr std::uint8_t kOpKey = 0x4C;           // 'L': transmitter key
inline constexpr std::uint8_t kOpSpeedSwitch = 0x2E;
inline constexpr std::uint8_t kOpAcknowledge = 0x24;
inline constexpr std::uint8_t kOpReadReply = 0x38;

// Two's complement of the 8-bit sum: the bytes and their checksum sum to 0 modulo 256.
std::uint8_t Checksum(std::span<const std::uint8_t> bytes);

// True when bytes that end in their checksum sum to 0 modulo 256.
bool ChecksumMatches(std::span<const std::uint8_t> bytesWithChecksum);

// Every byte as two characters, high nibble first, each 0x30 + nibble.
std::string EncodePairs(std::span<const std::uint8_t> bytes);

// Opcodes 0x21, 0x23 and 0x79 head command frames; every other opcode heads a data frame.
bool IsCommandOpcode(std::uint8_t opcode);

// Decoded PC frame (bytes after the lead): 0x00, opcode, count, address high, address low,
// then for data frames 0x00 and the data, and last the checksum.
struct FrameView {
    std::span<const std::uint8_t> bytes;

    std::uint8_t Opcode() const { return bytes[1]; }
    std::uint8_t Count() const { return bytes[2]; }
    std::uint16_t Address() const { return static_cast<std::uint16_t>((bytes[3] << 8) | bytes[4]); }
    // The data bytes of a data frame; empty for a command frame.
    std::span<const std::uint8_t> Data() const;
};

// Reassembles PC frames character by character. A lead byte starts a new frame and drops an
// unfinished one; a character outside '0'..'?' drops an unfinished frame; characters between
// frames are ignored. The length follows from the opcode and count byte: 6 bytes for a
// command frame, 7 + n for a data frame whose count is n + 1 (a count of 0 is taken as 1).
class FrameParser {
public:
    // Returns the decoded bytes after the lead when the character completes a frame.
    std::optional<std::vector<std::uint8_t>> Feed(char c);

private:
    std::size_t ExpectedLength() const;

    bool inFrame_ = false;
    std::optional<std::uint8_t> highNibble_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace radiosim
