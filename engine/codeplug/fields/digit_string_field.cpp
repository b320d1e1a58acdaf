/*
 * Keeps a string of characters as packed nibbles, two to a byte with the earlier character in the
 * high nibble, using parallel tables of codes and one-character texts. StoreText looks up every
 * character before it writes, and the control and default stores both go through it. Load unpacks
 * into a local array and copies that to the text buffer only when complete, and Show displays the
 * buffer.
 */
#include "codeplug/fields/digit_string_field.h"

#include <vector>

#include "codeplug/fields/field_bits.h"
#include "codeplug/fields/field_tables.h"

namespace quendal {

std::array<char, kDigitTextBufferSize> DigitTextBuffer{};

namespace {

constexpr std::uint8_t kHighNibble = 0xF0;
constexpr std::uint8_t kLowNibble = 0x0F;

}  // namespace

DigitStringField::DigitStringField() {
    // The buffer is at namespace scope, so constructing a field also wipes any text another one
    // left there.
    DigitTextBuffer.fill('\0');
}

std::int16_t DigitStringField::IndexOfCode(std::uint8_t code) const {
    return detail::LastMatch(codes, count, defaultIndex,
                             [code](std::uint8_t entry) { return entry == code; });
}

std::int16_t DigitStringField::IndexOfText(std::string_view text) const {
    return detail::LastMatch(texts, count, defaultIndex,
                             [text](const char* entry) { return detail::TextEquals(entry, text); });
}

std::optional<std::uint8_t> DigitStringField::ReadBits() const {
    const std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*byte & mask);
}

FieldResult DigitStringField::WriteBits(std::uint8_t v) {
    std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return FieldResult::kOutsideRecord;
    }
    *byte = detail::MergeBits(*byte, v, mask);
    return FieldResult::kOk;
}

FieldResult DigitStringField::StoreText(std::string_view text) {
    if (!ReachesPackedBytes()) {
        return FieldResult::kOutsideRecord;
    }
    // Every code is found before the first nibble is written, so a missing one changes nothing.
    std::vector<std::uint8_t> packed(length);
    std::int16_t index = currentIndex;
    for (std::size_t i = 0; i < length; ++i) {
        // Positions past the end of a short text look up an empty text, which gives the default
        // index unless the table lists an empty entry. Characters beyond length are ignored.
        index = IndexOfText(i < text.size() ? text.substr(i, 1) : std::string_view());
        if (!detail::InTable(index, codes.size())) {
            return FieldResult::kNoEntry;
        }
        packed[i] = codes[static_cast<std::size_t>(index)];
    }
    currentIndex = index;
    // WriteBits works on the members offset and mask, so the loop borrows them and both are
    // restored afterwards; a return in between would leave the field pointing elsewhere.
    const std::uint16_t firstByte = offset;
    const std::uint8_t workingMask = mask;
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t code = packed[i];
        // With length 3 and codes 1, 2, 3 the first byte becomes 0x12 and the second gets 3 in its
        // high nibble, its low nibble staying as it was.
        if (i % 2 == 0) {
            mask = kHighNibble;
            WriteBits(static_cast<std::uint8_t>(code << 4));
        } else {
            mask = kLowNibble;
            WriteBits(code);
            // Both nibbles of the byte are done only after an odd position.
            ++offset;
        }
    }
    offset = firstByte;
    mask = workingMask;
    return FieldResult::kOk;
}

FieldResult DigitStringField::Load() {
    // Bounds the writes into the fixed-size array below.
    if (length > kMaxLoadLength) {
        return FieldResult::kOutsideBuffer;
    }
    if (!ReachesPackedBytes()) {
        return FieldResult::kOutsideRecord;
    }
    // Cleared only after both range checks, so those failures keep the earlier text while an
    // unknown entry leaves an empty one.
    textBuffer->fill('\0');
    std::array<char, kDigitTextBufferSize> text{};
    std::int16_t index = currentIndex;
    for (std::size_t i = 0; i < length; i += 2) {
        const std::uint8_t byte = record[offset + i / 2];
        // The low nibble is looked up first, so the high nibble gives the last index found.
        if (i + 1 < length) {
            // Skipped for the last byte of an odd length, whose low nibble is not part of the
            // string.
            const std::optional<char> low = CharacterOf(byte & kLowNibble, index);
            if (!low) {
                return FieldResult::kNoEntry;
            }
            text[i + 1] = *low;
        }
        const std::optional<char> high = CharacterOf(byte >> 4, index);
        if (!high) {
            return FieldResult::kNoEntry;
        }
        text[i] = *high;
    }
    // For an even length this is the index of the last character but one, whereas StoreText leaves
    // that of the last.
    currentIndex = index;
    *textBuffer = text;
    return FieldResult::kOk;
}

FieldResult DigitStringField::StoreFromControl() {
    return StoreText(platform::GetWindowText(window, kReadChars));
}

FieldResult DigitStringField::StoreDefault() {
    return StoreText(defaultText != nullptr ? defaultText : "");
}

FieldResult DigitStringField::Show() {
    const FieldResult loaded = Load();
    // A missing entry still reaches the window, which then shows the emptied buffer instead of
    // stale text.
    if (loaded != FieldResult::kOk && loaded != FieldResult::kNoEntry) {
        return loaded;
    }
    platform::SetWindowText(window, textBuffer->data());
    return loaded;
}

bool DigitStringField::ReachesPackedBytes() const {
    // Rounds up, so 3 characters need 2 bytes.
    return detail::Reaches(record, offset, (static_cast<std::size_t>(length) + 1) / 2);
}

// The first character of the text of the code's index, which goes into `index`; nullopt when
// that index has no text.
std::optional<char> DigitStringField::CharacterOf(std::uint8_t code, std::int16_t& index) const {
    // Set even when the lookup fails; Load passes a local, so currentIndex is not affected then.
    index = IndexOfCode(code);
    if (!detail::InTable(index, texts.size()) ||
        texts[static_cast<std::size_t>(index)] == nullptr) {
        return std::nullopt;
    }
    return texts[static_cast<std::size_t>(index)][0];
}

}  // namespace quendal
