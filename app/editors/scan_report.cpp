// The Scan Report: the options as the window shows them, then one line per mode of the scan
// list. Lines of controls the window does not show are left out; a tab page counts as shown
// whichever tab is current.
#include <cstdio>
#include <string>
#include <string_view>

#include "editors/scan_window.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "toolkit/print_format.h"

namespace veskar {
namespace {

constexpr std::string_view kTitle = "Scan Report";
// The row loop repeats '@' this many times in the name's format, so this number sets the width of
// the name column.
constexpr std::size_t kNameWidth = 10;

// Only a value of 1 prints as TRUE; 0 or another state prints as FALSE.
std::string TrueFalse(const toolkit::CheckBox& box) {
    return box.Value() == 1 ? "TRUE" : "FALSE";
}

std::string EnabledDisabled(const toolkit::CheckBox& box) {
    return box.Value() == 1 ? "ENABLED" : "DISABLED";
}

// The mode number right-aligned in two places.
std::string ModeNumber(int mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%2d", mode);
    return text;
}

}  // namespace

void ScanWindow::OnPrint() {
    // The document is built inside the callback, so the texts are read from the controls when
    // PrintReport calls it.
    PrintReport(*this, [this] {
        ReportDocument report{ReportHeader(kTitle, HeaderForm::Full)};
        BuildReport(report);
        return report;
    });
}

void ScanWindow::BuildReport(ReportDocument& report) const {
    // Each line is tied to the control that decides whether it prints. The texts are put together
    // for hidden controls too and then passed over, and the array order is the print order.
    const struct {
        const toolkit::Control& control;
        std::string line;
    } options[] = {
        {chkScanTalk, "Scan Talkback Enable: " + TrueFalse(chkScanTalk)},
        {chkChanTone, "Active Channel Tone Enable: " + TrueFalse(chkChanTone)},
        {chkScanActivate, "Scan Activate Tone: " + EnabledDisabled(chkScanActivate)},
        {cboPrioType, "Priority Type: " + cboPrioType.Text()},
        {txtHangTime, "Scan Hang Time(s): " + txtHangTime.Text()},
        {cboHomeChan, "Home Channel: " + cboHomeChan.Text()},
    };
    const struct {
        const toolkit::Control& control;
        std::string line;
    } priority[] = {
        {txtPrioRate, "Priority Sampling Rate(ms): " + txtPrioRate.Text()},
        {cboPrioChan, "Priority One Channel: " + cboPrioChan.Text()},
    };

    report.Add({"Scan Options:"});
    for (const auto& option : options) {
        if (toolkit::ShownInWindow(option.control)) {
            report.Add({option.line});
        }
    }
    report.Add();
    report.Add({"Priority Options:"});
    for (const auto& option : priority) {
        if (toolkit::ShownInWindow(option.control)) {
            report.Add({option.line});
        }
    }
    // This line stands outside the loop, so it prints whatever the window shows.
    report.Add({"Priority Channel Tone: " + TrueFalse(chkPrioTone)});

    const std::string rule(kRuleWidth, '-');
    report.Add({rule});
    report.Add({"Scan List Report"});
    report.Add({rule});
    report.Add();
    report.Add({"Mode    Name             Type"});
    // The second bound keeps i within the rows the window has when the radio reports more modes.
    for (int i = 0; i < ScanModeCount && i < kScanListRows; ++i) {
        // The two-digit number and six blanks put the name at column 8, under its heading; ten for
        // the name and seven blanks put the state at column 25, under Type.
        report.Add({ModeNumber(i + 1), "      ",
                    toolkit::Format(txtName(i).Text(), "!" + std::string(kNameWidth, '@')),
                    chkList(i).Value() == 1 ? "       ENABLED" : "       DISABLED"});
    }
}

}  // namespace veskar
