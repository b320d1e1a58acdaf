// Beep and free-resource percentages.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

// Sounds the standard beep (the terminal bell on standard error unless a handler is set).
void Beep();
// Replaces what Beep does (an empty function restores the default); returns the previous one.
std::function<void()> SetBeepHandler(std::function<void()> handler);

enum class ResourceKind : int { System = 1, Graphics = 2, Window = 3 };

// Free percentage (0..100) of a resource kind, from the process's memory and address-space
// headroom; 0 for a kind outside 1..3.
std::int32_t FreeResourcePercent(int kind);

// Replaces the free-resource readings (an empty function restores them) and returns the handler
// before. While one is set, the engine's resource query answers with it too. For tests.
using FreeResourceHandler = std::function<std::int32_t(int kind)>;
FreeResourceHandler SetFreeResourceHandler(FreeResourceHandler handler);
// The reading of the handler set, nothing when none is.
std::optional<std::int32_t> InjectedFreeResourcePercent(int kind);

}  // namespace platform
