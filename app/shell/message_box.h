// The one message box of every window.
#pragma once

#include <string>
#include <string_view>

namespace veskar {

// Shows a modal box with up to four lines and returns the button pressed (1 OK, 2 Cancel,
// 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No). A line of " " ends the text: the lines before it are
// joined by carriage returns. Flags are the style bits (0 OK, 4 Yes/No, 16 stop icon,
// 64 information icon). Unless Flags is exactly 16 the answer is posted on the status line:
// "Operation Was Aborted." for OK, No, Abort and Cancel, "Operation Was Successful." otherwise.
int ShowMessageBox(std::string_view line1, std::string_view line2, std::string_view line3,
                   std::string_view line4, int flags, std::string_view title);

// Style bits, answer and title the windows use.
inline constexpr int kOkOnly = 0;
inline constexpr int kStopIcon = 16;
inline constexpr int kYesNoStop = 20;
inline constexpr int kInformationIcon = 64;
inline constexpr int kAnswerYes = 6;
inline constexpr std::string_view kWarningTitle = "Warning";

// The not-saved question: true when the codeplug data are saved or the user lets them go.
bool MayDiscardUnsavedData();

// Why a codeplug read from a radio or an archive cannot be used.
enum class CodeplugFault {
    Version,    // a codeplug version the engine does not support
    Checksums,  // a checksum or layout fault
};
// The box that refuses it; source ("Radio" or "Archive") names where it came from.
void ShowCodeplugRefusal(CodeplugFault fault, std::string_view source);

// The text of such a box.
std::string MessageBoxLines(std::string_view line1, std::string_view line2, std::string_view line3,
                            std::string_view line4);

}  // namespace veskar
