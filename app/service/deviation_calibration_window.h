// The Transmit Deviation Calibration window frmtransmitDeviationCalibration: 8 deviation values,
// one per test frequency bin, each limited above by the limit the radio gives. Selecting a bin
// (its option button or a change of its bar) loads the bin's test channel quietly; Transmit
// keys with the selected bin's value.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "service/service_window.h"
#include "toolkit/control_array.h"
#include "toolkit/option_button.h"

namespace veskar {

class DeviationCalibrationWindow final : public TransmitterWindow {
public:
    static constexpr int kBins = 8;

    DeviationCalibrationWindow();
    ~DeviationCalibrationWindow() override;

    void Initialize_frmTransmitDeviationCalibration() { InitializeForm(); }

    // The bins as printed.
    using BinTable = std::array<int, kBins>;
    static void AddBinTable(ReportDocument& report, const BinTable& bins);

    toolkit::ScrollBar& vsbBin(int i) const { return bins_.at(Index(i))->bar; }
    toolkit::Label& lblBin(int i) const { return bins_.at(Index(i))->label; }

    toolkit::ControlArray<toolkit::OptionButton> OptBinDev{
        *this, "OptBinDev", {0, 1, 2, 3, 4, 5, 6, 7}};

    std::array<std::int16_t, kBins> SavedBin{};

private:
    struct BinColumn {
        explicit BinColumn(toolkit::Control& window);
        toolkit::Frame frame;
        toolkit::Label label;
        toolkit::ScrollBar bar;
    };

    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    void PlaceControls();
    void SelectBin(int i);
    int SelectedBin() const;

    bool ReadsBeforeBeep() const override { return true; }
    void EnableValueControls(bool enabled) override;
    void ShowNoValues() override;
    std::int16_t ReadValues() override;
    void ShowValuesRead() override;
    std::int16_t WriteValues() override;
    void AddReportBody(ReportDocument& report) const override;
    std::int16_t SendTrialValue() override;
    std::int16_t SendSavedValue() override;

    std::array<std::unique_ptr<BinColumn>, kBins> bins_;
    ServiceBuffer read_{};
    ServiceBuffer limit_{};
};

}  // namespace veskar
