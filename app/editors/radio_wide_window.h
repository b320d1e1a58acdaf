// The Radio Wide Configuration window frmRadWide: the options that hold for the whole radio,
// on three tabs that rearrange themselves for mobiles, portables and repeaters. Every control is
// bound to a radio-wide field of the engine and every edit is stored at once.
//
// radio_wide_window.cpp builds the controls and connects the window's own events;
// radio_wide_general.cpp holds the activation, the options of mobiles and portables, the
// leaving checks and Reset; radio_wide_accessory.cpp the external accessory tab;
// radio_wide_repeater.cpp the repeater options and the CWID record; radio_wide_report.cpp the
// printed report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editors/leave_commit.h"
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

inline constexpr std::string_view kRadioWideCaption = "Radio Wide Configuration";

struct ReportDocument;

class RadioWideWindow final : public EditorForm, public PendingEditForm {
public:
    RadioWideWindow();
    ~RadioWideWindow() override;

    // The leaving checks; they never warn, so the result is always true.
    bool Form_Deactivate() override;
    // Stores what the focused control shows (its LostFocus logic); always true.
    bool CommitPendingEdit() override;
    // The Selectable H/L warning.
    void ShowMsg();

    bool Warning = true;
    bool TalkArdExist = false;
    bool errorknown = false;
    bool Truvochk = false;

    // The tabs: 0 general options, 1 external accessories, 2 advanced options or CWID.
    toolkit::TabDialog sstbRadwide{*this, 3};

    // Frames of the tabs, created before the controls in them.
    toolkit::Frame fraSummary{sstbRadwide.Page(0)};
    toolkit::Frame fraRadGenOpt{sstbRadwide.Page(0)};
    toolkit::Frame fraEchoGenOpt{sstbRadwide.Page(0)};
    toolkit::Frame fraExtAcc{sstbRadwide.Page(1)};
    toolkit::Frame fraAdvance{sstbRadwide.Page(2)};
    toolkit::Frame fraCWIDconfig{sstbRadwide.Page(2)};

    // Radio summary.
    toolkit::Label lblModelCaption{fraSummary};
    toolkit::Label lblModel{fraSummary};
    toolkit::Label lblPowerCaption{fraSummary};
    toolkit::Label lblPower{fraSummary};
    toolkit::Label lblBandCaption{fraSummary};
    toolkit::Label lblBand{fraSummary};
    toolkit::Label lblSerNumCaption{fraSummary};
    toolkit::Label lblSerNum{fraSummary};
    toolkit::Label lblSquelchCaption{fraSummary};
    toolkit::Label lblSquelch{fraSummary};
    toolkit::Label lblModesCaption{fraSummary};
    toolkit::Label lblModes{fraSummary};

