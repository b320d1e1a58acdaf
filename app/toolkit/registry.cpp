/*
 * Maps each handle to its control, its parent and the children a walk visits. Register and
 * Unregister keep the entry and the parent's child list in step, and the other methods are lookups
 * on that map. An unknown handle is answered with a neutral value (null, 0, an empty list or the
 * Window kind) rather than an error. The map holds plain pointers and does not own the controls.
 */
#include "toolkit/registry.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "toolkit/control.h"

namespace toolkit {
namespace {

// Controls of the other kinds still get a handle and receive messages; they are just not listed
// among their parent's children.
bool IsWalked(platform::ControlKind kind) {
    return kind != platform::ControlKind::Label && kind != platform::ControlKind::Shape;
}

// WalkedChildren returns a reference, so an unknown parent needs an empty list that outlives the
// call.
const std::vector<platform::Hwnd> kNoChildren;

}  // namespace

ControlRegistry& ControlRegistry::Instance() {
    static ControlRegistry registry;
    return registry;
}

platform::Hwnd ControlRegistry::FreshHandle() {
    constexpr int kHandles = std::numeric_limits<platform::Hwnd>::max();
    // The bound ends the search with an exception when the handles are used up, instead of looping
    // forever.
    for (int tries = 0; tries < kHandles; ++tries) {
        ++last_;  // wraps to 0, which is never a handle
        if (last_ != 0 && !entries_.contains(last_)) {
            return last_;
        }
    }
    throw std::runtime_error("no free control handle");
}

platform::Hwnd ControlRegistry::Register(Control& control, platform::Hwnd parent) {
    const platform::Hwnd handle = FreshHandle();
    entries_.emplace(handle, Entry{&control, parent, {}});
    // A parent of 0 or one not registered has no entry, so the control is then in no child list.
    // Appending keeps the list in creation order.
    if (const auto owner = entries_.find(parent);
        owner != entries_.end() && IsWalked(control.Kind())) {
        owner->second.children.push_back(handle);
    }
    return handle;
}

void ControlRegistry::Unregister(platform::Hwnd handle) {
    const auto it = entries_.find(handle);
    if (it == entries_.end()) {
        return;
    }
    // The parent is read from the entry, so its list must be cleaned before the entry is erased.
    if (const auto owner = entries_.find(it->second.parent); owner != entries_.end()) {
        std::erase(owner->second.children, handle);
    }
    entries_.erase(it);
}

Control* ControlRegistry::Find(platform::Hwnd handle) const {
    const auto it = entries_.find(handle);
    return it != entries_.end() ? it->second.control : nullptr;
}

const std::vector<platform::Hwnd>& ControlRegistry::WalkedChildren(platform::Hwnd parent) const {
    const auto it = entries_.find(parent);
    return it != entries_.end() ? it->second.children : kNoChildren;
}

bool ControlRegistry::Owns(platform::Hwnd window) const {
    return entries_.contains(window);
}

platform::ControlKind ControlRegistry::Kind(platform::Hwnd window) const {
    const Control* const control = Find(window);
    return control != nullptr ? control->Kind() : platform::ControlKind::Window;
}

platform::Hwnd ControlRegistry::Parent(platform::Hwnd window) const {
    const auto it = entries_.find(window);
    return it != entries_.end() ? it->second.parent : 0;
}

platform::Hwnd ControlRegistry::FirstChild(platform::Hwnd window) const {
    const auto& children = WalkedChildren(window);
    return children.empty() ? 0 : children.front();
}

// With children 4, 7 and 9, the sibling after 4 is 7 and after 9 is 0. A label or shape is not in
// the list and also gives 0.
platform::Hwnd ControlRegistry::NextSibling(platform::Hwnd window) const {
    const auto& siblings = WalkedChildren(Parent(window));
    const auto it = std::find(siblings.begin(), siblings.end(), window);
    return it == siblings.end() || it + 1 == siblings.end() ? 0 : *(it + 1);
}

std::intptr_t ControlRegistry::Handle(platform::Hwnd window, std::uint16_t message,
                                      std::uintptr_t wparam, std::intptr_t lparam) {
    Control* const control = Find(window);
    return control != nullptr ? control->HandleMessage(message, wparam, lparam) : 0;
}

}  // namespace toolkit
