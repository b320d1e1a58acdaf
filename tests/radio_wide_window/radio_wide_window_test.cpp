// The Radio Wide window's general and advanced options on mobiles and portables: what each
// control shows of the codeplug and stores back, the option-button, scan-button, option-board,
// protocol, maximum-channels, battery, time-out and threshold rules, leaving and Reset.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "radio_wide_fixture.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"

namespace radio_wide_test {
namespace {

using veskar::RadioWideWindow;
namespace b = rw_byte;

// One control: what the window shows for the sample's bytes, then a user's edit and the bits
// it leaves in the codeplug.
struct ControlCase {
    const char* name;
    std::function<std::string(RadioWideWindow&)> shown;
    std::string expected;
    std::function<void(RadioWideTest&, RadioWideWindow&)> edit;
    // The byte to read back, and below it the bits that belong to this control. The stored value
    // is compared after masking, so it has to lie within the mask: 0x80 with mask 0x80, but not
    // 0x80 with mask 0x40.
    int offset;
    std::uint8_t mask;
    std::uint8_t stored;
};

// Looks at the first two buttons of the group only and gives the text of the first one that is
// set. With neither set it gives "none", so a group that shows no choice fails the comparison with
// a readable word.
std::string Selected(const toolkit::ControlArray<toolkit::OptionButton>& group) {
    for (int i = 0; i < 2; ++i) {
        if (group[i].Value()) {
            return group[i].Text();
        }
    }
    return "none";
}

// Puts the caption and the state in one string, so a wrong caption fails a case just as a wrong
// state does. A value other than 0 counts as on.
std::string Checked(const toolkit::CheckBox& box) {
    return box.Text() + (box.Value() != 0 ? ": on" : ": off");
}

class RadioWideOptions : public RadioWideTest {
protected:
    // Opens the window again from the same image for each case, so one case's edit can't change
    // what the next one sees. What the control shows is checked before the edit, and the codeplug
    // byte is read only after the focus has moved away.
    void Run(const ModeImage& image, const std::vector<ControlCase>& cases) {
        for (const ControlCase& c : cases) {
            SCOPED_TRACE(c.name);
            RadioWideWindow& window = OpenRadioWide(image);
            EXPECT_EQ(c.shown(window), c.expected);
            c.edit(*this, window);
            Focus(window.cmdClose);  // leaves a box or combo that stores on leaving
            // Only the control's own bits are compared. Several controls share one byte, and this
            // check says nothing about their neighbours' bits.
            EXPECT_EQ(RadioWideByte(c.offset) & c.mask, c.stored);
        }
    }
};

// The options byte 0xED is 1110 1101 in binary. Start-up power is the one option here that reads
// the other way round: its bit 0x10 is clear and the window shows "Low", while choosing the first
// button sets the bit. The other options listed for this byte start set and are cleared by the
// edit.
TEST_F(RadioWideOptions, MobileControlsShowAndStoreTheirBits) {
    // Monitor, rekey, AND/STD, low start-up power, amber, talkaround CSQ, 24 channels; 45 s;
    // handset; buttons Hi/Low Power, Talkaround, Volume Set; TRUVO 1.0 on a simple selcall
    // board.
    const ModeImage image = RadioWideImage(Model::Mobile150, {{b::kOptions, 0xED},
                                                              {b::kTimeOut, 45},
                                                              {b::kAccessories, 0x20},
                                                              {b::kScanButton, 0x85},
                                                              {b::kOptionButtonA, 0x12},
                                                              {b::kOptionButtonA + 1, 0x09},
                                                              {b::kOptionButtonA + 2, 0x04},
                                                              {b::kOptionBoard, 0x01}});
    using W = RadioWideWindow;
    using T = RadioWideTest;
    // Every edit picks something other than what the image holds, so a control that stores nothing
    // fails. The protocol case masks the board's bits 0x03 along with the protocol bit 0x40: going
    // from TRUVO 1.0 on board 1 to TRUVO 2.0 is expected to leave 0x43, which means the choice
    // moves the board to 3 as well.
    const std::vector<ControlCase> cases = {
        {"power-up mode", [](W& w) { return Selected(w.optPowerUp); }, "Monitor",
         [](T& t, W& w) { t.Click(w.optPowerUp[0]); }, b::kOptions, 0x80, 0x00},
        {"rekey", [](W& w) { return Checked(w.chkTOTRekey); }, "TOT Rekey Delay Enable: on",
         [](T& t, W& w) { t.Click(w.chkTOTRekey); }, b::kOptions, 0x40, 0x00},
        {"mute type", [](W& w) { return Selected(w.optMute); }, "AND/STD",
         [](T& t, W& w) { t.Click(w.optMute[0]); }, b::kOptions, 0x20, 0x00},
        {"start-up power", [](W& w) { return Selected(w.optPower); }, "Low",
         [](T& t, W& w) { t.Click(w.optPower[0]); }, b::kOptions, 0x10, 0x10},
        {"display colour", [](W& w) { return Selected(w.optDisplay); }, "Amber",
         [](T& t, W& w) { t.Click(w.optDisplay[0]); }, b::kOptions, 0x08, 0x00},
        {"talkaround CSQ", [](W& w) { return Checked(w.chkTalkAround); }, "TalkAround CSQ: on",
         [](T& t, W& w) { t.Click(w.chkTalkAround); }, b::kOptions, 0x04, 0x00},
        {"maximum channels", [](W& w) { return Selected(w.optChans); }, "24 Channels",
         [](T& t, W& w) { t.Click(w.optChans[0]); }, b::kOptions, 0x01, 0x00},
        {"time-out timer", [](W& w) { return w.txtTOT.Text(); }, "45",
         [](T& t, W& w) { t.TypeInto(w.txtTOT, "120"); }, b::kTimeOut, 0xFF, 120},
        {"handset", [](W& w) { return Checked(w.chkHandset[0]); }, "Handset Enable: on",
         [](T& t, W& w) { t.Click(w.chkHandset[0]); }, b::kAccessories, 0x20, 0x00},
        {"scan button", [](W& w) { return w.cboScanBut.Text(); }, "Scan/NuisDel",
         [](T& t, W& w) { t.Choose(w.cboScanBut, "Null"); }, b::kScanButton, 0xFF, 0x00},
        {"option button A", [](W& w) { return w.cboOptButA.Text(); }, "Hi/Low Power",
         [](T& t, W& w) { t.Choose(w.cboOptButA, "LCD BackLight"); }, b::kOptionButtonA, 0xFF,
         0x08},
        {"option button B", [](W& w) { return w.cboOptButB.Text(); }, "Talkaround",
         [](T& t, W& w) { t.Choose(w.cboOptButB, "Phone Repertoire"); }, b::kOptionButtonA + 1,
         0xFF, 0x0C},
        {"option button C", [](W& w) { return w.cboOptButC.Text(); }, "Volume Set",
         [](T& t, W& w) { t.Choose(w.cboOptButC, "Local/Distance"); }, b::kOptionButtonA + 2, 0xFF,
         0x0A},
        {"option board", [](W& w) { return w.cboOptBoard[0].Text(); }, "Simple SelCall",
         [](T& t, W& w) { t.Choose(w.cboOptBoard[0], "Simple Decoder Code"); }, b::kOptionBoard,
         0x03, 0x02},
        {"protocol", [](W& w) { return w.cboOptProtocal[0].Text(); }, "TRUVO 1.0",
         [](T& t, W& w) { t.Choose(w.cboOptProtocal[0], "TRUVO 2.0"); }, b::kOptionBoard, 0x43,
         0x43},
    };
    Run(image, cases);
}

// The battery byte 0x5A holds four settings: 0x80 clear is the gauge off, 0x10 out of mask 0x30 is
// FM NiCad, 0x48 is Lght/Tone and the low bits 2 are offset 0.10. The alert's two bits are not
// adjacent, hence the mask 0x48. In the threshold byte 0x33 the low half is the level and bits
// 0x70 are the timer.
TEST_F(RadioWideOptions, PortableControlsShowAndStoreTheirBits) {
    // Beep side; battery gauge off, FM NiCad, Lght/Tone, offset 0.10; headset only; threshold
    // step 3 (65 dB), timer 20 sec.
    const ModeImage image = RadioWideImage(
        Model::Portable150,
        {{b::kOptions, 0x01}, {b::kAccessories, 0x20}, {b::kThreshold, 0x33}, {b::kBattery, 0x5A}});
    using W = RadioWideWindow;
    using T = RadioWideTest;
    // The threshold is stored as steps of 5 above 50: step 3 shows 50 + 3 * 5 = 65, and typing 90
    // stores (90 - 50) / 5 = 8. The accessories case uses two bits, 0x30, where the mobile's
    // handset box uses 0x20 alone.
    const std::vector<ControlCase> cases = {
        {"vox side", [](W& w) { return Selected(w.optVox); }, "Beep Side",
         [](T& t, W& w) { t.Click(w.optVox[0]); }, b::kOptions, 0x01, 0x00},
        {"battery gauge", [](W& w) { return Checked(w.chkBatGauge); },
         "Battery Status Indicator: off", [](T& t, W& w) { t.Click(w.chkBatGauge); }, b::kBattery,
         0x80, 0x80},
        {"battery type", [](W& w) { return w.cboBatType.Text(); }, "FM NiCad",
         [](T& t, W& w) { t.Choose(w.cboBatType, "FM NiMH"); }, b::kBattery, 0x30, 0x30},
        {"low battery", [](W& w) { return w.cboLowBat.Text(); }, "Lght/Tone",
         [](T& t, W& w) { t.Choose(w.cboLowBat, "Tone"); }, b::kBattery, 0x48, 0x08},
        {"battery offset", [](W& w) { return w.cboBatOffset.Text(); }, "0.10",
         [](T& t, W& w) { t.Choose(w.cboBatOffset, "0.15"); }, b::kBattery, 0x03, 0x03},
        {"accessories", [](W& w) { return w.cboAcesory.Text(); }, "Headset Only",
         [](T& t, W& w) { t.Choose(w.cboAcesory, "Speaker Mic"); }, b::kAccessories, 0x30, 0x10},
        {"threshold", [](W& w) { return w.txtRSSIThresh.Text(); }, "65",
         [](T& t, W& w) { t.TypeInto(w.txtRSSIThresh, "90"); }, b::kThreshold, 0x0F, 8},
        {"power timer", [](W& w) { return w.cboRSSITimer.Text(); }, "20 sec",
         [](T& t, W& w) { t.Choose(w.cboRSSITimer, "5 sec"); }, b::kThreshold, 0x70, 0x00},
    };
    Run(image, cases);
}

// These texts are compared whole, so the carriage returns that break their lines are part of what
// is expected.
constexpr const char* kScanNeedsModes =
    "To activate Scan, it requires that you have\rat least two modes defined. You will need "
    "to\radd modes.";
constexpr const char* kTalkaroundWarning =
    "An Option Button is set to TalkAround\rand you do not have enough memory to add\r"
    "TalkAround. You need to remove TalkAround\ras an Option Button choice.";
// Shown before the talkaround warning, not in place of it, when the entries can't be derived.
constexpr const char* kTalkaroundNotEncoded =
    "Talkaround could not be encoded into the codeplug.\rTry another RX frequency or disable "
    "Talkaround.";
// The bytes an option button stores for its function.
constexpr std::uint8_t kTalkaroundCode = 0x09;
constexpr std::uint8_t kHiLowPowerCode = 0x12;
constexpr std::uint8_t kSelectableHLCode = 0x0B;
constexpr std::uint8_t kOptBoardDisableCode = 0x0E;
// The same value serves in the mobile's scan-button byte and in an option button's byte on a
// portable.
constexpr std::uint8_t kScanNuisDelCode = 0x85;

class RadioWideButtons : public RadioWideTest {};

// Button A is given a function that clashes with the one B already holds. In the first case B
// holds 0x83, Mon/VolSet, so Volume Set on A falls back to the null entry it had. In the third, A
// keeps Volume Set because B already has Phone Repertoire. The null entry is the exception and may
// stand on both buttons.
TEST_F(RadioWideButtons, ConflictingChoicesArePutBackWithoutAMessage) {
    const struct {
        const char* name;
        std::uint8_t a;
        std::uint8_t b;
        const char* chosenForA;
        // For a refused choice this is the entry A showed when the window opened; for the last
        // case it is the choice itself, which is accepted.
        const char* shownAfter;
    } cases[] = {
        {"volume set beside mon/volset", 0x00, 0x83, "Volume Set", "Null/Opt Board Button"},
        {"mon/volset beside volume set", 0x00, 0x04, "Mon/VolSet", "Null/Opt Board Button"},
        {"a function twice", 0x04, 0x0C, "Phone Repertoire", "Volume Set"},
        {"the null button twice", 0x04, 0x00, "Null/Opt Board Button", "Null/Opt Board Button"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RadioWideWindow& window = OpenRadioWide(RadioWideImage(
            Model::Mobile150, {{b::kOptionButtonA, c.a}, {b::kOptionButtonA + 1, c.b}}));
        // Drops whatever the opening showed, so that the check for no message covers the choice
        // alone.
        boxes.clear();
        Choose(window.cboOptButA, c.chosenForA);
        // The result is read once the focus has left the combo, so a rule applied on leaving is
        // covered as well as one applied on choosing.
        Focus(window.cmdClose);
        EXPECT_EQ(window.cboOptButA.Text(), c.shownAfter);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(window.cboOptButA.Text(), c.shownAfter);
    }
}

// The image has a board, since without one Selectable/HL is not in the button lists. The answers
// are used in turn, 6 for Yes and 7 for No: the first choice keeps the warning on, the second
// turns it off, and the third must bring no box, which leaves two in total.
TEST_F(RadioWideButtons, SelectableHighLowWarnsUntilAnsweredNo) {
    RadioWideWindow& window =
        OpenRadioWide(RadioWideImage(Model::Mobile150, {{b::kOptionBoard, 0x01}}));
    answers = {6, 7};
    Choose(window.cboOptButA, "Selectable/HL");
    EXPECT_TRUE(window.Warning);
    // Another function is chosen in between so that the next Selectable/HL is a real change of the
    // button.
    Choose(window.cboOptButA, "Volume Set");
    Choose(window.cboOptButA, "Selectable/HL");
    Choose(window.cboOptButA, "Volume Set");
    Choose(window.cboOptButA, "Selectable/HL");  // answered No: not asked again
    EXPECT_FALSE(window.Warning);
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[0].caption, "Warning");
    // Style 4 is a box with Yes and No buttons.
    EXPECT_EQ(boxes[0].style, 4U);
    EXPECT_EQ(boxes[0].text.substr(0, 32), "With an Option Button assigned t");
    Focus(window.cmdClose);
    // Answering No only stops the question. The function itself stays on the button and is stored.
    EXPECT_EQ(RadioWideByte(b::kOptionButtonA), kSelectableHLCode);
    // The next activation asks again.
    Click(window.cmdClose);
    EXPECT_TRUE(ReopenRadioWide().Warning);
}

// Button A is the only one with Hi/Low Power, and the options byte 0x01 leaves the start-up power
// bit clear, which is Low. Taking the function off A must therefore change three things: the
// start-up power, the enabling of its buttons and a bit in each mode's record.
TEST_F(RadioWideButtons, WithoutHiLowPowerTheStartUpPowerIsHighAndNoModeAdjustsItsPower) {
    ModeImage image = RadioWideImage(Model::Mobile150,
                                     {{b::kOptionButtonA, kHiLowPowerCode}, {b::kOptions, 0x01}});
    // Sets bit 0x10 in byte 13 of the four modes before the codeplug is loaded, so that its
    // clearing later can be seen.
    for (int m = 1; m <= 4; ++m) {
        mode_test::SetModeByte(
            image, m, 13, static_cast<std::uint8_t>(mode_test::ImageRecord(image, m)[13] | 0x10));
    }
    RadioWideWindow& window = OpenRadioWide(image);
    EXPECT_TRUE(window.optPower[1].Value());  // "Low", as the codeplug holds it
    EXPECT_TRUE(window.optPower[0].Enabled());
    // Opening the window must leave the modes alone. Without this check a bit cleared too early
    // would look like the effect of the choice below.
    for (int m = 1; m <= 4; ++m) {
        ASSERT_EQ(ModeByte(m, 13) & 0x10, 0x10) << "mode " << m;
    }
    Choose(window.cboOptButA, "Volume Set");
    EXPECT_TRUE(window.optPower[0].Value());
    EXPECT_FALSE(window.optPower[0].Enabled());
    EXPECT_FALSE(window.optPower[1].Enabled());
    // A set bit means High, so the byte has changed from 0x01 to one with 0x10 in it, matching the
    // button now shown.
    EXPECT_EQ(RadioWideByte(b::kOptions) & 0x10, 0x10);
    for (int m = 1; m <= 4; ++m) {
        EXPECT_EQ(ModeByte(m, 13) & 0x10, 0) << "mode " << m;
    }
}

// Runs through the life of the talkaround entries. Choosing the function adds them at once, but
// giving it up removes them only when the window is left. The refusals then show the two ways
// adding can fail, both ending with the button on its null entry and no entries in the codeplug.
TEST_F(RadioWideButtons, TalkaroundIsAddedRefusedOrRemovedOnLeaving) {
    fixtures::SampleLayout bare = RadioWideLayout(Model::Mobile150);
    bare.talkaround = false;
    const ModeImage withoutArea = mode_test::FromLayout(Model::Mobile150, bare);
    // A copy of the image without entries, changed so that the talkaround of mode 1 can't be
    // derived. This failure has nothing to do with room.
    ModeImage underivable = withoutArea;
    mode_test::WithUnderivableTalkaround(underivable, 1);
    const ModeImage full = mode_test::NearlyFullImage(Model::Mobile150, 8, false);

    // Added: the entries are there, the box enabled and checked, and programmed as they are.
    RadioWideWindow& window = OpenRadioWide(withoutArea);
    // A start of 0 stands for no talkaround entries. The test means nothing if they are there
    // already, so it stops here in that case.
    ASSERT_EQ(TalkaroundStart(), 0);
    EXPECT_FALSE(window.chkTalkAround.Enabled());
    Choose(window.cboOptButB, "Talkaround");
    EXPECT_NE(TalkaroundStart(), 0);
    EXPECT_TRUE(window.TalkArdExist);
    EXPECT_TRUE(window.chkTalkAround.Enabled());
    EXPECT_EQ(window.chkTalkAround.Value(), 1);
    EXPECT_EQ(ProgrammedChecksums(), 0);
    // Choosing it again keeps the entries as they are; another function takes them away when
    // the window is left.
    Choose(window.cboOptButB, "Talkaround");
    EXPECT_TRUE(boxes.empty());
    Choose(window.cboOptButB, "Volume Set");
    // Still there although no button has Talkaround any more. The user could choose it again
    // before leaving, and the entries go only with the click on Close below.
    EXPECT_NE(TalkaroundStart(), 0);
    Click(window.cmdClose);
    EXPECT_EQ(TalkaroundStart(), 0);
    EXPECT_EQ(ProgrammedChecksums(), 0);

    const struct {
        const char* name;
        const ModeImage* image;
        // The boxes in the order they appear. The second case expects two: the reason first, then
        // the general warning.
        std::vector<std::string> texts;
        // Left empty where the status line is not checked.
        std::string statusAtWarning;
    } refusals[] = {
        {"no room", &full, {kTalkaroundWarning}, "Codeplug is Full."},
        {"not derived", &underivable, {kTalkaroundNotEncoded, kTalkaroundWarning}, ""},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        RadioWideWindow& refused = OpenRadioWide(*c.image);
        boxes.clear();
        std::string status;
        // Reads the status line while the warning is still open, because its text is wanted at
        // that moment and not after the choice has been dealt with.
        onBox = [&](const platform::MessageBoxRequest& box) {
            if (box.caption == "Warning") {
                status = StatusText();
            }
        };
        Choose(refused.cboOptButA, "Talkaround");
        // The handler holds a reference to this pass's status string, so it has to be taken off
        // before the string goes out of scope.
        onBox = nullptr;
        EXPECT_EQ(BoxTexts(), c.texts);
        if (!c.statusAtWarning.empty()) {
            EXPECT_EQ(status, c.statusAtWarning);
        }
        EXPECT_EQ(refused.cboOptButA.Text(), "Null/Opt Board Button");
        // No talkaround area is left without a Talkaround button.
        EXPECT_EQ(TalkaroundStart(), 0);
        EXPECT_FALSE(refused.TalkArdExist);
        EXPECT_EQ(ProgrammedChecksums(), 0);
        Click(refused.cmdClose);
    }
}

// The last argument of the image is the number of modes. With one mode the scan button 0x85 is
// turned to Null and stored as 0x00 during activation, before the user touches anything, and the
// way to the scan window is closed as well.
TEST_F(RadioWideButtons, AMobileWithOneModeTurnsScanOffAtEveryActivation) {
    RadioWideWindow& window =
        OpenRadioWide(RadioWideImage(Model::Mobile150, {{b::kScanButton, kScanNuisDelCode}}, 1));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kScanNeedsModes});
    EXPECT_EQ(window.cboScanBut.Text(), "Null");
    EXPECT_EQ(RadioWideByte(b::kScanButton), 0x00);
    EXPECT_FALSE(window.cmdScan.Enabled());
    // Back from another window: the box again.
    Command(3);
    Settle();
    // Empties the list so that the next comparison sees only the box of the new activation. The
    // scan button already read 0x00 above, yet the same box is expected again.
    boxes.clear();
    ReopenRadioWide();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kScanNeedsModes});

    // With two modes the scan button stays and opens the Scan Features window.
    Click(radioWide().cmdClose);
    boxes.clear();
    RadioWideWindow& two =
        OpenRadioWide(RadioWideImage(Model::Mobile150, {{b::kScanButton, kScanNuisDelCode}}, 2));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(two.cboScanBut.Text(), "Scan/NuisDel");
    EXPECT_TRUE(two.cmdScan.Enabled());
    // The Scan button of the window follows the choice directly: no leaving or reopening is needed
    // for it to be disabled.
    Choose(two.cboScanBut, "Null");
    EXPECT_FALSE(two.cmdScan.Enabled());
}

