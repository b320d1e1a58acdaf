/* The exported interface of the engine library. Integer arguments and results are 16-bit
   unless marked long (32-bit); texts and buffers are native pointers. */
#ifndef QUENDAL_H
#define QUENDAL_H

#include <stdint.h>

#if defined(__GNUC__)
#define QUENDAL_EXPORT __attribute__((visibility("default")))
#else
#define QUENDAL_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Configuration, archives, messages and resources. */
QUENDAL_EXPORT int16_t CONFIGUREPORT(int16_t option, int32_t value);
QUENDAL_EXPORT void DISPLAYMESSAGE(uint16_t window, int16_t number);
QUENDAL_EXPORT const char* GETSTATUSMESSAGE(int16_t ignored1, int16_t ignored2, int16_t number);

#ifdef __cplusplus
}
#endif

#endif
