// Drawing before a blocking call: the engine's radio operations block the event loop, so a
// status text or caption set just before one would stay undrawn until it returns.
#pragma once

namespace toolkit {

// Lays out and draws at once whatever waits to be drawn in every window, without running any
// other waiting work (posted work, queued calls, input, timers).
void FlushDisplay();

}  // namespace toolkit
