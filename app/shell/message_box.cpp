/*
 * Builds the text of the program's modal boxes, shows them and passes the answer back.
 * ShowMessageBox is the one way to the platform's box here: the unsaved-data question and the
 * codeplug refusal both go through it with texts of their own. The flags they hand over also
 * decide whether the answer reaches the status line.
 */
#include "shell/message_box.h"

#include "platform/msgbox.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"
#include "shell/utility.h"

namespace veskar {
namespace {

constexpr std::string_view kNoLine = " ";
constexpr std::int16_t kAborted = 126;
constexpr std::int16_t kSuccessful = 127;

bool CountsAsAborted(int answer) {
    constexpr int kAbort = 3;
    return answer == platform::kIdOk || answer == platform::kIdNo || answer == kAbort ||
           answer == platform::kIdCancel;
}

}  // namespace

std::string MessageBoxLines(std::string_view line1, std::string_view line2, std::string_view line3,
                            std::string_view line4) {
    std::string text(line1);
    for (const std::string_view line : {line2, line3, line4}) {
        // Only an exact single space ends the text; an empty line is still added, as a blank one.
        // line1 is taken without this test.
        if (line == kNoLine) {
            break;
        }
        text.append("\r").append(line);
    }
    return text;
}

int ShowMessageBox(std::string_view line1, std::string_view line2, std::string_view line3,
                   std::string_view line4, int flags, std::string_view title) {
    const platform::Hwnd owner =
        Forms().IsLoaded("frmMainMen") ? frmMainMen().Handle() : platform::Hwnd{0};
    const int answer =
        platform::MessageBox(owner, MessageBoxLines(line1, line2, line3, line4).c_str(),
                             std::string(title).c_str(), static_cast<unsigned>(flags));
    // Compares the whole value, not the icon bit: kYesNoStop is 20 (16 + 4), so its No posts
    // kAborted and its Yes kSuccessful.
    if (flags != kStopIcon) {
        ShowStatusMessage(CountsAsAborted(answer) ? kAborted : kSuccessful);
    }
    return answer;
}

bool MayDiscardUnsavedData() {
    // With saved data the right side is not evaluated, so no box appears and the status line stays
    // as it is.
    return bCodeplugSaved ||
           ShowMessageBox("You have not saved your Codeplug Data.",
                          "If you continue, all changes will be lost.", "Do you want to continue?",
                          " ", kYesNoStop, kWarningTitle) == kAnswerYes;
}

void ShowCodeplugRefusal(CodeplugFault fault, std::string_view source) {
    if (fault == CodeplugFault::Version) {
        ShowMessageBox("The Version Of Software In Your " + std::string(source),
                       "Is NOT Supported. You May NOT Proceed.", "Contact TAVRINEL National Parts",
                       "For Current Vortequel.", kStopIcon, kWarningTitle);
    } else {
        ShowMessageBox("Error Number 58 Has Occurred:", "Radio Code Plug Error",
                       "Operation Was Aborted.", " ", kStopIcon, kWarningTitle);
    }
}

}  // namespace veskar
