// The toolkit's control host: every control registers here under a 16-bit handle, and the
// engine's messages to that handle reach the control.
#pragma once

#include <map>
#include <vector>

#include "platform/window.h"

namespace toolkit {

class Control;

class ControlRegistry final : public platform::ControlHost {
public:
    static ControlRegistry& Instance();

    // Gives the control a fresh handle. Handles count upwards and wrap, so a handle that was
    // just released is not handed out again soon.
    platform::Hwnd Register(Control& control, platform::Hwnd parent);
    void Unregister(platform::Hwnd handle);

    Control* Find(platform::Hwnd handle) const;
    // Child controls of a window or frame in creation order, labels and shapes left out.
    const std::vector<platform::Hwnd>& WalkedChildren(platform::Hwnd parent) const;

    bool Owns(platform::Hwnd window) const override;
    platform::ControlKind Kind(platform::Hwnd window) const override;
    platform::Hwnd Parent(platform::Hwnd window) const override;
    std::intptr_t Handle(platform::Hwnd window, std::uint16_t message, std::uintptr_t wparam,
                         std::intptr_t lparam) override;

    platform::Hwnd FirstChild(platform::Hwnd window) const;
    platform::Hwnd NextSibling(platform::Hwnd window) const;

private:
    struct Entry {
        Control* control;
        platform::Hwnd parent;
        std::vector<platform::Hwnd> children;
    };

    ControlRegistry() = default;
    platform::Hwnd FreshHandle();

    std::map<platform::Hwnd, Entry> entries_;
    platform::Hwnd last_ = 0;
};

}  // namespace toolkit
