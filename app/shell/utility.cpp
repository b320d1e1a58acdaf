/*
 * Helpers shared by the windows: they read the radio's identity and kind from the codeplug, check
 * and filter what the user types, warn of low resources and place windows on the screen. The
 * checks return a plain true or false, and the range checks and the key filter also report a
 * rejected entry on the status line themselves. Radio identity and kind are kept in the shared
 * state, which the callers read afterwards.
 */
#include "shell/utility.h"

#include <cmath>
#include <new>

#include <QGuiApplication>
#include <QScreen>

#include "platform/system.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "toolkit/window.h"

namespace veskar {
namespace {

constexpr std::int16_t kValidRange = 80;
constexpr std::int16_t kNotValidEntry = 23;

bool IsPhoneDigit(char c) {
    // Of the letters only capital A, B and D pass; C and lower case letters are refused.
    return (c >= '0' && c <= '9') || c == 'A' || c == 'B' || c == 'D' || c == '*' || c == '#';
}

std::int16_t HexValue(char c) {
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::int16_t>(c - 'A' + 10);
    }
    if (c >= '0' && c <= '9') {
        return static_cast<std::int16_t>(c - '0');
    }
    // Anything else counts as zero, lower case a to f included, so bad input is not reported.
    return 0;
}

}  // namespace

void ShowRadioIdentity() {
    MainWindow& main = frmMainMen();
    main.txtSerial.SetText("Serial: " + sSerialNumber);
    main.txtProduct.SetText(sModelName);
    main.txtModel.SetText("Model: " + sModelNumber);
}

std::string GetCodeplugSerial() {
    constexpr std::int16_t kSerialLength = 10;
    constexpr std::int16_t kIdentityBlock = 1;
    std::string serial;
    for (std::int16_t i = 0; i < kSerialLength; ++i) {
        // Bytes are taken as they are, zeros included, so the result is always ten characters
        // long. It is returned only; sSerialNumber is left to the caller.
        serial += static_cast<char>(GetByteCP(i, 0, kIdentityBlock));
    }
    return serial;
}

void SetRadioKindFlags() {
    // All flags are cleared first, so no flag of the previous codeplug survives. A kind not listed
    // below leaves them all false.
    bMobile = bPortable0D = bPortable0E = bRepeater = bPortable = false;
    RadioTypeByte = static_cast<std::uint8_t>(GetRadioType());
    switch (RadioTypeByte) {
        case 0x0C:
            bMobile = true;
            break;
        case 0x0D:
            bPortable0D = bPortable = true;
            break;
        case 0x0E:
            bPortable0E = bPortable = true;
            break;
        case 0x0F:
            bRepeater = true;
            break;
        case 0x00:
            platform::Beep();
            break;
        default:
            break;
    }
}

// Accepts digits followed by dashes as padding up to length. With length 8, "555-----" passes, but
// "555-1234" fails because a digit follows a dash. Characters beyond length are not looked at.
bool ValidPhoneDigits(std::string_view text, std::int16_t length) {
    for (std::int16_t i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Text that ends early yields a zero character, which is not a phone digit, so it fails
        // without reading past the end.
        const char c = at < text.size() ? text[at] : '\0';
        if (c == '-') {
            const std::string_view rest = text.substr(at, static_cast<std::size_t>(length) - at);
            // The size test catches padding that stops short: "555--" with length 8 leaves two
            // dashes where five are needed.
            return rest.size() == static_cast<std::size_t>(length) - at &&
                   rest.find_first_not_of('-') == std::string_view::npos;
        }
        if (!IsPhoneDigit(c)) {
            return false;
        }
    }
    return true;
}

bool CheckValueRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    // Both limits are themselves valid values.
    if (value < low || value > high) {
        ShowStatusRange(kValidRange, static_cast<float>(low), static_cast<float>(high));
        return false;
    }
    return true;
}

bool CheckSingleRange(float value, float low, float high) {
    if (value < low || value > high) {
        ShowStatusRange(kValidRange, low, high);
        return false;
    }
    return true;
}

void FilterDecimalKey(int& key, std::string_view text) {
    constexpr int kBackspace = 8;
    constexpr int kPoint = '.';
    // Clearing first removes the message of an earlier bad key as soon as the next key is pressed.
    ClearStatusMessage();
    if ((key >= '0' && key <= '9') || key == kBackspace) {
        return;
    }
    // One decimal point is allowed: with "12" in the text it passes, with "12.5" it is refused.
    if (key == kPoint && text.find('.') == std::string_view::npos) {
        return;
    }
    platform::Beep();
    // The key is passed by reference, and zero tells the caller that it was refused.
    key = 0;
    ShowStatusMessageNow(kNotValidEntry);
}

void ReportLowResources(std::string_view title) {
    ShowMessageBox("Not enough resources to open window.",
                   "Please close open windows to free resources.", " ", " ", kInformationIcon,
                   title);
    // Follows the box, since ShowMessageBox posts its answer to the status line.
    SetStatusCode(" ");
    ClearStatusMessage();
}

bool CheckFreeResources(std::int16_t percent) {
    try {
        for (std::int16_t kind = 1; kind <= 3; ++kind) {
            // A value equal to percent already counts as low. The first low kind ends the check,
            // so at most one box is shown.
            if (AvailableResources(kind) <= percent) {
                ReportLowResources(kLowResourcesTitle);
                return false;
            }
        }
        return true;
    } catch (const std::bad_alloc&) {
        ReportLowResources(kOutOfResourcesTitle);
        return false;
    }
}

std::int16_t HexToByte(std::string_view text) {
    const char high = !text.empty() ? text[0] : '0';
    const char low = text.size() > 1 ? text[1] : '0';
    // "3F" gives 3 * 16 + 15 = 63. A single character is the high digit, so "7" gives 112, and
    // empty text gives 0.
    return static_cast<std::int16_t>(HexValue(high) * 16 + HexValue(low));
}

void SetStatusCode(std::string_view code) {
    frmMainMen().lblStatusCode.SetText(code);
}

std::int16_t HandleArgument(const toolkit::Control& control) {
    // Narrowed to 16 bits, so only handles up to 32767 come through unchanged.
    return static_cast<std::int16_t>(control.Handle());
}

// Whole-number division of two values each rounded to a whole number first.
static long WholeDivide(double dividend, double divisor) {
    // Rounding comes before the division, which then drops any remainder: 7.6 and 2 become 8 / 2 =
    // 4. The divisor must not round to zero.
    return std::lrint(dividend) / std::lrint(divisor);
}

void CentreOnScreen(toolkit::Window& window) {
    const QScreen* const screen = QGuiApplication::primaryScreen();
    const QSize size = screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
    const double screenHeight = size.height() * toolkit::kTwipsPerPixel;
    const double screenWidth = size.width() * toolkit::kTwipsPerPixel;
    // Taking 95 percent of the height puts the window slightly above the middle. On a screen 12000
    // twips high, a window of 3000 gets 5700 - 1500 = 4200, where exact centring would give 4500.
    const long top = WholeDivide(screenHeight * 0.95, 2) - WholeDivide(window.Height(), 2);
    const long left = WholeDivide(screenWidth, 2) - WholeDivide(window.Width(), 2);
    window.Move(static_cast<int>(left), static_cast<int>(top));
}

}  // namespace veskar
