// A control event with one handler, as a window connects it.
#pragma once

#include <functional>
#include <utility>

namespace toolkit {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Replaces the handler (an empty one disconnects).
    void Connect(Handler handler) { handler_ = std::move(handler); }

    void operator()(Args... args) const {
        // A copy, so that a handler may replace itself while it runs.
        if (const Handler handler = handler_) {
            handler(std::forward<Args>(args)...);
        }
    }

private:
    Handler handler_;
};

}  // namespace toolkit
