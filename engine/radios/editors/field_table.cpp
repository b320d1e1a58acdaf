#include "radios/editors/field_table.h"

namespace quendal {

FieldTable::FieldTable(std::span<const FieldRow> rows) {
    for (const FieldRow& row : rows) {
        rows_[row.id] = row;
    }
}

const FieldRow* FieldTable::Find(std::int16_t id) const {
    const auto it = rows_.find(id);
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
    choice_.mask = row.mask;
    choice_.offset = row.offset;
    choice_.record = record;
    choice_.window = window;
    return choice_;
}

ButtonGroupField& FieldBinder::ButtonGroup(const FieldRow& row, std::span<std::uint8_t> record,
                                           platform::Hwnd window) {
    group_.captions = row.texts;
    group_.codes = row.codes;
    group_.values = row.values;
    group_.count = static_cast<std::int16_t>(row.codes.size());
    group_.defaultIndex = row.defaultIndex;
    group_.displayKind = row.displayKind;
    group_.mask = row.mask;
    group_.offset = row.offset;
    group_.record = record;
    group_.window = window;
    return group_;
}

ScaledValueField& FieldBinder::ScaledValue(const FieldRow& row, std::span<std::uint8_t> record,
                                           platform::Hwnd window) {
    scaled_.step = row.step;
    scaled_.defaultValue = row.defaultValue;
    scaled_.mask = row.mask;
    scaled_.offset = row.offset;
    scaled_.record = record;
    scaled_.window = window;
    return scaled_;
}

NumericBitField& FieldBinder::NumericBits(const FieldRow& row, std::span<std::uint8_t> record,
                                          platform::Hwnd window) {
    numeric_.mask = row.mask;
    numeric_.offset = row.offset;
    numeric_.record = record;
    numeric_.window = window;
    return numeric_;
}

DigitStringField& FieldBinder::DigitString(const FieldRow& row, std::span<std::uint8_t> record,
                                           platform::Hwnd window) {
    digits_.texts = row.texts;
    digits_.codes = row.codes;
    digits_.count = static_cast<std::int16_t>(row.texts.size());
    digits_.defaultIndex = row.defaultIndex;
    digits_.defaultText = row.defaultText;
    digits_.mask = row.mask;
    digits_.offset = row.offset;
    digits_.length = row.length;
    digits_.record = record;
    digits_.window = window;
    return digits_;
}

TextField& FieldBinder::Text(const FieldRow& row, std::span<std::uint8_t> record,
                             platform::Hwnd window) {
    text_.fillByte = row.fillByte;
    text_.offset = row.offset;
    text_.length = row.length;
    text_.record = record;
    text_.window = window;
    return text_;
}

FieldResult FieldBinder::Bind(const FieldRow& row, std::span<std::uint8_t> record,
                              platform::Hwnd window) {
    Remember(row.id, window);
    switch (row.fieldClass) {
        case FieldClass::Choice:
            return Choice(row, record, window).Show();
        case FieldClass::ButtonGroup:
            return ButtonGroup(row, record, window).Show();
        case FieldClass::ScaledValue:
            return ScaledValue(row, record, window).Show();
        case FieldClass::NumericBits:
            return NumericBits(row, record, window).Show();
        case FieldClass::DigitString:
            return DigitString(row, record, window).Show();
        case FieldClass::Text:
            return Text(row, record, window).Show();
        case FieldClass::State: {
            const auto it = states_.find(row.id);
            state_.state = it == states_.end() ? ControlState::kShow : it->second;
            state_.window = window;
            state_.Apply();
            return FieldResult::kOk;
        }
        case FieldClass::None:
        case FieldClass::Special:
            return FieldResult::kOk;
    }
    return FieldResult::kOk;
}

FieldResult FieldBinder::Store(const FieldRow& row, std::span<std::uint8_t> record) {
    const platform::Hwnd window = BoundWindow(row.id);
    switch (row.fieldClass) {
        case FieldClass::Choice:
            return Choice(row, record, window).StoreFromControl();
        case FieldClass::ButtonGroup:
            return ButtonGroup(row, record, window).StoreFromControl();
        case FieldClass::ScaledValue:
            return ScaledValue(row, record, window).StoreFromControl();
        case FieldClass::NumericBits:
            return NumericBits(row, record, window).StoreFromControl();
        case FieldClass::DigitString:
            return DigitString(row, record, window).StoreFromControl();
        case FieldClass::Text:
            return Text(row, record, window).StoreFromControl();
        case FieldClass::State:
        case FieldClass::None:
        case FieldClass::Special:
            return FieldResult::kOk;
    }
    return FieldResult::kOk;
}

FieldResult FieldBinder::StoreDefault(const FieldRow& row, std::span<std::uint8_t> record) {
    const platform::Hwnd window = BoundWindow(row.id);
    switch (row.fieldClass) {
        case FieldClass::Choice:
            return Choice(row, record, window).StoreDefault();
        case FieldClass::ButtonGroup:
            return ButtonGroup(row, record, window).StoreDefault();
        case FieldClass::ScaledValue:
            return ScaledValue(row, record, window).StoreDefault();
        case FieldClass::DigitString:
            return DigitString(row, record, window).StoreDefault();
        default:
            return FieldResult::kOk;
    }
}

}  // namespace quendal
