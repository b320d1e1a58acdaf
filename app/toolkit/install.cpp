/*
 * Swaps the toolkit's handlers into the platform and keeps the earlier ones for the destructor.
 */
#include "toolkit/install.h"

#include <QApplication>

#include "platform/system.h"
#include "toolkit/blocking_call.h"
#include "toolkit/message_box.h"
#include "toolkit/registry.h"

namespace toolkit {

Installation::Installation()
    : host_(platform::SetControlHost(&ControlRegistry::Instance())),
      messageBox_(platform::SetMessageBoxHandler(ShowMessageBox)),
      beep_(platform::SetBeepHandler([] { QApplication::beep(); })) {
    BlockingCall::WatchInput();
}

// Puts back what each Set call returned, so overlapping installations must end in the reverse
// order of their start.
Installation::~Installation() {
    platform::SetBeepHandler(std::move(beep_));
    platform::SetMessageBoxHandler(std::move(messageBox_));
    platform::SetControlHost(host_);
}

}  // namespace toolkit
