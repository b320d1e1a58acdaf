// The status line of the main window.
#include <array>
#include <charconv>
#include <string>

#include "platform/system.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/quendal_api.h"
#include "shell/utility.h"

namespace veskar {
namespace {

// Called after the text is set, so a hidden main window appears with the new message already in
// place. A visible one is left alone.
void ShowMainWindow(MainWindow& main) {
    if (!main.isVisible()) {
        main.Show();
    }
}

// The shortest plain decimal form that reads back as the same value.
std::string PlainNumber(float value) {
    // The longest fixed form of a float stays below 50 characters, so the conversion cannot run
    // out of room. 136.5 gives "136.5" and 80 gives "80", without trailing zeros.
    std::array<char, 64> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return std::string(text.data(), result.ptr);
}

}  // namespace

void ShowStatusMessage(std::int16_t messageNumber) {
    MainWindow& main = frmMainMen();
    DisplayMessage(main.txtStatusMessage.Handle(), messageNumber);
    ShowMainWindow(main);
}

void ShowStatusMessageNow(std::int16_t messageNumber) {
    ShowStatusMessage(messageNumber);
    platform::Beep();
}

void ClearStatusMessage() {
    MainWindow& main = frmMainMen();
    main.txtStatusMessage.SetText(" ");
    ShowMainWindow(main);
}

void ShowStatusRange(std::int16_t messageNumber, float low, float high) {
    MainWindow& main = frmMainMen();
    // Must come before the range is added, because the limits are appended to the text the control
    // then holds. Limits 1 and 16 put "1 - 16" at its end.
    DisplayMessage(main.txtStatusMessage.Handle(), messageNumber);
    main.txtStatusMessage.SetText(main.txtStatusMessage.Text() + PlainNumber(low) + " - " +
                                  PlainNumber(high));
    ShowMainWindow(main);
    platform::Beep();
}

}  // namespace veskar
