// An in-memory control host: controls with text, check state, list and selection, visibility,
// enabled state and children in creation order, plus a log of every message it received.
// Engine tests install one; the C interface in platform_c.h drives the process-wide instance.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

struct MemoryControl {
    ControlKind kind = ControlKind::Window;
    Hwnd parent = 0;
    std::string text;
    int check = 0;
    std::vector<std::string> list;
    int selection = -1;
    bool visible = true;
    bool enabled = true;
    std::vector<Hwnd> children;
};

struct LoggedMessage {
    Hwnd window;
    std::uint16_t message;
    std::uintptr_t wparam;
    std::string text;  // the text carried by text-setting messages, else empty
};

class MemoryControlHost : public ControlHost {
public:
    // Creates a control under the given handle (non-zero, not yet used) with a parent handle
    // (0: none). Returns false when the handle is 0 or already taken.
    bool Create(Hwnd window, ControlKind kind, Hwnd parent = 0);
    void Clear();  // removes every control and the log

    MemoryControl* Find(Hwnd window);
    const MemoryControl* Find(Hwnd window) const;

    const std::vector<LoggedMessage>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }

    bool Owns(Hwnd window) const override;
    ControlKind Kind(Hwnd window) const override;
    Hwnd Parent(Hwnd window) const override;
    std::intptr_t Handle(Hwnd window, std::uint16_t message, std::uintptr_t wparam,
                         std::intptr_t lparam) override;

private:
    std::map<Hwnd, MemoryControl> controls_;
    std::vector<LoggedMessage> log_;
};

// The process-wide memory host used by the C interface.
MemoryControlHost& SharedMemoryHost();

}  // namespace platform
