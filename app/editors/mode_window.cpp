// The Mode window's controls: captions, limits, places in twips, and the window's own events.
#include "editors/mode_window.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "shell/control_sizes.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/geometry.h"
#include "toolkit/keys.h"

namespace veskar {
namespace {

using namespace control_size;

using toolkit::Place;

constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr std::int16_t kPageKeysHint = 135;

// Client area of the window in twips: the tab control at its tallest and the button bar below.
constexpr int kClientWidth = 10440;
constexpr int kClientHeight = 6360;

// Heights of one line of each kind of control.

// A frequency frame ("RX" or "TX"): a label and a control in each of four rows.
constexpr int kSideLabelLeft = 120;
constexpr int kSideLabelWidth = 1320;
constexpr int kSideBoxLeft = 1500;
constexpr int kSideBoxWidth = 1560;
constexpr int kSideRowTop = 300;
constexpr int kSideRowStep = 360;
// The column right of them.
constexpr int kRightWidth = 2880;

}  // namespace

ModeWindow::ModeWindow() {
    SetText(kModeCaption);
    BuildControls();
    PlaceControls();
    ConnectWindowEvents();
    ConnectEntryRules();
}

ModeWindow::~ModeWindow() = default;

void ModeWindow::BuildControls() {
    for (int tab = 0; tab < kModeTabs; ++tab) {
        tabPers.SetTabCaption(tab, "Mode " + std::to_string(tab + 1));
    }

    Frame1.SetText("Mode");
    Label11.SetText("of");
    txtActivePers.SetText("1");
    // Reached by a click only: PageUp and PageDown move between modes from there.
    txtActivePers.setFocusPolicy(Qt::ClickFocus);

    fraRX.SetText("RX");
    fraTX.SetText("TX");
    txtFreq[0].SetMaxLength(9);
    txtFreq[1].SetMaxLength(10);
    for (int side = 0; side < 2; ++side) {
        lblFreq[side].SetText("Frequency:");
        lblSquelchType[side].SetText("Squelch Type:");
        lblSquelchCode[side].SetText("Squelch Code:");
        lblSigSysNum[side].SetText("Signalling Sys:");
    }

    fraChanSp.SetText("Channel Spacing");
    chkBusyChan.SetText("Busy Chan LockOut");
    chkSimpleSelcall.SetText("Simple Selcall");
    chkCompanding.SetText("Q-Vorn");
    fraPower.SetText("Power");
    optPwr[0].SetText("Low");
    optPwr[1].SetText("High");

    fraLocDist.SetText("Local/Distance");
    fraEchoDisplay.SetText("LED Display");
    txtChanAlias.SetMaxLength(2);
    fraTot.SetText("Time Out Timer");
    txtTot.SetMaxLength(3);
    fraRXFESelect.SetText("RXFE Select");
    optRXFESelect[0].SetText("Low");
    optRXFESelect[1].SetText("Medium");
    optRXFESelect[2].SetText("High");

    lblPhoneSys.SetText("Phone Sys:");
    fraLCDDisp.SetText("LCD Display Type");
    optLCD[0].SetText("Mode #");
    optLCD[1].SetText("Alias");
    lblBatterySaver.SetText("Battery Saver:");
    fraChanType.SetText("Channel Type");
    optChanType[0].SetText("Scan");
    optChanType[1].SetText("Conventional");
    cmdScan.SetText("Scan");

    cmdClose.SetText("&Close");
    cmdAddPers.SetText("&Add");
    cmdDelPers.SetText("&Delete");
    cmdReset.SetText("&Reset");
    cmdCopy.SetText("C&opy");
    cmdPrint.SetText("&Print");
    PushHelp1.SetText("&Help");
    PushHelp1.SetDestination("FUNCTION,Add_Mode,");

    fraCopyMode.SetText("Copy Mode");
    lblFrom.SetText("From");
    lblTo.SetText("To");
    txtFrom.SetMaxLength(2);
    txtTo.SetMaxLength(2);
    cmdOK.SetText("OK");
    cmdCancel.SetText("Cancel");
    fraCopyMode.SetVisible(false);

    txtProfile.SetVisible(false);
    // Shown for a portable's scan mode only.
    cmdScan.SetVisible(false);
}

void ModeWindow::PlaceControls() {
    setMinimumSize(kClientWidth / toolkit::kTwipsPerPixel, kClientHeight / toolkit::kTwipsPerPixel);
    resize(minimumSize());

    // The tab control with the control set over it; the three values the layout rule moves
    // are those of fewer than 9 modes.
    Place(tabPers, 0, 0, kClientWidth, 4800);
    // Eight tabs to a row: the layout rule moves the control set down by a row at 9 and 17.
    tabPers.SetTabsPerRow(8);
    Place(fraPersonality, 120, 340, 10200, 4380);

    // First row: the mode number, the spacing, the portable's channel type and Scan.
    Place(Frame1, 120, 60, 2000, 720);
    Place(txtActivePers, 120, 300, 540, kBoxHeight);
    Place(Label11, 780, 330, 300, kLabelHeight);
    Place(lblMaxPers, 1140, 330, 600, kLabelHeight);
    Place(fraChanSp, 2240, 60, 2300, 720);
    Place(optChanSp0[1], 120, 220, 2060, kButtonHeight);
    Place(optChanSp0[0], 120, 460, 2060, kButtonHeight);
    Place(fraChanType, 4660, 60, 2300, 720);
    Place(optChanType[0], 120, 220, 2060, kButtonHeight);
    Place(optChanType[1], 120, 460, 2060, kButtonHeight);
    Place(cmdScan, 7160, 240, 1200, kCommandHeight);

    // Receive and transmit side by side.
    const struct {
        toolkit::Frame* frame;
        int left;
        toolkit::SpinButton* spin;
    } sides[] = {{&fraRX, 120, &spnRXFreq}, {&fraTX, 3640, &spnTXFreq}};
    for (int side = 0; side < 2; ++side) {
        Place(*sides[side].frame, sides[side].left, 840, 3400, 1760);
        toolkit::Label* const labels[] = {&lblFreq[side], &lblSquelchType[side],
                                          &lblSquelchCode[side], &lblSigSysNum[side]};
        toolkit::Control* const boxes[] = {&txtFreq[side], &cboSquelchType[side],
                                           &cboSquelchCode[side], &cboSigSysNum[side]};
        for (int row = 0; row < 4; ++row) {
            const int top = kSideRowTop + row * kSideRowStep;
            Place(*labels[row], kSideLabelLeft, top + 30, kSideLabelWidth, kLabelHeight);
            Place(*boxes[row], kSideBoxLeft, top, kSideBoxWidth,
                  row == 0 ? kBoxHeight : kComboHeight);
        }
        Place(*sides[side].spin, kSideBoxLeft + kSideBoxWidth + 30, kSideRowTop, kSpinWidth,
              kBoxHeight);
    }

    // Below them: the phone system, then the check boxes and the power choice. The busy-channel
    // and transmit-inhibit boxes edit one bit and never show together: they share a place.
    Place(fraPhoneSigSys, 120, 2660, 6920, 600);
    Place(lblPhoneSys, 120, 270, 1320, kLabelHeight);
    Place(cboPhoneSysNum, 1500, 220, 2400, kComboHeight);
    Place(fraBCLXSC, 120, 3320, 6920, 900);
    Place(chkBusyChan, 120, 260, 2400, kButtonHeight);
    Place(chkTXInhibit, 120, 260, 2400, kButtonHeight);
    Place(chkSimpleSelcall, 120, 560, 2400, kButtonHeight);
    Place(chkCompanding, 2640, 260, 1400, kButtonHeight);
    Place(fraPower, 4200, 160, 2580, 620);
    Place(optPwr[0], 120, 280, 1100, kButtonHeight);
    Place(optPwr[1], 1300, 280, 1100, kButtonHeight);

    // Right column: mobile and portable.
    Place(fraLCDDisp, 7160, 840, kRightWidth, 1000);
    Place(optLCD[0], 120, 260, 1200, kButtonHeight);
    Place(optLCD[1], 1380, 260, 1200, kButtonHeight);
    Place(cboAlias, 120, 580, 2400, kComboHeight);
    Place(fraLocDist, 7160, 1900, kRightWidth, 700);
    Place(optLocDX[1], 120, 300, 1200, kButtonHeight);
    Place(optLocDX[0], 1380, 300, 1300, kButtonHeight);
    Place(fraPortable, 7160, 1900, kRightWidth, 1500);
    Place(lblBatterySaver, 120, 290, 1380, kLabelHeight);
    Place(cboBatterySaver, 1500, 240, 1240, kComboHeight);
    Place(chkDyAudioLevel, 120, 640, 2640, kButtonHeight);
    Place(chkVOX, 120, 920, 2640, kButtonHeight);
    Place(chkRSSI, 120, 1200, 2640, kButtonHeight);

    // Right column: repeater.
    Place(fraEchoDisplay, 7160, 840, kRightWidth, 640);
    Place(txtChanAlias, 120, 260, 540, kBoxHeight);
    Place(fraTot, 7160, 1540, kRightWidth, 640);
    Place(txtTot, 120, 260, 660, kBoxHeight);
    Place(spnTot, 810, 260, kSpinWidth, kBoxHeight);
    Place(fraRXFESelect, 7160, 2240, kRightWidth, 1040);
    Place(optRXFESelect[0], 120, 240, 2000, kButtonHeight);
    Place(optRXFESelect[1], 120, 480, 2000, kButtonHeight);
    Place(optRXFESelect[2], 120, 720, 2000, kButtonHeight);

    // The button bar and, beside it, the copy frame.
    Place(fraInfo, 0, 4800, 7620, 900);
    toolkit::Control* const buttons[] = {&cmdClose, &cmdAddPers, &cmdDelPers, &cmdReset,
                                         &cmdCopy,  &cmdPrint,   &PushHelp1};
    for (int i = 0; i < 7; ++i) {
        Place(*buttons[i], 120 + i * 1060, 300, 1000, kCommandHeight);
    }
    Place(fraCopyMode, 7740, 4800, 2160, 900);
    Place(lblFrom, 90, 270, 420, kLabelHeight);
    Place(txtFrom, 510, 240, 390, kBoxHeight);
    Place(lblTo, 1020, 270, 300, kLabelHeight);
    Place(txtTo, 1320, 240, 390, kBoxHeight);
    Place(cmdOK, 90, 570, 900, 285);
    Place(cmdCancel, 1080, 570, 900, 285);
}

void ModeWindow::ConnectWindowEvents() {
    Load.Connect([this] {
        Move(0, 0);
        EnterModeWindow();
    });
    Activate.Connect([this] {
        bModeActive = true;
        if (!bEntered) {
            EnterModeWindow();
        }
    });
    Deactivate.Connect([this] { Form_Deactivate(); });
    QueryUnload.Connect([this](bool&, toolkit::CloseReason reason) { OnQueryUnload(reason); });
    Unload.Connect([](bool&) { bModeActive = false; });

    tabPers.Click.Connect([this](int previousTab) { OnTabClick(previousTab); });
    txtActivePers.Change.Connect([this] { OnActivePersChange(); });
    txtActivePers.KeyPress.Connect([](int& key) { key = 0; });
    txtActivePers.GotFocus.Connect([] { ShowStatusMessage(kPageKeysHint); });
    txtActivePers.KeyDown.Connect([this](int& key, int shift) { OnActivePersKeyDown(key, shift); });

    cmdClose.Click.Connect([this] { OnClose(); });
    cmdAddPers.Click.Connect([this] { OnAdd(); });
    cmdDelPers.Click.Connect([this] { OnDelete(); });
    cmdReset.Click.Connect([this] { OnReset(); });
    cmdCopy.Click.Connect([this] { OnCopy(); });
    cmdPrint.Click.Connect([this] { OnPrint(); });
    cmdScan.Click.Connect([this] { OnScan(); });

    cmdOK.Click.Connect([this] { OnCopyOk(); });
    cmdCancel.Click.Connect([this] { OnCopyCancel(); });
    for (toolkit::TextBox* const box : {&txtFrom, &txtTo}) {
        box->KeyPress.Connect([box](int& key) { FilterDecimalKey(key, box->Text()); });
    }
}

void ModeWindow::OnQueryUnload(toolkit::CloseReason reason) {
    if (std::exchange(bLeftByClose, false)) {
        return;
    }
    if (reason == toolkit::CloseReason::ControlMenu) {
        // As Close: the talkaround entries follow the receive frequencies left behind.
        Form_Deactivate();
        return;
    }
    CommitPendingEdit();
    bEntered = false;
}

void ModeWindow::OnActivePersKeyDown(int& key, int /*shift*/) {
    if (key != kPageUp && key != kPageDown) {
        return;
    }
    const std::int32_t count = ShownModeCount();
    const std::int32_t mode = std::atoi(txtActivePers.Text().c_str());
    if (key == kPageUp) {
        SelectModeTab(mode > 1 ? mode - 1 : count);
    } else {
        SelectModeTab(mode < count ? mode + 1 : 1);
    }
}

}  // namespace veskar
