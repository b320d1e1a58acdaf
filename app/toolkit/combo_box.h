// A combo box, editable or list-only. Change follows every real change of the shown text,
// synchronously; Click follows the user choosing an entry from the list (leaving an editable box
// whose text is an entry is no choice). What the program and
// the engine do (set text, reset, add, insert, remove, select) raises Change only. Adding entries
// to an empty list selects none; setting a list-only box's text selects the entry with exactly
// that text (no such entry: nothing changes). Inserting an entry changes neither the text nor
// the selected entry (its index moves on when the new entry comes before it). Removing the
// selected entry leaves none selected: a list-only box's text becomes empty, an editable box
// keeps its text; removing another entry keeps the selection on its entry. Entry indexes count
// from 0; InsertItem and RemoveItem refuse an index outside the list (InsertItem also takes
// Count(), to append) with std::out_of_range and change nothing. DropDown is raised before the
// list opens. During Click, TextBeforeChoice() is the text the box showed just before the user's
// choice: the text it still shows when the choice repeats the shown entry.
#pragma once

#include <QComboBox>
#include <QString>

#include "toolkit/control.h"
#include "toolkit/keys.h"

namespace toolkit {

class ComboBox final : public QComboBox, public Control, public KeyEvents {
public:
    enum class Style { Editable, ListOnly };

    ComboBox(Control& parent, Style style);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    std::intptr_t HandleMessage(std::uint16_t message, std::uintptr_t wparam,
                                std::intptr_t lparam) override;

    void Clear();                        // the list goes; an editable box keeps its text
    int AddItem(std::string_view text);  // -> index of the new entry
    void InsertItem(int index, std::string_view text);  // throws std::out_of_range
    void RemoveItem(int index);                         // throws std::out_of_range
    int Selection() const { return currentIndex(); }
    int SetSelection(int index);  // out of range clears it; -> index or -1
    int Count() const { return count(); }
    std::string Item(int index) const;
    std::string TextBeforeChoice() const;

    void SetMaxLength(int length) { keys_->SetMaxLength(length); }
    void SetEnterMovesFocus(bool moves) { enterMovesFocus_ = moves; }

    void showPopup() override;

    Event<> Change;
    Event<> Click;
    Event<> DropDown;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Runs a change made by code with the widget's own notices held back, then raises Change
    // once if the shown text differs.
    template <class Action>
    auto Quietly(Action action);
    // byUser: the widget changed the text on its own (the user's choice or typing), not through
    // one of the calls above.
    void NoteText(bool byUser);
    // Puts an editable box's text back after the widget changed it with its list.
    void KeepEditText(const QString& shown);

    KeyFilter* keys_;  // owned by this widget
    QString last_;
    // The text before the user's latest change, while no change by code came since.
    QString beforeUserChange_;
    bool userChanged_ = false;
    QString beforeChoice_;
    int quiet_ = 0;
    bool enterMovesFocus_ = false;
    // The editor is losing the focus: the entry the widget then finds for the text is no
    // choice of the user's.
    bool leaving_ = false;
};

}  // namespace toolkit
