// Programming the radio through the Get/Save window: what is written, the identity checks
// before it, the retry after a link failure and a write that fails.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "get_save_fixture.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"

namespace shell_test {
namespace {

// 0x2DBA less 58 is 0x2D80, the address of image byte 0. The 39 alignment bytes at 0x2D93 are
// therefore image bytes 19 to 57 and end right before the radio-wide block at 58.
constexpr std::uint16_t kRadioWideAddress = 0x2DBA;
constexpr std::size_t kRadioWideOffset = 58;
constexpr std::uint16_t kAlignmentAddress = 0x2D93;
constexpr std::size_t kAlignmentBytes = 39;

class GetSaveProgram : public GetSaveTest {};

TEST_F(GetSaveProgram, WritesTheRadioWideBlockAndTheAreasAndNothingBefore) {
    veskar::GetSaveWindow& getSave = Open();
    const fixtures::Sample sample = fixtures::BuildSample({});
    ASSERT_TRUE(ReadRadioImage(sample.image));
    // The radio's copy of what programming writes is wiped, its alignment block changed.
    radio.sim().SetMemory(kRadioWideAddress, Bytes(640 - kRadioWideOffset, 0x00));
    Bytes alignment = radio.sim().Memory(kAlignmentAddress, kAlignmentBytes);
    // Every byte is made to differ from the image just read, 0xFF wrapping to 0x00, so writing the
    // loaded alignment back would show in the comparison.
    for (std::uint8_t& byte : alignment) {
        byte = static_cast<std::uint8_t>(byte + 1);
    }
    radio.sim().SetMemory(kAlignmentAddress, alignment);
    // Taken after the changes above, as the state programming must leave untouched below offset
    // 58.
    const Bytes before = RadioMemory();
    radio.sim().ClearFrames();

    getSave.cmdProgram.Press();  // a click, as the keyboard gives it, starts nothing
    Settle();
    EXPECT_TRUE(radio.sim().Frames().empty());

    PressProgram();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "PROGRAM");
    EXPECT_EQ(StatusText(), "Radio Successful");
    EXPECT_TRUE(veskar::bCodeplugSaved);

    const Bytes after = RadioMemory();
    const Bytes loaded = LoadedImage();
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + kRadioWideOffset, before.begin()));
    EXPECT_TRUE(std::equal(after.begin() + kRadioWideOffset, after.end(),
                           loaded.begin() + kRadioWideOffset));
    // The codeplug as it was read, up to its used length.
    EXPECT_TRUE(std::equal(after.begin() + kRadioWideOffset, after.begin() + sample.usedLength,
                           sample.image.begin() + kRadioWideOffset));
    // Writing identity bytes that equal the radio's own would leave its memory the same, so the
    // addresses of the write frames are checked as well.
    for (const radiosim::ReceivedFrame& frame : FramesWith(kWriteOpcode)) {
        EXPECT_GE(frame.Address(), kRadioWideAddress);
    }
}

struct MismatchCase {
    const char* name;
    std::size_t offset;  // identity byte changed in the radio
    std::uint8_t value;
    const char* box;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const MismatchCase& c, std::ostream* out) {
    *out << c.name;
}

// Each value must differ from the byte the sample image has at that offset, or the identities
// would still match and nothing would be refused.
const MismatchCase kMismatches[] = {
    {"ProductLine", 12, '2', "Product Line MISMATCH!"},
    {"ModelNumber", 11, 0x03, "Model Number MISMATCH!"},
    {"CodeplugVersion", 13, 14, "Codeplug Version Number MISMATCH!"},
    {"FirmwareVersion", 15, 0x22, "Firmware Version MISMATCH!"},
    {"SerialNumber", 0, 'X', "Serial Number MISMATCH!"},
};

class GetSaveProgramMismatch : public GetSaveTest,
                               public testing::WithParamInterface<MismatchCase> {};

