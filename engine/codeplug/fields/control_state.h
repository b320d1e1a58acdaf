// Shows, hides, enables or disables a control.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace quendal {

class ControlState {
public:
    static constexpr std::int16_t kHide = 0;
    static constexpr std::int16_t kShow = 1;
    static constexpr std::int16_t kDisable = 2;
    static constexpr std::int16_t kEnable = 3;

    // Sends the state to the control; a state outside 0 to 3 shows it.
    void Apply() const;

    std::int16_t state = kShow;
    platform::Hwnd window = 0;
};

}  // namespace quendal
