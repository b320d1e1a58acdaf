/*
 * Moves radio-wide settings between window controls and a byte block supplied with each call,
 * finding the row of a field by identifier and handing it to the binder. Most identifiers take the
 * plain bind or store path; the named cases also touch a second field, a marker value or a
 * dependent control. Two flags per directed pin in pins_ decide which list its function code is
 * read against and whether a preset must switch that list. Controls are bound first, because later
 * stores and refreshes find them through the remembered windows. Storing an accessory
 * configuration rewrites the pin fields from a preset.
 */
#include "radios/editors/radio_wide_editor.h"

#include <limits>

#include "codeplug/area_table.h"
#include "codeplug/fields/field_bits.h"
#include "platform/msgbox.h"
#include "radios/radio_model.h"

namespace quendal {
namespace {

// The "Output" entry of a direction field.
constexpr std::int16_t kOutputEntry = 1;
// The scan button's two scan entries come first in its list.
constexpr std::int16_t kScanEntries = 2;

// These texts are compared exactly with the text passed in, so they must match the list entries
// character for character. A changed spelling would silently send a store down its ordinary path.
constexpr std::string_view kFullSerialInterface = "Full Serial Interface";
constexpr std::string_view kOutputText = "Output";
constexpr std::string_view kNoHangTime = "0.0";
constexpr std::string_view kSamplingDisabled = "disabled";

// Battery thresholds (bytes 24, 25, 27, 28, 30) that a portable battery type brings.
constexpr std::uint16_t kBatteryBytes[] = {24, 25, 27, 28, 30};
// bytes[i] is the value for byte kBatteryBytes[i]; the array size is taken from that list, so a
// new byte number needs a new value in each entry, or that value becomes zero.
struct BatteryThresholds {
    std::string_view type;
    std::uint8_t bytes[std::size(kBatteryBytes)];
};
constexpr BatteryThresholds kBatteryThresholds[] = {
    {"NiCad", {0x7A, 0x6D, 0x7E, 0x74, 0x92}},
    {"FM NiCad", {0x6D, 0x63, 0x79, 0x72, 0x91}},
    {"NiMH", {0x7B, 0x6E, 0x81, 0x75, 0x92}},
    {"FM NiMH", {0x6E, 0x64, 0x7C, 0x73, 0x91}},
};

}  // namespace

// Pin 08 starts on the output list because its table row does, and pins 12 and 14 start on the
// input list. The direction flags start as input and hold that until a direction is loaded, stored
// or preset.
RadioWideEditor::RadioWideEditor(std::uint8_t kindRow, std::span<const FieldRow> overrides)
    : kindRow_(kindRow),
      pins_{{{kRwPin08Function, kRwPin08Direction, kRwPin08Debounce, true, false},
             {kRwPin12Function, kRwPin12Direction, kRwPin12Debounce, false, false},
             {kRwPin14Function, kRwPin14Direction, kRwPin14Debounce, false, false}}} {
    for (const FieldRow& row : RadioWideRows()) {
        if ((row.kinds & kindRow_) != 0) {
            table_.Override(row);
        }
    }
    // The overrides go in after the general rows so that they win for a shared identifier. In the
    // reverse order a portable would get the mobile button lists back.
    for (const FieldRow& row : overrides) {
        table_.Override(row);
    }
}

const FieldRow* RadioWideEditor::Row(std::int16_t id) const {
    return table_.Find(id);
}

// Matches either identifier of a pin, so a method that accepts just one of them has to check which
// one matched. Pins 04, 06 and 09 have no direction field and give null.
RadioWideEditor::DirectedPin* RadioWideEditor::Pin(std::int16_t functionOrDirection) {
    for (DirectedPin& pin : pins_) {
        if (pin.function == functionOrDirection || pin.direction == functionOrDirection) {
            return &pin;
        }
    }
    return nullptr;
}

// The lists come from the rows of pins 04 and 06 in the table, not from fixed arrays, so an
// override of those rows reaches pins 08, 12 and 14 as well. An identifier outside pins_ is given
// the input list.
PinList RadioWideEditor::PinFunctionList(std::int16_t pin) const {
    bool output = false;
    for (const DirectedPin& p : pins_) {
        if (p.function == pin) {
            output = p.listOutput;
        }
    }
    // Mended: an input pin takes pin 06's own list, the repeater's included, so that a
    // repeater input code is read against the list that holds it.
    const FieldRow* const source = Row(output ? kRwPin04Function : kRwPin06Function);
    return source != nullptr ? PinList{source->texts, source->codes} : PinList{};
}

// Changes a copy, so the table keeps its own list while byte and mask stay those of the pin. The
// function must have a row for this radio kind, since the lookup is dereferenced unchecked;
// callers establish that first.
FieldRow RadioWideEditor::PinFunctionRow(const DirectedPin& pin) const {
    FieldRow row = *Row(pin.function);
    const PinList list = PinFunctionList(pin.function);
    row.texts = list.texts;
    row.codes = list.codes;
    return row;
}

int RadioWideEditor::InitRadioWideField(std::int16_t id, platform::Hwnd window,
                                        std::span<std::uint8_t> block) {
    const FieldRow* const row = Row(id);
    if (row == nullptr) {
        // Mended: a repeater field on a mobile or portable binds nothing at all.
        return IsRepeaterOnlyField(id) ? kRadioWideDone : kRadioWideUnknown;
    }
    switch (id) {
        case kRwScanButton:
            ShowScanButton(*row, window, block);
            break;
        case kRwPin08Function:
        case kRwPin12Function:
        case kRwPin14Function:
            // The window is remembered before the pin is read, because ReadAccessoryPins asks
            // BoundWindow for the control it fills.
            fields_.Remember(id, window);
            ReadAccessoryPins(id, block);
            break;
        case kRwPin08Direction:
        case kRwPin12Direction:
        case kRwPin14Direction: {
            ChoiceField& direction = fields_.Choice(*row, block, window);
            fields_.Remember(id, window);
            direction.Show();
            // Only the direction flag is updated here. The function list follows when the function
            // field is bound, the direction is stored or SetAccessoryPinDirection is called.
            Pin(id)->directionOutput = direction.currentIndex == kOutputEntry;
            break;
        }
        default:
            fields_.Bind(*row, block, window);
            break;
    }
    return kRadioWideDone;
}

int RadioWideEditor::StoreRadioWideField(std::int16_t id, std::string_view text,
                                         std::span<std::uint8_t> block) {
    const FieldRow* const row = Row(id);
    if (row == nullptr) {
        return IsRepeaterOnlyField(id) ? kRadioWideDone : kRadioWideUnknown;
    }
    switch (id) {
        case kRwOptionBoard:
            StoreOptionBoard(*row, text, block);
            break;
        case kRwScanButton:
            StoreScanButton(*row, text, block);
            break;
        case kRwOptionButtonC:
            fields_.Choice(*row, block, BoundWindow(id)).StoreText(text);
            break;
        case kRwAccessoryConfig:
            fields_.Store(*row, block);
            // SetExtAccDef reads the configuration back from the block, so it has to follow the
            // store; called earlier, it would apply the preset of the previous choice.
            SetExtAccDef(block);
            break;
        case kRwPin08Function:
        case kRwPin12Function:
        case kRwPin14Function:
            fields_.Choice(PinFunctionRow(*Pin(id)), block, BoundWindow(id)).StoreFromControl();
            break;
        case kRwPin08Direction:
        case kRwPin12Direction:
        case kRwPin14Direction:
            fields_.Store(*row, block);
            // With the new direction now in the block, rereading the pin switches its list and
            // debounce control and shows the function again from its unchanged code.
            ReadAccessoryPins(Pin(id)->function, block);
            break;
        case kRwScanHangTime:
            StoreScaledOrMarker(*row, text, kNoHangTime, block);
            break;
        case kRwSamplingRate:
            StoreScaledOrMarker(*row, text, kSamplingDisabled, block);
            break;
        case kRwHomeChannel:
            StoreHomeChannel(*row, text, block);
            break;
        case kRwBatteryType:
            StoreBatteryType(*row, text, block);
            break;
        default:
            fields_.Store(*row, block);
            break;
    }
    return kRadioWideDone;
}

// The board choice takes the low two bits of byte 32 and a separate flag takes bit 4 of the same
// byte. "Full Serial Interface" stores code 0x03 and selects "Enabled" for the flag; the other
// boards select "Disabled". The flag has no control, hence window 0.
void RadioWideEditor::StoreOptionBoard(const FieldRow& row, std::string_view text,
                                       std::span<std::uint8_t> block) {
    fields_.Store(row, block);
    const FieldRow& flag = SerialInterfaceFlagRow();
    fields_.Choice(flag, block, 0).StoreText(flag.texts[text == kFullSerialInterface ? 1 : 0]);
}

// Both scan entries store 0x85; the flag in byte 15 bit 4 tells them apart.
void RadioWideEditor::StoreScanButton(const FieldRow& row, std::string_view text,
                                      std::span<std::uint8_t> block) {
    fields_.Store(row, block);
    fields_.Choice(ScanProgramFlagRow(), block, 0).StoreText(text);
}

void RadioWideEditor::ShowScanButton(const FieldRow& row, platform::Hwnd window,
                                     std::span<std::uint8_t> block) {
    fields_.Remember(row.id, window);
    ChoiceField& choice = fields_.Choice(row, block, window);
    // An entry from 2 on, such as "Null", needs no flag to identify it, so the selection made by
    // Show stands. For entries 0 and 1 the shared code cannot tell which was meant, and the flag
    // decides. Its two entries stand in the same order as the first two of the button, so its
    // index serves directly as the combo position.
    if (choice.Show() != FieldResult::kOk || choice.currentIndex >= kScanEntries) {
        return;
    }
    ChoiceField& flag = fields_.Choice(ScanProgramFlagRow(), block, 0);
    if (flag.Load() == FieldResult::kOk) {
        platform::ComboSetCurSel(window, flag.currentIndex);
    }
}

// Keeps the talk-back bit in step with the channel. Choosing "5" stores 5 in byte 20 and selects
// value 1 for the bit; choosing the first entry, "None", stores 0xFF and selects value 0.
void RadioWideEditor::StoreHomeChannel(const FieldRow& row, std::string_view text,
                                       std::span<std::uint8_t> block) {
    fields_.Store(row, block);
    const bool none = !row.texts.empty() && text == row.texts[0];
    fields_.ButtonGroup(HomeTalkBackRow(), block, 0).SelectByValue(none ? 0 : 1);
}

// Stores the type, then copies its five thresholds. "NiMH" puts 0x7B, 0x6E, 0x81, 0x75 and 0x92
// into bytes 24, 25, 27, 28 and 30. A text without an entry leaves the thresholds as they were,
// and a byte that ByteAt cannot give is skipped.
void RadioWideEditor::StoreBatteryType(const FieldRow& row, std::string_view text,
                                       std::span<std::uint8_t> block) {
    fields_.Store(row, block);
    for (const BatteryThresholds& thresholds : kBatteryThresholds) {
        if (thresholds.type != text) {
            continue;
        }
        for (std::size_t i = 0; i < std::size(kBatteryBytes); ++i) {
            if (std::uint8_t* const byte = detail::ByteAt(block, kBatteryBytes[i])) {
                *byte = thresholds.bytes[i];
            }
        }
    }
}

// The marker text stores 0xFF; any other text is scaled from the control.
void RadioWideEditor::StoreScaledOrMarker(const FieldRow& row, std::string_view text,
                                          std::string_view marker, std::span<std::uint8_t> block) {
    if (text == marker) {
        // The marker byte is written directly, bypassing the scaling. The match is on exact text,
        // so "0" for a hang time is scaled like a number while "0.0" becomes 0xFF.
        fields_.ScaledValue(row, block, BoundWindow(row.id)).WriteBits(0xFF);
        return;
    }
    fields_.Store(row, block);
}

int RadioWideEditor::DecodeRadioWideBit(std::int16_t id, std::span<std::uint8_t> block) {
    const FieldRow* const row = id == kRwOperationMode ? Row(id) : nullptr;
    if (row == nullptr) {
        return 0;
    }
    ButtonGroupField& group = fields_.ButtonGroup(*row, block, BoundWindow(id));
    // A failed load also gives 0, so the caller cannot tell it from the first entry.
    return group.Load() == FieldResult::kOk ? group.currentIndex : 0;
}

int RadioWideEditor::EncodeRadioWideBit(std::int16_t id, int value, std::span<std::uint8_t> block) {
    // Mended: on a mobile or portable the operation-mode bits hold other fields, so nothing
    // is written there.
    const FieldRow* const row = id == kRwOperationMode ? Row(id) : nullptr;
    if (row == nullptr) {
        return 0;
    }
    constexpr int kNoValue = std::numeric_limits<std::uint16_t>::max();
    // Out-of-range values become 65535 before the cast to 16 bits. Without this, 65538 would wrap
    // to 2 and select a real entry instead of falling back to entry 0.
    const int kept = value >= 0 && value < kNoValue ? value : kNoValue;
    fields_.ButtonGroup(*row, block, BoundWindow(id))
        .SelectByValue(static_cast<std::uint16_t>(kept));
    return 1;
}

int RadioWideEditor::SetAccessoryPinDirection(std::string_view text, std::int16_t directionId,
                                              std::span<std::uint8_t> block) {
    DirectedPin* const pin = Pin(directionId);
    // Pin also accepts function identifiers, which are refused here. The row check protects
    // PinFunctionRow, which needs the function to exist on this radio kind.
    if (pin == nullptr || pin->direction != directionId || Row(pin->function) == nullptr) {
        return kRadioWideUnknown;
    }
    // Changes the list alone: the stored direction, directionOutput and the debounce control stay
    // as they are until the direction is stored or the pin is read.
    pin->listOutput = text == kOutputText;
    fields_.Choice(PinFunctionRow(*pin), block, BoundWindow(pin->function)).Show();
    return kRadioWideDone;
}

void RadioWideEditor::ReadAccessoryPins(std::int16_t pin, std::span<std::uint8_t> block) {
    DirectedPin* const p = Pin(pin);
    if (p == nullptr || p->function != pin || Row(p->direction) == nullptr) {
        return;
    }
    ChoiceField& direction = fields_.Choice(*Row(p->direction), block, BoundWindow(p->direction));
    // If the direction cannot be loaded, the last known one is kept and used below. The list is
    // switched before Show, since PinFunctionRow reads listOutput.
    if (direction.Load() == FieldResult::kOk) {
        p->directionOutput = direction.currentIndex == kOutputEntry;
    }
    EnableAccessoryPins(pin, p->directionOutput);
    fields_.Choice(PinFunctionRow(*p), block, BoundWindow(pin)).Show();
}

void RadioWideEditor::EnableAccessoryPins(std::int16_t pin, bool output) {
    DirectedPin* const p = Pin(pin);
    if (p == nullptr || p->function != pin) {
        return;
    }
    p->listOutput = output;
    platform::EnableWindow(BoundWindow(p->debounce), !output);
}

std::optional<std::int16_t> RadioWideEditor::CurrentIndex(std::int16_t id,
                                                          std::span<std::uint8_t> block) {
    const FieldRow* const row = Row(id);
    if (row == nullptr) {
        return std::nullopt;
    }
    if (row->fieldClass == FieldClass::ButtonGroup) {
        ButtonGroupField& group = fields_.ButtonGroup(*row, block, BoundWindow(id));
        return group.Load() == FieldResult::kOk ? std::optional(group.currentIndex) : std::nullopt;
    }
    if (row->fieldClass != FieldClass::Choice) {
        return std::nullopt;
    }
    // A pin function is searched in the list its direction currently gives, because the input and
    // output lists give the same code different meanings.
    const DirectedPin* const pin = Pin(id);
    ChoiceField& choice =
        fields_.Choice(pin != nullptr && pin->function == id ? PinFunctionRow(*pin) : *row, block,
                       BoundWindow(id));
    return choice.Load() == FieldResult::kOk ? std::optional(choice.currentIndex) : std::nullopt;
}

std::optional<std::uint8_t> RadioWideEditor::CurrentCode(std::int16_t id,
                                                         std::span<std::uint8_t> block) {
    const std::optional<std::int16_t> index = CurrentIndex(id, block);
    const FieldRow* const row = Row(id);
    if (!index || row == nullptr || *index < 0 ||
        static_cast<std::size_t>(*index) >= row->codes.size()) {
        return std::nullopt;
    }
    return row->codes[static_cast<std::size_t>(*index)];
}

void RadioWideEditor::SetExtAccDef(std::span<std::uint8_t> block) {
    const std::optional<std::int16_t> position = CurrentIndex(kRwAccessoryConfig, block);
    // The position in the list is passed on, not the stored code: "Public Address" is stored as
    // 0x08 but looks up position 3. A failed load becomes -1 and ends in the error box.
    const AccessoryPreset* const preset = PresetAt(kindRow_, position.value_or(-1));
    if (preset == nullptr) {
        platform::MessageBox(0, "Error, Please Contact Product Severice!", "SetExtAccDef",
                             platform::kMbOk | platform::kMbTaskModal);
        return;
    }
    ApplyPreset(*preset, block);
}

// Turns a list position into that field's code. A field absent on this radio kind, or a position
// past its codes, is skipped, so one preset can be applied to kinds with different fields.
void RadioWideEditor::WriteCode(std::int16_t id, std::size_t index, std::span<std::uint8_t> block) {
    const FieldRow* const row = Row(id);
    if (row == nullptr || index >= row->codes.size()) {
        return;
    }
    fields_.Choice(*row, block, BoundWindow(id)).WriteBits(row->codes[index]);
}

void RadioWideEditor::WritePin(const PinPreset& setting, std::int16_t function,
                               std::int16_t debounce, std::int16_t level,
                               std::span<std::uint8_t> block) {
    DirectedPin* const pin = Pin(function);
    // The comparison needs the old direction, so directionOutput is updated only further down.
    // Setting it first would make the two equal and leave the old list and debounce state in
    // place.
    if (pin != nullptr && pin->directionOutput != setting.output) {
        EnableAccessoryPins(function, setting.output);
    }
    if (const FieldRow* const row = Row(function)) {
        // The preset holds the function as a code, written as it is, whereas direction, debounce
        // and level are positions 0 or 1 that WriteCode translates.
        fields_.Choice(*row, block, BoundWindow(function)).WriteBits(setting.function);
    }
    if (pin != nullptr) {
        WriteCode(pin->direction, setting.output ? 1 : 0, block);
        pin->directionOutput = setting.output;
    }
    // Zero stands for a pin without a debounce field, as passed for pin 04.
    if (debounce != 0) {
        WriteCode(debounce, setting.debounce ? 1 : 0, block);
    }
    WriteCode(level, setting.high ? 1 : 0, block);
}

void RadioWideEditor::ApplyPreset(const AccessoryPreset& preset, std::span<std::uint8_t> block) {
    WritePin(preset.pin04, kRwPin04Function, 0, kRwPin04Level, block);
    WritePin(preset.pin06, kRwPin06Function, kRwPin06Debounce, kRwPin06Level, block);
    WritePin(preset.pin08, kRwPin08Function, kRwPin08Debounce, kRwPin08Level, block);
    WritePin(preset.pin09, kRwPin09Function, kRwPin09Debounce, kRwPin09Level, block);
    // Pin 10 gets the first entry, position 0, for debounce and level whichever preset is applied;
    // its function is not written.
    if (LayoutKind == kRepeaterKind) {
        WriteCode(kRwPin10Debounce, 0, block);
        WriteCode(kRwPin10Level, 0, block);
    }
    WritePin(preset.pin12, kRwPin12Function, kRwPin12Debounce, kRwPin12Level, block);
    WritePin(preset.pin14, kRwPin14Function, kRwPin14Debounce, kRwPin14Level, block);
}

}  // namespace quendal
