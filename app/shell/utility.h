// Common routines: the status line, the start-up pause, the radio identity and kind, and small
// checks for entry fields.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace toolkit {
class Control;
class Window;
}  // namespace toolkit

namespace veskar {

// Status line of the main window. The texts come from the engine's numbered table.
void ShowStatusMessage(std::int16_t messageNumber);
// The same, then the beep: errors and refused input.
void ShowStatusMessageNow(std::int16_t messageNumber);
void ClearStatusMessage();
// The short status code beside the status line ("READ", "ERROR", ...).
void SetStatusCode(std::string_view code);
// Text messageNumber followed by "low - high" in their shortest plain decimal forms; beeps.
void ShowStatusRange(std::int16_t messageNumber, float low, float high);

// Waits until the given number of seconds have passed, processing no window events.
void Pause(std::int16_t seconds);
// Waits until the pause clock's count of whole seconds, taken modulo 60, has advanced by at
// least `seconds` (1 to 59) from its value at the call, so between seconds - 1 and seconds of
// real time, also across a minute's end. The wait runs as a toolkit::BlockingCall: the input
// made meanwhile is dropped.
void PauseWholeSeconds(std::int16_t seconds);
// The clock Pause reads: seconds since the last midnight, 0 to 86400 (an empty function
// restores the default). Returns the previous clock. For tests.
using DayClock = std::function<double()>;
DayClock SetPauseClock(DayClock clock);

// Sets the main window's identity boxes from sSerialNumber, sModelName and sModelNumber.
void ShowRadioIdentity();

// A control's handle as the exports that take it as a 16-bit integer want it.
std::int16_t HandleArgument(const toolkit::Control& control);

// Centres a window on the screen, the vertical centre taken on 95 % of the screen height.
void CentreOnScreen(toolkit::Window& window);
// The 10 serial-number characters of the current codeplug's identity block.
std::string GetCodeplugSerial();
// RadioTypeByte and the kind flags from the engine's kind byte.
void SetRadioKindFlags();

// The first `length` characters are phone digits: 0-9, A, B, D, * and #, dashes only at the end.
bool ValidPhoneDigits(std::string_view text, std::int16_t length);
// low <= value <= high; otherwise the range is shown (message 80) and the result is false.
bool CheckValueRange(std::int32_t value, std::int32_t low, std::int32_t high);
bool CheckSingleRange(float value, float low, float high);

// The index of the first entry whose text is `text` exactly, -1 when none. List is a list or
// combo box: Count() entries, Item(i) their texts.
template <class List>
std::int16_t FindListItem(std::string_view text, const List& list) {
    for (int i = 0; i < list.Count(); ++i) {
        if (list.Item(i) == text) {
            return static_cast<std::int16_t>(i);
        }
    }
    return -1;
}

// Key-press filter of numeric entry boxes: digits, Backspace and one "."; any other key is
// dropped (key = 0) with the beep and "Not A Valid Entry.". Clears the status line first.
void FilterDecimalKey(int& key, std::string_view text);

// True when the free system, graphics and window resources are all above `percent`; otherwise
// the low-resources box is shown, the status line cleared and the result is false.
bool CheckFreeResources(std::int16_t percent);
// The low-resources box with its title, then the status code and line cleared.
void ReportLowResources(std::string_view title);
inline constexpr std::string_view kLowResourcesTitle = "Extremely Low Resources";
inline constexpr std::string_view kOutOfResourcesTitle = "Out of Resources";

// Two hexadecimal characters (0-9, A-F) as a number 0 to 255.
std::int16_t HexToByte(std::string_view text);

}  // namespace veskar
