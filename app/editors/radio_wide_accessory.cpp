// The external accessory tab: the accessory configuration, the audio options and the pin table.
#include "editors/radio_wide_window.h"

namespace veskar {

void RadioWideWindow::ConnectAccessoryRules() {}
void RadioWideWindow::ArrangeAccessoryTab() {}
void RadioWideWindow::ShowRepeaterAccessoryRows(bool) {}
void RadioWideWindow::BindAccessoryPins() {}

}  // namespace veskar
