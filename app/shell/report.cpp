/*
 * Builds reports as finished text lines and carries them to the printer. PrintReport is the common
 * path: it calls the build function, passes the document to Send, and answers an exception from
 * either step by killing the print job and showing the failure box. ConfigurationReport is one
 * such build, and PrintConfigurationReport wires it to that path. The status line and the mouse
 * pointer are set before the work starts and put back after it.
 */
#include "shell/report.h"

#include "platform/msgbox.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/control.h"
#include "toolkit/date_time.h"

namespace veskar {
namespace {

constexpr std::int16_t kPrintingMessage = 128;
constexpr std::int16_t kEmptyMessage = 2;

// Nothing is put between the items, so any spacing has to be part of their text. An empty list
// gives an empty string, which is how Add() makes a blank line.
std::string Joined(std::initializer_list<toolkit::PrintItem> items) {
    std::string line;
    for (const toolkit::PrintItem& item : items) {
        line += item.Text();
    }
    return line;
}

void Send(const ReportDocument& document) {
    toolkit::Printer& printer = toolkit::Printer::Instance();
    // The orientation is set before the first line goes out. Kept makes no call at all, so a
    // landscape setting from an earlier document still applies.
    if (document.orientation == ReportOrientation::Landscape) {
        printer.SetOrientation(toolkit::PageOrientation::Landscape);
    }
    for (const std::string& line : document.lines) {
        printer.Print({line});
    }
    // Reached only when every line was accepted. An exception above skips it and leaves the job
    // for PrintReport to kill.
    printer.EndDoc();
}

}  // namespace

void ReportDocument::Add(std::initializer_list<toolkit::PrintItem> items) {
    lines.push_back(Joined(items));
}

void ReportDocument::Append(std::initializer_list<toolkit::PrintItem> items) {
    // back() on an empty vector is undefined, so the first Append to an empty document starts a
    // line of its own.
    if (lines.empty()) {
        lines.emplace_back();
    }
    lines.back() += Joined(items);
}

std::vector<std::string> ReportHeader(std::string_view title, HeaderForm form) {
    // Parentheses are needed here: with braces the two values would be taken as a list of
    // characters, not as a count and a fill character.
    const std::string rule(form == HeaderForm::Wide ? kWideRuleWidth : kRuleWidth, '-');
    std::vector<std::string> lines{rule, "TAVRINEL Vortequel   " + std::string(kVersionText)};
    // Full and Wide give eight lines; the other two forms skip this pair and give six.
    if (form == HeaderForm::Full || form == HeaderForm::Wide) {
        lines.push_back("Model Number: " + sModelNumber);
        lines.push_back("Serial Number: " + sSerialNumber);
    }
    lines.push_back((form == HeaderForm::PhoneList ? "" : "Date and Time: ") +
                    toolkit::DateTimeText());
    lines.insert(lines.end(), {rule, std::string(title), rule});
    return lines;
}

void ShowPrintFailure(const PrintFailureBox& failure) {
    const auto& [line1, line2, line3, line4] = failure.lines;
    if (failure.kind == PrintFailureBox::Kind::Plain) {
        platform::MessageBox(0, MessageBoxLines(line1, line2, line3, line4).c_str(),
                             failure.title.c_str(), static_cast<unsigned>(failure.flags));
    } else {
        ShowMessageBox(line1, line2, line3, line4, failure.flags, failure.title);
    }
    if (failure.clearsStatus) {
        // Comes after the box because the shared box posts its answer to the status line, where it
        // would otherwise remain.
        ShowStatusMessage(kEmptyMessage);
    }
}

bool PrintReport(toolkit::Control& pointerWindow, const ReportBuild& build,
                 const PrintFailureBox& failure) {
    ShowStatusMessage(kPrintingMessage);
    pointerWindow.SetMousePointer(toolkit::Pointer::Hourglass);
    bool sent = false;
    try {
        // The build runs inside the try block, so a failure while gathering the data is handled
        // like a printer failure, even though nothing has been printed yet.
        Send(build());
        sent = true;
    } catch (...) {
        toolkit::Printer::Instance().KillDoc();
        ShowPrintFailure(failure);
    }
    if (sent) {
        // Only for success. After a failure ShowPrintFailure has already decided, through
        // clearsStatus, whether the status text stays.
        ShowStatusMessage(kEmptyMessage);
    }
    pointerWindow.SetMousePointer(toolkit::Pointer::Default);
    return sent;
}

ReportDocument ConfigurationReport(std::string_view archivePath, std::string_view backupPath,
                                   std::optional<std::int16_t> port) {
    ReportDocument report{ReportHeader("Computer Configuration", HeaderForm::NoIdentity)};
    report.Add();
    report.Add({"Archive Path Name: ", archivePath});
    report.Add();
    report.Add({"Backup Path Name: ", backupPath});
    report.Add();
    // Without a port the report ends with the blank line above. With port 2 one more line follows,
    // in which the number brings its own spaces: "Serial Port Number:  2 ".
    if (port) {
        report.Add({"Serial Port Number: ", *port});
    }
    return report;
}

bool PrintConfigurationReport(toolkit::Control& pointerWindow, std::string_view archivePath,
                              std::string_view backupPath, std::optional<std::int16_t> port) {
    // Capturing by reference is enough because PrintReport calls the build before it returns.
    return PrintReport(
        pointerWindow, [&] { return ConfigurationReport(archivePath, backupPath, port); },
        kPlainPrintFailure);
}

}  // namespace veskar
