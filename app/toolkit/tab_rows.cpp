/*
 * Draws and operates tabs on behalf of a QTabBar, keeping only geometry, hover state and shortcut
 * ids of its own. SetPerRow and Reflow bring the height, the places_ table and the grabbed
 * mnemonics up to date; painting, hit testing and TabRect then read places_ by tab index. Clicks,
 * keys and shortcuts end in setCurrentIndex on the tab bar. The class connects to none of the
 * bar's signals, so Reflow has to run after its tabs change and before the next paint, because
 * Option indexes places_ unchecked.
 */
#include "toolkit/tab_rows.h"

#include <algorithm>

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QStylePainter>
#include <QTabBar>
#include <QWheelEvent>

namespace toolkit {
namespace {

// Gives -1 when no caption carries the key; when two captions share a mnemonic, the lowest index
// wins.
int TabOf(const QTabBar& tabs, const QKeySequence& key) {
    for (int tab = 0; tab < tabs.count(); ++tab) {
        if (QKeySequence::mnemonic(tabs.tabText(tab)) == key) {
            return tab;
        }
    }
    return -1;
}

QStyleOptionTab::TabPosition PositionInRow(int column, int inRow) {
    // Tested first, since the only tab of a row is at column 0 and would otherwise count as
    // Beginning.
    if (inRow == 1) {
        return QStyleOptionTab::OnlyOneTab;
    }
    return column == 0           ? QStyleOptionTab::Beginning
           : column == inRow - 1 ? QStyleOptionTab::End
                                 : QStyleOptionTab::Middle;
}

}  // namespace

TabRows::TabRows(QWidget& parent, QTabBar& tabs) : QWidget(&parent), tabs_(tabs) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The count must be at least 1: Rows and Layout divide by it.
void TabRows::SetPerRow(int count) {
    perRow_ = count;
    Reflow();
}

int TabRows::Rows() const {
    int visible = 0;
    for (int tab = 0; tab < tabs_.count(); ++tab) {
        visible += tabs_.isTabVisible(tab) ? 1 : 0;
    }
    // Rounds up, so a part-filled row counts: 7 visible tabs at 3 per row give (7 + 2) / 3 = 3
    // rows, and no visible tabs give 0.
    return (visible + perRow_ - 1) / perRow_;
}

void TabRows::Reflow() {
    setFixedHeight(Rows() * kRowHeight);
    // Called directly because a height that stays the same brings no resize event, and the places
    // would then keep their old values.
    Layout();
    GrabMnemonics();
    update();
}

QRect TabRows::TabRect(int tab) const {
    return tab >= 0 && tab < static_cast<int>(places_.size())
               ? places_[static_cast<std::size_t>(tab)].rect
               : QRect();
}

bool TabRows::Selectable(int tab) const {
    return tabs_.isTabVisible(tab) && tabs_.isTabEnabled(tab);
}

// A hidden tab keeps a null rectangle, which contains no point, so it can't be hit. Gives -1
// outside the tabs.
int TabRows::TabAt(const QPoint& point) const {
    for (std::size_t tab = 0; tab < places_.size(); ++tab) {
        if (places_[tab].rect.contains(point)) {
            return static_cast<int>(tab);
        }
    }
    return -1;
}

void TabRows::Layout() {
    std::vector<int> visible;
    for (int tab = 0; tab < tabs_.count(); ++tab) {
        if (tabs_.isTabVisible(tab)) {
            visible.push_back(tab);
        }
    }
    // One entry for each tab, hidden ones included, so that a tab index is also an index into
    // places_.
    places_.assign(static_cast<std::size_t>(tabs_.count()), Place{});
    const int shown = static_cast<int>(visible.size());
    for (int k = 0; k < shown; ++k) {
        Place& place = places_[static_cast<std::size_t>(visible[static_cast<std::size_t>(k)])];
        // k counts visible tabs only. With 5 visible at 3 per row, k = 4 lands in row 1, column 1,
        // and that row holds min(3, 5 - 3) = 2 tabs.
        place.row = k / perRow_;
        place.column = k % perRow_;
        place.inRow = std::min(perRow_, shown - place.row * perRow_);
        // Every tab takes its share of a full row, so the columns line up from row to row.
        const int left = place.column * width() / perRow_;
        // The same formula as the next column's left edge, multiplied before dividing, so rounding
        // leaves no gaps: a width of 100 at 3 per row has edges at 0, 33, 66 and 100.
        const int right = (place.column + 1) * width() / perRow_;
        place.rect = QRect(left, place.row * kRowHeight, right - left, kRowHeight);
    }
}

void TabRows::GrabMnemonics() {
    // The old ids go first; clearing the list without releasing them would leave the keys of
    // former captions grabbed.
    for (const int id : shortcuts_) {
        if (id != 0) {
            releaseShortcut(id);
        }
    }
    shortcuts_.clear();
    for (int tab = 0; tab < tabs_.count(); ++tab) {
        const QKeySequence key = QKeySequence::mnemonic(tabs_.tabText(tab));
        shortcuts_.push_back(key.isEmpty() ? 0 : grabShortcut(key));
    }
}

void TabRows::SetHovered(int tab) {
    // Mouse moves arrive in quick succession; only a change of tab is worth a repaint.
    if (tab != hovered_) {
        hovered_ = tab;
        update();
    }
}

QStyleOptionTab TabRows::Option(int tab) const {
    const Place& place = places_[static_cast<std::size_t>(tab)];
    const int current = tabs_.currentIndex();
    QStyleOptionTab option;
    option.initFrom(this);
    // initFrom describes the whole widget. Its focus and hover flags are taken out here and put
    // back below for the one tab they belong to.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.rect = place.rect;
    option.text = tabs_.tabText(tab);
    option.shape = QTabBar::RoundedNorth;
    option.row = place.row;
    option.position = PositionInRow(place.column, place.inRow);
    option.tabIndex = tab;
    if (!tabs_.isTabEnabled(tab)) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    } else if (tab == hovered_) {
        option.state |= QStyle::State_MouseOver;
    }
    if (tab == current) {
        option.state |= QStyle::State_Selected;
        if (hasFocus()) {
            option.state |= QStyle::State_HasFocus;
        }
    }
    option.selectedPosition = QStyleOptionTab::NotAdjacent;
    // A neighbour counts only within the same row: with column 2 selected, column 1 gets
    // NextIsSelected and column 3 PreviousIsSelected, while the first tab of the row below stays
    // NotAdjacent.
    if (current >= 0 && current < tabs_.count() && tabs_.isTabVisible(current)) {
        const Place& selected = places_[static_cast<std::size_t>(current)];
        if (selected.row == place.row && selected.column == place.column + 1) {
            option.selectedPosition = QStyleOptionTab::NextIsSelected;
        } else if (selected.row == place.row && selected.column == place.column - 1) {
            option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
        }
    }
    return option;
}

