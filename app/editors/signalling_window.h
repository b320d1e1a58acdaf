// The Signalling Systems window frmSig: the radio's signalling systems (at most 7), one tab per
// system and one set of controls over the tabs showing the system of the selected tab, with
// the frame of its type. Edits mark the system modified; the whole system is stored when it is
// left. The timer and tone boxes also store their own field when they are left.
//
// signalling_window.cpp builds the controls and connects the window's own events;
// signalling_systems.cpp holds the set-up, the tabs, binding and storing, Add, Delete, Reset,
// the type change and leaving; signalling_entry_rules.cpp what each control does when it is
// edited; signalling_report.cpp the print-out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editors/leave_commit.h"
#include "shell/pending_edit.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/control_array.h"
#include "toolkit/frame.h"
#include "toolkit/help_button.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/spin_button.h"
#include "toolkit/tab_dialog.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace veskar {

inline constexpr std::string_view kSignallingCaption = "Signalling Systems";
inline constexpr int kMaxSystems = 7;
inline constexpr int kGenericBoxes = 62;

struct ReportDocument;

class SignallingWindow final : public toolkit::Window, public PendingEditForm {
public:
    SignallingWindow();
    ~SignallingWindow() override;

    // What the focused box shows and the edits of the system shown are stored (before the
    // program saves, programs or asks about unsaved data).
    bool CommitPendingEdit() override;

    // Sets the window up: status code, Generic length, kind arrangement, the systems' tabs.
    void InitSigForm();
    // Rebuilds the tabs from the systems and shows the current system.
    void LoadInfo2Tabs();
    // Enables the Generic byte boxes in use and shows the byte tabs needed.
    void Setup_Generic();
    // Generic byte box i (0 to 61): two hexadecimal digits.
    toolkit::TextBox& txtGenByte(int i) { return *genericBytes_.at(static_cast<std::size_t>(i)); }

    // One tab per system (those beyond the systems hidden); the controls lie over it.
    toolkit::TabDialog tabSystem{*this, kMaxSystems};

    // Shown instead of the system controls when there is no system.
    toolkit::PictureBox picInitialState{*this};
    std::array<toolkit::Label, 2> lblInitialState{toolkit::Label{picInitialState},
                                                  toolkit::Label{picInitialState}};

    // System number, type and the Generic length.
    toolkit::Frame fraSysType{*this};
    toolkit::Frame fraSystem{static_cast<toolkit::Control&>(fraSysType)};
    toolkit::Label lblSysNum{fraSystem};
    toolkit::Frame fraType{static_cast<toolkit::Control&>(fraSysType)};
    toolkit::ComboBox cboType{fraType, toolkit::ComboBox::Style::Editable};
    toolkit::Frame fraSigBytes{static_cast<toolkit::Control&>(fraSysType)};
    toolkit::TextBox txtSigBytes{fraSigBytes};

    // ZVRK.
    toolkit::Frame fraSigSysZVRK{*this};
    toolkit::Frame fraZVRKID{static_cast<toolkit::Control&>(fraSigSysZVRK)};
    std::array<toolkit::Label, 4> lblZVRKID{toolkit::Label{fraZVRKID}, toolkit::Label{fraZVRKID},
                                            toolkit::Label{fraZVRKID}, toolkit::Label{fraZVRKID}};
    toolkit::TextBox txtZVRK_ID_A{fraZVRKID};
    toolkit::TextBox txtZVRK_ID_B{fraZVRKID};
    toolkit::TextBox txtZVRK_ID_C{fraZVRKID};
    toolkit::TextBox txtZVRK_ID_D{fraZVRKID};
    toolkit::Frame fraCallFormat{static_cast<toolkit::Control&>(fraSigSysZVRK)};
    toolkit::ComboBox cboCallFormat{fraCallFormat, toolkit::ComboBox::Style::Editable};
    toolkit::Frame fraCallType{static_cast<toolkit::Control&>(fraSigSysZVRK)};
    toolkit::ComboBox cboZVRKCallType{fraCallType, toolkit::ComboBox::Style::Editable};
    toolkit::CheckBox chkZVSigSq{fraSigSysZVRK};
    toolkit::CheckBox chkZVPTTDisSigSq{fraSigSysZVRK};
    toolkit::CheckBox chkAlertToneReset{fraSigSysZVRK};
    toolkit::CheckBox chkConversationReset{fraSigSysZVRK};
    toolkit::CheckBox chkZVQYRequired{fraSigSysZVRK};
    toolkit::CheckBox chkZVKnockdown{fraSigSysZVRK};
    toolkit::Frame fraZVHornLight{static_cast<toolkit::Control&>(fraSigSysZVRK)};
    toolkit::ComboBox cboZVHornLight{fraZVHornLight, toolkit::ComboBox::Style::Editable};
    toolkit::Label lblZVHLDelay{fraZVHornLight};
    toolkit::ComboBox cboZVHLDelay{fraZVHornLight, toolkit::ComboBox::Style::Editable};
    toolkit::Label lblZVHLDur{fraZVHornLight};
    toolkit::ComboBox cboZVHLDur{fraZVHornLight, toolkit::ComboBox::Style::Editable};

