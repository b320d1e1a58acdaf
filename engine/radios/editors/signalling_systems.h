// The signalling-system calls of the exports on one radio object. Each works on entry [system]
// (from 1) of area 4 while that entry is live, and refuses any other number without touching
// anything.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/window.h"
#include "radios/radio_model.h"

namespace quendal {

// Called after a store of the type changed a system's type byte; by default it drops every
// mode's reference to that system (slot 22). Tests may install their own.
using SystemTypeChangeHandler = std::function<void(RadioModel& radio, int system)>;
// Installs the handler and returns the one installed before.
SystemTypeChangeHandler SetSystemTypeChangeHandler(SystemTypeChangeHandler handler);

// Binds a control to a field of the system and shows it. False when refused.
bool InitSystemField(RadioModel& radio, std::int16_t id, platform::Hwnd window, int system);
// Stores a field of the system from its control (and `text`, for the fields that read it);
// then, for the type, calls the type-change handler when the type byte changed. False when
// refused.
bool StoreSystemField(RadioModel& radio, std::int16_t id, std::string_view text, int system);
// Gives the system the named type and its defaults for the radio's kind. False when refused.
bool SetSystemDefaults(RadioModel& radio, std::string_view typeName, int system);

}  // namespace quendal
