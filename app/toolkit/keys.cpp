/*
 * Turns Qt key events into key numbers and character codes and offers them to handlers before
 * anything acts on them. A key with a number goes to KeyDown, another with a code to KeyPress, and
 * a handler drops the key by setting the value to 0. KeyFilter then edits the line editor itself
 * with the code it got back, while ButtonKeyFilter lets the button handle a kept key. The
 * constructors do not install the filters; that is left to whoever creates them.
 */
#include "toolkit/keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace toolkit {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kCtrlX = 24;
constexpr int kFirstPrintable = 32;
constexpr int kLastLatin1 = 255;

// On X11 a middle click pastes the selection, which would bring in text past KeyPress.
bool IsMiddleButton(const QEvent& event) {
    const auto type = event.type();
    return (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick) &&
           static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton;
}

// KeyUp of a key that has a key number.
void RaiseKeyUp(const KeyEvents& events, const QKeyEvent& key) {
    if (const int number = KeyNumber(key.key()); number != 0) {
        events.KeyUp(number, ShiftState(key.modifiers()));
    }
}

// Shift+Tab arrives as Key_Backtab, a key of its own.
bool IsTab(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

}  // namespace

int ShiftState(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= kShiftMask;
    if (modifiers & Qt::ControlModifier)
        state |= kCtrlMask;
    if (modifiers & Qt::AltModifier)
        state |= kAltMask;
    return state;
}

// Gives 0 for keys without a number, which callers then treat as characters. F1 gives 112 and F12
// gives 123. Numbers overlap with character codes (Delete and '.' are both 46), so the two must
// not be mixed.
int KeyNumber(int qtKey) {
    switch (qtKey) {
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
                return 112 + (qtKey - Qt::Key_F1);
            }
            return 0;
    }
}

int CharacterCode(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Backspace:
            return kBackspace;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return kEnter;
        default:
            break;
    }
    if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A &&
        key.key() <= Qt::Key_Z) {
        // The letter's place in the alphabet: V is 21 after A and gives 22, which is kCtrlV.
        // Ctrl+H and Ctrl+M give 8 and 13, the same as Backspace and Enter.
        return key.key() - Qt::Key_A + 1;
    }
    const QString text = key.text();
    // A modifier alone has no text, and a character beyond the 16-bit range takes two units;
    // neither has a code.
    if (text.size() != 1) {
        return -1;
    }
    const int code = text.front().unicode();
    // 'é' is 233 and passes; '€' is 8364 and gives -1.
    return code >= kFirstPrintable && code <= kLastLatin1 ? code : -1;
}

KeyFilter::KeyFilter(QWidget& source, QLineEdit* editor, KeyEvents& events,
                     std::function<void()> enter)
    : QObject(&source), editor_(editor), events_(events), enter_(std::move(enter)) {
    // Menu commands, drops and input methods would change the text without KeyPress, so they are
    // turned off on both widgets. The editor may be null.
    for (QWidget* const widget : {&source, static_cast<QWidget*>(editor)}) {
        if (widget != nullptr) {
            widget->setContextMenuPolicy(Qt::NoContextMenu);
            widget->setAcceptDrops(false);
            widget->setAttribute(Qt::WA_InputMethodEnabled, false);
        }
    }
    if (editor_ != nullptr) {
        editor_->setDragEnabled(false);
    }
}

// Returning true keeps the event from the widget. KeyUp is only a report, so the release passes
// on.
bool KeyFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return OnKeyPress(static_cast<const QKeyEvent&>(*event));
        case QEvent::KeyRelease:
            RaiseKeyUp(events_, static_cast<const QKeyEvent&>(*event));
            return false;
        case QEvent::InputMethod:
            return true;
        default:
            return IsMiddleButton(*event);
    }
}

