// Menus of a menu bar and their items.
//
// A caption marks its access key with "&". An item has a check mark, Enabled and Visible and an
// optional function-key shortcut (F1 to F12, plain or with Shift or Ctrl); choosing the item or
// pressing its shortcut raises Click, but not while the item is disabled or hidden. The check
// mark changes only when the program sets it. An item is checkable from the first time it is
// given the mark, so one that never carries it shows no room for it. Items go before their
// menu, menus before their bar.
#pragma once

#include <string>
#include <string_view>

#include <QAction>
#include <QMenu>
#include <QObject>

#include "toolkit/event.h"

class QMenuBar;

namespace toolkit {

class Menu final {
public:
    explicit Menu(QMenuBar& bar);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);

    QMenu& Widget() { return menu_; }

private:
    QMenu menu_;
};

// A function-key shortcut: key 1 to 12 (0: none) and the kShiftMask or kCtrlMask bits.
struct Shortcut {
    int function = 0;
    int shift = 0;
};

class MenuItem final : public QObject {
public:
    explicit MenuItem(Menu& menu);

    std::string Caption() const;
    void SetCaption(std::string_view caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // The item's own settings (Qt counts a hidden action as disabled).
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Throws std::invalid_argument for a key outside 0 to 12.
    void SetShortcut(Shortcut shortcut);

    QAction& Action() { return action_; }

    Event<> Click;

private:
    QAction action_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
};

}  // namespace toolkit
