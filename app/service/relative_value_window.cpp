/*
 * Reads, tries and writes a single byte shown on one bar, leaving the radio calls and the scale to
 * the derived windows. The bar holds the value as shown and SavedValue the value as the radio has
 * it; Shown and Radio convert between the two.
 */
#include "service/relative_value_window.h"

#include "shell/control_sizes.h"
#include "toolkit/geometry.h"

namespace veskar {
namespace {

using namespace control_size;
using toolkit::Place;

constexpr std::int16_t kTestChannel = 3;
constexpr int kValueWidth = 4320;
constexpr int kCommandLeft = 120 + kValueWidth + 120;

}  // namespace

RelativeValueWindow::RelativeValueWindow(const Setup& setup, bool statusBeforeToggle,
                                         const Bar& bar)
    : TransmitterWindow(setup, {.readChannel = kTestChannel,
                                .statusBeforeToggle = statusBeforeToggle,
                                .transmitOnlyWhenEnabled = false}) {
    fraRelative.SetText("Relative Value");
    // These come in as a parameter because a derived class's overrides cannot be reached while
    // this constructor runs.
    hsbRelative.SetMin(bar.min);
    hsbRelative.SetMax(bar.max);
    hsbRelative.SetValue(bar.design);
    SetUpValueBar(hsbRelative, lblRelative);
    if (bar.keyHandler) {
        hsbRelative.KeyDown.Connect([this](int& key, int) { HorizontalBarKey(hsbRelative, key); });
    }

    Place(fraRelative, 120, 60, kValueWidth, 1200);
    Place(hsbRelative, 240, 360, kValueWidth - 480, kSpinWidth);
    Place(lblRelative, kValueWidth / 2 - 300, 780, 600, kLabelHeight);
    const int bottom = PlaceCommandColumn(kCommandLeft, 60);
    PlaceButtonRow(120, 1440);
    SetClientSize(kCommandLeft + 2160 + 120, bottom + 120);
}

void RelativeValueWindow::EnableValueControls(bool enabled) {
    hsbRelative.SetEnabled(enabled);
}

void RelativeValueWindow::ShowNoValues() {
    lblRelative.SetText(kNoValue);
}

std::int16_t RelativeValueWindow::ReadValues() {
    value_ = {};
    limit_ = {};
    return ReadRadioValue(value_, limit_);
}

// The limit goes first because it may move an end of the bar. In the warp window with M 127, byte
// 27 is saved as 27 and shown as 100.
void RelativeValueWindow::ShowValuesRead() {
    ApplyLimit(limit_[0]);
    SavedValue = value_[0];
    ShowOnBar(hsbRelative, Shown(value_[0]));
}

std::int16_t RelativeValueWindow::WriteValues() {
    const auto value = static_cast<std::uint8_t>(Radio(hsbRelative.Value()));
    const std::int16_t result = SendRadioValue(value);
    // A failed write keeps the old SavedValue, which SendSavedValue can still send.
    if (result == 0) {
        SavedValue = value;
    }
    return result;
}

void RelativeValueWindow::AddReportBody(ReportDocument& report) const {
    report.Add({"Relative Value: ", hsbRelative.Value()});
    report.Add();
}

std::int16_t RelativeValueWindow::SendTrialValue() {
    return SendRadioValue(static_cast<std::uint8_t>(Radio(hsbRelative.Value())));
}

// Needs no Radio call, as SavedValue is already on the radio's scale.
std::int16_t RelativeValueWindow::SendSavedValue() {
    return SendRadioValue(static_cast<std::uint8_t>(SavedValue));
}

}  // namespace veskar
