// Input from outside for window tests of blocking calls: work posted to the window thread at
// set times from a thread of its own, which runs only where the window thread takes in events;
// mouse input as the window system delivers it; and a clock of the paints a widget receives.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

class Injector {
public:
    using Clock = std::chrono::steady_clock;

    void At(Clock::duration when, std::function<void()> work) {
        plan_.emplace_back(when, std::move(work));
    }
    void Every(Clock::duration period, Clock::duration until, const std::function<void()>& work) {
        for (Clock::duration when{}; when < until; when += period) {
            At(when, work);
        }
    }
    // Starts counting the times from now.
    void Start() {
        std::stable_sort(plan_.begin(), plan_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        thread_ = std::jthread([this, start = Clock::now()](const std::stop_token& stop) {
            for (auto& [when, work] : plan_) {
                std::this_thread::sleep_until(start + when);
                if (stop.stop_requested()) {
                    return;
                }
                QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work),
                                          Qt::QueuedConnection);
            }
        });
    }
    // Stops posting what is still to come.
    void Stop() {
        thread_.request_stop();
        Join();
    }
    void Join() {
        if (thread_.joinable()) {
            thread_.join();
        }
    }

private:
    std::vector<std::pair<Clock::duration, std::function<void()>>> plan_;
    std::jthread thread_;
};

// Mouse input through the widget's window at the widget's centre, as the user makes it.
inline void WindowPress(QWidget& widget) {
    QTest::mousePress(widget.window()->windowHandle(), Qt::LeftButton, {},
                      widget.mapTo(widget.window(), widget.rect().center()));
}
inline void WindowRelease(QWidget& widget) {
    QTest::mouseRelease(widget.window()->windowHandle(), Qt::LeftButton, {},
                        widget.mapTo(widget.window(), widget.rect().center()));
}
inline void WindowClick(QWidget& widget) {
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {},
                      widget.mapTo(widget.window(), widget.rect().center()));
}

// The time of every paint of the widget it is installed on, and what `onPaint` makes of it.
class PaintClock final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            times.push_back(std::chrono::steady_clock::now());
            if (onPaint) {
                onPaint();
            }
        }
        return false;
    }
    std::vector<std::chrono::steady_clock::time_point> times;
    std::function<void()> onPaint;
};

}  // namespace testsupport
