// Activate and Deactivate of the program's windows. Activate is raised each time one of the
// program's windows becomes the active one of them; the window that was active before gets
// Deactivate first. Activation taken by a message box, a dialog, a modal window or another
// application raises no Deactivate, and the window getting it back no Activate; an unloaded
// window gets no Deactivate.
#pragma once

#include <vector>

#include "platform/window.h"

namespace toolkit {

class Window;

class ActivationTracker {
public:
    static ActivationTracker& Instance();

    // The active window of the program (nullptr: none).
    Window* Active() const;

    // The window system made the window active.
    void Activated(Window& window);
    // The window is unloaded or destroyed: it is no longer the active one.
    void Forget(Window& window);
    // A modal window opens above the active one, and closes again.
    void BeginModal(Window& window);
    void EndModal(Window& window);

private:
    struct Modal {
        platform::Hwnd window;
        platform::Hwnd beneath;
    };

    ActivationTracker() = default;

    platform::Hwnd active_ = 0;
    std::vector<Modal> modals_;
};

}  // namespace toolkit
