// A stand-in engine with two of the exports and no change counter.
#include "quendal.h"

extern "C" {

int16_t GETBYTECP(int16_t, int16_t, int16_t) {
    return 0x5A;
}

int16_t SETBYTECP(int16_t, int16_t, int16_t, int16_t) {
    return 1;
}

}  // extern "C"