    // Generic: the byte boxes on three tabs (created in the constructor), and the import.
    toolkit::Frame fraSigSysGen{*this};
    toolkit::TabDialog ssTabGeneric{fraSigSysGen, 3};
    toolkit::CommandButton cmdImpfile{fraSigSysGen};

    // DTMF/PHONE.
    toolkit::Frame fraSigSysDTMFPH{*this};
    toolkit::Frame fraAccess{static_cast<toolkit::Control&>(fraSigSysDTMFPH)};
    toolkit::TextBox txtAccess{fraAccess};
    toolkit::Frame fraDeaccess{static_cast<toolkit::Control&>(fraSigSysDTMFPH)};
    toolkit::TextBox txtDeaccess{fraDeaccess};
    toolkit::CheckBox chkSidetone{fraSigSysDTMFPH};
    toolkit::CheckBox chkShortSidetone{fraSigSysDTMFPH};
    toolkit::CheckBox chkAutoMon{fraSigSysDTMFPH};
    toolkit::CheckBox chkOverrideBCL{fraSigSysDTMFPH};
    toolkit::Frame fraTxToneDur{static_cast<toolkit::Control&>(fraSigSysDTMFPH)};
    toolkit::ControlArray<toolkit::OptionButton> optTxTone{fraTxToneDur, "optTxTone", {0, 1}};
    toolkit::TextBox txtTxToneDur{fraTxToneDur};
    toolkit::SpinButton spbTxToneDur{fraTxToneDur};
    toolkit::Label lblDPHPretime{fraSigSysDTMFPH};
    toolkit::TextBox txtDPHPretime{fraSigSysDTMFPH};
    toolkit::SpinButton spbDPHPretime{fraSigSysDTMFPH};
    toolkit::Label lblTxToneInt{fraSigSysDTMFPH};
    toolkit::TextBox txtTxToneInt{fraSigSysDTMFPH};
    toolkit::SpinButton spbTxToneInt{fraSigSysDTMFPH};
    toolkit::Label lblTxHoldTime{fraSigSysDTMFPH};
    toolkit::TextBox txtTxHoldTime{fraSigSysDTMFPH};
    toolkit::SpinButton spbTxHoldTime{fraSigSysDTMFPH};
    toolkit::Label lblPhHangTime{fraSigSysDTMFPH};
    toolkit::TextBox txtPhHangTime{fraSigSysDTMFPH};
    toolkit::SpinButton spbPhHangTime{fraSigSysDTMFPH};
    toolkit::Label lblPauseDur{fraSigSysDTMFPH};
    toolkit::TextBox txtPauseDur{fraSigSysDTMFPH};
    toolkit::SpinButton spbPauseDur{fraSigSysDTMFPH};

    // HWK-5846: nothing of it is bound or stored.
    toolkit::Frame fraSigSysHWK{*this};
    toolkit::Label lblHWK{fraSigSysHWK};

