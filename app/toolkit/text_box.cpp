/*
 * Joins a QLineEdit to the toolkit's key, mouse and change events. The KeyFilter installed in the
 * constructor calls OnEnter, which goes through EnterFrom to the focus tracker or the window's
 * default button. Text changes pass through NoteText, which raises Change.
 */
#include "toolkit/text_box.h"

#include "toolkit/focus.h"
#include "toolkit/latin1.h"
#include "toolkit/window.h"

namespace toolkit {

namespace {

// The window a control was created in (a child window of the frame is not a Qt top level).
Window* WindowOf(Control& control) {
    // The search starts at the control itself, then climbs its parents; with no window among them,
    // Enter does nothing.
    for (Control* owner = &control; owner != nullptr; owner = owner->ParentControl()) {
        if (auto* const window = dynamic_cast<Window*>(owner)) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

void EnterFrom(Control& control, bool movesFocus) {
    if (movesFocus) {
        FocusTracker::Instance().MoveNext(true);
    } else if (Window* const window = WindowOf(control)) {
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
    // Change handlers have already run inside setText by the time the caret moves.
    setCursorPosition(0);
}

int TextBox::SelStart() const {
    // selectionStart() is -1 without a selection.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int TextBox::SelLength() const {
    return static_cast<int>(selectedText().size());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    RaiseMouse(MouseUp, event->button(), *event);
}

void TextBox::OnEnter() {
    EnterFrom(*this, enterMovesFocus_);
}

void TextBox::NoteText(const QString& text) {
    if (text == last_) {
        return;
    }
    // Stored before Change is raised, so a handler that sets the text again is compared with the
    // current text.
    last_ = text;
    Change();
}

}  // namespace toolkit
