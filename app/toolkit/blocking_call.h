// A call that holds the window thread while it waits on the serial link (a radio transfer) or
// the disk. The windows stay drawn and answer the window system meanwhile, and the input the
// user makes meanwhile is dropped, so that nothing done while the program was busy acts on what
// follows it.
//
// While the outermost BlockingCall lives:
// - what waits to be drawn, and what the window system has sent (areas uncovered by a box just
//   closed), is drawn before the call starts, when every BlockingCall is constructed, and once
//   more when the outermost one ends;
// - every wait of a serial port serves the window system (platform::SetCommWaitHook): exposed
//   areas are redrawn and the window manager's liveness check is answered, at least every
//   platform::kCommWaitSlice;
// - mouse, key, wheel, shortcut, drag and close input reaching any window is dropped, also what
//   is still queued when the call ends; no timer of the program ticks and posted work is held,
//   so that no handler of the program runs;
// - the hourglass pointer shows over every window.
// A press that began before the call and was let go during it ends without a click: the widget
// gets a release outside itself.
//
// A message box shown inside the call (the engine's link-failure boxes) lives through an
// Interlude: input made before the box appeared is dropped first, then the box takes input and
// timers tick as they do for any box.
#pragma once

#include <chrono>
#include <cstdint>

namespace toolkit {

class BlockingCall {
public:
    BlockingCall();
    ~BlockingCall();
    BlockingCall(const BlockingCall&) = delete;
    BlockingCall& operator=(const BlockingCall&) = delete;

    // Whether a blocking call runs (outside its interludes).
    static bool Active();

    // Starts watching the program's mouse presses, so that a call begun by a press can end it;
    // the toolkit's installation does this at start-up.
    static void WatchInput();

    class Interlude {
    public:
        Interlude();
        ~Interlude();
        Interlude(const Interlude&) = delete;
        Interlude& operator=(const Interlude&) = delete;

    private:
        bool inCall_;
    };

    // How the window system was served during the last outermost call. For benchmarks.
    struct Statistics {
        std::chrono::steady_clock::duration wall{};        // the call, from start to end
        std::chrono::steady_clock::duration serving{};     // spent drawing and serving
        std::chrono::steady_clock::duration longestGap{};  // between two services
        std::uint64_t services = 0;
        std::uint64_t dropped = 0;  // input events dropped
    };
    static Statistics LastStatistics();
};

// Runs the call as a blocking call and returns its result.
template <class Call>
decltype(auto) RunBlocking(Call&& call) {
    const BlockingCall blocking;
    return call();
}

}  // namespace toolkit
