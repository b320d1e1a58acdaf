// The Scan Features window as the shell and the Mode window use it: shown, then filled from the
// codeplug; its leaving check keeps the scan list from going short, and while the list is short
// the window refuses its unload.
#pragma once

#include "shell/editor_form.h"

namespace veskar {

inline constexpr const char* kScanFormName = "frmScan";
inline constexpr const char* kScanFormTitle = "Scan Features";

class ScanForm : public EditorForm {
public:
    // Shows the scan settings of the codeplug in the window's controls.
    virtual void LoadInfo2Tab() = 0;
    // The leaving check; a window without one always passes.
    bool Form_Deactivate() override { return true; }
    // The window refuses to be unloaded: its scan list was left short.
    virtual bool UnloadRefused() const { return false; }
    // The codeplug is being replaced: the next unload goes through whatever the list holds.
    virtual void ReleaseScanList() {}
};

// Shows the Scan Features window and fills it; without such a window the status line says so.
void ShowScanFeatures();

// True when a loaded Scan Features window refuses its unload; it is then brought to the front.
bool ScanFeaturesRefuseUnload();

}  // namespace veskar
