// The scrambling of archive images: a running 8-bit XOR key over image bytes 10 on (the key
// byte 16 excepted), stepped by a pseudo-random generator reseeded with a fixed seed for every
// pass. Byte 16 is the key byte: 0 means the image is plain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quendal {

// The archive generator: a 32-bit xorshift (shifts 13, 17, 5) whose draws are the top 15 bits
// of its state. Archives can be read only with the generator and seed they were written with.
class ArchiveGenerator {
public:
    // The fixed seed of every scrambling and descrambling pass.
    static constexpr std::uint32_t kFixedSeed = 0x2D808630;

    // A seed of 0 (which xorshift cannot leave) is taken as the fixed seed.
    void Seed(std::uint32_t seed);
    // The next value, 0 to 32767.
    std::uint16_t Draw();

private:
    std::uint32_t state_ = kFixedSeed;
};

inline constexpr std::size_t kScrambleStart = 10;  // bytes 0 to 9 (the serial number) stay plain
inline constexpr std::size_t kScrambleKeyByte = 16;
inline constexpr std::size_t kIdentityChecksumByte = 18;  // bytes 0 to 18 sum to 0

// The two's complement of the 8-bit sum of buffer[first] to buffer[end - 1].
std::uint8_t NegativeByteSum(std::span<const std::uint8_t> buffer, std::size_t first,
                             std::size_t end);

// A key byte for a scrambled archive: the first draw modulo 256 that is not 0 from a generator
// seeded with `seed` (the writer seeds it from the time of day).
std::uint8_t ArchiveKeyByte(std::uint32_t seed);

// The writer's rule, in place over the whole span: every byte from offset 10 on except the key
// byte is XORed with the running key. Nothing changes when the key byte is 0 or the span does
// not reach it.
void ScrambleArchiveImage(std::span<std::uint8_t> image);

// The reader's rule, in place over the whole span (pass a prefix to descramble only that far);
// the key byte stays as it is.
void DescrambleArchiveImage(std::span<std::uint8_t> image);

}  // namespace quendal
