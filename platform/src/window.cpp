/*
 * Carries window messages to the one installed ControlHost and wraps the common ones in typed
 * calls. The wrappers pack their arguments into wparam and lparam and go through SendMessage,
 * which supplies the installed host to SendMessageTo; that checks ownership and keeps option
 * groups exclusive before the host handles the message. With no host, or a window the host does
 * not own, a message has no effect and yields 0. The host pointer is shared state without a lock,
 * and a host must be installed before messages can reach it.
 */
#include "platform/window.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace platform {
namespace {

// Borrowed, not owned: whoever installs a host keeps it alive until another pointer, or null,
// replaces it.
ControlHost* g_host = nullptr;

// Handles are 16-bit, so a sibling chain longer than this is a cycle in a faulty host.
constexpr int kMaxSiblings = 0x10000;

// Option buttons under one parent form a group in which at most one is checked.
void UncheckOtherOptionButtons(ControlHost& host, Hwnd window) {
    const Hwnd parent = host.Parent(window);
    if (parent == 0 || !host.Owns(parent)) {
        return;
    }
    // Talks to the host directly rather than through SendMessageTo, as the group rule need not run
    // again for the messages sent here.
    auto child = static_cast<Hwnd>(host.Handle(parent, kMsgGetFirstChild, 0, 0));
    for (int n = 0; child != 0 && n < kMaxSiblings; ++n) {
        // The button being checked is left alone. A child that is not owned, or is of another
        // kind, is passed over but still asked for its next sibling, so the walk goes on behind
        // it.
        if (child != window && host.Owns(child) && host.Kind(child) == ControlKind::OptionButton) {
            host.Handle(child, kMsgButtonSetCheck, 0, 0);
        }
        child = static_cast<Hwnd>(host.Handle(child, kMsgGetNextSibling, 0, 0));
    }
}

std::intptr_t TextParam(const char* text) {
    return reinterpret_cast<std::intptr_t>(text);
}

}  // namespace

// The receiving side of TextParam; a null lparam reads as an empty string.
const char* MessageText(std::intptr_t lparam) {
    const auto* text = reinterpret_cast<const char*>(lparam);
    return text != nullptr ? text : "";
}

std::intptr_t CopyTextToBuffer(std::string_view text, std::uintptr_t size, std::intptr_t lparam) {
    auto* const buffer = reinterpret_cast<char*>(lparam);
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    // One place is kept for the terminator, and `size - 1` cannot wrap because zero has already
    // returned. For "hello" and a size of 4, "hel" is copied, the fourth byte is the terminator
    // and 3 is returned.
    const std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<std::intptr_t>(count);
}

ControlHost* SetControlHost(ControlHost* host) {
    return std::exchange(g_host, host);
}

ControlHost* GetControlHost() {
    return g_host;
}

std::intptr_t SendMessageTo(ControlHost& host, Hwnd window, std::uint16_t message,
                            std::uintptr_t wparam, std::intptr_t lparam) {
    if (window == 0 || !host.Owns(window)) {
        return 0;
    }
    // Checking an option button clears the rest of its group before the button itself is set.
    // Unchecking (wparam 0) leaves the siblings as they are.
    if (message == kMsgButtonSetCheck && wparam != 0 &&
        host.Kind(window) == ControlKind::OptionButton) {
        UncheckOtherOptionButtons(host, window);
    }
    return host.Handle(window, message, wparam, lparam);
}

std::intptr_t SendMessage(Hwnd window, std::uint16_t message, std::uintptr_t wparam,
                          std::intptr_t lparam) {
    if (g_host == nullptr) {
        return 0;
    }
    return SendMessageTo(*g_host, window, message, wparam, lparam);
}

void SetWindowText(Hwnd window, const char* text) {
    SendMessage(window, kMsgSetText, 0, TextParam(text != nullptr ? text : ""));
}

std::string GetWindowText(Hwnd window, std::size_t maxChars) {
    // The extra byte holds the terminator. The zero fill makes the result empty when no host
    // answers.
    std::string buffer(maxChars + 1, '\0');
    SendMessage(window, kMsgGetText, buffer.size(), reinterpret_cast<std::intptr_t>(buffer.data()));
    // The length comes from the text found in the buffer, not from the reply, and strnlen never
    // looks past maxChars.
    buffer.resize(strnlen(buffer.data(), maxChars));
    return buffer;
}

void ShowWindow(Hwnd window, bool show) {
    SendMessage(window, kMsgShowWindow, show ? kShowNormal : kShowHide);
}

void EnableWindow(Hwnd window, bool enable) {
    SendMessage(window, kMsgEnable, enable ? 1 : 0);
}

Hwnd FirstChild(Hwnd window) {
    return static_cast<Hwnd>(SendMessage(window, kMsgGetFirstChild));
}

Hwnd NextSibling(Hwnd window) {
    return static_cast<Hwnd>(SendMessage(window, kMsgGetNextSibling));
}

int GetCheck(Hwnd window) {
    return static_cast<int>(SendMessage(window, kMsgButtonGetCheck));
}

void SetCheck(Hwnd window, int state) {
    SendMessage(window, kMsgButtonSetCheck, static_cast<std::uintptr_t>(state));
}

void ComboReset(Hwnd window) {
    SendMessage(window, kMsgComboResetContent);
}

int ComboAddString(Hwnd window, const char* text) {
    return static_cast<int>(
        SendMessage(window, kMsgComboAddString, 0, TextParam(text != nullptr ? text : "")));
}

int ComboSetCurSel(Hwnd window, int index) {
    // A negative index travels as its two's-complement wparam, as the host reads it back.
    return static_cast<int>(
        SendMessage(window, kMsgComboSetCurSel,
                    static_cast<std::uintptr_t>(static_cast<std::intptr_t>(index))));
}

int ComboGetCurSel(Hwnd window) {
    return static_cast<int>(SendMessage(window, kMsgComboGetCurSel));
}

}  // namespace platform
