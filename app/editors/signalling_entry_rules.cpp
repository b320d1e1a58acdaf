// The Signalling window's entry rules: key filters, ranges, spins and the cross-field rules.
#include "editors/signalling_window.h"

namespace veskar {

void SignallingWindow::ConnectEntryRules() {}
void SignallingWindow::EnableZvrkToneBoxes() {}
void SignallingWindow::SetZvrkToneDefaults() {}
void SignallingWindow::UpdateZvrkCallOptions() {}
void SignallingWindow::SetZvrkCallTypes(bool) {}
void SignallingWindow::CommitPendingEdit() {}

}  // namespace veskar
