// The Scan Features window's rules: the activation, the priority type, priority and home
// channels, the hang time and sampling rate, the scan list and the leaving check.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editors/scan_window.h"
#include "shell/forms.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/activation.h"
#include "toolkit/posted_work.h"

namespace veskar {
namespace {

namespace f = scan_field;

constexpr std::int16_t kModeCountQuery = 2;
constexpr std::int16_t kScanModeQuery = 8;
// ScanRow takes this as no row to mark, and OnActivate hides the home channel when it finds it.
constexpr std::int16_t kNoScanMode = 255;
constexpr std::int16_t kRadioWideBlock = 2;

constexpr int kOkCancel = 1;
constexpr int kAnswerOk = 1;

// These texts are compared with what the combos show, so they must match the list entries letter
// for letter.
constexpr std::string_view kNonPriority = "Non-priority";
constexpr std::string_view kDualPriority = "Dual Priority";
constexpr std::string_view kNoPriority = "No Priority";
constexpr std::string_view kNoHome = "None";
// Shown in the sampling rate box while the type is Non-priority; PrioRateLostFocus knows it by
// this text and skips the range check.
constexpr std::string_view kDisabled = "disabled";

// The hang time and the sampling rate in tenths of a second: the lowest and highest the spins
// give.
struct TenthsRange {
    int low;
    int high;
};
// The spins count in whole tenths: 1 to 42 is 0.1 to 4.2 seconds. HangTimeLostFocus and
// PrioRateLostFocus hold the same limits as seconds, so a change here must be made there too.
constexpr TenthsRange kHangTimeRange{1, 42};
constexpr TenthsRange kPriorityRateRange{6, 42};

// Reads the leading number and gives 0 for text without one, such as "disabled". The copy gives
// strtod the terminating zero that a view need not have.
double Value(std::string_view text) {
    return std::strtod(std::string(text).c_str(), nullptr);
}

// "0.0": one decimal.
std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// "0.#": one decimal, a zero tenth dropped.
std::string OptionalDecimal(double value) {
    std::string text = OneDecimal(value);
    // "4.0" becomes "4", while "0.9" stays as it is.
    if (text.size() > 2 && text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return text;
}

std::string SpunText(std::string_view text, const TenthsRange& range, bool up) {
    // Rounding is needed because a decimal such as 2.3 times 10 can land just under the whole
    // number, and cutting it off would lose a tenth.
    const int tenths = static_cast<int>(std::lround(Value(text) * 10.0));
    int next = 0;
    // The spin wraps round at its ends: with the hang time range, up from "4.2" gives "0.1" and
    // down from "0.1" gives "4.2".
    if (up) {
        next = tenths >= range.high ? range.low : tenths + 1;
    } else {
        next = tenths <= range.low ? range.high : tenths - 1;
    }
    return OneDecimal(next / 10.0);
}

// A mode number as a channel combo shows it; 0 for any other text.
std::int16_t ChannelNumber(std::string_view text) {
    // One character that is not a digit makes the result 0, so "None" and "No Priority" both count
    // as no channel.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return 0;
    }
    return static_cast<std::int16_t>(std::atoi(std::string(text).c_str()));
}

std::int16_t ScanMode() {
    return static_cast<std::int16_t>(RadioInfo(kScanModeQuery, 1));
}

// The row of the scan mode, -1 when there is none.
int ScanRow() {
    // Modes count from 1 and rows from 0, so scan mode 5 is row 4. A mode past the last row gives
    // -1, which keeps MarkChannelRows inside the controls.
    const std::int16_t scan = ScanMode();
    return scan != kNoScanMode && scan != 0 && scan <= kScanListRows ? scan - 1 : -1;
}

}  // namespace

void ScanWindow::ConnectRules() {
    // The returned handler keeps a reference to the check box, not its value, so it stores the
    // state at the time it runs. The box must outlive the handler.
    const auto storedCheck = [this](std::int16_t field, const toolkit::CheckBox& box) {
        return [this, field, &box] { StoreCheck(field, box); };
    };
    // The second argument is what to do on entering the control. It is empty for the check boxes,
    // which have no earlier text to restore.
    leaveCommit_.Track(chkScanTalk, {}, storedCheck(f::kTalkback, chkScanTalk));
    leaveCommit_.Track(chkChanTone, {}, storedCheck(f::kChannelTone, chkChanTone));
    leaveCommit_.Track(chkScanActivate, {}, storedCheck(f::kActivateTone, chkScanActivate));
    leaveCommit_.Track(chkPrioTone, {}, storedCheck(f::kPriorityTone, chkPrioTone));
    for (int i = 0; i < kScanListRows; ++i) {
        leaveCommit_.Track(
            chkList(i), {},
            storedCheck(static_cast<std::int16_t>(f::kFirstListField + i), chkList(i)));
    }

    cboPrioType.DropDown.Connect([this] { sPreviousPrioType = cboPrioType.Text(); });
    cboPrioType.Click.Connect([this] { OnPrioTypeClick(); });
    leaveCommit_.Track(cboPrioType, {}, [this] { Store(f::kPriorityType, cboPrioType); });

    // The list is made afresh at each opening because the modes or the scan mode may have changed.
    // If that changes the text shown, the click handler is called so that ScanPriorityChannel and
    // the rows follow.
    cboPrioChan.DropDown.Connect([this] {
        if (RebuildChannelList(cboPrioChan, {})) {
            OnPrioChanClick();
        }
    });
    cboPrioChan.Click.Connect([this] { OnPrioChanClick(); });
    leaveCommit_.Track(cboPrioChan, {}, [this] { Store(f::kPriorityChannel, cboPrioChan); });

    cboHomeChan.DropDown.Connect([this] {
        if (RebuildChannelList(cboHomeChan, kNoHome)) {
            OnHomeChanClick();
        }
    });
    cboHomeChan.Click.Connect([this] { OnHomeChanClick(); });
    leaveCommit_.Track(cboHomeChan, {}, [this] { Store(f::kHomeChannel, cboHomeChan); });

    const auto decimalKeys = [](toolkit::TextBox& box) {
        box.KeyPress.Connect([&box](int& key) {
            // Enter goes past the filter unchanged.
            if (key != '\r') {
                FilterDecimalKey(key, box.Text());
            }
        });
    };
    // The text on entry is remembered so that HangTimeLostFocus can put it back when the new one
    // is out of range.
    leaveCommit_.Track(
        txtHangTime, [this] { sPreviousHangTime = txtHangTime.Text(); },
        [this] { HangTimeLostFocus(); });
    decimalKeys(txtHangTime);
    spnHangTime.SpinUp.Connect([this] { OnHangTimeSpin(true); });
    spnHangTime.SpinDown.Connect([this] { OnHangTimeSpin(false); });
    leaveCommit_.Track(
        txtPrioRate, [this] { sPreviousPrioRate = txtPrioRate.Text(); },
        [this] { PrioRateLostFocus(); });
    decimalKeys(txtPrioRate);
    spnPrioRate.SpinUp.Connect([this] { OnPrioRateSpin(true); });
    spnPrioRate.SpinDown.Connect([this] { OnPrioRateSpin(false); });
}

// Activation.

void ScanWindow::LoadInfo2Tab() {
    OnActivate();
}

// Loads the window from the stored fields and brings the controls into line. The order matters:
// fields are bound first, the channel numbers are then read from the combos, and the scan list is
// arranged last because its marks depend on those numbers. OnReset and LoadInfo2Tab run this too.
void ScanWindow::OnActivate() {
    ClearStatusMessage();
    bScanListOk = true;
    // A release lasts only until the next activation; from here UnloadRefused can refuse again.
    bReleased = false;
    ScanModeCount = RadioInfo(kModeCountQuery, 1);
    // With no modes this is -1, and the loops over the rows do not run.
    LastListIndex = ScanModeCount - 1;
    for (int i = 0; i <= LastListIndex && i < kScanListRows; ++i) {
        chkList(i).SetEnabled(true);
        Bind(static_cast<std::int16_t>(f::kFirstListField + i), chkList(i));
    }

    Bind(f::kTalkback, chkScanTalk);
    Bind(f::kChannelTone, chkChanTone);
    Bind(f::kHangTime, txtHangTime);
    Bind(f::kPriorityTone, chkPrioTone);
    Bind(f::kPriorityType, cboPrioType);
    Bind(f::kPriorityChannel, cboPrioChan);
    ScanPriorityChannel = ChannelNumber(cboPrioChan.Text());

    Bind(f::kPriorityRate, txtPrioRate);
    // A stored rate above the limit is shown as "4.2", and a whole number loses its zero tenth, so
    // 4.0 shows as "4". The hang time below keeps its decimal.
    txtPrioRate.SetText(OptionalDecimal(std::fmin(Value(txtPrioRate.Text()), 4.2)));
    txtHangTime.SetText(OneDecimal(Value(txtHangTime.Text())));

    const bool portable = bPortable0D || bPortable0E;
    chkScanActivate.SetVisible(portable);
    if (portable) {
        Bind(f::kActivateTone, chkScanActivate);
        Bind(f::kHomeChannel, cboHomeChan);
        // A button set to "Scan/NuisDel" leaves the radio no home channel.
        const bool buttonScan = ScanMode() == kNoScanMode;
        if (buttonScan) {
            cboHomeChan.SetSelection(0);
        }
        lblHomeChan.SetVisible(!buttonScan);
        cboHomeChan.SetVisible(!buttonScan);
        // Rebuilding takes the scan mode out of the choices; a home channel equal to it falls back
        // to "None".
        if (cboHomeChan.Text() != kNoHome) {
            RebuildChannelList(cboHomeChan, kNoHome);
        }
        ScanHomeChannel = ChannelNumber(cboHomeChan.Text());
    } else {
        lblHomeChan.SetVisible(false);
        cboHomeChan.SetVisible(false);
    }

    if (cboPrioType.Text() != kNonPriority) {
        fraPrioOpts.SetVisible(true);
        if (cboPrioChan.Count() > 0) {
            cboPrioChan.RemoveItem(0);
        }
        // No leading text entry is asked for, since a priority type needs a numbered channel. A
        // channel no longer in the list gives way to the first one left.
        RebuildChannelList(cboPrioChan, {});
        // The combo shows its first remaining entry as if it had been chosen.
        ScanPriorityChannel = ChannelNumber(cboPrioChan.Text());
    } else {
        fraPrioOpts.SetVisible(false);
        txtPrioRate.SetText(kDisabled);
        cboPrioChan.SetText(kNoPriority);
    }

    // Must come after ScanPriorityChannel is set, because the row of that channel is unchecked and
    // stored here.
    ArrangeScanLists();
    OnTabChange();
    // OnReset gives UnCache the same block and number; the two calls must stay in step.
    Cache(kRadioWideBlock, 0);
}

// Fits the rows to the number of modes, marks the special channels and stores the result. It is
// called after each change of priority type or channel, so a row that was marked before becomes an
// ordinary one again.
void ScanWindow::ArrangeScanLists() {
    ScanModeCount = RadioInfo(kModeCountQuery, 1);
    // With 12 modes the second group shows and the third stays hidden; with 20 both show and the
    // third tab opens.
    fraHeader16.SetVisible(ScanModeCount > 8);
    fraList16.SetVisible(ScanModeCount > 8);
    fraHeader24.SetVisible(ScanModeCount > 16);
    fraList24.SetVisible(ScanModeCount > 16);
    sstbScan.SetTabEnabled(2, ScanModeCount > 16);

    LastListIndex = ScanModeCount - 1;
    for (int i = 0; i <= LastListIndex && i < kScanListRows; ++i) {
        chkList(i).SetEnabled(true);
        // Writing the plain name wipes out an earlier "Priority Chan" or "Scan Chan".
        txtName(i).SetText("CH " + std::to_string(i + 1));
    }
    // Rows past the last mode are only disabled; their names and values stay.
    for (int i = static_cast<int>(ScanModeCount); i < kScanListRows; ++i) {
        chkList(i).SetEnabled(false);
    }
    // Marking must follow the loop above, which would enable the marked rows again, and come
    // before the store, so that their cleared values are the ones written.
    MarkChannelRows();
    StoreList();
}

// The priority and scan channels cannot be entries of the scan list, so their rows are unchecked
// and locked. The scan channel is marked last: when both fall on one row it reads "Scan Chan".
void ScanWindow::MarkChannelRows() {
    const auto mark = [this](int row, std::string_view name) {
        chkList(row).SetValue(0);
        chkList(row).SetEnabled(false);
        txtName(row).SetText(name);
    };
    if (ScanPriorityChannel > 0 && ScanPriorityChannel <= kScanListRows) {
        mark(ScanPriorityChannel - 1, "Priority Chan");
    }
    if (const int scan = ScanRow(); scan >= 0) {
        mark(scan, "Scan Chan");
    }
}

// Marked rows are stored as well, with the 0 that MarkChannelRows gave them.
void ScanWindow::StoreList() {
    for (int i = 0; i <= LastListIndex && i < kScanListRows; ++i) {
        StoreCheck(static_cast<std::int16_t>(f::kFirstListField + i), chkList(i));
    }
}

// The options.

bool ScanWindow::DualPriority() const {
    return cboPrioType.Text() == kDualPriority;
}

void ScanWindow::OnPrioTypeClick() {
    const std::string type = cboPrioType.Text();
    // The combo already shows the new choice here, so the old one has to be asked for separately.
    const std::string previous = cboPrioType.TextBeforeChoice();
    sPreviousPrioType = previous;
    if (type != kNonPriority) {
        // Dual Priority is refused with fewer than three modes and the earlier type is put back if
        // the list has it. The steps at the end of the method still run.
        if (type == kDualPriority && ScanModeCount < 3) {
            ShowMessageBox("To activate Dual Priority, it requires that you",
                           "have at least three modes defined. You will need", "to add modes.", " ",
                           kOkOnly, kWarningTitle);
            if (FindListItem(previous, cboPrioType) >= 0) {
                cboPrioType.SetText(previous);
            }
        } else {
            fraPrioOpts.SetVisible(true);
            // A newly chosen type starts at 0.9 seconds; choosing the same type again keeps the
            // rate.
            if (type != previous) {
                txtPrioRate.SetText("0.9");
            }
            // "No Priority" was put at index 0 by the Non-priority branch. It is taken out, the
            // first channel is selected, and OnPrioChanClick picks up its number.
            if (cboPrioChan.Text() == kNoPriority) {
                cboPrioChan.RemoveItem(0);
                cboPrioChan.SetSelection(0);
                OnPrioChanClick();
            }
        }
    } else {
        fraPrioOpts.SetVisible(false);
        txtPrioRate.SetText(kDisabled);
        // Only a real change inserts the entry; choosing Non-priority twice would otherwise list
        // it twice. Channel 0 leaves no priority row to mark.
        if (type != previous) {
            cboPrioChan.InsertItem(0, kNoPriority);
            cboPrioChan.SetSelection(0);
            ScanPriorityChannel = 0;
        }
        chkPrioTone.SetValue(0);
    }
    // The channel and the rate are stored on each path, because any branch above may have changed
    // them. The rows come last, once ScanPriorityChannel is settled.
    Store(f::kPriorityChannel, cboPrioChan);
    PrioRateLostFocus();
    ArrangeScanLists();
}

void ScanWindow::OnPrioChanClick() {
    // "No Priority" leaves the remembered channel alone; the Non-priority branch of
    // OnPrioTypeClick has already set it to 0.
    if (cboPrioChan.Text() != kNoPriority) {
        ScanPriorityChannel = ChannelNumber(cboPrioChan.Text());
    }
    ArrangeScanLists();
}

void ScanWindow::OnHomeChanClick() {
    const std::string home = cboHomeChan.Text();
    if (home == kNoHome) {
        ScanHomeChannel = 0;
        return;
    }
    // The scan mode cannot be its own home channel: with scan mode 3, choosing "3" turns back to
    // "None".
    if (ChannelNumber(home) == ScanMode()) {
        cboHomeChan.SetText(kNoHome);
        ScanHomeChannel = 0;
    } else {
        ScanHomeChannel = ChannelNumber(home);
    }
}

// Refills a channel combo with the current modes except the scan mode, keeping the choice where it
// can. The result tells whether the text changed. With five modes and scan mode 3, a combo on "4"
// lists 1, 2, 4, 5 and gives false; one on "3" moves to its first entry and gives true.
bool ScanWindow::RebuildChannelList(toolkit::ComboBox& combo, std::string_view first) {
    // Must be read before Clear, which takes the old choice away.
    const std::string before = combo.Text();
    const std::int16_t remembered = ChannelNumber(before);
    combo.Clear();
    if (!first.empty()) {
        combo.AddItem(first);
    }
    const std::int32_t modes = RadioInfo(kModeCountQuery, 1);
    for (std::int32_t mode = 1; mode <= modes; ++mode) {
        combo.AddItem(std::to_string(mode));
    }
    const std::int16_t found =
        remembered != 0 ? FindListItem(std::to_string(remembered), combo) : std::int16_t{-1};
    // A choice that was no number, or is no longer a mode, falls back to the first entry.
    combo.SetSelection(found >= 0 ? found : 0);
    const std::int16_t scan = FindListItem(std::to_string(ScanMode()), combo);
    if (scan >= 0) {
        // Asked before the removal, since afterwards the index would belong to the next entry.
        const bool selected = combo.Selection() == scan;
        combo.RemoveItem(scan);
        if (selected) {
            combo.SetSelection(0);
        }
    }
    return combo.Text() != before;
}

void ScanWindow::HangTimeLostFocus() {
    const double value = Value(txtHangTime.Text());
    // As a float, a typed 4.2 is exactly the limit 4.2F; as a double it would lie slightly above
    // it. A value out of range is not stored, and the text from entry comes back.
    if (CheckSingleRange(static_cast<float>(value), 0.1F, 4.2F)) {
        txtHangTime.SetText(OneDecimal(value));
        Store(f::kHangTime, txtHangTime);
        ClearStatusMessage();
    } else if (!sPreviousHangTime.empty()) {
        txtHangTime.SetText(sPreviousHangTime);
    }
}

void ScanWindow::PrioRateLostFocus() {
    // "disabled" is no number and would fail the range check, so it goes straight to the store
    // below.
    if (txtPrioRate.Text() != kDisabled) {
        const double value = Value(txtPrioRate.Text());
        if (CheckSingleRange(static_cast<float>(value), 0.6F, 4.2F)) {
            txtPrioRate.SetText(OneDecimal(value));
            ClearStatusMessage();
        } else if (!sPreviousPrioRate.empty()) {
            txtPrioRate.SetText(sPreviousPrioRate);
        }
    }
    Store(f::kPriorityRate, txtPrioRate);
}

void ScanWindow::OnHangTimeSpin(bool up) {
    // Stored at once, without waiting for the focus to leave the box.
    txtHangTime.SetText(SpunText(txtHangTime.Text(), kHangTimeRange, up));
    Store(f::kHangTime, txtHangTime);
}

void ScanWindow::OnPrioRateSpin(bool up) {
    txtPrioRate.SetText(SpunText(txtPrioRate.Text(), kPriorityRateRange, up));
    Store(f::kPriorityRate, txtPrioRate);
}

void ScanWindow::OnEnableAll() {
    // Checks the marked rows too; MarkChannelRows then unchecks them again before the list is
    // stored.
    for (int i = 0; i <= LastListIndex && i < kScanListRows; ++i) {
        chkList(i).SetValue(1);
    }
    MarkChannelRows();
    StoreList();
}

// Leaving, closing and Reset.

int ScanWindow::CheckedRows() const {
    int checked = 0;
    for (int i = 0; i <= LastListIndex && i < kScanListRows; ++i) {
        checked += chkList(i).Value() == 1 ? 1 : 0;
    }
    return checked;
}

bool ScanWindow::CommitPendingEdit() {
    // Answers true even if the edit was out of range and its old text was put back.
    leaveCommit_.CommitPending();
    return true;
}

// Tells whether the window may be left. Dual Priority needs two checked rows, other types one.
// When rows are missing, the user is offered defaults; a refusal leaves bScanListShort set, which
// UnloadRefused and OnClose read.
bool ScanWindow::RunDeactivationCheck() {
    // Pending edits go first, so the fields are up to date before a message box can open.
    leaveCommit_.CommitPending();
    bScanListShort = CheckedRows() < (DualPriority() ? 2 : 1);
    if (bScanListShort && CheckScanListEntries()) {
        bScanListShort = false;
        StoreList();
    }
    return !bScanListShort;
}

bool ScanWindow::Form_Deactivate() {
    return RunDeactivationCheck();
}

void ScanWindow::OnDeactivate() {
    // While one take-back is waiting, a further deactivation posts no second one.
    if (RunDeactivationCheck() || bTakeBackPosted) {
        return;
    }
    // The window takes the activation back once the other window's activation has ended.
    // The window may be unloaded by then: it is looked up again by its name.
    bTakeBackPosted = true;
    toolkit::PostedWork::Instance().Post([] {
        if (!Forms().IsLoaded(kScanFormName)) {
            return;
        }
        // Gives null if the form under this name is of another type.
        auto* const window = dynamic_cast<ScanWindow*>(&Forms().Get(kScanFormName));
        if (window == nullptr) {
            return;
        }
        // Cleared before Show, so that a later deactivation can post again.
        window->bTakeBackPosted = false;
        // By now the list may have been put right or released, or the window may already be
        // active; then nothing is shown.
        if (window->UnloadRefused() && toolkit::ActivationTracker::Instance().Active() != window) {
            window->Show();
        }
    });
}

// Offers to fill a scan list that is too short and answers true only if rows were checked. It
// first looks for enough enabled rows; failing that, it offers the home channel and then the
// priority channel.
bool ScanWindow::CheckScanListEntries() {
    const int needed = DualPriority() ? 2 : 1;
    int enabled = 0;
    int first = -1;
    int kept = -1;
    // The search stops as soon as enough rows are found. With rows 1 and 3 the first ones enabled,
    // Dual Priority gives first 1 and kept 3; otherwise both are 1.
    for (int i = 0; i < kScanListRows && enabled < needed; ++i) {
        if (chkList(i).Enabled()) {
            ++enabled;
            first = first < 0 ? i : first;
            kept = i;
        }
    }
    bScanListOk = enabled >= needed;
    // At least one row is needed, so first and kept are both real rows in this branch.
    if (bScanListOk) {
        if (ShowMessageBox("You do not have the correct number of",
                           "channels in your scan list!!! The",
                           "default number of channels needed will", "be added to the scan list",
                           kOkCancel, kWarningTitle) != kAnswerOk) {
            return false;
        }
        // With dual priority the first two enabled rows, whatever lies between them.
        chkList(kept).SetValue(1);
        chkList(first).SetValue(1);
        return true;
    }
    const auto offer = [this](int row, std::string_view line2, std::string_view line3) {
        if (ShowMessageBox("A scan list must contain at least", line2, line3, " ", kOkCancel,
                           kWarningTitle) != kAnswerOk) {
            return false;
        }
        // The row may have been locked as a marked or surplus one, so it is enabled before it is
        // checked.
        chkList(row).SetEnabled(true);
        chkList(row).SetValue(1);
        bScanListOk = true;
        return true;
    };
    // The number must fit a row, because it becomes an index, and must still be in the combo,
    // because the remembered channel can be older than the list.
    const auto listed = [](std::int16_t channel, const toolkit::ComboBox& combo) {
        return channel > 0 && channel <= kScanListRows &&
               FindListItem(std::to_string(channel), combo) >= 0;
    };
    if (listed(ScanHomeChannel, cboHomeChan)) {
        return offer(ScanHomeChannel - 1, "one entry!!! The home channel will",
                     "be added to the scan list.");
    }
    if (listed(ScanPriorityChannel, cboPrioChan)) {
        return offer(ScanPriorityChannel - 1, "one entry!!! The priority channel will",
                     "be added to the scan list");
    }
    // Without an offer bScanListOk stays false, and UnloadRefused holds the window.
    return false;
}

// A release overrides both reasons to refuse: too few checked rows, or no way found to fill them.
bool ScanWindow::UnloadRefused() const {
    return !bReleased && (bScanListShort || !bScanListOk);
}

void ScanWindow::ReleaseScanList() {
    bReleased = true;
}

void ScanWindow::OnClose() {
    RunDeactivationCheck();
    // The window stays open while the list is short.
    if (bScanListShort) {
        return;
    }
    // Set before the unload so that code run by it can see the flag, and taken back if the window
    // stays.
    bLeftByClose = true;
    if (!UnloadWindow()) {
        bLeftByClose = false;
    }
}

void ScanWindow::OnReset() {
    if (ShowMessageBox("Resetting the Scan window will return all your Scan",
                       "and ScanList options to their last saved values.",
                       "Are you sure you want to reset the Scan Window?", " ", kYesNoStop,
                       kWarningTitle) == kAnswerYes) {
        // Comes before OnActivate, which binds the fields anew and calls Cache for the same block
        // at its end.
        UnCache(kRadioWideBlock, 0);
        OnActivate();
    }
}

void ScanWindow::OnTabChange() {
    // The button that checks the whole list is hidden on the first tab.
    cmdEnable.SetVisible(sstbScan.Tab() != 0);
}

}  // namespace veskar
