/*
 * Asks each loaded window that implements PendingEditForm to commit its edit.
 */
#include "shell/pending_edit.h"

#include "shell/forms.h"

namespace veskar {

bool CommitPendingEdits() {
    bool accepted = true;
    for (toolkit::Window* const window : Forms().Loaded()) {
        if (window->Loaded()) {
            if (auto* const form = dynamic_cast<PendingEditForm*>(window)) {
                // The call stands first so that a refusal doesn't skip later windows.
                accepted = form->CommitPendingEdit() && accepted;
            }
        }
    }
    return accepted;
}

}  // namespace veskar
