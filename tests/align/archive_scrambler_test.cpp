// The archive image scrambling and its generator.
#include "codeplug/archive_scrambler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace quendal {
namespace {

using Image = std::array<std::uint8_t, 640>;

constexpr std::uint8_t kKeyByte = 0xC3;

// Values wrap to 8 bits, so byte 10 is 301 stored as 45. The key byte is set last because the
// pattern would otherwise decide it, and zero there would switch scrambling off.
Image PlainImage() {
    Image image{};
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<std::uint8_t>(i * 29 + 11);
    }
    image[kScrambleKeyByte] = kKeyByte;
    return image;
}

// Each call moves the generator on, so two equal sequences need a reseed between them.
std::vector<std::uint16_t> Draws(ArchiveGenerator& generator, int n) {
    std::vector<std::uint16_t> values;
    for (int i = 0; i < n; ++i) {
        values.push_back(generator.Draw());
    }
    return values;
}

TEST(ArchiveGeneratorTest, DrawsFifteenBitValuesAndRepeatsAfterReseeding) {
    ArchiveGenerator generator;
    generator.Seed(ArchiveGenerator::kFixedSeed);
    const std::vector<std::uint16_t> first = Draws(generator, 2000);
    EXPECT_LE(*std::max_element(first.begin(), first.end()), 32767);
    // These two bounds check the spread: 2000 draws should come near both ends of 0 to 32767,
    // which a generator stuck in a narrow range would not.
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 30000);
    EXPECT_LT(*std::min_element(first.begin(), first.end()), 2000);

    generator.Seed(ArchiveGenerator::kFixedSeed);
    EXPECT_EQ(Draws(generator, 2000), first);
    generator.Seed(0);  // taken as the fixed seed
    EXPECT_EQ(Draws(generator, 2000), first);
    generator.Seed(12345);
    EXPECT_NE(Draws(generator, 2000), first);
}

TEST(ArchiveScramblerTest, ScramblingKeepsTheSerialNumberAndKeyByteAndIsUndone) {
    const Image plain = PlainImage();
    Image image = plain;
    // Worked through for byte 10: bytes 8 and 9 are 0xF3 and 0x10, so the key is 0xC3 - 0x10 +
    // 0xF3, or 0xA6 in 8 bits, and 0x2D becomes 0x8B.
    ScrambleArchiveImage(image);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 10, plain.begin()));
    EXPECT_EQ(image[kScrambleKeyByte], kKeyByte);
    // The running key starts at the key byte minus byte 9 plus byte 8.
    EXPECT_EQ(image[10], plain[10] ^ static_cast<std::uint8_t>(kKeyByte - plain[9] + plain[8]));
    int changed = 0;
    for (std::size_t i = 11; i < image.size(); ++i) {
        changed += image[i] != plain[i] ? 1 : 0;
    }
    // Of the 629 bytes counted, up to 28 may stay equal, since a running key of zero leaves its
    // byte unchanged.
    EXPECT_GT(changed, 600);

    DescrambleArchiveImage(image);
    EXPECT_EQ(image, plain);
}

TEST(ArchiveScramblerTest, AKeyByteOfZeroMeansPlain) {
    Image image = PlainImage();
    image[kScrambleKeyByte] = 0;
    // Copied after the key byte is cleared, so the comparisons include that zero.
    const Image plain = image;
    ScrambleArchiveImage(image);
    EXPECT_EQ(image, plain);
    DescrambleArchiveImage(image);
    EXPECT_EQ(image, plain);
}

TEST(ArchiveScramblerTest, APrefixIsDescrambledAsFarAsItReaches) {
    const Image plain = PlainImage();
    Image scrambled = plain;
    ScrambleArchiveImage(scrambled);
    Image image = scrambled;
    // Only 61 bytes are passed in, so restoring them proves that descrambling needs nothing from
    // further on.
    DescrambleArchiveImage(std::span(image).first(61));
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 61, plain.begin()));
    EXPECT_TRUE(std::equal(image.begin() + 61, image.end(), scrambled.begin() + 61));
}

}  // namespace
}  // namespace quendal
