// Placeholder while the general rules are written.
#include "editors/radio_wide_window.h"

namespace veskar {

bool RadioWideWindow::Form_Deactivate() { return true; }
void RadioWideWindow::ShowMsg() {}
void RadioWideWindow::OnActivate() {}
void RadioWideWindow::ConnectGeneralRules() {}
void RadioWideWindow::OnReset() {}
void RadioWideWindow::OnClose() {}

}  // namespace veskar
