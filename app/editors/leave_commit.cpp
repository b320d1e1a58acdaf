/*
 * Ties the focus events of each tracked control to its leave action. GotFocus makes the control
 * pending, CommitPending runs the action early and records the content shown, and LostFocus skips
 * the action when that record still matches. The handlers capture this object and the control by
 * reference, so both must exist whenever the events fire.
 */
#include "editors/leave_commit.h"

#include <string>
#include <utility>

#include "toolkit/check_box.h"
#include "toolkit/option_button.h"

namespace veskar {
namespace {

// What the control shows: its text, and the value of a check box or option button.
std::string Shown(const toolkit::Control& control) {
    // A click on a check box changes its value but not its text, so the value has to be part of
    // the comparison.
    if (const auto* const box = dynamic_cast<const toolkit::CheckBox*>(&control)) {
        return control.Text() + '\n' + std::to_string(box->Value());
    }
    if (const auto* const option = dynamic_cast<const toolkit::OptionButton*>(&control)) {
        return control.Text() + '\n' + (option->Value() ? '1' : '0');
    }
    return control.Text();
}

}  // namespace

void LeaveCommit::Track(toolkit::Control& control, Action entered, Action leave) {
    entries_.push_back({&control, std::move(leave)});
    control.GotFocus.Connect([this, &control, entered = std::move(entered)] {
        pending_ = &control;
        committed_ = nullptr;
        if (entered) {
            entered();
        }
    });
    control.LostFocus.Connect([this, &control] {
        const bool committed = committed_ == &control && Shown(control) == committedText_;
        // Another control may have become pending already; its mark must survive this one's
        // LostFocus.
        if (pending_ == &control) {
            pending_ = nullptr;
        }
        committed_ = nullptr;
        if (!committed) {
            if (const Entry* const entry = Find(&control)) {
                entry->leave();
            }
        }
    });
}

void LeaveCommit::CommitPending() {
    // The control keeps the focus: an edit made after this commit is committed by the next one.
    const toolkit::Control* const control = pending_;
    const Entry* const entry = Find(control);
    if (entry == nullptr || (committed_ == control && Shown(*control) == committedText_)) {
        return;
    }
    entry->leave();
    committed_ = control;
    // Read after the action, which may rewrite the control, as the time-out rule does when it
    // restores a refused text.
    committedText_ = Shown(*control);
}

const LeaveCommit::Entry* LeaveCommit::Find(const toolkit::Control* control) const {
    for (const Entry& entry : entries_) {
        if (entry.control == control) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace veskar
