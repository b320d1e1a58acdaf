// The Scan Features window: the scan and priority options of a mobile or portable and its scan
// list, one "Enabled" box per mode. The window never lets the scan list go without entries: one
// checked mode, two for dual priority.
//
// scan_window.cpp: the controls, their places and the window's own events; scan_rules.cpp: the
// activation, the rules of the options, the list and the leaving check; scan_report.cpp: the
// Scan Report.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "editors/leave_commit.h"
#include "shell/pending_edit.h"
#include "shell/scan_form.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/frame.h"
#include "toolkit/help_button.h"
#include "toolkit/label.h"
#include "toolkit/spin_button.h"
#include "toolkit/tab_dialog.h"
#include "toolkit/text_box.h"

namespace veskar {

struct ReportDocument;

namespace scan_field {
inline constexpr std::int16_t kPriorityType = 50;
inline constexpr std::int16_t kHangTime = 51;
inline constexpr std::int16_t kPriorityRate = 52;
inline constexpr std::int16_t kPriorityChannel = 53;
inline constexpr std::int16_t kPriorityTone = 54;
inline constexpr std::int16_t kChannelTone = 55;
inline constexpr std::int16_t kTalkback = 56;
inline constexpr std::int16_t kHomeChannel = 57;
inline constexpr std::int16_t kActivateTone = 58;
// The scan list: field kFirstListField + i for mode i + 1.
inline constexpr std::int16_t kFirstListField = 59;
}  // namespace scan_field

inline constexpr int kScanListRows = 24;

class ScanWindow final : public ScanForm, public PendingEditForm {
public:
    ScanWindow();
    ~ScanWindow() override;

    // The activation handling: binds every field and arranges the list for the current modes.
    void LoadInfo2Tab() override;
    // The deactivation check: commits the pending edit, then offers to complete a short scan
    // list. False when the list stays short (the window then takes the activation back).
    bool Form_Deactivate() override;
    bool CommitPendingEdit() override;
    bool UnloadRefused() const override;
    void ReleaseScanList() override;

    // Names, enables and stores the list rows for the current modes, the priority and the
    // scan channel.
    void ArrangeScanLists();
    // Offers the fix for a short list; true when it was accepted.
    bool CheckScanListEntries();

    // Window state.
    bool bScanListOk = true;
    bool bScanListShort = false;
    std::int32_t LastListIndex = -1;

    toolkit::TabDialog sstbScan{*this, 3};

