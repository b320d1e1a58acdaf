// Cloning the loaded codeplug into a second radio through the Get/Save window: the target's
// identity, alignment and ATOD blocks kept, the refusals, and a clone failing part-way.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "get_save_fixture.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"
#include "shell/utility.h"

namespace shell_test {
namespace {

constexpr const char* kTargetQuestion =
    "Please Connect TARGET radio to Clone.\rClick 'Yes' to Continue or 'No' to Discontinue.";

// The sample is built on the first call and shared by all tests afterwards. It is const, so a test
// that needs a variation copies the image first, as SecondRadio() does.
const fixtures::Sample& First() {
    static const fixtures::Sample sample = fixtures::BuildSample({});
    return sample;
}

std::size_t AtodOffset() {
    // Areas are given by radio address, while an image is indexed from 0, so the base address is
    // subtracted.
    return First().areas[9].start - fixtures::kBase;
}

// A radio of the same model and layout with its own serial number, alignment and ATOD blocks,
// and other bytes where the clone writes.
fixtures::Image SecondRadio() {
    fixtures::Image image = First().image;
    SetSerial(image, "475XYZ9876");
    // Adding 0x11 modulo 256 changes every byte, for example 0xF8 becomes 0x09, so a byte wrongly
    // taken from the source shows up wherever it is. Byte 57 is left out because it holds the
    // checksum of the block.
    for (std::size_t i = 19; i < 57; ++i) {
        image[i] = static_cast<std::uint8_t>(image[i] + 0x11);
    }
    // The block covers bytes 19 to 57 with its checksum in the last one. It is recomputed so that
    // the altered alignment data still forms a consistent block.
    fixtures::FixChecksum(image, 19, 58, 57);
    const std::size_t atod = AtodOffset();
    // XOR with a nonzero value also changes every byte, 0x00 becoming 0x5A. The 21st byte of the
    // block is its checksum and is recomputed below.
    for (std::size_t i = atod; i < atod + 20; ++i) {
        image[i] ^= 0x5A;
    }
    fixtures::FixChecksum(image, atod, atod + 21, atod + 20);
    // These 48 bytes lie outside the blocks a target keeps, so a clone has to replace the zeros
    // with the source's bytes.
    std::fill(image.begin() + 0x70, image.begin() + 0xA0, 0x00);  // inside the modes area
    return image;
}

class GetSaveClone : public GetSaveTest {
protected:
    // Clicks Clone, answering the target question with `answer`.
    void Clone(int answer = platform::kIdYes) {
        // The target question is the first box of a clone, so its answer goes ahead of those a
        // test has already queued. With {Ok, No} queued, the boxes are answered Yes, Ok, No.
        answers.push_front(answer);
        window().cmdClone.Press();
        Settle();
    }
};

struct TargetCase {
    const char* name;
    bool otherSerial;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes. The other case types below do the same.
void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.name;
}

class GetSaveCloneTargets : public GetSaveClone, public testing::WithParamInterface<TargetCase> {};

// With the same radio as target, source and target images are equal, so that case shows only that
// such a clone succeeds. The case with another serial number is the one that tells kept bytes from
// written ones.
TEST_P(GetSaveCloneTargets, WritesTheCodeplugAndKeepsTheTargetsOwnBlocks) {
    const TargetCase& c = GetParam();
    Open();
    ASSERT_TRUE(ReadRadioImage(First().image));
    // Taken before the clone, because a successful clone changes the codeplug in memory.
    const Bytes source = LoadedImage();
    const fixtures::Image target = c.otherSerial ? SecondRadio() : First().image;
    StartRadio(target);
    Clone();

    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(BoxText(0), kTargetQuestion);
    EXPECT_EQ(boxes[0].style & 0xFFU, 20U);
    EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "CLONE");
    EXPECT_EQ(StatusText(), "Radio Successful");
    EXPECT_TRUE(veskar::bCodeplugSaved);
    const std::string serial(target.begin(), target.begin() + 10);
    EXPECT_EQ(veskar::sSerialNumber, serial);
    EXPECT_EQ(veskar::GetCodeplugSerial(), serial);
    EXPECT_EQ(veskar::frmMainMen().txtSerial.Text(), "Serial: " + serial);

