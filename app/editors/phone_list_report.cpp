// The printed phone list: one line per entry with its digits, its alias and its display choice.
#include <string>

#include "editors/phone_list_window.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/report.h"
#include "toolkit/print_format.h"

namespace veskar {
namespace {

constexpr std::string_view kTitle = "Phone List";
constexpr std::string_view kHeading = "Item    Phone#              Alias       Display";
constexpr std::string_view kNoAlias = "    n/a      ";

// The display part of an entry's line, by the checked button.
std::string DisplayColumns(const PhoneListWindow::Entry& e) {
    if (e.optLCD2.Value()) {
        return std::string(kNoAlias) + "   Phone Entry";
    }
    if (e.optLCD1.Value()) {
        return std::string(kNoAlias) + "   Phone Number";
    }
    if (e.optLCD0.Value()) {
        return "    " + toolkit::Format(e.cboAlias.Text(), "@@@@@@@@") + "  " + "  Alias";
    }
    return {};
}

}  // namespace

void PhoneListWindow::OnPrint() {
    const std::string current = txtActivePhoneLst.Text();
    PrintReport(frmMainMen(), [this] {
        ReportDocument report{ReportHeader(kTitle, HeaderForm::PhoneList)};
        BuildReport(report);
        return report;
    });
    txtActivePhoneLst.SetText(current);
}

void PhoneListWindow::BuildReport(ReportDocument& report) {
    report.Add();
    report.Add({kHeading});
    const int n = EntryCount();
    if (n == 0) {
        report.Add({"No Phone Entries"});
    }
    for (int k = 1; k <= n && k <= kPhoneEntries; ++k) {
        // The current-entry box steps through the entries, and their tabs with them.
        txtActivePhoneLst.SetText(std::to_string(k));
        const Entry& e = entry(k - 1);
        report.Add();
        report.Add({" ", toolkit::Format(k, "00"), "     ",
                    toolkit::Format(e.txtPhoneList.Text(), "@@@@@@@@@@@@@@@@"), DisplayColumns(e)});
    }
}

}  // namespace veskar
