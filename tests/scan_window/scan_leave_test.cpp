// Leaving the Scan Features window with a short scan list: the fixes offered, the window taking
// the activation back, and Close and the control menu refused while the list stays short.
#include <algorithm>

#include <gtest/gtest.h>

#include "scan_fixture.h"
#include "shell/forms.h"
#include "shell/shared_state.h"
#include "toolkit/activation.h"

namespace scan_test {
namespace {

using veskar::ScanWindow;

constexpr int kOk = 1;
constexpr int kCancel = 2;

// The box texts are compared whole, so each \r and the final full stop, which only the home text
// has, must match.
constexpr const char* kDefaultFix =
    "You do not have the correct number of\rchannels in your scan list!!! The\rdefault number "
    "of channels needed will\rbe added to the scan list";
constexpr const char* kHomeFix =
    "A scan list must contain at least\rone entry!!! The home channel will\rbe added to the "
    "scan list.";
constexpr const char* kPriorityFix =
    "A scan list must contain at least\rone entry!!! The priority channel will\rbe added to "
    "the scan list";

class ScanLeaving : public ScanWindowTest {
protected:
    bool ScanActive() const { return toolkit::ActivationTracker::Instance().Active() == &scan(); }
    // QWidget::close returns false when the window refuses its close event. The result is taken
    // before Settle runs posted work.
    bool CloseFromMenu() {
        const bool closed = scan().close();
        Settle();
        return closed;
    }
};

// Single priority needs one entry and dual needs two. The row of the priority channel is disabled
// and gets skipped: byte 0x01 is mode 1, so single checks mode 2; byte 0x02 is mode 2, so dual
// checks modes 1 and 3.
TEST_F(ScanLeaving, OkChecksTheFirstEnabledRowsAcrossADisabledOne) {
    const struct {
        const char* name;
        std::uint8_t flags;
        std::uint8_t priority;
        std::vector<int> checked;  // modes
    } cases[] = {
        {"single", kSinglePriority, 0x01, {2}},
        {"dual", kDualPriority, 0x02, {1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScanWindow& window = OpenScan(
            ScanImage(Model::Mobile150, 4, {.flags = c.flags, .list = 0, .priority = c.priority}));
        // Drops boxes recorded while loading and opening, so the count below covers the leave
        // alone. The answer must be queued first, because the box comes up inside LeaveScan.
        boxes.clear();
        answers = {kOk};
        LeaveScan();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, kDefaultFix);
        EXPECT_EQ(boxes[0].style, 1U);
        EXPECT_EQ(boxes[0].caption, "Warning");
        // Goes over all four modes, so an extra entry fails as well as a missing one, and compares
        // both the check box and the codeplug bit.
        for (int mode = 1; mode <= 4; ++mode) {
            const bool expected =
                std::find(c.checked.begin(), c.checked.end(), mode) != c.checked.end();
            EXPECT_EQ(window.chkList(mode - 1).Value() == 1, expected) << mode;
            EXPECT_EQ(ListBit(mode), expected) << mode;
        }
        EXPECT_FALSE(window.bScanListShort);
        EXPECT_FALSE(ScanActive());
        // OpenScan set this to true, so false shows that the added entries count as unsaved data.
        EXPECT_FALSE(veskar::bCodeplugSaved);
    }
}

TEST_F(ScanLeaving, CancelKeepsTheWindowInFrontAndRefusesItsClose) {
    // With priority byte 0x01 the row of mode 1 is disabled, so mode 2 is the entry the fix would
    // add.
    ScanWindow& window = OpenScan(ScanImage(Model::Mobile150, 4, {.list = 0, .priority = 0x01}));
    boxes.clear();
    answers = {kCancel};
    LeaveScan();
    // One box for the leave; the window has taken the activation back.
    EXPECT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(ScanActive());
    EXPECT_TRUE(window.bScanListShort);
    // Cancel must leave the codeplug untouched too.
    EXPECT_FALSE(ListBit(2));

    boxes.clear();
    answers = {kCancel};
    Click(window.cmdClose);
    EXPECT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(ScanLoaded());
    // Every further attempt to leave asks again and needs its own answer.
    answers = {kCancel};
    EXPECT_FALSE(CloseFromMenu());
    EXPECT_TRUE(ScanLoaded());

    // Accepted at last: Close unloads.
    answers = {kOk};
    // The fix is applied before the unload. Afterwards the result is read from the codeplug bit,
    // as the window is no longer loaded.
    Click(window.cmdClose);
    EXPECT_FALSE(ScanLoaded());
    EXPECT_TRUE(ListBit(2));
}

// In the first case home and priority are both mode 1 and the home text appears, so home goes
// first. With home at 0xFF the priority channel is used instead.
TEST_F(ScanLeaving, WithoutEnabledRowsTheHomeOrThePriorityChannelIsAdded) {
    const struct {
        const char* name;
        std::uint8_t home;
        const char* text;
    } cases[] = {{"home", 0x01, kHomeFix}, {"priority", 0xFF, kPriorityFix}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Row 1 is the priority channel's, row 2 the scan mode's.
        ModeImage image =
            ScanImage(Model::Portable2Mode150, 2, {.list = 0, .home = c.home, .priority = 0x01});
        // The marker disables row 2, so together with the priority row no enabled row is left for
        // the default fix.
        mode_test::WithScanMarker(image, 2);
        ScanWindow& window = OpenScan(image);
        ASSERT_FALSE(window.chkList(0).Enabled());
        ASSERT_FALSE(window.chkList(1).Enabled());
        boxes.clear();
        answers = {kOk};
        LeaveScan();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, c.text);
        // The fix also enables the row it checks, which was disabled before the leave.
        EXPECT_TRUE(window.chkList(0).Enabled());
        EXPECT_EQ(window.chkList(0).Value(), 1);
        EXPECT_TRUE(ListBit(1));
        EXPECT_TRUE(window.bScanListOk);
        EXPECT_FALSE(ScanActive());
    }
}

TEST_F(ScanLeaving, AListWithNoEnabledRowAndNoChannelCannotBeLeftNorClosed) {
    // The only mode is the marked one, and home and priority are both 0xFF, so there is nothing to
    // add.
    ModeImage image = ScanImage(Model::Portable150, 1, {.flags = 0, .list = 0, .priority = 0xFF});
    mode_test::WithScanMarker(image, 1);
    ScanWindow& window = OpenScan(image);
    ASSERT_FALSE(window.chkList(0).Enabled());
    boxes.clear();
    LeaveScan();
    // With no fix to offer, no box is shown and no answer is queued; the window just takes the
    // activation back.
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(ScanActive());
    EXPECT_TRUE(window.bScanListShort);

    Click(window.cmdClose);
    EXPECT_TRUE(ScanLoaded());
    EXPECT_FALSE(CloseFromMenu());
    EXPECT_TRUE(ScanLoaded());
    // Covers both refused closes above, since boxes is not cleared between them.
    EXPECT_TRUE(boxes.empty());

    // A new codeplug replaces the one the window shows: its unload goes through.
    LoadImage(ScanImage(Model::Mobile150, 4));
    EXPECT_FALSE(ScanLoaded());
}

}  // namespace
}  // namespace scan_test