bool TabRows::event(QEvent* event) {
    // Keys taken with grabShortcut arrive here as Shortcut events. They count as handled even when
    // no tab can be selected.
    if (event->type() == QEvent::Shortcut) {
        const int tab = TabOf(tabs_, static_cast<const QShortcutEvent&>(*event).key());
        if (tab >= 0 && Selectable(tab)) {
            // The focus moves first, so the control that loses it hears of that while the old tab
            // is still current.
            setFocus(Qt::ShortcutFocusReason);
            tabs_.setCurrentIndex(tab);
        }
        return true;
    }
    return QWidget::event(event);
}

void TabRows::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    // Each tab within its own rectangle (a style may paint a selected tab into what lies below
    // it, the row under it here); the current tab last.
    const auto draw = [this, &painter](int tab) {
        const QStyleOptionTab option = Option(tab);
        painter.setClipRect(option.rect);
        painter.drawControl(QStyle::CE_TabBarTab, option);
    };
    const int current = tabs_.currentIndex();
    for (int tab = 0; tab < tabs_.count(); ++tab) {
        if (tab != current && tabs_.isTabVisible(tab)) {
            draw(tab);
        }
    }
    if (current >= 0 && current < tabs_.count() && tabs_.isTabVisible(current)) {
        draw(current);
    }
}

void TabRows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only the rectangles depend on the width; the row count and the mnemonics stay as they are,
    // so a full Reflow isn't needed.
    Layout();
}

void TabRows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The press has given this widget the focus already.
    const int tab = TabAt(event->position().toPoint());
    if (tab >= 0 && Selectable(tab)) {
        tabs_.setCurrentIndex(tab);
    }
}

void TabRows::mouseMoveEvent(QMouseEvent* event) {
    SetHovered(TabAt(event->position().toPoint()));
    event->ignore();
}

void TabRows::leaveEvent(QEvent* event) {
    SetHovered(-1);
    QWidget::leaveEvent(event);
}

void TabRows::keyPressEvent(QKeyEvent* event) {
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (step == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Starts beside the current tab and stops at either end without wrapping: from tab 1 with tab
    // 2 disabled, Right selects tab 3. With nothing left to select, the key is still used up.
    for (int tab = tabs_.currentIndex() + step; tab >= 0 && tab < tabs_.count(); tab += step) {
        if (Selectable(tab)) {
            tabs_.setCurrentIndex(tab);
            return;
        }
    }
}

void TabRows::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

}  // namespace toolkit
