/*
 * Translates between a system number kept in some bits of a record byte and the text of a combo
 * box. The type list must be cleared and filled before Show, which builds one text per listed
 * system. StoreFromControl builds the same texts again and compares them with the control, so
 * types and names must not change in between. Record access goes through ReadBits and WriteBits,
 * which refuse an offset outside the record.
 */
#include "radios/editors/system_ref_field.h"

#include <algorithm>
#include <cstdio>

#include "codeplug/fields/field_bits.h"
#include "codeplug/fields/field_tables.h"

namespace quendal {

void SystemRefField::ClearSystemTypes() {
    systemTypes.fill(0);
}

void SystemRefField::SetSystemType(int n, std::uint8_t type) {
    // Mended: a negative number (or one beyond the list) is ignored instead of indexing the
    // list with it.
    if (n < 0 || n > Highest()) {
        return;
    }
    const std::span<const std::uint8_t> allowed = codes.first(detail::Entries(count, codes.size()));
    // A type outside the allowed codes becomes the default code. With "None" (0x00) as the
    // default, the slot then counts as empty and is left out of the list.
    systemTypes[static_cast<std::size_t>(n)] =
        std::ranges::find(allowed, type) != allowed.end() ? type : DefaultCode();
}

int SystemRefField::MaskShift() const {
    return detail::MaskShift(mask);
}

std::optional<std::uint8_t> SystemRefField::ReadBits() const {
    const std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>((*byte & mask) >> MaskShift());
}

std::optional<std::uint8_t> SystemRefField::WriteBits(int n) {
    std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return std::nullopt;
    }
    // Only the low eight bits of n are used. With mask 0x38, number 5 is shifted by 3 and lands as
    // 0x28.
    const auto number = static_cast<std::uint16_t>(static_cast<unsigned>(n) & 0xFFu);
    *byte = detail::MergeBits(*byte, detail::ShiftToMask(number, mask), mask);
    return *byte;
}

FieldResult SystemRefField::Load() {
    const std::optional<std::uint8_t> bits = ReadBits();
    if (!bits) {
        return FieldResult::kOutsideRecord;
    }
    current = *bits;
    return FieldResult::kOk;
}

FieldResult SystemRefField::Show() {
    if (const FieldResult loaded = Load(); loaded != FieldResult::kOk) {
        return loaded;
    }
    platform::ComboReset(window);
    const std::int16_t shown = TypeIndexOf(EntryOf(current));
    // A stored 3 whose slot holds no allowed type would read "None, #3", a text that is not in the
    // list. Resetting current gives "None, #0"; the record keeps its 3 until a store.
    if (shown == 0) {
        current = 0;
    }
    platform::SetWindowText(window, Text(shown, current).c_str());
    for (int n = 0; n <= Highest(); ++n) {
        // Empty slots are skipped, so a list position is not a system number: with systems 1 and 3
        // listed, three texts stand for 0, 1 and 3. This is why a store goes by text.
        if (n == 0 || EntryOf(n) != 0) {
            platform::ComboAddString(window, SystemText(n).c_str());
        }
    }
    return FieldResult::kOk;
}

int SystemRefField::IndexOfText(std::string_view text) const {
    for (int n = 0; n <= Highest(); ++n) {
        // Mended: only the texts the list offers name a system, so a typed "None, #3" cannot
        // refer the mode to a system of a type the reference does not allow.
        const bool listed = n == 0 || EntryOf(n) != 0;
        if (listed && SystemText(n) == text) {
            return n;
        }
    }
    return defaultIndex;
}

FieldResult SystemRefField::StoreFromControl() {
    int n = IndexOfText(platform::GetWindowText(window, kReadChars));
    // The list can reach number 25, but a store takes at most 7; choosing system 8 therefore
    // writes 0, no reference.
    if (n < 0 || n > kHighestStored) {
        n = 0;
    }
    return WriteBits(n) ? FieldResult::kOk : FieldResult::kOutsideRecord;
}

std::uint8_t SystemRefField::FixSystemRefAfterDelete(int n) {
    const std::optional<std::uint8_t> stored = ReadBits();
    // Mended: there is no system 0 or below to delete, so no reference moves for one.
    if (!stored || n < 1) {
        return 0;
    }
    if (*stored == n) {
        return WriteBits(0).value_or(0);
    }
    // Systems above the deleted one move down by one, and the reference follows its system: after
    // deleting 3, a stored 5 becomes 4, while a stored 2 stays.
    if (*stored > n) {
        return WriteBits(*stored - 1).value_or(0);
    }
    return 0;
}

std::uint8_t SystemRefField::ClearSystemRefOnTypeChange(int n) {
    const std::optional<std::uint8_t> stored = ReadBits();
    // A type change renumbers nothing, so references to other systems stay as they are.
    if (!stored || n < 1 || *stored != n) {
        return 0;
    }
    return WriteBits(0).value_or(0);
}

std::string SystemRefField::SystemText(int n) const {
    return Text(TypeIndexOf(EntryOf(n)), n);
}

int SystemRefField::Highest() const {
    // Keeps loops and indexing inside the 26 slots: a maximum of 40 acts as 25, and a negative one
    // as 0, which leaves just "None".
    return std::clamp<int>(maximum, 0, static_cast<int>(kSystemSlots) - 1);
}

std::uint8_t SystemRefField::EntryOf(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= kSystemSlots) {
        return DefaultCode();
    }
    return systemTypes[static_cast<std::size_t>(n)];
}

std::int16_t SystemRefField::TypeIndexOf(std::uint8_t code) const {
    const std::span<const std::uint8_t> types = codes.first(detail::Entries(count, codes.size()));
    const auto match = std::ranges::find(types, code);
    // The position in codes is also the index into texts, so both tables must keep the same order.
    // If a code occurs twice, the first one wins.
    return match != types.end() ? static_cast<std::int16_t>(match - types.begin()) : defaultIndex;
}

std::uint8_t SystemRefField::DefaultCode() const {
    // A default index outside the table gives 0, the value the list treats as an empty slot.
    return detail::InTable(defaultIndex, codes.size())
               ? codes[static_cast<std::size_t>(defaultIndex)]
               : std::uint8_t{0};
}

std::string SystemRefField::Text(std::int16_t typeIndex, int n) const {
    const char* const name = detail::InTable(typeIndex, texts.size())
                                 ? texts[static_cast<std::size_t>(typeIndex)]
                                 : nullptr;
    char text[48];
    // A type without a name still gives a text such as ", #4". Names too long for the buffer are
    // cut, with the terminator kept.
    std::snprintf(text, sizeof text, "%s, #%d", name != nullptr ? name : "", n);
    return text;
}

}  // namespace quendal
