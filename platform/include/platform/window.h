// Window handles and the control messages the engine and the program send to controls.
//
// A control host owns a set of handles and answers the messages sent to them. One host is
// installed at a time (the in-memory host in engine tests, the toolkit's host in the program).
// A message to a handle that the installed host does not own does nothing and returns 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

using Hwnd = std::uint16_t;

// The kinds of control a host can hold. The numbering is part of the C interface.
enum class ControlKind : int {
    Window = 0,
    Label = 1,
    TextBox = 2,
    ComboBox = 3,
    CheckBox = 4,
    OptionButton = 5,
    Frame = 6,
    CommandButton = 7,
    ScrollBar = 8,
    Shape = 9,
    PictureBox = 10,
};

// Message numbers. CB_RESETCONTENT and the data-frame notice keep the numbers the engine's
// callers rely on; the others are this layer's own.
enum Message : std::uint16_t {
    kMsgSetText = 0x000C,      // lparam: const char* (zero-terminated)
    kMsgGetText = 0x000D,      // wparam: buffer size incl. terminator; lparam: char*; -> length
    kMsgGetTextLength = 0x000E,
    kMsgShowWindow = 0x0018,   // wparam: kShowHide or kShowNormal
    kMsgEnable = 0x000A,       // wparam: 0 disable, else enable
    kMsgGetFirstChild = 0x0030,  // -> handle of the first child, 0 when none
    kMsgGetNextSibling = 0x0031, // -> handle of the next sibling, 0 when none
    kMsgButtonGetCheck = 0x00F0, // -> 0 unchecked, 1 checked, 2 indeterminate
    kMsgButtonSetCheck = 0x00F1, // wparam: check state
    kMsgDataFrame = 0x0401,      // lparam: const char* text of a data frame being sent
    kMsgComboAddString = 0x0403, // lparam: const char*; -> index of the new entry
    kMsgComboGetCurSel = 0x0407, // -> selected index, -1 when none
    kMsgComboResetContent = 0x040B,
    kMsgComboSetCurSel = 0x040E, // wparam: index (-1 clears the selection); -> index or -1
    kMsgComboGetCount = 0x0406,
};

inline constexpr std::uintptr_t kShowHide = 0;
inline constexpr std::uintptr_t kShowNormal = 1;

// A control host: answers messages for the handles it owns.
class ControlHost {
public:
    virtual ~ControlHost() = default;
    virtual bool Owns(Hwnd window) const = 0;
    virtual ControlKind Kind(Hwnd window) const = 0;
    virtual Hwnd Parent(Hwnd window) const = 0;
    // Handles one message for an owned handle. The option-button rule is applied by
    // SendMessage before a check is delivered, so hosts need not repeat it.
    virtual std::intptr_t Handle(Hwnd window, std::uint16_t message, std::uintptr_t wparam,
                                 std::intptr_t lparam) = 0;
};

// For hosts answering a message: the text its lparam carries ("" for none), and the copy of a
// control's text into the caller's buffer of size bytes at lparam (at most size - 1 bytes and a
// terminator), giving the number of bytes copied.
const char* MessageText(std::intptr_t lparam);
std::intptr_t CopyTextToBuffer(std::string_view text, std::uintptr_t size, std::intptr_t lparam);

// Installs the host that answers messages (nullptr: none). The caller keeps ownership and must
// keep the host alive while installed. Returns the host installed before.
ControlHost* SetControlHost(ControlHost* host);
ControlHost* GetControlHost();

// Sends a message to a control. Checking an option button (kMsgButtonSetCheck with a non-zero
// state) first unchecks the other option buttons under the same parent.
std::intptr_t SendMessage(Hwnd window, std::uint16_t message, std::uintptr_t wparam = 0,
                          std::intptr_t lparam = 0);
// The same through a given host instead of the installed one (the C interface drives the shared
// memory host whether or not it is installed).
std::intptr_t SendMessageTo(ControlHost& host, Hwnd window, std::uint16_t message,
                            std::uintptr_t wparam = 0, std::intptr_t lparam = 0);

// Typed helpers over SendMessage.
void SetWindowText(Hwnd window, const char* text);
std::string GetWindowText(Hwnd window, std::size_t maxChars);  // at most maxChars characters
void ShowWindow(Hwnd window, bool show);
void EnableWindow(Hwnd window, bool enable);
Hwnd FirstChild(Hwnd window);
Hwnd NextSibling(Hwnd window);
int GetCheck(Hwnd window);
void SetCheck(Hwnd window, int state);
void ComboReset(Hwnd window);
int ComboAddString(Hwnd window, const char* text);
int ComboSetCurSel(Hwnd window, int index);
int ComboGetCurSel(Hwnd window);

}  // namespace platform
