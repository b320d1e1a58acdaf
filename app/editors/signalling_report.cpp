// The Signalling Report of the system shown.
#include "editors/signalling_window.h"

namespace veskar {

void SignallingWindow::OnPrint() {}

}  // namespace veskar
