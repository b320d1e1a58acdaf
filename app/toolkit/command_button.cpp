/*
 * Ties a Qt push button to the toolkit: the focus tracker watches it, and Qt's clicked signal
 * raises Click, so user presses and Press() take the same path.
 */
#include "toolkit/command_button.h"

#include "toolkit/focus.h"
#include "toolkit/latin1.h"

namespace toolkit {

CommandButton::CommandButton(Control& parent)
    : QPushButton(&parent.Widget()), Control(*this, platform::ControlKind::CommandButton, &parent) {
    // Otherwise a focused button in a Qt dialog would take Enter over from the default button.
    setAutoDefault(false);
    FocusTracker::Instance().Watch(*this, *this);
    connect(this, &QPushButton::clicked, [this] { Click(); });
}

std::string CommandButton::Text() const {
    return ToLatin1(text());
}

void CommandButton::SetText(std::string_view text) {
    setText(FromLatin1(text));
}

void CommandButton::Press() {
    if (isEnabled() && isVisible()) {
        click();
    }
}

}  // namespace toolkit
