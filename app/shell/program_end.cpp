/*
 * Holds one replaceable hook and ends the program through it.
 */
#include "shell/program_end.h"

#include <cstdlib>
#include <utility>

namespace veskar {
namespace {

void ExitAtOnce(int exitCode) {
    // Runs no atexit handlers and no static destructors.
    std::_Exit(exitCode);
}

EndProgramHook& CurrentHook() {
    static EndProgramHook hook = ExitAtOnce;
    return hook;
}

}  // namespace

void EndProgram(int exitCode) {
    const EndProgramHook hook = CurrentHook();  // a copy: the hook may replace itself
    hook(exitCode);
}

EndProgramHook SetEndProgramHook(EndProgramHook hook) {
    // Calling an empty std::function would throw, so the default takes its place.
    if (!hook) {
        hook = ExitAtOnce;
    }
    return std::exchange(CurrentHook(), std::move(hook));
}

}  // namespace veskar
