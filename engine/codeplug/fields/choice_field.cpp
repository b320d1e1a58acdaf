/*
 * Maps a masked group of bits in one record byte to an entry in parallel tables of codes and
 * texts, and back. Show loads the index from the record and fills the control, while the store
 * methods find an index from a text or the default and pass it to StoreIndex, which writes the
 * code. An index is the only link between the two tables, so both must keep the same order.
 */
#include "codeplug/fields/choice_field.h"

#include <string>

#include "codeplug/fields/field_bits.h"
#include "codeplug/fields/field_tables.h"

namespace quendal {

std::int16_t ChoiceField::IndexOfCode(std::uint8_t code) const {
    return detail::LastMatch(codes, count, defaultIndex,
                             [code](std::uint8_t entry) { return entry == code; });
}

std::int16_t ChoiceField::IndexOfText(std::string_view text) const {
    return detail::LastMatch(texts, count, defaultIndex,
                             [text](const char* entry) { return detail::TextEquals(entry, text); });
}

std::optional<std::uint8_t> ChoiceField::ReadBits() const {
    const std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*byte & mask);
}

std::optional<std::uint8_t> ChoiceField::WriteBits(std::uint8_t code) {
    std::uint8_t* const byte = detail::ByteAt(record, offset);
    if (byte == nullptr) {
        return std::nullopt;
    }
    *byte = detail::MergeBits(*byte, code, mask);
    return *byte;
}

FieldResult ChoiceField::Load() {
    const std::optional<std::uint8_t> bits = ReadBits();
    if (!bits) {
        return FieldResult::kOutsideRecord;
    }
    // A code missing from the table is not an error here: the default becomes current and the
    // record keeps its bits.
    currentIndex = IndexOfCode(*bits);
    return FieldResult::kOk;
}

FieldResult ChoiceField::Show() {
    if (count <= 0) {
        platform::ShowWindow(window, false);
        return FieldResult::kOk;
    }
    if (const FieldResult loaded = Load(); loaded != FieldResult::kOk) {
        return loaded;
    }
    // The index may be a default beyond the texts, and an entry may be null, from which a
    // string_view must not be built.
    const bool hasText = detail::InTable(currentIndex, texts.size()) &&
                         texts[static_cast<std::size_t>(currentIndex)] != nullptr;
    const std::string_view text = hasText ? texts[static_cast<std::size_t>(currentIndex)] : "";
    switch (displayKind) {
        case kTextControl:
            // The cut view has no terminator of its own, so it is copied into a string before its
            // c_str is passed on.
            platform::SetWindowText(window, std::string(text.substr(0, kTextControlChars)).c_str());
            break;
        case kEditableCombo:
            platform::ComboReset(window);
            // Set after the reset, because emptying a combo box also clears its edit text.
            platform::SetWindowText(window, std::string(text).c_str());
            AddTexts();
            break;
        case kDropDownList:
            platform::ComboReset(window);
            AddTexts();
            // The entries must be in the list before one can be selected, and the index serves as
            // list position because AddTexts adds them in table order.
            platform::ComboSetCurSel(window, currentIndex);
            break;
        default:
            break;
    }
    return hasText ? FieldResult::kOk : FieldResult::kNoEntry;
}

FieldResult ChoiceField::StoreText(std::string_view text) {
    return StoreIndex(IndexOfText(text));
}

FieldResult ChoiceField::StoreFromControl() {
    return StoreText(platform::GetWindowText(window, kReadChars));
}

FieldResult ChoiceField::StoreDefault() {
    // StoreIndex makes the stored index current, so the earlier one is put back afterwards,
    // whether or not the store succeeded.
    const std::int16_t kept = currentIndex;
    const FieldResult result = StoreIndex(defaultIndex);
    currentIndex = kept;
    return result;
}

// Writes the code of an index and makes it current; nothing changes when either is missing.
FieldResult ChoiceField::StoreIndex(std::int16_t index) {
    if (detail::ByteAt(record, offset) == nullptr) {
        return FieldResult::kOutsideRecord;
    }
    // Tested against the codes, since an index found among the texts need not have a code.
    if (!detail::InTable(index, codes.size())) {
        return FieldResult::kNoEntry;
    }
    currentIndex = index;
    // The result can be ignored because the byte was found to be in the record above.
    WriteBits(codes[static_cast<std::size_t>(index)]);
    return FieldResult::kOk;
}

void ChoiceField::AddTexts() const {
    for (std::size_t i = 0; i < detail::Entries(count, texts.size()); ++i) {
        platform::ComboAddString(window, texts[i]);
    }
}

}  // namespace quendal
