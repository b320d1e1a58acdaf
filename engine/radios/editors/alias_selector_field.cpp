/*
 * Moves an alias number between the masked bits of a record byte and a combo box. Show loads the
 * number, trims the shared names in place and fills the box; StoreFromControl reads the box's text
 * back, looks it up and writes the slot minus 1. Both need window, record, mask, offset and
 * highest set beforehand. When the record does not reach the offset they return kOutsideRecord,
 * with box and record unchanged.
 */
#include "radios/editors/alias_selector_field.h"

#include <algorithm>
#include <string>

#include "codeplug/area_table.h"
#include "codeplug/fields/field_bits.h"
#include "radios/editors/alias_names.h"

namespace quendal {

FieldResult AliasSelectorField::Load() {
    const std::optional<std::uint8_t> bits = ReadBits();
    if (!bits) {
        return FieldResult::kOutsideRecord;
    }
    const int number = *bits + 1;
    // With mask 0x3F, a byte of 0x45 gives bits 5 and so number 6. All six bits set give 64, which
    // becomes 0 when highest is 24.
    current = static_cast<std::uint8_t>(number > highest ? 0 : number);
    return FieldResult::kOk;
}

FieldResult AliasSelectorField::Show() {
    if (const FieldResult loaded = Load(); loaded != FieldResult::kOk) {
        return loaded;
    }
    platform::ComboReset(window);
    // The names are trimmed before the current one is shown, so that the text shown is the
    // name as listed and a store of the unchanged box finds it again.
    for (int slot = 1; slot <= kHighestAlias; ++slot) {
        TrimTrailingSpaces(AliasNameTable.slots[static_cast<std::size_t>(slot)]);
        TrimLeadingSpaces(AliasNameTable.slots[static_cast<std::size_t>(slot)]);
    }
    platform::SetWindowText(window, std::string(AliasName(current)).c_str());
    for (int slot = 1; slot <= kHighestAlias; ++slot) {
        if (const std::string name(AliasName(slot)); !name.empty()) {
            platform::ComboAddString(window, name.c_str());
        }
    }
    return FieldResult::kOk;
}

FieldResult AliasSelectorField::StoreFromControl() {
    const std::string text = platform::GetWindowText(window, kReadChars);
    return WriteBits(IndexOfName(TrimSpaces(text)) - 1);
}

std::int16_t AliasSelectorField::IndexOfName(std::string_view text) const {
    const int last = std::min<int>(highest, kHighestAlias);
    // Starting at slot 0 lets an empty text find the empty name there before an unused slot
    // further up; of two equal names the lower slot wins.
    for (int slot = 0; slot <= last; ++slot) {
        if (AliasName(slot) == text) {
            return static_cast<std::int16_t>(slot);
        }
    }
    return defaultSlot;
}

std::optional<std::uint8_t> AliasSelectorField::ReadBits() const {
    const std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>((*byte & mask) >> detail::MaskShift(mask));
}

FieldResult AliasSelectorField::WriteBits(int value) {
    std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return FieldResult::kOutsideRecord;
    }
    // Only the low 8 bits take part, so any value stays within the mask.
    const auto bits = static_cast<std::uint8_t>(static_cast<unsigned>(value) & 0xFFu);
    *byte = detail::MergeBits(*byte, detail::ShiftToMask(bits, mask), mask);
    return FieldResult::kOk;
}

}  // namespace quendal
