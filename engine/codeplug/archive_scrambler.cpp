/*
 * Scrambles and descrambles archive images with one shared routine, and makes the key byte that
 * starts it. The running key is stepped by plain bytes, so descrambling must recover each byte
 * before it can go on to the next. Both directions restart the generator from the same seed, which
 * makes them undo each other. A writer needs the key byte in the image before scrambling.
 */
#include "codeplug/archive_scrambler.h"

namespace quendal {
namespace {

// Both bytes lie below kScrambleStart, so either direction reads the same values.
constexpr std::size_t kKeyPart1 = 8;
constexpr std::size_t kKeyPart2 = 9;

enum class Direction { kScramble, kDescramble };

// The running key starts from the key byte and bytes 8 and 9, and after each byte from offset
// 10 on (the key byte included) steps by a draw and the plain byte.
void Apply(std::span<std::uint8_t> image, Direction direction) {
    if (image.size() <= kScrambleKeyByte || image[kScrambleKeyByte] == 0) {
        return;
    }
    // The start key wraps at 8 bits: key byte 5, byte 9 = 10 and byte 8 = 2 give -3, stored as
    // 253.
    auto key =
        static_cast<std::uint8_t>(image[kScrambleKeyByte] - image[kKeyPart2] + image[kKeyPart1]);
    ArchiveGenerator generator;
    generator.Seed(ArchiveGenerator::kFixedSeed);
    for (std::size_t i = kScrambleStart; i < image.size(); ++i) {
        std::uint8_t plain = image[i];
        if (i != kScrambleKeyByte) {
            const auto changed = static_cast<std::uint8_t>(image[i] ^ key);
            if (direction == Direction::kDescramble) {
                plain = changed;
            }
            image[i] = changed;
        }
        // One draw is spent on the key byte too; skipping it would shift the key for all later
        // bytes.
        key = static_cast<std::uint8_t>(generator.Draw() + plain + key);
    }
}

}  // namespace

void ArchiveGenerator::Seed(std::uint32_t seed) {
    // A zero state would make every draw 0, and ArchiveKeyByte would loop forever.
    state_ = seed != 0 ? seed : kFixedSeed;
}

std::uint16_t ArchiveGenerator::Draw() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<std::uint16_t>(state_ >> 17);
}

std::uint8_t NegativeByteSum(std::span<const std::uint8_t> buffer, std::size_t first,
                             std::size_t end) {
    std::uint8_t sum = 0;
    for (std::size_t i = first; i < end; ++i) {
        sum = static_cast<std::uint8_t>(sum + buffer[i]);
    }
    // Adding the result to the bytes gives 0 modulo 256: 0x10 and 0xF5 sum to 0x05, so it is 0xFB.
    // An empty range gives 0.
    return static_cast<std::uint8_t>(-sum);
}

std::uint8_t ArchiveKeyByte(std::uint32_t seed) {
    ArchiveGenerator generator;
    generator.Seed(seed);
    std::uint8_t key = 0;
    while (key == 0) {
        key = static_cast<std::uint8_t>(generator.Draw() % 256);
    }
    return key;
}

void ScrambleArchiveImage(std::span<std::uint8_t> image) {
    Apply(image, Direction::kScramble);
}

void DescrambleArchiveImage(std::span<std::uint8_t> image) {
    Apply(image, Direction::kDescramble);
}

}  // namespace quendal
