/*
 * Builds two printable reports about modes and runs the small window that chooses between them.
 * Both take their data from the controls of the Mode window: the summary steps that window through
 * its modes by writing each number into txtActivePers and reads one line per mode, while the full
 * report reads just the mode on show. The shared flag bRepeater selects headings and columns in
 * both. Printing wraps the chosen builder in a ReportBuild, hands it to PrintReport and then
 * unloads the window.
 */
#include "editors/print_mode_window.h"

#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include <QGridLayout>
#include <QVBoxLayout>

#include "editors/mode_window.h"
#include "shell/forms.h"
#include "shell/shared_state.h"
#include "toolkit/control.h"
#include "toolkit/print_format.h"

namespace veskar {
namespace {

using toolkit::Format;

constexpr std::string_view kSummaryTitle = "Mode Report (Summary)";
constexpr std::string_view kFullTitle = "Mode Report";

// Each row is two adjacent literals that the compiler joins, so a comma between them would make an
// extra row. SummaryLine chooses its columns by the same bRepeater test: PH and OPT BRD here, TOT
// in the repeater heads. Change heads and line together.
constexpr std::string_view kRadioHeads[] = {
    "  MODE         FREQUENCY        RX  SQUELCH   TX  SQUELCH       SIG  SYS   SIMPLE        "
    "     CHANNEL",
    " # ALIAS    RX        TX        NAME   CODE   NAME   CODE   PH  RX    TX   OPT  BRD   POWER "
    "  SPACING",
    "----------- ------------------- -----------   -----------   --  --------   --------   -----  "
    " --------------"};
constexpr std::string_view kRepeaterHeads[] = {
    "  MODE         FREQUENCY        RX  SQUELCH   TX  SQUELCH        SIG  SYS    CHANNEL",
    " # ALIAS    RX        TX        NAME   CODE   NAME   CODE   TOT  RX    TX    POWER   SPACING",
    "----------- ------------------- -----------   -----------   ---  --------    -----   "
    "--------------"};

constexpr int kReceive = 0;
constexpr int kTransmit = 1;

// The text without its last three characters.
std::string DropLastThree(std::string_view text) {
    // The size test stops the unsigned subtraction from wrapping: "ABCDE" gives "AB", and a text
    // of three characters or fewer gives an empty one.
    return std::string(text.substr(0, text.size() > 3 ? text.size() - 3 : 0));
}

// The short name of a signalling system entry: "ZVRK", "Gen" (Generic) or "None".
std::string SignallingShortName(std::string_view text) {
    if (text.starts_with("ZVRK")) {
        return "ZVRK";
    }
    // Anything that matches neither prefix, an empty box included, is reported as "None".
    return text.starts_with("Gene") ? "Gen" : "None";
}

// Strips blanks only, not tabs. The result is a view into the caller's text, which must outlive
// it.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The whole number a text starts with, after blanks (0 for none).
int NumberOf(std::string_view text) {
    text = Trimmed(text);
    int number = 0;
    // from_chars does not skip leading blanks, hence the trimming. It stops at the first
    // non-digit, so " 12 x" gives 12, and it leaves the 0 in place when there is no number or it
    // doesn't fit an int.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool Checked(const toolkit::CheckBox& box) {
    return box.Value() == 1;
}

std::string_view EnabledWord(bool enabled) {
    return enabled ? "ENABLED" : "DISABLED";
}

// The squelch type and code columns of one side; lead: the blanks before the type.
std::string SquelchColumns(const ModeWindow& mode, int side, std::string_view lead) {
    const std::string type = mode.cboSquelchType[side].Text();
    std::string columns(lead);
    if (type.empty()) {
        columns += std::string(7, ' ');
    } else if (type == "INV.DQY") {
        columns += Format(type, "!@@@@@@@");
    } else {
        columns += Format(type, "!@@@");
    }
    // The blanks bring type and code to 11 characters after the lead, the width of the dashes in
    // the heads: DQY is 3 + 5 + a code of 3, INV.DQY is 7 + 1 + 3, TQY is 3 + 3 + 5, and CSQ is 3
    // + 8 without a code.
    const std::pair<std::string_view, std::size_t> fills[] = {
        {"CSQ", 8}, {"DQY", 5}, {"TQY", 3}, {"INV.DQY", 1}};
    for (const auto& [name, blanks] : fills) {
        if (type == name) {
            columns += std::string(blanks, ' ');
        }
    }
    const std::string code = mode.cboSquelchCode[side].Text();
    if (!code.empty()) {
        // A TQY code loses its last three characters and is set right in five places; other codes
        // are trimmed and set left in three.
        columns +=
            type == "TQY" ? Format(DropLastThree(code), "@@@@@") : Format(Trimmed(code), "!@@@");
    }
    return columns;
}

// The summary line of the mode the Mode window shows, number m.
std::string SummaryLine(const ModeWindow& mode, int m) {
    std::string line = Format(m, "00") + " ";
    if (bRepeater) {
        line += Format(mode.txtChanAlias.Text(), "!@@@@@@@@");
    } else if (mode.optLCD[1].Value()) {
        line += Format(mode.cboAlias.Text(), "!@@@@@@@@");
    } else {
        // A mode that displays its number has no alias to print, so the number fills the alias
        // column: mode 7 shows "07" padded to eight places.
        line += Format(Format(m, "00"), "!@@@@@@@@");
    }
    line += " " + Format(mode.txtFreq[kReceive].Text(), "@@@@@@@@@");
    line += " " + Format(mode.txtFreq[kTransmit].Text(), "@@@@@@@@@");
    line += SquelchColumns(mode, kReceive, " ");
    line += SquelchColumns(mode, kTransmit, "   ");
    if (bRepeater) {
        line += "   " + Format(mode.txtTot.Text(), "!@@");
    } else {
        // The PH column only tells whether a phone system is chosen: an entry starting with "None"
        // gives N, any other text Y.
        line += mode.cboPhoneSysNum.Text().starts_with("None") ? "   N" : "   Y";
    }
    line += "   " + Format(SignallingShortName(mode.cboSigSysNum[kReceive].Text()), "!@@@@");
    line += " " + Format(SignallingShortName(mode.cboSigSysNum[kTransmit].Text()), "!@@@@");
    if (!bRepeater) {
        line += Checked(mode.chkSimpleSelcall) ? "  ENABLED" : "  DISABLED";
    }
    line += mode.optPwr[0].Value() ? "   LOW " : "   HIGH";
    line += mode.optChanSp0[0].Value() ? "    12.5 kKz" : "    20/25/30 kHz";
    return line;
}

// The lines of one side in the full report.
void AddSide(ReportDocument& report, const ModeWindow& mode, int side) {
    report.Add({side == kReceive ? "RX:" : "TX:"});
    report.Add({"Frequency: ", mode.txtFreq[side].Text()});
    report.Add({"Squelch Type: ", mode.cboSquelchType[side].Text()});
    report.Add({"Squelch Code: ", mode.cboSquelchCode[side].Text()});
    report.Add({"Signalling System No: ", mode.cboSigSysNum[side].Text()});
    report.Add();
}

}  // namespace

// Takes the window non-const because it changes the current mode while it runs. With a count of 0,
// the report holds just its heading lines.
ReportDocument ModeSummaryReport(ModeWindow& mode) {
    ReportDocument report{ReportHeader(kSummaryTitle, HeaderForm::Wide),
                          ReportOrientation::Landscape};
    report.Add();
    report.Add();
    // Both head arrays need the same number of rows, because the conditional must yield a single
    // array type for the loop.
    for (const std::string_view head : bRepeater ? kRepeaterHeads : kRadioHeads) {
        report.Add({head});
    }
    // The mode the user was on is kept here, since the loop overwrites the box.
    const std::string remembered = mode.txtActivePers.Text();
    const int count = NumberOf(mode.lblMaxPers.Text());
    try {
        for (int m = 1; m <= count; ++m) {
            // SummaryLine reads the controls right after this, so the Mode window has to have
            // refreshed them by the time SetText returns.
            mode.txtActivePers.SetText(std::to_string(m));
            report.Add({SummaryLine(mode, m)});
        }
    } catch (...) {
        // The user's mode is put back on failure too, and the exception then goes on to the
        // caller.
        mode.txtActivePers.SetText(remembered);
        throw;
    }
    mode.txtActivePers.SetText(remembered);
    return report;
}

// Only reads the window, so the current mode stays as it is and nothing needs restoring.
ReportDocument ModeFullReport(const ModeWindow& mode) {
    ReportDocument report{ReportHeader(kFullTitle)};
    report.Add();
    report.Add({"Mode Number: ", mode.txtActivePers.Text()});
    // The channel type is reported only if the Mode window shows that choice; otherwise the line
    // is left out.
    if (toolkit::ShownInWindow(mode.optChanType[0])) {
        report.Add(
            {mode.optChanType[0].Value() ? "Channel Type: SCAN" : "Channel Type: CONVENTIONAL"});
    }
    report.Add({mode.optChanSp0[0].Value() ? "Channel Spacing: 12.5 KHz"
                                           : "Channel Spacing: 20.0/25.0/30.0 KHz"});
    if (bRepeater) {
        report.Add({"Alias: ", mode.txtChanAlias.Text()});
    } else if (mode.optLCD[1].Value()) {
        report.Add({"LCD Display Type: ALIAS"});
        report.Add({"Alias: ", mode.cboAlias.Text()});
    } else {
        report.Add({"LCD Display Type: Mode #"});
    }
    report.Add();
    AddSide(report, mode, kReceive);
    AddSide(report, mode, kTransmit);
    if (bRepeater) {
        report.Add({"Time Out Timer: ", mode.txtTot.Text()});
    } else {
        report.Add({"Phone System No: ", mode.cboPhoneSysNum.Text()});
    }

    // The settings the window shows enabled, each with the control that shows it.
    const std::pair<const toolkit::Control&, std::string> settings[] = {
        {mode.optPwr[0], mode.optPwr[0].Value() ? "Power: LOW" : "Power: HIGH"},
        {mode.chkBusyChan,
         std::string("Busy Channel Lock: ").append(EnabledWord(Checked(mode.chkBusyChan)))},
        {mode.chkTXInhibit,
         std::string("TX Inhibit: ").append(EnabledWord(Checked(mode.chkTXInhibit)))},
        {mode.chkCompanding,
         std::string("Q-Vorn: ").append(EnabledWord(Checked(mode.chkCompanding)))},
        {mode.chkSimpleSelcall, std::string("Simple Selcall Option Board: ")
                                    .append(EnabledWord(Checked(mode.chkSimpleSelcall)))},
        {mode.chkRSSI,
         std::string("Auto Power Adjust: ").append(EnabledWord(Checked(mode.chkRSSI)))},
        {mode.optLocDX[0],
         mode.optLocDX[0].Value() ? "Local/Distance: DISTANCE" : "Local/Distance: LOCAL"},
        {mode.chkVOX, std::string("VOX: ").append(EnabledWord(Checked(mode.chkVOX)))},
        {mode.chkDyAudioLevel,
         std::string("Dynamic Audio Level: ").append(EnabledWord(Checked(mode.chkDyAudioLevel)))},
        {mode.cboBatterySaver, "Battery Saver: " + mode.cboBatterySaver.Text()},
    };
    // All the texts above are built before this filter, including those of hidden or disabled
    // controls, which get no line. Each pair refers to the control itself, so the test sees its
    // present state.
    for (const auto& [control, line] : settings) {
        if (toolkit::ShownAndEnabledInWindow(control)) {
            report.Add({line});
        }
    }
    return report;
}

PrintModeWindow::PrintModeWindow() {
    SetText(kPrintModeCaption);
    BuildControls();
    Load.Connect([this] { Move(0, 0); });
    cmdPrint.Click.Connect([this] { OnPrint(); });
    cmdClose.Click.Connect([this] { UnloadWindow(); });
}

void PrintModeWindow::BuildControls() {
    Frame1.SetText("Selection");
    optPrint[0].SetText("Print Mode Summary");
    Option1[1].SetText("Print Mode Full");
    // The summary is the choice when the window opens. OnPrint asks only this button, so the full
    // report is whatever is not the summary.
    optPrint[0].SetValue(true);
    cmdPrint.SetText("&Print");
    cmdClose.SetText("&Close");
    PushHelp1.SetText("&Help");
    PushHelp1.SetDestination(kPrintModeHelp);

    auto* const choices = new QVBoxLayout(&Frame1);  // owned by the frame
    choices->addWidget(&optPrint[0]);
    choices->addWidget(&Option1[1]);
    auto* const grid = new QGridLayout(this);  // owned by the window
    // The selection frame spans three rows, one for each button in the column beside it.
    grid->addWidget(&Frame1, 0, 0, 3, 1);
    grid->addWidget(&cmdPrint, 0, 1);
    grid->addWidget(&cmdClose, 1, 1);
    grid->addWidget(&PushHelp1, 2, 1);
}

void PrintModeWindow::OnPrint() {
    ModeWindow& mode = Forms().Get<ModeWindow>("frmMode");
    // The two lambdas have different types, so each is wrapped in ReportBuild to give the
    // conditional one type. Nothing is read from the Mode window here: the reports are built when
    // the wrapped function is called, through a reference to that window.
    const ReportBuild build = optPrint[0].Value()
                                  ? ReportBuild([&mode] { return ModeSummaryReport(mode); })
                                  : ReportBuild([&mode] { return ModeFullReport(mode); });
    PrintReport(*this, build, kPlainPrintFailure);
    // The window closes once PrintReport returns, whatever the outcome; only an exception would
    // skip this.
    UnloadWindow();
}

}  // namespace veskar
