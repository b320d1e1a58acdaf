/*
 * Pairs a status code with a numbered message for the stages of a call on the radio and switches
 * the main window's pointer; the message functions leave the pointer alone, so whoever sets the
 * hourglass must also clear it.
 */
#include "service/service_status.h"

#include <cstdint>

#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/utility.h"

namespace veskar {
namespace {

constexpr std::int16_t kAccessingBus = 1;
constexpr std::int16_t kCommunicationsFailed = 35;
constexpr std::int16_t kRadioSuccessful = 114;

}  // namespace

void SetServiceHourglass(bool on) {
    frmMainMen().SetMousePointer(on ? toolkit::Pointer::Hourglass : toolkit::Pointer::Default);
}

void ShowServiceAccessing() {
    SetStatusCode("SERVICE");
    ShowStatusMessage(kAccessingBus);
}

void ShowServiceSuccess() {
    SetStatusCode("SERVICE");
    ShowStatusMessage(kRadioSuccessful);
}

void ShowServiceFailure() {
    SetStatusCode("ERROR");
    ShowStatusMessageNow(kCommunicationsFailed);
}

}  // namespace veskar
