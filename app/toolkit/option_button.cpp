/*
 * Leads clicks, keys, program calls and engine messages through Qt's checked state, so that the
 * toggled handler alone clears the group and raises Click. A sibling unchecked there toggles as
 * well, but with false, so the chain ends without another Click or another round.
 */
#include "toolkit/option_button.h"

#include "toolkit/focus.h"
#include "toolkit/latin1.h"
#include "toolkit/registry.h"
#include "toolkit/text_box.h"

namespace toolkit {

OptionButton::OptionButton(Control& parent)
    : QRadioButton(&parent.Widget()), Control(*this, platform::ControlKind::OptionButton, &parent) {
    // The group rule is the toolkit's own, so that code and engine may uncheck any button.
    setAutoExclusive(false);
    installEventFilter(
        new ButtonKeyFilter(*this, *this, [this] { EnterFrom(*this, enterMovesFocus_); }));
    FocusTracker::Instance().Watch(*this, *this);
    connect(this, &QRadioButton::toggled, [this](bool checked) {
        if (checked) {
            // Siblings go first, so a Click handler finds them already unchecked.
            UncheckSiblings();
            Click();
        }
    });
}

std::string OptionButton::Text() const {
    return ToLatin1(text());
}

void OptionButton::SetText(std::string_view text) {
    setText(FromLatin1(text));
}

void OptionButton::nextCheckState() {
    // On a checked button this changes nothing, so toggled stays silent and a repeated click
    // raises no Click.
    setChecked(true);
}

void OptionButton::mousePressEvent(QMouseEvent* event) {
    RaiseMouse(MouseDown, event->button(), *event);
    QRadioButton::mousePressEvent(event);
    event->accept();  // the press was the button's own, whichever mouse button it was
}

void OptionButton::mouseReleaseEvent(QMouseEvent* event) {
    // Qt's handling comes first because the release completes the click: a newly checked button
    // raises Click before MouseUp.
    QRadioButton::mouseReleaseEvent(event);
    event->accept();
    RaiseMouse(MouseUp, event->button(), *event);
}

void OptionButton::UncheckSiblings() {
    const ControlRegistry& registry = ControlRegistry::Instance();
    // The group is the walked children of the same parent; controls of other kinds fail the cast
    // and are passed over.
    for (const platform::Hwnd sibling : registry.WalkedChildren(registry.Parent(Handle()))) {
        if (sibling == Handle()) {
            continue;
        }
        if (auto* const option = dynamic_cast<OptionButton*>(registry.Find(sibling))) {
            option->setChecked(false);
        }
    }
}

std::intptr_t OptionButton::HandleMessage(std::uint16_t message, std::uintptr_t wparam,
                                          std::intptr_t lparam) {
    switch (message) {
        case platform::kMsgButtonGetCheck:
            return Value() ? 1 : 0;
        case platform::kMsgButtonSetCheck:
            // Zero unchecks this button without checking another, so a group may be left with none
            // checked.
            SetValue(wparam != 0);
            return 0;
        default:
            return Control::HandleMessage(message, wparam, lparam);
    }
}

}  // namespace toolkit
