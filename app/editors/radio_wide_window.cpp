// The Radio Wide window's controls: captions, limits, places in twips, the window's own events
// and the binding helpers.
#include "editors/radio_wide_window.h"
#include "editors/events_held.h"

#include <utility>

#include "shell/control_sizes.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "toolkit/geometry.h"

namespace veskar {
namespace {

using namespace control_size;

using toolkit::Place;

// Width and height of the client area in twips. The tabs take the upper 5280 twips, which leaves
// 5880 - 5280 = 600 for the frame of command buttons, so a change to one height moves the other
// area too.
constexpr int kClientWidth = 7350;
constexpr int kClientHeight = 5880;
constexpr int kTabsHeight = 5280;

// The two columns of a frame that spans a tab page.
constexpr int kFrameWidth = 7110;
// The left column runs from 120 to 3470 and the right one from 3640 to 6990, which leaves the same
// margin of 120 at the right edge of a 7110 wide frame.
constexpr int kLeftColumn = 120;
constexpr int kRightColumn = 3640;
constexpr int kColumnWidth = 3350;
// A labelled combo or box in a column: the label, then the control.
constexpr int kRowLabelWidth = 1680;
// Label and control together fill a column exactly: 1740 + 1610 = 3350, with 60 twips between the
// label's end and the control. Changing one of these widths means changing the others.
constexpr int kRowControlLeft = 1740;
constexpr int kRowControlWidth = 1610;

// The pin table: pin 4's row at 2160 twips from the frame's top, rows 360 apart.
constexpr int kFirstPinRow = 2160;
// Rows count from 0, so row 5, the lowest in use, starts at 2160 + 5 * 360 = 3960.
constexpr int kPinRowStep = 360;

// Puts a label and its control into one column; `column` and `top` are measured inside the frame
// that holds both. The label sits 30 twips lower than the control, so that its text lines up with
// the text in the control. In the right column with top 300 the label lands at (3640, 330) and the
// control at (5380, 300).
void PlaceRow(toolkit::Control& label, toolkit::Control& control, int column, int top) {
    Place(label, column, top + 30, kRowLabelWidth, kLabelHeight);
    Place(control, column + kRowControlLeft, top, kRowControlWidth, kComboHeight);
}

// Two option buttons side by side in a frame one row high.
void PlacePair(toolkit::ControlArray<toolkit::OptionButton>& pair, int width) {
    // The 240 are the two side margins of 120. For a width of 3350 each half is 1555: the buttons
    // start at 120 and 1675, and the second ends at 3230, 120 short of the frame's edge.
    const int half = (width - 240) / 2;
    Place(pair[0], 120, 240, half, kButtonHeight);
    Place(pair[1], 120 + half, 240, half, kButtonHeight);
}

}  // namespace

// The controls are members and exist before this body runs; it only fills, places and connects
// them. The handlers are connected last, so the captions and fixed texts set by BuildControls do
// not reach them.
RadioWideWindow::RadioWideWindow() {
    SetText(kRadioWideCaption);
    BuildControls();
    PlaceControls();
    ConnectWindowEvents();
    ConnectGeneralRules();
    ConnectAccessoryRules();
    ConnectRepeaterRules();
}

RadioWideWindow::~RadioWideWindow() = default;

// Sets the captions, length limits and read-only boxes that hold for every kind of radio. No combo
// list is filled here, and nothing is read from the radio's data.
void RadioWideWindow::BuildControls() {
    // An ampersand marks the access key. The tabs use G and A and the command buttons R, P, S, C
    // and H, so a new caption needs another letter.
    sstbRadwide.SetTabCaption(0, "&General Options");
    sstbRadwide.SetTabCaption(1, "External &Accessories");
    sstbRadwide.SetTabCaption(2, "Advanced Options/ CWID");

    fraSummary.SetText("Radio Summary");
    lblModelCaption.SetText("Model:");
    lblPowerCaption.SetText("Power [Watts]:");
    lblBandCaption.SetText("Band (MHz):");
    lblSerNumCaption.SetText("Serial Number:");
    lblSquelchCaption.SetText("Squelch:");
    // A fixed value, unlike the other summary values, which the Load handler fills from the shared
    // state.
    lblSquelch.SetText("Coded");
    lblModesCaption.SetText("# of Modes Allowed:");

    fraRadGenOpt.SetText("General Options");
    fraMute.SetText("Unmute/Mute Type");
    optMute[0].SetText("AND/OR");
    optMute[1].SetText("AND/STD");
    fraPower.SetText("Start Up Power");
    optPower[0].SetText("Hi");
    optPower[1].SetText("Low");
    lblTOT.SetText("Time Out Timer (s)");
    // Limits the number of characters, not the value: three digits still allow anything up to 999.
    txtTOT.SetMaxLength(3);
    chkTOTRekey.SetText("TOT Rekey Delay Enable");
    chkTalkAround.SetText("TalkAround CSQ");
    chkHandset[0].SetText("Handset");
    lblOptButA.SetText("Option Button A");
    lblOptButB.SetText("Option Button B");
    lblOptButC.SetText("Option Button C");
    lblScanBut.SetText("Scan Button");

    fraEchoGenOpt.SetText("General Options");
    // The option buttons inside the repeater's frames get no caption in this method, only the
    // frames do; the same holds for those of the CWID frames further down.
    ecfraPowerUp.SetText("Power Up Mode");
    ecFraMute.SetText("Unmute/Mute Type");
    ecFraOpMode.SetText("Operation Mode");
    ecFraBSAudioMode.SetText("Base Station Audio Mode");
    ecFraAudioMute.SetText("Repeater Audio Mode");
    ecfraOptions.SetText("Enable Option");
    chkHandset[1].SetText("Handset ");
    chkConWaveID.SetText("CWID Signalling");
    chkOverCourTone.SetText("Courtesy Over Beep");
    chkPermOnHook.SetText("Permanent On Hook");
    chkIntSpkrMute.SetText("Internal Speaker Mute");
    chkDqyPolarity.SetText("Flat Tx Audio Polarity");
    ecLblRepHangTime.SetText("Repeater Hang Time");
    ecLblOptBut.SetText("OPT Button");
    lblRptEnButton.SetText("RPT EN Button");
    lblOptBoardRepeater.SetText("Opt Board Type");

    fraAdvance.SetText("Advance Options");
    fraPowerUp.SetText("Power Up Mode");
    optPowerUp[0].SetText("Standard");
    optPowerUp[1].SetText("Monitor");
    fraVox.SetText("Vox SideVoice");
    optVox[0].SetText("Voice Side");
    optVox[1].SetText("Beep Side");
    lblvox.SetText("Tone");
    fraDisplay.SetText("Display Color");
    optDisplay[0].SetText("Green");
    optDisplay[1].SetText("Amber");
    fraChannels.SetText("Maximum Channels");
    optChans[0].SetText("20 Channels");
    optChans[1].SetText("24 Channels");
    fraOptBoard.SetText("Option Board");
    lblOptProtocal.SetText("Option Board Protocol");
    lblOptBoard.SetText("Option Board Type");
    fraBatOpt.SetText("Battery Options");
    chkBatGauge.SetText("Battery Status Indicator");
    lblBatType.SetText("Battery Type");
    lblBatOffset.SetText("Battery Offset (v)");
    lblLowBat.SetText("Low Battery");
    fraAutoPwrAdj.SetText("Auto Power Adjust");
    lblRSSIThresh.SetText("Threshold");
    txtRSSIThresh.SetMaxLength(3);
    lblRSSITimer.SetText("Timer");
    fraPortAdvance.SetText("Portable Options");
    lblAcesory.SetText("Accessories");

    fraExtAcc.SetText("External Accessories");
    lblAccExt.SetText("Acc External");
    ecLblPowerDelay.SetText("Power-up Delay (s)");
    TxtPowerDelay.SetMaxLength(3);
    lblRxAudio.SetText("Rx Audio Output");
    lblRXAudioMute.SetText("Rx Audio Muting");
    lblAccCustom.SetText("Acc Custom");
    // Set by the window whenever a pin setting changes.
    txtAccCustom.setReadOnly(true);
    lblExtMic.SetText("External Mic.");
    lblTxFlatAudioInp.SetText("Tx Flat Audio Input");
    lblPagePttTxAud.SetText("Page PTT Tx Audio");
    lblPin.SetText("PIN");
    lblFunction.SetText("FUNCTION");
    lblDirection.SetText("DIRECTION");
    lblDebounce.SetText("DEBOUNCE");
    lblActLevel.SetText("ACT LEVEL");
    // The order is that of lblPins, not numeric: 09 comes before 08, and 10 is last. PlaceControls
    // relies on it when it takes lblPins[3] for pin 8 and lblPins[2] for pin 9.
    const char* const pinNames[] = {"04", "06", "09", "08", "12", "14", "10"};
    for (int i = 0; i < 7; ++i) {
        lblPins[i].SetText(pinNames[i]);
    }
    // These pins have one fixed direction, and pin 4 one fixed debounce, so text boxes that take
    // no typing stand where the other pins have combos.
    for (toolkit::TextBox* const fixed :
         {&txt4Direction, &txt6Direction, &txt9Direction, &txt10Direction, &txt4Debounce}) {
        fixed->setReadOnly(true);
    }
    txt4Direction.SetText("Output");
    txt6Direction.SetText("Input");
    txt9Direction.SetText("Input");
    txt10Direction.SetText("Input");
    txt4Debounce.SetText("Off");

    fraCWIDconfig.SetText("CWID Configuration");
    ecFraCWIDRate.SetText("CWID Interval");
    ecFraCWIDLOC.SetText("CWID Internal Speaker");
    ecLblCWIDEFreq.SetText("Frequency");
    ecLblCWIDOP.SetText("CWID Operation");
    ecLblCWID.SetText("CWID");
    ecTxtCWID.SetMaxLength(12);

    cmdReset.SetText("&Reset");
    cmdPrint.SetText("&Print");
    cmdScan.SetText("&Scan");
    cmdClose.SetText("&Close");
    PushHelp1.SetText("&Help");
    PushHelp1.SetDestination("BASIC,IDH_CONTENTS,");

    // Enter leaves these boxes just as Tab does, so an entry finished with Enter also goes through
    // the handling of a lost focus.
    for (toolkit::TextBox* const box : {&txtTOT, &txtRSSIThresh, &TxtPowerDelay, &ecTxtCWID}) {
        box->SetEnterMovesFocus(true);
    }

    // Shown as each kind's arrangement says.
    fraEchoGenOpt.SetVisible(false);
    // fraCWIDconfig covers the same rectangle as fraAdvance, and fraEchoGenOpt the same as
    // fraRadGenOpt. Only one frame of each pair may be visible at a time, and the window starts
    // with the mobile and portable ones.
    fraCWIDconfig.SetVisible(false);
    fraDump.SetVisible(false);
}

// Gives each control its place inside its parent, once, for all kinds of radio. Alternatives are
// laid over each other on purpose, so overlapping rectangles below are not independent: whoever
// shows one frame has to hide its counterpart.
void RadioWideWindow::PlaceControls() {
    setMinimumSize(kClientWidth / toolkit::kTwipsPerPixel, kClientHeight / toolkit::kTwipsPerPixel);
    // Reads back the minimum set just above, so the order of these two calls matters.
    resize(minimumSize());
    Place(sstbRadwide, 0, 0, kClientWidth, kTabsHeight);

    // Tab 0: the summary across the top, the general options below it.
    Place(fraSummary, 120, 60, kFrameWidth, 1060);
    const struct {
        toolkit::Label* caption;
        toolkit::Label* value;
    } summary[] = {{&lblModelCaption, &lblModel},     {&lblSerNumCaption, &lblSerNum},
                   {&lblSquelchCaption, &lblSquelch}, {&lblPowerCaption, &lblPower},
                   {&lblBandCaption, &lblBand},       {&lblModesCaption, &lblModes}};
    for (int i = 0; i < 6; ++i) {
        // The first three entries fill the left column and the last three the right one. Entry 4,
        // the band, gets column 1 and row 1, so its top is 260 + 250 = 510.
        const int column = i / 3;
        const int top = 260 + (i % 3) * 250;
        Place(*summary[i].caption, column == 0 ? 120 : 3460, top, column == 0 ? 1400 : 1900,
              kLabelHeight - 15);
        Place(*summary[i].value, column == 0 ? 1560 : 5400, top, column == 0 ? 1800 : 1600,
              kLabelHeight - 15);
    }

    // Starts 60 twips below the summary, which ends at 60 + 1060 = 1120.
    Place(fraRadGenOpt, 120, 1180, kFrameWidth, 3600);
    Place(fraMute, kLeftColumn, 240, kColumnWidth, 560);
    PlacePair(optMute, kColumnWidth);
    Place(fraPower, kLeftColumn, 860, kColumnWidth, 560);
    PlacePair(optPower, kColumnWidth);
    Place(lblTOT, kLeftColumn, 1530, kRowLabelWidth, kLabelHeight);
    // Narrower than a normal row control, to leave room for the spin button: 600 for the box, then
    // a gap of 30, hence the offset of 630 on the next line.
    Place(txtTOT, kLeftColumn + kRowControlLeft, 1500, 600, kBoxHeight);
    Place(spnTOT, kLeftColumn + kRowControlLeft + 630, 1500, kSpinWidth, kBoxHeight);
    Place(chkTOTRekey, kLeftColumn, 1920, kColumnWidth, kButtonHeight);
    Place(chkTalkAround, kLeftColumn, 2220, kColumnWidth, kButtonHeight);
    Place(chkHandset[0], kLeftColumn, 2520, kColumnWidth, kButtonHeight);
    PlaceRow(lblOptButA, cboOptButA, kRightColumn, 300);
    PlaceRow(lblOptButB, cboOptButB, kRightColumn, 660);
    PlaceRow(lblOptButC, cboOptButC, kRightColumn, 1020);
    PlaceRow(lblScanBut, cboScanBut, kRightColumn, 1380);

    // The repeater's counterpart of fraRadGenOpt, in exactly the same rectangle.
    Place(fraEchoGenOpt, 120, 1180, kFrameWidth, 3600);
    Place(ecFraOpMode, kLeftColumn, 200, kColumnWidth, 1440);
    // Five buttons 230 apart; the last starts at 230 + 4 * 230 = 1150 inside a frame 1440 high, so
    // a sixth would not fit.
    for (int i = 0; i < 5; ++i) {
        Place(ecOptRadioOpMode[i], 120, 230 + i * 230, kColumnWidth - 240, kButtonHeight - 20);
    }
    Place(ecFraBSAudioMode, kLeftColumn, 1700, kColumnWidth, 560);
    PlacePair(ecOptBSAudioMode, kColumnWidth);
    // Same place as ecFraBSAudioMode: the two audio mode frames take turns and must not be visible
    // together.
    Place(ecFraAudioMute, kLeftColumn, 1700, kColumnWidth, 560);
    PlacePair(ecOptAuMode, kColumnWidth);
    PlaceRow(ecLblRepHangTime, ecCboRepHangTime, kLeftColumn, 2380);
    PlaceRow(ecLblOptBut, ecCboOptBut, kLeftColumn, 2740);
    Place(ecfraPowerUp, kRightColumn, 200, 1640, 740);
    Place(ecOptPowerUp[0], 120, 220, 1400, kButtonHeight - 20);
    Place(ecOptPowerUp[1], 120, 450, 1400, kButtonHeight - 20);
    // Two narrow frames share the right column: 1640 + 70 + 1640 = 3350.
    Place(ecFraMute, kRightColumn + 1710, 200, 1640, 740);
    Place(ecOptMute[0], 120, 220, 1400, kButtonHeight - 20);
    Place(ecOptMute[1], 120, 450, 1400, kButtonHeight - 20);
    Place(ecfraOptions, kRightColumn, 1000, kColumnWidth, 1740);
    toolkit::CheckBox* const options[] = {&chkHandset[1], &chkConWaveID,   &chkOverCourTone,
                                          &chkPermOnHook, &chkIntSpkrMute, &chkDqyPolarity};
    // The order in `options` is the order on screen. The last box starts at 240 + 5 * 240 = 1440
    // in a frame 1740 high.
    for (int i = 0; i < 6; ++i) {
        Place(*options[i], 120, 240 + i * 240, kColumnWidth - 240, kButtonHeight - 15);
    }
    PlaceRow(lblRptEnButton, cboRptEnButton, kRightColumn, 2820);
    PlaceRow(lblOptBoardRepeater, cboOptBoard[1], kRightColumn, 3180);

    // Tab 1: the general accessory controls in two columns, the pin table below them.
    Place(fraExtAcc, 120, 60, kFrameWidth, 4700);
    PlaceRow(lblAccExt, cboAccExternal, kLeftColumn, 260);
    PlaceRow(ecLblPowerDelay, TxtPowerDelay, kLeftColumn, 620);
    // PlaceRow has just given the box the full control width; this second call narrows it to make
    // room for the spin button. It has to come after PlaceRow, which would otherwise widen the box
    // again.
    Place(TxtPowerDelay, kLeftColumn + kRowControlLeft, 620, 600, kBoxHeight);
    Place(SpnPowerDelay, kLeftColumn + kRowControlLeft + 630, 620, kSpinWidth, kBoxHeight);
    PlaceRow(lblRxAudio, cboRxAudio, kLeftColumn, 980);
    PlaceRow(lblRXAudioMute, cboRXAudioMute, kLeftColumn, 1340);
    PlaceRow(lblAccCustom, txtAccCustom, kRightColumn, 260);
    // Overrides the width from PlaceRow in the same way, here for a short read-only box without a
    // spin button.
    Place(txtAccCustom, kRightColumn + kRowControlLeft, 260, 600, kBoxHeight);
    PlaceRow(lblExtMic, cboExtMic, kRightColumn, 620);
    PlaceRow(lblTxFlatAudioInp, cboTxFlatAudioInp, kRightColumn, 980);
    PlaceRow(lblPagePttTxAud, cboPagePttTxAud, kRightColumn, 1340);
    // Left edges and widths of the pin table's columns, to be changed together. Each column ends
    // 60 twips before the next, for example 620 + 2700 = 3320 before 3380, and the last ends at
    // 5860 + 1130 = 6990, level with the right column above.
    const int columns[] = {120, 620, 3380, 4640, 5860};
    const int widths[] = {440, 2700, 1200, 1160, 1130};
    toolkit::Label* const heads[] = {&lblPin, &lblFunction, &lblDirection, &lblDebounce,
                                     &lblActLevel};
    for (int c = 0; c < 5; ++c) {
        Place(*heads[c], columns[c], kFirstPinRow - 300, widths[c], kLabelHeight);
    }
    // Ties each pin to its controls, because the arrays are indexed in different orders: pin 9 is
    // lblPins[2], cboDebounce[2] and cboActLevel[3]. Pins 10 and 12 both have row 4 and so lie on
    // top of each other; they cannot be visible together at these places.
    const struct {
        toolkit::Label* pin;
        toolkit::ComboBox* function;
        // The base type, since direction and debounce are text boxes for some pins and combos for
        // others.
        toolkit::Control* direction;
        toolkit::Control* debounce;
        toolkit::ComboBox* level;
        int row;
    } pins[] = {
        {&lblPins[0], &cbo4Function, &txt4Direction, &txt4Debounce, &cboActLevel[0], 0},
        {&lblPins[1], &cbo6Function, &txt6Direction, &cboDebounce[0], &cboActLevel[1], 1},
        {&lblPins[3], &cbo8Function, &cbo8Direction, &cboDebounce[1], &cboActLevel[2], 2},
        {&lblPins[2], &cbo9Function, &txt9Direction, &cboDebounce[2], &cboActLevel[3], 3},
        {&lblPins[6], &cbo10Function, &txt10Direction, &cboDebounce[5], &cboActLevel[6], 4},
        {&lblPins[4], &cbo12Function, &cbo12Direction, &cboDebounce[3], &cboActLevel[4], 4},
        {&lblPins[5], &cbo14Function, &cbo14Direction, &cboDebounce[4], &cboActLevel[5], 5},
    };
    for (const auto& pin : pins) {
        // Pin 14, in row 5, gets 2160 + 5 * 360 = 3960.
        const int top = kFirstPinRow + pin.row * kPinRowStep;
        Place(*pin.pin, columns[0], top + 30, widths[0], kLabelHeight);
        Place(*pin.function, columns[1], top, widths[1], kComboHeight);
        Place(*pin.direction, columns[2], top, widths[2], kComboHeight);
        Place(*pin.debounce, columns[3], top, widths[3], kComboHeight);
        Place(*pin.level, columns[4], top, widths[4], kComboHeight);
    }

    // Tab 2: advanced options of mobiles and portables, or the CWID record.
    Place(fraAdvance, 120, 60, kFrameWidth, 4620);
    Place(fraPowerUp, kLeftColumn, 240, kColumnWidth, 560);
    PlacePair(optPowerUp, kColumnWidth);
    Place(fraVox, kLeftColumn, 860, kColumnWidth, 800);
    PlacePair(optVox, kColumnWidth);
    Place(lblvox, 120, 500, 1000, kLabelHeight);
    // Shares its place with fraVox, so only one of the two may be visible. fraVox is the taller
    // one and ends at 860 + 800 = 1660, just above fraChannels at 1720.
    Place(fraDisplay, kLeftColumn, 860, kColumnWidth, 560);
    PlacePair(optDisplay, kColumnWidth);
    Place(fraChannels, kLeftColumn, 1720, kColumnWidth, 560);
    PlacePair(optChans, kColumnWidth);
    // Labels above their combos: the entries are long.
    Place(fraOptBoard, kLeftColumn, 2340, kColumnWidth, 1500);
    Place(lblOptProtocal, 120, 240, kColumnWidth - 240, kLabelHeight);
    Place(cboOptProtocal[0], 120, 510, kColumnWidth - 240, kComboHeight);
    Place(lblOptBoard, 120, 840, kColumnWidth - 240, kLabelHeight);
    Place(cboOptBoard[0], 120, 1110, kColumnWidth - 240, kComboHeight);
    Place(fraBatOpt, kRightColumn, 240, kColumnWidth, 1560);
    Place(chkBatGauge, 120, 260, kColumnWidth - 240, kButtonHeight);
    const struct {
        toolkit::Label* label;
        toolkit::ComboBox* combo;
    } battery[] = {
        {&lblBatType, &cboBatType}, {&lblLowBat, &cboLowBat}, {&lblBatOffset, &cboBatOffset}};
    // Low battery stands between type and offset, as listed in `battery`. For the offset, i = 2
    // puts the combo at 560 + 640 = 1200 and its label 30 lower.
    for (int i = 0; i < 3; ++i) {
        Place(*battery[i].label, 120, 590 + i * 320, 1560, kLabelHeight);
        Place(*battery[i].combo, 1740, 560 + i * 320, 1490, kComboHeight);
    }
    Place(fraPortAdvance, kRightColumn, 1860, kColumnWidth, 1740);
    // Nested one level deeper, inside fraPortAdvance, so the places of the threshold and timer
    // controls count from this inner frame, which is 3350 - 240 = 3110 wide.
    Place(fraAutoPwrAdj, 120, 240, kColumnWidth - 240, 960);
    Place(lblRSSIThresh, 120, 290, 1260, kLabelHeight);
    Place(txtRSSIThresh, 1440, 260, 600, kBoxHeight);
    Place(spnRSSI, 2070, 260, kSpinWidth, kBoxHeight);
    Place(lblRSSITimer, 120, 610, 1260, kLabelHeight);
    Place(cboRSSITimer, 1440, 580, 1550, kComboHeight);
    Place(lblAcesory, 120, 1330, 1380, kLabelHeight);
    Place(cboAcesory, 1560, 1300, 1670, kComboHeight);

    // The repeater's counterpart of fraAdvance on the same tab, in the same rectangle.
    Place(fraCWIDconfig, 120, 60, kFrameWidth, 4620);
    Place(ecFraCWIDRate, kLeftColumn, 240, kColumnWidth, 560);
    PlacePair(ecOptCWIDRate, kColumnWidth);
    Place(ecFraCWIDLOC, kLeftColumn, 860, kColumnWidth, 560);
    PlacePair(ecOptLocMute, kColumnWidth);
    Place(chkInterrupt, kLeftColumn, 1540, kColumnWidth, kButtonHeight);
    Place(chkQYStrip, kLeftColumn, 1840, kColumnWidth, kButtonHeight);
    // Labels above their controls: the operation entries are long.
    const struct {
        toolkit::Label* label;
        toolkit::Control* control;
        int height;
    } cwid[] = {{&ecLblCWIDEFreq, &ecCboCWIDFreq, kComboHeight},
                {&ecLblCWIDOP, &ecCboCWIDOp, kComboHeight},
                {&ecLblCWID, &ecTxtCWID, kBoxHeight}};
    // Each entry takes 600 twips, with the control 270 below the label's top. The CWID text, i =
    // 2, has its label at 1440 and its box at 1710.
    for (int i = 0; i < 3; ++i) {
        const int top = 240 + i * 600;
        Place(*cwid[i].label, kRightColumn, top, kColumnWidth, kLabelHeight);
        Place(*cwid[i].control, kRightColumn, top + 270, kColumnWidth, cwid[i].height);
    }

    // The command buttons below the tabs.
    Place(fraCommand, 0, kTabsHeight, kClientWidth, kClientHeight - kTabsHeight);
    toolkit::Control* const buttons[] = {&cmdReset, &cmdPrint, &cmdScan, &cmdClose, &PushHelp1};
    // Buttons 1300 wide with gaps of 120. The fifth starts at 180 + 4 * 1420 = 5860 and ends at
    // 7160, within the client width of 7350; a sixth would not fit.
    for (int i = 0; i < 5; ++i) {
        Place(*buttons[i], 180 + i * 1420, 120, 1300, kCommandHeight);
    }

    // Below the client area, never shown.
    Place(fraDump, 0, kClientHeight, 2400, 600);
    Place(txtDump, 120, 240, 1000, kBoxHeight);
    Place(txtScanReturn, 1200, 240, 1000, kBoxHeight);
}

// Connects the form's own events, the tab change and three of the command buttons. The Click of
// cmdScan is not connected in this method.
void RadioWideWindow::ConnectWindowEvents() {
    // The summary is filled when the window loads and not in the constructor, so it shows the
    // shared values as they stand at that moment.
    Load.Connect([this] {
        Move(0, 0);
        lblModes.SetText(sModes);
        lblPower.SetText(sWatts);
        lblBand.SetText(sFrequencyRange);
        lblModel.SetText(sModelNumber);
        lblSerNum.SetText(sSerialNumber);
    });
    Activate.Connect([this] { OnActivate(); });
    Deactivate.Connect([this] { Form_Deactivate(); });
    // `cancel` is passed on by reference: what OnQueryUnload writes there decides whether the
    // window stays open.
    QueryUnload.Connect(
        [this](bool& cancel, toolkit::CloseReason reason) { OnQueryUnload(cancel, reason); });
    // The flag is shared state outside the window, so nothing is captured. The cancel argument is
    // ignored; refusing to close is left to QueryUnload.
    Unload.Connect([](bool&) { bRadioWideActive = false; });

    // The tab number in the event is dropped, as OnTabChange asks the tab control for its current
    // tab.
    sstbRadwide.Click.Connect([this](int) { OnTabChange(); });
    cmdReset.Click.Connect([this] { OnReset(); });
    cmdPrint.Click.Connect([this] { OnPrint(); });
    cmdClose.Click.Connect([this] { OnClose(); });
}

// Separates three ways of leaving: after Close the checks have already run, from the window's
// control menu they run here and may stop the closing, and for any other reason only the pending
// edit is stored and `cancel` is left untouched.
void RadioWideWindow::OnQueryUnload(bool& cancel, toolkit::CloseReason reason) {
    // Reads the flag and clears it in one step, so a Close excuses a single unload and the next
    // one is checked again.
    if (std::exchange(bLeftByClose, false)) {
        return;
    }
    // Form_Deactivate has to run before errorknown is read, so that the checks can still influence
    // the answer. Its own result is not used, being always true; errorknown alone decides whether
    // the window stays.
    if (reason == toolkit::CloseReason::ControlMenu) {
        Form_Deactivate();
        cancel = errorknown;
        return;
    }
    // Unloaded by the program (before a read, a load or programming): what the focused control
    // shows still reaches the codeplug.
    leaveCommit_.CommitPending();
}

// The engine receives the control's handle, not its value. For a group of option buttons the frame
// is the control to pass, and the engine finds the buttons as its first children, so their order
// in the frame matters.
void RadioWideWindow::Bind(std::int16_t field, const toolkit::Control& control) {
    InitRWFld(field, control.Handle());
}

// Sends what the control shows to the engine and hands the engine's result back unread, so the
// caller has to judge it. The last argument is a fixed 0; the state of a check box therefore does
// not get through here and needs StoreCheck.
std::int16_t RadioWideWindow::Store(std::int16_t field, const toolkit::Control& control) {
    // The text of a frame or check box is its caption, not a value: without this test, storing
    // fraMute would send "Unmute/Mute Type".
    const bool blank = control.Kind() == platform::ControlKind::Frame ||
                       control.Kind() == platform::ControlKind::CheckBox;
    // Kept in a local variable so that the pointer from c_str() stays valid during the call.
    const std::string text = blank ? std::string(" ") : control.Text();
    return EncipherRWInfo(field, text.c_str(), 0);
}

// The state travels as the number in the last argument, with a single space in place of the text.
std::int16_t RadioWideWindow::StoreCheck(std::int16_t field, const toolkit::CheckBox& box) {
    return EncipherRWInfo(field, " ", static_cast<std::int16_t>(box.Value()));
}

void RadioWideWindow::SelectQuietly(toolkit::ComboBox& combo, std::string_view text) {
    // Has to be a named object: it holds the events until the function returns, while an unnamed
    // temporary would be gone before the text is set.
    const EventsHeld held{bEventsOn};
    combo.SetText(text);
}

// Can only choose an option, not clear one. To change a group, pass the button that is to be
// chosen.
void RadioWideWindow::SelectQuietly(toolkit::OptionButton& option) {
    const EventsHeld held{bEventsOn};
    option.SetValue(true);
}

// Acts only for a repeater on tab 2, where the CWID record is; on other tabs, and for mobiles and
// portables, it does nothing.
void RadioWideWindow::OnTabChange() {
    if (bRepeater && sstbRadwide.Tab() == 2) {
        Cache(8, 0);
    }
}

}  // namespace veskar
