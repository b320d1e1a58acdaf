// A string of characters packed as 4-bit codes, two to a byte, the first of each pair in the
// high nibble, bound to a text box.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "codeplug/fields/field_result.h"
#include "platform/window.h"

namespace quendal {

// The text of the last DigitStringField load, shared by all digit string fields; valid until
// the next load of any of them.
inline constexpr std::size_t kDigitTextBufferSize = 20;
extern std::array<char, kDigitTextBufferSize> DigitTextBuffer;

class DigitStringField {
public:
    static constexpr std::size_t kReadChars = 19;
    // The longest string a load can hold with its terminator.
    static constexpr std::uint16_t kMaxLoadLength = kDigitTextBufferSize - 1;

    // Clears DigitTextBuffer.
    DigitStringField();

    // The last index below count whose code equals `code`; defaultIndex when none.
    std::int16_t IndexOfCode(std::uint8_t code) const;
    // The last index below count whose text equals `text` exactly; defaultIndex when none.
    std::int16_t IndexOfText(std::string_view text) const;

    // record[offset] AND mask; nullopt when the record does not reach offset.
    std::optional<std::uint8_t> ReadBits() const;
    // Puts v under the mask (0xF0 or 0x0F while a nibble is written).
    FieldResult WriteBits(std::uint8_t v);

    // Packs `length` characters of the text, a position past its end or a character outside
    // the set taking the code of the default index. kNoEntry, and nothing is written, when an
    // index has no code.
    FieldResult StoreText(std::string_view text);
    // Unpacks `length` characters into DigitTextBuffer; a code without a match shows as the
    // default index's character. kOutsideBuffer for a length above kMaxLoadLength; kNoEntry,
    // with the buffer cleared, when an index has no text.
    FieldResult Load();
    FieldResult StoreFromControl();
    FieldResult StoreDefault();
    // Loads, then shows DigitTextBuffer (empty after kNoEntry).
    FieldResult Show();

    std::span<const char* const> texts;   // one one-character text per index
    std::span<const std::uint8_t> codes;  // 4-bit code per index
    std::int16_t currentIndex = 0;
    std::int16_t defaultIndex = 0;
    const char* defaultText = "";
    std::int16_t count = 0;
    platform::Hwnd window = 0;
    std::uint8_t mask = 0;
    std::span<std::uint8_t> record;
    std::uint16_t offset = 0;  // first byte of the packed string
    std::uint16_t length = 0;  // characters (nibbles)
    std::array<char, kDigitTextBufferSize>* textBuffer = &DigitTextBuffer;

private:
    bool ReachesPackedBytes() const;
    std::optional<char> CharacterOf(std::uint8_t code, std::int16_t& index) const;
};

}  // namespace quendal
