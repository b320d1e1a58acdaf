// Receive levels: the radio-wide bytes, the line-B repeater gain, both block checksums and the
// current radio's radio-wide block record.
#include "align_fixture.h"

namespace align_test {
namespace {

// One byte holds two codes: the microphone in bits 0 and 1, the deviation in bits 5 and 6.
constexpr std::uint16_t kCodes = 0x2DBB;
constexpr std::uint16_t kVolume = 0x2DC4;
constexpr std::uint16_t kGain = 0x2DB8;
constexpr int kRadioWideKind = 3;  // GETBYTECP kind of the radio-wide block

class ReceiveLevelsTest : public AlignFixture, public ::testing::WithParamInterface<Line> {};

TEST_P(ReceiveLevelsTest, SetWritesTheRadioTheRecordAndBothChecksums) {
    const Line& line = GetParam();
    ReadRadio(line);
    // All bits are set so that the ones outside the two codes, bits 2 to 4 and 7, can be seen to
    // survive the write.
    SetByte(kCodes, 0xFF);
    // On a line-A radio this value has to be still there at the end, as the gain is written on
    // line B only.
    SetByte(kGain, 0x77);

    const std::uint8_t microphone = 2, volume = 200, deviation = 3, gain = 10;
    EXPECT_EQ(api().SETRECEIVEVALUES(kPort, &microphone, &volume, &deviation, &gain), kOk);
    // 0xFF AND 0xFC OR 2 = 0xFE, AND 0x9F = 0x9E, OR 3 * 32 = 0xFE.
    std::vector<Step> body{Stop(), Y(kVolume, {200}), Read(kCodes, 1), Y(kCodes, {0xFE})};
    if (line.lineB) {
        body.push_back(Y(kGain, {10}));
    }
    // Two checksums follow because the bytes lie in two blocks: the gain is in the alignment
    // block, the volume and the codes are in the radio-wide one.
    EXPECT_EQ(Steps(), Join({body, Block2Checksum(Byte(kAlignmentChecksum)),
                             Block3Checksum(Byte(kRadioWideChecksum))}));
    EXPECT_EQ(Byte(kVolume), 0xC8);
    EXPECT_EQ(Byte(kCodes), 0xFE);
    EXPECT_EQ(Byte(kGain), line.lineB ? 10 : 0x77);
    EXPECT_EQ(Sum(kAlignment, 39), 0);
    EXPECT_EQ(Sum(kRadioWide, 50), 0);
    // Record positions follow the addresses: the codes are byte 1, and the volume, nine addresses
    // further on, is byte 10.
    EXPECT_EQ(api().GETBYTECP(10, 0, kRadioWideKind), 200);
    EXPECT_EQ(api().GETBYTECP(1, 0, kRadioWideKind), 0xFE);
}

// Codes above 3 are cut down to two bits and not refused. With 0xFF for both, the byte becomes 3 +
// 3 * 32 = 0x63.
TEST_P(ReceiveLevelsTest, CodesReachOnlyTheirTwoBitsEach) {
    ReadRadio(GetParam());
    SetByte(kCodes, 0x00);
    const std::uint8_t microphone = 0xFF, volume = 1, deviation = 0xFF, gain = 0;
    EXPECT_EQ(api().SETRECEIVEVALUES(kPort, &microphone, &volume, &deviation, &gain), kOk);
    EXPECT_EQ(Byte(kCodes), 0x63);
    EXPECT_EQ(api().GETBYTECP(1, 0, kRadioWideKind), 0x63);
}

TEST_P(ReceiveLevelsTest, ReadReturnsTheCodesTheVolumeAndTheLineBGain) {
    const Line& line = GetParam();
    ReadRadio(line);
    // 0x41 is 1 + 2 * 32.
    SetByte(kCodes, 0x41);  // microphone 1, deviation 2
    SetByte(kVolume, 0x99);
    SetByte(kGain, 0x22);
    std::uint8_t microphone = 0xEE, volume = 0xEE, deviation = 0xEE, gain = 0xEE;
    EXPECT_EQ(api().READRECEIVEVALUES(kPort, &microphone, &volume, &deviation, &gain), kOk);
    std::vector<Step> expected{Stop(), Read(kCodes, 1), Read(kVolume, 1)};
    if (line.lineB) {
        expected.push_back(Read(kGain, 1));
    }
    EXPECT_EQ(Steps(), expected);
    EXPECT_EQ(microphone, 1);
    EXPECT_EQ(volume, 0x99);
    EXPECT_EQ(deviation, 2);
    // On line A the caller's gain byte is not written, so it keeps its marker.
    EXPECT_EQ(gain, line.lineB ? 0x22 : 0xEE);
}

INSTANTIATE_TEST_SUITE_P(Lines, ReceiveLevelsTest, ::testing::Values(kMobile, kRepeater),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlignFixture, SetReceiveValuesWithoutACurrentRadioWritesTheRadioOnly) {
    StartRadio(RadioImage(kMobile));  // no READRADIO: no current radio, no product line
    // Bit 7 belongs to neither code and has to stay: 0x80 + 1 + 1 * 32 = 0xA1.
    SetByte(kCodes, 0x80);
    const std::uint8_t microphone = 1, volume = 50, deviation = 1, gain = 9;
    EXPECT_EQ(api().SETRECEIVEVALUES(kPort, &microphone, &volume, &deviation, &gain), kOk);
    // The gain of 9 is not sent, since the line is unknown, but both checksums are still brought
    // up to date.
    EXPECT_EQ(Steps(), Join({{Stop(), Y(kVolume, {50}), Read(kCodes, 1), Y(kCodes, {0xA1})},
                             Block2Checksum(Byte(kAlignmentChecksum)),
                             Block3Checksum(Byte(kRadioWideChecksum))}));
    EXPECT_EQ(Sum(kRadioWide, 50), 0);
}

}  // namespace
}  // namespace align_test
