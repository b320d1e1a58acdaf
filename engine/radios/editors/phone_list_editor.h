// Binds the Phone List window's controls to one phone entry (area 5) at a time and stores them
// back: the digits, the display choice and the alias.
//
// Entry byte 0: display choice in bits 7-6 (0x00 "Phone Entry", 0xC0 "Phone Num", 0x40
// "Alias"), the entry's number or its alias number minus 1 in bits 5-0; byte 1: digit count;
// bytes 2 to 9: 16 digit codes, two per byte, high half first.
#pragma once

#include <array>
#include <cstdint>

#include "codeplug/byte_record.h"
#include "codeplug/codeplug_memory.h"
#include "platform/window.h"
#include "radios/editors/alias_selector_field.h"
#include "radios/editors/field_table.h"

namespace quendal {

// Field identifiers of the phone list; any other identifier binds as the display choice and
// stores the digit count only.
enum PhoneField : int {
    kPhoneDigitsField = 1,
    kPhoneDisplayField = 2,
    kPhoneAliasField = 3,
};

// Results of a store.
inline constexpr int kPhoneStored = 0;
inline constexpr int kPhoneNothingStored = 1;

class PhoneListEditor {
public:
    static constexpr int kPositions = 25;  // entry positions 0 to 24; the list uses 1 to 9
    static constexpr int kMaxDigits = 16;

    PhoneListEditor();

    // Binds the window to the field of entry position [entry] and shows the record's value;
    // 1, or 0 (nothing done) for a position outside 0 to 24.
    int InitPhoneField(int field, platform::Hwnd window, int entry, ByteRecord& record);
    // Stores the field of position [entry] from the control bound last to it. Every store
    // reads the digits box bound to field 1 of the position: kPhoneNothingStored, with the
    // record unchanged, when it holds no digit; else the count and the field are stored and
    // the result is kPhoneStored.
    int StorePhoneField(int field, int entry, ByteRecord& record);

    // The alias number (1 to 64) when the display choice is "Alias", else -1.
    static int PhoneAliasIndex(const ByteRecord& record);
    // Byte 0 AND 0x3F.
    static int ReadAliasBits(const ByteRecord& record);
    // Bits 5-0 of byte 0 := n - 1; callers pass the entry's number plus 1.
    static void SetPhoneEntryNumber(int n, ByteRecord& record);
    // Writes its own number into every live phone entry that shows no alias, as after a
    // deletion from a list.
    static void RenumberPhoneEntries(CodeplugMemory& memory);

private:
    struct Position {
        FieldBinder fields;  // digits, display choice and digit count
        AliasSelectorField alias;
    };

    std::array<Position, kPositions> positions_;
};

}  // namespace quendal
