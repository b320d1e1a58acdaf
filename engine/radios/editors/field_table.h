// One row per field identifier of an editor, and the one bind and store path that every
// editor uses for the simple field classes.
#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "codeplug/fields/button_group_field.h"
#include "codeplug/fields/choice_field.h"
#include "codeplug/fields/control_state.h"
#include "codeplug/fields/digit_string_field.h"
#include "codeplug/fields/numeric_bit_field.h"
#include "codeplug/fields/scaled_value_field.h"
#include "codeplug/fields/text_field.h"
#include "platform/window.h"

namespace quendal {

enum class FieldClass : std::uint8_t {
    None,         // accepted, does nothing
    Choice,       // ChoiceField
    ButtonGroup,  // ButtonGroupField: a check box, or a frame (displayKind 4)
    ScaledValue,  // ScaledValueField
    NumericBits,  // NumericBitField
    DigitString,  // DigitStringField
    Text,         // TextField
    State,        // ControlState
    Special,      // handled by the editor itself
};

// The radio kinds a row applies to.
inline constexpr std::uint8_t kMobileRow = 0x01;
inline constexpr std::uint8_t kPortableRow = 0x02;
inline constexpr std::uint8_t kRepeaterRow = 0x04;
inline constexpr std::uint8_t kAllKindRows = kMobileRow | kPortableRow | kRepeaterRow;

struct FieldRow {
    std::int16_t id = 0;
    FieldClass fieldClass = FieldClass::None;
    std::uint16_t offset = 0;
    std::uint8_t mask = 0;
    std::span<const char* const> texts;  // choices, button captions or a digit character set
    std::span<const std::uint8_t> codes;
    std::int16_t defaultIndex = 0;
    std::int16_t displayKind = ChoiceField::kEditableCombo;
    double step = 1.0;          // scaled values
    double defaultValue = 0.0;  // scaled values
    std::uint16_t length = 0;   // characters of a digit string or text
    const char* defaultText = "";
    std::uint8_t fillByte = 0;  // text
    std::uint8_t kinds = kAllKindRows;
    std::span<const std::uint16_t> values = kButtonGroupValues;  // button groups: SelectByValue
};

// The rows of an editor, with the per-kind overrides already applied.
class FieldTable {
public:
    FieldTable() = default;
    explicit FieldTable(std::span<const FieldRow> rows);

    const FieldRow* Find(std::int16_t id) const;
    // Replaces (or adds) the row with the same identifier.
    void Override(const FieldRow& row);

private:
    std::map<std::int16_t, FieldRow> rows_;
};

// Points a field object at a row's place in a record and at its control.
template <class Field>
Field& PlaceField(Field& field, const FieldRow& row, std::span<std::uint8_t> record,
                  platform::Hwnd window) {
    if constexpr (requires { field.mask; }) {
        field.mask = row.mask;
    }
    field.offset = row.offset;
    field.record = record;
    field.window = window;
    return field;
}

// One object of each simple field class, retargeted to a row and a record on every call, and
// the control each identifier was bound to last.
class FieldBinder {
public:
    // Shows the field of `row` from the record in `window` and remembers the window.
    FieldResult Bind(const FieldRow& row, std::span<std::uint8_t> record, platform::Hwnd window);
    // Stores the control bound last to the row's identifier into the record.
    FieldResult Store(const FieldRow& row, std::span<std::uint8_t> record);
    // Stores the row's default into the record.
    FieldResult StoreDefault(const FieldRow& row, std::span<std::uint8_t> record);

    // The control bound last to an identifier; 0 when none.
    platform::Hwnd BoundWindow(std::int16_t id) const;
    void Remember(std::int16_t id, platform::Hwnd window) { bound_[id] = window; }

    // The state a control-state row applies (ControlState: 0 hide, 1 show, 2 disable,
    // 3 enable); 1 until set.
    void SetState(std::int16_t id, std::int16_t state) { states_[id] = state; }

    // Retargets the field object of a row's class (for editors that need more than Bind and
    // Store, e.g. the index of the current choice).
    ChoiceField& Choice(const FieldRow& row, std::span<std::uint8_t> record, platform::Hwnd window);
    ButtonGroupField& ButtonGroup(const FieldRow& row, std::span<std::uint8_t> record,
                                  platform::Hwnd window);
    ScaledValueField& ScaledValue(const FieldRow& row, std::span<std::uint8_t> record,
                                  platform::Hwnd window);
    NumericBitField& NumericBits(const FieldRow& row, std::span<std::uint8_t> record,
                                 platform::Hwnd window);
    DigitStringField& DigitString(const FieldRow& row, std::span<std::uint8_t> record,
                                  platform::Hwnd window);
    TextField& Text(const FieldRow& row, std::span<std::uint8_t> record, platform::Hwnd window);

private:
    // Runs op on the field object of the row's class, retargeted; kOk for the other classes.
    template <class Operation>
    FieldResult Apply(const FieldRow& row, std::span<std::uint8_t> record, platform::Hwnd window,
                      Operation op);

    ChoiceField choice_;
    ButtonGroupField group_;
    ScaledValueField scaled_;
    NumericBitField numeric_;
    DigitStringField digits_;
    TextField text_;
    ControlState state_;
    std::map<std::int16_t, platform::Hwnd> bound_;
    std::map<std::int16_t, std::int16_t> states_;
};

}  // namespace quendal
