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
// where no control of the page is. The tabs stand in one row, or in rows of a set number of
// tabs each (SetTabsPerRow), and the pages below them.
#pragma once

#include <vector>

#include <QWidget>

#include "toolkit/control.h"
#include "toolkit/mouse.h"

class QStackedWidget;
class QTabBar;

namespace toolkit {

class TabDialog;
class TabRows;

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

    // 0: the tabs in one row. Otherwise the visible tabs in rows of `count` tabs (the last row
    // may hold fewer), each row's tabs sharing the dialog's width, rows 300 twips high, in tab
    // order from the top; hiding or showing a tab lays the rows out again. A negative count is
    // refused with std::invalid_argument.
    int TabsPerRow() const { return perRow_; }
    void SetTabsPerRow(int count);

    // Where the user clicks: the widget the tabs are drawn on, and a tab's place in the dialog
    // (empty for a hidden tab).
    QWidget& TabArea();
    QRect TabRect(int tab) const;

    // The row of tabs of the one-row form. In the rows form it stays out of sight and keeps the
    // tabs' captions, settings and the current tab.
    QTabBar& TabBar() { return *bar_; }

    Event<int> Click;      // previous tab
    MouseEvent MouseMove;  // buttons held, shift state, x, y in the dialog

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int Checked(int tab) const;
    void Switched(int tab);
    void Reflow();

    QTabBar* bar_;                 // owned by this widget
    QStackedWidget* stack_;        // owned by this widget
    TabRows* rows_ = nullptr;      // owned by this widget; made for the rows form
    std::vector<TabPage*> pages_;  // owned by the stack
    int perRow_ = 0;
    int current_ = 0;
    bool restoring_ = false;
};

}  // namespace toolkit
