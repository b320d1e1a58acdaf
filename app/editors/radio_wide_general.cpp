// The Radio Wide window's activation, the options of mobiles and portables with their rules,
// the leaving checks, Reset and Close.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

#include "editors/box_value.h"
#include "editors/events_held.h"
#include "editors/radio_wide_window.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"

namespace veskar {
namespace {

// Radio-wide field identifiers of this part of the window.
namespace rw {
constexpr std::int16_t kTimeOut = 7;
constexpr std::int16_t kRekey = 8;
constexpr std::int16_t kHandset = 9;
constexpr std::int16_t kAccessories = 10;
constexpr std::int16_t kOptionBoard = 11;
constexpr std::int16_t kProtocol = 12;
constexpr std::int16_t kPowerUp = 13;
constexpr std::int16_t kMute = 14;
constexpr std::int16_t kBatteryGauge = 15;
constexpr std::int16_t kLowBattery = 16;
constexpr std::int16_t kScanButton = 17;
// Base of three consecutive fields: OptionButtonField adds the button's index, so buttons A, B and
// C use 18, 19 and 20.
constexpr std::int16_t kOptionButtonA = 18;
constexpr std::int16_t kVox = 21;
constexpr std::int16_t kDisplay = 22;
constexpr std::int16_t kStartUpPower = 23;
constexpr std::int16_t kAccCustom = 27;
constexpr std::int16_t kTalkaroundCsq = 83;
constexpr std::int16_t kBatteryOffset = 84;
constexpr std::int16_t kThreshold = 85;
constexpr std::int16_t kChannels = 86;
constexpr std::int16_t kBatteryType = 91;
constexpr std::int16_t kPowerTimer = 127;
}  // namespace rw

// RadioInfo queries.
constexpr std::int16_t kModeCountQuery = 2;
constexpr std::int16_t kScanModeQuery = 8;
// Sent through RadioInfo like the queries above, but used for its effect and not its result, once
// ReturnScanChannel has dealt with the scan mode.
constexpr std::int16_t kClearScanModeQuery = 10;

// Areas and results of the list calls.
constexpr std::int16_t kRadioWideBlock = 2;
constexpr std::int16_t kTalkaroundArea = 7;
constexpr std::int16_t kSignallingHeader = 2;
constexpr std::int16_t kZTag = 90;  // the signalling entry length 22
constexpr std::int16_t kTruvo1EntryLength = 22;
// One of the AddSystem results that refuse Talkaround. Unlike the two results for a full image, it
// is followed by a DelSystem call that clears what was added.
constexpr std::int16_t kTalkaroundNotDerived = 1024;
constexpr std::int16_t kAutoPowerField = 35;   // mode field
constexpr std::int16_t kRxFrequencyField = 4;  // mode field

// Status texts.
constexpr std::int16_t kValidRange = 80;
constexpr std::int16_t kCodeplugFull = 120;
constexpr std::int16_t kAreaMinimum = 122;

constexpr int kErrorFlags = 48;
constexpr int kYesNo = 4;
constexpr int kResourcesForScan = 15;
constexpr std::int16_t kScanCommand = 20;

// Engine list texts the rules compare with.
namespace entry {
constexpr std::string_view kNull = "Null";
// The empty choice of the option buttons; the scan button of mobiles uses the shorter "Null"
// above. The two texts are not interchangeable in the comparisons.
constexpr std::string_view kNullButton = "Null/Opt Board Button";
constexpr std::string_view kTalkaround = "Talkaround";
constexpr std::string_view kVolumeSet = "Volume Set";
constexpr std::string_view kMonVolSet = "Mon/VolSet";
constexpr std::string_view kMem = "Mem";
constexpr std::string_view kSelectableHL = "Selectable/HL";
constexpr std::string_view kOptBoardDisable = "Opt Board Disable";
constexpr std::string_view kHiLowPower = "Hi/Low Power";
constexpr std::string_view kScanNuisDel = "Scan/NuisDel";
constexpr std::string_view kNuisanceDelete = "Nuisance Delete";
constexpr std::string_view kNone = "None";
constexpr std::string_view kFullSerial = "Full Serial Interface";
constexpr std::string_view kTruvo1 = "TRUVO 1.0";
constexpr std::string_view kTruvo2 = "TRUVO 2.0";
constexpr std::string_view kOff = "Off";
constexpr std::string_view kTone = "Tone";
constexpr std::string_view kLight = "Light";
}  // namespace entry

// Where the option board's entries go back into the option-button lists.
constexpr int kSelectableHLIndex = 6;
// Must follow kSelectableHLIndex: the entries are inserted in this order, so the second index
// already counts the first entry.
constexpr int kOptBoardDisableIndex = 7;

// Drops the fraction toward zero and does not round: 12.9 gives "12" and -0.5 gives "0". The value
// must fit a long.
std::string WholeNumber(double value) {
    return std::to_string(static_cast<long>(std::trunc(value)));
}

void ShowScanNeedsModes() {
    ShowMessageBox("To activate Scan, it requires that you have",
                   "at least two modes defined. You will need to", "add modes.", " ", kStopIcon,
                   kWarningTitle);
}

}  // namespace

std::int16_t RadioWideWindow::DumpHandle() const {
    return HandleArgument(txtDump);
}

// Maps 0, 1 and 2 to buttons A, B and C. The index is not checked, so callers must stay within
// that range.
toolkit::ComboBox& RadioWideWindow::OptionButton(int button) {
    toolkit::ComboBox* const buttons[] = {&cboOptButA, &cboOptButB, &cboOptButC};
    return *buttons[button];
}

std::int16_t RadioWideWindow::OptionButtonField(int button) {
    return static_cast<std::int16_t>(rw::kOptionButtonA + button);
}

bool RadioWideWindow::AnyOptionButtonShows(std::string_view text) {
    for (int button = 0; button < 3; ++button) {
        if (OptionButton(button).Text() == text) {
            return true;
        }
    }
    return false;
}

// Selects the first entry and stores it at once. The loop finds the field by comparing addresses,
// since callers pass the box and not its index; a box that is none of the three would be changed
// but not stored.
void RadioWideWindow::ToFirstEntry(toolkit::ComboBox& button) {
    button.SetSelection(0);
    for (int b = 0; b < 3; ++b) {
        if (&OptionButton(b) == &button) {
            Store(OptionButtonField(b), button);
        }
    }
}

// Takes an entry out of one button's list and tells whether it was there. A button that shows the
// entry is first moved to its first entry and stored, so neither the box nor the codeplug keeps a
// choice the list no longer offers.
bool RadioWideWindow::RemoveButtonEntry(int button, std::string_view text) {
    toolkit::ComboBox& combo = OptionButton(button);
    const std::int16_t index = FindListItem(text, combo);
    if (index < 0) {
        return false;
    }
    if (combo.Selection() == index) {
        ToFirstEntry(combo);
    }
    combo.RemoveItem(index);
    return true;
}

// The loops over the option board's entries start here. With bPortable0E, buttons A and B get
// fixed two-entry lists, so button C alone can carry those entries.
int RadioWideWindow::FirstBoardButton() const {
    return bPortable0E ? 2 : 0;
}

// Activation.

void RadioWideWindow::OnActivate() {
    // Off for the whole bind, so that the guarded Click handlers do not write back what is just
    // being shown. BindMobilePortableOptions turns it on for a moment to run the board and
    // protocol rules.
    bEventsOn = false;
    ClearStatusMessage();
    bRadioWideActive = true;
    // The Selectable H/L warning is shown again after each activation, even if it was switched off
    // before.
    Warning = true;
    // The two flags say that the button lists hold the option board's entries. OnOptionBoardClick
    // trusts them when it decides whether to insert, so they must match the lists before that rule
    // runs.
    bSelectableHLListed = true;
    bOptBoardDisableListed = true;
    // Cleared before the protocol rule runs, which sets it if the codeplug holds TRUVO 2.0. The
    // question about going back to TRUVO 1.0 depends on it.
    Truvochk = false;
    // Read before the binds because the power, scan and channel rules use the count.
    ModeCount = RadioInfo(kModeCountQuery, 1);
    if (bRepeater) {
        BindRepeaterOptions();
    } else {
        BindMobilePortableOptions();
    }
    // Taken after the binds and their rules, so that what the rules store belongs to the state
    // OnReset goes back to with UnCache on the same block.
    Cache(kRadioWideBlock, 0);
    bEventsOn = true;
}

// Binds the fields shared by mobiles and portables, runs their rules, then binds the fields of one
// kind and arranges the tabs. The order matters, because each rule reads controls that an earlier
// bind has filled.
void RadioWideWindow::BindMobilePortableOptions() {
    cmdScan.SetVisible(true);
    Bind(rw::kTimeOut, txtTOT);
    Bind(rw::kRekey, chkTOTRekey);
    Bind(rw::kStartUpPower, fraPower);
    for (int button = 0; button < 3; ++button) {
        Bind(OptionButtonField(button), OptionButton(button));
    }
    // The rules run after all three buttons are bound, because each one also looks at the other
    // two. Run inside the loop, button A's rule would see old text in B and C and could switch off
    // power or Talkaround options they need.
    ApplyOptionButtonChoice(cboOptButA, cboOptButB, cboOptButC);
    ApplyOptionButtonChoice(cboOptButB, cboOptButA, cboOptButC);
    ApplyOptionButtonChoice(cboOptButC, cboOptButA, cboOptButB);
    Bind(rw::kPowerUp, fraPowerUp);
    Bind(rw::kMute, fraMute);
    Bind(rw::kOptionBoard, cboOptBoard[0]);
    Bind(rw::kProtocol, cboOptProtocal[0]);

    // The board and protocol rules as if the shown entries had been chosen.
    bEventsOn = true;
    OnOptionBoardClick(0);
    // The board rule comes first because the protocol rule may override the board's entry and lock
    // the box. Truvochk is still false here, so a codeplug with TRUVO 1.0 raises no question.
    ApplyProtocol(0, std::string());

    // What the engine shows while binding stores nothing.
    bEventsOn = false;
    if (bMobile) {
        BindMobileOptions();
    } else {
        BindPortableOptions();
    }
    // Read once the board and protocol rules have settled the buttons. It tells Form_Deactivate
    // whether there are Talkaround entries to remove when no button shows the function any more.
    TalkArdExist = AnyOptionButtonShows(entry::kTalkaround);
    // Comes before the tabs are arranged, because it may set the scan button to "Null", and the
    // arranging step takes the state of cmdScan from that text.
    CheckScanButton();
    ArrangeMobilePortableTabs();
}

void RadioWideWindow::BindMobileOptions() {
    Bind(rw::kChannels, fraChannels);
    Bind(rw::kDisplay, fraDisplay);
    Bind(rw::kScanButton, cboScanBut);
    Bind(rw::kHandset, chkHandset[0]);
    // ArrangeAccessoryTab reads the shift when it places pins 12 and 14, so it is set first. At 0,
    // pin 12 takes exactly the place of pin 10.
    AccessoryRowShift = 0;
    ArrangeAccessoryTab();
}

void RadioWideWindow::BindPortableOptions() {
    Bind(rw::kVox, fraVox);
    Bind(rw::kBatteryGauge, chkBatGauge);
    Bind(rw::kBatteryType, cboBatType);
    Bind(rw::kLowBattery, cboLowBat);
    Bind(rw::kBatteryOffset, cboBatOffset);
    Bind(rw::kAccessories, cboAcesory);
    // The box holds a step number after this bind; ArrangeMobilePortableTabs turns it into dB once
    // the limits are known.
    Bind(rw::kThreshold, txtRSSIThresh);
    Bind(rw::kPowerTimer, cboRSSITimer);
}

void RadioWideWindow::ArrangeMobilePortableTabs() {
    sstbRadwide.SetTabCaption(2, "&Advanced Options");
    if (!sstbRadwide.TabEnabled(2)) {
        sstbRadwide.SetTabEnabled(2, true);
    }
    fraEchoGenOpt.SetVisible(false);
    fraCWIDconfig.SetVisible(false);
    fraRadGenOpt.SetVisible(true);
    fraAdvance.SetVisible(true);

    const bool uhfRange = GetByteCP(0, 0, 3) == 72;
    // Both ranges span 50 dB, which is ten steps of 5. They have to be set before
    // RssiStepsToThreshold runs below, since it counts from RssiLow.
    RssiLow = uhfRange ? 60 : 50;
    RssiHigh = uhfRange ? 110 : 100;

    const char* const standardLabels[] = {"Option Button A", "Option Button B", "Option Button C"};
    toolkit::Label* const labels[] = {&lblOptButA, &lblOptButB, &lblOptButC};
    if (bMobile) {
        fraVox.SetVisible(false);
        fraBatOpt.SetVisible(false);
        fraPortAdvance.SetVisible(false);
        for (toolkit::Control* const shown : std::initializer_list<toolkit::Control*>{
                 &fraDisplay, &fraChannels, &chkHandset[0], &lblScanBut, &cboScanBut}) {
            shown->SetVisible(true);
        }
        for (int i = 0; i < 3; ++i) {
            labels[i]->SetText(standardLabels[i]);
        }
        cmdScan.SetEnabled(cboScanBut.Text() != entry::kNull);
    } else {
        // Must run exactly once after each bind. With RssiLow at 50, step 3 becomes 65; a second
        // run would take 65 for a step and show 375.
        RssiStepsToThreshold();
        for (toolkit::Control* const hidden : std::initializer_list<toolkit::Control*>{
                 &fraDisplay, &fraChannels, &chkHandset[0], &lblScanBut, &cboScanBut}) {
            hidden->SetVisible(false);
        }
        sstbRadwide.SetTabCaption(1, " ");
        // The external accessory tab does not apply to portables, and ArrangeAccessoryTab, which
        // would enable it, is not called for them.
        sstbRadwide.SetTabEnabled(1, false);
        fraVox.SetVisible(true);
        fraBatOpt.SetVisible(true);
        fraPortAdvance.SetVisible(true);
        // Run with bEventsOn false: it fits the low-battery list to the bound gauge setting
        // without storing that setting again.
        OnBatteryClick();
        if (bPortable0E) {
            const char* const portableLabels[] = {"MON", "MEM", "OPT"};
            for (int i = 0; i < 3; ++i) {
                labels[i]->SetText(portableLabels[i]);
            }
            // Buttons A and B of this kind have fixed functions.
            const std::string_view lists[2][2] = {{entry::kNullButton, entry::kMonVolSet},
                                                  {entry::kNullButton, entry::kMem}};
            for (int button = 0; button < 2; ++button) {
                toolkit::ComboBox& combo = OptionButton(button);
                // Saved before Clear, which empties the list the choice came from. A text that is
                // also in the short list is kept; "Talkaround", for example, is replaced by the
                // first entry and stored.
                const std::string kept = combo.Text();
                combo.Clear();
                for (const std::string_view text : lists[button]) {
                    combo.AddItem(text);
                }
                if (FindListItem(kept, combo) >= 0) {
                    combo.SetText(kept);
                } else {
                    ToFirstEntry(combo);
                }
            }
            // This radio has no scan: CheckScanButton treats the same label text as too few modes.
            // Button C therefore loses its scan entries, and a choice of one of them falls back to
            // the first entry.
            if (lblModes.Text() == "2") {
                cboOptButB.SetVisible(false);
                lblOptButB.SetVisible(false);
                cmdScan.SetVisible(false);
                fraOptBoard.SetVisible(false);
                RemoveButtonEntry(2, entry::kScanNuisDel);
                RemoveButtonEntry(2, entry::kNuisanceDelete);
            }
        } else {
            for (int i = 0; i < 3; ++i) {
                labels[i]->SetText(standardLabels[i]);
            }
        }
    }

    Bind(rw::kTalkaroundCsq, chkTalkAround);
    // Shows the bound time as a whole number; text that is no number stays as it is.
    if (const std::optional<double> value = BoxValue(txtTOT.Text())) {
        txtTOT.SetText(WholeNumber(*value));
    }
    OnTabChange();
}

// Allows scan on a mobile when there are at least two modes and the label does not read "2";
// otherwise it stores "Null" for the scan button. Portables return early, since they scan through
// an option button and ApplyOptionButtonChoice holds their rule.
void RadioWideWindow::CheckScanButton() {
    if (lblModes.Text() != "2" && ModeCount >= 2) {
        if (bMobile) {
            cboScanBut.SetEnabled(true);
            cmdScan.SetEnabled(cboScanBut.Text() != entry::kNull);
        }
        return;
    }
    if (!bMobile) {
        return;
    }
    // The message and the store depend on the list offering "Null". Without that entry the choice
    // stays, and just the scan command is disabled.
    if (FindListItem(entry::kNull, cboScanBut) >= 0) {
        ShowScanNeedsModes();
        cboScanBut.SetText(entry::kNull);
        Store(rw::kScanButton, cboScanBut);
    }
    cmdScan.SetEnabled(false);
}

// Option buttons.

void RadioWideWindow::OnOptionButtonClick(int button) {
    toolkit::ComboBox& combo = OptionButton(button);
    // CheckOptionButtonChoice puts this text back when it refuses the choice, so it has to be set
    // before that call.
    sPreviousButtonText = combo.TextBeforeChoice();
    // Choosing the entry shown is no change.
    if (combo.Text() == sPreviousButtonText) {
        return;
    }
    // The two lines pick the remaining buttons: button 0 gets 1 and 2, button 1 gets 0 and 2,
    // button 2 gets 0 and 1.
    toolkit::ComboBox& other1 = OptionButton(button == 0 ? 1 : 0);
    toolkit::ComboBox& other2 = OptionButton(button == 2 ? 1 : 2);
    CheckOptionButtonChoice(combo, other1, other2);
}

// Decides whether a new choice may stand before anything follows from it: first conflicts with the
// other buttons, then the Selectable H/L notice, then the memory Talkaround needs. A choice that
// passes goes on to ApplyOptionButtonChoice; the button's own field is stored when the focus
// leaves it.
void RadioWideWindow::CheckOptionButtonChoice(toolkit::ComboBox& button, toolkit::ComboBox& other1,
                                              toolkit::ComboBox& other2) {
    const auto othersShow = [&](std::string_view text) {
        return other1.Text() == text || other2.Text() == text;
    };
    const auto revert = [&] { button.SetText(sPreviousButtonText); };
    // A copy, because revert changes the text of the button while the tests still need what was
    // chosen.
    const std::string chosen = button.Text();
    // A refused choice is put back and is no choice: nothing of it applies.
    if ((chosen == entry::kVolumeSet && othersShow(entry::kMonVolSet)) ||
        (chosen == entry::kMonVolSet && othersShow(entry::kVolumeSet)) ||
        (chosen != entry::kNullButton && othersShow(chosen))) {
        // "Volume Set" and "Mon/VolSet" exclude each other across buttons, and a function may sit
        // on one button at a time. The null entry is exempt, so all three buttons may be unused.
        revert();
        return;
    }
    if (chosen == entry::kSelectableHL) {
        ShowMsg();
    }
    if (chosen == entry::kTalkaround) {
        // Talkaround needs entries of its own in the codeplug, so they are added as soon as the
        // button is chosen. A result below kImageFull means success, and the image is then
        // assembled and analysed again, in that order.
        const std::int16_t result = AddSystem(kTalkaroundArea);
        if (result < kImageFull) {
            AssembleInfo(DumpHandle());
            AnalysisCP(DumpHandle());
            TalkArdExist = true;
        } else if (result == kImageFull || result == 2 * kImageFull ||
                   result == kTalkaroundNotDerived) {
            if (result == kTalkaroundNotDerived) {
                ShowMessageBox("Talkaround could not be encoded into the codeplug.",
                               "Try another RX frequency or disable Talkaround.", " ", " ",
                               kErrorFlags, "Error");
            } else {
                ShowStatusMessageNow(kCodeplugFull);
            }
            // Shown for the full image and for the entries that could not be derived alike, after
            // the message or status text that names the particular cause.
            ShowMessageBox("An Option Button is set to TalkAround",
                           "and you do not have enough memory to add",
                           "TalkAround. You need to remove TalkAround",
                           "as an Option Button choice.", kStopIcon, kWarningTitle);
            revert();
            if (result == kTalkaroundNotDerived) {
                // The entries the engine could not derive are not left behind.
                if (DelSystem(1, kTalkaroundArea) < kImageFull) {
                    AssembleInfo(DumpHandle());
                    AnalysisCP(DumpHandle());
                    // Cleared with the entries, so Form_Deactivate does not try to delete them a
                    // second time.
                    TalkArdExist = false;
                }
            }
            return;
        }
    }
    ApplyOptionButtonChoice(button, other1, other2);
}

// Brings the power, Talkaround and scan controls in line with the buttons. It depends on what the
// buttons show and not on what changed, so activation can run it once for each button. An option
// is switched off when none of the three buttons shows its function.
void RadioWideWindow::ApplyOptionButtonChoice(toolkit::ComboBox& button, toolkit::ComboBox& other1,
                                              toolkit::ComboBox& other2) {
    const auto othersShow = [&](std::string_view text) {
        return other1.Text() == text || other2.Text() == text;
    };
    if (button.Text() == entry::kHiLowPower) {
        optPower[0].SetEnabled(true);
        optPower[1].SetEnabled(true);
    } else if (!othersShow(entry::kHiLowPower)) {
        // Modes are numbered from 1, so a count of 3 covers modes 1, 2 and 3. Without a Hi/Low
        // Power button, field 35 is passed to DisableRSSI for each of them.
        for (std::int32_t m = 1; m <= ModeCount; ++m) {
            DisableRSSI(kAutoPowerField, static_cast<std::int16_t>(m));
        }
        SelectQuietly(optPower[0]);
        optPower[0].SetEnabled(false);
        optPower[1].SetEnabled(false);
    }
    // Stored here on each path, so the forced choice of optPower[0] reaches the codeplug as well
    // as one the user made.
    Store(rw::kStartUpPower, fraPower);

    // The box's Click stores field 83 while the window is bound.
    if (button.Text() == entry::kTalkaround) {
        chkTalkAround.SetEnabled(true);
        chkTalkAround.SetValue(1);
    } else if (!othersShow(entry::kTalkaround)) {
        chkTalkAround.SetValue(0);
        chkTalkAround.SetEnabled(false);
    }

    // Mobiles end here, since cboScanBut and CheckScanButton handle their scan command.
    if (!bPortable) {
        return;
    }
    if (ModeCount >= 2) {
        if (AnyOptionButtonShows(entry::kScanNuisDel)) {
            cmdScan.SetEnabled(true);
            const std::int32_t scanMode = RadioInfo(kScanModeQuery, 1);
            // Both 0 and 255 are taken to mean that no mode is the scan channel.
            if (scanMode != 0 && scanMode != 255) {
                ShowMessageBox("You have a mode declared as a Scan Channel.",
                               "By setting an Option Button to Scan/NuisDel, ",
                               "the Scan Channel will be returned to a", "conventional channel.",
                               kStopIcon, kWarningTitle);
                // The scan mode is turned back while its number is still at hand, and the radio's
                // scan mode is cleared afterwards.
                ReturnScanChannel(scanMode);
                RadioInfo(kClearScanModeQuery, 1);
            }
        } else {
            cmdScan.SetEnabled(false);
        }
        return;
    }
    // With fewer than two modes each button set to Scan/NuisDel falls back to its first entry,
    // which ToFirstEntry also stores.
    for (int b = 0; b < 3; ++b) {
        if (OptionButton(b).Text() == entry::kScanNuisDel) {
            ShowScanNeedsModes();
            ToFirstEntry(OptionButton(b));
        }
    }
    cmdScan.SetEnabled(false);
}

void RadioWideWindow::ReturnScanChannel(std::int32_t mode) {
    // The receive frequency of the mode is stored from a box of this window that reads "0":
    // the engine makes the mode a conventional channel on the band's low limit.
    const auto m = static_cast<std::int16_t>(mode);
    InitPersFld(kRxFrequencyField, txtScanReturn.Handle(), m);
    // Set after InitPersFld has tied the box to the field and before EncipherPersInfo takes the
    // value from it; another order would not store this "0".
    txtScanReturn.SetText("0");
    EncipherPersInfo(kRxFrequencyField, 0, m);
}

// Only informs and refuses nothing: the choice of Selectable H/L stands whatever the answer. Any
// answer but yes silences the message until OnActivate sets Warning again, which a confirmed Reset
// does too.
void RadioWideWindow::ShowMsg() {
    if (!Warning) {
        return;
    }
    const int answer = ShowMessageBox(
        "With an Option Button assigned to Selectable H/L, it requires that the",
        "External Accessory Connector be configured with an output pin assigned",
        "to External Alarm. Also the desired signalling system needs to be configured",
        "for Selectable H/L. Would you like to continue to see this warning message?", kYesNo,
        kWarningTitle);
    Warning = answer == kAnswerYes;
}

// Option board and protocol.

void RadioWideWindow::OnOptionBoardClick(int index) {
    toolkit::ComboBox& board = cboOptBoard[static_cast<std::size_t>(index)];
    if (!bRepeater) {
        const int first = FirstBoardButton();
        // The three arrays run in parallel: entry e has its flag in listed[e] and its place in
        // places[e].
        const std::string_view entries[] = {entry::kSelectableHL, entry::kOptBoardDisable};
        bool* const listed[] = {&bSelectableHLListed, &bOptBoardDisableListed};
        const int places[] = {kSelectableHLIndex, kOptBoardDisableIndex};
        if (board.Text() == entry::kNone) {
            // Buttons that show one of the two entries leave it before the lists change, and the
            // replacement is stored at once.
            for (int b = first; b < 3; ++b) {
                if (OptionButton(b).Text() == entries[0] || OptionButton(b).Text() == entries[1]) {
                    ToFirstEntry(OptionButton(b));
                }
            }
            for (int e = 0; e < 2; ++e) {
                // The first board button stands for all of them, since the entries are added and
                // removed on every button from first on. If it lacks the entry, there is nothing
                // to remove and the flag keeps its value.
                if (FindListItem(entries[e], OptionButton(first)) < 0) {
                    continue;
                }
                for (int b = first; b < 3; ++b) {
                    RemoveButtonEntry(b, entries[e]);
                }
                *listed[e] = false;
            }
        } else {
            // Puts back entries that were taken out under "None". The flag keeps a second change
            // between two real boards from inserting them twice.
            for (int e = 0; e < 2; ++e) {
                if (*listed[e]) {
                    continue;
                }
                for (int b = first; b < 3; ++b) {
                    toolkit::ComboBox& combo = OptionButton(b);
                    // The place is capped at the end of the list: with 4 entries the first text
                    // goes to position 4 and the second to 5, while a list of 6 or more gets them
                    // at 6 and 7.
                    combo.InsertItem(std::min(places[e], combo.Count()), entries[e]);
                }
                *listed[e] = true;
            }
        }
    }
    Store(rw::kOptionBoard, board);
}

// Filters out Clicks raised during binding and choices of the protocol already shown; real changes
// go to ApplyProtocol with the text to return to.
void RadioWideWindow::OnProtocolClick(int index) {
    if (!bEventsOn) {
        return;
    }
    const toolkit::ComboBox& protocol = cboOptProtocal[static_cast<std::size_t>(index)];
    const std::string previous = protocol.TextBeforeChoice();
    if (protocol.Text() == previous) {
        return;
    }
    ApplyProtocol(index, previous);
}

// Ties the option board, the option buttons and the signalling header to the protocol. Called for
// a real choice and, at activation, for the bound one; previous matters when the user declines the
// change to TRUVO 1.0.
void RadioWideWindow::ApplyProtocol(int index, const std::string& previous) {
    sTextOnEntry = previous;
    toolkit::ComboBox& protocol = cboOptProtocal[static_cast<std::size_t>(index)];
    toolkit::ComboBox& board = cboOptBoard[static_cast<std::size_t>(index)];
    // Buttons A and B carry the entry on mobiles and portables 0x0D, C on every kind.
    const int first = bPortable0E ? 2 : 0;
    if (protocol.Text() == entry::kTruvo2) {
        if (FindListItem(entry::kFullSerial, board) >= 0) {
            // TRUVO 2.0 works with the full serial board, so that entry is chosen where the list
            // has it and the box is locked. It stays locked until a change to TRUVO 1.0 is
            // confirmed.
            board.SetText(entry::kFullSerial);
        }
        board.SetEnabled(false);
        Store(rw::kOptionBoard, board);
        for (int b = first; b < 3; ++b) {
            toolkit::ComboBox& combo = OptionButton(b);
            // Guards against a second copy, as the entry may be in the list from the start or from
            // an earlier choice. It is appended here, while the board rule inserts it at a fixed
            // place.
            if (FindListItem(entry::kOptBoardDisable, combo) < 0) {
                combo.AddItem(entry::kOptBoardDisable);
            }
        }
        Truvochk = true;
        // 'Z' means entries of 22 bytes; a numeric tag is the length in force and stays.
        if (GetHDByteCP(0, kSignallingHeader) == kZTag) {
            // Writes the plain length 22 in place of the tag, so the entry size in force does not
            // change; the way back to TRUVO 1.0 sets the tag again.
            SetHDByteCP(0, kSignallingHeader, kTruvo1EntryLength);
        }
    } else if (protocol.Text() == entry::kTruvo1 && Truvochk) {
        // Asked when TRUVO 2.0 has been in force since the window was activated, because that is
        // when the signalling entries may no longer suit TRUVO 1.0.
        const int answer =
            ShowMessageBox("Are you sure you want to change the Protocol to TRUVO 1.0?",
                           "You will need to verify that your signalling systems are",
                           "correctly arranged in the Signalling Window. Refer to help",
                           "for restrictions on Signalling Types.", kYesNo, kWarningTitle);
        if (answer == kAnswerYes) {
            board.SetEnabled(true);
            // Undoes what the TRUVO 2.0 branch did to the buttons; one that shows the entry falls
            // back to its first entry and is stored.
            for (int b = first; b < 3; ++b) {
                RemoveButtonEntry(b, entry::kOptBoardDisable);
            }
            SetHDByteCP(0, kSignallingHeader, kZTag);
            ChangeBlkLngth(kTruvo1EntryLength);
        } else {
            // Back to the protocol before the choice, so the stores below write the old one and
            // the board stays locked.
            SelectQuietly(protocol, sTextOnEntry);
        }
    }
    Store(rw::kProtocol, protocol);
    Store(rw::kOptionBoard, board);
}

// Maximum channels and battery.

void RadioWideWindow::OnChannelsClick(int index) {
    if (!bEventsOn) {
        return;
    }
    // Option 0 allows up to 20 modes: with 20 the change is accepted, with 21 it is refused and
    // the other option is selected again.
    if (index == 0 && ModeCount > 20) {
        ShowMessageBox("Your selection for the maximum number of channels",
                       "allowed, differs from the number of modes",
                       "currently programmed. You must first delete some",
                       "modes, before the change is allowed.", kStopIcon, kWarningTitle);
        SelectQuietly(optChans[1]);
    } else {
        SetChanMax(static_cast<std::int16_t>(index));
        // Read again after SetChanMax, so the scan and power rules go on with the engine's own
        // count.
        ModeCount = RadioInfo(kModeCountQuery, 1);
    }
    Store(rw::kChannels, fraChannels);
}

// Fits the low-battery list to the battery gauge: with the gauge on, "Off" and "Tone" are not
// offered. It also runs while the window is bound, which is why the last step tests bEventsOn.
void RadioWideWindow::OnBatteryClick() {
    if (chkBatGauge.Value() != 0) {
        const std::string shown = cboLowBat.Text();
        // The choice moves to "Light" and is stored before the entries go, so the box is not left
        // showing a text its list has lost.
        if (shown == entry::kOff || shown == entry::kTone) {
            cboLowBat.SetText(entry::kLight);
            Store(rw::kLowBattery, cboLowBat);
        }
        for (const std::string_view text : {entry::kOff, entry::kTone}) {
            if (const std::int16_t at = FindListItem(text, cboLowBat); at >= 0) {
                cboLowBat.RemoveItem(at);
            }
        }
    } else {
        for (const std::string_view text : {entry::kTone, entry::kOff}) {
            // Each text is added just when it is missing, so repeated calls do not fill the list
            // with duplicates.
            if (FindListItem(text, cboLowBat) < 0) {
                cboLowBat.AddItem(text);
            }
        }
    }
    if (bEventsOn) {
        StoreCheck(rw::kBatteryGauge, chkBatGauge);
    }
}

// Time-out timer.

void RadioWideWindow::TimeOutLostFocus() {
    // The typed time is checked when the focus leaves. "12.7" is accepted and cut to "12";
    // unreadable text or a value outside 0 to 255 gives way to the text from entry, and the box is
    // stored in each case.
    const std::optional<double> value = BoxValue(txtTOT.Text());
    if (!value) {
        ShowStatusRange(kValidRange, 0, 255);
        txtTOT.SetText(sTextOnEntry);
    } else if (CheckSingleRange(static_cast<float>(*value), 0, 255)) {
        txtTOT.SetText(WholeNumber(*value));
        ClearStatusMessage();
    } else {
        txtTOT.SetText(sTextOnEntry);
    }
    // Becomes the fallback for the next bad entry and the starting point of a spin from unreadable
    // text.
    sTextOnEntry = txtTOT.Text();
    Store(rw::kTimeOut, txtTOT);
}

// Steps by one and wraps: up from 255 gives 0, down from 0 gives 255. Unreadable text is replaced
// by the remembered one first, and nothing is stored if that is no number either.
void RadioWideWindow::OnTimeOutSpin(bool up) {
    std::optional<double> value = BoxValue(txtTOT.Text());
    if (!value) {
        ShowStatusRange(kValidRange, 0, 255);
        txtTOT.SetText(sTextOnEntry);
        value = BoxValue(sTextOnEntry);
        if (!value) {
            return;
        }
    }
    double next = 0;
    if (up) {
        next = *value >= 255 ? 0 : *value + 1;
    } else {
        next = *value <= 0 ? 255 : *value - 1;
    }
    txtTOT.SetText(WholeNumber(next));
    sTextOnEntry = txtTOT.Text();
    Store(rw::kTimeOut, txtTOT);
}

// Auto-power-adjust threshold: shown in dB, stored by the engine as a step number.

void RadioWideWindow::RssiThresholdToSteps() {
    // With RssiLow at 50, a box that reads 65 becomes step 3. Unreadable text counts as RssiLow
    // and gives step 0. The box then shows the step, so callers follow with RssiStepsToThreshold.
    const double value = BoxValue(txtRSSIThresh.Text()).value_or(RssiLow);
    txtRSSIThresh.SetText(WholeNumber((value - RssiLow) / 5));
    Store(rw::kThreshold, txtRSSIThresh);
}

// The reverse of RssiThresholdToSteps: step 3 with RssiLow at 60 shows 75, and unreadable text
// counts as step 0. It stores nothing.
void RadioWideWindow::RssiStepsToThreshold() {
    const double steps = BoxValue(txtRSSIThresh.Text()).value_or(0);
    txtRSSIThresh.SetText(WholeNumber(RssiLow + 5 * steps));
}

void RadioWideWindow::ThresholdLostFocus() {
    const std::optional<double> value = BoxValue(txtRSSIThresh.Text());
    if (!value) {
        ShowStatusRange(kValidRange, RssiLow, RssiHigh);
        txtRSSIThresh.SetText(sTextOnEntry);
    } else if (CheckValueRange(static_cast<std::int32_t>(std::trunc(*value)), RssiLow, RssiHigh) &&
               std::fmod(*value, 5.0) == 0.0) {
        // Accepted are values within the limits that are multiples of 5: 70 passes, while 72 and
        // 70.5 are refused because no step stands for them.
        txtRSSIThresh.SetText(WholeNumber(*value));
        ClearStatusMessage();
    } else {
        txtRSSIThresh.SetText(sTextOnEntry);
    }
    // The box carries the step number just long enough to be stored, then shows dB again. The
    // entry text is remembered after that, so it is in dB and not in steps.
    RssiThresholdToSteps();
    RssiStepsToThreshold();
    sTextOnEntry = txtRSSIThresh.Text();
}

// Moves one step of 5 dB and wraps at the limits: with the range 60 to 110, up from 110 gives 60
// and down from 60 gives 110. Unreadable text counts as RssiLow, so a spin up from it gives 65.
void RadioWideWindow::OnThresholdSpin(bool up) {
    const double value = BoxValue(txtRSSIThresh.Text()).value_or(RssiLow);
    double next = 0;
    if (up) {
        next = value == RssiHigh ? RssiLow : value + 5;
    } else {
        next = value == RssiLow ? RssiHigh : value - 5;
    }
    txtRSSIThresh.SetText(WholeNumber(next));
    RssiThresholdToSteps();
    RssiStepsToThreshold();
    sTextOnEntry = txtRSSIThresh.Text();
}

// The controls' events.

void RadioWideWindow::ConnectGeneralRules() {
    // Makes a Click handler that stores one field while bEventsOn is true. It keeps a reference to
    // the control, so it may be given the window's own controls but no temporary.
    const auto stored = [this](std::int16_t field, const toolkit::Control& control) {
        return [this, field, &control] {
            if (bEventsOn) {
                Store(field, control);
            }
        };
    };
    // The same guard for check boxes, which are stored through StoreCheck.
    const auto checked = [this](std::int16_t field, const toolkit::CheckBox& box) {
        return [this, field, &box] {
            if (bEventsOn) {
                StoreCheck(field, box);
            }
        };
    };
    for (int i = 0; i < 2; ++i) {
        // Both option buttons of a pair store through their frame, because the frame is what was
        // bound to the field.
        optMute[i].Click.Connect(stored(rw::kMute, fraMute));
        optPower[i].Click.Connect(stored(rw::kStartUpPower, fraPower));
        optPowerUp[i].Click.Connect(stored(rw::kPowerUp, fraPowerUp));
        optVox[i].Click.Connect(stored(rw::kVox, fraVox));
        optChans[i].Click.Connect([this, i] { OnChannelsClick(i); });
        // The display option has no Click rule; it reaches the codeplug when the focus leaves it
        // or when CommitPending runs.
        leaveCommit_.Track(optDisplay[i], {}, [this] { Store(rw::kDisplay, fraDisplay); });
    }
    chkTOTRekey.Click.Connect(checked(rw::kRekey, chkTOTRekey));
    chkTalkAround.Click.Connect(checked(rw::kTalkaroundCsq, chkTalkAround));
    chkHandset[0].Click.Connect(checked(rw::kHandset, chkHandset[0]));
    chkBatGauge.Click.Connect([this] { OnBatteryClick(); });
    cboBatType.Click.Connect(stored(rw::kBatteryType, cboBatType));
    cboBatOffset.Click.Connect(stored(rw::kBatteryOffset, cboBatOffset));
    cboLowBat.Click.Connect(stored(rw::kLowBattery, cboLowBat));
    cboRSSITimer.Click.Connect(stored(rw::kPowerTimer, cboRSSITimer));
    cboAcesory.Click.Connect(stored(rw::kAccessories, cboAcesory));

    for (int button = 0; button < 3; ++button) {
        toolkit::ComboBox& combo = OptionButton(button);
        combo.DropDown.Connect([this, &combo] { sPreviousButtonText = combo.Text(); });
        combo.Click.Connect([this, button] { OnOptionButtonClick(button); });
        // The Click applies the rules and the leaving stores the field, so an option button's own
        // choice reaches the codeplug later than its side effects on power and Talkaround.
        leaveCommit_.Track(
            combo, {}, [this, button] { Store(OptionButtonField(button), OptionButton(button)); });
    }
    // The Click just switches the scan command; the field itself is stored on leaving, like those
    // of the option buttons.
    cboScanBut.Click.Connect([this] { cmdScan.SetEnabled(cboScanBut.Text() != entry::kNull); });
    leaveCommit_.Track(cboScanBut, {}, [this] { Store(rw::kScanButton, cboScanBut); });

    cboOptBoard[0].Click.Connect([this] { OnOptionBoardClick(0); });
    cboOptProtocal[0].DropDown.Connect([this] { sTextOnEntry = cboOptProtocal[0].Text(); });
    cboOptProtocal[0].Click.Connect([this] { OnProtocolClick(0); });

    const auto keepText = [this](const toolkit::TextBox& box) {
        return [this, &box] { sTextOnEntry = box.Text(); };
    };
    const auto decimalKeys = [](toolkit::TextBox& box) {
        // Enter is kept from the filter; each other key is judged against the text already in the
        // box.
        box.KeyPress.Connect([&box](int& key) {
            if (key != '\r') {
                FilterDecimalKey(key, box.Text());
            }
        });
    };
    // The same text box pattern as the power delay: remember on entry, check and store on leaving.
    // The spin buttons store by themselves.
    leaveCommit_.Track(txtTOT, keepText(txtTOT), [this] { TimeOutLostFocus(); });
    decimalKeys(txtTOT);
    spnTOT.SpinUp.Connect([this] { OnTimeOutSpin(true); });
    spnTOT.SpinDown.Connect([this] { OnTimeOutSpin(false); });
    leaveCommit_.Track(txtRSSIThresh, keepText(txtRSSIThresh), [this] { ThresholdLostFocus(); });
    decimalKeys(txtRSSIThresh);
    spnRSSI.SpinUp.Connect([this] { OnThresholdSpin(true); });
    spnRSSI.SpinDown.Connect([this] { OnThresholdSpin(false); });

    cmdScan.Click.Connect([] {
        std::int16_t command = kScanCommand;
        std::int16_t resources = kResourcesForScan;
        frmMainMen().ProcessCommand(command, resources);
    });
}

// Leaving, closing and Reset.

bool RadioWideWindow::CommitPendingEdit() {
    // Runs the leave action still open for the focused control, so a value typed but not yet left
    // is checked and stored like any other.
    leaveCommit_.CommitPending();
    return true;
}

bool RadioWideWindow::Form_Deactivate() {
    // What the focused control shows reaches the codeplug before the checks.
    leaveCommit_.CommitPending();
    // Cleared after the pending edit is stored, and before the closing checks that may still
    // change the codeplug.
    bRadioWideActive = false;
    std::int16_t result = 0;
    if (bMobile || bRepeater) {
        // Portables are left out because their accessory tab is disabled and its fields are not
        // bound.
        Store(rw::kAccCustom, txtAccCustom);
    }
    if (!bRepeater) {
        StoreCheck(rw::kTalkaroundCsq, chkTalkAround);
    }
    if (AnyOptionButtonShows(entry::kTalkaround)) {
        errorknown = false;
    } else if (TalkArdExist) {
        // Talkaround entries exist but no button shows the function any more, so their memory is
        // given back. TalkArdExist is cleared on success alone, so a failed removal is tried again
        // the next time the window is left.
        result = DelSystem(1, kTalkaroundArea);
        if (result < kImageFull) {
            AssembleInfo(DumpHandle());
            AnalysisCP(DumpHandle());
            TalkArdExist = false;
        }
    }
    // The result is still 0 when nothing had to be removed, so these messages belong to a failed
    // removal. The window is left all the same.
    if (result == kImageFull || result == 2 * kImageFull) {
        ShowStatusMessageNow(kCodeplugFull);
    } else if (result == kMinimumReached) {
        ShowStatusMessageNow(kAreaMinimum);
    }
    return true;
}

// Does the leaving work first, then unloads. The flag is set before UnloadWindow so that it
// already holds during the unload, and it is taken back if the window stays open.
void RadioWideWindow::OnClose() {
    Form_Deactivate();
    bLeftByClose = true;
    if (!UnloadWindow()) {
        bLeftByClose = false;
    }
}

void RadioWideWindow::OnReset() {
    // On a repeater's third tab Reset covers the CWID fields alone and asks nothing. The saved
    // block is brought back before the fields are bound, and the events are held so that showing
    // them stores nothing.
    if (bRepeater && sstbRadwide.Tab() == 2) {
        UnCache(8, 0);
        const EventsHeld held{bEventsOn};
        BindCwidFields();
        return;
    }
    const int answer =
        ShowMessageBox("Resetting the RadioWide Configuration window will return",
                       "all your values for General Options, External Accessories",
                       "and Advance Options to their last saved value.",
                       "Are you sure you want to reset the RadioWide Configuration window?",
                       kYesNoStop, kWarningTitle);
    if (answer == kAnswerYes) {
        // The saved values come back first, then the whole activation runs, so the controls, lists
        // and flags are rebuilt from them and not from what the window showed.
        UnCache(kRadioWideBlock, 0);
        OnActivate();
    }
}

}  // namespace veskar
