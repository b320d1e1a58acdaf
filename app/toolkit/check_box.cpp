/*
 * Maps the values 0, 1 and 2 onto Qt's three check states. User toggles, SetValue and the engine's
 * set-check message all end in setCheckState, whose stateChanged signal raises Click. Setting the
 * state the box already has emits no signal, hence no Click.
 */
#include "toolkit/check_box.h"

#include "toolkit/focus.h"
#include "toolkit/latin1.h"
#include "toolkit/text_box.h"

namespace toolkit {

CheckBox::CheckBox(Control& parent)
    : QCheckBox(&parent.Widget()), Control(*this, platform::ControlKind::CheckBox, &parent) {
    setTristate(true);
    installEventFilter(
        new ButtonKeyFilter(*this, *this, [this] { EnterFrom(*this, enterMovesFocus_); }));
    FocusTracker::Instance().Watch(*this, *this);
    connect(this, &QCheckBox::stateChanged, [this] { Click(); });
}

std::string CheckBox::Text() const {
    return ToLatin1(text());
}

void CheckBox::SetText(std::string_view text) {
    setText(FromLatin1(text));
}

int CheckBox::Value() const {
    switch (checkState()) {
        case Qt::Unchecked:
            return 0;
        case Qt::Checked:
            return 1;
        default:
            return 2;
    }
}

void CheckBox::SetValue(int value) {
    // Only 0 and 2 are singled out, so -1 and 5 both give a checked box.
    setCheckState(value == 0 ? Qt::Unchecked : value == 2 ? Qt::PartiallyChecked : Qt::Checked);
}

void CheckBox::nextCheckState() {
    // Replaces Qt's three-state cycle: from 2 a user's click leads to unchecked, and the click
    // after that to checked.
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

std::intptr_t CheckBox::HandleMessage(std::uint16_t message, std::uintptr_t wparam,
                                      std::intptr_t lparam) {
    switch (message) {
        case platform::kMsgButtonGetCheck:
            return Value();
        case platform::kMsgButtonSetCheck:
            SetValue(static_cast<int>(wparam));
            return 0;
        default:
            return Control::HandleMessage(message, wparam, lparam);
    }
}

}  // namespace toolkit
