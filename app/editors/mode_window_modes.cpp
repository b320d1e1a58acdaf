// The Mode window's set-up, the bindings per radio kind, the moves between modes, Add, Delete,
// Copy, Reset, Print, Scan and Close, and the checks when the window is left.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "editors/events_held.h"
#include "editors/mode_entry_keys.h"
#include "editors/mode_window.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/scan_form.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/activation.h"
#include "toolkit/geometry.h"

namespace veskar {
namespace {

using namespace mode_field;

// Keeps the Mode window's controls, the current mode number nCurMode and the engine's data in
// step. A new mode number goes into txtActivePers, whose Change handler loads that mode: the
// controls are bound to it first, then the rules for the radio kind are applied to what they show.
// A control must be bound before its field is stored. bEventsOn is off while code fills controls
// or moves tabs, so that this does not pass for user input. Add, Delete and Copy change the
// engine's data first and refresh the window afterwards. Leaving commits the pending edit and runs
// checks that can hold the user back.
constexpr std::int16_t kModeArea = 3;
constexpr std::int16_t kTalkaroundArea = 7;
constexpr std::int16_t kRadioWideBytes = 3;  // GetByteCP and DecipherBit: the radio-wide block
constexpr std::int16_t kTalkaroundCode = 9;  // an option button set to talkaround
constexpr std::int16_t kRepeaterTxInhibitOff = 101;

// Add's and the talkaround add's results besides a count.
constexpr std::int16_t kFull = 256;
// The result codes start at 256, clear of the counts, so UpdateTalkaroundArea can test for success
// with result < kFull.
constexpr std::int16_t kMaximum = 512;
constexpr std::int16_t kTalkaroundNotDerived = 1024;

// Status texts.
constexpr std::int16_t kAtMaximum = 16;
constexpr std::int16_t kAtMinimum = 15;
constexpr std::int16_t kNotValidEntry = 23;
constexpr std::int16_t kValidRange = 80;
constexpr std::int16_t kCodeplugFull = 120;
constexpr std::int16_t kDeleteSuccessful = 122;
constexpr std::int16_t kOperationAborted = 126;
constexpr std::int16_t kCopySuccessful = 134;
constexpr std::int16_t kLastConventional = 136;

// RadioInfo queries.
constexpr std::int16_t kModeCount = 2;
constexpr std::int16_t kScanMode = 8;
constexpr std::int16_t kPowerByOptionButton = 11;
constexpr std::int16_t kMaximumModes = 12;
constexpr std::int16_t kLocalDistanceByOptionButton = 255;
// An answer to the kScanMode query, unlike the 255 above, which is itself a query number. OnDelete
// treats this answer like 0.
constexpr std::int32_t kScanByOptionButton = 255;

constexpr int kErrorFlags = 48;

// The layout rule: by the tab rows that the mode count needs.
struct ModeCountBand {
    std::int32_t fromCount;
    int personalityTop;
    int tabHeight;
    int infoTop;
};
// Ordered from the highest threshold down, because ArrangeForModeCount takes the first band whose
// fromCount is reached. 12 modes fail 17 and match 9, so the personality frame goes to 640. The 0
// row must stay last, or it would catch the larger counts too.
constexpr ModeCountBand kBands[] = {
    {17, 940, 5400, 5400}, {9, 640, 5100, 5100}, {0, 340, 4800, 4800}};

// Writes only on a difference, so arranging again leaves a well-placed control untouched.
void SetTopWhenDifferent(toolkit::Control& control, int top) {
    if (toolkit::Top(control) != top) {
        toolkit::SetTop(control, top);
    }
}

// A text that is wholly a decimal number.
bool ParseNumber(const std::string& text, double& value) {
    if (text.empty()) {
        return false;
    }
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The end check refuses trailing text: "3x" yields 3 but stops before the x. "2.5" passes, and
    // OnCopyOk rounds it.
    return result.ec == std::errc() && result.ptr == end;
}

void RaiseWindow(const std::string& name) {
    if (toolkit::Window* const window = FindForm(name)) {
        window->Show();
    }
}

}  // namespace

// Writes to nCurMode, so code that is about to change the current mode must store first. The
// control must already be bound through LoadModeControls.
std::int16_t ModeWindow::Store(std::int16_t field, const toolkit::Control& /*control*/) {
    // The engine reads the control bound last to the field; the value argument is unused.
    return EncipherPersInfo(field, 0, nCurMode);
}

// The bind also fills the control from the mode: LoadModeControls reads the frequency boxes
// straight after it.
void ModeWindow::Rebind(std::int16_t field, const toolkit::Control& control) {
    InitPersFld(field, control.Handle(), nCurMode);
}

// Reads the label, not the engine. atoi gives 0 for a text without a number, and OnDelete then
// refuses.
std::int32_t ModeWindow::ShownModeCount() const {
    return std::atoi(lblMaxPers.Text().c_str());
}

// Keeps TotPers and the label equal: ArrangeForModeCount reads the first, ShownModeCount the
// second.
void ModeWindow::SetModeCount(std::int32_t count) {
    TotPers = count;
    lblMaxPers.SetText(std::to_string(count));
}

// Set-up.

void ModeWindow::EnterModeWindow() {
    bEntered = true;
    SetStatusCode("MODE");
    frmMainMen().txtStatusMessage.SetText(" ");
    nLastTypedField = 0;
    // The baseline that RunLeavingChecks compares with the count on leaving, to notice that modes
    // were lost.
    nModesAtEntry = static_cast<std::int16_t>(RadioInfo(kModeCount, 1));
    SetModeCount(RadioInfo(kModeCount, 1));
    ShowKindFrames();
    LoadCurrentMode();
    ShowModeTabs();
    ArrangeForModeCount();
}

// Hides the whole set first so that nothing remains from another radio kind, then shows the frames
// of the first kind flag that is set. With no flag set, they stay hidden.
void ModeWindow::ShowKindFrames() {
    for (toolkit::Frame* const frame :
         {&fraChanType, &fraLCDDisp, &fraEchoDisplay, &fraTot, &fraRXFESelect, &fraLocDist,
          &fraPortable, &fraPhoneSigSys}) {
        frame->SetVisible(false);
    }
    if (bMobile) {
        fraLCDDisp.SetVisible(true);
        fraPhoneSigSys.SetVisible(true);
        fraLocDist.SetVisible(true);
    } else if (bPortable) {
        // A maximum of 2 modes hides the frame on a portable, 3 shows it.
        fraPhoneSigSys.SetVisible(RadioInfo(kMaximumModes, 1) > 2);
        fraPortable.SetVisible(true);
    } else if (bRepeater) {
        fraEchoDisplay.SetVisible(true);
        fraTot.SetVisible(true);
    }
}

// Makes the number in txtActivePers current. nCurMode is set before the binds, which use it, and
// the kind rules come after them, since they read the freshly filled controls. The typed-alias
// mark is dropped, so a pending alias must be committed before this runs.
void ModeWindow::LoadCurrentMode() {
    bAliasTyped = false;
    nCurMode = static_cast<std::int16_t>(std::atoi(txtActivePers.Text().c_str()));
    LoadModeControls();
    ApplyKindRules();
    UpdatePowerControls();
}

void ModeWindow::LoadModeControls() {
    bEventsOn = false;
    // Has the engine take the copy that OnReset puts back with UnCache. Each load takes it anew,
    // so Reset returns to the last load of the mode, not to the state when the window was entered.
    Cache(kModeArea, nCurMode);

    Rebind(kRxFrequency, txtFreq[0]);
    Rebind(kRxSquelchType, cboSquelchType[0]);
    Rebind(kRxSquelchCode, cboSquelchCode[0]);
    Rebind(kSignallingSystem, cboSigSysNum[0]);
    Rebind(kTxFrequency, txtFreq[1]);
    // The transmit side is off for a blank transmit frequency; the scan mode leaves it as it is.
    if (txtFreq[0].Text() != entry_texts::kScan) {
        // Judges the text just bound into txtFreq[1]. Moved above that bind, it would go by the
        // previous mode's frequency.
        EnableTransmitControls(!entry_texts::IsBlankTransmit(txtFreq[1].Text()));
    }

    Rebind(kTxSquelchType, cboSquelchType[1]);
    Rebind(kTxSquelchCode, cboSquelchCode[1]);
    Rebind(kGenericSystem, cboSigSysNum[1]);
    Rebind(kChannelSpacing, fraChanSp);
    Rebind(kCompanding, chkCompanding);
    Rebind(kPower, fraPower);
    Rebind(kBusyChannel, chkBusyChan);
    Rebind(kTxInhibit, chkTXInhibit);

    if (bMobile) {
        Rebind(kLocalDistance, fraLocDist);
    }
    // StoreModeFields makes the same split by kind, because a store needs a control bound to its
    // field. A field added here for one kind must be stored there for that kind only.
    if (bRepeater) {
        Rebind(kLedAlias, txtChanAlias);
        Rebind(kTimeOut, txtTot);
        Rebind(kFrontEnd, fraRXFESelect);
    } else {
        Rebind(kSimpleSelcall, chkSimpleSelcall);
        Rebind(kPhoneSystem, cboPhoneSysNum);
        Rebind(kDisplayChoice, fraLCDDisp);
        Rebind(kAlias, cboAlias);
    }
    if (bPortable) {
        Rebind(kBatterySaver, cboBatterySaver);
        Rebind(kDynamicAudio, chkDyAudioLevel);
        Rebind(kVox, chkVOX);
        Rebind(kAutoPower, chkRSSI);
        Rebind(kPortableState36, fraLocDist);
        Rebind(kPortableState37, fraPortable);
        // The field has two frames. The engine reads the one bound last, so a store takes
        // fraChanType as long as nothing rebinds the field.
        Rebind(kPortableState37, fraChanType);
    }
    bEventsOn = true;
}

void ModeWindow::ApplyKindRules() {
    if (bRepeater) {
        chkSimpleSelcall.SetVisible(false);
        // The bit belongs to the radio, not to a mode, hence index 0. Once set, it disables both
        // boxes whichever mode is shown.
        const bool off = DecipherBit(kRepeaterTxInhibitOff, 0, kRadioWideBytes) != 0;
        chkTXInhibit.SetEnabled(!off);
        chkBusyChan.SetEnabled(!off);
        return;
    }
    chkSimpleSelcall.SetVisible(true);
    // Goes by the display button as the bind left it, so this must run after LoadModeControls.
    cboAlias.SetVisible(!optLCD[0].Value());
    if (bMobile) {
        const bool chosenPerMode = RadioInfo(kLocalDistanceByOptionButton, 1) != 0;
        fraLocDist.SetEnabled(chosenPerMode);
        for (const int index : optLocDX.Indices()) {
            optLocDX[index].SetEnabled(chosenPerMode);
        }
    }
    if (bPortable) {
        ApplyPortableChannelType(txtFreq[0].Text() == entry_texts::kScan);
    }
}

// The power buttons and chkRSSI exclude each other: a nonzero answer opens the buttons and shuts
// the box, zero does the reverse.
void ModeWindow::UpdatePowerControls() {
    const bool chosenPerMode = RadioInfo(kPowerByOptionButton, 1) != 0;
    fraPower.SetEnabled(chosenPerMode);
    for (const int index : optPwr.Indices()) {
        optPwr[index].SetEnabled(chosenPerMode);
    }
    chkRSSI.SetEnabled(!chosenPerMode);
}

void ModeWindow::ShowModeTabs() {
    bEventsOn = false;
    const std::int32_t count = RadioInfo(kModeCount, 1);
    for (int tab = 0; tab < kModeTabs; ++tab) {
        // Tabs count from 0 and modes from 1: with 3 modes, tabs 0 to 2 are shown and the others
        // hidden.
        tabPers.SetTabVisible(tab, tab < count);
    }
    bEventsOn = true;
}

// Works from TotPers, so SetModeCount must come first when the count has changed.
void ModeWindow::ArrangeForModeCount() {
    for (const ModeCountBand& band : kBands) {
        if (TotPers >= band.fromCount) {
            SetTopWhenDifferent(fraPersonality, band.personalityTop);
            if (toolkit::Height(tabPers) != band.tabHeight) {
                toolkit::SetHeight(tabPers, band.tabHeight);
            }
            SetTopWhenDifferent(fraInfo, band.infoTop);
            // The copy frame stands beside the button bar.
            SetTopWhenDifferent(fraCopyMode, band.infoTop);
            return;
        }
    }
}

void ModeWindow::ReloadMode() {
    LoadCurrentMode();
    ShowModeTabs();
    ArrangeForModeCount();
}

// Add, Delete, Copy and Reset each call this after the engine has changed the modes and before the
// window shows them. Repeaters skip the search.
void ModeWindow::FindScanMode() {
    if (bMobile || bPortable) {
        FindScanChan(0);
    }
}

// Moves between modes.

void ModeWindow::SelectTabQuietly(int tab) {
    const EventsHeld held{bEventsOn};
    tabPers.SetTab(tab);
}

// Mode 5 is tab 4. The tab moves with events off, so OnTabClick stays out of it, and the text
// change then loads the mode.
void ModeWindow::SelectModeTab(int mode) {
    bEventsOn = false;
    tabPers.SetTab(mode - 1);
    bEventsOn = true;
    txtActivePers.SetText(std::to_string(mode));
}

void ModeWindow::OnTabClick(int previousTab) {
    if (!bEventsOn) {
        return;
    }
    // The alias commit clears nLastTypedField: the box typed into is taken before it runs.
    const std::int16_t typed = nLastTypedField;
    // The tab has already moved, but nCurMode still names the mode being left, so this commit and
    // those below go to the right mode. Setting txtActivePers must therefore stay last.
    CommitAlias();
    switch (typed) {
        case kRxFrequency:
            FrequencyLostFocus(0);
            break;
        case kTxFrequency:
            FrequencyLostFocus(1);
            break;
        case kTimeOut:
            TimeOutLostFocus();
            break;
        case kLedAlias:
            LedAliasLostFocus();
            break;
        default:
            break;
    }
    const int tab = tabPers.Tab();
    // With 3 modes the highest tab allowed is 2. A click beyond it goes back to the former tab and
    // loads nothing.
    if (tab > ShownModeCount() - 1) {
        SelectTabQuietly(previousTab);
        return;
    }
    txtActivePers.SetText(std::to_string(tab + 1));
}

void ModeWindow::OnActivePersChange() {
    if (txtActivePers.Text().empty()) {
        txtActivePers.SetText("1");  // its own Change shows the mode
        // The nested Change has already loaded mode 1, so going on would load it twice.
        return;
    }
    LoadCurrentMode();
    ArrangeForModeCount();
}

// Add, Delete, Copy, Reset.

void ModeWindow::StoreModeFields() {
    Store(kRxSquelchType, cboSquelchType[0]);
    Store(kRxSquelchCode, cboSquelchCode[0]);
    Store(kTxSquelchType, cboSquelchType[1]);
    Store(kTxSquelchCode, cboSquelchCode[1]);
    Store(kPower, fraPower);
    // The busy-channel bit from the box that shows it: transmit inhibit under carrier squelch.
    if (cboSquelchType[0].Text() == entry_texts::kCarrier) {
        Store(kTxInhibit, chkTXInhibit);
    } else {
        Store(kBusyChannel, chkBusyChan);
    }
    if (bRepeater) {
        Store(kLedAlias, txtChanAlias);
        Store(kTimeOut, txtTot);
    } else {
        // Bound on mobiles and portables only.
        Store(kSimpleSelcall, chkSimpleSelcall);
    }
    if (bPortable) {
        Store(kDynamicAudio, chkDyAudioLevel);
        Store(kVox, chkVOX);
    }
    Store(kCompanding, chkCompanding);
}

void ModeWindow::OnAdd() {
    CommitAlias();
    // Brings the engine up to date while nCurMode is still the old mode. After SelectModeTab the
    // same stores would go to the new one.
    StoreModeFields();
    const std::int16_t result = AddSystem(kModeArea);
    // Both refusals return before the refresh, so the count, the tabs and the current mode stay as
    // they were.
    if (result == kFull) {
        ShowStatusMessageNow(kCodeplugFull);
        ShowMessageBox("You do not have enough space to add any more",
                       "personalities. To free up space you can delete",
                       "from the phone list, alias list, or signalling",
                       "systems. Also, removing Talkaround can free up space.", kOkOnly,
                       kWarningTitle);
        return;
    }
    if (result == kMaximum) {
        ShowStatusMessageNow(kAtMaximum);
        ShowMessageBox("You have reached the maximum number of modes",
                       "allowed. No new modes will be added.", " ", " ", kOkOnly, kWarningTitle);
        return;
    }
    // The new mode copies mode 1, its scan marker too: the first marked mode keeps it.
    FindScanMode();
    // Any other result than a count (no talkaround entry for the new mode) still added it.
    const std::int32_t count =
        result >= 1 && result <= kModeTabs ? result : RadioInfo(kModeCount, 1);
    // AssembleInfo and then AnalysisCP follow the adds and deletes in this order. Copy and Reset,
    // which keep the number of modes, go without them.
    AssembleInfo(HandleArgument(txtProfile));
    AnalysisCP(HandleArgument(txtProfile));
    frmMainMen().txtStatusMessage.SetText("Added mode #" + std::to_string(count) + " to the list.");
    tabPers.SetTabVisible(static_cast<int>(count) - 1, true);
    SetModeCount(count);
    SelectModeTab(static_cast<int>(count));
    // From mode 10 up, a repeater's new mode gets its own number as alias, so mode 12 gets "12".
    // This must follow SelectModeTab, which makes the new mode current, or the former mode's alias
    // would be overwritten.
    if (bRepeater && count >= 10) {
        txtChanAlias.SetText(std::to_string(count));
        Store(kLedAlias, txtChanAlias);
    }
    ArrangeForModeCount();
}

void ModeWindow::OnDelete() {
    const std::int32_t count = ShownModeCount();
    if (count < 2) {
        ShowStatusMessageNow(kAtMinimum);
        return;
    }
    if (count == 2) {
        const std::int32_t scanMode = RadioInfo(kScanMode, 1);
        // With two modes of which one is the scan mode, the other is the last conventional one.
        // The delete is refused whichever of them is current. 0 and 255 let it go on.
        if (scanMode != 0 && scanMode != kScanByOptionButton) {
            ShowStatusMessage(kLastConventional);
            return;
        }
    }
    const std::int16_t mode = nCurMode;
    if (ShowMessageBox("Deleting Mode " + std::to_string(mode), "Do you want to continue ?", " ",
                       " ", kYesNoStop, kWarningTitle) != kAnswerYes) {
        return;
    }
    // The button is set without its event, so its handler is called by hand. This happens while
    // the mode still exists, before DelSystem.
    if (optLCD[1].Value()) {
        SelectQuietly(optLCD[0]);
        OnDisplayChoiceClick(0);
    }
    DelSystem(mode, kModeArea);
    FindScanMode();
    AssembleInfo(HandleArgument(txtProfile));
    AnalysisCP(HandleArgument(txtProfile));
    ShowStatusMessage(kDeleteSuccessful);

    SetModeCount(count - 1);
    bEventsOn = false;
    // TotPers is already reduced and so names the tab to hide: going from 5 modes to 4 hides tab
    // 4, the fifth.
    tabPers.SetTabVisible(static_cast<int>(TotPers), false);
    bEventsOn = true;
    if (mode > 1) {
        SelectModeTab(mode - 1);
    } else {
        txtActivePers.SetText("");
    }
    ArrangeForModeCount();
    ShowStatusMessage(kDeleteSuccessful);
}

void ModeWindow::OnCopy() {
    ClearStatusMessage();
    txtFrom.SetText(std::to_string(nCurMode));
    fraCopyMode.SetVisible(true);
    // Locked while the copy frame is open. A successful copy or Cancel unlocks it, while a refused
    // entry leaves the frame open for correction.
    fraInfo.SetEnabled(false);
}

void ModeWindow::OnCopyOk() {
    double from = 0;
    double to = 0;
    if (!ParseNumber(txtFrom.Text(), from) || !ParseNumber(txtTo.Text(), to)) {
        ShowStatusMessageNow(kNotValidEntry);
        return;
    }
    const std::int32_t count = RadioInfo(kModeCount, 1);
    if (from < 1 || from > count || to < 1 || to > count) {
        ShowStatusRange(kValidRange, 1, static_cast<float>(count));
        return;
    }
    // Halves round up here, so 2.5 becomes 3. The range was checked before rounding, but its
    // limits are whole numbers, so rounding cannot leave it: with 4 modes, 3.6 becomes 4.
    const auto source = static_cast<std::int16_t>(std::lround(from));
    const auto destination = static_cast<std::int16_t>(std::lround(to));
    CopySys(kModeArea, source, destination);
    FindScanMode();
    ShowStatusMessage(kCopySuccessful);
    fraInfo.SetEnabled(true);
    fraCopyMode.SetVisible(false);
    // Only overwriting the mode on screen makes the controls out of date.
    if (destination == nCurMode) {
        LoadCurrentMode();
        ArrangeForModeCount();
    }
}

void ModeWindow::OnCopyCancel() {
    ShowStatusMessage(kOperationAborted);
    fraInfo.SetEnabled(true);
    fraCopyMode.SetVisible(false);
}

void ModeWindow::OnReset() {
    UnCache(kModeArea, nCurMode);
    FindScanMode();
    // Without the reload, the controls would go on showing the edits just discarded.
    ReloadMode();
}

// Print, Scan, Close.

void ModeWindow::OnPrint() {
    if (CheckFreeResources(kResourcesAllowed)) {
        Forms().Get("frmPrintMode").Show();
    }
}

void ModeWindow::OnScan() {
    if (CheckFreeResources(kResourcesAllowed)) {
        ShowScanFeatures();
    }
}

void ModeWindow::OnClose() {
    Form_Deactivate();
    // Set before the unload and taken back if that returns false, so the mark stands only for a
    // close that went through.
    bLeftByClose = true;
    if (!UnloadWindow()) {
        bLeftByClose = false;
    }
}

// Leaving the window.

bool ModeWindow::Form_Deactivate() {
    // A message box or window opened by the checks can deactivate this window again. The nested
    // call returns here at once and does not repeat the checks.
    if (bLeaving) {
        return true;
    }
    bLeaving = true;
    const bool committed = CommitPendingEdit();
    // The two results are kept apart so that a failed commit does not skip the checks, as a single
    // && expression would.
    const bool passed = RunLeavingChecks();
    bLeaving = false;
    if (!(committed && passed) && toolkit::ActivationTracker::Instance().Active() == this) {
        // The warning opened no other window: this one is still the active window, and the
        // next Radio > Program runs the checks again.
        bModeActive = true;
    }
    return committed && passed;
}

bool ModeWindow::RunLeavingChecks() {
    bEntered = false;
    bRxCodeTyped = false;
    nModesNow = static_cast<std::int16_t>(RadioInfo(kModeCount, 1));
    bModeActive = false;
    if (bRepeater) {
        return true;
    }
    // Only a net loss counts. With 6 modes at entry, 4 now and a priority channel of 5, the first
    // warning appears.
    if (nModesAtEntry > nModesNow) {
        bool warned = false;
        if (nModesNow < ScanPriorityChannel || nModesNow < ScanHomeChannel) {
            ShowMessageBox("You have changed the number of personalites.",
                           "This does not match the selections you have",
                           "set for Priority or Home Channel. You need",
                           "to verify the settings on the Scan window.", kStopIcon, kWarningTitle);
            warned = true;
        } else if (nModesNow < ScanModeCount) {
            ShowMessageBox("You have changed the number of personalites.",
                           "This does not match the selections you have",
                           "set for your scan list. You need to",
                           "verify the settings on the Scan window.", kStopIcon, kWarningTitle);
            warned = true;
        }
        if (warned) {
            // A stop box answers OK only. The talkaround entries wait for the next pass.
            if (CheckFreeResources(kResourcesAllowed)) {
                ShowScanFeatures();
            }
            return false;
        }
    }
    return UpdateTalkaroundArea();
}

// Returns true when no option button uses talkaround or when the area was added. Otherwise it
// warns, raises the radio-wide window if it is found, and returns false to hold up the leaving.
bool ModeWindow::UpdateTalkaroundArea() {
    bool talkaround = false;
    for (const std::int16_t offset : {5, 6, 7}) {
        talkaround = talkaround || GetByteCP(offset, 0, kRadioWideBytes) == kTalkaroundCode;
    }
    if (!talkaround) {
        return true;
    }
    const std::int16_t result = AddSystem(kTalkaroundArea);
    if (result < kFull) {
        AssembleInfo(0);
        AnalysisCP(0);
    }
    if (result == kFull || result == kMaximum) {
        ShowStatusMessageNow(kCodeplugFull);
        if (DelSystem(1, kTalkaroundArea) < kFull) {
            AssembleInfo(0);
            AnalysisCP(0);
        }
    } else if (result == kTalkaroundNotDerived) {
        ShowMessageBox("Talkaround could not be encoded into the codeplug.",
                       "Try another RX frequency or disable Talkaround.", " ", " ", kErrorFlags,
                       "Error");
    } else {
        // A count leaves here. The two failure branches above fall through to the option button
        // message.
        return true;
    }
    ShowMessageBox("An Option Button is set to TalkAround",
                   "and you do not have enough memory to add",
                   "TalkAround. You need to remove TalkAround", "as an Option Button choice.",
                   kStopIcon, kWarningTitle);
    if (CheckFreeResources(kResourcesAllowed)) {
        RaiseWindow("frmRadWide");
    }
    return false;
}

}  // namespace veskar
