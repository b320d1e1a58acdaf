// A service window as the main window opens it: made visible, then initialised. Service windows
// stay loaded across radio reads; the shell returns them to their fresh state whenever the
// radio they talk to may have changed, and lets a keyed one de-key before the program ends.
#pragma once

#include <functional>

#include "toolkit/window.h"

namespace veskar {

class ServiceForm : public toolkit::Window {
public:
    // The window's Initialize_<window name> routine: back to the fresh state, in which only
    // Read, Close and Help can be used. A keyed window de-keys first.
    virtual void InitializeForm() = 0;
    // The radio may have changed: the values shown are no longer the connected radio's. Back
    // to the fresh state as InitializeForm does, without asking about unsaved values.
    virtual void ReturnToFresh() { InitializeForm(); }
    // The program ends at once: a keyed window de-keys; nothing else runs.
    virtual void DeKeyBeforeEnd() {}
};

// Every loaded service window returns to its fresh state (a radio read, a clone or an archive
// load is going ahead).
void ReturnServiceFormsToFresh();
// Every loaded service window that holds the transmitter keyed de-keys it.
void DeKeyServiceForms();

// The Service menu's Print Alignment Summary as the service module provides it; a main window
// takes it when it is made.
void SetAlignmentSummaryRoutine(std::function<void()> routine);
const std::function<void()>& AlignmentSummaryRoutine();

}  // namespace veskar
