// A check box, or a frame whose first `count` child windows are option buttons, bound to
// in-place byte codes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "codeplug/fields/field_result.h"
#include "platform/window.h"

namespace quendal {

// The values every button group starts with.
inline constexpr std::array<std::uint16_t, 4> kButtonGroupValues{0, 1, 2, 3};

class ButtonGroupField {
public:
    // displayKind of a frame of option buttons; any other kind is a check box.
    static constexpr std::int16_t kFrame = 4;
    static constexpr std::int16_t kCheckBox = 2;

    // The last index below count whose code equals `code`; defaultIndex when none.
    std::int16_t IndexOfCode(std::uint8_t code) const;
    // The last index below count whose value equals `value`; 0 when none.
    std::int16_t IndexOfValue(std::uint16_t value) const;

    // record[offset] AND mask; nullopt when the record does not reach offset.
    std::optional<std::uint8_t> ReadBits() const;
    // Replaces the bits under the mask by those of `code`.
    FieldResult WriteBits(std::uint8_t code);

    // currentIndex := the index of the stored code.
    FieldResult Load();
    // Hides the control when count is 0; else loads, captions the buttons and checks the
    // current one (frame), or captions and checks the check box. kNoEntry when no button of a
    // frame is the current one.
    FieldResult Show();
    // Stores the code of the index of `value`.
    FieldResult SelectByValue(std::uint16_t value);
    // Stores the code of the checked button (frame) or of the check state (check box).
    FieldResult StoreFromControl();
    FieldResult StoreDefault();

    std::span<const std::uint16_t> values = kButtonGroupValues;
    std::span<const std::uint8_t> codes;
    std::int16_t currentIndex = 0;
    std::int16_t defaultIndex = 0;
    std::int16_t count = 2;  // entries (option buttons); 0 hides the control
    std::int16_t displayKind = kCheckBox;
    platform::Hwnd window = 0;
    std::span<const char* const> captions;
    std::uint8_t mask = 0;
    std::span<std::uint8_t> record;
    std::uint16_t offset = 0;

private:
    FieldResult StoreIndex(std::int16_t index);
    std::optional<std::int16_t> CheckedButton() const;
};

}  // namespace quendal
