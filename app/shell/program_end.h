// Ending the program at once: no window gets its closing events and nothing is written.
#pragma once

#include <functional>

namespace veskar {

using EndProgramHook = std::function<void(int exitCode)>;

// Ends the program through the installed hook (by default an immediate process exit).
void EndProgram(int exitCode);

// Replaces what EndProgram does (an empty function restores the default); returns the previous
// hook. Tests observe the end through it; after a replaced hook returns the program runs on.
EndProgramHook SetEndProgramHook(EndProgramHook hook);

}  // namespace veskar