// With 22 modes, 20 channels would be too few, so the choice is put back to 24 and neither the bit
// nor the limit in RadioInfo changes. With 4 modes the same click is accepted, and the bit and the
// limit change together.
TEST_F(RadioWideButtons, TwentyChannelsAreRefusedWhileMoreModesAreProgrammed) {
    RadioWideWindow& window = OpenRadioWide(RadioWideImage(Model::Mobile150, {}, 22));
    ASSERT_TRUE(window.optChans[1].Value());
    Click(window.optChans[0]);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text.substr(0, 49), "Your selection for the maximum number of channels");
    EXPECT_TRUE(window.optChans[1].Value());
    EXPECT_EQ(RadioWideByte(b::kOptions) & 0x01, 0x01);
    // The limit is kept apart from the codeplug bit, so both are checked: a refusal that restored
    // only the option buttons would leave the limit at 20.
    EXPECT_EQ(veskar::RadioInfo(12, 1), 24);

    RadioWideWindow& few = OpenRadioWide(RadioWideImage(Model::Mobile150, {}, 4));
    Click(few.optChans[0]);
    EXPECT_EQ(RadioWideByte(b::kOptions) & 0x01, 0x00);
    EXPECT_EQ(veskar::RadioInfo(12, 1), 20);
}

// Two entries depend on an option board. A and C show one each, while B shows Volume Set, which
// doesn't depend on the board and must survive the change.
TEST_F(RadioWideButtons, BoardNoneTakesItsEntriesOutOfTheButtonListsAndABoardPutsThemBack) {
    RadioWideWindow& window = OpenRadioWide(
        RadioWideImage(Model::Mobile150, {{b::kOptionButtonA, kSelectableHLCode},
                                          {b::kOptionButtonA + 1, 0x04},
                                          {b::kOptionButtonA + 2, kOptBoardDisableCode},
                                          {b::kOptionBoard, 0x01}}));
    // The list as it is on opening, with the board present. The later checks compare its size with
    // the shortened and the refilled lists.
    const std::vector<std::string> full = Entries(window.cboOptButA);
    ASSERT_EQ(full[5], "Selectable/HL");
    ASSERT_EQ(full[6], "Opt Board Disable");
    Choose(window.cboOptBoard[0], "None");
    // Both buttons that showed one of them go to their first entry, stored at once.
    EXPECT_EQ(window.cboOptButA.Text(), "Null/Opt Board Button");
    EXPECT_EQ(window.cboOptButC.Text(), "Null/Opt Board Button");
    EXPECT_EQ(RadioWideByte(b::kOptionButtonA), 0x00);
    EXPECT_EQ(RadioWideByte(b::kOptionButtonA + 2), 0x00);
    EXPECT_EQ(window.cboOptButB.Text(), "Volume Set");
    for (const toolkit::ComboBox* combo :
         {&window.cboOptButA, &window.cboOptButB, &window.cboOptButC}) {
        const std::vector<std::string> entries = Entries(*combo);
        // Exactly the two board entries go. The counts below show that they are the ones missing,
        // in all three lists.
        EXPECT_EQ(entries.size(), full.size() - 2);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "Selectable/HL"), 0);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "Opt Board Disable"), 0);
    }
    Choose(window.cboOptBoard[0], "Simple Decoder Code");
    for (const toolkit::ComboBox* combo :
         {&window.cboOptButA, &window.cboOptButB, &window.cboOptButC}) {
        const std::vector<std::string> entries = Entries(*combo);
        ASSERT_EQ(entries.size(), full.size());
        // The entries come back one place lower than they were: 5 and 6 on opening, 6 and 7 now,
        // with the same number of entries. A fixed index therefore can't be relied on to find a
        // function in these lists.
        EXPECT_EQ(entries[6], "Selectable/HL");
        EXPECT_EQ(entries[7], "Opt Board Disable");
    }
    EXPECT_EQ(RadioWideByte(b::kOptionBoard) & 0x03, 0x02);
}

