// The Get/Save window as the main window and the other windows call it: reading and programming
// the radio, reading and saving archive files.
#pragma once

#include <cstdint>

#include "toolkit/window.h"

namespace veskar {

class GetSaveForm : public toolkit::Window {
public:
    // Identity variables and boxes back to their placeholders.
    virtual void Initialize_Vars() = 0;
    // Menus, tool buttons and buttons of the whole program for the loaded radio.
    virtual void ResetAllFunctions() = 0;
    // 0 when the loaded archive image can be used, else the failure code.
    virtual std::int16_t CheckArchiveFile() = 0;
    // 0 when the codeplug read from the radio can be used, else the failure code.
    virtual std::int16_t CheckRadio() = 0;
    virtual void ReadRadioCodeplug() = 0;
    virtual void ReadArchiveFile() = 0;
    virtual void SaveArchiveFile() = 0;
    virtual void ProgramRadioCodeplug() = 0;
    // Unloads the editor windows.
    virtual void CloseAllForms() = 0;
};

}  // namespace veskar
