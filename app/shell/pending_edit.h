// Windows whose controls store what they show when they lose the focus. Menus and closing move
// no focus, so before the program saves, programs, asks about unsaved data or closes, each such
// window commits the edit still held by its focused control.
#pragma once

namespace veskar {

class PendingEditForm {
public:
    // Runs once the leave logic of the control holding the window's focus (a second call
    // without a new edit does nothing). False when the entry was refused by its own check.
    virtual bool CommitPendingEdit() = 0;

protected:
    ~PendingEditForm() = default;
};

// Commits the pending edit of every loaded window that has one; false when one of them was
// refused by its own check.
bool CommitPendingEdits();

}  // namespace veskar