// The board byte 0x53 has the protocol bit 0x40 set for TRUVO 2.0 and board 3 in its low bits.
// Button B starts on Opt Board Disable, which TRUVO 1.0 takes out of the lists, so the change of
// protocol must also move that button.
TEST_F(RadioWideButtons, ProtocolOneAfterTwoAsksAndShortensTheSignallingEntries) {
    // The sample's systems are 63 bytes long under TRUVO 2.0.
    const ModeImage image = RadioWideImage(
        Model::Mobile150,
        {{b::kOptionBoard, 0x40 | 0x13}, {b::kOptionButtonA + 1, kOptBoardDisableCode}});
    RadioWideWindow& window = OpenRadioWide(image);
    ASSERT_EQ(window.cboOptProtocal[0].Text(), "TRUVO 2.0");
    // Opening the window leaves the entry length in force.
    EXPECT_EQ(SystemHeaderByte(0), 63);
    EXPECT_TRUE(window.Truvochk);
    // Under TRUVO 2.0 the board can't be chosen. It becomes available again after the change to
    // TRUVO 1.0 below.
    EXPECT_FALSE(window.cboOptBoard[0].Enabled());
    EXPECT_EQ(ProgrammedChecksums(), 0);
    // The space in use is a two-byte number with the high byte first, so bytes 0x01 and 0x2C would
    // give 300.
    const int usedBefore = RadioWideByte(34) << 8 | RadioWideByte(35);

    // Answer 7 is No: the combo, the systems' header byte and the protocol bit all have to stay as
    // they were.
    answers = {7};
    Choose(window.cboOptProtocal[0], "TRUVO 1.0");
    EXPECT_EQ(window.cboOptProtocal[0].Text(), "TRUVO 2.0");
    EXPECT_EQ(SystemHeaderByte(0), 63);
    EXPECT_EQ(RadioWideByte(b::kOptionBoard) & 0x40, 0x40);

    answers = {6};
    Choose(window.cboOptProtocal[0], "TRUVO 1.0");
    // One box for each of the two attempts, the refused one included.
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[1].text.substr(0, 58),
              "Are you sure you want to change the Protocol to TRUVO 1.0?");
    // Under TRUVO 1.0 this byte holds 90, the character code of Z, and not the length of the
    // entry. The real length shows in the space freed below.
    EXPECT_EQ(SystemHeaderByte(0), 90);
    EXPECT_EQ(RadioWideByte(b::kOptionBoard) & 0x40, 0x00);
    EXPECT_TRUE(window.cboOptBoard[0].Enabled());
    EXPECT_EQ(ProgrammedChecksums(), 0);
    // Three systems shrink from 63 to 22 bytes each, so the space in use falls by 3 * 41 = 123
    // bytes.
    EXPECT_EQ(usedBefore - (RadioWideByte(34) << 8 | RadioWideByte(35)), 3 * (63 - 22));
    for (const toolkit::ComboBox* combo :
         {&window.cboOptButA, &window.cboOptButB, &window.cboOptButC}) {
        const std::vector<std::string> entries = Entries(*combo);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), "Opt Board Disable"), 0);
    }
    // The button that showed it went to its first entry, stored at once.
    EXPECT_EQ(window.cboOptButB.Text(), "Null/Opt Board Button");
    EXPECT_EQ(RadioWideByte(b::kOptionButtonA + 1), 0x00);
    // Choosing the shown protocol again asks nothing.
    const std::size_t shown = boxes.size();
    Choose(window.cboOptProtocal[0], "TRUVO 1.0");
    EXPECT_EQ(boxes.size(), shown);
}

