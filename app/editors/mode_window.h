// The Mode window frmMode: one mode of the radio at a time, chosen by the tabs "Mode 1" to
// "Mode 24", with one set of controls (fraPersonality, laid over the tab control) bound to the
// engine's mode fields of the mode shown. The window keeps no mode data: every edit is stored
// in the engine at once.
//
// mode_window.cpp builds the controls and connects the window's own events;
// mode_window_modes.cpp holds the set-up, the moves between modes, Add, Delete, Copy, Reset and
// the leaving checks; mode_entry_rules.cpp what each control does when it is edited.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/editor_form.h"
#include "shell/pending_edit.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/control_array.h"
#include "toolkit/frame.h"
#include "toolkit/help_button.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/spin_button.h"
#include "toolkit/tab_dialog.h"
#include "toolkit/text_box.h"

namespace veskar {

inline constexpr std::string_view kModeCaption = "Mode";
inline constexpr int kModeTabs = 24;

// Mode field identifiers the window binds and stores.
namespace mode_field {
inline constexpr std::int16_t kChannelType = 2;
inline constexpr std::int16_t kRxFrequency = 4;
inline constexpr std::int16_t kTxFrequency = 5;
inline constexpr std::int16_t kRxSquelchType = 6;
inline constexpr std::int16_t kRxSquelchCode = 7;
inline constexpr std::int16_t kTxSquelchType = 11;
inline constexpr std::int16_t kTxSquelchCode = 12;
inline constexpr std::int16_t kBusyChannel = 16;
inline constexpr std::int16_t kLocalDistance = 17;
inline constexpr std::int16_t kBatterySaver = 18;
inline constexpr std::int16_t kPhoneSystem = 19;
inline constexpr std::int16_t kSignallingSystem = 21;
inline constexpr std::int16_t kGenericSystem = 23;
inline constexpr std::int16_t kPower = 25;
inline constexpr std::int16_t kSimpleSelcall = 26;
inline constexpr std::int16_t kDynamicAudio = 27;
inline constexpr std::int16_t kVox = 28;
inline constexpr std::int16_t kTxInhibit = 29;
inline constexpr std::int16_t kCompanding = 30;
inline constexpr std::int16_t kChannelSpacing = 32;
inline constexpr std::int16_t kDisplayChoice = 33;
inline constexpr std::int16_t kAlias = 34;
inline constexpr std::int16_t kAutoPower = 35;
inline constexpr std::int16_t kPortableState36 = 36;
inline constexpr std::int16_t kPortableState37 = 37;
inline constexpr std::int16_t kRxStepUp = 38;
inline constexpr std::int16_t kRxStepDown = 39;
inline constexpr std::int16_t kTxStepUp = 40;
inline constexpr std::int16_t kTxStepDown = 41;
inline constexpr std::int16_t kLedAlias = 42;
inline constexpr std::int16_t kTimeOut = 43;
inline constexpr std::int16_t kFrontEnd = 44;
}  // namespace mode_field

void DefineEditorForms();

class ModeWindow final : public EditorForm, public PendingEditForm {
public:
    ModeWindow();
    ~ModeWindow() override;

    // Number of modes as last counted by the window.
    std::int32_t TotPers = 0;

    bool Form_Deactivate() override;
    // Runs once the LostFocus logic of the control holding the window's focus and the alias
    // commit, for moves that take no focus (menus, closing); false when the entry was refused.
    bool CommitPendingEdit() override;

    // The tabs and the control set over them.
    toolkit::TabDialog tabPers{*this, kModeTabs};
    toolkit::Frame fraPersonality{*this};

    // Mode number: typing refused, PageUp and PageDown move.
    toolkit::Frame Frame1{static_cast<toolkit::Control&>(fraPersonality)};
    toolkit::TextBox txtActivePers{Frame1};
    toolkit::Label Label11{Frame1};  // "of"
    toolkit::Label lblMaxPers{Frame1};

