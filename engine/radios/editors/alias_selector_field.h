// The binding of one combo box to the alias bits of one record: the bits hold the alias number
// minus 1, the combo box shows the alias name and lists every alias name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "codeplug/fields/field_result.h"
#include "platform/window.h"

namespace quendal {

class AliasSelectorField {
public:
    static constexpr std::size_t kReadChars = 19;

    // current := ((record byte AND mask) >> shift) + 1; a number above `highest` becomes 0.
    FieldResult Load();
    // Loads, trims every name, shows the current alias's name (the empty name of slot 0 when
    // there is none) and lists the names of the aliases 1 to 24 that are not empty.
    FieldResult Show();
    // Stores the slot of the combo box's text (without leading and trailing spaces) minus 1;
    // a text that names no alias gives slot 0, which sets every bit of the mask.
    FieldResult StoreFromControl();

    // The first slot 0 to `highest` whose name equals the text exactly; none: defaultSlot.
    std::int16_t IndexOfName(std::string_view text) const;
    // (record byte AND mask) >> shift; nullopt when the record does not reach the offset.
    std::optional<std::uint8_t> ReadBits() const;
    // byte := ((value << shift) AND mask) OR (byte AND NOT mask).
    FieldResult WriteBits(int value);

    platform::Hwnd window = 0;
    std::uint8_t current = 0;
    std::uint8_t mask = 0;
    std::span<std::uint8_t> record;
    std::uint16_t offset = 0;
    std::int16_t defaultSlot = 0;
    std::int16_t highest = 0;  // the owner sets it; 0 accepts no alias
};

}  // namespace quendal
