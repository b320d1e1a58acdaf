// The Computer Configuration window as the main window opens it: shown, then filled.
#pragma once

#include "toolkit/window.h"

namespace veskar {

class ConfigForm : public toolkit::Window {
public:
    // Shows the PC configuration in the window's controls.
    virtual void LoadInfo2Form() = 0;
};

}  // namespace veskar