    // The status bar with the system count and the command buttons.
    toolkit::PictureBox picStatusBar{*this};
    toolkit::Label lblActiveSys{picStatusBar};
    toolkit::Label lblOf{picStatusBar};
    toolkit::Label lblMaxSig{picStatusBar};
    toolkit::CommandButton cmdClose{picStatusBar};
    toolkit::CommandButton cmdAdd{picStatusBar};
    toolkit::CommandButton cmdDelete{picStatusBar};
    toolkit::CommandButton cmdReset{picStatusBar};
    toolkit::CommandButton cmdPrint{picStatusBar};
    toolkit::HelpButton PushHelp1{picStatusBar};

    // Hidden: its handle is passed to AssembleInfo and AnalysisCP.
    toolkit::TextBox txtProfile{*this};

private:
    // signalling_window.cpp
    void BuildControls();
    void PlaceControls();
    void ConnectWindowEvents();

    // signalling_systems.cpp
    void LoadSystemControls();
    void StoreSystemFields();
    void UpdateSystemButtons();
    void MarkModified();
    void HideTypeFrame();
    void LeaveSignallingWindow();
    void OnActivate();
    void OnQueryUnload();
    void OnTypeClick();
    void OnTabClick();
    void OnAdd();
    void OnDelete();
    void OnReset();
    void OnImport();
    void OnClose();
    // The tab caption of a type: "DTMF/PHONE (01)".
    static std::string TabCaptionOf(std::string_view type, int system);
    // Shows the codeplug-error box and unloads the window.
    void RefuseCodeplug();
    std::int16_t Bind(std::int16_t field, const toolkit::Control& control);
    // Combo and entry boxes pass their text and 0, check boxes " " and their value; the tone
    // boxes " " (the engine reads the bound box).
    std::int16_t Store(std::int16_t field, const toolkit::Control& control);
    std::int16_t StoreCheck(std::int16_t field, const toolkit::CheckBox& box);
    std::int16_t StoreTone(std::int16_t field);
    // The engine's calls that take a window get the hidden box.
    std::int16_t ProfileHandle() const;
    // The Generic length in force from the area-4 header (2 to 63), or 0 for a damaged tag.
    static std::int16_t HeaderGenericLength();

    // signalling_entry_rules.cpp
    void ConnectEntryRules();
    void EnableZvrkToneBoxes();
    void SetZvrkToneDefaults();
    void UpdateZvrkCallOptions();
    void SetZvrkCallTypes(bool plain);
    // Runs the LostFocus rule of the box holding the focus once, before leaving.
    void CommitFocusedEdit();
    void ConnectComboRules();
    void ConnectCheckRules();
    void ConnectAccessRules();
    void ConnectGenericRules();
    void OnCallFormatClick();
    void OnHornClick();
    void OnSignallingSquelchClick();
    // The access or deaccess code as it is left or the mouse released over it.
    void CheckAccessCode(toolkit::TextBox& box);
    void GenericLengthLeave();

    // signalling_entry_timers.cpp
    void ConnectTimerRules();
    void ConnectToneRules();
    void OnToneDurationChoice(int index);

    // signalling_report.cpp
    void OnPrint();
    void BuildReport(ReportDocument& report) const;

    // Window state.
    std::int16_t nSystems = 0;
    std::int16_t nCurSystem = 1;
    bool bEventsOn = false;
    bool bLoading = false;
    bool bModified = false;
    bool bWasDeactivated = false;
    std::int16_t bTruvo2 = 0;
    std::int16_t nGenericLength = 22;
    std::int16_t nBytesOnEntry = 22;
    std::string sTextOnEntry;
    std::string sLastToneDuration;
    bool bToneEventsOn = true;
    // Close ran the leaving: the unload that follows leaves no second time.
    bool bLeftByClose = false;
    // The codeplug-error box was shown: the window goes, nothing more is bound or stored.
    bool bRefused = false;

    std::vector<std::unique_ptr<toolkit::TextBox>> genericBytes_;
    LeaveCommit leaveCommit_;
};

}  // namespace veskar
