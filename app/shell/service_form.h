// A service window as the main window opens it: made visible, then initialised (it reads the
// radio's current values).
#pragma once

#include "toolkit/window.h"

namespace veskar {

class ServiceForm : public toolkit::Window {
public:
    // The window's Initialize_<window name> routine.
    virtual void InitializeForm() = 0;
};

}  // namespace veskar
