// The digital squelch (DQY and INV.DQY) code of a mode: a 3-digit octal code, typed and shown as
// decimal digits, stored as a 16-bit big-endian binary number; the combo box lists the
// predefined codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "codeplug/fields/field_result.h"
#include "codeplug/squelch_tables.h"
#include "platform/window.h"

namespace quendal {

class DqyCodeField {
public:
    static constexpr std::size_t kReadChars = 19;

    // The code whose octal digits are the decimal digits of d (digits 8 and 9 taken at face
    // value): 24 gives 024.
    static std::uint16_t CodeOfNumber(std::uint16_t d);
    // The number whose decimal digits are the octal digits of a code of up to three digits.
    static std::uint16_t NumberOfCode(std::uint16_t code);

    // The first index below count whose table code is not below `code`; defaultIndex when all
    // are below.
    std::int16_t IndexOfCode(std::uint16_t code) const;
    // currentIndex := the index of the stored code; shownNumber := the digits of its table
    // code. `code` is not changed. kNoEntry when the index names no table code.
    FieldResult Load();
    // Loads, shows "%03d" of shownNumber, then adds every table code to the list (the caller
    // clears the list beforehand).
    FieldResult Show();
    // Parses the typed digits, then stores and shows the first table code at or above them
    // (the default code above the last one).
    FieldResult StoreFromControl();

    std::span<const std::uint16_t> codeTable = DqyCodeTable;
    std::uint16_t code = 0;         // binary code of the last conversion
    std::uint16_t shownNumber = 0;  // decimal number whose digits are the octal digits shown
    std::int16_t count = static_cast<std::int16_t>(kDqyCodeCount);
    std::int16_t defaultIndex = 0;  // 023
    std::int16_t currentIndex = 0;
    platform::Hwnd window = 0;
    std::span<std::uint8_t> record;
    std::uint16_t offset = 0;
};

}  // namespace quendal
