/*
 * Runs the shared cycle of reading, changing, writing and printing tuning values, while derived
 * windows supply the radio calls and the value controls. A successful read fills the bars and sets
 * bValuesRead; from then on a bar's Change enables Write, and that enabled state is also the
 * record of unwritten values consulted at unload. The transmitter part adds a keyed state, during
 * which the Read and Write states are remembered and the other controls are locked. Keyed state
 * has to be left before the window is reset or unloaded, because de-keying restores the Write
 * state that the later steps depend on.
 */
#include "service/service_window.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/system.h"
#include "service/service_status.h"
#include "shell/control_sizes.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/geometry.h"

namespace veskar {
namespace {

using namespace control_size;
using toolkit::Place;

// Status texts.
constexpr std::int16_t kAccessingBus = 1;
constexpr std::int16_t kEmptyStatus = 2;

// Whole seconds of the pause between a reset after Write and the remote-down command.
constexpr std::int16_t kPauseAfterReset = 2;

constexpr int kLargeChange = 10;
constexpr int kSmallChange = 1;

// Key numbers the bar handlers take.
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;

// The command column: frames of one button each.
constexpr int kColumnWidth = 2160;
constexpr int kColumnFrameHeight = 660;
// Frames 660 high set 720 apart leave a gap of 60 between them.
constexpr int kColumnStep = 720;
constexpr int kRowButtonWidth = 1200;
constexpr int kRowButtonStep = 1320;

void PlaceInFrame(toolkit::Frame& frame, toolkit::Control& inner, int left, int top) {
    Place(frame, left, top, kColumnWidth, kColumnFrameHeight);
    // The position is relative to the frame. A margin of 180 on both sides leaves the button 2160
    // - 360 = 1800 wide.
    Place(inner, 180, 210, kColumnWidth - 360, kCommandHeight);
}

// The new value of a bar's key: `up` is where the increases stop, `down` the decreases.
int SteppedValue(const toolkit::ScrollBar& bar, int key, int up, int down) {
    // Both ends are passed in because a vertical bar has them swapped. With a value of 28, a large
    // change of 10 and an upper stop of 31, Page Up gives min(38, 31) = 31. An unlisted key
    // returns the value unchanged.
    const int value = bar.Value();
    switch (key) {
        case kPageUp:
            return std::min(value + bar.LargeChange(), up);
        case kUp:
        case kRight:
            return std::min(value + bar.SmallChange(), up);
        case kPageDown:
            return std::max(value - bar.LargeChange(), down);
        case kDown:
        case kLeft:
            return std::max(value - bar.SmallChange(), down);
        default:
            return value;
    }
}

}  // namespace

ServiceWindow::ServiceWindow(const Setup& setup)
    : reportTitle_(setup.reportTitle), resetsAfterWrite_(setup.resetsAfterWrite) {
    if (!setup.caption.empty()) {
        SetText(setup.caption);
    }
    SetFixedDialogBorder();
    fraRead.SetText("Read Settings");
    cmdRead.SetText("&Read");
    fraWrite.SetText("Write Settings");
    cmdWrite.SetText("&Write");
    cmdClose.SetText("&Close");
    cmdPrint.SetText("&Print");
    PushHelp1.SetText("&Help");
    PushHelp1.SetDestination(setup.helpTopic);

    // ArrangeForRadio is virtual, so it is called at Load: during this constructor the derived
    // window does not exist yet and its override would not run.
    Load.Connect([this] {
        Move(0, 0);
        ArrangeForRadio();
    });
    cmdRead.Click.Connect([this] { OnRead(); });
    cmdWrite.Click.Connect([this] { OnWrite(); });
    cmdClose.Click.Connect([this] { UnloadWindow(); });
    cmdPrint.Click.Connect([this] { OnPrint(); });
    Unload.Connect([this](bool&) { OnUnload(); });
}

void ServiceWindow::InitializeForm() {
    // De-keying comes first because it enables controls again; ShowFreshState then has the last
    // word on them.
    LeaveKeyedState();
    readSinceInitialize_ = false;
    ShowFreshState();
}

void ServiceWindow::ShowFreshState() {
    EnableAdjustControls(false);
    // Cleared before the controls are rearranged and emptied, so that a Change raised by those
    // steps cannot enable Write through NoteChange.
    bValuesRead = false;
    ArrangeForRadio();
    // Read and Close were switched off with the rest above and are the two shared buttons a fresh
    // window needs back.
    cmdRead.SetEnabled(true);
    cmdClose.SetEnabled(true);
    ShowNoValues();
    ShowFresh();
}

void ServiceWindow::EnableAdjustControls(bool enabled) {
    for (toolkit::Control* const control :
         {static_cast<toolkit::Control*>(&cmdRead), static_cast<toolkit::Control*>(&cmdWrite),
          static_cast<toolkit::Control*>(&cmdClose), static_cast<toolkit::Control*>(&cmdPrint)}) {
        control->SetEnabled(enabled);
    }
    EnableValueControls(enabled);
}

void ServiceWindow::BeginRadioAction() {
    SetHourglass(true);
    platform::Beep();
    ShowServiceAccessing();
}

void ServiceWindow::EndRadioAction(bool succeeded) {
    if (succeeded) {
        ShowSuccess();
    } else {
        ShowFailure();
    }
    SetHourglass(false);
}

void ServiceWindow::ShowSuccess() {
    ShowServiceSuccess();
    platform::Beep();
}

void ServiceWindow::SetUpValueBar(toolkit::ScrollBar& bar, toolkit::Label& label,
                                  std::function<void()> selects) {
    bar.SetLargeChange(kLargeChange);
    bar.SetSmallChange(kSmallChange);
    valueLabels_.emplace_back(&bar, &label);
    // The handler keeps references to the bar and the label, so both must live as long as the
    // connection. The label is updated before `selects` runs, and NoteChange comes last.
    bar.Change.Connect([this, &bar, &label, selects = std::move(selects)] {
        label.SetText(std::to_string(bar.Value()));
        if (selects) {
            selects();
        }
        NoteChange();
    });
}

void ServiceWindow::HorizontalBarKey(toolkit::ScrollBar& bar, int& key) {
    // On a bar whose Min is the smaller value, increases stop at Max. Zeroing the key afterwards
    // keeps it from being acted on a second time.
    bar.SetValue(SteppedValue(bar, key, bar.Max(), bar.Min()));
    key = 0;
}

void ServiceWindow::VerticalBarKey(toolkit::ScrollBar& bar, int& key) {
    // The ends are swapped against the horizontal case. With Min 255, Max 0 and a value of 5, Page
    // Down gives max(5 - 10, 0) = 0.
    bar.SetValue(SteppedValue(bar, key, bar.Min(), bar.Max()));
    key = 0;
}

void ServiceWindow::ShowOnBar(toolkit::ScrollBar& bar, int value) {
    // A vertical bar has Min above Max, and std::clamp needs its low bound first, so the ends are
    // sorted. On a bar from 4 to 31, a value of 40 is shown as 31.
    const int low = std::min(bar.Min(), bar.Max());
    const int high = std::max(bar.Min(), bar.Max());
    bar.SetValue(std::clamp(value, low, high));
    // A value equal to the one the bar held raises no Change: its label is set here.
    for (const auto& [valueBar, label] : valueLabels_) {
        if (valueBar == &bar) {
            label->SetText(std::to_string(bar.Value()));
        }
    }
}

void ServiceWindow::NoteChange() {
    // Bars also raise Change while a read fills them; the flag is still false then, so those
    // changes do not count as edits.
    if (bValuesRead) {
        cmdWrite.SetEnabled(true);
    }
}

int ServiceWindow::PlaceCommandColumn(int left, int top) {
    PlaceInFrame(fraRead, cmdRead, left, top);
    PlaceInFrame(fraWrite, cmdWrite, left, top + kColumnStep);
    return top + kColumnStep + kColumnFrameHeight;
}

void ServiceWindow::PlaceButtonRow(int left, int top) {
    toolkit::Control* const buttons[] = {&cmdClose, &cmdPrint, &PushHelp1};
    for (int i = 0; i < 3; ++i) {
        Place(*buttons[i], left + i * kRowButtonStep, top, kRowButtonWidth, kCommandHeight);
    }
}

void ServiceWindow::SetClientSize(int width, int height) {
    // Integer division drops a remainder smaller than one pixel. The parent widget, if there is
    // one, is then resized around the new fixed size.
    setFixedSize(width / toolkit::kTwipsPerPixel, height / toolkit::kTwipsPerPixel);
    if (QWidget* const container = parentWidget()) {
        container->adjustSize();
    }
}

void ServiceWindow::OnRead() {
    // Set here as well as in BeginRadioAction, because a window that reads before the beep would
    // otherwise make its radio call under the normal pointer.
    SetHourglass(true);
    readSinceInitialize_ = true;
    std::int16_t result = 0;
    if (ReadsBeforeBeep()) {
        result = ReadValues();
        BeginRadioAction();
    } else {
        BeginRadioAction();
        result = ReadValues();
    }
    // The test channel is loaded only after a result of 0, and a failure there makes the whole
    // read count as failed.
    const bool read = result == 0 && LoadReadTestChannel();
    if (read) {
        ShowValuesRead();
        // Enables everything, after which Read and Write are switched off again: there is nothing
        // to write until a value changes. bValuesRead is set last, once the bars have settled.
        EnableAdjustControls(true);
        cmdRead.SetEnabled(false);
        cmdWrite.SetEnabled(false);
        bValuesRead = true;
    } else {
        // Used in place of InitializeForm so that readSinceInitialize_ stays true and the unload
        // still resets the radio.
        ShowFreshState();
    }
    EndRadioAction(read);
}

void ServiceWindow::OnWrite() {
    BeginRadioAction();
    // The reset is tried only after a successful write. If the reset fails, the action counts as
    // failed and Write stays enabled for another attempt.
    const bool written = WriteValues() == 0 && (!resetsAfterWrite_ || ResetAfterWrite());
    if (written) {
        cmdWrite.SetEnabled(false);
    }
    EndRadioAction(written);
}

bool ServiceWindow::ResetAfterWrite() {
    if (resetRadio(CommPort) != 0) {
        return false;
    }
    PauseWholeSeconds(kPauseAfterReset);
    return SetRemoteDown(CommPort) == 0;
}

void ServiceWindow::OnUnload() {
    // Write is disabled while the transmitter is keyed. De-keying puts its earlier state back, and
    // OfferUnwrittenValues relies on that state to know whether there is anything to save.
    LeaveKeyedState();
    SetHourglass(true);
    OfferUnwrittenValues();
    // Comes after the offer, so that values the user chose to save reach the radio before it is
    // reset.
    if (readSinceInitialize_ && resetRadio(CommPort) != 0) {
        ShowFailure();
    }
    SetHourglass(false);
}

void ServiceWindow::OfferUnwrittenValues() {
    if (!cmdWrite.Enabled()) {
        return;
    }
    SetHourglass(false);
    const int answer = ShowMessageBox("Information has not been saved!", "Save it now?", " ", " ",
                                      kYesNoStop, kWarningTitle);
    SetHourglass(true);
    // Things can change while the box is open, so Write is tested a second time after the answer.
    if (answer != kAnswerYes || !cmdWrite.Enabled()) {
        return;
    }
    platform::Beep();
    SetStatusCode("Writing, Please wait!");
    ShowStatusMessage(kAccessingBus);
    // Calls the write alone, without ResetAfterWrite, since OnUnload does its own reset next. A
    // failure is shown but does not stop the unload.
    if (WriteValues() != 0) {
        ShowFailure();
        return;
    }
    platform::Beep();
    SetStatusCode("BELMOR");
    ShowStatusMessage(kEmptyStatus);
}

void ServiceWindow::OnPrint() {
    PrintReport(
        frmMainMen(),
        [this] {
            // Built inside the callback, so the report takes the control values at the moment
            // PrintReport asks for it.
            ReportDocument report{ReportHeader(reportTitle_)};
            report.Add();
            AddReportBody(report);
            return report;
        },
        kSharedPrintFailure);
}

// TransmitterWindow

TransmitterWindow::TransmitterWindow(const Setup& setup, const Keying& keying)
    : ServiceWindow(setup), keying_(keying) {
    fraTransmit.SetText("Transmitter");
    // The button text names the present state, not the action: it reads "&On" while the
    // transmitter is keyed.
    cmdTransmit.SetText("&Off");
    fraFreq.SetText("Transmit Frequency");
    lblFreq.SetText(kNoFrequency);
    lblMHz.SetText("MHz");
    cmdTransmit.Click.Connect([this] { Transmit(false); });
}

void TransmitterWindow::DeKeyBeforeEnd() {
    LeaveKeyedState();
}

void TransmitterWindow::EnableAdjustControls(bool enabled) {
    ServiceWindow::EnableAdjustControls(enabled);
    if (enabled || !keying_.transmitOnlyWhenEnabled) {
        cmdTransmit.SetEnabled(enabled);
    }
}

bool TransmitterWindow::LoadTestChannel(std::int16_t textChannel, std::int16_t loadChannel,
                                        bool testModeFirst) {
    std::array<char, 16> text{};
    if (GetFreqStr(CommPort, textChannel, text.data()) != 0) {
        return false;
    }
    // strnlen stops at the buffer's 16 bytes, so text that fills it without a terminator is still
    // read within bounds.
    lblFreq.SetText(std::string(text.data(), strnlen(text.data(), text.size())));
    if (testModeFirst && LoadPersonality(CommPort) != 0) {
        return false;
    }
    return LoadFreq(CommPort, loadChannel) == 0;
}

bool TransmitterWindow::LoadReadTestChannel() {
    return LoadTestChannel(keying_.readChannel, keying_.readChannel, true);
}

void TransmitterWindow::LeaveKeyedState() {
    if (bTransmitting) {
        // With true, the keyed state ends even if a radio call fails, so a lost link cannot hold
        // up Initialize or an unload.
        Transmit(true);
    }
}

void TransmitterWindow::ShowFresh() {
    cmdTransmit.SetEnabled(false);
    cmdTransmit.SetText("&Off");
    lblFreq.SetText(kNoFrequency);
}

int TransmitterWindow::PlaceCommandColumn(int left, int top) {
    const int bottom = ServiceWindow::PlaceCommandColumn(left, top);
    PlaceInFrame(fraTransmit, cmdTransmit, left, bottom + kColumnStep - kColumnFrameHeight);
    // With the column starting at top, the base class returns top + 1380. The transmit frame then
    // sits at top + 1440, this one at top + 2160, and the returned bottom is top + 2820.
    const int frequencyTop = bottom + 2 * kColumnStep - kColumnFrameHeight;
    Place(fraFreq, left, frequencyTop, kColumnWidth, kColumnFrameHeight);
    Place(lblFreq, 180, 270, 1080, kLabelHeight);
    Place(lblMHz, 1380, 270, 600, kLabelHeight);
    return frequencyTop + kColumnFrameHeight;
}

void TransmitterWindow::Transmit(bool alwaysLeaveKeyed) {
    BeginRadioAction();
    // EndRadioAction is not used because DeKey and Key may already have shown success before
    // toggling; a toggle that fails afterwards replaces it with the failure status.
    const bool sent = bTransmitting ? DeKey(alwaysLeaveKeyed) : Key();
    if (!sent) {
        ShowFailure();
    } else if (!keying_.statusBeforeToggle) {
        ShowSuccess();
    }
    SetHourglass(false);
}

bool TransmitterWindow::DeKey(bool always) {
    const bool saved = SendSavedValue() == 0;
    if (saved && keying_.statusBeforeToggle) {
        ShowSuccess();
    }
    // The de-key frame goes out whatever became of the saved value.
    const bool deKeyed = TogglePTT(CommPort, 0) == 0;
    if ((saved && deKeyed) || always) {
        bTransmitting = false;
        // Enables all controls first; the two lines after it then put Read and Write back to what
        // Key remembered.
        EnableAdjustControls(true);
        cmdRead.SetEnabled(bReadWasEnabled);
        cmdWrite.SetEnabled(bWriteWasEnabled);
        cmdTransmit.SetText("&Off");
        nPttState = 0;
    }
    return saved && deKeyed;
}

bool TransmitterWindow::Key() {
    // Must be taken before EnableAdjustControls(false), which would make both states read as
    // disabled.
    bReadWasEnabled = cmdRead.Enabled();
    bWriteWasEnabled = cmdWrite.Enabled();
    bTransmitting = true;
    EnableAdjustControls(false);
    cmdTransmit.SetText("&On");
    // Transmit may just have been disabled with the others, yet it is the button the user needs
    // for de-keying.
    cmdTransmit.SetEnabled(true);
    nPttState = 1;
    // The key frame goes out only after the trial value.
    if (SendTrialValue() != 0) {
        return false;
    }
    if (keying_.statusBeforeToggle) {
        ShowSuccess();
    }
    return TogglePTT(CommPort, nPttState) == 0;
}

}  // namespace veskar
