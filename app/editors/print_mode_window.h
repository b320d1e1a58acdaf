// The print window frmPrintMode ("Print"), shown by the Mode window's Print button: prints the
// summary of every mode or the full report of the mode shown, read from the Mode window's
// controls, then unloads itself.
#pragma once

#include <string_view>

#include "shell/report.h"
#include "toolkit/command_button.h"
#include "toolkit/control_array.h"
#include "toolkit/frame.h"
#include "toolkit/help_button.h"
#include "toolkit/option_button.h"
#include "toolkit/window.h"

namespace veskar {

class ModeWindow;

inline constexpr std::string_view kPrintModeCaption = "Print";
inline constexpr std::string_view kPrintModeHelp = "FUNCTION,Print_Mode_Configuration,";

// One line per mode; the Mode window is stepped through its modes by its txtActivePers and
// always set back to the mode it showed before, also when the report cannot be built.
ReportDocument ModeSummaryReport(ModeWindow& mode);
// Every setting of the mode the Mode window shows; the lines of controls the window does not
// show (or shows disabled) are left out.
ReportDocument ModeFullReport(const ModeWindow& mode);

class PrintModeWindow final : public toolkit::Window {
public:
    PrintModeWindow();

    toolkit::Frame Frame1{*this};
    toolkit::ControlArray<toolkit::OptionButton> optPrint{Frame1, "optPrint", {0}};
    toolkit::ControlArray<toolkit::OptionButton> Option1{Frame1, "Option1", {1}};
    toolkit::CommandButton cmdPrint{*this};
    toolkit::CommandButton cmdClose{*this};
    toolkit::HelpButton PushHelp1{*this};

private:
    void BuildControls();
    // The chosen report, then the window unloads, whether it was printed or not.
    void OnPrint();
};

}  // namespace veskar
