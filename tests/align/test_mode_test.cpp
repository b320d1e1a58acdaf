// The test mode and test frequency: LOADPERSONALITY, LOADFREQ and GETFREQSTR.
#include <array>
#include <cstring>

#include "align_fixture.h"
#include "codeplug/frequency_field.h"
#include "codeplug/library_settings.h"

namespace align_test {
namespace {

constexpr std::uint16_t kBandCode = 0x2D8E;

// Template A has 15 bytes and template B has 16, which is why Part has to cut its range to the
// size.
const std::vector<std::uint8_t> kTemplateA{0x01, 0x82, 0x11, 0x35, 0x88, 0xC1, 0x8F, 0x00,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00};
const std::vector<std::uint8_t> kTemplateB{0x40, 0xB6, 0x19, 0x51, 0x76, 0x05, 0x70, 0x00,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x3C, 0x00};

// The upper limit is cut to the size, so bytes 8 to 16 of template A give the seven that exist.
// The lower limit is not cut and must not lie beyond the end.
std::vector<std::uint8_t> Part(const std::vector<std::uint8_t>& bytes, std::size_t from,
                               std::size_t to) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(std::min(to, bytes.size()))};
}

// The transmit word of a frequency in a band row, as the frequency field encodes it.
std::vector<std::uint8_t> TransmitWord(std::int16_t bandIndex, double mhz) {
    // The encoding depends on the library-wide BandIndex, so it is set for the call and put back
    // afterwards.
    const std::int16_t saved = quendal::BandIndex;
    quendal::BandIndex = bandIndex;
    std::array<std::uint8_t, 3> word{};
    quendal::FrequencyField field;
    // The field works on the caller's bytes: the encoded frequency ends up in word, which has to
    // outlive the field.
    field.record = word;
    field.kind = quendal::kTransmitFrequency;
    EXPECT_EQ(field.SetFrequencyMHz(mhz), quendal::kFrequencyStored);
    quendal::BandIndex = saved;
    return {word.begin(), word.end()};
}

class TestModeTest : public AlignFixture, public ::testing::WithParamInterface<Line> {
protected:
    std::uint16_t Buffer() const {
        return GetParam().lineB ? service_.testBufferB : service_.testBufferA;
    }
    // The table entry that holds the address of the test buffer, at offset 22 on line B and at
    // offset 12 on line A.
    std::uint16_t BufferEntry() const { return service_.table + (GetParam().lineB ? 22 : 12); }
};

TEST_P(TestModeTest, LoadPersonalityPointsTheRadioAtTheTestBufferAndFillsIt) {
    ReadRadio(GetParam());
    const std::uint16_t t = Buffer();
    // Template A is always written first. Line B then gets template B over it, and line A gets
    // template A a second time.
    const std::vector<std::uint8_t>& second = GetParam().lineB ? kTemplateB : kTemplateA;
    EXPECT_EQ(api().LOADPERSONALITY(kPort), kOk);
    // The first table entry leads to the current personality pointer, which is set to the test
    // buffer with the high byte first. Each template goes out in pieces of at most eight bytes.
    EXPECT_EQ(Steps(),
              (std::vector{Stop(), Read(0xFF9E, 2), Read(service_.table, 2), Read(BufferEntry(), 2),
                           X(service_.currentPersonality,
                             {static_cast<std::uint8_t>(t >> 8), static_cast<std::uint8_t>(t)}),
                           X(t, Part(kTemplateA, 0, 8)), X(t + 8, Part(kTemplateA, 8, 16)),
                           X(t, Part(second, 0, 8)), X(t + 8, Part(second, 8, 16))}));
    EXPECT_EQ(Memory(service_.currentPersonality, 2),
              (std::vector<std::uint8_t>{static_cast<std::uint8_t>(t >> 8),
                                         static_cast<std::uint8_t>(t)}));
    // The second template is at least as long as the first, so nothing of the first one is left.
    EXPECT_EQ(Memory(t, second.size()), second);
}

