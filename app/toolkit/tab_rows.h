// The tabs of a tabbed dialog in rows of a fixed number of tabs: the visible tabs in tab order,
// row after row from the top, each row's tabs sharing the width equally. The tabs' captions,
// Enabled and Visible settings and the current tab are those of a tab bar kept out of sight;
// the rows draw them and select through it. A click or a mnemonic takes the focus before it
// selects; the Left and Right keys and mnemonics pass over switched-off and hidden tabs; the
// mouse wheel selects nothing; mouse moves go on to the parent.
#pragma once

#include <vector>

#include <QRect>
#include <QStyleOptionTab>
#include <QWidget>

class QTabBar;

namespace toolkit {

class TabRows final : public QWidget {
public:
    // Rows are 300 twips (20 pixels) high.
    static constexpr int kRowHeight = 20;

    TabRows(QWidget& parent, QTabBar& tabs);

    void SetPerRow(int count);
    int Rows() const;

    // Lays the tabs out again after a caption, Enabled or Visible setting changed.
    void Reflow();

    // The tab's place in this widget; empty for a hidden tab.
    QRect TabRect(int tab) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool Selectable(int tab) const;
    int TabAt(const QPoint& point) const;
    void Layout();
    void GrabMnemonics();
    void SetHovered(int tab);
    QStyleOptionTab Option(int tab) const;

    QTabBar& tabs_;
    int perRow_ = 1;
    // Where a tab stands: its rectangle, row, place in the row and the row's tab count.
    struct Place {
        QRect rect;  // empty for a hidden tab
        int row = 0;
        int column = 0;
        int inRow = 0;
    };

    std::vector<Place> places_;   // per tab
    std::vector<int> shortcuts_;  // per tab, 0: no mnemonic
    int hovered_ = -1;
};

}  // namespace toolkit
