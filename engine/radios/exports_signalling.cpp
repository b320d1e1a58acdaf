// Exports: the signalling-system fields and defaults. Before the first read or archive load,
// and for a system number that names no live entry, they do nothing and return 0.
#include "quendal.h"

#include "radios/editors/signalling_systems.h"
#include "radios/export_guard.h"

using namespace quendal;

extern "C" {

int16_t INITSIGFLD(int16_t field, QuendalWindow window, int16_t system) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) -> int16_t {
        return InitSystemField(radio, field, window, system) ? static_cast<int16_t>(RadioKind) : 0;
    });
}

// `text` is read only by the call type (13) and the generic bytes (30 to 91); null reads as
// an empty text.
int16_t ENCIPHERSIGINFO(int16_t field, const char* text, int16_t, int16_t system) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) -> int16_t {
        return StoreSystemField(radio, field, text != nullptr ? text : "", system) ? 1 : 0;
    });
}

int16_t SETDEFAULTSIGFIELDS(const char* typeName, int16_t system) {
    if (typeName == nullptr) {
        return 0;
    }
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) -> int16_t {
        return SetSystemDefaults(radio, typeName, system) ? 1 : 0;
    });
}

}  // extern "C"
