/*
 * Turns window-system activations into Deactivate and Activate by comparing the new window's
 * handle with the remembered one. Only handles are stored, and each is looked up in the registry
 * when used, so an unloaded window is not reached through a stale pointer. BeginModal and EndModal
 * keep a stack that silences the switch into a modal window and back.
 */
#include "toolkit/activation.h"

#include <algorithm>

#include "toolkit/registry.h"
#include "toolkit/window.h"

namespace toolkit {
namespace {

Window* FindWindow(platform::Hwnd handle) {
    return dynamic_cast<Window*>(ControlRegistry::Instance().Find(handle));
}

}  // namespace

ActivationTracker& ActivationTracker::Instance() {
    static ActivationTracker tracker;
    return tracker;
}

Window* ActivationTracker::Active() const {
    return FindWindow(active_);
}

void ActivationTracker::Activated(Window& window) {
    if (window.Handle() == active_) {
        return;
    }
    const bool opensModal = !modals_.empty() && modals_.back().window == window.Handle();
    Window* const old = Active();
    // Set before either notice, so Active() called inside Deactivate already gives the new window.
    active_ = window.Handle();
    if (old != nullptr && !opensModal) {
        old->Deactivate();
    }
    window.Activate();
}

void ActivationTracker::Forget(Window& window) {
    if (active_ == window.Handle()) {
        active_ = 0;
    }
    for (Modal& modal : modals_) {
        // EndModal then restores 0, not the handle of a window that is gone.
        if (modal.beneath == window.Handle()) {
            modal.beneath = 0;
        }
    }
}

void ActivationTracker::BeginModal(Window& window) {
    modals_.push_back({window.Handle(), active_});
}

void ActivationTracker::EndModal(Window& window) {
    const auto it = std::find_if(modals_.begin(), modals_.end(), [&window](const Modal& modal) {
        return modal.window == window.Handle();
    });
    if (it == modals_.end()) {
        return;
    }
    // The caller takes the activation back silently, as if it had never lost it.
    active_ = it->beneath;
    modals_.erase(it);
}

}  // namespace toolkit