    const Bytes memory = RadioMemory();
    const std::size_t atod = AtodOffset();
    for (std::size_t i = 0; i < memory.size(); ++i) {
        // The target keeps bytes 0 to 57, which are the identity block (0 to 18) and the alignment
        // block (19 to 57), and the 21 ATOD bytes including their checksum. So byte 57 must come
        // from the target and byte 58 from the source.
        const bool own = i < 58 || (i >= atod && i < atod + 21);
        ASSERT_EQ(memory[i], own ? target[i] : source[i]) << "byte " << i;
    }
    // The codeplug in memory is now the target's.
    EXPECT_EQ(LoadedImage(), memory);
}

// The case names become part of the test names, where GoogleTest does not accept spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Targets, GetSaveCloneTargets,
                         testing::Values(TargetCase{"AnotherSerialNumber", true},
                                         TargetCase{"TheSameRadio", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    int answer;
    std::size_t offset;  // identity byte that differs in the target (with answer Yes)
    std::uint8_t value;
    const char* box;  // after the target question; nullptr: none
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

// Each offset lies in the identity block, and each row changes a single byte there, so the
// expected box can be put down to that byte. The first row's offset and value are not used.
const RefusalCase kRefusals[] = {
    {"AnsweredNo", platform::kIdNo, 0, 0, nullptr},
    {"ProductLine", platform::kIdYes, 12, '2', "Product Line MISMATCH!"},
    {"ModelNumber", platform::kIdYes, 11, 0x03, "Model Number MISMATCH!"},
    {"CodeplugVersion", platform::kIdYes, 13, 14, "Codeplug Version Number MISMATCH!"},
    {"FirmwareVersion", platform::kIdYes, 15, 0x22, "Firmware Version MISMATCH!"},
};

class GetSaveCloneRefusals : public GetSaveClone,
                             public testing::WithParamInterface<RefusalCase> {};

TEST_P(GetSaveCloneRefusals, LeaveTheTargetAndTheCodeplugAlone) {
    const RefusalCase& c = GetParam();
    Open();
    ASSERT_TRUE(ReadRadioImage(First().image));
    const Bytes loaded = LoadedImage();
    // The target already has another serial number, alignment and ATOD data. None of these is a
    // ground for refusal, as the successful clone above shows, so only the byte changed below is.
    fixtures::Image target = SecondRadio();
    if (c.box != nullptr) {
        target[c.offset] = c.value;
        // Without a new checksum over bytes 0 to 18 the target would also differ by a damaged
        // block, not just by the field under test.
        fixtures::FixChecksum(target, 0, 19, 18);
    }
    StartRadio(target);
    Clone(c.answer);

    ASSERT_EQ(boxes.size(), c.box != nullptr ? 2U : 1U);
    if (c.box != nullptr) {
        EXPECT_EQ(BoxText(1), std::string(c.box) + "\rOperation Was Aborted.");
        EXPECT_EQ(boxes[1].style & 0xFFU, 16U);
    } else {
        // After No the radio is not contacted at all. A mismatch can only be found by reading the
        // target, so there the test rules out just the writes.
        EXPECT_TRUE(radio.sim().Frames().empty());
    }
    EXPECT_TRUE(FramesWith(kWriteOpcode).empty());
    EXPECT_EQ(LoadedImage(), loaded);
    EXPECT_EQ(veskar::sSerialNumber, "475ABC1234");
    EXPECT_EQ(window().cmdClone.MousePointer(), toolkit::Pointer::Default);
}

INSTANTIATE_TEST_SUITE_P(Refusals, GetSaveCloneRefusals, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// Yes repeats the identity check and the clone goes on to succeed. No gives up before anything is
// written, with the loaded codeplug unchanged.
TEST_F(GetSaveClone, ALinkFailureAtTheIdentityCheckAsksWhetherToTryAgain) {
    constexpr const char* kRetryQuestion =
        "Radio Communication Failed.\rCheck Rib Box for Connection.\r"
        "Click 'Yes' to Continue or 'No' to Discontinue.";
    Open();
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "Yes" : "No");
        veskar::bCodeplugSaved = true;
        // Read again in each round, because the Yes round leaves the target's identity in the
        // loaded codeplug.
        ASSERT_TRUE(ReadRadioImage(First().image));
        const Bytes loaded = LoadedImage();
        StartRadio(SecondRadio(), {.wrongEchoAt = 1});  // the identity check's first character
        // The fault stays in place through the error box and is lifted only when the retry
        // question appears, so the first attempt fails and the second meets a working link.
        onBox = [this](const platform::MessageBoxRequest& box) {
            if (box.text == kRetryQuestion) {
                radio.sim().SetFaults({});  // the interface box is connected again
            }
        };
        boxes.clear();
        // Clone() puts its own Yes in front of these: the first answer here closes the error box
        // and the second answers the retry question.
        answers = {platform::kIdOk, retry ? platform::kIdYes : platform::kIdNo};
        Clone();

        ASSERT_EQ(boxes.size(), 3U);
        EXPECT_EQ(BoxText(0), kTargetQuestion);
        EXPECT_EQ(boxes[1].caption, "Error : Radio Interface Box");
        EXPECT_EQ(BoxText(2), kRetryQuestion);
        EXPECT_EQ(boxes[2].style & 0xFFU, 20U);
        EXPECT_EQ(FramesWith(kWriteOpcode).empty(), !retry);
        // After No the status code is still the one left by the read at the start of the round.
        EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), retry ? "CLONE" : "READ");
        EXPECT_EQ(veskar::sSerialNumber, retry ? "475XYZ9876" : "475ABC1234");
        if (!retry) {
            EXPECT_EQ(LoadedImage(), loaded);
        }
        onBox = nullptr;
    }
}

