// Controls that store what they show when they lose the focus. Menus and closing move no focus,
// so a window commits the control that still holds it before it leaves (CommitPending); the
// LostFocus that comes later finds the same content committed and runs the logic no second time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace veskar {

class LeaveCommit {
public:
    using Action = std::function<void()>;

    // Takes the control's GotFocus and LostFocus: GotFocus runs `entered` (may be empty) and
    // notes the control as pending; LostFocus runs `leave` unless CommitPending already ran it
    // on the text the control still shows.
    void Track(toolkit::Control& control, Action entered, Action leave);

    // Runs the leave logic of the control that got the focus last and has not lost it, unless
    // it ran already on what the control shows (its text, a box's or button's value).
    void CommitPending();

private:
    struct Entry {
        toolkit::Control* control;
        Action leave;
    };
    const Entry* Find(const toolkit::Control* control) const;

    std::vector<Entry> entries_;
    const toolkit::Control* pending_ = nullptr;
    const toolkit::Control* committed_ = nullptr;
    std::string committedText_;
};

}  // namespace veskar
