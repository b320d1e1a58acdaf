/* A C translation unit that uses the platform's C interface. */
#ifndef TESTS_PLATFORM_C_CALLER_H
#define TESTS_PLATFORM_C_CALLER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Creates a text box under the handle, sets its text and returns what PF_GETTEXT reports. */
int CCallerRoundTrip(uint16_t handle, const char* text);

#ifdef __cplusplus
}
#endif

#endif
