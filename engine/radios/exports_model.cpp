// Exports: model, band and limits.
#include "quendal.h"

#include <cstdio>

#include "codeplug/library_settings.h"
#include "radios/export_guard.h"
#include "radios/radio_queries.h"

using namespace quendal;

extern "C" {

int16_t DEFINERADIO(QuendalWindow model, QuendalWindow name, QuendalWindow band,
                    QuendalWindow channels, QuendalWindow power, int16_t alternative) {
    return Guarded<int16_t>(kUnknownModel, [&] {
        return static_cast<int16_t>(DefineRadio(model, name, band, channels, power, alternative));
    });
}

int32_t RADIOINFO(int16_t query, int16_t index) {
    return Guarded<int32_t>(0, [&] { return RadioInfo(query, index); });
}

int16_t GETRADIOTYPE(void) {
    return OnCurrentRadio<int16_t>(0, [](RadioModel& radio) {
        return static_cast<int16_t>(*radio.memory().RadioTypePointer());
    });
}

int16_t SETCHANMAX(int16_t n) {
    return Guarded<int16_t>(0, [&] { return static_cast<int16_t>(SetChannelMaximum(n)); });
}

int16_t CHANGECHANSPACE(int16_t n) {
    AllowedStepCount = n;
    return 0;
}

// ReceiverIf is set in hertz while the window text is in megahertz, so each case has to change
// both together. Selection 2 stores 45,100,000 and shows 45.10.
int16_t CHANGEIF(int16_t selection, QuendalWindow window) {
    float shown = 44.85f;
    switch (selection) {
        case 2:
            ReceiverIf = 45'100'000;
            shown = 45.10f;
            break;
        case 3:
            ReceiverIf = 45'150'000;
            shown = 45.15f;
            break;
        // Selections other than 2 and 3 land here, 0 and negative ones included; the text keeps
        // the 44.85 that `shown` started with.
        default:
            ReceiverIf = 44'850'000;
            break;
    }
    char text[40];
    // Two decimals are printed, so 45.1 appears as 45.10. The finished text has 28 characters,
    // which fits the 40 bytes with its terminator.
    std::snprintf(text, sizeof text, "Initialized IF to %2.2f MHZ.", shown);
    platform::SetWindowText(window, text);
    return 0;
}

}  // extern "C"
