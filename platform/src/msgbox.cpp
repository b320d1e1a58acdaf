#include "platform/msgbox.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

// Message texts separate their lines with '\r' (or "\r\n"); the console wants '\n'.
std::string ConsoleLines(const std::string& text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            lines += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            lines += '\n';
        }
    }
    return lines;
}

int WriteToStandardError(const MessageBoxRequest& request) {
    std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), ConsoleLines(request.text).c_str());
    std::fflush(stderr);
    return kIdOk;
}

MessageBoxHandler& CurrentHandler() {
    static MessageBoxHandler handler = WriteToStandardError;
    return handler;
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    if (!handler) {
        handler = WriteToStandardError;
    }
    return std::exchange(CurrentHandler(), std::move(handler));
}

int MessageBox(Hwnd owner, const char* text, const char* caption, unsigned style) {
    const MessageBoxRequest request{owner, text != nullptr ? text : "",
                                    caption != nullptr ? caption : "", style};
    // A copy, so that a handler may replace itself while it runs.
    const MessageBoxHandler handler = CurrentHandler();
    return handler(request);
}

}  // namespace platform
