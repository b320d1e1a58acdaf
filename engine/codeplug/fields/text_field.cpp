/*
 * Copies text between a text box and a fixed run of record bytes. Stores cut long text and pad
 * short text; loads go through a buffer that the fields share by default, and Show passes it to
 * the box. A loaded text must therefore be used before another field loads or is constructed.
 */
#include "codeplug/fields/text_field.h"

#include <algorithm>

#include "codeplug/fields/field_bits.h"

namespace quendal {

std::array<char, kFieldTextBufferSize> FieldTextBuffer{};

TextField::TextField() {
    FieldTextBuffer.fill('\0');
}

FieldResult TextField::StoreText(std::string_view text) {
    if (!detail::Reaches(record, offset, length)) {
        return FieldResult::kOutsideRecord;
    }
    const std::span<std::uint8_t> bytes = record.subspan(offset, length);
    // "ABC" with length 5 and fillByte 0xFF becomes 41 42 43 FF FF.
    const std::size_t copied = std::min(text.size(), bytes.size());
    std::copy_n(text.begin(), copied, bytes.begin());
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(copied), bytes.end(), fillByte);
    return FieldResult::kOk;
}

FieldResult TextField::StoreFromControl() {
    return StoreText(platform::GetWindowText(window, kReadChars));
}

FieldResult TextField::Load() {
    if (length > kMaxLoadLength) {
        return FieldResult::kOutsideBuffer;
    }
    if (!detail::Reaches(record, offset, length)) {
        return FieldResult::kOutsideRecord;
    }
    // Clearing first leaves a zero after the at most 19 copied bytes, which Show needs as
    // terminator.
    textBuffer->fill('\0');
    const std::span<const std::uint8_t> bytes = record.subspan(offset, length);
    std::transform(bytes.begin(), bytes.end(), textBuffer->begin(),
                   [](std::uint8_t byte) { return static_cast<char>(byte); });
    return FieldResult::kOk;
}

FieldResult TextField::Show() {
    if (const FieldResult loaded = Load(); loaded != FieldResult::kOk) {
        return loaded;
    }
    platform::SetWindowText(window, textBuffer->data());
    return FieldResult::kOk;
}

}  // namespace quendal