    // Receive side (index 0) and transmit side (index 1).
    toolkit::Frame fraRX{static_cast<toolkit::Control&>(fraPersonality)};
    toolkit::Frame fraTX{static_cast<toolkit::Control&>(fraPersonality)};
    std::array<toolkit::TextBox, 2> txtFreq{toolkit::TextBox{fraRX}, toolkit::TextBox{fraTX}};
    toolkit::SpinButton spnRXFreq{fraRX};
    toolkit::SpinButton spnTXFreq{fraTX};
    std::array<toolkit::Label, 2> lblFreq{toolkit::Label{fraRX}, toolkit::Label{fraTX}};
    std::array<toolkit::Label, 2> lblSquelchType{toolkit::Label{fraRX}, toolkit::Label{fraTX}};
    std::array<toolkit::ComboBox, 2> cboSquelchType{
        toolkit::ComboBox{fraRX, toolkit::ComboBox::Style::Editable},
        toolkit::ComboBox{fraTX, toolkit::ComboBox::Style::Editable}};
    std::array<toolkit::Label, 2> lblSquelchCode{toolkit::Label{fraRX}, toolkit::Label{fraTX}};
    std::array<toolkit::ComboBox, 2> cboSquelchCode{
        toolkit::ComboBox{fraRX, toolkit::ComboBox::Style::Editable},
        toolkit::ComboBox{fraTX, toolkit::ComboBox::Style::Editable}};
    std::array<toolkit::Label, 2> lblSigSysNum{toolkit::Label{fraRX}, toolkit::Label{fraTX}};
    std::array<toolkit::ComboBox, 2> cboSigSysNum{
        toolkit::ComboBox{fraRX, toolkit::ComboBox::Style::Editable},
        toolkit::ComboBox{fraTX, toolkit::ComboBox::Style::Editable}};

    // Option buttons are their frame's first children, in the order of the engine's captions:
    // channel spacing "20/25/30kHz" (element 1) before "12.5kHz" (element 0).
    toolkit::Frame fraChanSp{static_cast<toolkit::Control&>(fraPersonality)};
    toolkit::ControlArray<toolkit::OptionButton> optChanSp0{fraChanSp, "optChanSp0", {1, 0}};

    // Busy-channel, transmit-inhibit, selcall and "Q-Vorn" boxes and the power choice.
    toolkit::Frame fraBCLXSC{static_cast<toolkit::Control&>(fraPersonality)};
    toolkit::CheckBox chkBusyChan{fraBCLXSC};
    toolkit::CheckBox chkTXInhibit{fraBCLXSC};
    toolkit::CheckBox chkSimpleSelcall{fraBCLXSC};
    toolkit::CheckBox chkCompanding{fraBCLXSC};
    toolkit::Frame fraPower{static_cast<toolkit::Control&>(fraBCLXSC)};
    toolkit::ControlArray<toolkit::OptionButton> optPwr{fraPower, "optPwr", {0, 1}};

    // Mobile and portable: local or distance ("Local" first: element 1 is created first).
    toolkit::Frame fraLocDist{static_cast<toolkit::Control&>(fraPersonality)};
    toolkit::ControlArray<toolkit::OptionButton> optLocDX{fraLocDist, "optLocDX", {1, 0}};

    // Repeater: LED alias, time-out number, receive front end.
    toolkit::Frame fraEchoDisplay{static_cast<toolkit::Control&>(fraPersonality)};
    toolkit::TextBox txtChanAlias{fraEchoDisplay};
    toolkit::Frame fraTot{static_cast<toolkit::Control&>(fraPersonality)};
    toolkit::TextBox txtTot{fraTot};
    toolkit::SpinButton spnTot{fraTot};
    toolkit::Frame fraRXFESelect{static_cast<toolkit::Control&>(fraPersonality)};
    toolkit::ControlArray<toolkit::OptionButton> optRXFESelect{fraRXFESelect, "optRXFESelect",
                                                        {0, 1, 2}};

    // Mobile and portable: phone system, display choice and alias.
    toolkit::Frame fraPhoneSigSys{static_cast<toolkit::Control&>(fraPersonality)};
    toolkit::Label lblPhoneSys{fraPhoneSigSys};
    toolkit::ComboBox cboPhoneSysNum{fraPhoneSigSys, toolkit::ComboBox::Style::Editable};
    toolkit::Frame fraLCDDisp{static_cast<toolkit::Control&>(fraPersonality)};
    toolkit::ControlArray<toolkit::OptionButton> optLCD{fraLCDDisp, "optLCD", {0, 1}};
    toolkit::ComboBox cboAlias{fraLCDDisp, toolkit::ComboBox::Style::Editable};

