// A tabbed dialog: a row of tabs over one page per tab; each page is a container that controls
// are created in, and the pages are the dialog's children in the child walk. Each tab has a
// caption and its own Enabled and Visible settings. The user selects a tab by clicking it (the
// click takes the focus first, so the focused control's LostFocus runs before Click), by its
// arrow keys or by the mnemonic of its caption; a switched-off or hidden tab can never be
// selected by the user. The program selects any tab. Click follows every change of the
// current tab, by the user or the program, and carries the tab that was current before.
// Switching off the current tab keeps it current; hiding it makes a neighbouring visible tab
// current. Tab numbers count from 0; a number outside them is refused with std::out_of_range.
// MouseMove comes also with no button held, while the mouse is over the tabs or over a page
// where no control of the page is.
#pragma once

#include <vector>

#include <QWidget>

#include "toolkit/control.h"
#include "toolkit/mouse.h"

class QStackedWidget;
class QTabBar;

namespace toolkit {

class TabDialog;

// The page of one tab. Its text is its tab's caption.
class TabPage final : public QWidget, public Control {
public:
    TabPage(TabDialog& dialog, QWidget& stack, int tab);

    std::string Text() const override;
    void SetText(std::string_view text) override;

private:
    TabDialog& dialog_;
    int tab_;
};

class TabDialog final : public QWidget, public Control {
public:
    TabDialog(Control& parent, int tabs);

    int Tabs() const { return static_cast<int>(pages_.size()); }
    TabPage& Page(int tab);

    int Tab() const { return current_; }
    void SetTab(int tab);

    // The caption of the current tab.
    std::string Text() const override;
    void SetText(std::string_view text) override;

    std::string TabCaption(int tab) const;
    void SetTabCaption(int tab, std::string_view caption);
    bool TabEnabled(int tab) const;
    void SetTabEnabled(int tab, bool enabled);
    bool TabVisible(int tab) const;
    void SetTabVisible(int tab, bool visible);

    // The row of tabs, where the user clicks.
    QTabBar& TabBar() { return *bar_; }

    Event<int> Click;      // previous tab
    MouseEvent MouseMove;  // buttons held, shift state, x, y in the dialog

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int Checked(int tab) const;
    void Switched(int tab);

    QTabBar* bar_;                 // owned by this widget
    QStackedWidget* stack_;        // owned by this widget
    std::vector<TabPage*> pages_;  // owned by the stack
    int current_ = 0;
    bool restoring_ = false;
};

}  // namespace toolkit
