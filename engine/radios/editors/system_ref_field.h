// A mode's reference to a signalling system by number (0: none) in the bits of a mask, bound to
// a combo box that lists "None, #0" and then every existing system of a type the reference
// allows, as "type name, #number".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "codeplug/fields/field_result.h"
#include "platform/window.h"

namespace quendal {

class SystemRefField {
public:
    // Entries of the system type list: system numbers 0 to 25.
    static constexpr std::size_t kSystemSlots = 26;
    static constexpr std::size_t kReadChars = 39;
    // The highest number a store writes; a larger one is stored as 0.
    static constexpr int kHighestStored = 7;

    // Every entry of the system type list := 0.
    void ClearSystemTypes();
    // For n from 0 to the maximum: entry n := the type byte when some type index has it as its
    // code, else the code of defaultIndex. Any other n is ignored.
    void SetSystemType(int n, std::uint8_t type);

    // Zero bits below the lowest set bit of the mask: 0 to 7, 8 for a zero mask.
    int MaskShift() const;
    // The number in the bits of the mask; nullopt when the record does not reach offset.
    std::optional<std::uint8_t> ReadBits() const;
    // Puts n, shifted up to the mask, under the mask; the new byte, nullopt when refused.
    std::optional<std::uint8_t> WriteBits(int n);

    // current := the stored number.
    FieldResult Load();
    // Loads, shows the current reference ("None, #0" when its system has no allowed type) and
    // lists "None, #0" and the systems of an allowed type in number order.
    FieldResult Show();
    // The number of the listed system whose text equals `text` exactly; defaultIndex when none.
    int IndexOfText(std::string_view text) const;
    // Stores the number of the control's text (0 when it names no listed system).
    FieldResult StoreFromControl();

    // After system n was deleted: a reference to n becomes 0, one above n one less. The new
    // byte, or 0 when nothing was written.
    std::uint8_t FixSystemRefAfterDelete(int n);
    // After system n changed its type: a reference to n becomes 0. The new byte, or 0 when
    // nothing was written.
    std::uint8_t ClearSystemRefOnTypeChange(int n);

    // "%s, #%d" of the type name of system n and n.
    std::string SystemText(int n) const;

    std::span<const char* const> texts;   // type names by type index
    std::span<const std::uint8_t> codes;  // signalling-system type bytes; index 0 "None", 0x00
    std::int16_t count = 0;               // type indexes
    std::int16_t maximum = 0;             // highest system number held and listed
    std::array<std::uint8_t, kSystemSlots> systemTypes{};
    std::int16_t defaultIndex = 0;
    platform::Hwnd window = 0;
    std::uint8_t current = 0;
    std::uint8_t mask = 0;
    std::span<std::uint8_t> record;
    std::uint16_t offset = 0;

private:
    // The maximum, kept within the system type list.
    int Highest() const;
    // The list entry of system n; the default's code for a number beyond the list.
    std::uint8_t EntryOf(int n) const;
    // The first type index below count whose code equals `code`; defaultIndex when none.
    std::int16_t TypeIndexOf(std::uint8_t code) const;
    std::uint8_t DefaultCode() const;
    std::string Text(std::int16_t typeIndex, int n) const;
};

}  // namespace quendal
