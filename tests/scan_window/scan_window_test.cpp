// The Scan Features window: its rows and tabs by mode count, the scan-list bits through the
// boxes and Enable All, the options, the priority-type, priority-channel and home-channel
// rules, the hang time and sampling rate, Reset and the Mode window's way in.
#include <gtest/gtest.h>
#include <QApplication>

#include "scan_fixture.h"
#include "shell/shared_state.h"

namespace scan_test {
namespace {

using veskar::ScanWindow;
namespace b = scan_byte;

// Adds nothing to the fixture but a suite name. The tests open the window on a built image, change
// a control, move the focus away where the value is stored on leaving, and then compare the
// radio-wide bytes and shared values with what the window shows.
class ScanWindowRules : public ScanWindowTest {};

TEST_F(ScanWindowRules, OpeningOnAConsistentCodeplugShowsItAndMarksNothing) {
    ScanWindow& window = OpenScan(ScanImage(Model::Mobile150, 4));
    EXPECT_EQ(window.Text(), "Scan Features");
    EXPECT_EQ(window.Left(), 0);
    EXPECT_EQ(window.Top(), 0);
    EXPECT_EQ(window.cboPrioType.Text(), "Single Priority");
    EXPECT_EQ(window.txtHangTime.Text(), "2.5");
    EXPECT_EQ(window.txtPrioRate.Text(), "0.9");
    EXPECT_EQ(window.cboPrioChan.Text(), "2");
    EXPECT_EQ(Entries(window.cboPrioChan), (std::vector<std::string>{"1", "2", "3", "4"}));
    // Channels count from 1 and rows from 0, so priority channel 2 is row 1 in the checks below.
    EXPECT_EQ(veskar::ScanPriorityChannel, 2);
    EXPECT_EQ(window.txtName(1).Text(), "Priority Chan");
    EXPECT_FALSE(window.chkList(1).Enabled());
    EXPECT_EQ(window.chkList(0).Value(), 1);
    // isVisibleTo asks whether the control would show along with the window, so a hidden control
    // is told apart from a window that is not on the screen. These two controls appear for a
    // portable; cmdEnable appears on the ScanList tabs.
    EXPECT_FALSE(window.chkScanActivate.isVisibleTo(&window));
    EXPECT_FALSE(window.cboHomeChan.isVisibleTo(&window));
    EXPECT_FALSE(window.cmdEnable.isVisibleTo(&window));
    EXPECT_EQ(window.PushHelp1.Destination(), "SCAN,IDH_CONTENTS,");
    // Filling the controls must not count as an edit, or every opened window would lead to a
    // question about saving.
    EXPECT_TRUE(veskar::bCodeplugSaved);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ScanWindowRules, EnterMovesTheFocusOn) {
    // A portable is used because the home channel box is hidden on a mobile and could not take the
    // focus.
    ScanWindow& window = OpenScan(ScanImage(Model::Portable150, 4));
    const struct {
        toolkit::Control* control;
        int tab;
    } cases[] = {{&window.chkScanTalk, 0}, {&window.cboPrioType, 0}, {&window.txtHangTime, 0},
                 {&window.cboHomeChan, 0}, {&window.txtPrioRate, 0}, {&window.cboPrioChan, 0},
                 {&window.chkList(0), 1}};
    for (const auto& c : cases) {
        // The tab comes first, since a control on a tab that is not showing cannot hold the focus.
        ClickScanTab(c.tab);
        Focus(*c.control);
        QWidget* const widget = QApplication::focusWidget();
        ASSERT_NE(widget, nullptr);
        PressKey(Qt::Key_Return);
        // Only that the focus moves is checked, not where it lands, so a change to the tab order
        // does not break this test.
        EXPECT_NE(QApplication::focusWidget(), widget) << c.control->Text();
    }
}

TEST_F(ScanWindowRules, ListBoxesAndEnableAllSetTheRadioWideBits) {
    // Mode m is bit (m - 1) % 8 of the byte at 19 - (m - 1) / 8, so the bytes run downwards as the
    // modes go up. Mode 10 gives 9 / 8 = 1, offset 18, and 9 % 8 = 1, bit 1; mode 24 gives offset
    // 17, bit 7.
    const struct {
        int mode;
        int offset;
        int bit;
        int tab;
    } cases[] = {{1, 19, 0, 1}, {10, 18, 1, 1}, {24, 17, 7, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Only mode 3 starts in the list, so the bit under test is clear, and priority 0xFF means
        // that no row is locked as the priority channel.
        ScanWindow& window =
            OpenScan(ScanImage(Model::Mobile150, 24, {.flags = 0, .list = 0x04, .priority = 0xFF}));
        // The shift binds tighter than the mask, so this reads (byte >> bit) & 1. If the bit were
        // already set, the click would clear it and the check below would mislead.
        ASSERT_EQ(RadioWideByte(c.offset) >> c.bit & 1, 0);
        ClickScanTab(c.tab);
        Click(window.chkList(c.mode - 1));
        Focus(window.chkList(2));
        EXPECT_EQ(RadioWideByte(c.offset) >> c.bit & 1, 1);
        EXPECT_FALSE(veskar::bCodeplugSaved);
    }

    // Enable All checks every row but the priority channel's.
    ScanWindow& window = OpenScan(ScanImage(Model::Mobile150, 24, {.list = 0x04}));
    ClickScanTab(1);
    ASSERT_TRUE(window.cmdEnable.isVisibleTo(&window));
    Click(window.cmdEnable);
    // 0xFD is 1111 1101: bit 1, the row of priority channel 2, stays clear while the other seven
    // are set. With 24 modes loaded the next two bytes fill completely.
    EXPECT_EQ(RadioWideByte(b::kList1To8), 0xFD);
    EXPECT_EQ(RadioWideByte(b::kList9To16), 0xFF);
    EXPECT_EQ(RadioWideByte(b::kList17To24), 0xFF);
    EXPECT_EQ(window.chkList(1).Value(), 0);
    EXPECT_EQ(window.txtName(1).Text(), "Priority Chan");
    EXPECT_FALSE(veskar::bCodeplugSaved);
    ClickScanTab(0);
    EXPECT_FALSE(window.cmdEnable.isVisibleTo(&window));
}

TEST_F(ScanWindowRules, OptionBoxesStoreTheirBitsWhenLeft) {
    // The flags hold only the priority type, so the four option bits start clear and the first
    // click on each box has to set its bit.
    ScanWindow& window = OpenScan(ScanImage(Model::Portable150, 4, {.flags = kSinglePriority}));
    ASSERT_TRUE(window.chkScanActivate.isVisibleTo(&window));
    const struct {
        toolkit::CheckBox* box;
        int bit;
    } cases[] = {{&window.chkScanTalk, 5},
                 {&window.chkChanTone, 1},
                 {&window.chkScanActivate, 2},
                 {&window.chkPrioTone, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bit);
        // Each box is clicked twice so that both setting and clearing are seen. The byte is read
        // only after the focus has gone to another control, since leaving the box is what stores
        // the bit.
        Click(*c.box);
        Focus(window.cboPrioType);
        EXPECT_EQ(RadioWideByte(b::kFlags) >> c.bit & 1, 1);
        Click(*c.box);
        Focus(window.cboPrioType);
        EXPECT_EQ(RadioWideByte(b::kFlags) >> c.bit & 1, 0);
    }

    // The home channel and its talkback bit.
    Choose(window.cboHomeChan, "3");
    Focus(window.cboPrioType);
    // The channel number is stored as it is, and choosing a channel also sets bit 0 of the flags
    // without a box of its own being clicked.
    EXPECT_EQ(RadioWideByte(b::kHomeChannel), 3);
    EXPECT_EQ(RadioWideByte(b::kFlags) & 0x01, 1);
    EXPECT_EQ(veskar::ScanHomeChannel, 3);
    Choose(window.cboHomeChan, "None");
    Focus(window.cboPrioType);
    // "None" has two forms: 0xFF in the codeplug byte and 0 in the shared ScanHomeChannel. Code
    // that uses one must not compare it with the other's value.
    EXPECT_EQ(RadioWideByte(b::kHomeChannel), 0xFF);
    EXPECT_EQ(RadioWideByte(b::kFlags) & 0x01, 0);
    EXPECT_EQ(veskar::ScanHomeChannel, 0);
}

TEST_F(ScanWindowRules, RowsNamesAndTabsFollowTheModeCount) {
    // With 12 modes the whole second group shows although only four of its eight rows are in use;
    // the loop below checks that the other four are disabled.
    const struct {
        int modes;
        bool second;  // modes 9 to 16 shown
        bool third;   // tab 2 enabled, modes 17 to 24 shown
    } cases[] = {{8, false, false}, {12, true, false}, {24, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modes);
        // No priority channel is set, so no row is renamed and each one in use must show its own
        // "CH" name.
        ScanWindow& window = OpenScan(
            ScanImage(Model::Mobile150, c.modes, {.flags = 0, .list = 0x01, .priority = 0xFF}));
        EXPECT_EQ(window.fraList16.Visible(), c.second);
        EXPECT_EQ(window.fraHeader16.Visible(), c.second);
        EXPECT_EQ(window.fraList24.Visible(), c.third);
        EXPECT_EQ(window.sstbScan.TabEnabled(2), c.third);
        EXPECT_EQ(veskar::ScanModeCount, c.modes);
        // LastListIndex counts from 0: 8 modes give 7.
        EXPECT_EQ(window.LastListIndex, c.modes - 1);
        // All 24 rows exist whatever the mode count, so those past the end are checked for being
        // disabled; their names are not checked.
        for (int i = 0; i < 24; ++i) {
            EXPECT_EQ(window.chkList(i).Enabled(), i < c.modes) << i;
            if (i < c.modes) {
                EXPECT_EQ(window.txtName(i).Text(), "CH " + std::to_string(i + 1));
            }
        }
    }
}

TEST_F(ScanWindowRules, PriorityAndScanChannelRowsAndTheirListEntries) {
    // Mode 2 is the priority channel and mode 3 the scan mode, which are rows 1 and 2. Both rows
    // are renamed and locked, but only the scan mode is missing from the priority channel choices.
    ModeImage image = ScanImage(Model::Portable150, 4, {.list = 0x01, .priority = 0x02});
    mode_test::WithScanMarker(image, 3);
    ScanWindow& window = OpenScan(image);
    ASSERT_EQ(ScanMode(), 3);
    EXPECT_EQ(window.txtName(2).Text(), "Scan Chan");
    EXPECT_FALSE(window.chkList(2).Enabled());
    EXPECT_EQ(window.txtName(1).Text(), "Priority Chan");
    EXPECT_FALSE(window.chkList(1).Enabled());
    EXPECT_EQ(Entries(window.cboPrioChan), (std::vector<std::string>{"1", "2", "4"}));

    // The priority channel moves: its old row comes back, the new one goes.
    Choose(window.cboPrioChan, "4");
    // The shared value and the two rows change as soon as the entry is chosen; the codeplug byte
    // is checked only after the focus has left the box.
    EXPECT_EQ(veskar::ScanPriorityChannel, 4);
    EXPECT_EQ(window.txtName(3).Text(), "Priority Chan");
    EXPECT_FALSE(window.chkList(3).Enabled());
    EXPECT_EQ(window.txtName(1).Text(), "CH 2");
    EXPECT_TRUE(window.chkList(1).Enabled());
    Focus(window.cboPrioType);
    EXPECT_EQ(RadioWideByte(b::kPriorityChannel), 4);

    // A rebuilt home list has no scan mode; the scan mode chosen from the bound list is refused.
    ASSERT_EQ(window.cboHomeChan.Text(), "None");
    Choose(window.cboHomeChan, "3");
    EXPECT_EQ(window.cboHomeChan.Text(), "None");
    EXPECT_EQ(veskar::ScanHomeChannel, 0);
    // The signal stands in for opening the list, which is the point at which the window rebuilds
    // its entries.
    emit window.cboHomeChan.DropDown();
    EXPECT_EQ(Entries(window.cboHomeChan), (std::vector<std::string>{"None", "1", "2", "4"}));
}

TEST_F(ScanWindowRules, DualPriorityNeedsThreeModes) {
    // Two modes are one short of the three that Dual Priority needs, so the choice is refused and
    // the box returns to the type it held.
    ScanWindow& window = OpenScan(ScanImage(Model::Mobile150, 2, {.priority = 0xFF}));
    Choose(window.cboPrioType, "Dual Priority");
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text,
              "To activate Dual Priority, it requires that you\rhave at least three modes "
              "defined. You will need\rto add modes.");
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_EQ(boxes[0].style, 0U);
    EXPECT_EQ(window.cboPrioType.Text(), "Single Priority");
    Focus(window.txtHangTime);
    // 0xC0 picks out the two priority-type bits. They are read after a focus change to show that
    // the refused type is not stored on leaving either.
    EXPECT_EQ(RadioWideByte(b::kFlags) & 0xC0, kSinglePriority);
}

TEST_F(ScanWindowRules, PriorityTypeChangesTurnThePriorityOptionsOffAndOn) {
    ScanWindow& window = OpenScan(ScanImage(Model::Mobile150, 4, {.list = 0x01}));
    // The change of type writes the rate and channel bytes at once, both as 0xFF, while its own
    // two bits are checked after the focus leaves. The former priority row gets back its name and
    // its box.
    Choose(window.cboPrioType, "Non-priority");
    EXPECT_FALSE(window.fraPrioOpts.Visible());
    EXPECT_EQ(window.txtPrioRate.Text(), "disabled");
    EXPECT_EQ(window.cboPrioChan.Text(), "No Priority");
    EXPECT_EQ(window.cboPrioChan.Item(0), "No Priority");
    EXPECT_EQ(veskar::ScanPriorityChannel, 0);
    EXPECT_EQ(window.txtName(1).Text(), "CH 2");
    EXPECT_TRUE(window.chkList(1).Enabled());
    EXPECT_EQ(RadioWideByte(b::kPriorityRate), 0xFF);
    EXPECT_EQ(RadioWideByte(b::kPriorityChannel), 0xFF);
    Focus(window.txtHangTime);
    EXPECT_EQ(RadioWideByte(b::kFlags) & 0xC0, 0);

    Choose(window.cboPrioType, "Single Priority");
    EXPECT_TRUE(window.fraPrioOpts.Visible());
    EXPECT_EQ(window.txtPrioRate.Text(), "0.9");
    EXPECT_EQ(Entries(window.cboPrioChan), (std::vector<std::string>{"1", "2", "3", "4"}));
    // The earlier priority channel 2 is not remembered: turning priority on again starts from
    // channel 1, so row 0 is the one now locked.
    EXPECT_EQ(window.cboPrioChan.Text(), "1");
    EXPECT_EQ(veskar::ScanPriorityChannel, 1);
    EXPECT_EQ(window.txtName(0).Text(), "Priority Chan");
    EXPECT_EQ(RadioWideByte(b::kPriorityRate), 0x37);
    EXPECT_EQ(RadioWideByte(b::kPriorityChannel), 1);
}

TEST_F(ScanWindowRules, TheRateShowsOneDecimalWithoutAZeroTenth) {
    // The same byte reads differently in the two boxes: 0x3D is "1.0" as a hang time but "1" as a
    // rate. 0xFE and 0xFF both show 4.2, so the text alone does not tell which byte is stored.
    const struct {
        std::uint8_t rate;
        std::uint8_t hang;
        const char* rateText;
        const char* hangText;
    } cases[] = {{0x37, 0x3D, "0.9", "1.0"}, {0x3D, 0x97, "1", "2.5"}, {0xFF, 0xFE, "4.2", "4.2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rateText);
        ScanWindow& window =
            OpenScan(ScanImage(Model::Mobile150, 4, {.rate = c.rate, .hang = c.hang}));
        EXPECT_EQ(window.txtPrioRate.Text(), c.rateText);
        EXPECT_EQ(window.txtHangTime.Text(), c.hangText);
    }
}

TEST_F(ScanWindowRules, HangTimeAndRateTypedRefusedAndSpun) {
    ScanWindow& window = OpenScan(ScanImage(Model::Mobile150, 4));
    // The cases run in order on one window, so the refused entries fall back to the 3.3 or 1.2
    // that the case before them stored. The expected bytes fit a step of about 0.0165 a count: 3.3
    // / 0.0165 = 200, which is 0xC8, and 1.2 / 0.0165 = 72.7, rounded to 73, which is 0x49.
    const struct {
        toolkit::TextBox* box;
        int offset;
        const char* typed;
        const char* shown;  // after leaving
        int stored;         // -1: the byte as loaded
        const char* status;
    } cases[] = {
        {&window.txtHangTime, b::kHangTime, "3.3", "3.3", 0xC8, ""},
        {&window.txtHangTime, b::kHangTime, "5", "3.3", -1, "Valid Range is:  0.1 - 4.2"},
        {&window.txtHangTime, b::kHangTime, "0", "3.3", -1, "Valid Range is:  0.1 - 4.2"},
        {&window.txtPrioRate, b::kPriorityRate, "1.2", "1.2", 0x49, ""},
        {&window.txtPrioRate, b::kPriorityRate, "0.5", "1.2", -1, "Valid Range is:  0.6 - 4.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Read before typing, because a refused entry must leave this byte exactly as it was.
        const int before = RadioWideByte(c.offset);
        TypeInto(*c.box, c.typed);
        Focus(window.cboPrioType);
        EXPECT_EQ(c.box->Text(), c.shown);
        EXPECT_EQ(RadioWideByte(c.offset), c.stored < 0 ? before : c.stored);
        // An empty status in the table means that the status line is not checked for that case.
        if (*c.status != '\0') {
            EXPECT_EQ(StatusText(), c.status);
        }
    }

    // The spins count in tenths and wrap at the ends.
    const struct {
        toolkit::TextBox* box;
        toolkit::SpinButton* spin;
        int offset;
        const char* start;
        bool up;
        const char* shown;
        int stored;
    } spins[] = {
        {&window.txtHangTime, &window.spnHangTime, b::kHangTime, "4.1", true, "4.2", 0xFF},
        {&window.txtHangTime, &window.spnHangTime, b::kHangTime, "4.2", true, "0.1", 0x06},
        {&window.txtHangTime, &window.spnHangTime, b::kHangTime, "0.1", false, "4.2", 0xFF},
        {&window.txtPrioRate, &window.spnPrioRate, b::kPriorityRate, "4.2", true, "0.6", 0x24},
        {&window.txtPrioRate, &window.spnPrioRate, b::kPriorityRate, "0.6", false, "4.2", 0xFF},
        {&window.txtPrioRate, &window.spnPrioRate, b::kPriorityRate, "1.5", false, "1.4", 0x55},
    };
    for (const auto& s : spins) {
        SCOPED_TRACE(std::string(s.start) + (s.up ? " up" : " down"));
        // The text is set directly, so each spin starts from a known value whatever the case
        // before it left behind.
        s.box->SetText(s.start);
        if (s.up) {
            SpinUp(*s.spin);
        } else {
            SpinDown(*s.spin);
        }
        EXPECT_EQ(s.box->Text(), s.shown);
        // No focus change comes before this check: a spin stores its byte at once, unlike typed
        // text, which is read after the box is left. From 4.2 up, the hang time wraps to 0.1 and
        // stores 6; the rate wraps to its own lower end, 0.6, and stores 0x24.
        EXPECT_EQ(RadioWideByte(s.offset), s.stored);
    }
}

TEST_F(ScanWindowRules, ResetAsksThenReturnsTheLastSavedValues) {
    ScanWindow& window = OpenScan(ScanImage(Model::Mobile150, 4, {.flags = kSinglePriority}));
    Click(window.chkScanTalk);
    // Leaving the box stores the talkback bit, so Reset has a real change in the codeplug to undo
    // and not just a changed control.
    Focus(window.cboPrioType);
    ASSERT_EQ(RadioWideByte(b::kFlags) & 0x20, 0x20);

    // 7 answers No, which must leave both the stored bit and the box as edited; 6, further down,
    // answers Yes and returns both to the loaded state.
    answers = {7};
    Click(window.cmdReset);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text,
              "Resetting the Scan window will return all your Scan\rand ScanList options to "
              "their last saved values.\rAre you sure you want to reset the Scan Window?");
    EXPECT_EQ(boxes[0].style, 20U);
    EXPECT_EQ(RadioWideByte(b::kFlags) & 0x20, 0x20);
    EXPECT_EQ(window.chkScanTalk.Value(), 1);

    answers = {6};
    Click(window.cmdReset);
    EXPECT_EQ(RadioWideByte(b::kFlags) & 0x20, 0);
    EXPECT_EQ(window.chkScanTalk.Value(), 0);
}

TEST_F(ScanWindowRules, TheModeWindowsScanButtonFillsTheWindow) {
    ModeImage image = ScanImage(Model::Portable150, 4, {.list = 0x01, .priority = 0x01});
    // Mode 2 is marked as the scan mode, and its tab is the one on which the Scan button is looked
    // for below.
    mode_test::WithScanMarker(image, 2);
    veskar::ModeWindow& mode = OpenMode(image);
    ClickTab(2);
    ASSERT_TRUE(mode.cmdScan.Visible());
    Click(mode.cmdScan);
    ASSERT_TRUE(ScanLoaded());
    ScanWindow& window = scan();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.txtName(1).Text(), "Scan Chan");
    EXPECT_EQ(window.txtName(0).Text(), "Priority Chan");
    EXPECT_EQ(veskar::ScanPriorityChannel, 1);
}

TEST_F(ScanWindowRules, TheModeWindowsWarningRefillsTheWindowForTheModesLeft) {
    // The priority channel is mode 4, the very mode deleted below, so the refill has to find a new
    // one.
    const ModeImage image = ScanImage(Model::Mobile150, 4, {.list = 0x01, .priority = 0x04});
    OpenScan(image);
    ASSERT_EQ(veskar::ScanPriorityChannel, 4);
    Command(3);
    Settle();
    // The local name hides the fixture's mode(), hence the explicit this.
    veskar::ModeWindow& mode = this->mode();
    ClickTab(4);
    answers = {6};  // Yes to deleting mode 4
    Click(mode.cmdDelPers);
    ASSERT_EQ(ModeCount(), 3);
    // Drops the question about the deletion, so the count after closing covers only the warning.
    boxes.clear();

    Click(mode.cmdClose);

    ASSERT_EQ(boxes.size(), 1U);
    // Compares only the first sentence, which is 44 characters long.
    EXPECT_EQ(boxes[0].text.substr(0, 44), "You have changed the number of personalites.");
    ScanWindow& window = scan();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(Entries(window.cboPrioChan), (std::vector<std::string>{"1", "2", "3"}));
    // Channel 4 no longer exists, so the choice falls back to 1, and the shared value and the row
    // name follow it.
    EXPECT_EQ(window.cboPrioChan.Text(), "1");
    EXPECT_EQ(veskar::ScanPriorityChannel, 1);
    EXPECT_EQ(veskar::ScanModeCount, 3);
    EXPECT_EQ(window.txtName(0).Text(), "Priority Chan");
    EXPECT_FALSE(window.chkList(3).Enabled());
}

TEST_F(ScanWindowRules, AButtonOnScanNuisanceDeleteLeavesNoHomeChannel) {
    ModeImage image = ScanImage(Model::Portable150, 4, {.home = 0x03});
    mode_test::WithOptionButton(image, mode_test::kScanNuisanceDelete, 0);
    ScanWindow& window = OpenScan(image);
    // 255 is what ScanMode() gives when no mode is marked as the scan mode.
    ASSERT_EQ(ScanMode(), 255);
    EXPECT_FALSE(window.cboHomeChan.Visible());
    EXPECT_FALSE(window.lblHomeChan.Visible());
    // The image still holds home channel 3, but with the button set the window must show "None"
    // and share 0, not just hide the box over the old value.
    EXPECT_EQ(window.cboHomeChan.Text(), "None");
    EXPECT_EQ(veskar::ScanHomeChannel, 0);
}

}  // namespace
}  // namespace scan_test
