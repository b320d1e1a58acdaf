// Transmitter key, remote control, radio reset, and every operation before a radio was read.
#include <algorithm>
#include <array>
#include <functional>

#include "align_fixture.h"
#include "frame_codec.h"

namespace align_test {
namespace {

// The frame text as the PC sent it: the lead byte, then the bytes as character pairs.
std::string FrameText(const radiosim::ReceivedFrame& frame) {
    return radiosim::kPcLead + radiosim::EncodePairs(frame.bytes);
}

// The data byte of the frame is 0x01 to key the transmitter and 0x81 to release it, so bit 7
// carries the difference.
TEST_F(AlignFixture, TogglePttSendsOneKeyFrameAfterTheStop) {
    ReadRadio(kMobile);
    EXPECT_EQ(api().TOGGLEPTT(kPort, 1), kOk);
    EXPECT_EQ(Steps(), (std::vector{Stop(), Key(0x01)}));
    // The lead byte is a literal of its own because "\x04" directly followed by "004" would be
    // read as one longer hex escape. In the pairs the characters after '9' go on counting, so '<'
    // is 12 and ';' is 11. The bytes are 00 4C 02 00 00 00 01 B1, and the last one brings the sum
    // to 0x100.
    EXPECT_EQ(FrameText(sim_->Frames().back()),
              "\x04"
              "004<0200000001;1");
    EXPECT_TRUE(sim_->State().keyed);
    EXPECT_TRUE(sim_->State().stopped);

    ClearFrames();
    EXPECT_EQ(api().TOGGLEPTT(kPort, 0), kOk);
    EXPECT_EQ(Steps(), (std::vector{Stop(), Key(0x81)}));
    // With 0x81 as the data byte the others add up to 0xCF, so the last pair is 31.
    EXPECT_EQ(FrameText(sim_->Frames().back()),
              "\x04"
              "004<020000008131");
    EXPECT_FALSE(sim_->State().keyed);
}

TEST_F(AlignFixture, RemoteDownClearsBitThreeOnLineBWithoutAStop) {
    ReadRadio(kRepeater);
    EXPECT_EQ(api().SETREMOTEDOWN(kPort), kOk);
    // The address is looked up in the radio: 0xFF9E holds the address of a table, and the entry at
    // offset 26 holds the address of the control byte. That byte is read first so that only bit 3
    // changes: 0xFF without 0x08 is 0xF7.
    EXPECT_EQ(Steps(),
              (std::vector{Read(0xFF9E, 2), Read(service_.table + 26, 2),
                           Read(service_.remoteControl, 1), X(service_.remoteControl, {0xF7})}));
    EXPECT_EQ(Byte(service_.remoteControl), 0xF7);
}

TEST_F(AlignFixture, RemoteDownDoesNothingOnLineA) {
    ReadRadio(kPortable);
    EXPECT_EQ(api().SETREMOTEDOWN(kPort), kOk);
    // Doing nothing counts as success here: the result is kOk and the link is not used at all.
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(Byte(service_.remoteControl), 0xFF);
}

TEST_F(AlignFixture, ResetRadioSendsTheResetAt1200Baud) {
    ReadRadio(kMobile);
    // Keyed first, which also leaves the radio stopped, so that the checks at the end show the
    // reset clearing both states.
    ASSERT_EQ(api().TOGGLEPTT(kPort, 1), kOk);
    // Compared as a difference, since the radio may have been reset before this point.
    const int resets = sim_->State().resets;
    ClearFrames();
    EXPECT_EQ(api().RESETRADIO(kPort), kOk);
    EXPECT_EQ(Steps(), std::vector{Reset()});
    EXPECT_EQ(sim_->Frames().back().lineBaud, 1200);
    EXPECT_EQ(sim_->State().resets, resets + 1);
    EXPECT_FALSE(sim_->State().stopped);
    EXPECT_FALSE(sim_->State().keyed);
}

// Before any READRADIO the product line is 255: line-dependent steps are left out.
TEST_F(AlignFixture, WithoutAProductLineOnlyTheLineFreeStepsAreMade) {
    StartRadio(RadioImage(kRepeater));
    const std::vector<std::uint8_t> before = Memory(0x2D80, 640);
    std::array<std::uint8_t, 16> buffer{};
    // The 0xEE markers show afterwards which results were left alone.
    buffer.fill(0xEE);
    std::uint8_t a = 0xEE, b = 0xEE, c = 0xEE, d = 0xEE;
    std::uint8_t coarse1 = 0xEE, coarse2 = 0xEE;
    const std::uint8_t one = 1;

    struct Case {
        const char* name;
        std::function<int(const Exports&)> call;
        // The expected steps without the checksum part, which the loop adds for the SET exports.
        std::vector<Step> body;
        bool checksum = false;  // a SET export: the block checksum follows
    };
    // Two exports go through their opening steps twice: READWARPVALUE sends two stops, and
    // LOADFREQ stops and reads the band code two times before it gives up on the line-dependent
    // rest.
    const std::vector<Case> cases{
        {"READBINVALUES",
         [&](const Exports& x) { return x.READBINVALUES(kPort, buffer.data()); },
         {Stop()}},
        {"SETBINVALUE",
         [](const Exports& x) { return x.SETBINVALUE(kPort, 0, 1); },
         {Stop()},
         true},
        {"READCOARSEPOWER",
         [&](const Exports& x) { return x.READCOARSEPOWER(kPort, &coarse1, &coarse2); },
         {Stop()}},
        {"READDEVVALUES",
         [&](const Exports& x) { return x.READDEVVALUES(kPort, buffer.data(), &a); },
         {Stop()}},
        {"SETDEVADJVALUE",
         [&](const Exports& x) { return x.SETDEVADJVALUE(kPort, &one); },
         {Stop()},
         true},
        {"READWARPVALUE",
         [&](const Exports& x) { return x.READWARPVALUE(kPort, &a); },
         {Stop(), Stop()}},
        {"SETWARPVALUE",
         [&](const Exports& x) { return x.SETWARPVALUE(kPort, &one); },
         {Stop()},
         true},
        {"SETSQUELCHVALUES",
         [&](const Exports& x) { return x.SETSQUELCHVALUES(kPort, &one, &one); },
         {Stop()},
         true},
        {"LOADPERSONALITY", [](const Exports& x) { return x.LOADPERSONALITY(kPort); }, {Stop()}},
        {"LOADFREQ",
         [](const Exports& x) { return x.LOADFREQ(kPort, 3); },
         {Stop(), Read(0x2D8E, 1), Stop(), Read(0x2D8E, 1)}},
        {"SETREMOTEDOWN", [](const Exports& x) { return x.SETREMOTEDOWN(kPort); }, {}},
        {"READRECEIVEVALUES",
         [&](const Exports& x) { return x.READRECEIVEVALUES(kPort, &a, &b, &c, &d); },
         {Stop(), Read(0x2DBB, 1), Read(0x2DC4, 1)}},
        {"READBIASVALUE",
         [&](const Exports& x) { return x.READBIASVALUE(kPort, &c); },
         {Stop(), Read(0x2DA3, 1)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ClearFrames();
        // Leaving out the line-dependent steps is no error, so the status stays kOk.
        EXPECT_EQ(k.call(api()), kOk);
        // The call has already run when the checksum byte is fetched, so the expected step holds
        // the value that the export wrote.
        EXPECT_EQ(Steps(),
                  k.checksum ? Join({k.body, Block2Checksum(Byte(kAlignmentChecksum))}) : k.body);
    }
    EXPECT_TRUE(
        std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t v) { return v == 0xEE; }));
    // The bytes a, b and c are not checked, because READRECEIVEVALUES and READBIASVALUE fill them
    // even without a product line.
    EXPECT_EQ(coarse1, 0xEE);
    EXPECT_EQ(coarse2, 0xEE);
    EXPECT_EQ(d, 0xEE);                      // no repeater gain without a line
    EXPECT_EQ(Memory(0x2D80, 640), before);  // the block checksums were already right
    // LOADPERSONALITY and LOADFREQ would write to the test buffer if they knew the line. Its fill
    // value shows that they did not.
    EXPECT_EQ(Byte(service_.testBufferB), service_.testBufferFill);
}

}  // namespace
}  // namespace align_test
