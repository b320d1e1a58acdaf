// Printed reports. A report is first built as a ReportDocument, its Latin-1 lines and the
// orientation it is printed in, starting with the lines of ReportHeader; PrintReport then runs
// the build and sends the document to the printer, with "Printing, Please Wait." on the status
// line and the hourglass on the window the caller names meanwhile. A document that cannot be
// built or printed is abandoned and the report's failure box is shown. Afterwards the status
// line is empty and the pointer back to the default.
//
//     PrintReport(window, [&] {
//         ReportDocument report{ReportHeader("Mode Report")};
//         report.Add();
//         report.Add({"Mode Number: ", txtActivePers.Text()});
//         return report;
//     }, kPlainPrintFailure);
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/message_box.h"
#include "toolkit/printer.h"

namespace toolkit {
class Control;
}  // namespace toolkit

namespace veskar {

enum class ReportOrientation {
    Kept,       // whatever the printer is set to
    Landscape,  // sets the printer to landscape, which lasts for later documents
};

struct ReportDocument {
    std::vector<std::string> lines;
    ReportOrientation orientation = ReportOrientation::Kept;

    // A new line of items (none: an empty line). Numbers take their printed form (" 2 ").
    void Add(std::initializer_list<toolkit::PrintItem> items = {});
    // More items at the end of the last line, as after a line printed open.
    void Append(std::initializer_list<toolkit::PrintItem> items);
};

enum class HeaderForm {
    Full,        // all eight lines
    NoIdentity,  // without the model and serial number lines
    PhoneList,   // without them, and the date and time without their label
    Wide,        // all eight lines, the rules of 107 minus signs
};

inline constexpr std::size_t kRuleWidth = 76;
inline constexpr std::size_t kWideRuleWidth = 107;

// The lines every report starts with: a rule, the program and version, the model and serial
// numbers (sModelNumber, sSerialNumber), the date and time, a rule, the title, a rule.
std::vector<std::string> ReportHeader(std::string_view title, HeaderForm form = HeaderForm::Full);

inline constexpr std::string_view kPrintErrorText = "An error occured while printing.";

// The box a failed report shows. Plain: the platform's message box, which posts no status
// text; shared: ShowMessageBox, which posts the answer (status 126 for OK).
struct PrintFailureBox {
    enum class Kind { Plain, Shared };
    Kind kind = Kind::Shared;
    std::array<std::string, 4> lines{std::string(kPrintErrorText), " ", " ", " "};
    int flags = kOkOnly;
    std::string title = "Error";
    // Empties the status line after the box (status 2).
    bool clearsStatus = true;
};
inline const PrintFailureBox kPlainPrintFailure{PrintFailureBox::Kind::Plain};
inline const PrintFailureBox kSharedPrintFailure{};

// The failure box, then the empty status line when the box asks for it.
void ShowPrintFailure(const PrintFailureBox& failure);

using ReportBuild = std::function<ReportDocument()>;

// Prints the document that build returns, with the hourglass on pointerWindow. Any failure of
// the build or of the printer abandons the document and shows the failure box. True when the
// document was sent.
bool PrintReport(toolkit::Control& pointerWindow, const ReportBuild& build,
                 const PrintFailureBox& failure = kSharedPrintFailure);

// The Computer Configuration window's report; port: the chosen serial port, if any.
ReportDocument ConfigurationReport(std::string_view archivePath, std::string_view backupPath,
                                   std::optional<std::int16_t> port);
bool PrintConfigurationReport(toolkit::Control& pointerWindow, std::string_view archivePath,
                              std::string_view backupPath, std::optional<std::int16_t> port);

}  // namespace veskar
