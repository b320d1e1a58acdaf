// Power, bias, deviation, warp and squelch values: the frames of each export, the bytes left in
// the radio and the values read back, on both product-line families.
#include <array>

#include "align_fixture.h"

namespace align_test {
namespace {

// The read tests put this in their output bytes beforehand; it differs from the values they store
// (0x03 and 0x11), so finding it afterwards proves the call left the output alone.
constexpr std::uint8_t kUntouched = 0xEE;

// The places that differ between the two families.
struct Places {
    // Bytes of the alignment block by radio address. deviationBins is the first of eight
    // consecutive bytes, directly followed by deviationAdjustment; squelch is one byte holding two
    // nibbles.
    std::uint16_t limitInput1, limitInput2, deviationBins, deviationAdjustment, squelch;
};
constexpr Places kLineAPlaces{0x2DA4, 0x2DA5, 0x2DA6, 0x2DAE, 0x2DB3};
// One byte higher than line A throughout, because line B uses 0x2DA4 for its second coarse power
// value. That address is limitInput1 on line A, so taking the wrong set of places would overwrite
// a neighbouring value.
constexpr Places kLineBPlaces{0x2DA5, 0x2DA6, 0x2DA7, 0x2DAF, 0x2DB4};

// Line B keeps power values with bits 0-6 reversed and bit 7 dropped.
std::uint8_t Reversed(std::uint8_t v) {
    // Bit n moves to bit 6 - n: 0x01 becomes 0x40, 0x03 becomes 0x60 and 0x11 becomes 0x44.
    // Applied twice it gives back values up to 0x7F, which is why a line B radio can return what
    // was set.
    std::uint8_t r = 0;
    for (int bit = 0; bit < 7; ++bit) {
        r = static_cast<std::uint8_t>(r | (((v >> bit) & 1) << (6 - bit)));
    }
    return r;
}

class TuningValuesTest : public AlignFixture, public ::testing::WithParamInterface<Line> {
protected:
    void SetUp() override {
        // The base fixture comes up first. The tests then compare Steps() straight after their
        // first call, so they count on no frames being left over from this read.
        AlignFixture::SetUp();
        ReadRadio(GetParam());
    }
    bool LineB() const { return GetParam().lineB; }
    const Places& places() const { return LineB() ? kLineBPlaces : kLineAPlaces; }
    std::uint8_t StoredPower(std::uint8_t v) const { return LineB() ? Reversed(v) : v; }
    // The frames of a SET export: its body, then a fresh alignment block checksum.
    std::vector<Step> WithChecksum(std::vector<Step> body) const {
        // The expected checksum is taken from the radio's memory when this runs, so call it after
        // the export. It therefore matches whatever checksum was stored; ExpectBlockSumsToZero is
        // what shows that the stored byte is right.
        return Join({body, Block2Checksum(Byte(kAlignmentChecksum))});
    }
    void ExpectBlockSumsToZero() const { EXPECT_EQ(Sum(kAlignment, 39), 0); }
};

TEST_P(TuningValuesTest, PowerBinsAreStoredForTheLineAndReadBack) {
    // Bins count from 0x2D93, so bin 5 is 0x2D98. Bins 0-7 are the low ones and bins 8-15, from
    // 0x2D9B, the high ones.
    EXPECT_EQ(api().SETBINVALUE(kPort, 5, 0x01), kOk);
    EXPECT_EQ(Steps(), WithChecksum({Stop(), Y(0x2D98, {StoredPower(0x01)})}));
    EXPECT_EQ(Byte(0x2D98), LineB() ? 0x40 : 0x01);
    ExpectBlockSumsToZero();

    ClearFrames();
    // All values stay below 0x80, so line B returns them unchanged. 0x7F and 0x00 read the same in
    // both bit orders; the others show whether the reversal took place.
    const std::array<std::uint8_t, 8> low{0x01, 0x02, 0x13, 0x24, 0x35, 0x46, 0x57, 0x7F};
    const std::array<std::uint8_t, 8> high{0x70, 0x61, 0x52, 0x43, 0x34, 0x25, 0x16, 0x00};
    EXPECT_EQ(api().SETALLPWRBINS(kPort, low.data(), high.data()), kOk);
    std::vector<std::uint8_t> storedLow, storedHigh;
    for (int i = 0; i < 8; ++i) {
        storedLow.push_back(StoredPower(low[i]));
        storedHigh.push_back(StoredPower(high[i]));
    }
    EXPECT_EQ(Steps(), WithChecksum({Stop(), Y(0x2D93, storedLow), Y(0x2D9B, storedHigh)}));
    EXPECT_EQ(Memory(0x2D93, 8), storedLow);
    ExpectBlockSumsToZero();

    ClearFrames();
    // One read of 16 bytes covers both halves, although the set needed two writes. The result is
    // low bins first, then high bins, already turned back to normal bit order.
    std::array<std::uint8_t, 16> bins{};
    EXPECT_EQ(api().READBINVALUES(kPort, bins.data()), kOk);
    EXPECT_EQ(Steps(), (std::vector{Stop(), Read(0x2D93, 16)}));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(bins[i], low[i]) << i;
        EXPECT_EQ(bins[8 + i], high[i]) << i;
    }
}

TEST_P(TuningValuesTest, PowerBitSevenIsLostOnlyOnLineB) {
    // Line B stores 0x81 as 0x40, since only bit 0 is carried over, and 0x40 reads back as 0x01.
    // Bin 15 is also the highest index that is accepted.
    EXPECT_EQ(api().SETBINVALUE(kPort, 15, 0x81), kOk);
    std::array<std::uint8_t, 16> bins{};
    EXPECT_EQ(api().READBINVALUES(kPort, bins.data()), kOk);
    EXPECT_EQ(bins[15], LineB() ? 0x01 : 0x81);
}

TEST_P(TuningValuesTest, CoarsePowerExistsOnLineBOnly) {
    const std::uint8_t first = 0x03, second = 0x11;
    // Taken before the call, because on line A these two bytes are the bias and the first limit
    // input and must survive it. The call still reports success there and still refreshes the
    // checksum.
    const std::vector<std::uint8_t> before = Memory(0x2DA3, 2);
    EXPECT_EQ(api().SETCOARSEPOWER(kPort, &first, &second), kOk);
    if (LineB()) {
        EXPECT_EQ(Steps(), WithChecksum({Stop(), Y(0x2DA3, {0x60}), Y(0x2DA4, {0x44})}));
    } else {
        EXPECT_EQ(Steps(), WithChecksum({Stop()}));
        EXPECT_EQ(Memory(0x2DA3, 2), before);
    }
    ExpectBlockSumsToZero();

    ClearFrames();
    // On line A the read also succeeds without asking the radio for anything, so a caller can't
    // tell from the result that its two bytes were never filled in.
    std::uint8_t a = kUntouched, b = kUntouched;
    EXPECT_EQ(api().READCOARSEPOWER(kPort, &a, &b), kOk);
    if (LineB()) {
        EXPECT_EQ(Steps(), (std::vector{Stop(), Read(0x2DA3, 1), Read(0x2DA4, 1)}));
        EXPECT_EQ(a, first);
        EXPECT_EQ(b, second);
    } else {
        EXPECT_EQ(Steps(), std::vector{Stop()});
        EXPECT_EQ(a, kUntouched);
        EXPECT_EQ(b, kUntouched);
    }
}

TEST_P(TuningValuesTest, BiasIsTheByteAt2DA3AsItStands) {
    // Bit 7 is set and the bit pattern is uneven on purpose: treated as a power value, 0x9C would
    // be stored as 0x1C on line B. The same byte holds the first coarse power value there, yet
    // this pair of calls leaves its bits alone.
    const std::uint8_t bias = 0x9C;
    EXPECT_EQ(api().SETBIASVALUE(kPort, &bias), kOk);
    EXPECT_EQ(Steps(), WithChecksum({Stop(), Y(0x2DA3, {0x9C})}));
    ExpectBlockSumsToZero();

    ClearFrames();
    std::uint8_t read = 0;
    EXPECT_EQ(api().READBIASVALUE(kPort, &read), kOk);
    EXPECT_EQ(Steps(), (std::vector{Stop(), Read(0x2DA3, 1)}));
    EXPECT_EQ(read, 0x9C);
}

TEST_P(TuningValuesTest, DeviationBinsAdjustmentAndLimits) {
    const Places& p = places();
    // Each limit input carries two numbers. The high nibbles, 3 and 1, give the limit of the bins;
    // the low three bits, 2 and 5, give the limit of the adjustment. Bit 3 of 0x3A is set but
    // doesn't count: the whole low nibble would be 10, not 2.
    SetByte(p.limitInput1, 0x3A);
    SetByte(p.limitInput2, 0x15);

    EXPECT_EQ(api().SETDEVVALUE(kPort, 3, 0x9A), kOk);  // never bit-reversed
    EXPECT_EQ(Steps(), WithChecksum({Stop(), Y(p.deviationBins + 3, {0x9A})}));
    ClearFrames();
    const std::array<std::uint8_t, 8> bins{0x81, 0x12, 0x23, 0x34, 0x45, 0x56, 0x67, 0x78};
    EXPECT_EQ(api().SETALLDEVBINS(kPort, bins.data()), kOk);
    EXPECT_EQ(Steps(), WithChecksum({Stop(), Y(p.deviationBins, {bins.begin(), bins.end()})}));
    ClearFrames();
    const std::uint8_t adjustment = 0x47;
    EXPECT_EQ(api().SETDEVADJVALUE(kPort, &adjustment), kOk);
    EXPECT_EQ(Steps(), WithChecksum({Stop(), Y(p.deviationAdjustment, {0x47})}));
    ExpectBlockSumsToZero();

    ClearFrames();
    std::array<std::uint8_t, 8> readBins{};
    std::uint8_t limit = 0;
    // The two limit inputs are adjacent but are fetched by separate one-byte reads, after the
    // bins.
    EXPECT_EQ(api().READDEVVALUES(kPort, readBins.data(), &limit), kOk);
    EXPECT_EQ(Steps(), (std::vector{Stop(), Read(p.deviationBins, 8), Read(p.limitInput1, 1),
                                    Read(p.limitInput2, 1)}));
    EXPECT_EQ(readBins, bins);
    EXPECT_EQ(limit, 60);  // 63 - max(3, 1)

    ClearFrames();
    std::uint8_t readAdjustment = 0;
    // limit still holds 60 from the call above, so the 5 below can only come from this one.
    EXPECT_EQ(api().READDEVADJVALUES(kPort, &readAdjustment, &limit), kOk);
    EXPECT_EQ(Steps(), (std::vector{Stop(), Read(p.deviationAdjustment, 1), Read(p.limitInput1, 1),
                                    Read(p.limitInput2, 1)}));
    EXPECT_EQ(readAdjustment, 0x47);
    EXPECT_EQ(limit, 5);  // max(2, 5)
}

TEST_P(TuningValuesTest, SquelchNibblesAreMaskedToTheirFields) {
    const std::uint16_t squelch = places().squelch;
    // Starting from all ones shows that both nibbles are replaced. The first value gives the high
    // nibble and the second the low one: 0x13 & 0x0F is 3, 0x29 & 0x0F is 9, together 0x39.
    SetByte(squelch, 0xFF);
    const std::uint8_t first = 0x13, second = 0x29;  // 3 and 9 with stray high bits
    EXPECT_EQ(api().SETSQUELCHVALUES(kPort, &first, &second), kOk);
    EXPECT_EQ(Steps(), WithChecksum({Stop(), Read(squelch, 1), Y(squelch, {0x39})}));
    ExpectBlockSumsToZero();

    ClearFrames();
    SetByte(squelch, 0xA7);
    std::uint8_t a = 0, b = 0;
    EXPECT_EQ(api().READSQUELCHVALUES(kPort, &a, &b), kOk);
    EXPECT_EQ(Steps(), (std::vector{Stop(), Read(squelch, 1)}));
    EXPECT_EQ(a, 0x0A);
    EXPECT_EQ(b, 0x07);
}

TEST_P(TuningValuesTest, BinIndexesOutsideTheirRangeAreRefused) {
    // The indexes tried are one past the end and one below zero. A refusal comes before any frame,
    // even the stop that opens an accepted call, so the block must be exactly as it was.
    const std::vector<std::uint8_t> block = Memory(kAlignment, 39);
    EXPECT_EQ(api().SETBINVALUE(kPort, 16, 1), kRefused);
    EXPECT_EQ(api().SETBINVALUE(kPort, -1, 1), kRefused);
    EXPECT_EQ(api().SETDEVVALUE(kPort, 8, 1), kRefused);
    EXPECT_EQ(api().SETDEVVALUE(kPort, -1, 1), kRefused);
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(Memory(kAlignment, 39), block);
}

INSTANTIATE_TEST_SUITE_P(Lines, TuningValuesTest, ::testing::Values(kMobile, kPortable, kRepeater),
                         [](const auto& info) { return std::string(info.param.name); });

// Frequency warp: bits 0-6 of 0x2DB2 on line A; on line B the byte at 0x2DB3, the warp
// registers and the warp flag in working memory.
class WarpTest : public AlignFixture {};

TEST_F(WarpTest, LineAKeepsBitSevenAndMasksTheValue) {
    ReadRadio(kMobile);
    struct Case {
        std::uint8_t old, value, stored;
    };
    // The stored byte is (old & 0x80) | (value & 0x7F). 0x85 with 0x20 gives 0xA0, keeping the old
    // bit 7; 0x05 with 0xA0 gives 0x20, dropping the new one; 0x80 with 0x7F gives 0xFF.
    for (const Case& c : {Case{0x85, 0x20, 0xA0}, Case{0x05, 0xA0, 0x20}, Case{0x80, 0x7F, 0xFF}}) {
        SCOPED_TRACE(::testing::Message() << std::hex << int{c.old} << " " << int{c.value});
        SetByte(0x2DB2, c.old);
        ClearFrames();
        EXPECT_EQ(api().SETWARPVALUE(kPort, &c.value), kOk);
        EXPECT_EQ(Steps(), Join({{Stop(), Read(0x2DB2, 1), Y(0x2DB2, {c.stored})},
                                 Block2Checksum(Byte(kAlignmentChecksum))}));
        EXPECT_EQ(Sum(kAlignment, 39), 0);
    }

    ClearFrames();
    // Bit 7 is left out of the result: 0xC5 & 0x7F is 0x45.
    SetByte(0x2DB2, 0xC5);
    std::uint8_t warp = 0;
    EXPECT_EQ(api().READWARPVALUE(kPort, &warp), kOk);
    EXPECT_EQ(warp, 0x45);
    // The warp mark is an operation of its own: a second stop, nothing more on line A.
    EXPECT_EQ(Steps(), (std::vector{Stop(), Read(0x2DB2, 1), Stop()}));
}

TEST_F(WarpTest, LineBWritesTheByteTheRegistersAndTheFlag) {
    ReadRadio(kRepeater);
    // Base of the service table. The expected reads go from 0xFF9E to entry p + 8 before the warp
    // registers, and to entry p + 20 before the warp flag.
    const std::uint16_t p = service_.table;
    const std::uint8_t value = 0x5A;
    EXPECT_EQ(api().SETWARPVALUE(kPort, &value), kOk);
    // Registers 0xE1 and 0x61: low nibble 0xA into bits 1-4 of the first, high nibble 5 of the
    // second, the other bits kept.
    EXPECT_EQ(Steps(),
              Join({{Stop(), Y(0x2DB3, {0x5A}), Read(0xFF9E, 2), Read(p + 8, 2),
                     Read(service_.warpRegisters, 2), X(service_.warpRegisters, {0xF5, 0x6B}),
                     Read(p + 20, 2), X(service_.warpFlag, {0x40})},
                    Block2Checksum(Byte(kAlignmentChecksum))}));
    // Both nibbles land in bits 1-4: 0xA shifted by one is 0x14, and 0xE1 | 0x14 is 0xF5; 5
    // shifted by one is 0x0A, and 0x61 | 0x0A is 0x6B.
    EXPECT_EQ(Memory(service_.warpRegisters, 2), (std::vector<std::uint8_t>{0xF5, 0x6B}));
    EXPECT_EQ(Sum(kAlignment, 39), 0);

    ClearFrames();
    // Reading the warp sets bit 6 of the flag and keeps the rest, 0x01 | 0x40 = 0x41, whereas the
    // set above writes 0x40 without reading the flag first. So on this line even a read changes
    // the radio's working memory.
    SetByte(service_.warpFlag, 0x01);
    SetByte(0x2DB3, 0xC5);
    std::uint8_t warp = 0;
    EXPECT_EQ(api().READWARPVALUE(kPort, &warp), kOk);
    EXPECT_EQ(warp, 0xC5);
    EXPECT_EQ(Steps(),
              (std::vector{Stop(), Read(0x2DB3, 1), Stop(), Read(0xFF9E, 2), Read(p + 20, 2),
                           Read(service_.warpFlag, 1), X(service_.warpFlag, {0x41})}));
}

}  // namespace
}  // namespace align_test
