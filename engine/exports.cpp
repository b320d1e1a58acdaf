// Entry points of the engine library: thin forwards to the library's global objects.
#include "quendal.h"

#include "codeplug/status_messages.h"
#include "link/links.h"

namespace {
const quendal::StatusMessageTable StatusMessages;
}  // namespace

extern "C" {

int16_t CONFIGUREPORT(int16_t option, int32_t value) {
    return static_cast<int16_t>(quendal::CodeplugLink.SetLinkParameter(option, value));
}

void DISPLAYMESSAGE(uint16_t window, int16_t number) {
    StatusMessages.Show(window, number);
}

const char* GETSTATUSMESSAGE(int16_t, int16_t, int16_t number) {
    return StatusMessages.Get(number);
}

}  // extern "C"
