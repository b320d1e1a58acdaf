/*
 * Reads destination_ at each click, so a new destination counts from the next press without
 * connecting again.
 */
#include "toolkit/help_button.h"

#include "toolkit/focus.h"
#include "toolkit/help.h"
#include "toolkit/latin1.h"

namespace toolkit {

HelpButton::HelpButton(Control& parent)
    : QPushButton(&parent.Widget()), Control(*this, platform::ControlKind::CommandButton, &parent) {
    // In a dialog, an auto-default button takes Enter as a press while it has the focus.
    setAutoDefault(false);
    FocusTracker::Instance().Watch(*this, *this);
    connect(this, &QPushButton::clicked, [this] { OpenHelpDestination(destination_); });
}

std::string HelpButton::Text() const {
    return ToLatin1(text());
}

void HelpButton::SetText(std::string_view text) {
    setText(FromLatin1(text));
}

}  // namespace toolkit
