/*
 * Converts squelch codes between the big-endian word in the record, the table of predefined codes
 * and the three digits in the combo box. Load goes from the word through IndexOfCode to
 * currentIndex and shownNumber, and Show puts those digits in the window. StoreFromControl runs
 * the other way and writes only table codes, so a typed code between two entries is rounded up to
 * the next one.
 */
#include "codeplug/dqy_code_field.h"

#include <cstdio>
#include <optional>
#include <string>

#include "codeplug/code_words.h"
#include "codeplug/fields/field_tables.h"
#include "codeplug/fields/numeric_bit_field.h"

namespace quendal {
namespace {

// "%03d" of a shown number.
std::string Digits(std::uint16_t number) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", static_cast<int>(number));
    return text;
}

}  // namespace

std::uint16_t DqyCodeField::CodeOfNumber(std::uint16_t d) {
    // Each decimal digit becomes one octal digit: 754 gives 7*64 + 5*8 + 4 = 492, and NumberOfCode
    // turns 492 back into 754. A thousands digit weighs 512, and even 65535 gives 33629, which
    // fits the 16-bit result.
    const unsigned n = d;
    return static_cast<std::uint16_t>(((n / 1000) * 8 + (n / 100) % 10) * 64 + ((n / 10) % 10) * 8 +
                                      n % 10);
}

std::uint16_t DqyCodeField::NumberOfCode(std::uint16_t code) {
    const unsigned c = code;
    return static_cast<std::uint16_t>((c / 64) * 100 + ((c / 8) % 8) * 10 + c % 8);
}

std::int16_t DqyCodeField::IndexOfCode(std::uint16_t code) const {
    for (std::size_t i = 0; i < detail::Entries(count, codeTable.size()); ++i) {
        // The first hit is the nearest code at or above only while the table is in ascending
        // order.
        if (codeTable[i] >= code) {
            return static_cast<std::int16_t>(i);
        }
    }
    return defaultIndex;
}

FieldResult DqyCodeField::Load() {
    const std::optional<std::uint16_t> word = detail::ReadWord(record, offset);
    if (!word) {
        return FieldResult::kOutsideRecord;
    }
    const std::int16_t index = IndexOfCode(*word);
    // Also catches a defaultIndex that lies outside the table.
    if (!detail::InTable(index, codeTable.size())) {
        return FieldResult::kNoEntry;
    }
    currentIndex = index;
    shownNumber = NumberOfCode(codeTable[static_cast<std::size_t>(index)]);
    return FieldResult::kOk;
}

FieldResult DqyCodeField::Show() {
    if (const FieldResult loaded = Load(); loaded != FieldResult::kOk) {
        return loaded;
    }
    platform::SetWindowText(window, Digits(shownNumber).c_str());
    for (std::size_t i = 0; i < detail::Entries(count, codeTable.size()); ++i) {
        platform::ComboAddString(window, Digits(NumberOfCode(codeTable[i])).c_str());
    }
    return FieldResult::kOk;
}

FieldResult DqyCodeField::StoreFromControl() {
    // Checked before the window is read, so a refused store leaves control, members and record
    // unchanged.
    if (!detail::Reaches(record, offset, detail::kWordBytes)) {
        return FieldResult::kOutsideRecord;
    }
    // The digits as NumericBitField reads them; a negative number (a typed "-5") lies above
    // every table code and so takes the default, as an empty text does.
    const std::int16_t d =
        NumericBitField::ParseDigits(platform::GetWindowText(window, kReadChars));
    const std::uint16_t typed = CodeOfNumber(static_cast<std::uint16_t>(d));
    const std::int16_t index = IndexOfCode(typed);
    if (!detail::InTable(index, codeTable.size())) {
        return FieldResult::kNoEntry;
    }
    // Keeps the code as typed, which can differ from the table code stored below.
    code = typed;
    currentIndex = index;
    const std::uint16_t stored = codeTable[static_cast<std::size_t>(index)];
    shownNumber = NumberOfCode(stored);
    platform::SetWindowText(window, Digits(shownNumber).c_str());
    detail::WriteWord(record, offset, stored);
    return FieldResult::kOk;
}

}  // namespace quendal
