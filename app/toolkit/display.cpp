/*
 * Sends the waiting layout requests before the repaints, so that what is drawn has its new
 * geometry; does nothing without an application object.
 */
#include "toolkit/display.h"

#include <QCoreApplication>
#include <QEvent>

namespace toolkit {

void FlushDisplay() {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

}  // namespace toolkit
