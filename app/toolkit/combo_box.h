// A combo box, editable or list-only. Change follows every real change of the shown text,
// synchronously; Click follows the user choosing an entry from the list. What the program and
// the engine do (set text, reset, add, select) raises Change only. Adding entries to an empty
// list selects none; setting a list-only box's text selects the entry with exactly that text
// (no such entry: nothing changes). DropDown is raised before the list opens.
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
    int Selection() const { return currentIndex(); }
    int SetSelection(int index);  // out of range clears it; -> index or -1
    int Count() const { return count(); }
    std::string Item(int index) const;

    void SetMaxLength(int length) { keys_->SetMaxLength(length); }
    void SetEnterMovesFocus(bool moves) { enterMovesFocus_ = moves; }

    void showPopup() override;

    Event<> Change;
    Event<> Click;
    Event<> DropDown;

private:
    // Runs a change made by code with the widget's own notices held back, then raises Change
    // once if the shown text differs.
    template <class Action>
    auto Quietly(Action action);
    void NoteText();

    KeyFilter* keys_;  // owned by this widget
    QString last_;
    int quiet_ = 0;
    bool enterMovesFocus_ = false;
};

}  // namespace toolkit
