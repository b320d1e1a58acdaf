// Puts the toolkit in place of the platform's defaults for as long as the object lives: the
// control host, the message-box handler and the beep. A QApplication must exist.
#pragma once

#include <functional>

#include "platform/msgbox.h"
#include "platform/window.h"

namespace toolkit {

class Installation {
public:
    Installation();
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

private:
    platform::ControlHost* host_;
    platform::MessageBoxHandler messageBox_;
    std::function<void()> beep_;
};

}  // namespace toolkit