    // Portable: battery saver and options, channel type, scan features.
    toolkit::Frame fraPortable{static_cast<toolkit::Control&>(fraPersonality)};
    toolkit::Label lblBatterySaver{fraPortable};
    toolkit::ComboBox cboBatterySaver{fraPortable, toolkit::ComboBox::Style::Editable};
    toolkit::CheckBox chkDyAudioLevel{fraPortable};
    toolkit::CheckBox chkVOX{fraPortable};
    toolkit::CheckBox chkRSSI{fraPortable};
    toolkit::Frame fraChanType{static_cast<toolkit::Control&>(fraPersonality)};
    toolkit::ControlArray<toolkit::OptionButton> optChanType{fraChanType, "optChanType", {0, 1}};
    toolkit::CommandButton cmdScan{fraPersonality};

    // Button bar.
    toolkit::Frame fraInfo{*this};
    toolkit::CommandButton cmdClose{fraInfo};
    toolkit::CommandButton cmdAddPers{fraInfo};
    toolkit::CommandButton cmdDelPers{fraInfo};
    toolkit::CommandButton cmdReset{fraInfo};
    toolkit::CommandButton cmdCopy{fraInfo};
    toolkit::CommandButton cmdPrint{fraInfo};
    toolkit::HelpButton PushHelp1{fraInfo};

    // Copying a mode, hidden until Copy.
    toolkit::Frame fraCopyMode{*this};
    toolkit::Label lblFrom{fraCopyMode};
    toolkit::TextBox txtFrom{fraCopyMode};
    toolkit::Label lblTo{fraCopyMode};
    toolkit::TextBox txtTo{fraCopyMode};
    toolkit::CommandButton cmdOK{fraCopyMode};
    toolkit::CommandButton cmdCancel{fraCopyMode};

    // Hidden: its handle is passed to AssembleInfo and AnalysisCP.
    toolkit::TextBox txtProfile{*this};

private:
    // mode_window.cpp: captions, places, initial states and the window's own events.
    void BuildControls();
    void ConnectWindowEvents();
    // (window) The places of the controls in twips.
    void PlaceControls();
    // (window) QueryUnload: the pending edit, and the leaving checks for the control menu.
    void OnQueryUnload(toolkit::CloseReason reason);

    // mode_window_modes.cpp
    void EnterModeWindow();
    void LoadCurrentMode();
    void LoadModeControls();
    void ShowKindFrames();
    void ApplyKindRules();
    void UpdatePowerControls();
    void ShowModeTabs();
    void ArrangeForModeCount();
    void SelectModeTab(int mode);
    void StoreModeFields();
    void ReloadMode();
    // (window) False when it warned (the talkaround entries could not be added).
    bool UpdateTalkaroundArea();
    // Re-reads the scan-mode claim of the records after a change of the mode list (mobile and
    // portable).
    void FindScanMode();

    void OnTabClick(int previousTab);
    void OnActivePersChange();
    void OnActivePersKeyDown(int& key, int shift);
    void OnAdd();
    void OnDelete();
    void OnCopy();
    void OnCopyOk();
    void OnCopyCancel();
    void OnReset();
    void OnPrint();
    void OnScan();
    void OnClose();
    // The leaving checks after the pending edit; false when one warned.
    bool RunLeavingChecks();
    // (window) The mode count as lblMaxPers shows it; sets lblMaxPers and TotPers.
    std::int32_t ShownModeCount() const;
    void SetModeCount(std::int32_t count);
    // (window) Puts the tab of `tab` back as the current one without a Click.
    void SelectTabQuietly(int tab);
    // (window) Close ran the leaving checks: the unload that follows runs them no more.
    bool bLeftByClose = false;
    // (window) The leaving checks are running: a deactivation they cause (a window they show)
    // runs them no second time.
    bool bLeaving = false;