    // Tab 0.
    toolkit::Frame fraScan{sstbScan.Page(0)};
    toolkit::Frame fraScanOptions{static_cast<toolkit::Control&>(fraScan)};
    toolkit::CheckBox chkScanTalk{fraScanOptions};
    toolkit::CheckBox chkChanTone{fraScanOptions};
    toolkit::CheckBox chkScanActivate{fraScanOptions};
    toolkit::Label lblPrioType{fraScanOptions};
    toolkit::ComboBox cboPrioType{fraScanOptions, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblHangTime{fraScanOptions};
    toolkit::TextBox txtHangTime{fraScanOptions};
    toolkit::SpinButton spnHangTime{fraScanOptions};
    toolkit::Label lblHomeChan{fraScanOptions};
    toolkit::ComboBox cboHomeChan{fraScanOptions, toolkit::ComboBox::Style::ListOnly};
    toolkit::Frame fraPrioOpts{static_cast<toolkit::Control&>(fraScan)};
    toolkit::Label lblPrioRate{fraPrioOpts};
    toolkit::TextBox txtPrioRate{fraPrioOpts};
    toolkit::SpinButton spnPrioRate{fraPrioOpts};
    toolkit::CheckBox chkPrioTone{fraPrioOpts};
    toolkit::Label lblPrioChan{fraPrioOpts};
    toolkit::ComboBox cboPrioChan{fraPrioOpts, toolkit::ComboBox::Style::ListOnly};

    // Tab 1: modes 1 to 16; tab 2: modes 17 to 24. Each group of eight rows has its header.
    toolkit::Frame Scanlist{sstbScan.Page(1)};
    toolkit::Frame fraHeader8{static_cast<toolkit::Control&>(Scanlist)};
    toolkit::Frame fraList8{static_cast<toolkit::Control&>(Scanlist)};
    toolkit::Frame fraHeader16{static_cast<toolkit::Control&>(Scanlist)};
    toolkit::Frame fraList16{static_cast<toolkit::Control&>(Scanlist)};
    toolkit::Frame fraHeader24{sstbScan.Page(2)};
    toolkit::Frame fraList24{sstbScan.Page(2)};

    // The list rows, i = 0 to 23 for mode i + 1.
    toolkit::Label& lblnum(int i) const { return rows_.at(static_cast<std::size_t>(i))->number; }
    toolkit::TextBox& txtName(int i) const { return rows_.at(static_cast<std::size_t>(i))->name; }
    toolkit::CheckBox& chkList(int i) const {
        return rows_.at(static_cast<std::size_t>(i))->enabled;
    }

    toolkit::CommandButton cmdEnable{*this};
    toolkit::CommandButton cmdReset{*this};
    toolkit::CommandButton cmdPrint{*this};
    toolkit::CommandButton cmdClose{*this};
    toolkit::HelpButton PushHelp1{*this};

private:
    struct Row {
        explicit Row(toolkit::Control& list) : number{list}, name{list}, enabled{list} {}
        toolkit::Label number;
        toolkit::TextBox name;
        toolkit::CheckBox enabled;
    };
    // The three header labels of a group.
    struct Header {
        explicit Header(toolkit::Control& frame) : mode{frame}, name{frame}, type{frame} {}
        toolkit::Label mode;
        toolkit::Label name;
        toolkit::Label type;
    };

    // scan_window.cpp
    void BuildControls();
    void PlaceControls();
    void ConnectWindowEvents();
    void OnQueryUnload(bool& cancel, toolkit::CloseReason reason);

    // scan_rules.cpp
    void ConnectRules();
    void OnActivate();
    void OnPrioTypeClick();
    void OnPrioChanClick();
    void OnHomeChanClick();
    // The DropDown rebuild of a channel list: `first` ("None"), if any, then 1 to the number
    // of modes without the scan mode; the remembered number selected again, else the first
    // entry. True when the shown text changed.
    bool RebuildChannelList(toolkit::ComboBox& combo, std::string_view first);
    void HangTimeLostFocus();
    void PrioRateLostFocus();
    void OnHangTimeSpin(bool up);
    void OnPrioRateSpin(bool up);
    void OnEnableAll();
    // The priority and scan channel rows unchecked, disabled and named.
    void MarkChannelRows();
    void StoreList();
    // The deactivation check's steps; false when the list stays short.
    bool RunDeactivationCheck();
    void OnDeactivate();
    void OnClose();
    void OnReset();
    void OnTabChange();
    bool DualPriority() const;
    // The checked rows of the list.
    int CheckedRows() const;

    std::int16_t Bind(std::int16_t field, const toolkit::Control& control);
    std::int16_t Store(std::int16_t field, const toolkit::Control& control);
    std::int16_t StoreCheck(std::int16_t field, const toolkit::CheckBox& box);

    // scan_report.cpp
    void OnPrint();
    void BuildReport(ReportDocument& report) const;

    std::array<std::unique_ptr<Header>, 3> headers_;
    std::array<std::unique_ptr<Row>, kScanListRows> rows_;
    LeaveCommit leaveCommit_;

    std::string sPreviousPrioType;
    std::string sPreviousPrioRate;
    std::string sPreviousHangTime;
    // Close ran the deactivation check: its unload asks nothing more.
    bool bLeftByClose = false;
    // The codeplug is being replaced: the unload goes through.
    bool bReleased = false;
    // A take-back of the activation is posted and has not run yet.
    bool bTakeBackPosted = false;
};

}  // namespace veskar
