// Work the toolkit leaves for the event loop (deleting unloaded windows and their containers,
// anything else that must wait until the running handler has returned) goes through one gate.
// While a message box or a modal window is open the gate holds it all, because the engine is
// not re-entrant and the work would otherwise run inside the handler that opened the box; only
// timers keep ticking. Held work runs after the last box or modal window has closed, once
// control is back in the event loop, in the order it was posted.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

class QObject;

namespace toolkit {

class PostedWork {
public:
    static PostedWork& Instance();

    // Runs the work once control is back in the event loop and nothing holds posted work.
    void Post(std::function<void()> work);
    // Deletes the object as QObject::deleteLater does, asked for only when nothing holds
    // posted work (an object already gone is skipped).
    void Delete(QObject& object);

    bool Held() const { return holds_ > 0; }
    // Posted work that has not run yet.
    std::size_t Waiting() const { return waiting_.size(); }

    // Holds posted work while it lives: message boxes and modal windows take one while open.
    class Hold {
    public:
        Hold() { ++Instance().holds_; }
        ~Hold() { Instance().Released(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

private:
    PostedWork() = default;
    void Released();
    void Schedule();
    void RunWaiting();

    std::deque<std::function<void()>> waiting_;
    int holds_ = 0;
    bool scheduled_ = false;
};

}  // namespace toolkit
