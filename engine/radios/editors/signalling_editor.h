// Binds the Signalling Systems window's controls to the fields of one signalling-system record
// at a time by field identifier, stores them back, and gives a record the defaults of its type.
//
// The editor holds no record: every call gets the bytes of the system's entry, as many as the
// signalling-system entry length in force. Between calls it keeps the control bound last to
// each identifier, the type list index that a type without a match takes, and the default
// tones (tones C and D default to 0.0 Hz once ZVRK defaults have been given).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "codeplug/fields/field_result.h"
#include "codeplug/tone_frequency_field.h"
#include "platform/window.h"
#include "radios/editors/field_table.h"
#include "radios/editors/signalling_fields.h"

namespace quendal {

class SignallingEditor {
public:
    // The portable's configuration with the rows of `overrides` in place of its own (see
    // SignallingOverrides).
    explicit SignallingEditor(std::span<const FieldRow> overrides = {});

    // Binds the control to the field of the identifier and shows the record's value in it.
    // Identifiers without a field are ignored (kOk).
    FieldResult InitSignallingField(std::int16_t id, platform::Hwnd window,
                                    std::span<std::uint8_t> record);
    // Stores the field from the control bound last to the identifier. `text` is the text given
    // with the call, read only where StoreReadsText says so: a call type with an alarm text
    // (id 13) and the generic bytes (ids 30 to 91), which store the text and not the control.
    FieldResult StoreSignallingField(std::int16_t id, std::string_view text,
                                     std::span<std::uint8_t> record);
    // Clears the record and gives it the type named and that type's defaults for the radio kind
    // (1 mobile, any other value as portable and repeater). A name not in this kind's type list
    // keeps the type default index and gets only the common defaults.
    void SetDefaultSignalling(std::string_view typeName, std::span<std::uint8_t> record,
                              std::uint16_t radioKind);
    // Binds generic byte `index` (0 to 61, record byte index + 1) and shows its two digits;
    // kNoEntry, with nothing bound, for another index.
    FieldResult SetGenericByte(int index, platform::Hwnd window, std::span<std::uint8_t> record);

    static bool StoreReadsText(std::int16_t id);

    platform::Hwnd BoundWindow(std::int16_t id) const { return fields_.BoundWindow(id); }
    // The type list index stored for a type text or byte without a match.
    std::int16_t typeDefaultIndex() const { return typeDefaultIndex_; }

private:
    // The type row with the type default index in force.
    FieldRow TypeRow() const;
    ToneFrequencyField& Tone(const FieldRow& row, std::span<std::uint8_t> record,
                             platform::Hwnd window);
    FieldResult StoreCallType(std::string_view text, std::span<std::uint8_t> record);
    FieldResult StoreDefault(std::int16_t id, std::span<std::uint8_t> record);

    FieldTable table_;
    FieldBinder fields_;
    ToneFrequencyField tone_;
    std::int16_t typeDefaultIndex_ = 0;
    std::array<double, kToneCount> toneDefaults_{};
};

}  // namespace quendal
