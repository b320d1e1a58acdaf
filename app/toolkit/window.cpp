/*
 * Runs a window's life from loading to its return to the owner, both for top-level windows and for
 * children in a QMdiSubWindow. Closing by the user and unloading by the program meet in
 * UnloadWindow, which asks the handlers, hides the window and calls Release, or leaves that to
 * ShowModal while its loop is on the stack. setVisible keeps an unloaded window hidden and ends a
 * modal loop on hiding. Geometry calls work on whatever Outer picks.
 */
#include "toolkit/window.h"

#include <optional>
#include <utility>

#include <QCloseEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "toolkit/activation.h"
#include "toolkit/command_button.h"
#include "toolkit/latin1.h"
#include "toolkit/posted_work.h"
#include "toolkit/registry.h"

namespace toolkit {

Window::Window() : QWidget(nullptr), Control(*this, platform::ControlKind::Window, nullptr) {
    // Loaded, not shown: the window appears when the program shows it.
    Control::SetVisible(false);
}

Window::~Window() {
    ActivationTracker::Instance().Forget(*this);
}

std::string Window::Text() const {
    return ToLatin1(windowTitle());
}

void Window::SetText(std::string_view text) {
    setWindowTitle(FromLatin1(text));
}

void Window::Show() {
    if (!loaded_) {
        return;
    }
    SetVisible(true);
    if (QMdiSubWindow* const container = Container()) {
        container->mdiArea()->setActiveSubWindow(container);
    }
    activateWindow();
}

void Window::Hide() {
    SetVisible(false);
}

void Window::ShowModal() {
    // modalLoop_ holds a single loop, so a second call during the first returns at once.
    if (!loaded_ || modalLoop_ != nullptr) {
        return;
    }
    QEventLoop loop;
    modalLoop_ = &loop;
    ActivationTracker::Instance().BeginModal(*this);
    setWindowModality(Qt::ApplicationModal);
    {
        const PostedWork::Hold hold;
        Show();
        // A handler run during Show may already have hidden the window. Its quit() would have come
        // before exec() and been lost, leaving a loop that nothing ends.
        if (isVisible()) {
            loop.exec(QEventLoop::DialogExec);
        }
    }
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    ActivationTracker::Instance().EndModal(*this);
    // Comes last, since the owner may destroy the window and no member may be touched afterwards.
    if (releasePending_) {
        Release();
    }
}

bool Window::UnloadWindow(CloseReason reason) {
    if (!loaded_) {
        return true;
    }
    if (unloading_) {
        return false;  // asked again from one of its own unload handlers
    }
    unloading_ = true;
    bool cancel = false;
    QueryUnload(cancel, reason);
    // A cancel in QueryUnload means Unload isn't raised at all.
    if (!cancel) {
        Unload(cancel);
    }
    unloading_ = false;
    if (cancel) {
        return false;
    }
    ActivationTracker::Instance().Forget(*this);
    Hide();
    loaded_ = false;
    // Hiding only tells the loop to quit; ShowModal has yet to return and still uses this window,
    // so the release waits for it.
    if (modalLoop_ != nullptr) {
        releasePending_ = true;  // ShowModal hands the window back once its loop has ended
    } else {
        Release();
    }
    return true;
}

void Window::Release() {
    // Taken out first: the owner may destroy the window once it has it back.
    const std::function<void(Window&)> release = std::exchange(release_, nullptr);
    if (release) {
        release(*this);
    }
}

QMdiSubWindow* Window::Container() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QWidget& Window::Outer() {
    QWidget* const container = Container();
    return container != nullptr ? *container : *this;
}

const QWidget& Window::Outer() const {
    const QWidget* const container = Container();
    return container != nullptr ? *container : *this;
}

int Window::Left() const {
    return Outer().frameGeometry().x() * kTwipsPerPixel;
}

int Window::Top() const {
    return Outer().frameGeometry().y() * kTwipsPerPixel;
}

int Window::Width() const {
    return Outer().frameGeometry().width() * kTwipsPerPixel;
}

int Window::Height() const {
    return Outer().frameGeometry().height() * kTwipsPerPixel;
}

void Window::Move(int left, int top) {
    // Division cuts to whole pixels: 100 twips become pixel 6, which reads back as 90.
    const QPoint position(left / kTwipsPerPixel, top / kTwipsPerPixel);
    Outer().move(position);
    // The frame's client area places a child on its first showing: the position set before is
    // applied again then.
    if (Container() != nullptr && !Container()->isVisible()) {
        placeOnShow_ = position;
    }
}

void Window::Resize(int width, int height) {
    QWidget& outer = Outer();
    // The given size includes the border but resize() doesn't, so the border is taken off: 4800
    // twips are 320 pixels, and a frame 8 pixels wider than its content leaves 312.
    const QSize border = outer.frameGeometry().size() - outer.size();
    outer.resize(width / kTwipsPerPixel - border.width(),
                 height / kTwipsPerPixel - border.height());
}

void Window::SetDefaultButton(CommandButton* button) {
    // The button is kept by handle and looked up at each use; when the lookup yields no
    // CommandButton, nothing is done.
    if (auto* const old =
            dynamic_cast<CommandButton*>(ControlRegistry::Instance().Find(defaultButton_))) {
        old->setDefault(false);
    }
    defaultButton_ = button != nullptr ? button->Handle() : 0;
    if (button != nullptr) {
        button->setDefault(true);
    }
}

void Window::PressDefaultButton() {
    if (auto* const button =
            dynamic_cast<CommandButton*>(ControlRegistry::Instance().Find(defaultButton_))) {
        button->Press();
    }
}

QSize Window::sizeHint() const {
    // WA_Resized is set once a size has been given explicitly; before that, Qt's own hint applies.
    if (layout() == nullptr && testAttribute(Qt::WA_Resized)) {
        return size();
    }
    return QWidget::sizeHint();
}

void Window::setVisible(bool visible) {
    QWidget::setVisible(visible && loaded_);
    if (QMdiSubWindow* const container = Container()) {
        container->setVisible(visible && loaded_);
        // The exchange empties placeOnShow_, so later showings leave the container where the user
        // put it.
        if (container->isVisible() && placeOnShow_) {
            container->move(*std::exchange(placeOnShow_, std::nullopt));
        }
    }
    if (!visible && modalLoop_ != nullptr) {
        modalLoop_->quit();
    }
}

bool Window::event(QEvent* event) {
    // Children inside the frame see their frame's activation too; the frame answers for them.
    if (event->type() == QEvent::WindowActivate && loaded_ && isWindow()) {
        // An override may return nullptr, and then no window is reported as activated.
        if (Window* const target = ActivationTarget()) {
            ActivationTracker::Instance().Activated(*target);
        }
    }
    return QWidget::event(event);
}

void Window::closeEvent(QCloseEvent* event) {
    if (UnloadWindow(CloseReason::ControlMenu)) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace toolkit
