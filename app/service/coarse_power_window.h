// The Coarse Transmit Power Adjustment window frmCoarseTransmitPowerAdjustment (repeaters): the
// low and the high coarse power values, tried on test channel 3 at low power and 11 at high.
#pragma once

#include <cstdint>

#include "service/service_window.h"
#include "toolkit/option_button.h"

namespace veskar {

class CoarsePowerWindow final : public TransmitterWindow {
public:
    CoarsePowerWindow();

    void Initialize_frmCoarseTransmitPowerAdjustment() { InitializeForm(); }

    toolkit::Frame fraLowPower{*this};
    toolkit::ScrollBar hsbLowPower{fraLowPower, Qt::Horizontal};
    toolkit::Label lblLowPower{fraLowPower};
    toolkit::Frame fraHighPower{*this};
    toolkit::ScrollBar hsbHighPower{fraHighPower, Qt::Horizontal};
    toolkit::Label lblHighPower{fraHighPower};
    toolkit::Frame fraPowerLevel{*this};
    toolkit::OptionButton OptLow{fraPowerLevel};
    toolkit::OptionButton OptHigh{fraPowerLevel};

    std::int16_t SavedLowPower = 0;
    std::int16_t SavedHighPower = 0;

private:
    void PlaceControls();
    // Loads the power level's test channel (the frequency text stays).
    void SelectPowerLevel(std::int16_t channel);

    void EnableValueControls(bool enabled) override;
    void ShowNoValues() override;
    std::int16_t ReadValues() override;
    void ShowValuesRead() override;
    std::int16_t WriteValues() override;
    void AddReportBody(ReportDocument& report) const override;
    std::int16_t SendTrialValue() override;
    std::int16_t SendSavedValue() override;
    std::int16_t SendPower(std::int16_t low, std::int16_t high) const;

    ServiceBuffer low_{};
    ServiceBuffer high_{};
};

}  // namespace veskar
