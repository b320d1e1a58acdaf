// Binds the Mode window's controls to the fields of one mode record (area 3) at a time by mode
// field identifier and stores them back, and carries the bit operations other parts of the
// library use on mode records.
//
// The simple fields go through the field table and the shared binder; the fields with several
// steps (frequencies and their channel steps, squelch types and codes, system references, the
// alias, the channel type and the display choice) are named cases of the editor.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "codeplug/byte_record.h"
#include "codeplug/codeplug_memory.h"
#include "codeplug/dqy_code_field.h"
#include "codeplug/frequency_field.h"
#include "codeplug/tqy_code_field.h"
#include "platform/window.h"
#include "radios/editors/alias_selector_field.h"
#include "radios/editors/field_table.h"
#include "radios/editors/mode_field_table.h"
#include "radios/editors/system_ref_field.h"

namespace quendal {

// Frequency kind of the synthesizer choice: the receive field; any other value the transmit.
inline constexpr int kReceiveSynthesizer = 4;

class ModeEditor {
public:
    explicit ModeEditor(const ModeKindSettings& settings);

    // Binds the control to field `id` and shows the field from the record; always 1. An
    // identifier without a field does nothing.
    int InitModeField(int id, platform::Hwnd window, ByteRecord& record);
    // Stores field `id` of mode [modeIndex] from the control bound last to that field: the
    // frequency result for ids 4, 5 and the steps 38 to 41, 1 for the squelch types, the new
    // byte 0 for a "Mode #" display choice, else 0.
    int StoreModeField(int id, int modeIndex, ByteRecord& record);

    // Id 35: "Auto Power Adjust" off; 1. Any other id does nothing; 0.
    int ClearModeField35(int id, ByteRecord& record);
    // Ids 16 and 29: the busy-channel bit, 1 set, 0 clear; any other id 0.
    int DecodeModeBit(int id, ByteRecord& record);
    // Id 16 or 29: value 1 sets the busy-channel bit, any other value clears it; always 1.
    int EncodeModeBit(int id, int value, ByteRecord& record);

    // The alias number of a mobile or portable mode that shows its alias, else -1; always -1
    // on a repeater, whose byte 0 is its channel alias.
    int ModeAliasIndex(const ByteRecord& record) const;
    // Byte 0 AND 0x1F.
    static int ReadAliasBits(const ByteRecord& record);
    // Writes number - 1 (callers pass the position plus 1, so the mode receives its position):
    // mobile and portable into bits 5-0 of byte 0, the display bits kept; a repeater as its
    // two-digit channel alias, the whole byte.
    void SetModeNumber(int number, ByteRecord& record) const;
    // After a deletion from a list: every live mode that shows no alias gets its position as
    // its number (repeaters: every mode, as its channel alias).
    void RenumberModes(CodeplugMemory& memory) const;

    // Lets the record claim the scan mode for mode `modeNumber` (FrequencyField::ClaimScanMode).
    int RefreshModeScanField(ByteRecord& record, int modeNumber);

    // The allowed-type lists of the references that INITPERSFLD rebuilds (mobile and portable:
    // ids 21, 23, 19; repeater: 21, 23).
    void ClearSystemTypes();
    void SetSystemType(int n, std::uint8_t type);
    // The fix-ups of the three references of one mode after system n was deleted or retyped.
    void FixSystemRefsAfterDelete(int n, ByteRecord& record);
    void ClearSystemRefsOnTypeChange(int n, ByteRecord& record);

    // The reference (0 to 2; -1 or any other value: automatic) with which the receive
    // (which 4) or transmit frequency is encoded from now on, for every mode.
    void SelectSynthesizer(int which, int reference);
    // The reference stored with the mode's receive (which 4) or transmit frequency: -1 when it
    // is the automatic choice (or the word has no reference), else its code.
    int StoredSynthesizer(int which, ByteRecord& record);

    bool IsRepeater() const { return kindRow_ == kRepeaterRow; }

private:
    struct SquelchSide {
        std::int16_t typeField = 0;
        std::int16_t codeField = 0;
        std::int16_t typeIndex = kCarrierSquelch;  // of the type field's last load or store
        TqyCodeField tone;
        DqyCodeField digital;
    };

    const FieldRow* Row(int id) const;
    FrequencyField& Frequency(bool receive, std::span<std::uint8_t> record);
    SquelchSide& Squelch(int id);
    SystemRefField& SystemRef(const FieldRow& row, std::span<std::uint8_t> record,
                              platform::Hwnd window);
    AliasSelectorField& Alias(const FieldRow& row, std::span<std::uint8_t> record,
                              platform::Hwnd window);
    ButtonGroupField& Group(int id, std::span<std::uint8_t> record);
    ChoiceField& SquelchType(const FieldRow& row, std::span<std::uint8_t> record);
    // Each system reference bound to the record, in turn.
    template <class Visit>
    void ForEachSystemRef(std::span<std::uint8_t> record, Visit&& visit);

    void ShowSquelchType(const FieldRow& row, std::span<std::uint8_t> record);
    void ShowSquelchCode(const FieldRow& row, std::span<std::uint8_t> record);
    void ShowBusyChannel(const FieldRow& row, std::span<std::uint8_t> record);
    int StoreSquelchType(const FieldRow& row, std::span<std::uint8_t> record);
    void StoreSquelchCode(const FieldRow& row, std::span<std::uint8_t> record);
    int StoreChannelType(const FieldRow& row, std::span<std::uint8_t> record);
    int StoreDisplayChoice(const FieldRow& row, int modeIndex, std::span<std::uint8_t> record);
    int StepFrequency(int id, std::span<std::uint8_t> record);
    void ClearToneFlag(std::span<std::uint8_t> record) const;

    const std::uint8_t kindRow_;
    FieldTable table_;
    // The simple field objects and the control each identifier was bound to last.
    FieldBinder fields_;
    std::array<SystemRefField, 3> systemRefs_;  // ids 21, 23, 19
    AliasSelectorField alias_;
    SquelchSide receiveSquelch_;
    SquelchSide transmitSquelch_;
    FrequencyField receiveFrequency_;
    FrequencyField transmitFrequency_;
    // The references forced by SelectSynthesizer, receive and transmit; they bind every later
    // encoding of that frequency until set again, whatever a decoding reads.
    std::array<std::int16_t, 2> forcedReference_{-1, -1};
};

}  // namespace quendal
