// Binds the Radio Wide Configuration and Scan Features windows' controls to the fields of the
// radio-wide block by field identifier, stores them back, keeps the function lists of the
// accessory pins 08, 12 and 14 in step with their directions and applies the accessory
// presets.
//
// The simple fields go through the field table and the shared binder; the stores with several
// steps (ids 11, 17, 20, 24, 36 to 38, 51, 52, 57, 91) and the pin functions 33 to 35 are
// named cases of the editor. The editor holds no record: every call gets the block's bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/window.h"
#include "radios/editors/accessory_presets.h"
#include "radios/editors/field_table.h"
#include "radios/editors/radio_wide_fields.h"

namespace quendal {

// Results of the bind and store calls.
inline constexpr int kRadioWideDone = 0;
inline constexpr int kRadioWideUnknown = -1;

class RadioWideEditor {
public:
    // The rows of `kindRow` (kMobileRow, kPortableRow or kRepeaterRow) with those of
    // `overrides` in their place (see RadioWideOverrides).
    RadioWideEditor(std::uint8_t kindRow, std::span<const FieldRow> overrides);

    // Binds the control to the field and shows the block's value in it; 0, or -1 for an
    // identifier without a field (a repeater field on another kind binds nothing and gives 0).
    int InitRadioWideField(std::int16_t id, platform::Hwnd window, std::span<std::uint8_t> block);
    // Stores the field from the control bound last to it; `text` is read by the multi-step
    // stores only. 0, or -1 as for the binding.
    int StoreRadioWideField(std::int16_t id, std::string_view text, std::span<std::uint8_t> block);

    // Id 101 on a repeater: the current operation-mode index (0 to 4); 0 otherwise.
    int DecodeRadioWideBit(std::int16_t id, std::span<std::uint8_t> block);
    // Id 101 on a repeater: stores the entry of `value` (0 to 4; any other value entry 0); 1.
    // 0, with nothing written, otherwise.
    int EncodeRadioWideBit(std::int16_t id, int value, std::span<std::uint8_t> block);

    // CHANGECHOICES: direction id 36, 37 or 38 gives the pin's function field the output list
    // for "Output" and pin 06's list for any other text, then shows it; 0. Any other id: -1.
    int SetAccessoryPinDirection(std::string_view text, std::int16_t directionId,
                                 std::span<std::uint8_t> block);
    // Pin 33, 34 or 35: loads the pin's direction, switches its list and debounce control to
    // it and shows the function.
    void ReadAccessoryPins(std::int16_t pin, std::span<std::uint8_t> block);
    // Pin 33, 34 or 35: the output list and a disabled debounce control, or pin 06's list and
    // an enabled one. Nothing is shown or stored.
    void EnableAccessoryPins(std::int16_t pin, bool output);
    // Applies the preset of the accessory configuration held in the block; a position without
    // a preset shows the error box and writes nothing.
    void SetExtAccDef(std::span<std::uint8_t> block);

    // Loads a choice or button-group field from the block: its current index, or the code of
    // that index; nullopt for an identifier without such a field.
    std::optional<std::int16_t> CurrentIndex(std::int16_t id, std::span<std::uint8_t> block);
    std::optional<std::uint8_t> CurrentCode(std::int16_t id, std::span<std::uint8_t> block);

    // The list a pin function (33 to 35) is read against now.
    PinList PinFunctionList(std::int16_t pin) const;
    platform::Hwnd BoundWindow(std::int16_t id) const { return fields_.BoundWindow(id); }

private:
    struct DirectedPin {
        std::int16_t function;
        std::int16_t direction;
        std::int16_t debounce;
        bool listOutput;       // the function is read against the output list
        bool directionOutput;  // the direction's current entry, from its last load or store
    };

    const FieldRow* Row(std::int16_t id) const;
    DirectedPin* Pin(std::int16_t functionOrDirection);
    // The row of a pin function with the list its direction gives.
    FieldRow PinFunctionRow(const DirectedPin& pin) const;
    // Writes one pin setting of a preset, switching the list of a directed pin first.
    void WritePin(const PinPreset& setting, std::int16_t function, std::int16_t debounce,
                  std::int16_t level, std::span<std::uint8_t> block);
    void WriteCode(std::int16_t id, std::size_t index, std::span<std::uint8_t> block);
    void ApplyPreset(const AccessoryPreset& preset, std::span<std::uint8_t> block);

    void StoreOptionBoard(const FieldRow& row, std::string_view text,
                          std::span<std::uint8_t> block);
    void StoreScanButton(const FieldRow& row, std::string_view text, std::span<std::uint8_t> block);
    void ShowScanButton(const FieldRow& row, platform::Hwnd window, std::span<std::uint8_t> block);
    void StoreHomeChannel(const FieldRow& row, std::string_view text,
                          std::span<std::uint8_t> block);
    void StoreBatteryType(const FieldRow& row, std::string_view text,
                          std::span<std::uint8_t> block);
    void StoreScaledOrMarker(const FieldRow& row, std::string_view text, std::string_view marker,
                             std::span<std::uint8_t> block);

    const std::uint8_t kindRow_;
    FieldTable table_;
    FieldBinder fields_;
    std::array<DirectedPin, 3> pins_;
};

}  // namespace quendal
