// The Transmit Power Calibration window frmTransmitPowerCalibration (for repeaters the "Fine
// Transmit Power Adjustment"): 16 power values, one per test frequency bin at low and at high
// power. Selecting a bin (its option button, or a change or the focus of its bar) loads the
// bin's test channel; Transmit keys with the selected bin's value.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "service/service_window.h"
#include "toolkit/control_array.h"
#include "toolkit/option_button.h"

namespace veskar {

class PowerCalibrationWindow final : public TransmitterWindow {
public:
    static constexpr int kBins = 8;

    PowerCalibrationWindow();
    ~PowerCalibrationWindow() override;

    void Initialize_frmTransmitPowerCalibration() { InitializeForm(); }
    // Caption, bar tops and help button for the radio's kind (bRepeater or not).
    void ArrangeForRadio() override;

    // A table of the low and high power bins as printed.
    struct BinTable {
        std::array<int, kBins> low;
        std::array<int, kBins> high;
    };
    static void AddBinTable(ReportDocument& report, const BinTable& table);
    // A bin byte read, limited to the values the bars take.
    static int LimitedBin(std::uint8_t byte);

    toolkit::ScrollBar& vsbLow(int i) const { return low_.at(Index(i))->bar; }
    toolkit::ScrollBar& vsbHigh(int i) const { return high_.at(Index(i))->bar; }
    toolkit::Label& lblLow(int i) const { return low_.at(Index(i))->label; }
    toolkit::Label& lblHigh(int i) const { return high_.at(Index(i))->label; }

    toolkit::ControlArray<toolkit::OptionButton> OptBinLow{
        *this, "OptBinLow", {0, 1, 2, 3, 4, 5, 6, 7}};
    toolkit::ControlArray<toolkit::OptionButton> OptBinHigh{
        *this, "OptBinHigh", {0, 1, 2, 3, 4, 5, 6, 7}};
    toolkit::HelpButton PushHelp2{*this};

    std::array<std::int16_t, kBins> SavedLow{};
    std::array<std::int16_t, kBins> SavedHigh{};

private:
    // One bin's frame with its label above its bar.
    struct BinColumn {
        explicit BinColumn(toolkit::Control& window);
        toolkit::Frame frame;
        toolkit::Label label;
        toolkit::ScrollBar bar;
    };
    // The selected bin: its index for SetBinValue, its bar and its saved value.
    struct Selection {
        std::int16_t index;
        toolkit::ScrollBar* bar;
        std::int16_t saved;
    };

    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    void PlaceControls();
    void ConnectBin(int i, bool high);
    void SelectBin(int i, bool high);
    Selection Selected() const;
    BinTable BarValues() const;

    void EnableValueControls(bool enabled) override;
    void ShowNoValues() override;
    std::int16_t ReadValues() override;
    void ShowValuesRead() override;
    std::int16_t WriteValues() override;
    void AddReportBody(ReportDocument& report) const override;
    std::int16_t SendTrialValue() override;
    std::int16_t SendSavedValue() override;

    std::array<std::unique_ptr<BinColumn>, kBins> low_;
    std::array<std::unique_ptr<BinColumn>, kBins> high_;
    ServiceBuffer bins_{};
};

}  // namespace veskar
