// The Scan Features window as the Mode window opens it: shown, then filled from the codeplug.
#pragma once

#include "toolkit/window.h"

namespace veskar {

inline constexpr const char* kScanFormName = "frmScan";
inline constexpr const char* kScanFormTitle = "Scan Features";

class ScanForm : public toolkit::Window {
public:
    // Shows the scan settings of the codeplug in the window's controls.
    virtual void LoadInfo2Tab() = 0;
};

// Shows the Scan Features window and fills it; without such a window the status line says so.
void ShowScanFeatures();

}  // namespace veskar
