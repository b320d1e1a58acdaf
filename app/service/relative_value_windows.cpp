// The three windows of one relative value: their exports and conversions.
#include "service/relative_value_window.h"

#include "shell/quendal_api.h"
#include "shell/shared_state.h"

namespace veskar {
namespace {

// The ceiling when bRepeater is false, and also the one the window is constructed with, before a
// read has looked at the radio's kind.
constexpr int kWarpMaximum = 127;
constexpr int kRepeaterWarpMaximum = 215;

}  // namespace

DeviationAdjustmentWindow::DeviationAdjustmentWindow()
    : RelativeValueWindow({.caption = "Transmit Deviation Adjustment",
                           .helpTopic = "SERVICE,Transmit_Deviation_Adjustment,",
                           .reportTitle = "Transmit Deviation Adjustment Report"},
                          false, {.min = 4, .max = 31, .design = 4, .keyHandler = true}) {}

// Fills both buffers in one call. The other two windows in this file leave the limit buffer
// untouched.
std::int16_t DeviationAdjustmentWindow::ReadRadioValue(ServiceBuffer& value, ServiceBuffer& limit) {
    return ReadDevAdjValues(CommPort, value.data(), limit.data());
}

// The export takes a pointer, so it gets the address of this function's own copy and the caller's
// value cannot change.
std::int16_t DeviationAdjustmentWindow::SendRadioValue(std::uint8_t value) {
    return SetDevAdjValue(CommPort, &value);
}

// Moves the low end of the bar alone; the high end stays as it stands.
void DeviationAdjustmentWindow::ApplyLimit(std::uint8_t limit) {
    hsbRelative.SetMin(limit);
}

FrequencyWarpWindow::FrequencyWarpWindow()
    : RelativeValueWindow(
          {.caption = "Transmit Frequency Warp",
           .helpTopic = "SERVICE,Transmit_Frequency_Warp,",
           .reportTitle = "Transmit Frequency Warp Report"},
          true, {.min = 0, .max = kWarpMaximum, .design = kWarpMaximum, .keyHandler = true}),
      maximum_(kWarpMaximum) {}

int FrequencyWarpWindow::WarpMaximum() {
    // bRepeater is looked up on each call, so the answer follows the radio kind current at that
    // moment.
    return bRepeater ? kRepeaterWarpMaximum : kWarpMaximum;
}

std::int16_t FrequencyWarpWindow::ReadRadioValue(ServiceBuffer& value, ServiceBuffer& /*limit*/) {
    // The range is set before the export runs and stays set if the export fails. With bRepeater
    // true the bar then has room for a value such as 200, which a maximum of 127 would shut out.
    maximum_ = WarpMaximum();
    hsbRelative.SetMax(maximum_);
    return ReadWarpValue(CommPort, value.data());
}

std::int16_t FrequencyWarpWindow::SendRadioValue(std::uint8_t value) {
    return SetWarpValue(CommPort, &value);
}

PowerBiasWindow::PowerBiasWindow()
    : RelativeValueWindow({.caption = "Power Bias Adjustment",
                           .helpTopic = "SERVICE,Power_Bias_Adjustment,",
                           .reportTitle = "Power Bias Adjustment Report"},
                          false, {.min = 0, .max = 255, .design = 4, .keyHandler = false}) {}

std::int16_t PowerBiasWindow::ReadRadioValue(ServiceBuffer& value, ServiceBuffer& /*limit*/) {
    return ReadBiasValue(CommPort, value.data());
}

std::int16_t PowerBiasWindow::SendRadioValue(std::uint8_t value) {
    return SetBiasValue(CommPort, &value);
}

}  // namespace veskar
