// A seam for the start-up benchmark, inactive unless the environment asks for it: when
// VESKAR_STARTUP_PROBE holds the number of an open file descriptor, the program writes the line
// "shown" to it once the main window has been shown and painted, and then quits.
#pragma once

namespace veskar {

class MainWindow;

void WatchStartupForProbe(MainWindow& main);

}  // namespace veskar
