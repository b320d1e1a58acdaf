// The Radio Wide Configuration Report: what the window's controls show.
#include "editors/radio_wide_window.h"

namespace veskar {

void RadioWideWindow::OnPrint() {}

}  // namespace veskar
