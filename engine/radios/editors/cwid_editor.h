// Binds the repeater's CWID controls to the fields of its CWID record (area 8, 15 bytes: the
// option byte, a spare byte, 12 text bytes and the checksum) and gives the record its
// defaults.
#pragma once

#include <cstdint>
#include <span>

#include "platform/window.h"
#include "radios/editors/field_table.h"

namespace quendal {

enum CwidField : std::int16_t {
    kCwidInterval = 200,
    kCwidInterruptible = 201,
    kCwidTone = 202,
    kCwidSpeaker = 203,
    kCwidStrip = 204,
    kCwidOperation = 205,
    kCwidText = 206,
};

class CwidEditor {
public:
    CwidEditor();

    // Ids 200 to 206: binds the control to the field and shows the record's value; any other
    // id is ignored. Always 1.
    int InitCwidField(std::int16_t id, platform::Hwnd window, std::span<std::uint8_t> record);
    // Ids 200 to 206: stores the field from the control bound last to it; any other id is
    // ignored. Always 1.
    int StoreCwidField(std::int16_t id, std::span<std::uint8_t> record);
    // Spaces over the CWID entry length, then the option defaults (byte 0 becomes 0xF2).
    void SetDefaultCwid(std::span<std::uint8_t> record);

private:
    FieldTable table_;
    FieldBinder fields_;
};

}  // namespace quendal
