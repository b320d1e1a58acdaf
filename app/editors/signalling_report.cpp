// The Signalling Report: the system the window shows, as its controls show it, one line each.
#include <string>
#include <string_view>

#include "editors/signalling_window.h"
#include "shell/message_box.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "toolkit/print_format.h"

namespace veskar {
namespace {

// Builds the printed listing of the signalling system now shown in the window. The print handler
// refuses when there are no systems, and otherwise hands the print routine a callback that fills a
// fresh document. The values come from the window's controls, not from the codeplug, so the report
// shows edits that have not been stored yet. The type shown in the combo box picks the group of
// lines; a type without a group prints just its type and number.
constexpr std::string_view kTitle = "Signalling Report";

const PrintFailureBox kFailureBox{
    PrintFailureBox::Kind::Shared,
    {"An error has occured while printing.", "The printing request has been cancelled.", " ", " "},
    0,
    "Error"};

std::string EnabledWord(const toolkit::CheckBox& box) {
    return box.Value() == 0 ? "DISABLED" : "ENABLED";
}

// The label is only a view, so the text behind it has to live until the line has been added to the
// report.
struct ReportLine {
    std::string_view label;
    std::string value;
    bool printed = true;
};

// Taking the array by reference lets the compiler deduce N, so a line can be added to a table
// without keeping a count.
template <std::size_t N>
void AddLines(ReportDocument& report, const ReportLine (&lines)[N]) {
    for (const ReportLine& line : lines) {
        if (line.printed) {
            report.Add({line.label, line.value});
        }
    }
}

}  // namespace

void SignallingWindow::OnPrint() {
    if (nSystems == 0) {
        ShowMessageBox("There are no signalling systems to print.",
                       "The printing request has been cancelled.", " ", " ", 0, "Warning");
        return;
    }
    PrintReport(
        *this,
        [this] {
            ReportDocument report{ReportHeader(kTitle, HeaderForm::Full)};
            BuildReport(report);
            return report;
        },
        kFailureBox);
}

void SignallingWindow::BuildReport(ReportDocument& report) const {
    const std::string type = cboType.Text();
    report.Add();
    report.Add({"Signalling Type: ", type});
    report.Add({"Signalling Number: ", lblSysNum.Text()});

    // These comparisons use the displayed text, so the literals must match the names in the type
    // list exactly.
    if (type == "DTMF/PHONE") {
        const ReportLine lines[] = {
            {"Access: ", txtAccess.Text()},
            {"Deaccess: ", txtDeaccess.Text()},
            {"Sidetone: ", EnabledWord(chkSidetone)},
            {"Short Sidetone: ", EnabledWord(chkShortSidetone)},
            {"Auto Monitor: ", EnabledWord(chkAutoMon)},
            {"Override BCL/QY: ", EnabledWord(chkOverrideBCL)},
            {"Tx Tone Duration(ms): ", txtTxToneDur.Text()},
            {"Tx Tone Interval(ms): ", txtTxToneInt.Text()},
            {"Tx Hold Time(ms): ", txtTxHoldTime.Text(), !bMobile},
            {"Pretime(s): ", txtDPHPretime.Text()},
            {"Pause Duration(s): ", txtPauseDur.Text()},
            {"Phone Hang Time(s): ", txtPhHangTime.Text(), !bMobile},
        };
        AddLines(report, lines);
    } else if (type == "ZVRK") {
        const std::string callType = cboZVRKCallType.Text();
        // The alarm forms of the call types print neither reset line.
        const bool alertReset = callType == "Call Alert" || callType == "Call Alert w/ Voice";
        // On a radio that is neither mobile nor repeater all three horn lines are left out.
        const bool hornLines = bMobile || bRepeater;
        const std::string horn = cboZVHornLight.Text();
        // With the horn set to "No", its own line still prints but the delay and duration lines do
        // not.
        const bool hornTimes = hornLines && horn != "No";
        const std::string_view hornName = bRepeater ? "External Alarm" : "Horn/Lights";
        // The three labels are named strings because ReportLine keeps views; built inside the
        // table, they would be destroyed before AddLines reads them.
        const std::string hornLabel = std::string(hornName) + ": ";
        const std::string delayLabel = std::string(hornName) + " Delay(s): ";
        const std::string durationLabel = std::string(hornName) + " Duration(s): ";
        const ReportLine lines[] = {
            {"ID A: ", txtZVRK_ID_A.Text()},
            {"ID B: ", txtZVRK_ID_B.Text()},
            {"ID C: ", txtZVRK_ID_C.Text()},
            {"ID D: ", txtZVRK_ID_D.Text()},
            {"Call Format: ", cboCallFormat.Text()},
            {"Call Type: ", callType},
            {"Signalling Squelch: ", EnabledWord(chkZVSigSq)},
            {"PTT Signalling Squelch: ", EnabledWord(chkZVPTTDisSigSq)},
            {"Auto Alert Tone Reset: ", EnabledWord(chkAlertToneReset), alertReset},
            {"Conversation Reset: ", EnabledWord(chkConversationReset),
             callType == "Call Alert w/ Voice"},
            {"QY/DQY Required: ", EnabledWord(chkZVQYRequired)},
            {hornLabel, horn, hornLines},
            {delayLabel, cboZVHLDelay.Text(), hornTimes},
            {durationLabel, cboZVHLDur.Text(), hornTimes},
        };
        AddLines(report, lines);
    } else if (type == "Generic") {
        // A length of n covers n - 1 data bytes: 22 prints bytes 00 to 20. The second test keeps
        // the index inside the boxes that exist.
        for (int i = 0; i <= nGenericLength - 2 && i < kGenericBoxes; ++i) {
            report.Add({"Generic Byte #: ", toolkit::Format(i, "00"),
                        " Byte Value: ", genericBytes_.at(static_cast<std::size_t>(i))->Text()});
        }
    }
}

}  // namespace veskar