    // General options of mobiles and portables. A frame bound to a field holds its option
    // buttons as its first children, in index order.
    toolkit::Frame fraMute{static_cast<toolkit::Control&>(fraRadGenOpt)};
    toolkit::ControlArray<toolkit::OptionButton> optMute{fraMute, "optMute", {0, 1}};
    toolkit::Frame fraPower{static_cast<toolkit::Control&>(fraRadGenOpt)};
    toolkit::ControlArray<toolkit::OptionButton> optPower{fraPower, "optPower", {0, 1}};
    toolkit::Label lblTOT{fraRadGenOpt};
    toolkit::TextBox txtTOT{fraRadGenOpt};
    toolkit::SpinButton spnTOT{fraRadGenOpt};
    toolkit::CheckBox chkTOTRekey{fraRadGenOpt};
    toolkit::CheckBox chkTalkAround{fraRadGenOpt};
    toolkit::Label lblOptButA{fraRadGenOpt};
    toolkit::ComboBox cboOptButA{fraRadGenOpt, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblOptButB{fraRadGenOpt};
    toolkit::ComboBox cboOptButB{fraRadGenOpt, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblOptButC{fraRadGenOpt};
    toolkit::ComboBox cboOptButC{fraRadGenOpt, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblScanBut{fraRadGenOpt};
    toolkit::ComboBox cboScanBut{fraRadGenOpt, toolkit::ComboBox::Style::ListOnly};

    // Repeater general options.
    toolkit::Frame ecfraPowerUp{static_cast<toolkit::Control&>(fraEchoGenOpt)};
    toolkit::ControlArray<toolkit::OptionButton> ecOptPowerUp{ecfraPowerUp, "ecOptPowerUp", {0, 1}};
    toolkit::Frame ecFraMute{static_cast<toolkit::Control&>(fraEchoGenOpt)};
    toolkit::ControlArray<toolkit::OptionButton> ecOptMute{ecFraMute, "ecOptMute", {0, 1}};
    toolkit::Frame ecFraOpMode{static_cast<toolkit::Control&>(fraEchoGenOpt)};
    toolkit::ControlArray<toolkit::OptionButton> ecOptRadioOpMode{
        ecFraOpMode, "ecOptRadioOpMode", {0, 1, 2, 3, 4}};
    toolkit::Frame ecFraBSAudioMode{static_cast<toolkit::Control&>(fraEchoGenOpt)};
    toolkit::ControlArray<toolkit::OptionButton> ecOptBSAudioMode{
        ecFraBSAudioMode, "ecOptBSAudioMode", {0, 1}};
    toolkit::Frame ecFraAudioMute{static_cast<toolkit::Control&>(fraEchoGenOpt)};
    toolkit::ControlArray<toolkit::OptionButton> ecOptAuMode{ecFraAudioMute, "ecOptAuMode", {0, 1}};
    toolkit::Frame ecfraOptions{static_cast<toolkit::Control&>(fraEchoGenOpt)};
    // Index 0 on the mobile's general options, 1 on the repeater's.
    std::array<toolkit::CheckBox, 2> chkHandset{toolkit::CheckBox{fraRadGenOpt},
                                                toolkit::CheckBox{ecfraOptions}};
    toolkit::CheckBox chkConWaveID{ecfraOptions};
    toolkit::CheckBox chkOverCourTone{ecfraOptions};
    toolkit::CheckBox chkPermOnHook{ecfraOptions};
    toolkit::CheckBox chkIntSpkrMute{ecfraOptions};
    toolkit::CheckBox chkDqyPolarity{ecfraOptions};
    toolkit::Label ecLblRepHangTime{fraEchoGenOpt};
    toolkit::ComboBox ecCboRepHangTime{fraEchoGenOpt, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label ecLblOptBut{fraEchoGenOpt};
    toolkit::ComboBox ecCboOptBut{fraEchoGenOpt, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblRptEnButton{fraEchoGenOpt};
    // Editable, but no key is taken: the entry is only chosen.
    toolkit::ComboBox cboRptEnButton{fraEchoGenOpt, toolkit::ComboBox::Style::Editable};
    toolkit::Label lblOptBoardRepeater{fraEchoGenOpt};

    // Advanced options of mobiles and portables.
    toolkit::Frame fraPowerUp{static_cast<toolkit::Control&>(fraAdvance)};
    toolkit::ControlArray<toolkit::OptionButton> optPowerUp{fraPowerUp, "optPowerUp", {0, 1}};
    toolkit::Frame fraVox{static_cast<toolkit::Control&>(fraAdvance)};
    toolkit::ControlArray<toolkit::OptionButton> optVox{fraVox, "optVox", {0, 1}};
    toolkit::Label lblvox{fraVox};
    toolkit::Frame fraDisplay{static_cast<toolkit::Control&>(fraAdvance)};
    toolkit::ControlArray<toolkit::OptionButton> optDisplay{fraDisplay, "optDisplay", {0, 1}};
    toolkit::Frame fraChannels{static_cast<toolkit::Control&>(fraAdvance)};
    toolkit::ControlArray<toolkit::OptionButton> optChans{fraChannels, "optChans", {0, 1}};
    toolkit::Frame fraOptBoard{static_cast<toolkit::Control&>(fraAdvance)};
    toolkit::Label lblOptProtocal{fraOptBoard};
    std::array<toolkit::ComboBox, 1> cboOptProtocal{
        toolkit::ComboBox{fraOptBoard, toolkit::ComboBox::Style::ListOnly}};
    toolkit::Label lblOptBoard{fraOptBoard};
    // Index 0 on the advanced options, 1 on the repeater's general options.
    std::array<toolkit::ComboBox, 2> cboOptBoard{
        toolkit::ComboBox{fraOptBoard, toolkit::ComboBox::Style::ListOnly},
        toolkit::ComboBox{fraEchoGenOpt, toolkit::ComboBox::Style::ListOnly}};
    toolkit::Frame fraBatOpt{static_cast<toolkit::Control&>(fraAdvance)};
    toolkit::CheckBox chkBatGauge{fraBatOpt};
    toolkit::Label lblBatType{fraBatOpt};
    toolkit::ComboBox cboBatType{fraBatOpt, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblBatOffset{fraBatOpt};
    toolkit::ComboBox cboBatOffset{fraBatOpt, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblLowBat{fraBatOpt};
    toolkit::ComboBox cboLowBat{fraBatOpt, toolkit::ComboBox::Style::ListOnly};
    // The portable's options: the auto power adjust and the accessories.
    toolkit::Frame fraPortAdvance{static_cast<toolkit::Control&>(fraAdvance)};
    toolkit::Frame fraAutoPwrAdj{static_cast<toolkit::Control&>(fraPortAdvance)};
    toolkit::Label lblRSSIThresh{fraAutoPwrAdj};
    toolkit::TextBox txtRSSIThresh{fraAutoPwrAdj};
    toolkit::SpinButton spnRSSI{fraAutoPwrAdj};
    toolkit::Label lblRSSITimer{fraAutoPwrAdj};
    toolkit::ComboBox cboRSSITimer{fraAutoPwrAdj, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblAcesory{fraPortAdvance};
    toolkit::ComboBox cboAcesory{fraPortAdvance, toolkit::ComboBox::Style::ListOnly};

    // External accessories (mobile and repeater).
    toolkit::Label lblAccExt{fraExtAcc};
    toolkit::ComboBox cboAccExternal{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label ecLblPowerDelay{fraExtAcc};
    toolkit::TextBox TxtPowerDelay{fraExtAcc};
    toolkit::SpinButton SpnPowerDelay{fraExtAcc};
    toolkit::Label lblRxAudio{fraExtAcc};
    toolkit::ComboBox cboRxAudio{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblRXAudioMute{fraExtAcc};
    toolkit::ComboBox cboRXAudioMute{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblAccCustom{fraExtAcc};
    toolkit::TextBox txtAccCustom{fraExtAcc};
    toolkit::Label lblExtMic{fraExtAcc};
    toolkit::ComboBox cboExtMic{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblTxFlatAudioInp{fraExtAcc};
    toolkit::ComboBox cboTxFlatAudioInp{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblPagePttTxAud{fraExtAcc};
    toolkit::ComboBox cboPagePttTxAud{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    // The pin table.
    toolkit::Label lblPin{fraExtAcc};
    toolkit::Label lblFunction{fraExtAcc};
    toolkit::Label lblDirection{fraExtAcc};
    toolkit::Label lblDebounce{fraExtAcc};
    toolkit::Label lblActLevel{fraExtAcc};
    // 04, 06, 09, 08, 12, 14, 10.
    std::array<toolkit::Label, 7> lblPins{toolkit::Label{fraExtAcc}, toolkit::Label{fraExtAcc},
                                          toolkit::Label{fraExtAcc}, toolkit::Label{fraExtAcc},
                                          toolkit::Label{fraExtAcc}, toolkit::Label{fraExtAcc},
                                          toolkit::Label{fraExtAcc}};
    toolkit::ComboBox cbo4Function{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::ComboBox cbo6Function{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::ComboBox cbo8Function{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::ComboBox cbo9Function{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::ComboBox cbo10Function{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::ComboBox cbo12Function{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::ComboBox cbo14Function{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::TextBox txt4Direction{fraExtAcc};
    toolkit::TextBox txt6Direction{fraExtAcc};
    toolkit::ComboBox cbo8Direction{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::TextBox txt9Direction{fraExtAcc};
    toolkit::TextBox txt10Direction{fraExtAcc};
    toolkit::ComboBox cbo12Direction{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::ComboBox cbo14Direction{fraExtAcc, toolkit::ComboBox::Style::ListOnly};
    toolkit::TextBox txt4Debounce{fraExtAcc};
    // Pins 06, 08, 09, 12, 14, 10.
    std::array<toolkit::ComboBox, 6> cboDebounce{
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly},
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly},
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly},
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly},
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly},
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly}};
    // Pins 04, 06, 08, 09, 12, 14, 10.
    std::array<toolkit::ComboBox, 7> cboActLevel{
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly},
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly},
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly},
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly},
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly},
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly},
        toolkit::ComboBox{fraExtAcc, toolkit::ComboBox::Style::ListOnly}};

    // CWID record (repeater).
    toolkit::Frame ecFraCWIDRate{static_cast<toolkit::Control&>(fraCWIDconfig)};
    toolkit::ControlArray<toolkit::OptionButton> ecOptCWIDRate{
        ecFraCWIDRate, "ecOptCWIDRate", {0, 1}};
    toolkit::Frame ecFraCWIDLOC{static_cast<toolkit::Control&>(fraCWIDconfig)};
    toolkit::ControlArray<toolkit::OptionButton> ecOptLocMute{ecFraCWIDLOC, "ecOptLocMute", {0, 1}};
    toolkit::CheckBox chkInterrupt{fraCWIDconfig};
    toolkit::CheckBox chkQYStrip{fraCWIDconfig};
    toolkit::Label ecLblCWIDEFreq{fraCWIDconfig};
    toolkit::ComboBox ecCboCWIDFreq{fraCWIDconfig, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label ecLblCWIDOP{fraCWIDconfig};
    toolkit::ComboBox ecCboCWIDOp{fraCWIDconfig, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label ecLblCWID{fraCWIDconfig};
    toolkit::TextBox ecTxtCWID{fraCWIDconfig};

    // Command buttons.
    toolkit::Frame fraCommand{*this};
    toolkit::CommandButton cmdReset{fraCommand};
    toolkit::CommandButton cmdPrint{fraCommand};
    toolkit::CommandButton cmdScan{fraCommand};
    toolkit::CommandButton cmdClose{fraCommand};
    toolkit::HelpButton PushHelp1{fraCommand};

    // Never shown: txtDump's handle goes to AssembleInfo and AnalysisCP; txtScanReturn is
    // bound to the receive frequency of the mode returned from scan.
    toolkit::Frame fraDump{*this};
    toolkit::TextBox txtDump{fraDump};
    toolkit::TextBox txtScanReturn{fraDump};

private:
    // radio_wide_window.cpp
    void BuildControls();
    void PlaceControls();
    void ConnectWindowEvents();
    void OnQueryUnload(bool& cancel, toolkit::CloseReason reason);

    // Binding and storing radio-wide fields. Store passes the control's text, or " " for
    // frames and check boxes, and the check value where given.
    void Bind(std::int16_t field, const toolkit::Control& control);
    std::int16_t Store(std::int16_t field, const toolkit::Control& control);
    std::int16_t StoreCheck(std::int16_t field, const toolkit::CheckBox& box);
    // Puts a combo on its entry of `text` (nothing when the list lacks it) with the events off.
    void SelectQuietly(toolkit::ComboBox& combo, std::string_view text);
    void SelectQuietly(toolkit::OptionButton& option);
    // The tab change handling for the current tab.
    void OnTabChange();

    // radio_wide_general.cpp
    void OnActivate();
    void BindMobilePortableOptions();
    void BindMobileOptions();
    void BindPortableOptions();
    void ArrangeMobilePortableTabs();
    void CheckScanButton();
    void CheckOptionButtonChoice(toolkit::ComboBox& button, toolkit::ComboBox& other1,
                                 toolkit::ComboBox& other2);
    void ApplyOptionButtonChoice(toolkit::ComboBox& button, toolkit::ComboBox& other1,
                                 toolkit::ComboBox& other2);
    // Moves a combo to its first entry and stores its field.
    void ToFirstEntry(toolkit::ComboBox& button);
    void ConnectGeneralRules();
    void OnOptionButtonClick(int button);
    void OnOptionBoardClick(int index);
    void OnProtocolClick(int index);
    void OnChannelsClick(int index);
    void OnBatteryClick();
    void TimeOutLostFocus();
    void OnTimeOutSpin(bool up);
    void ThresholdLostFocus();
    void OnThresholdSpin(bool up);
    void RssiThresholdToSteps();
    void RssiStepsToThreshold();
    void ReturnScanChannel(std::int32_t mode);
    void OnReset();
    void OnClose();
    // The option-button combos and their field ids, A, B, C.
    toolkit::ComboBox& OptionButton(int button);
    static std::int16_t OptionButtonField(int button);
    // Whether any of the option-button combos shows the text.
    bool AnyOptionButtonShows(std::string_view text);
    // Removes the entry from the list of an option-button combo (one that shows it moves to
    // its first entry first); false when the list lacks it.
    bool RemoveButtonEntry(int button, std::string_view text);
    // The buttons whose lists carry the option board's entries: A, B and C, or C alone on a
    // portable 0x0E.
    int FirstBoardButton() const;
    // The protocol rule; `changed` false for a repeated choice of the shown entry.
    void ApplyProtocol(int index, const std::string& previous);
    // The engine's calls that take a window get the never-shown box.
    std::int16_t DumpHandle() const;

    // radio_wide_accessory.cpp
    void ConnectAccessoryRules();
    void ArrangeAccessoryTab();
    void ShowRepeaterAccessoryRows(bool show);
    void BindAccessoryPins();
    void CheckPinFunction(toolkit::ComboBox& function,
                          const std::array<toolkit::ComboBox*, 5>& others,
                          const std::string& remembered, const toolkit::Control& direction,
                          std::int16_t functionField, std::int16_t debounceField);
    void MarkAccessoryCustom();
    void PowerDelayLostFocus();
    void OnPowerDelaySpin(bool up);

    // radio_wide_repeater.cpp
    void ConnectRepeaterRules();
    void BindRepeaterOptions();
    void ApplyOperationMode(int index);
    void OnPowerUpClick(int index);
    void OnCwidClick();
    void BindCwidFields();
    void StoreCwidFields();
    static std::string CleanCwidText(std::string_view text);
    void CwidLostFocus();
    void OnCwidKeyPress(int& key);

    // radio_wide_report.cpp
    void OnPrint();
    void BuildReport(ReportDocument& report) const;
    void PrintSectionTitle(ReportDocument& report, std::string_view title) const;
    void PrintRadioWideField(ReportDocument& report, std::int16_t id) const;

    // Window state.
    bool bEventsOn = false;
    std::string sTextOnEntry;
    std::string sPreviousButtonText;
    std::int32_t ModeCount = 0;
    std::int16_t RssiLow = 50;
    std::int16_t RssiHigh = 100;
    bool bSelectableHLListed = true;
    bool bOptBoardDisableListed = true;
    std::int16_t AccessoryRowShift = 0;
    // Function text of pins 04, 06, 08, 09, 12, 14 before the latest choice.
    std::array<std::string, 6> sPinFunctionText;
    // Close ran the leaving checks: the unload that follows runs them no more.
    bool bLeftByClose = false;
    LeaveCommit leaveCommit_;
};

}  // namespace veskar
