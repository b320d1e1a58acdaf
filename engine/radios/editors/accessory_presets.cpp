/*
 * Turns a position in a configuration list into a preset in two steps: the kind's list of Preset
 * values gives a row number, and that row of kPresets gives the pin settings. The two lists share
 * rows, so a change to a row reaches each list that names it. PresetAt hands out pointers into the
 * constant table, which stay valid for the whole run and need no release.
 */
#include "radios/editors/accessory_presets.h"

#include <array>
#include <cstddef>
#include <span>

#include "radios/editors/field_table.h"

namespace quendal {
namespace {

constexpr bool Out = true;
constexpr bool In = false;
constexpr bool On = true;
constexpr bool Off = false;
constexpr bool High = true;
constexpr bool Low = false;

// Function; direction; debounce; level (pins without a direction: In).
constexpr PinPreset P(std::uint8_t function, bool output, bool debounce, bool high) {
    return {function, output, debounce, high};
}
constexpr PinPreset kPin04High = P(0, In, Off, High);
constexpr PinPreset kQuiet = P(0, In, Off, Low);

// Each value is a row index into kPresets, so the two must keep the same order; a row inserted in
// only one of them shifts the presets after it.
enum Preset : std::size_t {
    kGeneralIo,
    kRemote,
    kPhonePatch,
    kPublicAddress,
    kZr310,
    kZr340,
    kI20r,
    kI750r,
    kTra100r,
    kSmartTrunk,
};

// clang-format off
constexpr AccessoryPreset kPresets[] = {
    // name              pin 04             pin 06  pin 08             pin 09  pin 12             pin 14
    {"General I/O",    kPin04High,        kQuiet, P(0, Out, Off, Low), kQuiet, kQuiet,             kQuiet},
    {"Remote",         kPin04High,        kQuiet, P(0, Out, Off, Low), kQuiet, kQuiet,             P(2, In, On, Low)},
    {"Phone Patch",    kPin04High,        kQuiet, P(2, Out, Off, Low), kQuiet, kQuiet,             P(3, Out, Off, Low)},
    {"Public Address", kPin04High,        kQuiet, kQuiet,              kQuiet, kQuiet,             P(4, In, On, Low)},
    {"ZR310",          P(3, In, Off, High), kQuiet, kQuiet,            kQuiet, kQuiet,             P(0, In, On, Low)},
    {"ZR340",          P(3, In, Off, High), kQuiet, kQuiet,            kQuiet, P(2, Out, Off, Low), P(0, In, On, Low)},
    {"I20R",           kPin04High,        kQuiet, P(2, Out, Off, Low), kQuiet, kQuiet,             P(0, In, On, Low)},
    {"I750R",          P(3, In, Off, Low), kQuiet, P(2, Out, Off, Low), kQuiet, kQuiet,            P(5, In, On, Low)},
    {"TRA100R",        kPin04High,        kQuiet, P(2, Out, Off, Low), kQuiet, kQuiet,             P(2, In, On, Low)},
    {"SmartTrunk II",  kPin04High,        kQuiet, kQuiet,              kQuiet, kQuiet,             kQuiet},
};
// clang-format on

constexpr Preset kMobilePositions[] = {kGeneralIo, kRemote, kPhonePatch, kPublicAddress};
// The order differs from the mobile list: position 2 gives kZr310 (row 4) here but kPhonePatch
// (row 2) there.
constexpr Preset kRepeaterPositions[] = {kGeneralIo, kRemote,  kZr310,      kZr340,     kI20r,
                                         kI750r,     kTra100r, kSmartTrunk, kPhonePatch};

}  // namespace

const AccessoryPreset* PresetAt(std::uint8_t kindRow, int position) {
    // The span carries the chosen list's own length, 9 or 4, so the range test below follows the
    // kind: position 4 gives kI20r for a repeater and null otherwise.
    const std::span<const Preset> positions =
        kindRow == kRepeaterRow ? std::span<const Preset>(kRepeaterPositions) : kMobilePositions;
    if (position < 0 || static_cast<std::size_t>(position) >= positions.size()) {
        return nullptr;
    }
    return &kPresets[positions[static_cast<std::size_t>(position)]];
}

}  // namespace quendal