// Describes a failure by the frame it hits, not by a fixed character position, so the position
// follows from what a clone really sends. The caller owns `writesSeen` and passes the same counter
// for each frame.
struct FailureCase {
    const char* name;
    // The frame of a clone at whose first character the interface box fails.
    bool (*failsAt)(const radiosim::ReceivedFrame& frame, int& writesSeen);
    bool duringWrite;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

// After the target's identity block has replaced the loaded one.
bool AlignmentBlockRead(const radiosim::ReceivedFrame& frame, int&) {
    constexpr std::uint16_t kAlignmentAddress = 0x2D93;
    return frame.Opcode() == kReadOpcode && frame.Address() == kAlignmentAddress;
}

bool AtodBlockRead(const radiosim::ReceivedFrame& frame, int&) {
    // Frames carry radio addresses, so the area's start is compared as it is, without the
    // subtraction made in AtodOffset().
    return frame.Opcode() == kReadOpcode && frame.Address() == First().areas[9].start;
}

bool FifthWrite(const radiosim::ReceivedFrame& frame, int& writesSeen) {
    // The counter moves only on write frames, since && stops at any other opcode. At the fifth
    // write four have already been sent, so the clone breaks off with the target partly written.
    return frame.Opcode() == kWriteOpcode && ++writesSeen == 5;
}

const FailureCase kFailures[] = {
    {"ReadingTheAlignmentBlock", AlignmentBlockRead, false},
    {"ReadingTheAtodBlock", AtodBlockRead, false},
    {"Writing", FifthWrite, true},
};

class GetSaveCloneFailures : public GetSaveClone,
                             public testing::WithParamInterface<FailureCase> {};

// Clones twice. The first clone succeeds and records its frames, from which the failing one is
// picked. The second runs against an identical target with the fault placed at that frame, and
// must leave everything the program holds about the loaded codeplug as it was.
TEST_P(GetSaveCloneFailures, LeaveTheCodeplugAndTheIdentityAsTheyWere) {
    const FailureCase& c = GetParam();
    veskar::GetSaveWindow& getSave = Open();
    // A clone that succeeds shows which frames a clone sends.
    ASSERT_TRUE(ReadRadioImage(First().image));
    StartRadio(SecondRadio());
    Clone();
    ASSERT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "CLONE");
    const std::vector<radiosim::ReceivedFrame> frames = radio.sim().Frames();
    std::size_t failing = 0;
    int writesSeen = 0;
    // Each frame is tested once and in order, which the write counter depends on. If no frame
    // matches, `failing` reaches the end of the list and the assertion below stops the test.
    while (failing < frames.size() && !c.failsAt(frames[failing], writesSeen)) {
        ++failing;
    }
    ASSERT_LT(failing, frames.size());

    // The first clone left the target's identity in memory, so the source is loaded again before
    // the state to compare with is taken.
    ASSERT_TRUE(ReadRadioImage(First().image));
    const Bytes loaded = LoadedImage();
    const std::string boxTexts[] = {getSave.txtModelNumber.Text(), getSave.txtModelName.Text(),
                                    getSave.txtFrequencyRange.Text(), getSave.txtModes.Text(),
                                    getSave.txtWatts.Text()};
    veskar::bCodeplugSaved = true;
    boxes.clear();
    beeps = 0;
    // Turns the frame's index into the position of its first character, which is how the
    // simulator's fault is given. This holds because both clones send the same frames up to that
    // point.
    StartRadio(SecondRadio(), {.wrongEchoAt = FirstCharacterOf(frames, failing)});
    Clone();

    // A failed write shows the target question and the interface error. A failed read adds a third
    // box saying that the operation was aborted.
    ASSERT_EQ(boxes.size(), c.duringWrite ? 2U : 3U);
    EXPECT_EQ(boxes[1].caption, "Error : Radio Interface Box");
    if (c.duringWrite) {
        EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "ERROR");
        EXPECT_EQ(StatusText(), "Radio Communications Failed.");
        EXPECT_EQ(beeps, 1);
        EXPECT_FALSE(FramesWith(kWriteOpcode).empty());
    } else {
        EXPECT_EQ(BoxText(2), "Error Reading Target Radio.\rOperation Was Aborted.");
        EXPECT_EQ(boxes[2].style & 0xFFU, 16U);
        EXPECT_TRUE(FramesWith(kWriteOpcode).empty());
    }
    // By the time of these failures parts of the target's data may already have replaced the
    // loaded ones, so this checks that they are put back, not merely that nothing was touched.
    EXPECT_EQ(LoadedImage(), loaded);
    EXPECT_EQ(veskar::GetCodeplugSerial(), "475ABC1234");
    EXPECT_EQ(veskar::sSerialNumber, "475ABC1234");
    EXPECT_EQ(veskar::frmMainMen().txtSerial.Text(), "Serial: 475ABC1234");
    const std::string after[] = {getSave.txtModelNumber.Text(), getSave.txtModelName.Text(),
                                 getSave.txtFrequencyRange.Text(), getSave.txtModes.Text(),
                                 getSave.txtWatts.Text()};
    EXPECT_TRUE(std::equal(std::begin(after), std::end(after), std::begin(boxTexts)));
    EXPECT_TRUE(veskar::bCodeplugSaved);
    EXPECT_NE(veskar::frmMainMen().lblStatusCode.Text(), "CLONE");
}

INSTANTIATE_TEST_SUITE_P(Failures, GetSaveCloneFailures, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
