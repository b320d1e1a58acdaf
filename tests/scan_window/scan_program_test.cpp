// The Scan Features window and the codeplug's way out: edits still held by its focused control
// (a hang time typed, a scan box clicked) reach the archive and the radio and make File > Read
// Archive and File > Exit ask after a save; a window whose scan list is short stops the
// programming before anything is sent, and gives way to a codeplug read from the radio.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scan_fixture.h"
#include "shell/forms.h"
#include "shell/get_save_window.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"
#include "toolkit/activation.h"

namespace scan_test {
namespace {

using veskar::ScanWindow;
namespace b = scan_byte;

using shell_test::kNotSaved;
constexpr int kCancel = 2;

class ScanPending : public ScanWindowTest {
protected:
    // The edits left in their controls, the focus still there.
    enum class Edit { HangTime, ListBox };
    static const char* Name(Edit edit) { return edit == Edit::HangTime ? "hang time" : "box"; }
    static void LeaveInControl(ScanWindow& window, Edit edit, const char* hang = "3.3") {
        if (edit == Edit::HangTime) {
            TypeInto(window.txtHangTime, hang);
            ASSERT_TRUE(window.txtHangTime.hasFocus());
        } else {
            Focus(window.chkScanTalk);
            Click(window.chkScanTalk);
            ASSERT_TRUE(window.chkScanTalk.hasFocus());
        }
    }
    // The radio-wide block's bytes, and what each edit stored into them.
    static void ExpectStored(Edit edit, const std::vector<std::uint8_t>& block) {
        if (edit == Edit::HangTime) {
            EXPECT_EQ(block.at(b::kHangTime), 0xC8);
        } else {
            EXPECT_EQ(block.at(b::kFlags) & 0x20, 0x20);
        }
    }
    static std::vector<std::uint8_t> Block() {
        std::vector<std::uint8_t> block;
        for (int offset = 0; offset < 22; ++offset) {
            block.push_back(RadioWideByte(offset));
        }
        return block;
    }
    std::vector<std::uint8_t> RadioBlock() {
        const shell_test::Bytes memory = RadioMemory();
        return {memory.begin() + 58, memory.begin() + 80};
    }
    bool ScanActive() const { return toolkit::ActivationTracker::Instance().Active() == &scan(); }
};

TEST_F(ScanPending, EditsLeftInTheirControlsReachTheArchive) {
    for (const Edit edit : {Edit::HangTime, Edit::ListBox}) {
        SCOPED_TRACE(Name(edit));
        ScanWindow& window = OpenScan(ScanImage(Model::Mobile150, 4));
        LeaveInControl(window, edit);
        const std::filesystem::path path =
            archives / (edit == Edit::HangTime ? "HANG.ARC" : "TALK.ARC");
        SaveArchiveFromMenu(path);
        EXPECT_EQ(StatusText(), "Archive Successful");
        EXPECT_TRUE(veskar::bCodeplugSaved);

        ReadArchive(path);
        ExpectStored(edit, Block());
    }
}

TEST_F(ScanPending, EditsLeftInTheirControlsAreProgrammed) {
    for (const Edit edit : {Edit::HangTime, Edit::ListBox}) {
        SCOPED_TRACE(Name(edit));
        const ModeImage image = ScanImage(Model::Mobile150, 4);
        StartRadio(image.image);
        ScanWindow& window = OpenScan(image);
        LeaveInControl(window, edit);

        ProgramFromMenu();

        EXPECT_EQ(StatusText(), "Radio Successful");
        ExpectStored(edit, RadioBlock());
        EXPECT_FALSE(ScanLoaded());
    }
}

TEST_F(ScanPending, AfterASaveAnEditLeftInItsControlMakesReadArchiveAndExitAsk) {
    for (const Edit edit : {Edit::HangTime, Edit::ListBox}) {
        SCOPED_TRACE(Name(edit));
        ScanWindow& window = OpenScan(ScanImage(Model::Mobile150, 4));
        SaveArchiveFromMenu(archives / (edit == Edit::HangTime ? "SAVED1.ARC" : "SAVED2.ARC"));
        ASSERT_TRUE(veskar::bCodeplugSaved);
        Command(20);
        Settle();
        ExpectLeftEditAsksBeforeReadArchiveAndExit(
            [&](bool second) { LeaveInControl(window, edit, second ? "1.7" : "3.3"); },
            [this] { return ScanLoaded(); });
        window.UnloadWindow();
        Settle();
    }
}

TEST_F(ScanPending, AShortScanListStopsTheProgrammingBeforeAnyFrame) {
    const ModeImage image = ScanImage(Model::Mobile150, 4, {.list = 0, .priority = 0x01});
    StartRadio(image.image);
    ScanWindow& window = OpenScan(image);
    radio.sim().ClearFrames();

    // From the menu: the leaving check's box, cancelled.
    answers = {kCancel};
    ProgramFromMenu();
    EXPECT_EQ(boxes.size(), 1U);
    EXPECT_EQ(StatusText(), "Operation Was Aborted.");
    EXPECT_TRUE(radio.sim().Frames().empty());
    EXPECT_TRUE(ScanLoaded());
    EXPECT_TRUE(ScanActive());

    // From the Get/Save window's Program button, the box cancelled as the window is left for
    // the Get/Save window and again for its button.
    boxes.clear();
    answers = {kCancel, kCancel};
    Command(1);
    Settle();
    PressProgram();
    Settle();
    EXPECT_EQ(boxes.size(), 2U);
    EXPECT_EQ(StatusText(), "Operation Was Aborted.");
    EXPECT_TRUE(radio.sim().Frames().empty());
    ASSERT_TRUE(ScanLoaded());
    EXPECT_TRUE(ScanActive());
    EXPECT_TRUE(window.bScanListShort);
}

TEST_F(ScanPending, AReadFromTheRadioReplacesAShortScanList) {
    ModeImage shortList =
        ScanImage(Model::Portable150, 1, {.flags = 0, .list = 0, .priority = 0xFF});
    mode_test::WithScanMarker(shortList, 1);
    OpenScan(shortList);
    LeaveScan();
    ASSERT_TRUE(ScanActive());
    ASSERT_TRUE(scan().UnloadRefused());

    const ModeImage image = ScanImage(Model::Mobile150, 4);
    StartRadio(image.image);
    answers = {6};
    veskar::frmMainMen().mnuReadRadio.Action().trigger();
    Settle();
    EXPECT_FALSE(ScanLoaded());
    EXPECT_EQ(StatusText(), "Radio Successful");
    EXPECT_EQ(ModeCount(), 4);
}

}  // namespace
}  // namespace scan_test
