// GotFocus and LostFocus: raised only for the user's focus moves (mouse, Tab, shortcut) and for
// moves the program makes, the old control's LostFocus first. Focus that comes and goes with
// menus, message boxes, dialogs, other applications, or because the focused control was hidden
// or disabled, moves silently.
#pragma once

#include <QObject>

#include "platform/window.h"

namespace toolkit {

class Control;

class FocusTracker {
public:
    static FocusTracker& Instance();

    // Watches the widget through which a control takes the focus.
    void Watch(QWidget& widget, Control& control);

    // The control holding the focus as far as the events went (nullptr: none).
    Control* Current() const;

    // The program's focus moves.
    void MoveTo(Control& control);
    void MoveNext(bool forward);  // as the Tab key does

    // Focus moves inside the scope of a Quiet raise no events.
    class Quiet {
    public:
        Quiet() { ++Instance().quiet_; }
        ~Quiet() { --Instance().quiet_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };

private:
    friend class FocusWatcher;
    FocusTracker() = default;
    void Entered(Control& control, Qt::FocusReason reason);

    platform::Hwnd current_ = 0;
    int quiet_ = 0;
    bool programMove_ = false;
};

}  // namespace toolkit
