// A check box: value 0 unchecked, 1 checked, 2 indeterminate (set only by code or engine).
// Click follows every change of the value, whether the user, the program or the engine's
// check message made it.
#pragma once

#include <QCheckBox>

#include "toolkit/control.h"

namespace toolkit {

class CheckBox final : public QCheckBox, public Control {
public:
    explicit CheckBox(Control& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    std::intptr_t HandleMessage(std::uint16_t message, std::uintptr_t wparam,
                                std::intptr_t lparam) override;

    int Value() const;
    void SetValue(int value);  // values above 2 count as checked

    Event<> Click;

protected:
    void nextCheckState() override;  // the user toggles between unchecked and checked
};

}  // namespace toolkit
