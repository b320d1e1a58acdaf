/*
 * Turns bytes into character pairs for the line and rebuilds frames from the characters that
 * arrive. Feed joins two characters into a byte and asks ExpectedLength after each byte whether
 * the frame is complete. It checks length only, so the caller tests the result with
 * ChecksumMatches.
 */
#include "frame_codec.h"

#include <limits>
#include <utility>

namespace radiosim {

namespace {

constexpr std::size_t kHeaderLength = 3;  // 0x00, opcode, count
constexpr std::size_t kCommandLength = 6;
// Header 3, address 2, the 0x00 byte and the checksum.
constexpr std::size_t kDataOverhead = 7;

constexpr bool IsPairCharacter(char c) {
    return c >= 0x30 && c <= 0x3F;
}

}  // namespace

std::uint8_t Checksum(std::span<const std::uint8_t> bytes) {
    std::uint8_t sum = 0;
    for (const std::uint8_t b : bytes) {
        sum = static_cast<std::uint8_t>(sum + b);
    }
    // For 0x79 and 0x23 the sum is 0x9C and the result 0x64.
    return static_cast<std::uint8_t>(-sum);
}

bool ChecksumMatches(std::span<const std::uint8_t> bytesWithChecksum) {
    return !bytesWithChecksum.empty() && Checksum(bytesWithChecksum) == 0;
}

std::string EncodePairs(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t b : bytes) {
        text.push_back(static_cast<char>(0x30 + (b >> 4)));
        text.push_back(static_cast<char>(0x30 + (b & 0x0F)));
    }
    return text;
}

bool IsCommandOpcode(std::uint8_t opcode) {
    return opcode == kOpStop || opcode == kOpReset || opcode == kOpRead;
}

std::span<const std::uint8_t> FrameView::Data() const {
    // Opcode reads the second byte before the size is tested, so the view must hold at least two
    // bytes. A 9-byte data frame yields the 2 bytes from offset 6.
    if (IsCommandOpcode(Opcode()) || bytes.size() < kDataOverhead) {
        return {};
    }
    return bytes.subspan(kDataOverhead - 1, bytes.size() - kDataOverhead);
}

std::optional<std::vector<std::uint8_t>> FrameParser::Feed(char c) {
    if (c == kPcLead) {
        inFrame_ = true;
        highNibble_.reset();
        bytes_.clear();
        return std::nullopt;
    }
    if (!inFrame_) {
        return std::nullopt;
    }
    if (!IsPairCharacter(c)) {
        inFrame_ = false;
        return std::nullopt;
    }
    const auto nibble = static_cast<std::uint8_t>(c - 0x30);
    if (!highNibble_) {
        highNibble_ = nibble;
        return std::nullopt;
    }
    bytes_.push_back(static_cast<std::uint8_t>((*highNibble_ << 4) | nibble));
    highNibble_.reset();
    if (bytes_.size() < ExpectedLength()) {
        return std::nullopt;
    }
    inFrame_ = false;
    return std::exchange(bytes_, {});
}

std::size_t FrameParser::ExpectedLength() const {
    if (bytes_.size() < kHeaderLength) {
        // The length is unknown until the count byte is in; the maximum keeps Feed collecting.
        return std::numeric_limits<std::size_t>::max();
    }
    if (IsCommandOpcode(bytes_[1])) {
        return kCommandLength;
    }
    const std::size_t count = bytes_[2];
    // A count of 5 gives 11 bytes, and the largest, 255, gives 261.
    return kDataOverhead + (count == 0 ? 0 : count - 1);
}

}  // namespace radiosim
