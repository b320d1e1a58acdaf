/*
 * Supplies the base transmitter window with a row of deviation bins, each with a bar, a label and
 * an option button. The selected button decides which single bin a trial or saved value is sent
 * for, while reading and writing handle all bins in one call. Changing a bar selects its bin, and
 * the buttons' Click handler loads that bin's test channel. SavedBin keeps the values last read or
 * successfully written, apart from what the bars show.
 */
#include "service/deviation_calibration_window.h"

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

// The bars' upper value until a read brings the radio's own limit.
constexpr int kDesignTop = 63;
constexpr int kColumnWidth = 840;
constexpr int kColumnStep = 900;
constexpr int kFrameHeight = 2400;
// The command column starts to the right of the last bin; with eight bins that is 120 + 7200 + 60
// = 7380.
constexpr int kCommandLeft = 120 + DeviationCalibrationWindow::kBins * kColumnStep + 60;

// The frames' captions as the window has always shown them.
constexpr const char* kFrameCaptions[] = {"Dev 0", "Dev1", "Dev2", "Dev3",
                                          "Dev4",  "Dev5", "Dev6", "Dev7"};

}  // namespace

// The label and the bar take the frame as their parent, so the frame must be declared before them:
// members are built in order of declaration, not in the order written here.
DeviationCalibrationWindow::BinColumn::BinColumn(toolkit::Control& window)
    : frame(window), label(frame), bar(frame, Qt::Vertical) {}

DeviationCalibrationWindow::DeviationCalibrationWindow()
    : TransmitterWindow(
          {.caption = "Transmit Deviation Calibration",
           .helpTopic = "SERVICE,Transmit_Deviation_Calibration,",
           .reportTitle = "Transmit Deviation Calibration Report"},
          {.readChannel = 0, .statusBeforeToggle = false, .transmitOnlyWhenEnabled = false}) {
    // kFrameCaptions has eight entries and is indexed by the bin, so raising kBins needs more
    // captions too.
    for (int i = 0; i < kBins; ++i) {
        bins_[Index(i)] = std::make_unique<BinColumn>(*this);
        BinColumn& column = *bins_[Index(i)];
        column.frame.SetText(kFrameCaptions[i]);
        // Min above Max turns the scale round, so the largest value sits at the bar's Min end.
        column.bar.SetMin(kDesignTop);
        column.bar.SetMax(0);
        // No test for read values is needed here, since SelectBin makes it before it calls the
        // radio.
        SetUpValueBar(column.bar, column.label, [this, i] { OptBinDev[i].SetValue(true); });
        column.bar.KeyDown.Connect([this, i](int& key, int) { VerticalBarKey(vsbBin(i), key); });
        OptBinDev[i].SetText("Dev " + std::to_string(i));
    }
    OptBinDev.Click.Connect([this](int i) { SelectBin(i); });
    PlaceControls();
}

DeviationCalibrationWindow::~DeviationCalibrationWindow() = default;

// The columns stand 900 twips apart: bin 3 starts at 120 + 2700 = 2820. The option buttons lie
// below the frames at 60 + 2400 + 30 = 2490, directly on the window and outside the bin frames.
void DeviationCalibrationWindow::PlaceControls() {
    for (int i = 0; i < kBins; ++i) {
        BinColumn& column = *bins_[Index(i)];
        const int left = 120 + i * kColumnStep;
        Place(column.frame, left, 60, kColumnWidth, kFrameHeight);
        Place(column.label, 120, 240, kColumnWidth - 240, kLabelHeight);
        Place(column.bar, (kColumnWidth - kSpinWidth) / 2, 540, kSpinWidth, 1740);
        Place(OptBinDev[i], left, 60 + kFrameHeight + 30, kColumnWidth, kButtonHeight);
    }
    const int bottom = PlaceCommandColumn(kCommandLeft, 60);
    PlaceButtonRow(120, bottom);
    SetClientSize(kCommandLeft + 2160 + 120, bottom + kCommandHeight + 120);
}

