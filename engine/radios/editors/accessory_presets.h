// The accessory configuration presets: what each one writes into the pins of the accessory
// connector, and which preset each position of a kind's configuration list chooses.
#pragma once

#include <cstdint>

namespace quendal {

// One pin of a preset: function code, direction (pins 08, 12, 14 only), debounce, level.
struct PinPreset {
    std::uint8_t function = 0;
    bool output = false;
    bool debounce = false;
    bool high = false;
};

struct AccessoryPreset {
    const char* name;
    PinPreset pin04, pin06, pin08, pin09, pin12, pin14;
};

// The preset of a list position: mobile and portable (kindRow other than kRepeaterRow) 0 to 3,
// repeater 0 to 8; null for any other position.
const AccessoryPreset* PresetAt(std::uint8_t kindRow, int position);

}  // namespace quendal
