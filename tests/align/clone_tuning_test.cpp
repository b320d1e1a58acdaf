// The tuning clone from an archive image into a repeater board.
#include <algorithm>

#include "align_fixture.h"
#include "codeplug/archive_scrambler.h"

namespace align_test {
namespace {

using fixtures::Image;

constexpr std::uint8_t kKeyByte = 0x5B;

std::vector<std::uint8_t> Bytes(const Image& image, std::size_t from, std::size_t to) {
    return {image.begin() + static_cast<std::ptrdiff_t>(from),
            image.begin() + static_cast<std::ptrdiff_t>(to)};
}

class CloneTuningTest : public AlignFixture {
protected:
    void SetUp() override {
        AlignFixture::SetUp();
        // The board: the radio's serial number with factory tuning values.
        board_ = RadioImage(kRepeater);
        std::fill(board_.begin() + 19, board_.begin() + 57, std::uint8_t{0x10});
        fixtures::FixChecksum(board_, 19, 58, 57);
        StartRadio(board_);
        // The archive of the same radio, with its own tuning values.
        archive_ = RadioImage(kRepeater);
        archive_[51] = 0x5A;  // warp
        archive_[52] = 0x39;  // squelch
        archive_[56] = 0x0C;  // repeater gain
        archive_[59] = 0x62;  // microphone and deviation codes
        archive_[68] = 0x99;  // the volume: not cloned
        fixtures::FixChecksum(archive_, 19, 58, 57);
    }
    int Clone(Image& image) { return api().CLONETUNING(kPort, image.data()); }

    Image board_{};
    Image archive_{};
};

TEST_F(CloneTuningTest, TheSameSerialNumberClonesTheTuningValues) {
    Image image = archive_;
    EXPECT_EQ(Clone(image), kOk);
    EXPECT_EQ(image, archive_);  // a plain archive stays as it is
    EXPECT_EQ(Steps(), Join({{Stop(), Read(0x2D80, 10), Y(0x2D93, Bytes(archive_, 19, 48)),
                              Y(0x2DB3, Bytes(archive_, 51, 53)), Y(0x2DB8, {archive_[56]}),
                              Y(0x2DBB, {archive_[59]})},
                             Block2Checksum(Byte(kAlignmentChecksum)),
                             Block3Checksum(Byte(kRadioWideChecksum))}));
    EXPECT_EQ(Memory(0x2D93, 29), Bytes(archive_, 19, 48));
    EXPECT_EQ(Memory(0x2DB0, 3), Bytes(board_, 48, 51));  // not cloned
    EXPECT_EQ(Memory(0x2DB5, 3), Bytes(board_, 53, 56));  // not cloned
    EXPECT_EQ(Byte(0x2DB3), 0x5A);
    EXPECT_EQ(Byte(0x2DB8), 0x0C);
    EXPECT_EQ(Byte(0x2DBB), 0x62);
    EXPECT_EQ(Byte(0x2DC4), board_[68]);
    EXPECT_EQ(Sum(kAlignment, 39), 0);
    EXPECT_EQ(Sum(kRadioWide, 50), 0);
}

TEST_F(CloneTuningTest, AnotherSerialNumberWritesNothing) {
    for (std::size_t i : {0u, 9u}) {
        SCOPED_TRACE(i);
        ClearFrames();
        Image image = archive_;
        image[i] ^= 0x01;
        EXPECT_EQ(Clone(image), 1);
        EXPECT_EQ(Steps(), (std::vector{Stop(), Read(0x2D80, 10)}));
    }
    EXPECT_EQ(Memory(0x2D80, 640), Bytes(board_, 0, 640));
}

TEST_F(CloneTuningTest, ADamagedArchiveIsRefusedBeforeAnythingIsSent) {
    Image image = archive_;
    image[30] ^= 0x40;
    EXPECT_EQ(Clone(image), 2);
    EXPECT_TRUE(Steps().empty());
}

TEST_F(CloneTuningTest, AScrambledArchiveIsDescrambledOverBytes10To60Only) {
    Image plain = archive_;
    plain[16] = kKeyByte;
    Image scrambled = plain;
    quendal::ScrambleArchiveImage(scrambled);
    ASSERT_NE(Bytes(scrambled, 19, 58), Bytes(plain, 19, 58));

    Image image = scrambled;
    EXPECT_EQ(Clone(image), kOk);
    EXPECT_EQ(Bytes(image, 0, 61), Bytes(plain, 0, 61));  // byte 16 kept as the key
    EXPECT_EQ(Bytes(image, 61, 640), Bytes(scrambled, 61, 640));
    EXPECT_EQ(Memory(0x2D93, 29), Bytes(plain, 19, 48));
    EXPECT_EQ(Byte(0x2DBB), plain[59]);
}

TEST_F(CloneTuningTest, ArchivesOfAnotherScramblingAreRefusedAsDamaged) {
    Image image = archive_;
    image[16] = kKeyByte;  // marked scrambled, yet plain: descrambling garbles it
    EXPECT_EQ(Clone(image), 2);
    EXPECT_TRUE(Steps().empty());
}

}  // namespace
}  // namespace align_test
