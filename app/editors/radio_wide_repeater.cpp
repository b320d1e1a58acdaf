// The repeater's general options and its CWID record.
#include "editors/radio_wide_window.h"

namespace veskar {

void RadioWideWindow::ConnectRepeaterRules() {}
void RadioWideWindow::BindRepeaterOptions() {}

}  // namespace veskar
