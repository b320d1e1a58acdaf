/*
 * Edits sixteen power values on vertical bars, eight for low and eight for high power, tries them
 * singly on the radio and writes them all together. A read fills one buffer, whose bytes are
 * limited and then copied both to the saved arrays and to the bars. From then on the bars hold the
 * values being edited and the saved arrays the ones to go back to. The option buttons are the one
 * record of the selected bin: a bar sets its button, the button's click loads the test channel,
 * and the sends find their bin through the buttons.
 */
#include "service/power_calibration_window.h"

#include <algorithm>
#include <string>

#include "shell/control_sizes.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "toolkit/geometry.h"
#include "toolkit/print_format.h"

namespace veskar {
namespace {

using namespace control_size;
using toolkit::Place;

// The bars' ends: the top (Min) by kind, the bottom (Max); the bins read are limited to
// kLowestBin..kHighestBin.
constexpr int kTop = 249;
// Replaces kTop for repeaters in ArrangeForRadio; the bottom is 5 for both kinds.
constexpr int kRepeaterTop = 127;
constexpr int kBottom = 5;
constexpr int kLowestBin = 5;
constexpr int kHighestBin = 249;

constexpr int kColumnWidth = 900;
constexpr int kColumnStep = 960;
constexpr int kRowStep = 2400;
constexpr int kFrameHeight = 2010;
// Eight column steps put the command buttons at 120 + 8 * 960 + 60 = 7860. A step is 60 wider than
// a frame, which is the gap between columns.
constexpr int kCommandLeft = 120 + PowerCalibrationWindow::kBins * kColumnStep + 60;
constexpr int kClientWidth = kCommandLeft + 2160 + 120;
constexpr int kClientHeight = 4860;

std::string BinCaption(const char* level, int i) {
    return std::string(level) + " " + std::to_string(i);
}

}  // namespace

PowerCalibrationWindow::BinColumn::BinColumn(toolkit::Control& window)
    : frame(window), label(frame), bar(frame, Qt::Vertical) {}

PowerCalibrationWindow::PowerCalibrationWindow()
    : TransmitterWindow(
          {.caption = "",
           .helpTopic = "SERVICE,Transmit_Power_Calibration,",
           .reportTitle = "Transmit Power Calibration Report"},
          {.readChannel = 0, .statusBeforeToggle = false, .transmitOnlyWhenEnabled = true}) {
    PushHelp2.SetText("&Help");
    PushHelp2.SetDestination("SERVICE,Fine_Transmit_Power_Calibration,");
    // The columns have to exist before anything else here: vsbLow, vsbHigh, lblLow and lblHigh
    // reach through these pointers, which are null until this loop has filled them.
    for (int i = 0; i < kBins; ++i) {
        low_[Index(i)] = std::make_unique<BinColumn>(*this);
        high_[Index(i)] = std::make_unique<BinColumn>(*this);
    }
    for (int i = 0; i < kBins; ++i) {
        for (const bool high : {false, true}) {
            BinColumn& column = high ? *high_[Index(i)] : *low_[Index(i)];
            column.frame.SetText(BinCaption(high ? "High" : "Low", i));
            // Min is the upper end of a vertical bar, so it takes the larger number: 249 at the
            // top and 5 at the bottom, and moving up raises the power value.
            column.bar.SetMin(kTop);
            column.bar.SetMax(kBottom);
            // Set before ConnectBin attaches the handlers, so that this starting value selects no
            // bin.
            column.bar.SetValue(kBottom);
            (high ? OptBinHigh : OptBinLow)[i].SetText(BinCaption(high ? "High" : "Low", i));
            ConnectBin(i, high);
        }
        low_[Index(i)]->bar.KeyDown.Connect(
            [this, i](int& key, int) { VerticalBarKey(vsbLow(i), key); });
    }
    // Both arrays number their buttons 0 to 7, so the flag has to tell SelectBin which of the two
    // was clicked.
    OptBinLow.Click.Connect([this](int i) { SelectBin(i, false); });
    OptBinHigh.Click.Connect([this](int i) { SelectBin(i, true); });
    PlaceControls();
}

PowerCalibrationWindow::~PowerCalibrationWindow() = default;

void PowerCalibrationWindow::PlaceControls() {
    for (int i = 0; i < kBins; ++i) {
        for (const bool high : {false, true}) {
            BinColumn& column = high ? *high_[Index(i)] : *low_[Index(i)];
            const int left = 120 + i * kColumnStep;
            const int top = 60 + (high ? kRowStep : 0);
            Place(column.frame, left, top, kColumnWidth, kFrameHeight);
            // Label and bar are children of the frame and are placed from its corner; the frame
            // and the option button are placed in the window.
            Place(column.label, 120, 240, kColumnWidth - 240, kLabelHeight);
            Place(column.bar, (kColumnWidth - kSpinWidth) / 2, 540, kSpinWidth, 1320);
            Place((high ? OptBinHigh : OptBinLow)[i], left, top + kFrameHeight + 30, kColumnWidth,
                  kButtonHeight);
        }
    }
    const int bottom = PlaceCommandColumn(kCommandLeft, 60);
    toolkit::Control* const buttons[] = {&cmdClose, &cmdPrint, &PushHelp1};
    for (int i = 0; i < 3; ++i) {
        Place(*buttons[i], kCommandLeft, bottom + 120 + i * 480, 2160, kCommandHeight);
    }
    // Takes the same place as PushHelp1, the third button above, and relies on ArrangeForRadio to
    // show one and hide the other.
    Place(PushHelp2, kCommandLeft, bottom + 120 + 2 * 480, 2160, kCommandHeight);
    SetClientSize(kClientWidth, kClientHeight);
}

// Makes a bar select its own bin. The lambdas hold a reference to the option button itself, a
// member of the window, so they stay valid after this method returns.
void PowerCalibrationWindow::ConnectBin(int i, bool high) {
    BinColumn& column = high ? *high_[Index(i)] : *low_[Index(i)];
    toolkit::OptionButton& option = (high ? OptBinHigh : OptBinLow)[i];
    SetUpValueBar(column.bar, column.label, [&option] { option.SetValue(true); });
    // Focus alone selects the bin too, so a trial uses the bar the user has moved to even before
    // its value changes.
    column.bar.GotFocus.Connect([&option] { option.SetValue(true); });
}

// Can be called again for another kind of radio: the branches set both help buttons, which undoes
// the earlier choice. With none of the three flags set, the buttons stay as they were.
void PowerCalibrationWindow::ArrangeForRadio() {
    SetText(bRepeater ? "Fine Transmit Power Adjustment" : "Transmit Power Calibration");
    const int top = bRepeater ? kRepeaterTop : kTop;
    for (int i = 0; i < kBins; ++i) {
        vsbLow(i).SetMin(top);
        vsbHigh(i).SetMin(top);
    }
    if (bRepeater) {
        PushHelp2.SetVisible(true);
        PushHelp1.SetVisible(false);
    } else if (bPortable || bMobile) {
        PushHelp1.SetVisible(true);
        PushHelp2.SetVisible(false);
    }
}

// Does nothing until values have been read. This test comes before BeginRadioAction, so that no
// action is begun without its EndRadioAction.
void PowerCalibrationWindow::SelectBin(int i, bool high) {
    if (!bValuesRead) {
        return;
    }
    BeginRadioAction();
    const auto bin = static_cast<std::int16_t>(i);
    // The second argument tells low from high: low bin 3 loads with (3, 3), high bin 3 with (3,
    // 11). The result goes straight to EndRadioAction.
    EndRadioAction(LoadTestChannel(bin, static_cast<std::int16_t>(high ? bin + kBins : bin)));
}

// Returns the first button found set, counting high bins from 8: OptBinHigh[2] gives index 10,
// OptBinLow[2] gives 2. The bar is a pointer to the live control, the saved value a copy. With no
// button set it falls back to low bin 0, so callers can use the bar without a null test.
PowerCalibrationWindow::Selection PowerCalibrationWindow::Selected() const {
    for (int i = 0; i < kBins; ++i) {
        if (OptBinHigh[i].Value()) {
            return {static_cast<std::int16_t>(i + kBins), &vsbHigh(i), SavedHigh[Index(i)]};
        }
        if (OptBinLow[i].Value()) {
            return {static_cast<std::int16_t>(i), &vsbLow(i), SavedLow[Index(i)]};
        }
    }
    return {0, &vsbLow(0), SavedLow[0]};
}

void PowerCalibrationWindow::EnableValueControls(bool enabled) {
    for (int i = 0; i < kBins; ++i) {
        for (toolkit::Control* const control : {static_cast<toolkit::Control*>(&OptBinLow[i]),
                                                static_cast<toolkit::Control*>(&OptBinHigh[i]),
                                                static_cast<toolkit::Control*>(&vsbLow(i)),
                                                static_cast<toolkit::Control*>(&vsbHigh(i))}) {
            control->SetEnabled(enabled);
        }
    }
}

void PowerCalibrationWindow::ShowNoValues() {
    for (int i = 0; i < kBins; ++i) {
        lblLow(i).SetText(kNoValue);
        lblHigh(i).SetText(kNoValue);
    }
}

// One call reads both sets into the same buffer, low in bytes 0 to 7 and high in bytes 8 to 15.
// Clearing it first keeps bytes of an earlier read from passing as new ones.
std::int16_t PowerCalibrationWindow::ReadValues() {
    bins_ = {};
    return ReadBinValues(CommPort, bins_.data());
}

void PowerCalibrationWindow::ShowValuesRead() {
    for (int i = 0; i < kBins; ++i) {
        const auto low = static_cast<std::int16_t>(LimitedBin(bins_[Index(i)]));
        const auto high = static_cast<std::int16_t>(LimitedBin(bins_[Index(i + kBins)]));
        // The saved values are the limited ones, so SendSavedValue sends a number within the same
        // range as the bars' full scale.
        SavedLow[Index(i)] = low;
        SavedHigh[Index(i)] = high;
        ShowOnBar(vsbLow(i), low);
        ShowOnBar(vsbHigh(i), high);
    }
    OptBinLow[0].SetValue(true);
}

// Sends both sets in one call. The bars end at 249 at most, so the casts to a byte lose nothing.
std::int16_t PowerCalibrationWindow::WriteValues() {
    std::array<std::uint8_t, kBins> low{};
    std::array<std::uint8_t, kBins> high{};
    for (int i = 0; i < kBins; ++i) {
        low[Index(i)] = static_cast<std::uint8_t>(vsbLow(i).Value());
        high[Index(i)] = static_cast<std::uint8_t>(vsbHigh(i).Value());
    }
    const std::int16_t result = SetAllPwrBins(CommPort, low.data(), high.data());
    // Only a result of 0 makes the new values the saved ones; after a failure SendSavedValue still
    // sends the earlier ones.
    if (result == 0) {
        std::copy(low.begin(), low.end(), SavedLow.begin());
        std::copy(high.begin(), high.end(), SavedHigh.begin());
    }
    return result;
}

void PowerCalibrationWindow::AddReportBody(ReportDocument& report) const {
    AddBinTable(report, BarValues());
}

// Takes the numbers from the bars, so a report also shows changes that have not been written yet.
PowerCalibrationWindow::BinTable PowerCalibrationWindow::BarValues() const {
    BinTable table{};
    for (int i = 0; i < kBins; ++i) {
        table.low[Index(i)] = vsbLow(i).Value();
        table.high[Index(i)] = vsbHigh(i).Value();
    }
    return table;
}

// Prints two points per row, r and r + 4: row 1 holds points 1 and 5. The "000" format keeps the
// columns aligned, 7 becoming "007".
void PowerCalibrationWindow::AddBinTable(ReportDocument& report, const BinTable& table) {
    report.Add({"  Point  Low   High     Point     Low     High"});
    for (std::size_t r = 0; r < 4; ++r) {
        report.Add({"    " + std::to_string(r) + "    " + toolkit::Format(table.low[r], "000") +
                    "    " + toolkit::Format(table.high[r], "000") + "       " +
                    std::to_string(r + 4) + "       " + toolkit::Format(table.low[r + 4], "000") +
                    "      " + toolkit::Format(table.high[r + 4], "000")});
    }
}

// For example 0 becomes 5, 120 stays 120 and 255 becomes 249.
int PowerCalibrationWindow::LimitedBin(std::uint8_t byte) {
    return std::clamp<int>(byte, kLowestBin, kHighestBin);
}

// Sends the bar's present value and leaves the saved one alone, so SendSavedValue can take the
// trial back.
std::int16_t PowerCalibrationWindow::SendTrialValue() {
    const Selection bin = Selected();
    return SetBinValue(CommPort, bin.index, static_cast<std::int16_t>(bin.bar->Value()));
}

std::int16_t PowerCalibrationWindow::SendSavedValue() {
    const Selection bin = Selected();
    return SetBinValue(CommPort, bin.index, bin.saved);
}

}  // namespace veskar
