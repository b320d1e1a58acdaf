/*
 * Wraps Qt menus and actions so that the program's settings decide, not Qt's. A menu is driven
 * through its menuAction, the entry the bar shows. An item keeps its check mark, Enabled and
 * Visible in fields of its own and copies each change to its action, so reading them back does not
 * depend on Qt's state.
 */
#include "toolkit/menu.h"

#include <stdexcept>

#include <QMenuBar>

#include "toolkit/keys.h"
#include "toolkit/latin1.h"

namespace toolkit {

Menu::Menu(QMenuBar& bar) : menu_(&bar) {
    bar.addMenu(&menu_);
}

std::string Menu::Caption() const {
    return ToLatin1(menu_.title());
}

void Menu::SetCaption(std::string_view caption) {
    menu_.setTitle(FromLatin1(caption));
}

bool Menu::Enabled() const {
    return menu_.menuAction()->isEnabled();
}

void Menu::SetEnabled(bool enabled) {
    menu_.menuAction()->setEnabled(enabled);
}

bool Menu::Visible() const {
    return menu_.menuAction()->isVisible();
}

void Menu::SetVisible(bool visible) {
    menu_.menuAction()->setVisible(visible);
}

MenuItem::MenuItem(Menu& menu) {
    action_.setShortcutContext(Qt::WindowShortcut);
    menu.Widget().addAction(&action_);
    connect(&action_, &QAction::triggered, this, [this] {
        action_.setChecked(checked_);  // Qt toggled it; the program decides
        Click();
    });
}

std::string MenuItem::Caption() const {
    return ToLatin1(action_.text());
}

void MenuItem::SetCaption(std::string_view caption) {
    action_.setText(FromLatin1(caption));
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    // Checkable is not switched off again, so an item unchecked later keeps the room for its mark.
    if (checked) {
        action_.setCheckable(true);
    }
    action_.setChecked(checked);
}

void MenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    action_.setEnabled(enabled);
}

void MenuItem::SetVisible(bool visible) {
    visible_ = visible;
    action_.setVisible(visible);
}

void MenuItem::SetShortcut(Shortcut shortcut) {
    constexpr int kLastFunctionKey = 12;
    // Checked before anything changes, so a throw leaves the earlier shortcut in place.
    if (shortcut.function < 0 || shortcut.function > kLastFunctionKey) {
        throw std::invalid_argument("function key out of range");
    }
    if (shortcut.function == 0) {
        action_.setShortcut(QKeySequence());
        return;
    }
    Qt::KeyboardModifiers modifiers;
    // Only these two bits are read; kAltMask has no effect.
    if (shortcut.shift & kShiftMask) {
        modifiers |= Qt::ShiftModifier;
    }
    if (shortcut.shift & kCtrlMask) {
        modifiers |= Qt::ControlModifier;
    }
    // Qt numbers the function keys in sequence: function 5 gives Key_F1 + 4, which is Key_F5.
    const auto key = static_cast<Qt::Key>(Qt::Key_F1 + shortcut.function - 1);
    action_.setShortcut(QKeySequence(QKeyCombination(modifiers, key)));
}

}  // namespace toolkit
