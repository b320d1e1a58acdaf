/*
 * Funnels every change of the shown text through NoteText, which compares it with last_ and raises
 * Change only on a difference. Changes by code run inside Quietly, which mutes the widget's
 * signals and compares once at the end. Changes by the user arrive through the signals and also
 * record the text from before, which the activated handler hands to TextBeforeChoice ahead of
 * Click. The engine's messages lead to the same public calls, so they follow the same rules.
 */
#include "toolkit/combo_box.h"

#include <stdexcept>
#include <string>

#include <QFocusEvent>
#include <QLineEdit>

#include "toolkit/focus.h"
#include "toolkit/latin1.h"
#include "toolkit/text_box.h"

namespace toolkit {
namespace {

void CheckIndex(int index, int last) {
    if (index < 0 || index > last) {
        throw std::out_of_range("combo box entry " + std::to_string(index) + " outside 0 to " +
                                std::to_string(last));
    }
}

}  // namespace

ComboBox::ComboBox(Control& parent, Style style)
    : QComboBox(&parent.Widget()), Control(*this, platform::ControlKind::ComboBox, &parent) {
    setEditable(style == Style::Editable);
    setInsertPolicy(QComboBox::NoInsert);
    if (isEditable()) {
        setCompleter(nullptr);  // completion would change the text without KeyPress
    }
    keys_ = new KeyFilter(*this, lineEdit(), *this, [this] { EnterFrom(*this, enterMovesFocus_); });
    installEventFilter(keys_);
    if (QLineEdit* const editor = lineEdit()) {
        editor->installEventFilter(keys_);
    }
    FocusTracker::Instance().Watch(*this, *this);
    connect(this, &QComboBox::currentTextChanged, [this] { NoteText(true); });
    // One change can emit both text signals; the second finds the text equal to last_ and raises
    // nothing.
    connect(this, &QComboBox::editTextChanged, [this] { NoteText(true); });
    connect(this, &QComboBox::activated, [this] {
        if (!leaving_) {
            // The text signals come before activated. Picking "B" while "A" is shown has already
            // stored "A" in beforeUserChange_; picking "A" again changed no text, so the current
            // text is used.
            beforeChoice_ = userChanged_ ? beforeUserChange_ : currentText();
            userChanged_ = false;
            Click();
        }
    });
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
    // The widget finishes the editing here and selects the entry the text names.
    leaving_ = true;
    // A text change made in here still raises Change; only Click is held back.
    QComboBox::focusOutEvent(event);
    leaving_ = false;
}

template <class Action>
auto ComboBox::Quietly(Action action) {
    ++quiet_;
    // The result is kept until the comparison has run, so every action must return a value; those
    // with nothing to report return 0.
    const auto result = action();
    --quiet_;
    // Runs after quiet_ is lowered, since NoteText returns at once while it is above 0.
    NoteText(false);
    return result;
}

void ComboBox::NoteText(bool byUser) {
    if (quiet_ > 0) {
        return;
    }
    const QString text = currentText();
    if (text == last_) {
        return;
    }
    if (byUser) {
        if (!userChanged_) {
            beforeUserChange_ = last_;
        }
        userChanged_ = true;
    } else {
        // The next user change then records the text the code left as the one before it.
        userChanged_ = false;
    }
    // Updated before Change is raised, so a handler that sets the text again is compared with the
    // new text and does not repeat the notice for the old one.
    last_ = text;
    Change();
}

std::string ComboBox::TextBeforeChoice() const {
    return ToLatin1(beforeChoice_);
}

std::string ComboBox::Text() const {
    return ToLatin1(currentText());
}

std::string ComboBox::Item(int index) const {
    return ToLatin1(itemText(index));
}

void ComboBox::SetText(std::string_view text) {
    const QString wanted = FromLatin1(text);
    Quietly([&] {
        if (isEditable()) {
            setEditText(wanted);
            lineEdit()->setCursorPosition(0);
        } else if (const int index = findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
                   index >= 0) {
            setCurrentIndex(index);
        }
        return 0;
    });
}

void ComboBox::Clear() {
    Quietly([&] {
        const QString text = currentText();
        // Empties the edit field along with the list, hence the copy taken first.
        clear();
        if (isEditable()) {
            setEditText(text);
        }
        return 0;
    });
}

int ComboBox::AddItem(std::string_view text) {
    return Quietly([&] {
        const int selected = currentIndex();
        const QString shown = currentText();
        addItem(FromLatin1(text));
        if (currentIndex() != selected) {
            // The widget selects the first entry added to an empty list; the toolkit does not.
            setCurrentIndex(selected);
            if (isEditable()) {
                setEditText(shown);
            }
        }
        return count() - 1;
    });
}

void ComboBox::KeepEditText(const QString& shown) {
    QLineEdit* const editor = lineEdit();
    // A list-only box has no editor. Equal text is left alone, which spares the editor a needless
    // reset.
    if (editor == nullptr || editor->text() == shown) {
        return;
    }
    // setText moves the cursor to the end, so its place is saved and put back.
    const int cursor = editor->cursorPosition();
    editor->setText(shown);
    editor->setCursorPosition(cursor);
}

void ComboBox::InsertItem(int index, std::string_view text) {
    // Checked before Quietly starts, so the exception cannot leave quiet_ raised and mute later
    // changes.
    CheckIndex(index, count());
    Quietly([&] {
        // With entry 2 selected, inserting at 0 to 2 moves the selection to 3, and inserting at 3
        // leaves it at 2. No selection is -1, below every valid index, and stays -1.
        const int selected = currentIndex();
        const QString shown = currentText();
        insertItem(index, FromLatin1(text));
        // The widget selects the first entry put into an empty list; the toolkit does not.
        setCurrentIndex(selected < index ? selected : selected + 1);
        KeepEditText(shown);
        return 0;
    });
}

void ComboBox::RemoveItem(int index) {
    // In an empty list the upper limit is -1, so every index is refused.
    CheckIndex(index, count() - 1);
    Quietly([&] {
        // With entry 2 selected, removing 0 gives 1, removing 2 gives -1 and removing 4 keeps 2.
        const int selected = currentIndex();
        const QString shown = currentText();
        removeItem(index);
        // The widget moves a removed selection to a neighbour and shows its text.
        setCurrentIndex(selected == index ? -1 : selected < index ? selected : selected - 1);
        KeepEditText(shown);
        return 0;
    });
}

int ComboBox::SetSelection(int index) {
    return Quietly([&] {
        const bool valid = index >= 0 && index < count();
        setCurrentIndex(valid ? index : -1);
        return valid ? index : -1;
    });
}

void ComboBox::showPopup() {
    // Raised first, so entries a handler adds are in the list when it opens.
    DropDown();
    QComboBox::showPopup();
}

std::intptr_t ComboBox::HandleMessage(std::uint16_t message, std::uintptr_t wparam,
                                      std::intptr_t lparam) {
    switch (message) {
        case platform::kMsgComboResetContent:
            Clear();
            return 0;
        case platform::kMsgComboAddString:
            return AddItem(platform::MessageText(lparam));
        case platform::kMsgComboSetCurSel: {
            // A negative index travels as its two's-complement wparam.
            const auto index = static_cast<std::intptr_t>(wparam);
            // The range is tested on the wide value before the cast to int, so a large index
            // cannot be cut down to a valid one.
            return SetSelection(index < 0 || index >= count() ? -1 : static_cast<int>(index));
        }
        case platform::kMsgComboGetCurSel:
            return Selection();
        case platform::kMsgComboGetCount:
            return Count();
        default:
            return Control::HandleMessage(message, wparam, lparam);
    }
}

}  // namespace toolkit
