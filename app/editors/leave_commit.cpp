#include "editors/leave_commit.h"

#include <utility>

namespace veskar {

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
        const bool committed = committed_ == &control && control.Text() == committedText_;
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
    const toolkit::Control* const control = std::exchange(pending_, nullptr);
    const Entry* const entry = Find(control);
    if (entry == nullptr) {
        return;
    }
    entry->leave();
    committed_ = control;
    committedText_ = control->Text();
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
