// The Scan Features window's controls: captions, places in twips, the window's own events and
// the binding helpers.
#include "editors/scan_window.h"

#include <string>
#include <utility>

#include "shell/control_sizes.h"
#include "shell/quendal_api.h"
#include "toolkit/geometry.h"

namespace veskar {
namespace {

using namespace control_size;

using toolkit::Place;

constexpr int kClientWidth = 7590;
constexpr int kClientHeight = 5400;
constexpr int kTabsHeight = 4800;
// Twice the 120 margin comes off this width for the option frames inside it, so they are 7350 -
// 240 = 7110 wide.
constexpr int kFrameWidth = 7350;

// A group of eight rows: the header frame above the list frame.
constexpr int kHeaderHeight = 480;
constexpr int kRowStep = 330;
// The rows start at 180 and step by 330, so the eighth begins at 180 + 7 * 330 = 2490. The height
// of 2880 leaves it 390 twips; a taller row step or a ninth row needs this sum to follow.
constexpr int kListHeight = 240 + 8 * kRowStep;
// Two groups share tab 1: the first spans 120 to 3620 and the second 3740 to 7240, inside the 7350
// of the surrounding frame.
constexpr int kGroupWidth = 3500;
constexpr int kNumberLeft = 180;
constexpr int kNameLeft = 720;
constexpr int kNameWidth = 1440;
constexpr int kTypeLeft = 2280;
constexpr int kTypeWidth = 1120;

}  // namespace

// The frames are members declared ahead of headers_ and rows_, so they exist when the rows are
// created as their children, and on destruction the rows go first. Moving those declarations would
// break this.
ScanWindow::ScanWindow() {
    SetText(kScanFormTitle);
    headers_ = {std::make_unique<Header>(fraHeader8), std::make_unique<Header>(fraHeader16),
                std::make_unique<Header>(fraHeader24)};
    toolkit::Frame* const lists[] = {&fraList8, &fraList16, &fraList24};
    // i / 8 picks the list frame: rows 0 to 7 go to fraList8, 8 to 15 to fraList16 and 16 to 23 to
    // fraList24.
    for (int i = 0; i < kScanListRows; ++i) {
        rows_[static_cast<std::size_t>(i)] = std::make_unique<Row>(*lists[i / 8]);
    }
    // Building and placing dereference headers_ and rows_, so both must be filled by now. The
    // handlers are connected last, so nothing set here runs this window's own rules.
    BuildControls();
    PlaceControls();
    ConnectWindowEvents();
    ConnectRules();
}

ScanWindow::~ScanWindow() = default;

void ScanWindow::BuildControls() {
    sstbScan.SetTabCaption(0, "Scan");
    sstbScan.SetTabCaption(1, "ScanList (1-16)");
    sstbScan.SetTabCaption(2, "ScanList (17-24)");

    fraScanOptions.SetText("Scan Options");
    chkScanTalk.SetText("Scan Talkback");
    chkChanTone.SetText("Active Channel Tone");
    chkScanActivate.SetText("Scan Activate Tone");
    lblPrioType.SetText("Priority Type");
    lblHangTime.SetText("Scan Hang Time (s)");
    lblHomeChan.SetText("Home Channel");
    fraPrioOpts.SetText("Priority Options");
    lblPrioRate.SetText("Priority Sampling Rate (s)");
    chkPrioTone.SetText("Priority Channel Tone");
    lblPrioChan.SetText("Priority One Channel");

    for (const auto& header : headers_) {
        header->mode.SetText("MODE");
        header->name.SetText("NAME");
        header->type.SetText("TYPE");
    }
    for (int i = 0; i < kScanListRows; ++i) {
        lblnum(i).SetText(std::to_string(i + 1));
        txtName(i).setReadOnly(true);
        chkList(i).SetText("Enabled");
        chkList(i).SetEnterMovesFocus(true);
    }

    cmdEnable.SetText("Enable &All");
    cmdReset.SetText("&Reset");
    cmdPrint.SetText("&Print");
    cmdClose.SetText("&Close");
    PushHelp1.SetText("&Help");
    PushHelp1.SetDestination("SCAN,IDH_CONTENTS,");

    for (toolkit::CheckBox* const box :
         {&chkScanTalk, &chkChanTone, &chkScanActivate, &chkPrioTone}) {
        box->SetEnterMovesFocus(true);
    }
    for (toolkit::ComboBox* const combo : {&cboPrioType, &cboHomeChan, &cboPrioChan}) {
        combo->SetEnterMovesFocus(true);
    }
    for (toolkit::TextBox* const box : {&txtHangTime, &txtPrioRate}) {
        box->SetEnterMovesFocus(true);
    }
    // Enable All starts hidden, though it is placed and connected like the other buttons.
    cmdEnable.SetVisible(false);
}

void ScanWindow::PlaceControls() {
    // Qt takes pixels, the constants are twips. At 15 twips per pixel, for example, the window
    // would be 506 by 360. The size is also the minimum, so the user can't shrink the window over
    // its fixed places.
    setMinimumSize(kClientWidth / toolkit::kTwipsPerPixel, kClientHeight / toolkit::kTwipsPerPixel);
    resize(minimumSize());
    Place(sstbScan, 0, 0, kClientWidth, kTabsHeight);

    // Tab 0: the scan options above the priority options.
    Place(fraScan, 120, 60, kFrameWidth, 4260);
    Place(fraScanOptions, 120, 200, kFrameWidth - 240, 2100);
    Place(chkScanTalk, 120, 300, 2600, kButtonHeight);
    Place(chkChanTone, 120, 660, 2600, kButtonHeight);
    Place(chkScanActivate, 120, 1020, 2600, kButtonHeight);
    Place(lblPrioType, 3000, 330, 1900, kLabelHeight);
    Place(cboPrioType, 4960, 300, 1800, kComboHeight);
    Place(lblHangTime, 3000, 690, 1900, kLabelHeight);
    Place(txtHangTime, 4960, 660, 700, kBoxHeight);
    Place(spnHangTime, 5690, 660, kSpinWidth, kBoxHeight);
    Place(lblHomeChan, 3000, 1050, 1900, kLabelHeight);
    Place(cboHomeChan, 4960, 1020, 1800, kComboHeight);
    Place(fraPrioOpts, 120, 2400, kFrameWidth - 240, 1700);
    Place(lblPrioRate, 120, 330, 2600, kLabelHeight);
    Place(txtPrioRate, 2780, 300, 900, kBoxHeight);
    Place(spnPrioRate, 3710, 300, kSpinWidth, kBoxHeight);
    Place(chkPrioTone, 120, 720, 2600, kButtonHeight);
    Place(lblPrioChan, 120, 1110, 2600, kLabelHeight);
    Place(cboPrioChan, 2780, 1080, 1800, kComboHeight);

    // Tabs 1 and 2: the groups of eight rows side by side.
    Place(Scanlist, 120, 60, kFrameWidth, 4260);
    // The third group lies directly on its tab page, the others inside Scanlist. Scanlist sits at
    // 120, 60, so 240, 260 on the page puts the third group where the first one appears with 120,
    // 200. The order must match headers_, which the loop reads by the same index.
    const struct {
        toolkit::Frame* header;
        toolkit::Frame* list;
        int left;
        int top;
    } groups[] = {{&fraHeader8, &fraList8, 120, 200},
                  {&fraHeader16, &fraList16, 3740, 200},
                  {&fraHeader24, &fraList24, 240, 260}};
    for (std::size_t g = 0; g < 3; ++g) {
        const int width = kGroupWidth;
        Place(*groups[g].header, groups[g].left, groups[g].top, width, kHeaderHeight);
        Place(headers_[g]->mode, kNumberLeft - 60, 180, 540, kLabelHeight);
        Place(headers_[g]->name, kNameLeft, 180, kNameWidth, kLabelHeight);
        Place(headers_[g]->type, kTypeLeft, 180, kTypeWidth, kLabelHeight);
        Place(*groups[g].list, groups[g].left, groups[g].top + kHeaderHeight, width, kListHeight);
    }
    for (int i = 0; i < kScanListRows; ++i) {
        // Places count from the row's own list frame, so they repeat every eight rows: row 10 is
        // the third of fraList16, at 180 + 2 * 330 = 840.
        const int top = 180 + (i % 8) * kRowStep;
        Place(lblnum(i), kNumberLeft, top + 30, 420, kLabelHeight);
        Place(txtName(i), kNameLeft, top, kNameWidth, kBoxHeight);
        Place(chkList(i), kTypeLeft, top + 20, kTypeWidth, kButtonHeight);
    }

    toolkit::Control* const buttons[] = {&cmdEnable, &cmdReset, &cmdPrint, &cmdClose, &PushHelp1};
    // The pitch of 1290 leaves gaps of 90 between buttons 1200 wide; the fifth ends at 120 + 4 *
    // 1290 + 1200 = 6480, within the client width.
    for (int i = 0; i < 5; ++i) {
        Place(*buttons[i], 120 + i * 1290, kTabsHeight + 120, 1200, kCommandHeight);
    }
}

void ScanWindow::ConnectWindowEvents() {
    Load.Connect([this] { Move(0, 0); });
    Activate.Connect([this] { OnActivate(); });
    Deactivate.Connect([this] { OnDeactivate(); });
    QueryUnload.Connect(
        [this](bool& cancel, toolkit::CloseReason reason) { OnQueryUnload(cancel, reason); });
    sstbScan.Click.Connect([this](int) { OnTabChange(); });
    cmdEnable.Click.Connect([this] { OnEnableAll(); });
    cmdReset.Click.Connect([this] { OnReset(); });
    cmdPrint.Click.Connect([this] { OnPrint(); });
    cmdClose.Click.Connect([this] { OnClose(); });
}

// Decides whether an unload may go on. The two early returns leave cancel as it came; otherwise
// UnloadRefused() has the last word, after the pending edit or the deactivation check has had its
// effect.
void ScanWindow::OnQueryUnload(bool& cancel, toolkit::CloseReason reason) {
    // The exchange also clears the flag, so it excuses one unload and a later one is checked
    // again.
    if (std::exchange(bLeftByClose, false)) {
        return;
    }
    if (bReleased) {
        // The codeplug is replaced: what the focused control shows still reaches it first.
        leaveCommit_.CommitPending();
        return;
    }
    // The result of the check isn't used here, as the refusal is read from UnloadRefused() below.
    if (reason == toolkit::CloseReason::ControlMenu) {
        RunDeactivationCheck();
    } else {
        leaveCommit_.CommitPending();
    }
    cancel = UnloadRefused();
}

// Ties the library field to the control through its window handle and passes the library's result
// on.
std::int16_t ScanWindow::Bind(std::int16_t field, const toolkit::Control& control) {
    return InitRWFld(field, control.Handle());
}

std::int16_t ScanWindow::Store(std::int16_t field, const toolkit::Control& control) {
    return EncipherRWInfo(field, control.Text().c_str(), 0);
}

// A check box travels as a number in the third argument with a blank as text, where Store() sends
// the text and a 0.
std::int16_t ScanWindow::StoreCheck(std::int16_t field, const toolkit::CheckBox& box) {
    return EncipherRWInfo(field, " ", static_cast<std::int16_t>(box.Value()));
}

}  // namespace veskar