void DeviationCalibrationWindow::SelectBin(int i) {
    if (!bValuesRead) {
        return;
    }
    // Quietly: no beep and no status text unless a call fails.
    SetHourglass(true);
    // The bin number serves as both arguments, so bin 5 loads with 5 and 5.
    const auto bin = static_cast<std::int16_t>(i);
    if (!LoadTestChannel(bin, bin)) {
        ShowFailure();
    }
    SetHourglass(false);
}

// Falls back to bin 0 when no button is selected, so callers can use the result as an index
// without a test.
int DeviationCalibrationWindow::SelectedBin() const {
    for (int i = 0; i < kBins; ++i) {
        if (OptBinDev[i].Value()) {
            return i;
        }
    }
    return 0;
}

void DeviationCalibrationWindow::EnableValueControls(bool enabled) {
    for (int i = 0; i < kBins; ++i) {
        OptBinDev[i].SetEnabled(enabled);
        vsbBin(i).SetEnabled(enabled);
    }
}

void DeviationCalibrationWindow::ShowNoValues() {
    for (int i = 0; i < kBins; ++i) {
        lblBin(i).SetText(kNoValue);
    }
}

// Both buffers are cleared first, so a failed read leaves zeros and not the previous radio's
// values.
std::int16_t DeviationCalibrationWindow::ReadValues() {
    read_ = {};
    limit_ = {};
    return ReadDevValues(CommPort, read_.data(), limit_.data());
}

void DeviationCalibrationWindow::ShowValuesRead() {
    // One limit, the first byte of limit_, applies to every bin's bar.
    for (int i = 0; i < kBins; ++i) {
        // The limit first, so that a bin within it is shown as read.
        vsbBin(i).SetMin(limit_[0]);
        SavedBin[Index(i)] = read_[Index(i)];
        ShowOnBar(vsbBin(i), read_[Index(i)]);
    }
    // Comes after the loop because the bar changes may have selected other bins; the window ends
    // on bin 0, in step with its read channel of 0.
    OptBinDev[0].SetValue(true);
}

// Gathers the bars into one array because the call writes all bins together. SavedBin is replaced
// only when it succeeds, so after a failure it still holds the earlier values.
std::int16_t DeviationCalibrationWindow::WriteValues() {
    std::array<std::uint8_t, kBins> bins{};
    for (int i = 0; i < kBins; ++i) {
        bins[Index(i)] = static_cast<std::uint8_t>(vsbBin(i).Value());
    }
    const std::int16_t result = SetAllDevBins(CommPort, bins.data());
    if (result == 0) {
        std::copy(bins.begin(), bins.end(), SavedBin.begin());
    }
    return result;
}

void DeviationCalibrationWindow::AddReportBody(ReportDocument& report) const {
    BinTable bins{};
    for (int i = 0; i < kBins; ++i) {
        bins[Index(i)] = vsbBin(i).Value();
    }
    AddBinTable(report, bins);
}

// Prints bins 0 to 3 on the left and 4 to 7 on the right, so the table needs eight entries. Values
// are padded to three digits: the second row with bins 1 and 5 at 7 and 42 shows 1, 007, 5, 042.
void DeviationCalibrationWindow::AddBinTable(ReportDocument& report, const BinTable& bins) {
    report.Add({"  Point  Value     Point     Value"});
    for (std::size_t r = 0; r < 4; ++r) {
        report.Add({"    " + std::to_string(r) + "     " + toolkit::Format(bins[r], "000") +
                    "        " + std::to_string(r + 4) + "        " +
                    toolkit::Format(bins[r + 4], "000")});
    }
}

// Sends the selected bin alone, from its bar, and leaves SavedBin as it is.
std::int16_t DeviationCalibrationWindow::SendTrialValue() {
    const int bin = SelectedBin();
    return SetDevValue(CommPort, static_cast<std::int16_t>(bin),
                       static_cast<std::int16_t>(vsbBin(bin).Value()));
}

// The counterpart of the trial: it sends the saved value for the bin selected now, so the
// selection must not change between the two if the same bin is to be put back.
std::int16_t DeviationCalibrationWindow::SendSavedValue() {
    const int bin = SelectedBin();
    return SetDevValue(CommPort, static_cast<std::int16_t>(bin), SavedBin[Index(bin)]);
}

}  // namespace veskar
