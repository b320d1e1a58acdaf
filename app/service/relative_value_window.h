// The alignment windows of one value on a bar "Relative Value", tried on test channel 3:
// frmTransmitDeviationAdjustment (limited below by a limit the radio gives),
// frmTransmitFrequencyWarp (shown on an inverted scale) and frmPowerBiasAdjustment.
#pragma once

#include <cstdint>

#include "service/service_window.h"

namespace veskar {

class RelativeValueWindow : public TransmitterWindow {
public:
    toolkit::Frame fraRelative{*this};
    toolkit::ScrollBar hsbRelative{fraRelative, Qt::Horizontal};
    toolkit::Label lblRelative{fraRelative};

    // The value the radio holds, as read and as last written.
    std::int16_t SavedValue = 0;

protected:
    struct Bar {
        int min;
        int max;
        int design;
        bool keyHandler;  // the horizontal key handler; otherwise the toolkit's keys
    };
    RelativeValueWindow(const Setup& setup, bool statusBeforeToggle, const Bar& bar);

    // The window's read export into the value and limit buffers, and its write export.
    virtual std::int16_t ReadRadioValue(ServiceBuffer& value, ServiceBuffer& limit) = 0;
    virtual std::int16_t SendRadioValue(std::uint8_t value) = 0;
    // The limit read, applied to the bar before the value.
    virtual void ApplyLimit(std::uint8_t /*limit*/) {}
    // The value shown for the radio's value, and the radio's value for the value shown.
    virtual int Shown(int radioValue) const { return radioValue; }
    virtual int Radio(int shown) const { return shown; }

private:
    void EnableValueControls(bool enabled) override;
    void ShowNoValues() override;
    std::int16_t ReadValues() override;
    void ShowValuesRead() override;
    std::int16_t WriteValues() override;
    void AddReportBody(ReportDocument& report) const override;
    std::int16_t SendTrialValue() override;
    std::int16_t SendSavedValue() override;

    ServiceBuffer value_{};
    ServiceBuffer limit_{};
};

// Transmit deviation adjustment: the bar's left end becomes the limit read.
class DeviationAdjustmentWindow final : public RelativeValueWindow {
public:
    DeviationAdjustmentWindow();
    void Initialize_frmTransmitDeviationAdjustment() { InitializeForm(); }

private:
    std::int16_t ReadRadioValue(ServiceBuffer& value, ServiceBuffer& limit) override;
    std::int16_t SendRadioValue(std::uint8_t value) override;
    void ApplyLimit(std::uint8_t limit) override;
};

// Transmit frequency warp: the bar shows M - b for the radio's byte b, with M 215 for
// repeaters and 127 otherwise, set at every read.
class FrequencyWarpWindow final : public RelativeValueWindow {
public:
    FrequencyWarpWindow();
    void Initialize_frmTransmitFrequencyWarp() { InitializeForm(); }
    // M of the scale for the connected radio's kind.
    static int WarpMaximum();

private:
    std::int16_t ReadRadioValue(ServiceBuffer& value, ServiceBuffer& limit) override;
    std::int16_t SendRadioValue(std::uint8_t value) override;
    int Shown(int radioValue) const override { return maximum_ - radioValue; }
    int Radio(int shown) const override { return maximum_ - shown; }

    int maximum_;
};

// Power bias adjustment (portables): the bar covers every byte.
class PowerBiasWindow final : public RelativeValueWindow {
public:
    PowerBiasWindow();
    void Initialize_frmPowerBiasAdjustment() { InitializeForm(); }

private:
    std::int16_t ReadRadioValue(ServiceBuffer& value, ServiceBuffer& limit) override;
    std::int16_t SendRadioValue(std::uint8_t value) override;
};

}  // namespace veskar
