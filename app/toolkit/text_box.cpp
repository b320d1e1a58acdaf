#include "toolkit/text_box.h"

#include "toolkit/focus.h"
#include "toolkit/latin1.h"
#include "toolkit/window.h"

namespace toolkit {

void EnterFrom(Control& control, bool movesFocus) {
    if (movesFocus) {
        FocusTracker::Instance().MoveNext(true);
    } else if (auto* const window = dynamic_cast<Window*>(control.Widget().window())) {
        window->PressDefaultButton();
    }
}

TextBox::TextBox(Control& parent)
    : QLineEdit(&parent.Widget()),
      Control(*this, platform::ControlKind::TextBox, &parent),
      keys_(new KeyFilter(*this, this, *this, [this] { OnEnter(); })) {
    installEventFilter(keys_);
    FocusTracker::Instance().Watch(*this, *this);
    connect(this, &QLineEdit::textChanged, [this](const QString& text) { NoteText(text); });
}

std::string TextBox::Text() const {
    return ToLatin1(text());
}

void TextBox::SetText(std::string_view text) {
    setText(FromLatin1(text));
    setCursorPosition(0);
}

void TextBox::OnEnter() {
    EnterFrom(*this, enterMovesFocus_);
}

void TextBox::NoteText(const QString& text) {
    if (text == last_) {
        return;
    }
    last_ = text;
    Change();
}

}  // namespace toolkit
