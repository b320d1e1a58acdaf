// An editor window whose leaving checks guard programming the radio (the Mode and Radio Wide
// windows): Radio > Program runs them first and stops when one of them warned.
#pragma once

#include "toolkit/window.h"

namespace veskar {

class EditorForm : public toolkit::Window {
public:
    // The window's Deactivate: commits a pending edit, then the leaving checks. False when a
    // check warned (a warning box was shown, or the pending edit was refused by its own check);
    // the window the warning opened is then in front.
    virtual bool Form_Deactivate() = 0;
};

}  // namespace veskar
