#include "codeplug/fields/button_group_field.h"

#include "codeplug/fields/field_bits.h"
#include "codeplug/fields/field_tables.h"

namespace quendal {

std::int16_t ButtonGroupField::IndexOfCode(std::uint8_t code) const {
    return detail::LastMatch(codes, count, defaultIndex,
                             [code](std::uint8_t entry) { return entry == code; });
}

std::int16_t ButtonGroupField::IndexOfValue(std::uint16_t value) const {
    return detail::LastMatch(values, count, 0,
                             [value](std::uint16_t entry) { return entry == value; });
}

std::optional<std::uint8_t> ButtonGroupField::ReadBits() const {
    const std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*byte & mask);
}

FieldResult ButtonGroupField::WriteBits(std::uint8_t code) {
    std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return FieldResult::kOutsideRecord;
    }
    // The code is masked too, so a code with bits outside the mask cannot reach its neighbours.
    *byte = detail::MergeBits(*byte, code, mask);
    return FieldResult::kOk;
}

FieldResult ButtonGroupField::Load() {
    const std::optional<std::uint8_t> bits = ReadBits();
    if (!bits) {
        return FieldResult::kOutsideRecord;
    }
    currentIndex = IndexOfCode(*bits);
    return FieldResult::kOk;
}

FieldResult ButtonGroupField::Show() {
    if (count <= 0) {
        platform::ShowWindow(window, false);
        return FieldResult::kOk;
    }
    if (const FieldResult loaded = Load(); loaded != FieldResult::kOk) {
        return loaded;
    }
    if (displayKind != kFrame) {
        if (!captions.empty()) {
            platform::SetWindowText(window, captions[0]);
        }
        platform::SetCheck(window, currentIndex != 0 ? 1 : 0);
        return FieldResult::kOk;
    }
    platform::Hwnd button = platform::FirstChild(window);
    for (std::int16_t i = 0; i < count && button != 0; ++i) {
        // A button without a caption keeps the one it has.
        if (detail::InTable(i, captions.size())) {
            platform::SetWindowText(button, captions[static_cast<std::size_t>(i)]);
        }
        if (i == currentIndex) {
            platform::SetCheck(button, 1);
        }
        button = platform::NextSibling(button);
    }
    return currentIndex >= 0 && currentIndex < count ? FieldResult::kOk : FieldResult::kNoEntry;
}

FieldResult ButtonGroupField::SelectByValue(std::uint16_t value) {
    return StoreIndex(IndexOfValue(value));
}

FieldResult ButtonGroupField::StoreFromControl() {
    if (detail::ByteAt(record, offset) == nullptr) {
        return FieldResult::kOutsideRecord;
    }
    if (displayKind != kFrame) {
        // An indeterminate check box counts as checked.
        return StoreIndex(platform::GetCheck(window) != 0 ? 1 : 0);
    }
    const std::optional<std::int16_t> checked = CheckedButton();
    // Mended: with no button checked there is no index to store, so the record stays as it is
    // rather than taking the code of an undefined position.
    if (!checked) {
        return FieldResult::kNothingChecked;
    }
    return StoreIndex(*checked);
}

FieldResult ButtonGroupField::StoreDefault() {
    if (detail::ByteAt(record, offset) == nullptr) {
        return FieldResult::kOutsideRecord;
    }
    if (!detail::InTable(defaultIndex, codes.size())) {
        return FieldResult::kNoEntry;
    }
    return WriteBits(codes[static_cast<std::size_t>(defaultIndex)]);
}

// Writes the code of an index and makes it current; nothing changes when either is missing.
FieldResult ButtonGroupField::StoreIndex(std::int16_t index) {
    if (detail::ByteAt(record, offset) == nullptr) {
        return FieldResult::kOutsideRecord;
    }
    if (!detail::InTable(index, codes.size())) {
        return FieldResult::kNoEntry;
    }
    currentIndex = index;
    return WriteBits(codes[static_cast<std::size_t>(index)]);
}

// The position of the first of the frame's first `count` buttons that answers exactly 1.
std::optional<std::int16_t> ButtonGroupField::CheckedButton() const {
    platform::Hwnd button = platform::FirstChild(window);
    for (std::int16_t i = 0; i < count && button != 0; ++i) {
        if (platform::GetCheck(button) == 1) {
            return i;
        }
        button = platform::NextSibling(button);
    }
    return std::nullopt;
}

}  // namespace quendal