TEST_P(GetSaveProgramMismatch, RefusesWithItsBoxAndWritesNothing) {
    const MismatchCase& c = GetParam();
    Open();
    ASSERT_TRUE(ReadRadioImage(fixtures::BuildSample({}).image));
    // One byte of the radio is changed after the read, so the loaded codeplug keeps the old
    // identity. The checksum is not redone, yet the mismatch box is the only one expected.
    radio.sim().SetMemory(static_cast<std::uint16_t>(fixtures::kBase + c.offset), Bytes{c.value});
    radio.sim().ClearFrames();
    PressProgram();

    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(BoxText(0), std::string(c.box) + "\rOperation Was Aborted.");
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_EQ(boxes[0].style & 0xFFU, 16U);
    EXPECT_EQ(StatusText(), "*** Verifying Radio, Please Wait! ***");
    EXPECT_TRUE(FramesWith(kWriteOpcode).empty());
    EXPECT_FALSE(veskar::bCodeplugSaved);
}

INSTANTIATE_TEST_SUITE_P(Identity, GetSaveProgramMismatch, testing::ValuesIn(kMismatches),
                         [](const auto& info) { return std::string(info.param.name); });

struct RetryCase {
    const char* name;
    int answer;
    bool programmed;
};

void PrintTo(const RetryCase& c, std::ostream* out) {
    *out << c.name;
}

class GetSaveProgramRetry : public GetSaveTest, public testing::WithParamInterface<RetryCase> {};

TEST_P(GetSaveProgramRetry, ALinkFailureAsksWhetherToTryAgain) {
    const RetryCase& c = GetParam();
    Open();
    ASSERT_TRUE(ReadRadioImage(fixtures::BuildSample({}).image));
    radio.sim().ClearFrames();
    radio.sim().SetFaults({.wrongEchoAt = 1});  // the identity check's first character
    // The first box leaves the fault in place; the second, captioned Warning, removes it, so a
    // retry after Yes finds a working link.
    onBox = [this](const platform::MessageBoxRequest& box) {
        if (box.caption == "Warning") {
            radio.sim().SetFaults({});  // the interface box is connected again
        }
    };
    // Used in order: OK closes the error box, then the case's answer goes to the question.
    answers = {platform::kIdOk, c.answer};
    PressProgram();

    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[0].caption, "Error : Radio Interface Box");
    EXPECT_EQ(BoxText(1),
              "Radio Communication Failed.\rCheck Rib Box for Connection.\r"
              "Click 'Yes' to Continue or 'No' to Discontinue.");
    EXPECT_EQ(boxes[1].style & 0xFFU, 20U);
    EXPECT_EQ(FramesWith(kWriteOpcode).empty(), !c.programmed);
    EXPECT_EQ(veskar::bCodeplugSaved, c.programmed);
    EXPECT_EQ(StatusText(), c.programmed ? "Radio Successful" : "Operation Was Aborted.");
}

INSTANTIATE_TEST_SUITE_P(Answers, GetSaveProgramRetry,
                         testing::Values(RetryCase{"Yes", platform::kIdYes, true},
                                         RetryCase{"No", platform::kIdNo, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GetSaveProgram, AWriteThatFailsShowsErrorAndLeavesTheDataUnsaved) {
    Open();
    ASSERT_TRUE(ReadRadioImage(fixtures::BuildSample({}).image));
    // A first programming shows where the tenth write frame starts.
    radio.sim().ClearFrames();
    radio.sim().SetFaults({});
    PressProgram();
    const std::vector<radiosim::ReceivedFrame> frames = radio.sim().Frames();
    std::size_t tenthWrite = 0;
    // Counts write frames only and stops on the tenth: with nine frames of other opcodes before
    // the first write and none between, the index is 18. With fewer than ten writes it ends at
    // frames.size(), which the assertion below catches.
    for (int writes = 0; tenthWrite < frames.size(); ++tenthWrite) {
        if (frames[tenthWrite].Opcode() == kWriteOpcode && ++writes == 10) {
            break;
        }
    }
    ASSERT_LT(tenthWrite, frames.size());

    // The second programming must send the same frames as the first for this position to fall on
    // the tenth write.
    radio.sim().SetFaults({.wrongEchoAt = FirstCharacterOf(frames, tenthWrite)});
    // The first programming set the flag to true, so it is reset to show that the failed one does
    // not set it.
    veskar::bCodeplugSaved = false;
    beeps = 0;
    PressProgram();

    // One box for both programmings: the first shows none, and a failure while writing is not
    // followed by the question to try again.
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].caption, "Error : Radio Interface Box");
    EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "ERROR");
    EXPECT_EQ(StatusText(), "Radio Communications Failed.");
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(veskar::bCodeplugSaved);
}

}  // namespace
}  // namespace shell_test