bool KeyFilter::OnKeyPress(const QKeyEvent& key) {
    if (IsTab(key)) {
        return false;  // focus moves stay with the window
    }
    if (int number = KeyNumber(key.key()); number != 0) {
        events_.KeyDown(number, ShiftState(key.modifiers()));
        // Only 0 has an effect: with any other new number the original key still goes to the
        // editor.
        if (number == 0) {
            return true;  // discarded
        }
        if (editor_ != nullptr && key.matches(QKeySequence::Paste)) {
            Paste();  // Shift+Insert: not past KeyPress
            return true;
        }
        return false;  // a kept key edits as usual
    }
    int code = CharacterCode(key);
    if (code < 0) {
        // No character (a modifier alone) or one outside Latin-1: nothing reaches the text.
        return !key.text().isEmpty();
    }
    // The handler may replace the code: 97 changed to 65 inserts 'A' for 'a', and a change to 13
    // runs enter_.
    events_.KeyPress(code);
    if (code != 0) {
        Apply(code);
    }
    return true;
}

// Without an editor only Enter does anything; the other cases return with no effect.
void KeyFilter::Apply(int code) {
    switch (code) {
        case kEnter:
            if (enter_)
                enter_();
            return;
        case kBackspace:
            if (editor_ != nullptr)
                editor_->backspace();
            return;
        case kCtrlC:
            if (editor_ != nullptr)
                editor_->copy();
            return;
        case kCtrlX:
            if (editor_ != nullptr)
                editor_->cut();
            return;
        case kCtrlV:
            Paste();
            return;
        default:
            Insert(code);
    }
}

void KeyFilter::Insert(int code) {
    // Checked here because a handler may hand back any number, and because control codes without a
    // case in Apply end up here.
    if (editor_ == nullptr || code < kFirstPrintable || code > kLastLatin1) {
        return;
    }
    // The insertion replaces the selected text, so that does not count. With a limit of 5, a full
    // "hello" refuses a character, but with two letters selected 3 are kept and it goes in. A
    // limit of 0 means none.
    const qsizetype kept = editor_->text().size() - editor_->selectedText().size();
    if (maxLength_ > 0 && kept >= maxLength_) {
        return;
    }
    editor_->insert(QString(QChar(code)));
}

void KeyFilter::Paste() {
    if (editor_ == nullptr) {
        return;
    }
    // Each character passes KeyPress as if typed, and the first one inserted replaces the
    // selection. Line breaks and tabs are skipped before the handler sees them. A code set to 0
    // needs no test, as Insert refuses it.
    for (const QChar ch : QApplication::clipboard()->text()) {
        int code = ch.unicode();
        if (code < kFirstPrintable || code > kLastLatin1) {
            continue;
        }
        events_.KeyPress(code);
        Insert(code);
    }
}

ButtonKeyFilter::ButtonKeyFilter(QAbstractButton& button, KeyEvents& events,
                                 std::function<void()> enter)
    : QObject(&button), events_(events), enter_(std::move(enter)) {}

bool ButtonKeyFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return OnKeyPress(static_cast<const QKeyEvent&>(*event));
        case QEvent::KeyRelease:
            RaiseKeyUp(events_, static_cast<const QKeyEvent&>(*event));
            return false;
        default:
            return false;
    }
}

// Unlike in KeyFilter, a kept character goes on to the button as the original event, so a changed
// code matters only when it becomes 0 or Enter.
bool ButtonKeyFilter::OnKeyPress(const QKeyEvent& key) {
    if (IsTab(key)) {
        return false;
    }
    if (int number = KeyNumber(key.key()); number != 0) {
        events_.KeyDown(number, ShiftState(key.modifiers()));
        return number == 0;
    }
    int code = CharacterCode(key);
    if (code < 0) {
        return false;
    }
    events_.KeyPress(code);
    if (code == kEnter) {
        if (enter_)
            enter_();
        // Swallowed even without enter_, so Enter does not travel on to a dialog's default button.
        return true;
    }
    // A kept key acts as the key pressed (Space toggles); a dropped one does nothing.
    return code == 0;
}

}  // namespace toolkit
