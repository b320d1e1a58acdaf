// Radio > Program from the Mode window against the radio simulator: a leaving check that warns
// keeps the radio untouched, and an entry still in its box is programmed.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mode_window_fixture.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/scan_form.h"
#include "shell/shared_state.h"
#include "toolkit/activation.h"

namespace mode_test {
namespace {

class ModeProgram : public ModeWindowTest {};

TEST_F(ModeProgram, AWarningOfTheLeavingChecksStopsTheProgrammingBeforeAnyFrame) {
    const ModeImage image = BuildModeImage(Model::Portable150, 8);
    StartRadio(image.image);
    veskar::ModeWindow& window = OpenMode(image);
    // The Scan Features window chose mode 8 as priority channel; mode 8 is then deleted.
    veskar::ScanPriorityChannel = 8;
    ClickTab(8);
    answers = {6};  // Yes to "Deleting Mode 8"
    Click(window.cmdDelPers);
    ASSERT_EQ(ModeCount(), 7);
    boxes.clear();
    radio.sim().ClearFrames();

    ProgramFromMenu();

    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_EQ(boxes[0].text.substr(0, 44), "You have changed the number of personalites.");
    EXPECT_TRUE(radio.sim().Frames().empty());
    EXPECT_EQ(StatusText(), "Operation Was Aborted.");
    EXPECT_FALSE(veskar::bCodeplugSaved);
    // Nothing was closed: the technician sees to the warning on the Scan Features window it
    // brought to the front.
    EXPECT_TRUE(veskar::Forms().IsLoaded("frmMode"));
    ASSERT_TRUE(veskar::Forms().IsLoaded(veskar::kScanFormName));
    EXPECT_EQ(toolkit::ActivationTracker::Instance().Active(),
              &veskar::Forms().Get(veskar::kScanFormName));
    veskar::Forms().Get<veskar::ScanForm>(veskar::kScanFormName).ReleaseScanList();
    veskar::ScanPriorityChannel = 0;
}

TEST_F(ModeProgram, ARefusedPendingEntryStopsTheProgramming) {
    const ModeImage image = BuildModeImage(Model::Mobile150, 2);
    StartRadio(image.image);
    veskar::ModeWindow& window = OpenMode(image);
    const std::vector<std::uint8_t> before = ModeRecord(1);
    TypeInto(window.txtFreq[0], "151.01111");  // off every channel raster
    radio.sim().ClearFrames();

    ProgramFromMenu();

    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].caption, "Invalid Frequency");
    EXPECT_EQ(ModeRecord(1), before);
    EXPECT_TRUE(radio.sim().Frames().empty());
    EXPECT_TRUE(veskar::Forms().IsLoaded("frmMode"));
}

TEST_F(ModeProgram, AFrequencyTypedAndLeftByTheMenuIsProgrammed) {
    const ModeImage image = BuildModeImage(Model::Mobile150, 2);
    StartRadio(image.image);
    veskar::ModeWindow& window = OpenMode(image);
    ASSERT_EQ(RxText(), image.modes[0].rx);
    TypeInto(window.txtFreq[0], "153.52500");
    ASSERT_TRUE(window.txtFreq[0].hasFocus());  // the menu takes no focus

    ProgramFromMenu();

    EXPECT_EQ(StatusText(), "Radio Successful");
    const shell_test::Bytes memory = RadioMemory();
    const shell_test::Bytes loaded = LoadedImage();
    EXPECT_TRUE(std::equal(memory.begin() + 58, memory.end(), loaded.begin() + 58));
    // The programmed mode 1 is the typed frequency, as the reopened window shows it.
    EXPECT_EQ(ReopenMode().txtFreq[0].Text(), "153.52500");
}

}  // namespace
}  // namespace mode_test