    // mode_entry_rules.cpp
    void ConnectEntryRules();
    void EnableTransmitControls(bool enable);
    void ShowChannelControls(bool show);
    void ApplyPortableChannelType(bool isScan);
    void SetFrontEndPreset(int index);
    static void ShowFrequencyError(std::int16_t result, std::string_view label);
    // The transmit-inhibit and busy-channel rules; with clearing, a disabled box is cleared
    // and its field stored.
    void ApplyTxInhibitRule(bool clearing);
    void ApplyBusyChannelRule(bool clearing);

    // Leave logic of the boxes that commit on LostFocus; false when the entry was refused by
    // its own check (an "Invalid Frequency" box, a range or not-a-number refusal).
    bool FrequencyLostFocus(int side);
    bool TimeOutLostFocus();
    void LedAliasLostFocus();
    void SquelchCodeLostFocus(int side);
    // The alias combo's commit (its LostFocus logic).
    void CommitAlias();
    void OnDisplayChoiceClick(int index);

    // mode_entry_*.cpp: the wiring and the handlers of the entry rules, by topic.
    void ConnectStoreRules();      // mode_entry_rules.cpp
    void ConnectFrequencyRules();  // mode_entry_frequency.cpp
    void ConnectSquelchRules();    // mode_entry_squelch.cpp
    void ConnectDisplayRules();    // mode_entry_display.cpp (alias and channel type)
    void ConnectRepeaterRules();   // mode_entry_repeater.cpp (time-out and LED alias)
    void OnFrequencyKeyPress(int side, int& key);
    void OnFrequencyKeyDown(int side, int key, int shift);
    void OnReceiveStep(bool up);
    void OnTransmitStep(bool up);
    void OnSquelchTypeClick(int side);
    void OnSquelchCodeKeyPress(int side, int& key);
    void OnReceiveFrameMouseMove();
    void OnTabsMouseMove();
    void OnBatterySaverClick();
    void OnChannelSpacingClick(int index);
    void OnAutoPowerClick();
    void OnAliasKeyPress(int& key);
    // The alias combo's Click logic (run by its Click while bEventsOn and by its commit).
    void ChooseAlias();
    void OnChannelTypeClick(int index);
    void ChooseScanChannel();
    void ChooseConventionalChannel();
    void OnTimeOutKeyPress(int& key);
    void OnTimeOutSpin(bool up);
    void OnLedAliasKeyPress(int& key);
    // Checks an option button with bEventsOn False, so that its Click stores nothing.
    void SelectQuietly(toolkit::OptionButton& option);
    // Focus bookkeeping of the controls that commit on LostFocus (the frequency, time-out, LED
    // alias and squelch code boxes and the alias combo): GotFocus notes the control as
    // pending; its LostFocus runs the leave logic unless CommitPendingEdit already ran it on
    // the text it still shows.
    void TrackCommitOnLeave(toolkit::Control& control);
    void OnCommittingGotFocus(const toolkit::Control& control);
    void OnCommittingLostFocus(const toolkit::Control& control);
    // The leave logic of such a control; false when its own check refused the entry.
    bool RunLeaveLogic(const toolkit::Control& control);
    // The control's leave logic ran by CommitPendingEdit on the text it still shows.
    bool CommittedUnchanged(const toolkit::Control& control) const;
    // The box named by nLastTypedField (nullptr: none).
    const toolkit::Control* TypedFieldControl() const;
    // The control whose leave logic CommitPendingEdit ran, and its text then.
    const toolkit::Control* committedFocus_ = nullptr;
    std::string committedText_;

    // Stores field n of the mode shown from its control; the result of the engine.
    std::int16_t Store(std::int16_t field, const toolkit::Control& control);
    // Binds field n to the control again for the mode shown.
    void Rebind(std::int16_t field, const toolkit::Control& control);

    // Window state.
    std::int16_t nCurMode = 1;
    bool bEventsOn = false;
    bool bEntered = false;
    std::int16_t nModesAtEntry = 0;
    std::int16_t nModesNow = 0;
    std::string sTextOnEntry;
    bool bAliasTyped = false;
    bool bRxCodeTyped = false;
    std::int16_t nLastTypedField = 0;
    // The control whose GotFocus came last and whose LostFocus logic has not run since
    // (nullptr: none): what a move without focus commits.
    const toolkit::Control* pendingFocus_ = nullptr;
};

}  // namespace veskar
