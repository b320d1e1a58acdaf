/*
 * Watches the main window for its first paint event, reports it on a file descriptor and ends the
 * program. WatchStartupForProbe reads the descriptor from the environment and installs the filter;
 * without a usable number it installs nothing.
 */
#include "shell/startup_probe.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "shell/main_window.h"

namespace veskar {
namespace {

class ShownProbe final : public QObject {
public:
    ShownProbe(QObject& parent, int descriptor) : QObject(&parent), descriptor_(descriptor) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            // Set before the timer is started, so further paint events cannot cause a second write
            // to a descriptor that is already closed.
            reported_ = true;
            // After this paint has reached the screen.
            QTimer::singleShot(0, this, [this] {
                constexpr char kLine[] = "shown\n";
                [[maybe_unused]] const ssize_t written =
                    write(descriptor_, kLine, sizeof kLine - 1);
                close(descriptor_);
                QCoreApplication::quit();
            });
        }
        // The event is only observed; returning true would keep the window from painting.
        return false;
    }

private:
    int descriptor_;
    bool reported_ = false;
};

}  // namespace

void WatchStartupForProbe(MainWindow& main) {
    const char* const value = std::getenv("VESKAR_STARTUP_PROBE");
    if (value == nullptr || *value == '\0') {
        return;
    }
    char* end = nullptr;
    const long descriptor = std::strtol(value, &end, 10);
    // The whole value must be a number: "3" is accepted, while "3x" stops at the x and is ignored.
    if (*end != '\0' || descriptor < 0) {
        return;
    }
    main.installEventFilter(new ShownProbe(main, static_cast<int>(descriptor)));  // owned by main
}

}  // namespace veskar