// The reverse of the change above. The board byte 0x03 has the protocol bit clear, so the window
// opens under TRUVO 1.0 with the tag Z, or 90, in the header. TRUVO 2.0 needs a length there, and
// the tag is replaced by 22.
TEST_F(RadioWideButtons, ProtocolTwoSetsATagOfZToItsLength) {
    fixtures::SampleLayout layout = RadioWideLayout(Model::Mobile150, {{b::kOptionBoard, 0x03}});
    layout.systemTag = 'Z';
    RadioWideWindow& window = OpenRadioWide(mode_test::FromLayout(Model::Mobile150, layout));
    ASSERT_TRUE(boxes.empty());
    ASSERT_EQ(SystemHeaderByte(0), 90);
    Choose(window.cboOptProtocal[0], "TRUVO 2.0");
    EXPECT_EQ(SystemHeaderByte(0), 22);
    EXPECT_EQ(window.cboOptBoard[0].Text(), "Full Serial Interface");
    EXPECT_EQ(ProgrammedChecksums(), 0);
}

// On a portable, scanning can come from a mode marked as a scan channel or from an option button,
// but not from both. The button wins: mode 3 loses its mark, after one message, once button C
// takes Scan/NuisDel.
TEST_F(RadioWideButtons, PortableScanButtonRules) {
    // A scan mode becomes a conventional channel when a button takes Scan/NuisDel.
    ModeImage image = RadioWideImage(Model::Portable150, {}, 4);
    mode_test::WithScanMarker(image, 3);
    RadioWideWindow& window = OpenRadioWide(image);
    ASSERT_EQ(ScanMode(), 3);
    // The scan mode alone doesn't open the way to the scan window; the option button does.
    EXPECT_FALSE(window.cmdScan.Enabled());
    Choose(window.cboOptButC, "Scan/NuisDel");
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text.substr(0, 43), "You have a mode declared as a Scan Channel.");
    EXPECT_TRUE(window.cmdScan.Enabled());
    EXPECT_NE(ScanMode(), 3);
    // The mark is a value in the mode's own record, so it is checked there too and not only
    // through the scan mode number.
    EXPECT_NE(ModeRecord(3)[1], 0xEE);

    // With one mode the button is refused at activation and stored as its first entry.
    boxes.clear();
    RadioWideWindow& one = OpenRadioWide(
        RadioWideImage(Model::Portable150, {{b::kOptionButtonA + 1, kScanNuisDelCode}}, 1));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kScanNeedsModes});
    EXPECT_EQ(one.cboOptButB.Text(), "Null/Opt Board Button");
    EXPECT_EQ(RadioWideByte(b::kOptionButtonA + 1), 0x00);
    EXPECT_FALSE(one.cmdScan.Enabled());
}

