/*
 * Applies one state to a window; visibility and input are separate, so enabling a hidden control
 * does not show it, nor does showing enable it.
 */
#include "codeplug/fields/control_state.h"

namespace quendal {

void ControlState::Apply() const {
    switch (state) {
        case kHide:
            platform::ShowWindow(window, false);
            break;
        case kDisable:
            platform::EnableWindow(window, false);
            break;
        case kEnable:
            platform::EnableWindow(window, true);
            break;
        default:
            platform::ShowWindow(window, true);
            break;
    }
}

}  // namespace quendal
