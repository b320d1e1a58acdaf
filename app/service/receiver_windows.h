// The receiver's alignment windows, which key nothing and load no test channel; their Write
// resets the radio and, after a pause, sends the remote-down command.
// frmSquelchAdjustment: the squelch opening values for 12.5 kHz and 25 kHz channels.
// frmReceiveLevelSetAdjustments: the maximum volume, the repeater gain (repeaters), the QY tone
// deviation and the microphone gain.
#pragma once

#include <cstdint>

#include "service/service_window.h"
#include "toolkit/control_array.h"
#include "toolkit/option_button.h"

namespace veskar {

class SquelchWindow final : public ServiceWindow {
public:
    SquelchWindow();

    void Initialize_frmSquelchAdjustment() { InitializeForm(); }

    toolkit::Frame fraRelative12{*this};
    toolkit::ScrollBar hsbRelative12{fraRelative12, Qt::Horizontal};
    toolkit::Label lblRelative12{fraRelative12};
    toolkit::Frame fraRelative25{*this};
    toolkit::ScrollBar hsbRelative25{fraRelative25, Qt::Horizontal};
    toolkit::Label lblRelative25{fraRelative25};

private:
    void EnableValueControls(bool enabled) override;
    void ShowNoValues() override;
    std::int16_t ReadValues() override;
    void ShowValuesRead() override;
    std::int16_t WriteValues() override;
    void AddReportBody(ReportDocument& report) const override;

    ServiceBuffer narrow_{};
    ServiceBuffer wide_{};
};

class ReceiveLevelsWindow final : public ServiceWindow {
public:
    ReceiveLevelsWindow();

    void Initialize_frmReceiveLevelSetAdjustments() { InitializeForm(); }
    // The printed line of a deviation code 1 to 3 and of a microphone code 0 to 3; no line for
    // another code.
    static void AddDeviationLine(ReportDocument& report, int code);
    static void AddMicrophoneLine(ReportDocument& report, int code);

    // The repeater gain shown for repeaters only; the layout follows.
    void ArrangeForRadio() override;

    toolkit::Frame fraVolume{*this};
    toolkit::ScrollBar hsbVolume{fraVolume, Qt::Horizontal};
    toolkit::Label lblVolume{fraVolume};
    toolkit::Frame fraRepeaterGain{*this};
    toolkit::ScrollBar hsbRepeaterGain{fraRepeaterGain, Qt::Horizontal};
    toolkit::Label lblRepeaterGain{fraRepeaterGain};
    toolkit::Frame fraDeviation{*this};
    toolkit::ControlArray<toolkit::OptionButton> optDev{fraDeviation, "optDev", {0, 1, 2}};
    toolkit::Frame fraMicrophone{*this};
    toolkit::ControlArray<toolkit::OptionButton> optGain{fraMicrophone, "optGain", {0, 1, 2, 3}};

private:
    // The index of the selected button, -1 when none is.
    static int Selected(const toolkit::ControlArray<toolkit::OptionButton>& options);

    void EnableValueControls(bool enabled) override;
    void ShowNoValues() override;
    std::int16_t ReadValues() override;
    void ShowValuesRead() override;
    std::int16_t WriteValues() override;
    void AddReportBody(ReportDocument& report) const override;

    ServiceBuffer microphone_{};
    ServiceBuffer volume_{};
    ServiceBuffer deviation_{};
    ServiceBuffer gain_{};
};

}  // namespace veskar
