/* Drives the C interface from C, so that the header and the linkage are checked as C. */
#include "c_caller.h"

#include "platform/platform_c.h"

int CCallerRoundTrip(uint16_t handle, const char* text) {
    char buffer[32];
    if (!PF_CREATECONTROL(handle, 2, 0)) {
        return -1;
    }
    PF_SETTEXT(handle, text);
    return PF_GETTEXT(handle, buffer, (int)sizeof buffer);
}
