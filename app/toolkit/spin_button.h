// A spin button: an up and a down arrow. SpinUp and SpinDown follow each click of an arrow,
// repeated while the arrow is held, and the Up and Down keys while the button has the focus.
// A click on an arrow takes the focus first, so the focused control's LostFocus runs before.
#pragma once

#include <QWidget>

#include "toolkit/control.h"

class QToolButton;

namespace toolkit {

class SpinButton final : public QWidget, public Control {
public:
    explicit SpinButton(Control& parent);

    // A spin button has no text.
    std::string Text() const override { return {}; }
    void SetText(std::string_view /*text*/) override {}

    QToolButton& UpArrow() { return *up_; }
    QToolButton& DownArrow() { return *down_; }

    Event<> SpinUp;
    Event<> SpinDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* up_;    // owned by this widget
    QToolButton* down_;  // owned by this widget
};

}  // namespace toolkit
