/*
 * Keeps each control's own enabled and visible settings apart from Qt's effective state, and
 * connects the control to the registry, the focus tracker and the engine's messages. Construction
 * registers a handle under the parent's handle, and later parent and sibling lookups go through
 * the registry. HandleMessage routes show, enable and text messages to the same setters the
 * program uses. The two shown-in-window queries climb the parent chain using the stored settings,
 * not the widgets'.
 */
#include "toolkit/control.h"

#include "toolkit/focus.h"
#include "toolkit/registry.h"
#include "toolkit/tab_dialog.h"
#include "toolkit/window.h"

namespace toolkit {
namespace {

struct ShownState {
    bool visible;
    bool enabled;
};

// A tab page's state is its tab's.
ShownState StateOf(const Control& control) {
    if (const auto* const page = dynamic_cast<const TabPage*>(&control)) {
        // A page not found among the dialog's tabs falls through to its own settings.
        if (auto* const dialog = dynamic_cast<TabDialog*>(page->ParentControl())) {
            for (int tab = 0; tab < dialog->Tabs(); ++tab) {
                if (&dialog->Page(tab) == page) {
                    return {dialog->TabVisible(tab), dialog->TabEnabled(tab)};
                }
            }
        }
    }
    return {control.Visible(), control.Enabled()};
}

bool ShownWithin(const Control& control, bool needsEnabled) {
    // A Window passed in ends the walk at once and gives true.
    for (const Control* inner = &control;
         inner != nullptr && dynamic_cast<const Window*>(inner) == nullptr;
         inner = inner->ParentControl()) {
        const ShownState state = StateOf(*inner);
        if (!state.visible || (needsEnabled && !state.enabled)) {
            return false;
        }
    }
    return true;
}

}  // namespace

Control::Control(QWidget& widget, platform::ControlKind kind, Control* parent)
    : widget_(widget),
      kind_(kind),
      handle_(
          ControlRegistry::Instance().Register(*this, parent != nullptr ? parent->Handle() : 0)) {}

Control::~Control() {
    ControlRegistry::Instance().Unregister(handle_);
}

Control* Control::ParentControl() const {
    const ControlRegistry& registry = ControlRegistry::Instance();
    return registry.Find(registry.Parent(handle_));
}

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Qt moves the focus off a widget that gets disabled, so the guard has to be alive during the
    // call below.
    const FocusTracker::Quiet quiet;
    widget_.setEnabled(enabled);
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
    const FocusTracker::Quiet quiet;
    widget_.setVisible(visible);
}

void Control::SetMousePointer(Pointer pointer) {
    pointer_ = pointer;
    if (pointer == Pointer::Hourglass) {
        widget_.setCursor(Qt::WaitCursor);
    } else {
        // Drops the control's own cursor, so that of its parent widget shows again.
        widget_.unsetCursor();
    }
    if (widget_.isVisible()) {
        widget_.repaint();
    }
}

void Control::SetFocus() {
    FocusTracker::Instance().MoveTo(*this);
}

std::intptr_t Control::HandleMessage(std::uint16_t message, std::uintptr_t wparam,
                                     std::intptr_t lparam) {
    const ControlRegistry& registry = ControlRegistry::Instance();
    switch (message) {
        case platform::kMsgSetText:
            SetText(platform::MessageText(lparam));
            return 1;
        case platform::kMsgGetText:
            return platform::CopyTextToBuffer(Text(), wparam, lparam);
        case platform::kMsgGetTextLength:
            return static_cast<std::intptr_t>(Text().size());
        case platform::kMsgShowWindow: {
            // Read before SetVisible overwrites it: the answer is the earlier state, so hiding a
            // visible control returns 1.
            const bool was = visible_;
            SetVisible(wparam != platform::kShowHide);
            return was ? 1 : 0;
        }
        case platform::kMsgEnable: {
            // Here 1 means the control was disabled before, so enabling a disabled control returns
            // 1 and disabling an enabled one returns 0.
            const bool wasDisabled = !enabled_;
            SetEnabled(wparam != 0);
            return wasDisabled ? 1 : 0;
        }
        case platform::kMsgGetFirstChild:
            return registry.FirstChild(handle_);
        case platform::kMsgGetNextSibling:
            return registry.NextSibling(handle_);
        default:
            // The data-frame notice and messages of other kinds are ignored.
            return 0;
    }
}

bool ShownInWindow(const Control& control) {
    return ShownWithin(control, false);
}

bool ShownAndEnabledInWindow(const Control& control) {
    return ShownWithin(control, true);
}

}  // namespace toolkit