TEST_P(TestModeTest, LoadFreqWritesTheWordAndThePowerAndRangeByte) {
    // Band code 22 selects band 4, the band that TransmitWord is given below.
    ReadRadio(GetParam(), 22);
    const std::uint16_t t = Buffer();
    const std::vector<std::uint8_t> word = TransmitWord(4, 460.2);
    EXPECT_EQ(api().LOADFREQ(kPort, 11), kOk);
    // The band code is read twice, each time after a stop. The byte at t + 11 is built in two
    // writes: 0x80 for the power, then, after reading it back, the range 3 is added to give 0x83.
    EXPECT_EQ(Steps(), (std::vector{Stop(), Read(kBandCode, 1), Stop(), Read(kBandCode, 1),
                                    Read(0xFF9E, 2), Read(BufferEntry(), 2), X(t + 4, word),
                                    X(t + 11, {0x80}), Read(t + 11, 1), X(t + 11, {0x83})}));
    EXPECT_EQ(Memory(t + 4, 3), word);
    EXPECT_EQ(Byte(t + 11), 0x83);  // high power, tuning range 3

    ClearFrames();
    EXPECT_EQ(api().LOADFREQ(kPort, 2), kOk);
    EXPECT_EQ(Memory(t + 4, 3), TransmitWord(4, 456.6));
    // Channel 2 leaves bit 7 clear and has range 2. The earlier 0x83 does not show through, so the
    // byte is built anew for each channel.
    EXPECT_EQ(Byte(t + 11), 0x02);
}

INSTANTIATE_TEST_SUITE_P(Lines, TestModeTest, ::testing::Values(kMobile, kRepeater),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlignFixture, LoadFreqTakesTheBandOfTheBandCode) {
    ReadRadio(kMobile);
    struct Case {
        std::uint8_t bandCode;
        int channel;
        std::int16_t bandIndex;
        double mhz;  // "000.000" gives the band's low limit
    };
    // Band code 25 with channel 3 is such a "000.000" channel and ends at 150.0. Code 99 is
    // unknown and is treated as band 2.
    for (const Case& c : {Case{22, 11, 4, 460.2}, Case{23, 0, 1, 136.0}, Case{25, 3, 2, 150.0},
                          Case{28, 15, 9, 174.0}, Case{31, 4, 6, 507.2}, Case{99, 0, 2, 150.0}}) {
        SCOPED_TRACE(::testing::Message() << "band code " << int{c.bandCode});
        // The code changes in the radio without another READRADIO, so LOADFREQ has to read it from
        // the radio each time.
        SetByte(kBandCode, c.bandCode);
        EXPECT_EQ(api().LOADFREQ(kPort, c.channel), kOk);
        EXPECT_EQ(Memory(service_.testBufferA + 4, 3), TransmitWord(c.bandIndex, c.mhz));
    }
}

// The channel is checked before the link is used. GETFREQSTR differs: it answers channels 16 and
// -1 with kOk and the text "000.000".
TEST_F(AlignFixture, LoadFreqRefusesChannelsOutsideTheSixteen) {
    ReadRadio(kMobile);
    EXPECT_EQ(api().LOADFREQ(kPort, 16), kRefused);
    EXPECT_EQ(api().LOADFREQ(kPort, -1), kRefused);
    EXPECT_TRUE(Steps().empty());
}

TEST_F(AlignFixture, GetFreqStrGivesTheTestChannelTextOfTheBand) {
    ReadRadio(kMobile);
    struct Case {
        std::uint8_t bandCode;
        int channel;
        const char* text;
    };
    for (const Case& c : {Case{22, 1, "453.000"}, Case{22, 9, "453.000"}, Case{22, 16, "000.000"},
                          Case{22, -1, "000.000"}, Case{21, 7, "174.000"}, Case{27, 5, "154.500"},
                          Case{31, 15, "520.000"}, Case{25, 3, "000.000"}, Case{0, 0, "000.000"}}) {
        SCOPED_TRACE(::testing::Message() << int{c.bandCode} << " " << c.channel);
        SetByte(kBandCode, c.bandCode);
        ClearFrames();
        char text[10];
        // The text is seven characters and a zero, which fill text[0] to text[7]. The 'x' in
        // text[8] would be lost if more were written.
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(api().GETFREQSTR(kPort, static_cast<int16_t>(c.channel), text), kOk);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(text[8], 'x');  // the text and its terminating zero, nothing more
        EXPECT_EQ(Steps(), (std::vector{Stop(), Read(kBandCode, 1)}));
    }
}

}  // namespace
}  // namespace align_test
