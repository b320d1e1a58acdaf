#include "toolkit/mdi_frame.h"

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#include "toolkit/activation.h"
#include "toolkit/posted_work.h"

namespace toolkit {
namespace {

Window* ChildOf(QMdiSubWindow* container) {
    auto* const child = container != nullptr ? dynamic_cast<Window*>(container->widget()) : nullptr;
    return child != nullptr && child->Loaded() ? child : nullptr;
}

}  // namespace

MdiFrame::MdiFrame() : menuBar_(new QMenuBar(this)), area_(this) {
    auto* const layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(&area_);
    // A child that goes gives the activation back to the one active before it.
    area_.setActivationOrder(QMdiArea::ActivationHistoryOrder);
    connect(&area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* container) {
        if (Window* const child = ChildOf(container); child != nullptr && isActiveWindow()) {
            ActivationTracker::Instance().Activated(*child);
        }
    });
}

MdiFrame::~MdiFrame() {
    for (QMdiSubWindow* const container : area_.subWindowList()) {
        if (QWidget* const child = container->widget()) {
            container->setWidget(nullptr);
            child->setParent(nullptr);
        }
    }
}

void MdiFrame::AddChild(Window& child) {
    const bool visible = child.Visible();
    // A fixed dialog border: a title with the control menu and the close button only.
    const Qt::WindowFlags flags =
        child.FixedDialogBorder() ? Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                  : Qt::WindowFlags();
    QMdiSubWindow* const container = area_.addSubWindow(&child, flags);
    // The container goes with the child, whoever destroys it.
    connect(&child, &QObject::destroyed, container,
            [container] { PostedWork::Instance().Delete(*container); });
    container->setVisible(visible && child.Loaded());
}

Window* MdiFrame::ActivationTarget() {
    Window* const child = ChildOf(area_.currentSubWindow());
    return child != nullptr && child->isVisible() ? child : this;
}

}  // namespace toolkit
