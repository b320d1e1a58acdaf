/*
 * Keeps controls in memory and answers control messages from their stored state, without a real
 * window. Create adds a control and links it to its parent's child list, which the first-child and
 * next-sibling messages then walk. Handle records each message in a log before acting on it, while
 * the direct lookups leave the log alone. SharedMemoryHost provides the one instance that the C
 * interface uses.
 */
#include "platform/memhost.h"

#include <algorithm>

namespace platform {
namespace {

// Tells the log whether lparam may be read as text. kMsgGetText is left out because its lparam is
// a buffer to be filled, whose content means nothing yet.
bool CarriesText(std::uint16_t message) {
    return message == kMsgSetText || message == kMsgComboAddString || message == kMsgDataFrame;
}

}  // namespace

// Fails for handle 0, which stands for "none" in the replies, and for a handle already in use,
// whose control is left untouched.
bool MemoryControlHost::Create(Hwnd window, ControlKind kind, Hwnd parent) {
    if (window == 0 || controls_.contains(window)) {
        return false;
    }
    MemoryControl& control = controls_[window];
    control.kind = kind;
    control.parent = parent;
    // Create parents before their children: with an unknown parent the control still exists and
    // remembers the handle, but it enters no child list, even if that parent is created later. The
    // second test keeps a control from becoming its own child.
    if (MemoryControl* const owner = Find(parent); owner != nullptr && parent != window) {
        owner->children.push_back(window);
    }
    return true;
}

void MemoryControlHost::Clear() {
    controls_.clear();
    log_.clear();
}

MemoryControl* MemoryControlHost::Find(Hwnd window) {
    const auto it = controls_.find(window);
    return it != controls_.end() ? &it->second : nullptr;
}

const MemoryControl* MemoryControlHost::Find(Hwnd window) const {
    const auto it = controls_.find(window);
    return it != controls_.end() ? &it->second : nullptr;
}

bool MemoryControlHost::Owns(Hwnd window) const {
    return controls_.contains(window);
}

// Window is also the answer for an unknown handle; Owns tells the two apart.
ControlKind MemoryControlHost::Kind(Hwnd window) const {
    const MemoryControl* const control = Find(window);
    return control != nullptr ? control->kind : ControlKind::Window;
}

Hwnd MemoryControlHost::Parent(Hwnd window) const {
    const MemoryControl* const control = Find(window);
    return control != nullptr ? control->parent : 0;
}

std::intptr_t MemoryControlHost::Handle(Hwnd window, std::uint16_t message, std::uintptr_t wparam,
                                        std::intptr_t lparam) {
    // Logged before the lookup, so messages to handles that do not exist are recorded too.
    log_.push_back({window, message, wparam, CarriesText(message) ? MessageText(lparam) : ""});

    MemoryControl* const control = Find(window);
    if (control == nullptr) {
        return 0;
    }
    switch (message) {
        case kMsgSetText:
            control->text = MessageText(lparam);
            return 1;
        case kMsgGetText:
            return CopyTextToBuffer(control->text, wparam, lparam);
        case kMsgGetTextLength:
            return static_cast<std::intptr_t>(control->text.size());
        case kMsgShowWindow: {
            // The reply is the state before the change, so it has to be read first.
            const bool wasVisible = control->visible;
            control->visible = wparam != kShowHide;
            return wasVisible ? 1 : 0;
        }
        case kMsgEnable: {
            const bool wasDisabled = !control->enabled;
            control->enabled = wparam != 0;
            return wasDisabled ? 1 : 0;
        }
        case kMsgGetFirstChild:
            return control->children.empty() ? 0 : control->children.front();
        // Siblings follow the order of creation. The last one, and a control that its parent does
        // not list, answer 0.
        case kMsgGetNextSibling: {
            const MemoryControl* const owner = Find(control->parent);
            if (owner == nullptr) {
                return 0;
            }
            const auto& siblings = owner->children;
            const auto it = std::find(siblings.begin(), siblings.end(), window);
            return it == siblings.end() || it + 1 == siblings.end() ? 0 : *(it + 1);
        }
        case kMsgButtonGetCheck:
            return control->check;
        case kMsgButtonSetCheck:
            // Changes this control alone; unchecking the other option buttons is done by the
            // sender before the message arrives.
            control->check = static_cast<int>(wparam);
            return 0;
        case kMsgComboAddString:
            control->list.emplace_back(MessageText(lparam));
            return static_cast<std::intptr_t>(control->list.size() - 1);
        case kMsgComboResetContent:
            // Only the list and the selection go; the text shown stays as it was.
            control->list.clear();
            control->selection = -1;
            return 0;
        case kMsgComboSetCurSel: {
            // The index arrives unsigned, so the cast brings -1 back. With three entries, 0 to 2
            // select; -1 or 3 clears the selection and leaves the text as it was.
            const auto index = static_cast<std::intptr_t>(wparam);
            if (index < 0 || index >= static_cast<std::intptr_t>(control->list.size())) {
                control->selection = -1;
                return -1;
            }
            control->selection = static_cast<int>(index);
            control->text = control->list[static_cast<std::size_t>(index)];
            return index;
        }
        case kMsgComboGetCurSel:
            return control->selection;
        case kMsgComboGetCount:
            return static_cast<std::intptr_t>(control->list.size());
        default:
            // The data-frame notice and unknown messages are only logged.
            return 0;
    }
}

// Built on the first call and the same object from then on, so controls and log last between calls
// until Clear.
MemoryControlHost& SharedMemoryHost() {
    static MemoryControlHost host;
    return host;
}

}  // namespace platform
