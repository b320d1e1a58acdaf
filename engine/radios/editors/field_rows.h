// Builders of field rows, shared by the editors' tables.
#pragma once

#include <cstdint>
#include <span>

#include "radios/editors/field_table.h"

namespace quendal {

using Texts = std::span<const char* const>;
using Codes = std::span<const std::uint8_t>;

// Check boxes store 0x00 and their mask.
template <std::uint8_t Mask>
inline constexpr std::uint8_t kCheckCodes[] = {0x00, Mask};

// The row holds views of `texts` and `codes`, not copies, so both arrays must outlive every table
// that takes the row.
constexpr FieldRow ChoiceRow(std::int16_t id, std::uint16_t offset, std::uint8_t mask, Texts texts,
                             Codes codes, std::int16_t defaultIndex = 0,
                             std::int16_t displayKind = ChoiceField::kEditableCombo) {
    // Designated initialisers must follow the member order of FieldRow. Members not named here,
    // such as `length` and `kinds`, keep their defaults.
    return {.id = id,
            .fieldClass = FieldClass::Choice,
            .offset = offset,
            .mask = mask,
            .texts = texts,
            .codes = codes,
            .defaultIndex = defaultIndex,
            .displayKind = displayKind};
}

// A check box (captioned from its one text) or a frame of option buttons.
constexpr FieldRow GroupRow(std::int16_t id, std::uint16_t offset, std::uint8_t mask,
                            Texts captions, Codes codes,
                            std::int16_t displayKind = ButtonGroupField::kCheckBox,
                            std::int16_t defaultIndex = 0) {
    return {.id = id,
            .fieldClass = FieldClass::ButtonGroup,
            .offset = offset,
            .mask = mask,
            .texts = captions,
            .codes = codes,
            .defaultIndex = defaultIndex,
            .displayKind = displayKind};
}

// A check box whose mask is its second code.
constexpr FieldRow CheckRow(std::int16_t id, std::uint16_t offset, Codes codes, Texts caption,
                            std::int16_t defaultIndex = 0) {
    // `codes` needs at least two entries, as codes[1] becomes the mask: kCheckCodes<0x40> gives
    // mask 0x40 and the byte values 0x00 and 0x40.
    return GroupRow(id, offset, codes[1], caption, codes, ButtonGroupField::kCheckBox,
                    defaultIndex);
}

// The mask is passed in because no single code of a frame need cover all its bits: codes 0x01 and
// 0x02, for instance, need mask 0x03.
constexpr FieldRow FrameRow(std::int16_t id, std::uint16_t offset, std::uint8_t mask,
                            Texts captions, Codes codes, std::int16_t defaultIndex = 0) {
    return GroupRow(id, offset, mask, captions, codes, ButtonGroupField::kFrame, defaultIndex);
}

// A scaled row has no texts or codes; the binder copies `step` and `defaultValue` into the field
// instead.
constexpr FieldRow ScaledRow(std::int16_t id, std::uint16_t offset, std::uint8_t mask, double step,
                             double defaultValue) {
    FieldRow row;
    row.id = id;
    row.fieldClass = FieldClass::ScaledValue;
    row.offset = offset;
    row.mask = mask;
    row.step = step;
    row.defaultValue = defaultValue;
    return row;
}

}  // namespace quendal
