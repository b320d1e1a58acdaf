/*
 * Prints a radio's alignment values after asking the user and reading them over CommPort.
 * PrintAlignmentSummary has ReadSummaryValues fill one SummaryValues, then hands PrintReport a
 * lambda that turns it into a document, so nothing is printed when a read fails. Reading also has
 * a side effect: power and deviation bins go into the bars of the two calibration windows. The
 * model flags choose both the values read and the sections printed, so the conditions in
 * ReadSummaryValues and SummaryDocument must agree.
 */
#include "service/alignment_summary.h"

#include <cstdint>
#include <exception>

#include "service/deviation_calibration_window.h"
#include "service/power_calibration_window.h"
#include "service/receiver_windows.h"
#include "service/relative_value_window.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "shell/utility.h"

namespace veskar {
namespace {

// 260 is 4 for Yes and No buttons plus 256, which makes the second one the default; 7 is the
// answer No.
constexpr int kYesNoDefaultNo = 260;
constexpr int kAnswerNo = 7;
constexpr std::int16_t kPrintingMessage = 128;
constexpr std::int16_t kCommunicationsFailed = 35;

// Shown directly when reading throws, and passed to PrintReport for the printing itself.
const PrintFailureBox kSummaryFailure{
    PrintFailureBox::Kind::Shared,
    {std::string(kPrintErrorText), "Please check the radio and printer then try again.", " ", " "},
    kOkOnly,
    "Error",
    true};

bool Portable() {
    return bPortable || bPortable0E || bPortable0D;
}

// Every value the summary prints, read in the report's order.
struct SummaryValues {
    // All buffers start zeroed. The bias stays so unless the radio is portable, and the coarse
    // power unless it is a repeater; SummaryDocument leaves out those sections by the same flags.
    PowerCalibrationWindow::BinTable power{};
    DeviationCalibrationWindow::BinTable deviation{};
    ServiceBuffer bias{};
    ServiceBuffer squelch12{};
    ServiceBuffer squelch25{};
    ServiceBuffer warp{};
    ServiceBuffer microphone{};
    ServiceBuffer volume{};
    ServiceBuffer receiveDeviation{};
    ServiceBuffer gain{};
    ServiceBuffer coarseLow{};
    ServiceBuffer coarseHigh{};
    ServiceBuffer deviationAdjustment{};
};

// The power bins into the calibration window's bars, unless it holds the transmitter keyed;
// the table printed either way.
void PutPowerBins(const ServiceBuffer& bins, SummaryValues& values) {
    for (int i = 0; i < PowerCalibrationWindow::kBins; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // The buffer holds the kBins low values first and the high ones after them, so high bin i
        // is at i + kBins.
        values.power.low[index] = PowerCalibrationWindow::LimitedBin(bins[index]);
        values.power.high[index] =
            PowerCalibrationWindow::LimitedBin(bins[index + PowerCalibrationWindow::kBins]);
    }
    auto& window = Forms().Get<PowerCalibrationWindow>("frmTransmitPowerCalibration");
    if (window.Transmitting()) {
        return;
    }
    window.ArrangeForRadio();
    for (int i = 0; i < PowerCalibrationWindow::kBins; ++i) {
        const auto index = static_cast<std::size_t>(i);
        window.vsbLow(i).SetValue(values.power.low[index]);
        window.vsbHigh(i).SetValue(values.power.high[index]);
    }
}

// Unlike the power bins, these do not pass through LimitedBin first, so a value a bar refuses
// makes SetValue throw and ends the report; bars set before it keep their new values. While the
// window transmits, the bars are skipped and the values go to the report only.
void PutDeviationBins(const ServiceBuffer& bins, SummaryValues& values) {
    for (std::size_t i = 0; i < values.deviation.size(); ++i) {
        values.deviation[i] = bins[i];
    }
    auto& window = Forms().Get<DeviationCalibrationWindow>("frmtransmitDeviationCalibration");
    if (window.Transmitting()) {
        return;
    }
    for (int i = 0; i < DeviationCalibrationWindow::kBins; ++i) {
        window.vsbBin(i).SetValue(values.deviation[static_cast<std::size_t>(i)]);
    }
}

// The reads in the report's order; false at the first that failed. A bin a bar refuses
// throws std::out_of_range.
bool ReadSummaryValues(SummaryValues& values) {
    ServiceBuffer bins{};
    // Each read returns 0 for success. The bars are set straight after this one, so a later failed
    // read leaves the power bars changed though nothing is printed.
    if (ReadBinValues(CommPort, bins.data()) != 0) {
        return false;
    }
    PutPowerBins(bins, values);
    // Only receives what the call delivers as its second result; the report does not use it.
    ServiceBuffer limit{};
    // The bin buffer is passed again, as it stands.
    if (ReadDevValues(CommPort, bins.data(), limit.data()) != 0) {
        return false;
    }
    PutDeviationBins(bins, values);
    if (Portable() && ReadBiasValue(CommPort, values.bias.data()) != 0) {
        return false;
    }
    // The || stops at the first read that fails, so the later ones are not called.
    if (ReadSquelchValues(CommPort, values.squelch12.data(), values.squelch25.data()) != 0 ||
        ReadWarpValue(CommPort, values.warp.data()) != 0 ||
        ReadReceiveValues(CommPort, values.microphone.data(), values.volume.data(),
                          values.receiveDeviation.data(), values.gain.data()) != 0) {
        return false;
    }
    if (bRepeater &&
        ReadCoarsePower(CommPort, values.coarseLow.data(), values.coarseHigh.data()) != 0) {
        return false;
    }
    ServiceBuffer adjustmentLimit{};
    return ReadDevAdjValues(CommPort, values.deviationAdjustment.data(), adjustmentLimit.data()) ==
           0;
}

ReportDocument SummaryDocument(const SummaryValues& values) {
    ReportDocument report{ReportHeader("Alignment Summary")};
    report.Add();
    // Only the heading depends on the flags; the table follows for every radio.
    if (Portable() || bMobile) {
        report.Add({"Transmit Power Calibration:"});
    }
    if (bRepeater) {
        report.Add({"Fine Transmit Power Adjustment:"});
    }
    PowerCalibrationWindow::AddBinTable(report, values.power);

    report.Add();
    report.Add({"Transmit Deviation Calibration"});
    DeviationCalibrationWindow::AddBinTable(report, values.deviation);
    report.Add();

    if (Portable()) {
        report.Add({"Power Bias Adjustment"});
        report.Add({"Relative Value: ", values.bias[0]});
        report.Add();
    }

    report.Add({"Squelch Adjustment:"});
    report.Add({"12.5 KHz Relative Value: ", values.squelch12[0]});
    report.Add({"25 KHz Relative Value: ", values.squelch25[0]});
    report.Add();

    report.Add({"Transmit Frequency Warp:"});
    // Printed counted down from the maximum: a stored 0 gives WarpMaximum() itself, a stored 10
    // gives 10 less.
    report.Add({"Relative Value: ", FrequencyWarpWindow::WarpMaximum() - values.warp[0]});
    report.Add();

    report.Add({"Receive Level Set Adjustments:"});
    report.Add({"Maximum Volume Level: ", values.volume[0]});
    if (bRepeater) {
        report.Add({"Repeater Gain Level: ", values.gain[0]});
    }
    ReceiveLevelsWindow::AddDeviationLine(report, values.receiveDeviation[0]);
    ReceiveLevelsWindow::AddMicrophoneLine(report, values.microphone[0]);
    report.Add();

    if (bRepeater) {
        report.Add({"Coarse Transmit Power Adjustment"});
        report.Add({"Low Power Value: ", values.coarseLow[0]});
        report.Add({"High Power Value: ", values.coarseHigh[0]});
        report.Add();
    }

    report.Add({"Transmit Deviation Adjustment:"});
    report.Add({"Relative Value: ", values.deviationAdjustment[0]});
    return report;
}

}  // namespace

void PrintAlignmentSummary() {
    if (ShowMessageBox("Do you want to print Alignment Summary?", " ", " ", " ", kYesNoDefaultNo,
                       "Print Confirmation") == kAnswerNo) {
        return;
    }
    ShowMessageBox("Radio must be turned on and connected to RIB.", " ", " ", " ", kOkOnly,
                   "Confirmation");
    MainWindow& main = frmMainMen();
    // Each early return below has to set the pointer back itself.
    main.SetMousePointer(toolkit::Pointer::Hourglass);
    ShowStatusMessage(kPrintingMessage);
    SummaryValues values;
    bool read = false;
    try {
        read = ReadSummaryValues(values);
    } catch (const std::exception&) {
        // A bin that a window's bar refuses ends the report.
        ShowPrintFailure(kSummaryFailure);
        main.SetMousePointer(toolkit::Pointer::Default);
        return;
    }
    if (!read) {
        // A failed read is reported by status code and message, not with kSummaryFailure, which is
        // for refused bins and printing.
        SetStatusCode("ERROR");
        ShowStatusMessageNow(kCommunicationsFailed);
        main.SetMousePointer(toolkit::Pointer::Default);
        return;
    }
    // The lambda holds values by reference, so it must run before this function returns.
    PrintReport(
        main, [&values] { return SummaryDocument(values); }, kSummaryFailure);
}

}  // namespace veskar
