/*
 * Keeps an editor's rows by id and runs show, store and default on them through one reusable
 * object per field class. Apply picks the object by the row's class, loads the row's settings into
 * it, points it at the record and window, and runs the operation. The next row of the same class
 * overwrites that object, so a caller must take what it needs from it first. Windows are
 * remembered by id at binding, and storing looks them up there.
 */
#include "radios/editors/field_table.h"

namespace quendal {

FieldTable::FieldTable(std::span<const FieldRow> rows) {
    for (const FieldRow& row : rows) {
        // Of two rows with the same id the later one wins. The row is copied, but its texts and
        // codes still refer to the caller's arrays.
        rows_[row.id] = row;
    }
}

const FieldRow* FieldTable::Find(std::int16_t id) const {
    const auto it = rows_.find(id);
    // Map nodes do not move, so the pointer stays valid as long as the table, and a later Override
    // of the same id shows through it.
    return it == rows_.end() ? nullptr : &it->second;
}

void FieldTable::Override(const FieldRow& row) {
    rows_[row.id] = row;
}

platform::Hwnd FieldBinder::BoundWindow(std::int16_t id) const {
    const auto it = bound_.find(id);
    return it == bound_.end() ? 0 : it->second;
}

ChoiceField& FieldBinder::Choice(const FieldRow& row, std::span<std::uint8_t> record,
                                 platform::Hwnd window) {
    choice_.texts = row.texts;
    choice_.codes = row.codes;
    choice_.count = static_cast<std::int16_t>(row.texts.size());
    choice_.defaultIndex = row.defaultIndex;
    choice_.displayKind = row.displayKind;
    return PlaceField(choice_, row, record, window);
}

ButtonGroupField& FieldBinder::ButtonGroup(const FieldRow& row, std::span<std::uint8_t> record,
                                           platform::Hwnd window) {
    group_.captions = row.texts;
    group_.codes = row.codes;
    group_.values = row.values;
    // Counted by codes, not captions, since a check box has one caption but two codes.
    group_.count = static_cast<std::int16_t>(row.codes.size());
    group_.defaultIndex = row.defaultIndex;
    group_.displayKind = row.displayKind;
    return PlaceField(group_, row, record, window);
}

ScaledValueField& FieldBinder::ScaledValue(const FieldRow& row, std::span<std::uint8_t> record,
                                           platform::Hwnd window) {
    scaled_.step = row.step;
    scaled_.defaultValue = row.defaultValue;
    return PlaceField(scaled_, row, record, window);
}

NumericBitField& FieldBinder::NumericBits(const FieldRow& row, std::span<std::uint8_t> record,
                                          platform::Hwnd window) {
    return PlaceField(numeric_, row, record, window);
}

DigitStringField& FieldBinder::DigitString(const FieldRow& row, std::span<std::uint8_t> record,
                                           platform::Hwnd window) {
    digits_.texts = row.texts;
    digits_.codes = row.codes;
    digits_.count = static_cast<std::int16_t>(row.texts.size());
    digits_.defaultIndex = row.defaultIndex;
    digits_.defaultText = row.defaultText;
    digits_.length = row.length;
    return PlaceField(digits_, row, record, window);
}

TextField& FieldBinder::Text(const FieldRow& row, std::span<std::uint8_t> record,
                             platform::Hwnd window) {
    text_.fillByte = row.fillByte;
    text_.length = row.length;
    return PlaceField(text_, row, record, window);
}

// `op` is a generic lambda instantiated for each field type below, so it may use only what all of
// them offer, or must test for the rest at compile time.
template <class Operation>
FieldResult FieldBinder::Apply(const FieldRow& row, std::span<std::uint8_t> record,
                               platform::Hwnd window, Operation op) {
    switch (row.fieldClass) {
        case FieldClass::Choice:
            return op(Choice(row, record, window));
        case FieldClass::ButtonGroup:
            return op(ButtonGroup(row, record, window));
        case FieldClass::ScaledValue:
            return op(ScaledValue(row, record, window));
        case FieldClass::NumericBits:
            return op(NumericBits(row, record, window));
        case FieldClass::DigitString:
            return op(DigitString(row, record, window));
        case FieldClass::Text:
            return op(Text(row, record, window));
        case FieldClass::State:
        case FieldClass::None:
        case FieldClass::Special:
            return FieldResult::kOk;
    }
    return FieldResult::kOk;
}

FieldResult FieldBinder::Bind(const FieldRow& row, std::span<std::uint8_t> record,
                              platform::Hwnd window) {
    // Remembered before the class is looked at, so a row whose class does nothing here still has a
    // window for BoundWindow to find.
    Remember(row.id, window);
    // A state row leaves the record alone: it applies the state given to SetState, or show when
    // none was given.
    if (row.fieldClass == FieldClass::State) {
        const auto it = states_.find(row.id);
        state_.state = it == states_.end() ? ControlState::kShow : it->second;
        state_.window = window;
        state_.Apply();
        return FieldResult::kOk;
    }
    return Apply(row, record, window, [](auto& field) { return field.Show(); });
}

FieldResult FieldBinder::Store(const FieldRow& row, std::span<std::uint8_t> record) {
    return Apply(row, record, BoundWindow(row.id),
                 [](auto& field) { return field.StoreFromControl(); });
}

FieldResult FieldBinder::StoreDefault(const FieldRow& row, std::span<std::uint8_t> record) {
    // Numeric bits and texts have no default.
    return Apply(row, record, BoundWindow(row.id), [](auto& field) {
        // Tested at compile time, because a call to a missing StoreDefault would not compile. Such
        // a field reports kOk and leaves the record as it is.
        if constexpr (requires { field.StoreDefault(); }) {
            return field.StoreDefault();
        } else {
            return FieldResult::kOk;
        }
    });
}

}  // namespace quendal
