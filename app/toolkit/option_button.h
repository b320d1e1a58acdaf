// An option button. The option buttons created in one frame (or window) form a group in which
// checking one unchecks the others. Click follows the button becoming checked, whether the user,
// the program or the engine's check message checked it; a button unchecked by its group or by
// code raises none.
#pragma once

#include <QRadioButton>

#include "toolkit/control.h"

namespace toolkit {

class OptionButton final : public QRadioButton, public Control {
public:
    explicit OptionButton(Control& parent);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    std::intptr_t HandleMessage(std::uint16_t message, std::uintptr_t wparam,
                                std::intptr_t lparam) override;

    bool Value() const { return isChecked(); }
    void SetValue(bool checked) { setChecked(checked); }

    Event<> Click;

protected:
    void nextCheckState() override;  // a click checks, never unchecks

private:
    void UncheckSiblings();
};

}  // namespace toolkit
