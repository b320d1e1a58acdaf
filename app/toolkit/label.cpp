/*
 * Shows a caption, converting between the program's Latin-1 bytes and Qt's strings in both
 * directions.
 */
#include "toolkit/label.h"

#include "toolkit/latin1.h"

namespace toolkit {

Label::Label(Control& parent)
    : QLabel(&parent.Widget()), Control(*this, platform::ControlKind::Label, &parent) {
    // Markup in a caption shows as typed.
    setTextFormat(Qt::PlainText);
}

std::string Label::Text() const {
    return ToLatin1(text());
}

void Label::SetText(std::string_view text) {
    setText(FromLatin1(text));
}

}  // namespace toolkit