// Every kind gets the same bytes, Volume Set on B and Scan/NuisDel on C, and what differs is how
// the window takes them. The images have two modes because with one the scan function would be
// refused on any kind.
TEST_F(RadioWideButtons, PortableKindsArrangeTheirButtons) {
    const struct {
        const char* name;
        Model model;
        std::vector<std::string> labels;
        // An empty list skips the checks of the lists of A and B, as for 0x0D, which doesn't have
        // the short lists.
        std::vector<std::string> listA;
        // Also used for the frame of the option board, which is shown and hidden together with
        // button B.
        bool buttonBShown;
        bool cHasScan;
    } cases[] = {
        {"0x0D",
         Model::Portable0D136,
         {"Option Button A", "Option Button B", "Option Button C"},
         {},
         true,
         true},
        {"0x0E",
         Model::Portable150,
         {"MON", "MEM", "OPT"},
         {"Null/Opt Board Button", "Mon/VolSet"},
         true,
         true},
        {"two modes",
         Model::Portable2Mode150,
         {"MON", "MEM", "OPT"},
         {"Null/Opt Board Button", "Mon/VolSet"},
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RadioWideWindow& window = OpenRadioWide(RadioWideImage(
            c.model, {{b::kOptionButtonA + 1, 0x04}, {b::kOptionButtonA + 2, kScanNuisDelCode}},
            2));
        EXPECT_EQ((std::vector<std::string>{window.lblOptButA.Text(), window.lblOptButB.Text(),
                                            window.lblOptButC.Text()}),
                  c.labels);
        if (!c.listA.empty()) {
            EXPECT_EQ(Entries(window.cboOptButA), c.listA);
            EXPECT_EQ(Entries(window.cboOptButB),
                      (std::vector<std::string>{"Null/Opt Board Button", "Mem"}));
            // "Volume Set" is not among B's functions: B goes to its first entry.
            EXPECT_EQ(window.cboOptButB.Text(), "Null/Opt Board Button");
            EXPECT_EQ(RadioWideByte(b::kOptionButtonA + 1), 0x00);
        }
        EXPECT_EQ(toolkit::ShownInWindow(window.cboOptButB), c.buttonBShown);
        EXPECT_EQ(toolkit::ShownInWindow(window.fraOptBoard), c.buttonBShown);
        const std::vector<std::string> listC = Entries(window.cboOptButC);
        // True only if the entry is there exactly once, so a doubled entry fails as well as a
        // missing one.
        EXPECT_EQ(std::count(listC.begin(), listC.end(), "Scan/NuisDel") == 1, c.cHasScan);
        EXPECT_EQ(window.cboOptButC.Text(), c.cHasScan ? "Scan/NuisDel" : "Null/Opt Board Button");
        // Where the function is not offered, the codeplug is corrected along with the combo: 0x85
        // becomes 0x00.
        EXPECT_EQ(RadioWideByte(b::kOptionButtonA + 2), c.cHasScan ? kScanNuisDelCode : 0x00);
        EXPECT_EQ(window.sstbRadwide.TabCaption(1), " ");
        EXPECT_FALSE(window.sstbRadwide.TabEnabled(1));
    }
}

// The alert uses bits 0x40 and 0x08: 0x08 alone is Tone, 0x40 alone is Light, and both are
// Lght/Tone. With the gauge on, Tone is no longer allowed, so 0x08 turns into 0xC0: 0x80 for the
// gauge and 0x40 for Light.
TEST_F(RadioWideButtons, TheBatteryGaugeTakesOffAndToneFromTheLowBatteryAlert) {
    RadioWideWindow& window =
        OpenRadioWide(RadioWideImage(Model::Portable150, {{b::kBattery, 0x08}}));
    ASSERT_EQ(window.cboLowBat.Text(), "Tone");
    Click(window.chkBatGauge);
    EXPECT_EQ(window.cboLowBat.Text(), "Light");
    EXPECT_EQ(Entries(window.cboLowBat), (std::vector<std::string>{"Light", "Lght/Tone"}));
    EXPECT_EQ(RadioWideByte(b::kBattery) & 0xC8, 0xC0);
    // Turning the gauge off brings the two entries back to the end of the list. Which alert is
    // then stored is left open here; only the gauge bit is checked.
    Click(window.chkBatGauge);
    EXPECT_EQ(Entries(window.cboLowBat),
              (std::vector<std::string>{"Light", "Lght/Tone", "Tone", "Off"}));
    EXPECT_EQ(RadioWideByte(b::kBattery) & 0x80, 0x00);
}

class RadioWideEntries : public RadioWideTest {};

// Text that gives no number from 0 to 255 is put back to the stored 45 with a message. A fraction
// is accepted and cut off, so 200.7 becomes 200. The spins have no stops but wrap round at both
// ends, 255 going up to 0 and 0 going down to 255.
TEST_F(RadioWideEntries, TimeOutTimerEntryAndSpins) {
    const struct {
        const char* typed;
        std::string shown;
        std::string status;
    } entries[] = {
        {"300", "45", "Valid Range is:  0 - 255"},
        {"", "45", "Valid Range is:  0 - 255"},
        {".", "45", "Valid Range is:  0 - 255"},
        {"200.7", "200", " "},
        {"0", "0", " "},
    };
    for (const auto& c : entries) {
        SCOPED_TRACE(c.typed);
        RadioWideWindow& window =
            OpenRadioWide(RadioWideImage(Model::Mobile150, {{b::kTimeOut, 45}}));
        TypeInto(window.txtTOT, c.typed);
        // There are no characters to type for an empty entry, so a key press has to empty the box.
        if (*c.typed == '\0') {
            PressKey(Qt::Key_Backspace);
        }
        Focus(window.chkTOTRekey);
        EXPECT_EQ(window.txtTOT.Text(), c.shown);
        EXPECT_EQ(StatusText(), c.status);
        // The expected byte is taken from the expected text, so in each case the box and the
        // codeplug must agree.
        EXPECT_EQ(RadioWideByte(b::kTimeOut), std::stoi(c.shown));
    }
    const struct {
        int from;
        bool up;
        int to;
    } spins[] = {{255, true, 0}, {0, false, 255}, {45, true, 46}, {45, false, 44}};
    for (const auto& c : spins) {
        RadioWideWindow& window = OpenRadioWide(
            RadioWideImage(Model::Mobile150, {{b::kTimeOut, static_cast<std::uint8_t>(c.from)}}));
        c.up ? SpinUp(window.spnTOT) : SpinDown(window.spnTOT);
        EXPECT_EQ(window.txtTOT.Text(), std::to_string(c.to)) << c.from;
        EXPECT_EQ(RadioWideByte(b::kTimeOut), c.to) << c.from;
    }
}

// The range 50 to 100 is held as steps 0 to 10. A number inside the range that is no multiple of 5
// can't be stored and is put back like one outside it, only without the message.
TEST_F(RadioWideEntries, ThresholdEntryAndSpinsInStepsOfFive) {
    const struct {
        const char* typed;
        std::string shown;
        std::string status;
    } entries[] = {
        {"73", "65", " "},  // in range, no multiple of 5: put back without a message
        {"105", "65", "Valid Range is:  50 - 100"},
        {"", "65", "Valid Range is:  50 - 100"},
        {"100", "100", " "},
        {"50", "50", " "},
    };
    for (const auto& c : entries) {
        SCOPED_TRACE(c.typed);
        RadioWideWindow& window =
            OpenRadioWide(RadioWideImage(Model::Portable150, {{b::kThreshold, 0x03}}));
        // Starts each case with a blank status line. The case of 73 expects no message, and text
        // from an earlier action would spoil that check.
        veskar::ClearStatusMessage();
        TypeInto(window.txtRSSIThresh, c.typed);
        if (*c.typed == '\0') {
            PressKey(Qt::Key_Backspace);
        }
        Focus(window.cboRSSITimer);
        EXPECT_EQ(window.txtRSSIThresh.Text(), c.shown);
        EXPECT_EQ(StatusText(), c.status);
        // The shown 65 gives (65 - 50) / 5 = 3, and 100 gives 10. Only the low half of the byte is
        // compared, because the timer lies above it.
        EXPECT_EQ(RadioWideByte(b::kThreshold) & 0x0F, (std::stoi(c.shown) - 50) / 5);
    }
    const struct {
        std::uint8_t steps;
        bool up;
        // The spins wrap as well: step 10 goes up to 50 and step 0 goes down to 100. Within the
        // range one press moves by 5, so step 3 goes to 70 or 60.
        std::string to;
    } spins[] = {{10, true, "50"}, {0, false, "100"}, {3, true, "70"}, {3, false, "60"}};
    for (const auto& c : spins) {
        RadioWideWindow& window =
            OpenRadioWide(RadioWideImage(Model::Portable150, {{b::kThreshold, c.steps}}));
        c.up ? SpinUp(window.spnRSSI) : SpinDown(window.spnRSSI);
        EXPECT_EQ(window.txtRSSIThresh.Text(), c.to);
        EXPECT_EQ(RadioWideByte(b::kThreshold) & 0x0F, (std::stoi(c.to) - 50) / 5);
    }
}

// An edit is normally stored when the focus leaves its box, which doesn't happen here before the
// window is left. Form_Deactivate is called directly, with the focus still in the box, and must
// store the 99 itself.
TEST_F(RadioWideEntries, AnEntryLeftInItsBoxIsStoredWhenTheWindowIsLeft) {
    RadioWideWindow& window = OpenRadioWide(RadioWideImage(Model::Mobile150, {{b::kTimeOut, 45}}));
    TypeInto(window.txtTOT, "99");
    // If the focus had already moved, the box would have stored the value on its own and the next
    // call would prove nothing.
    ASSERT_TRUE(window.txtTOT.hasFocus());
    EXPECT_TRUE(window.Form_Deactivate());
    EXPECT_EQ(RadioWideByte(b::kTimeOut), 99);
    // The box's own leaving later stores nothing more and shows no message.
    Focus(window.chkTOTRekey);
    EXPECT_EQ(RadioWideByte(b::kTimeOut), 99);
}

// Two edits are made, one in a text box and one in a check box, so that Reset has to put back more
// than one byte. Clicking the check box also takes the focus from the time-out box, which stores
// its 99.
TEST_F(RadioWideEntries, ResetAsksAndPutsBackTheOptionsOfTheLastActivation) {
    RadioWideWindow& window = OpenRadioWide(RadioWideImage(Model::Mobile150, {{b::kTimeOut, 45}}));
    TypeInto(window.txtTOT, "99");
    Click(window.chkTOTRekey);
    // Read after the click, so this is the edited state of the bit. After No it must be the same,
    // and after Yes it must differ: a single bit that differs from its edited state is back where
    // it started.
    const int rekey = RadioWideByte(b::kOptions) & 0x40;
    answers = {7};
    Click(window.cmdReset);
    ASSERT_EQ(boxes.size(), 1U);
    // Style 20 is 16 for the critical icon plus 4 for the Yes and No buttons.
    EXPECT_EQ(boxes[0].style, 20U);
    EXPECT_EQ(boxes[0].text.substr(0, 56),
              "Resetting the RadioWide Configuration window will return");
    EXPECT_EQ(RadioWideByte(b::kTimeOut), 99);
    EXPECT_EQ(RadioWideByte(b::kOptions) & 0x40, rekey);
    answers = {6};
    Click(window.cmdReset);
    EXPECT_EQ(RadioWideByte(b::kTimeOut), 45);
    EXPECT_EQ(window.txtTOT.Text(), "45");
    EXPECT_NE(RadioWideByte(b::kOptions) & 0x40, rekey);
    EXPECT_EQ(ProgrammedChecksums(), 0);
}

// Button A is the only one given Talkaround, so after the choice of Volume Set the entries are due
// for removal. Closing through the window itself, and not through the Close button, must still
// carry that out.
TEST_F(RadioWideEntries, TheControlMenuClosesTheWindowAfterTheLeavingChecks) {
    fixtures::SampleLayout layout =
        RadioWideLayout(Model::Mobile150, {{b::kOptionButtonA, kTalkaroundCode}});
    RadioWideWindow& window = OpenRadioWide(mode_test::FromLayout(Model::Mobile150, layout));
    ASSERT_NE(TalkaroundStart(), 0);
    Choose(window.cboOptButA, "Volume Set");
    EXPECT_TRUE(window.close());
    Settle();
    // The window has to be gone and its active flag cleared, not just hidden, and the talkaround
    // entries must have been removed on the way.
    EXPECT_FALSE(RadioWideLoaded());
    EXPECT_FALSE(veskar::bRadioWideActive);
    EXPECT_EQ(TalkaroundStart(), 0);
    EXPECT_EQ(StatusText(), " ");
}

}  // namespace
}  // namespace radio_wide_test
