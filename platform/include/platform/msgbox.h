// Task-modal message boxes behind a replaceable handler.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/window.h"

namespace platform {

// Style bits and answers, as the callers pass and test them.
inline constexpr unsigned kMbOk = 0x0000;
inline constexpr unsigned kMbOkCancel = 0x0001;
inline constexpr unsigned kMbYesNo = 0x0004;
inline constexpr unsigned kMbIconStop = 0x0010;
inline constexpr unsigned kMbIconExclamation = 0x0030;
inline constexpr unsigned kMbIconInformation = 0x0040;
inline constexpr unsigned kMbTaskModal = 0x2000;

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

struct MessageBoxRequest {
    Hwnd owner;
    std::string text;
    std::string caption;
    unsigned style;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Installs a handler (an empty one restores the default) and returns the previous one.
// The default handler writes caption and text to standard error and answers OK.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

int MessageBox(Hwnd owner, const char* text, const char* caption, unsigned style);

}  // namespace platform
