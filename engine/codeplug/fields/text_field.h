// A fixed-length text padded with a fill byte, bound to a text box.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "codeplug/fields/field_result.h"
#include "platform/window.h"

namespace quendal {

// The text of the last TextField load, shared by all text fields; valid until the next load of
// any of them.
inline constexpr std::size_t kFieldTextBufferSize = 20;
extern std::array<char, kFieldTextBufferSize> FieldTextBuffer;

class TextField {
public:
    static constexpr std::size_t kReadChars = 19;
    // The longest text a load can hold with its terminator.
    static constexpr std::uint16_t kMaxLoadLength = kFieldTextBufferSize - 1;

    // Clears FieldTextBuffer.
    TextField();

    // Writes the text's first `length` characters, then fillByte up to `length` bytes.
    FieldResult StoreText(std::string_view text);
    FieldResult StoreFromControl();
    // Copies the `length` bytes, fill bytes included, into the cleared FieldTextBuffer.
    // kOutsideBuffer for a length above kMaxLoadLength.
    FieldResult Load();
    // Loads, then shows FieldTextBuffer.
    FieldResult Show();

    platform::Hwnd window = 0;
    std::span<std::uint8_t> record;
    std::uint8_t fillByte = 0;
    std::uint16_t offset = 0;
    std::uint16_t length = 0;  // bytes
    std::array<char, kFieldTextBufferSize>* textBuffer = &FieldTextBuffer;
};

}  // namespace quendal
