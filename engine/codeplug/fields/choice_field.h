// A list of texts, each with an in-place byte code, bound to a text control or a combo box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "codeplug/fields/field_result.h"
#include "platform/window.h"

namespace quendal {

class ChoiceField {
public:
    // displayKind values; any other kind is loaded but not shown.
    static constexpr std::int16_t kTextControl = 0;
    static constexpr std::int16_t kEditableCombo = 2;
    static constexpr std::int16_t kDropDownList = 3;
    // Characters read from the control, and shown by a text control.
    static constexpr std::size_t kReadChars = 24;
    static constexpr std::size_t kTextControlChars = 19;

    // The last index below count whose code equals `code`; defaultIndex when none.
    std::int16_t IndexOfCode(std::uint8_t code) const;
    // The last index below count whose text equals `text` exactly; defaultIndex when none.
    std::int16_t IndexOfText(std::string_view text) const;

    // record[offset] AND mask; nullopt when the record does not reach offset.
    std::optional<std::uint8_t> ReadBits() const;
    // Replaces the bits under the mask by those of `code`; the new byte, nullopt when refused.
    std::optional<std::uint8_t> WriteBits(std::uint8_t code);

    // currentIndex := the index of the stored code.
    FieldResult Load();
    // Hides the control when count is 0; else loads and fills the control by displayKind.
    // kNoEntry when the loaded index has no text (the control then shows an empty text).
    FieldResult Show();
    // Stores the code of the text's index (the default's when the text is not listed).
    FieldResult StoreText(std::string_view text);
    FieldResult StoreFromControl();
    // Stores the default code; currentIndex is unchanged.
    FieldResult StoreDefault();

    std::span<const char* const> texts;
    std::span<const std::uint8_t> codes;
    std::int16_t currentIndex = 0;
    std::int16_t defaultIndex = 0;
    std::int16_t count = 0;  // entries; 0 hides the control
    std::int16_t displayKind = kEditableCombo;
    platform::Hwnd window = 0;
    std::uint8_t mask = 0;
    std::span<std::uint8_t> record;
    std::uint16_t offset = 0;

private:
    FieldResult StoreIndex(std::int16_t index);
    void AddTexts() const;
};

}  // namespace quendal
