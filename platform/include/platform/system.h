// Beep and free-resource percentages.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Sounds the standard beep (the terminal bell on standard error unless a handler is set).
void Beep();
// Replaces what Beep does (an empty function restores the default); returns the previous one.
std::function<void()> SetBeepHandler(std::function<void()> handler);

enum class ResourceKind : int { System = 1, Graphics = 2, Window = 3 };

// Free percentage (0..100) of a resource kind, from the process's memory and address-space
// headroom; 0 for a kind outside 1..3.
std::int32_t FreeResourcePercent(int kind);

}  // namespace platform
