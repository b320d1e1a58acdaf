// Typed frequency to synthesizer word and derived setting, and the word back to the text shown.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "frequency_fixture.h"

namespace quendal::testing {
namespace {

constexpr std::uint16_t kTx = kTransmitFrequency;
constexpr std::uint16_t kRx = kReceiveFrequency;
// Typing nothing stores this in a transmit word only; an empty receive text becomes the band's low
// limit.
constexpr std::uint32_t kBlank = 0xFFFFFF;
constexpr std::uint32_t kScan = 0xEEEEEE;
// Band 4 words: 450.0125 MHz transmit, 460 MHz receive, the 450 and 474 MHz limits.
constexpr std::uint32_t kTx450_0125 = 0x80C58F;
constexpr std::uint32_t kRx460 = 0x81D0B1;
constexpr std::uint32_t kTx450 = 0x80C18F;
constexpr std::uint32_t kTx474 = 0x81E1AE;
constexpr std::uint32_t kRx450 = 0x827151;

struct WordCase {
    const char* name;
    std::int16_t band;
    std::uint16_t kind;
    const char* text;
    // When the store is refused, this repeats the word given in before, because a refused store
    // must leave it alone.
    std::uint32_t word;    // after the store
    // Can be written even though the word is refused: 451.0525 MHz is off the three-step raster
    // and keeps the old receive word, yet its clock-spur flag is set.
    std::uint8_t derived;  // tuning-range code (transmit) or clock-spur flag (receive)
    const char* shown;     // after a decode by a second field
    // From here on members have defaults. The rows fill them by position, so setting a later one
    // means spelling out those before it, and a new member belongs at the end.
    int result = kFrequencyStored;
    // -1 leaves the choice automatic; 0, 1 and 2 force 2.4, 2.225 and 2.1 MHz.
    std::int16_t forced = -1;      // forcedReference while storing
    // Reads -1 if the automatic choice would have picked the same reference: 451.5 MHz forced to 0
    // gives the automatic word 0x0061D1, so the forcing cannot be told from the word.
    std::int16_t forcedRead = -1;  // forcedReference after the decode
    std::int16_t steps = 3;
    // 0 selects receive layout 1 and 1 selects layout 2.
    std::uint16_t rxLayout = 0;
    // Shows which bits a store keeps. In layout 2, 450 MHz gives 0x01FA70 over zeros and 0x29FA71
    // over ones, so bits 21, 19 and 0 survive.
    std::uint32_t before = 0x000000;
    // False where shifted digits widened the band: "48)" stores 480 MHz, but the text shown is
    // "480.00000", which has no shifted digit and would be clamped to 474 MHz.
    bool restores = true;  // storing the text shown gives the same word
};

void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.name;
}

class WordTableTest : public FrequencyFixture, public ::testing::WithParamInterface<WordCase> {};

TEST_P(WordTableTest, StoresTheWordAndShowsItBack) {
    const WordCase& c = GetParam();
    BandIndex = c.band;
    AllowedStepCount = c.steps;
    const std::size_t at = c.kind == kRx ? kRxOffset : kTxOffset;
    PutWord(mode_, at, c.before);
    // Copied after the old word is in place, so the later comparison of all 15 bytes allows
    // changes only in the word and its derived bits.
    std::array<std::uint8_t, 15> expected = mode_;
    PutWord(expected, at, c.word);
    if (c.kind == kRx) {
        expected[kSpurByte] |= c.derived;
    } else {
        expected[kTuningByte] |= c.derived;
    }

    Bind(field_, c.kind);
    field_.rxLayout = c.rxLayout;
    field_.forcedReference = c.forced;
    EXPECT_EQ(field_.StoreText(c.text), c.result);
    EXPECT_EQ(mode_, expected);

    // A second field does the decoding, so what it shows can come only from the record and the
    // settings, not from members the store left behind in field_.
    Bind(reader_, c.kind);
    reader_.rxLayout = c.rxLayout;
    EXPECT_EQ(reader_.ShowFrequency(), FieldResult::kOk);
    EXPECT_EQ(Text(), c.shown);
    EXPECT_EQ(reader_.forcedReference, c.forcedRead);
    EXPECT_TRUE(boxes_.empty());

    // After a refusal the text shown belongs to the old word, so storing it again would say
    // nothing about the typed frequency.
    if (c.result != kFrequencyNotStored && c.restores) {
        // Uses the forced reference that the decode recovered. Without it, "451.50000" would be
        // stored as the automatic 0x0061D1 instead of the forced 0x80016F.
        reader_.StoreFromControl();
        EXPECT_EQ(WordAt(mode_, at), c.word) << "stored again from \"" << Text() << "\"";
    }
}

// The top two bits of the 451.5 MHz words follow the reference: 0x0061D1 has 0 for 2.4 MHz,
// 0x429190 has 1 for 2.225 MHz and 0x80016F has 2 for 2.1 MHz. For 452.44875 MHz only the 3750 Hz
// step divides the frequency; 2,400,000 / 3750 = 640 is whole, while 2,225,000 / 3750 is not, so
// forcing 2.225 MHz is refused. Shifted digits count as the digit on the same key: "45!.0125" is
// 451.0125 MHz.
INSTANTIATE_TEST_SUITE_P(
    Words, WordTableTest,
    ::testing::Values(
        // Reference words of both layouts.
        WordCase{"Example450_0125Transmit", 4, kTx, "450.0125", kTx450_0125, 0, "450.01250"},
        WordCase{"Example460Receive", 4, kRx, "460", kRx460, 0, "460.00000"},
        WordCase{"Example155TransmitBand2", 2, kTx, "155", 0x8A21AE, 2, "155.00000"},
        WordCase{"Example451_5Takes2_4", 4, kTx, "451.5", 0x0061D1, 1, "451.50000"},
        // 2.225 MHz by the windows, 2.4 MHz by the resolution check, which reads as automatic.
        WordCase{"Example452_44875Resolution", 4, kTx, "452.44875", 0x229BD1, 1, "452.44875"},
        WordCase{"ExampleLayout2Band10", 10, kRx, "450", 0x01FA70, 0, "450.00000", kFrequencyStored,
                 -1, -1, 3, 1},

        // Layout 2.
        WordCase{"Layout2KeepsBits21_19_0", 10, kRx, "450", 0x29FA71, 0, "450.00000",
                 kFrequencyStored, -1, -1, 3, 1, 0xFFFFFF},
        WordCase{"Layout2Side1", 2, kRx, "155", 0x11F350, 0x40, "155.00000", kFrequencyStored, -1,
                 -1, 3, 1},
        WordCase{"Layout2Step2_5kHz", 10, kRx, "450.0025", 0xC4F21A, 0, "450.00250",
                 kFrequencyStored, -1, -1, 4, 1},

        // The automatic reference.
        WordCase{"Automatic2_225", 4, kTx, "452.45", 0x40F970, 1, "452.45000"},
        WordCase{"Automatic2_1InSecondPass", 4, kTx, "470.48125", 0x801BCE, 6, "470.48125"},
        WordCase{"NoWindowFitsTakes2_1", 2, kTx, "168", 0x8801CC, 5, "168.00000"},
        WordCase{"NoWindowFitsReceiveLo", 4, kRx, "456.45", 0x8000D1, 0, "456.45000"},

        // A forced reference; one that the automatic choice would make reads back as automatic.
        WordCase{"Forced2_1SurvivesDecode", 4, kTx, "451.5", 0x80016F, 1, "451.50000",
                 kFrequencyStored, 2, 2},
        WordCase{"Forced2_225SurvivesDecode", 4, kTx, "451.5", 0x429190, 1, "451.50000",
                 kFrequencyStored, 1, 1},
        WordCase{"ForcedLikeAutomaticReadsAutomatic", 4, kTx, "451.5", 0x0061D1, 1, "451.50000",
                 kFrequencyStored, 0, -1},
        // 2.225 MHz is no multiple of 3.75 kHz: its word would read as another frequency.
        WordCase{"ForcedOffResolutionNotStored", 4, kTx, "452.44875", kTx450_0125, 1, "450.01250",
                 kFrequencyNotStored, 1, -1, 3, 0, kTx450_0125},

        // Channel steps.
        WordCase{"FourStepsTake2_5kHz", 4, kTx, "450.0025", 0xB1E38F, 0, "450.00250",
                 kFrequencyStored, -1, -1, 4},
        WordCase{"StepCountBeyondTable", 4, kTx, "450.0025", 0xB1E38F, 0, "450.00250",
                 kFrequencyStored, -1, -1, 9},
        WordCase{"OffRasterKeepsWordWritesFlag", 4, kRx, "451.0525", kRx460, 0x40, "460.00000",
                 kFrequencyNotStored, -1, -1, 3, 0, kRx460},
        WordCase{"NoStepRowNothingOnRaster", 4, kTx, "450", kTx450_0125, 0, "450.01250",
                 kFrequencyNotStored, -1, -1, 0, 0, kTx450_0125},
        WordCase{"NegativeStepCount", 4, kTx, "450", kTx450_0125, 0, "450.01250",
                 kFrequencyNotStored, -1, -1, -1, 0, kTx450_0125},

        // Clamping, and the margin of shifted digits.
        WordCase{"AboveBandClamps", 4, kTx, "480", kTx474, 7, "474.00000"},
        WordCase{"ShiftedDigitsWidenBand", 4, kTx, "48)", 0x81814E, 7, "480.00000",
                 kFrequencyStored, -1, -1, 3, 0, 0, false},
        WordCase{"BeyondMarginClampsToLimit", 4, kTx, "49)", kTx474, 0, "474.00000"},
        WordCase{"ShiftedDigitsBelowBand", 4, kTx, "44)", 0x0100F2, 0, "440.00000",
                 kFrequencyStored, -1, -1, 3, 0, 0, false},
        WordCase{"ShiftedOneInsideBand", 4, kTx, "45!.0125", 0x82058F, 0, "451.01250"},
        WordCase{"BelowBandClamps", 4, kRx, "400", kRx450, 0, "450.00000"},
        WordCase{"Beyond32BitsClamps", 4, kTx, "99999", kTx474, 0, "474.00000"},
        WordCase{"HugeFiniteClamps", 4, kTx, "1e300", kTx474, 0, "474.00000"},

        // Texts without a number.
        WordCase{"EmptyReceiveIsLowLimit", 4, kRx, "", kRx450, 0, "450.00000"},
        WordCase{"NegativeReceiveIsLowLimit", 4, kRx, "-5", kRx450, 0, "450.00000"},
        WordCase{"InfReceiveIsLowLimit", 4, kRx, "INF", kRx450, 0, "450.00000"},
        WordCase{"NanReceiveIsLowLimit", 4, kRx, "NAN", kRx450, 0, "450.00000"},
        WordCase{"OverflowReceiveIsLowLimit", 4, kRx, "1e999", kRx450, 0, "450.00000"},
        WordCase{"EmptyTransmitIsBlank", 4, kTx, "", kBlank, 0, "Blank", kFrequencyMarkerStored},
        WordCase{"NegativeTransmitIsBlank", 4, kTx, "-5", kBlank, 0, "Blank",
                 kFrequencyMarkerStored},
        WordCase{"InfTransmitIsBlank", 4, kTx, "INF", kBlank, 0, "Blank", kFrequencyMarkerStored},
        WordCase{"OverflowTransmitIsBlank", 4, kTx, "1e999", kBlank, 0, "Blank",
                 kFrequencyMarkerStored},

        // The scan marker.
        WordCase{"ScanInReceive", 4, kRx, "Scan", kScan, 0, "Scan", kFrequencyMarkerStored},
        WordCase{"ScanInTransmitIsOneMHz", 4, kTx, "Scan", kTx450, 0, "450.00000"},
        WordCase{"ScanIsCaseSensitive", 4, kRx, "scan", kRx450, 0, "450.00000"},

        // Frequencies without a word.
        WordCase{"Band8ReceivePrescalerMismatch", 8, kRx, "290", kBlank, 0, "Blank",
                 kFrequencyNotStored, -1, -1, 3, 0, kBlank},
        WordCase{"OpenBandReceiveLoBelowZero", 99, kRx, "", kBlank, 0, "Blank", kFrequencyNotStored,
                 -1, -1, 3, 0, kBlank},
        WordCase{"OpenBandTransmit", 99, kTx, "460", 0x020171, 3, "460.00000"}),
    [](const ::testing::TestParamInfo<WordCase>& info) { return info.param.name; });

// Words stored elsewhere (by the radio, another program or an older setting).
struct DecodeCase {
    const char* name;
    std::int16_t band;
    std::uint16_t kind;
    std::uint16_t rxLayout;
    std::uint32_t word;
    const char* shown;
    // The reference code the field holds after decoding, or -1 for automatic.
    std::int16_t forcedRead;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class DecodeTest : public FrequencyFixture, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(DecodeTest, ShowsTheStoredWord) {
    const DecodeCase& c = GetParam();
    BandIndex = c.band;
    Bind(reader_, c.kind);
    reader_.rxLayout = c.rxLayout;
    reader_.step = 1;  // a step left from earlier work must not be used
    PutWord(mode_, reader_.offset, c.word);
    EXPECT_EQ(reader_.ShowFrequency(), FieldResult::kOk);
    EXPECT_EQ(Text(), c.shown);
    EXPECT_EQ(reader_.forcedReference, c.forcedRead);
}

// The first two words show 450.00250 in the table above, where four steps are allowed, so the same
// bytes read differently under another step count. 1057.73125 MHz also shows that decoding does
// not clamp to the band. 0xC29190 differs from the forced 2.225 MHz word 0x429190 only in bit 23,
// and both show 451.5 MHz.
INSTANTIATE_TEST_SUITE_P(
    Words, DecodeTest,
    ::testing::Values(
        // Step code 3 (2.5 kHz) with three steps allowed reads with 6250 Hz.
        DecodeCase{"Layout1StepNotAllowed", 4, kTx, 0, 0xB1E38F, "450.90625", -1},
        DecodeCase{"Layout2StepNotAllowed", 10, kRx, 1, 0xC4F21A, "1057.73125", -1},
        // Reference code 3 reads as 2.225 MHz and is forced as code 1.
        DecodeCase{"ReferenceCode3", 4, kTx, 0, 0xC29190, "451.50000", 1}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

using MarkerTest = FrequencyFixture;

TEST_F(MarkerTest, DecodedScanMarkerKeepsTheFrequency) {
    Bind(reader_, kRx);
    PutWord(mode_, kRxOffset, kRx460);
    // Gives the field a real frequency first; otherwise the check that the scan marker keeps it
    // would have nothing to compare with.
    ASSERT_EQ(reader_.DecodeFrequency(), FieldResult::kOk);
    PutWord(mode_, kRxOffset, kScan);
    ASSERT_EQ(reader_.ShowFrequency(), FieldResult::kOk);
    EXPECT_EQ(Text(), "Scan");
    EXPECT_EQ(reader_.scanFlag, 1);
    EXPECT_EQ(reader_.frequency, 460'000'000u);

    PutWord(mode_, kRxOffset, kBlank);
    ASSERT_EQ(reader_.ShowFrequency(), FieldResult::kOk);
    EXPECT_EQ(Text(), "Blank");
    EXPECT_EQ(reader_.scanFlag, 0);
    // Unlike the scan marker, a blank word clears the frequency, along with the scan flag.
    EXPECT_EQ(reader_.frequency, 0u);
}

TEST_F(MarkerTest, WordPastTheRecordIsRefused) {
    Bind(field_, kTx);
    field_.offset = 13;  // bytes 13 to 15 of a 15-byte record
    // Four decimals on purpose: the field writes five, so even a rewrite of the same frequency
    // would change this text.
    SetText("450.0000");
    EXPECT_EQ(field_.StoreText("450"), kFrequencyOutsideRecord);
    EXPECT_EQ(field_.EncodeFrequency(450'000'000), kFrequencyOutsideRecord);
    EXPECT_EQ(field_.StepFrequency(1), kFrequencyOutsideRecord);
    EXPECT_EQ(field_.ClaimScanMode(1), kFrequencyOutsideRecord);
    // Showing reports through FieldResult, while the storing calls above return frequency result
    // codes, so callers have to test for different constants.
    EXPECT_EQ(field_.ShowFrequency(), FieldResult::kOutsideRecord);
    // Bytes 13 and 14 do exist, so this also rules out a partial write that stops at the end of
    // the record.
    EXPECT_EQ(mode_, kBaseline);
    EXPECT_EQ(Text(), "450.0000");
}

}  // namespace
}  // namespace quendal::testing
