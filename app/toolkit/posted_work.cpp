#include "toolkit/posted_work.h"

#include <utility>

#include <QCoreApplication>
#include <QPointer>

namespace toolkit {

PostedWork& PostedWork::Instance() {
    static PostedWork work;
    return work;
}

void PostedWork::Post(std::function<void()> work) {
    waiting_.push_back(std::move(work));
    Schedule();
}

void PostedWork::Delete(QObject& object) {
    if (!Held()) {
        object.deleteLater();  // Qt keeps it for the event loop this was asked from
        return;
    }
    waiting_.push_back([object = QPointer<QObject>(&object)] {
        if (object != nullptr) {
            object->deleteLater();
        }
    });
}

void PostedWork::Released() {
    if (--holds_ == 0 && !waiting_.empty()) {
        Schedule();  // not at once: the code that closed the box is still running
    }
}

void PostedWork::Schedule() {
    QCoreApplication* const application = QCoreApplication::instance();
    if (scheduled_ || application == nullptr) {
        return;
    }
    scheduled_ = true;
    QMetaObject::invokeMethod(
        application,
        [this] {
            scheduled_ = false;
            RunWaiting();
        },
        Qt::QueuedConnection);
}

void PostedWork::RunWaiting() {
    // What was waiting when this run began; work posted meanwhile gets a run of its own.
    for (std::size_t count = waiting_.size(); count > 0 && !Held() && !waiting_.empty(); --count) {
        const std::function<void()> work = std::move(waiting_.front());
        waiting_.pop_front();
        work();
    }
    // Left over only while held: the hold's end schedules the next run.
}

}  // namespace toolkit
