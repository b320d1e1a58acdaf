/*
 * Supplies the base transmitter window with what is particular to a pair of power bytes, low and
 * high: reading, showing, writing, and sending trial or saved values. The bars hold the values
 * being tried, and the Saved pair holds what was last read from or successfully written to the
 * radio. Each send carries both bytes, because the library call takes them together. Changing a
 * bar selects its power level, and the level buttons' Click handlers load the matching test
 * channel.
 */
#include "service/coarse_power_window.h"

#include <tuple>

#include "shell/control_sizes.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "toolkit/geometry.h"

namespace veskar {
namespace {

using namespace control_size;
using toolkit::Place;

constexpr std::int16_t kLowChannel = 3;
constexpr std::int16_t kHighChannel = 11;  // the high-power form of test channel 3
// Also keeps the bar values within a byte, so the narrowing in SendPower loses nothing.
constexpr int kMaximum = 127;
constexpr int kValueWidth = 4320;
constexpr int kCommandLeft = 120 + kValueWidth + 120;

}  // namespace

CoarsePowerWindow::CoarsePowerWindow()
    : TransmitterWindow({.caption = "Coarse Transmit Power Adjustment",
                         .helpTopic = "SERVICE,Coarse_Transmit_Power_Adjustment,",
                         .reportTitle = "Coarse Transmit Power Adjustment Report"},
                        {.readChannel = kLowChannel,
                         .statusBeforeToggle = true,
                         .transmitOnlyWhenEnabled = false}) {
    fraLowPower.SetText("Low Power");
    fraHighPower.SetText("High Power");
    fraPowerLevel.SetText("Power Level");
    OptLow.SetText("Low");
    OptHigh.SetText("High");
    // The key handler captures the pointer by value; it points to a member of this window and
    // stays valid after the loop ends.
    for (toolkit::ScrollBar* const bar : {&hsbLowPower, &hsbHighPower}) {
        bar->SetMin(0);
        bar->SetMax(kMaximum);
        bar->KeyDown.Connect([bar](int& key, int) { HorizontalBarKey(*bar, key); });
    }
    // Before values have been read, a change of the bar leaves the level buttons alone; once they
    // have been, touching a bar selects the level it belongs to.
    SetUpValueBar(hsbLowPower, lblLowPower, [this] {
        if (bValuesRead) {
            OptLow.SetValue(true);
        }
    });
    SetUpValueBar(hsbHighPower, lblHighPower, [this] {
        if (bValuesRead) {
            OptHigh.SetValue(true);
        }
    });
    OptLow.Click.Connect([this] { SelectPowerLevel(kLowChannel); });
    OptHigh.Click.Connect([this] { SelectPowerLevel(kHighChannel); });
    PlaceControls();
}

void CoarsePowerWindow::PlaceControls() {
    int top = 60;
    // Each frame takes 840 twips, from 60 to 900, which leaves top at 1740 for the level frame.
    // Inside, a bar runs from 240 to 3360 and its label starts at 3480.
    for (const auto& [frame, bar, label] :
         {std::tuple{&fraLowPower, &hsbLowPower, &lblLowPower},
          std::tuple{&fraHighPower, &hsbHighPower, &lblHighPower}}) {
        Place(*frame, 120, top, kValueWidth, 780);
        Place(*bar, 240, 330, kValueWidth - 1200, kSpinWidth);
        Place(*label, kValueWidth - 840, 330, 600, kLabelHeight);
        top += 840;
    }
    Place(fraPowerLevel, 120, top, kValueWidth, 600);
    Place(OptLow, 240, 270, 1200, kButtonHeight);
    Place(OptHigh, 1800, 270, 1200, kButtonHeight);
    const int bottom = PlaceCommandColumn(kCommandLeft, 60);
    PlaceButtonRow(120, top + 720);
    SetClientSize(kCommandLeft + 2160 + 120, bottom + 120);
}

// Only changes the channel and sends no power value. The guard keeps a click from reaching the
// radio before a successful read; past it, each Begin is matched by an End that is told whether
// LoadFreq returned 0.
void CoarsePowerWindow::SelectPowerLevel(std::int16_t channel) {
    if (!bValuesRead) {
        return;
    }
    BeginRadioAction();
    EndRadioAction(LoadFreq(CommPort, channel) == 0);
}

void CoarsePowerWindow::EnableValueControls(bool enabled) {
    for (toolkit::Control* const control :
         {static_cast<toolkit::Control*>(&hsbLowPower),
          static_cast<toolkit::Control*>(&hsbHighPower), static_cast<toolkit::Control*>(&OptLow),
          static_cast<toolkit::Control*>(&OptHigh)}) {
        control->SetEnabled(enabled);
    }
}

void CoarsePowerWindow::ShowNoValues() {
    lblLowPower.SetText(kNoValue);
    lblHighPower.SetText(kNoValue);
}

// The buffers are cleared first, so nothing from an earlier read remains in them if this one
// fails.
std::int16_t CoarsePowerWindow::ReadValues() {
    low_ = {};
    high_ = {};
    return ReadCoarsePower(CommPort, low_.data(), high_.data());
}

// The Saved pair comes from the buffers and not from the bars, so it is what the radio reported
// whatever the bars then show.
void CoarsePowerWindow::ShowValuesRead() {
    SavedLowPower = low_[0];
    SavedHighPower = high_[0];
    ShowOnBar(hsbLowPower, low_[0]);
    ShowOnBar(hsbHighPower, high_[0]);
    // Last, because the bar changes above may have selected High; the window ends on Low, the
    // level whose channel it reads on.
    OptLow.SetValue(true);
}

// The library takes addresses, so the values are first copied into local bytes, which last until
// the call returns.
std::int16_t CoarsePowerWindow::SendPower(std::int16_t low, std::int16_t high) const {
    const auto lowByte = static_cast<std::uint8_t>(low);
    const auto highByte = static_cast<std::uint8_t>(high);
    return SetCoarsePower(CommPort, &lowByte, &highByte);
}

std::int16_t CoarsePowerWindow::WriteValues() {
    const auto low = static_cast<std::int16_t>(hsbLowPower.Value());
    const auto high = static_cast<std::int16_t>(hsbHighPower.Value());
    const std::int16_t result = SendPower(low, high);
    // After a failed write the Saved pair still holds the earlier values, and SendSavedValue goes
    // on sending those.
    if (result == 0) {
        SavedLowPower = low;
        SavedHighPower = high;
    }
    return result;
}

void CoarsePowerWindow::AddReportBody(ReportDocument& report) const {
    report.Add({"Low Power Relative Value: ", hsbLowPower.Value()});
    report.Add();
    report.Add({"High Power Relative Value: ", hsbHighPower.Value()});
}

// Sends the bar positions without touching the Saved pair, so a trial can be followed by
// SendSavedValue to put the old values back.
std::int16_t CoarsePowerWindow::SendTrialValue() {
    return SendPower(static_cast<std::int16_t>(hsbLowPower.Value()),
                     static_cast<std::int16_t>(hsbHighPower.Value()));
}

std::int16_t CoarsePowerWindow::SendSavedValue() {
    return SendPower(SavedLowPower, SavedHighPower);
}

}  // namespace veskar
