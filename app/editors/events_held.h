// A window's event flag held off for a scope and then put back as it was, so that what the
// engine or the window itself shows meanwhile (a binding, a quiet selection) runs no rule.
#pragma once

#include <utility>

namespace veskar {

class EventsHeld {
public:
    explicit EventsHeld(bool& eventsOn)
        : eventsOn_(eventsOn), were_(std::exchange(eventsOn, false)) {}
    ~EventsHeld() { eventsOn_ = were_; }
    EventsHeld(const EventsHeld&) = delete;
    EventsHeld& operator=(const EventsHeld&) = delete;

private:
    bool& eventsOn_;
    bool were_;
};

}  // namespace veskar
