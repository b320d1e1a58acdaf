#include "toolkit/tab_dialog.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "toolkit/focus.h"
#include "toolkit/latin1.h"
#include "toolkit/tab_rows.h"

namespace toolkit {
namespace {

// The tabs: a mnemonic takes the focus before it selects, as a click does; the arrow keys and
// mnemonics pass over hidden tabs as over switched-off ones; the mouse wheel selects nothing;
// mouse moves go on to the dialog.
class TabRow final : public QTabBar {
public:
    explicit TabRow(QWidget& parent) : QTabBar(&parent) {
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        setExpanding(true);  // the tabs share the whole row, all in sight
        setUsesScrollButtons(false);
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Shortcut) {
            const int tab = TabOf(static_cast<const QShortcutEvent&>(*event).key());
            if (tab < 0 || !Selectable(tab)) {
                return true;
            }
            setFocus(Qt::ShortcutFocusReason);
        }
        return QTabBar::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
        if (step == 0) {
            QTabBar::keyPressEvent(event);
            return;
        }
        for (int tab = currentIndex() + step; tab >= 0 && tab < count(); tab += step) {
            if (Selectable(tab)) {
                setCurrentIndex(tab);
                return;
            }
        }
    }

    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    void mouseMoveEvent(QMouseEvent* event) override {
        QTabBar::mouseMoveEvent(event);
        event->ignore();
    }

private:
    bool Selectable(int tab) const { return isTabVisible(tab) && isTabEnabled(tab); }

    int TabOf(const QKeySequence& key) const {
        for (int tab = 0; tab < count(); ++tab) {
            if (QKeySequence::mnemonic(tabText(tab)) == key) {
                return tab;
            }
        }
        return -1;
    }
};

}  // namespace

TabPage::TabPage(TabDialog& dialog, QWidget& stack, int tab)
    : QWidget(&stack),
      Control(*this, platform::ControlKind::Frame, &dialog),
      dialog_(dialog),
      tab_(tab) {
    setMouseTracking(true);  // moves over the page go on to the dialog
}

std::string TabPage::Text() const {
    return dialog_.TabCaption(tab_);
}

void TabPage::SetText(std::string_view text) {
    dialog_.SetTabCaption(tab_, text);
}

TabDialog::TabDialog(Control& parent, int tabs)
    : QWidget(&parent.Widget()),
      Control(*this, platform::ControlKind::Frame, &parent),
      bar_(new TabRow(*this)),
      stack_(new QStackedWidget(this)) {
    auto* const layout = new QVBoxLayout(this);  // owned by this widget
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(stack_, 1);
    stack_->setFrameShape(QFrame::StyledPanel);
    stack_->setMouseTracking(true);
    setMouseTracking(true);
    for (int tab = 0; tab < tabs; ++tab) {
        bar_->addTab(QString());
        pages_.push_back(new TabPage(*this, *stack_, tab));
        stack_->addWidget(pages_.back());
    }
    setFocusProxy(bar_);
    FocusTracker::Instance().Watch(*bar_, *this);
    connect(bar_, &QTabBar::currentChanged, this, [this](int tab) { Switched(tab); });
}

int TabDialog::Checked(int tab) const {
    if (tab < 0 || tab >= Tabs()) {
        throw std::out_of_range("tab " + std::to_string(tab) + " of " + std::to_string(Tabs()));
    }
    return tab;
}

TabPage& TabDialog::Page(int tab) {
    return *pages_[static_cast<std::size_t>(Checked(tab))];
}

void TabDialog::SetTab(int tab) {
    bar_->setCurrentIndex(Checked(tab));
}

std::string TabDialog::Text() const {
    return current_ >= 0 && current_ < Tabs() ? TabCaption(current_) : std::string();
}

void TabDialog::SetText(std::string_view text) {
    if (current_ >= 0 && current_ < Tabs()) {
        SetTabCaption(current_, text);
    }
}

std::string TabDialog::TabCaption(int tab) const {
    return ToLatin1(bar_->tabText(Checked(tab)));
}

void TabDialog::SetTabCaption(int tab, std::string_view caption) {
    bar_->setTabText(Checked(tab), FromLatin1(caption));
    Reflow();
}

bool TabDialog::TabEnabled(int tab) const {
    return bar_->isTabEnabled(Checked(tab));
}

void TabDialog::SetTabEnabled(int tab, bool enabled) {
    Checked(tab);
    // The bar moves the selection off a tab switched off; the current tab stays what it was.
    restoring_ = true;
    bar_->setTabEnabled(tab, enabled);
    bar_->setCurrentIndex(current_);
    restoring_ = false;
    Reflow();
}

bool TabDialog::TabVisible(int tab) const {
    return bar_->isTabVisible(Checked(tab));
}

void TabDialog::SetTabVisible(int tab, bool visible) {
    bar_->setTabVisible(Checked(tab), visible);
    Reflow();
}

void TabDialog::SetTabsPerRow(int count) {
    if (count < 0) {
        throw std::invalid_argument("tabs per row " + std::to_string(count));
    }
    if (count == perRow_) {
        return;
    }
    if (rows_ == nullptr) {
        rows_ = new TabRows(*this, *bar_);
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, rows_);
        QWidget::setTabOrder(bar_, rows_);  // the focus comes to the tabs in their order
        FocusTracker::Instance().Watch(*rows_, *this);
        connect(bar_, &QTabBar::currentChanged, rows_, [rows = rows_] { rows->update(); });
    }
    perRow_ = count;
    if (count > 0) {
        rows_->SetPerRow(count);
    }
    // The other form's widget goes out of sight and takes no focus (a window given the focus
    // looks for the first widget that takes it, seen or not); the focus it held moves silently.
    QWidget& to = TabArea();
    QWidget& away = count > 0 ? static_cast<QWidget&>(*bar_) : *rows_;
    const FocusTracker::Quiet quiet;
    setFocusProxy(&to);
    to.setFocusPolicy(Qt::StrongFocus);
    away.setFocusPolicy(Qt::NoFocus);
    to.show();
    if (away.hasFocus()) {
        to.setFocus(Qt::OtherFocusReason);
    }
    away.hide();
}

QWidget& TabDialog::TabArea() {
    return perRow_ > 0 ? static_cast<QWidget&>(*rows_) : *bar_;
}

QRect TabDialog::TabRect(int tab) const {
    if (!TabVisible(tab)) {
        return {};
    }
    layout()->activate();  // the tabs' widget stands where the tab count puts it
    if (perRow_ > 0) {
        return rows_->TabRect(tab).translated(rows_->pos());
    }
    return bar_->tabRect(tab).translated(bar_->pos());
}

void TabDialog::Reflow() {
    if (rows_ != nullptr) {
        rows_->Reflow();
    }
}

void TabDialog::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a control of a page that came on to the dialog are that control's.
    const QWidget* const under = childAt(event->position().toPoint());
    if (under == nullptr || under == bar_ || under == rows_ || under == stack_ ||
        std::find(pages_.begin(), pages_.end(), under) != pages_.end()) {
        RaiseMouse(MouseMove, event->buttons(), *event);
    }
}

void TabDialog::Switched(int tab) {
    if (restoring_ || tab < 0) {
        return;
    }
    {
        // The focus leaving a page that goes out of sight moves silently.
        const FocusTracker::Quiet quiet;
        stack_->setCurrentIndex(tab);
    }
    const int previous = std::exchange(current_, tab);
    if (previous != tab) {
        Click(previous);
    }
}

}  // namespace toolkit
