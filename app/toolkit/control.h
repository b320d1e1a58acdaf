// The part every toolkit control shares: its window handle, its own Enabled and Visible
// settings, focus events and the answers to the engine's common messages.
//
// A control class derives from its Qt widget first and from Control second, so the control is
// registered while its widget exists and unregistered before the widget goes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QWidget>

#include "platform/window.h"
#include "toolkit/event.h"

namespace toolkit {

enum class Pointer { Default, Hourglass };

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    platform::Hwnd Handle() const { return handle_; }
    platform::ControlKind Kind() const { return kind_; }
    // The control this one was created in (nullptr for a window).
    Control* ParentControl() const;

    QWidget& Widget() { return widget_; }
    const QWidget& Widget() const { return widget_; }

    // The control's own settings, whatever its parents' are.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // The mouse pointer over the control. Setting it repaints the control at once, so that a
    // blocking call that follows starts with the new pointer on screen.
    Pointer MousePointer() const { return pointer_; }
    void SetMousePointer(Pointer pointer);

    // Moves the focus here as the program does: LostFocus of the old control, then GotFocus.
    void SetFocus();

    // Text, caption or title, as Latin-1 bytes.
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;

    // Answers one engine message. Kinds with messages of their own extend this.
    virtual std::intptr_t HandleMessage(std::uint16_t message, std::uintptr_t wparam,
                                        std::intptr_t lparam);

    Event<> GotFocus;
    Event<> LostFocus;

protected:
    // parent: the window or frame the control is created in (nullptr for a window).
    Control(QWidget& widget, platform::ControlKind kind, Control* parent);

private:
    QWidget& widget_;
    platform::ControlKind kind_;
    platform::Hwnd handle_;
    bool enabled_ = true;
    bool visible_ = true;
    Pointer pointer_ = Pointer::Default;
};

// The control as its window shows it: it and every frame and tab page around it, up to its
// window, are visible (ShownInWindow) or visible and enabled (ShownAndEnabledInWindow). The
// window's own settings do not count; a tab page counts with its tab's settings.
bool ShownInWindow(const Control& control);
bool ShownAndEnabledInWindow(const Control& control);

}  // namespace toolkit
