/*
 * Shows and stores the fields of one mode record, for whichever radio kind the settings describe.
 * The constructor builds the row table; after that an id leads to a row, and a switch sends it to
 * a special helper or to the shared FieldBinder. Helpers find their window by id, so a control has
 * to be initialised before it is stored. The squelch type of each side is remembered when shown or
 * stored, and the code box and the busy-channel controls depend on it, so the types must be shown
 * first. The remaining methods renumber modes and keep system references in step with the system
 * list.
 */
#include "radios/editors/mode_editor.h"

#include <limits>

#include "codeplug/code_words.h"
#include "codeplug/fields/field_bits.h"
#include "radios/editors/alias_names.h"
#include "radios/editors/list_entries.h"
#include "radios/model_table.h"

namespace quendal {
namespace {

// Mode byte 11 bit 3: the receive tone-table flag, kept by the receive tone field.
constexpr std::uint16_t kToneFlagByte = 11;
constexpr std::uint8_t kToneFlagMask = 0x08;

constexpr std::int16_t kSystemRefIds[] = {kSelectiveSystemField, kGenericSystemField,
                                          kPhoneSystemField};
// The highest channel alias of a repeater: two decimal digits.
constexpr int kHighestChannelAlias = 99;

// Any id other than the selective and generic ones lands in slot 2, so callers must pass only ids
// from kSystemRefIds.
std::size_t SystemRefSlot(std::int16_t id) {
    switch (id) {
        case kSelectiveSystemField:
            return 0;
        case kGenericSystemField:
            return 1;
        default:
            return 2;
    }
}

// The type names, type bytes and place of a reference; its maximum is the largest number its
// bits hold.
void Configure(SystemRefField& field, const FieldRow& row) {
    field.texts = row.texts;
    field.codes = row.codes;
    field.count = static_cast<std::int16_t>(row.codes.size());
    // Shifting the mask down to bit 0 leaves the largest number: mask 0x3C becomes 15.
    field.maximum = static_cast<std::int16_t>(row.mask >> detail::MaskShift(row.mask));
    field.defaultIndex = row.defaultIndex;
    field.mask = row.mask;
    field.offset = row.offset;
}

// Bits 5-0 of byte 0 := the low six bits of `bits`; the display bits stay.
void PutModeNumberBits(std::span<std::uint8_t> record, unsigned bits) {
    if (std::uint8_t* const byte = detail::ByteAt(record, kModeNumberByte)) {
        *byte = detail::MergeBits(*byte, static_cast<std::uint8_t>(bits & 0xFFu), kModeNumberMask);
    }
}

// A range test, so the four step ids must stay consecutive, with receive up first and transmit
// down last.
bool IsStepField(std::int16_t id) {
    return id >= kReceiveStepUpField && id <= kTransmitStepDownField;
}

}  // namespace

ModeEditor::ModeEditor(const ModeKindSettings& settings) : kindRow_(settings.kindRow) {
    // Rows of this kind go in first and the settings' overrides after them, so an override
    // replaces the common row of the same id. Whatever reads the table below has to come after
    // both loops.
    for (const FieldRow& row : ModeFieldRows()) {
        if ((row.kinds & kindRow_) != 0) {
            table_.Override(row);
        }
    }
    for (const FieldRow& row : settings.overrides) {
        table_.Override(row);
    }
    fields_.SetState(kFirstStateField, settings.firstState);
    fields_.SetState(kSecondStateField, settings.secondState);

    // SetSystemType and ClearSystemTypes use these objects without going through SystemRef, so
    // they are configured here and do not wait for a first Init.
    for (const std::int16_t id : kSystemRefIds) {
        if (const FieldRow* const row = Row(id)) {
            Configure(systemRefs_[SystemRefSlot(id)], *row);
        }
    }
    alias_.highest = kHighestAlias;
    alias_.defaultSlot = 0;

    // Each side knows the ids of its own two rows; StoreSquelchType uses `codeField` to find the
    // code word it has to clear. Only the receive side is given a tone flag.
    receiveSquelch_.typeField = kReceiveSquelchTypeField;
    receiveSquelch_.codeField = kReceiveSquelchCodeField;
    receiveSquelch_.tone.direction = TqyCodeField::kReceive;
    receiveSquelch_.tone.flagOffset = kToneFlagByte;
    receiveSquelch_.tone.flagMask = kToneFlagMask;
    transmitSquelch_.typeField = kTransmitSquelchTypeField;
    transmitSquelch_.codeField = kTransmitSquelchCodeField;
    transmitSquelch_.tone.direction = TqyCodeField::kTransmit;

    receiveFrequency_.kind = kReceiveFrequency;
    receiveFrequency_.rxLayout = settings.receiveLayout;
    // The frequency fields get their offset only here, as Frequency() sets just the record, window
    // and reference. A kind without the row keeps the field's initial offset.
    if (const FieldRow* const row = Row(kReceiveFrequencyField)) {
        receiveFrequency_.offset = row->offset;
    }
    transmitFrequency_.kind = kTransmitFrequency;
    if (const FieldRow* const row = Row(kTransmitFrequencyField)) {
        transmitFrequency_.offset = row->offset;
    }
}

// Returns 1 for every id, known or not, so the result does not tell whether a field was shown.
// Show the receive squelch type before the receive code and the busy-channel controls, which read
// the type index it leaves behind.
int ModeEditor::InitModeField(int id, platform::Hwnd window, ByteRecord& record) {
    const FieldRow* const row = Row(id);
    // The channel steps bind nothing: they step the frequency boxes bound to ids 4 and 5.
    if (row == nullptr || IsStepField(row->id)) {
        return 1;
    }
    const std::span<std::uint8_t> bytes = RecordBytes(record);
    // Must precede the switch: the frequency, squelch and busy-channel helpers take no window and
    // look it up by id.
    fields_.Remember(row->id, window);
    switch (row->id) {
        case kReceiveFrequencyField:
        case kTransmitFrequencyField:
            Frequency(row->id == kReceiveFrequencyField, bytes).ShowFrequency();
            break;
        case kReceiveSquelchTypeField:
        case kTransmitSquelchTypeField:
            ShowSquelchType(*row, bytes);
            break;
        case kReceiveSquelchCodeField:
        case kTransmitSquelchCodeField:
            ShowSquelchCode(*row, bytes);
            break;
        case kBusyChannelField:
        case kTransmitInhibitField:
            ShowBusyChannel(*row, bytes);
            break;
        case kSelectiveSystemField:
        case kGenericSystemField:
        case kPhoneSystemField:
            SystemRef(*row, bytes, window).Show();
            break;
        case kAliasField:
            Alias(*row, bytes, window).Show();
            break;
        default:
            fields_.Bind(*row, bytes, window);
            break;
    }
    return 1;
}

// The meaning of the result depends on the id: frequencies and steps return their field's result,
// a squelch type returns 1, the display choice may return the new first byte, and the others
// return 0, as does an unknown id.
int ModeEditor::StoreModeField(int id, int modeIndex, ByteRecord& record) {
    const FieldRow* const row = Row(id);
    if (row == nullptr) {
        return 0;
    }
    const std::span<std::uint8_t> bytes = RecordBytes(record);
    const platform::Hwnd window = fields_.BoundWindow(row->id);
    switch (row->id) {
        case kChannelTypeField:
            return StoreChannelType(*row, bytes);
        case kReceiveFrequencyField:
        case kTransmitFrequencyField:
            return Frequency(row->id == kReceiveFrequencyField, bytes).StoreFromControl();
        case kReceiveSquelchTypeField:
        case kTransmitSquelchTypeField:
            return StoreSquelchType(*row, bytes);
        case kReceiveSquelchCodeField:
        case kTransmitSquelchCodeField:
            StoreSquelchCode(*row, bytes);
            return 0;
        case kSelectiveSystemField:
        case kGenericSystemField:
        case kPhoneSystemField:
            SystemRef(*row, bytes, window).StoreFromControl();
            return 0;
        case kScanField:
            return 0;  // shown only; the scan bit is the radio's
        case kDisplayChoiceField:
            return StoreDisplayChoice(*row, modeIndex, bytes);
        case kAliasField:
            Alias(*row, bytes, window).StoreFromControl();
            return 0;
        case kReceiveStepUpField:
        case kReceiveStepDownField:
        case kTransmitStepUpField:
        case kTransmitStepDownField:
            return StepFrequency(row->id, bytes);
        default:
            fields_.Store(*row, bytes);
            return 0;
    }
}

// Acts on the auto power id alone and returns 1 for it; any other id, or a kind without that row,
// gives 0 and leaves the record unchanged.
int ModeEditor::ClearModeField35(int id, ByteRecord& record) {
    const FieldRow* const row = id == kAutoPowerField ? Row(id) : nullptr;
    if (row == nullptr) {
        return 0;
    }
    Group(kAutoPowerField, RecordBytes(record)).SelectByValue(0);
    return 1;
}

// Reads the bit from the record, not from the control. A failed load gives 0, the same as a clear
// bit.
int ModeEditor::DecodeModeBit(int id, ByteRecord& record) {
    if (id != kBusyChannelField && id != kTransmitInhibitField) {
        return 0;
    }
    ButtonGroupField& group = Group(id, RecordBytes(record));
    return group.Load() == FieldResult::kOk && group.currentIndex != 0 ? 1 : 0;
}

int ModeEditor::EncodeModeBit(int id, int value, ByteRecord& record) {
    // Mended: only the value 1 sets the bit; a value that merely shares its low 16 bits with
    // 1 (65537, say) clears it like any other.
    const std::uint16_t bit = value == 1 ? 1 : 0;
    const std::span<std::uint8_t> bytes = RecordBytes(record);
    // The busy-channel id selects the value in both groups, the transmit-inhibit id only in its
    // own. Other ids change nothing, yet still return 1.
    if (id == kBusyChannelField) {
        Group(kBusyChannelField, bytes).SelectByValue(bit);
    }
    if (id == kBusyChannelField || id == kTransmitInhibitField) {
        Group(kTransmitInhibitField, bytes).SelectByValue(bit);
    }
    return 1;
}

// The alias number is stored from 0 and returned from 1, so a stored 4 gives 5. A repeater, a
// record too short for the byte and a mode that does not display an alias all give -1, which
// RenumberModes takes as leave to write the number.
int ModeEditor::ModeAliasIndex(const ByteRecord& record) const {
    if (IsRepeater() || record.length() <= kModeNumberByte) {
        return -1;
    }
    const std::uint8_t first = record[kModeNumberByte];
    return (first & kDisplayChoiceMask) == kAliasChoiceCode ? (first & kAliasNumberMask) + 1 : -1;
}

// Returns the stored bits as they are, from 0 and without looking at the display choice, so the
// result means an alias only where ModeAliasIndex is not -1.
int ModeEditor::ReadAliasBits(const ByteRecord& record) {
    return record.length() > kModeNumberByte ? record[kModeNumberByte] & kAliasNumberMask : 0;
}

void ModeEditor::SetModeNumber(int number, ByteRecord& record) const {
    if (record.length() <= kModeNumberByte) {
        return;
    }
    if (!IsRepeater()) {
        // The stored position is one less than the number, so 5 is written as 4. Only six bits are
        // kept, and 65 would therefore come out as 0.
        PutModeNumberBits(RecordBytes(record), static_cast<unsigned>(number) - 1u);
        return;
    }
    // Mended: byte 0 of a repeater mode is its two-digit channel alias, so the number is
    // written in that form (12 as 0x12) instead of as a plain number in bits 5-0; 1 to 9 give
    // the same byte either way.
    if (number < 1 || number - 1 > kHighestChannelAlias) {
        return;
    }
    const int position = number - 1;
    // The whole byte is replaced, unlike the six-bit merge above. Number 13 gives position 12: 1
    // goes into the high four bits and 2 into the low four, making 0x12.
    record[kModeNumberByte] = static_cast<std::uint8_t>((position / 10) << 4 | position % 10);
}

void ModeEditor::RenumberModes(CodeplugMemory& memory) const {
    const int count = LiveEntryCount(memory, kModeArea);
    for (int i = 1; i <= count; ++i) {
        ByteRecord& mode = memory.entries(kModeArea)[static_cast<std::size_t>(i)];
        if (ModeAliasIndex(mode) == -1) {
            // SetModeNumber subtracts one, so i + 1 stores i itself: entry 1 holds 1. On a
            // repeater every live mode gets here, and entries past 99 keep their byte because the
            // number is refused.
            SetModeNumber(i + 1, mode);
        }
    }
}

int ModeEditor::RefreshModeScanField(ByteRecord& record, int modeNumber) {
    // Checked before the cast to 16 bits, which would otherwise turn a large mode number into a
    // different one.
    if (modeNumber < 0 || modeNumber > std::numeric_limits<std::int16_t>::max()) {
        return kFrequencyNotStored;
    }
    return Frequency(true, RecordBytes(record))
        .ClaimScanMode(static_cast<std::int16_t>(modeNumber));
}

// Changes the type lists held in the reference fields, not any record. On a repeater the phone
// reference is passed over, here and in SetSystemType, so the two must keep the same condition.
void ModeEditor::ClearSystemTypes() {
    for (const std::int16_t id : kSystemRefIds) {
        if (id != kPhoneSystemField || !IsRepeater()) {
            systemRefs_[SystemRefSlot(id)].ClearSystemTypes();
        }
    }
}

void ModeEditor::SetSystemType(int n, std::uint8_t type) {
    for (const std::int16_t id : kSystemRefIds) {
        if (id != kPhoneSystemField || !IsRepeater()) {
            systemRefs_[SystemRefSlot(id)].SetSystemType(n, type);
        }
    }
}

// Works on one record, so a caller has to repeat it for each mode that may refer to system n.
void ModeEditor::FixSystemRefsAfterDelete(int n, ByteRecord& record) {
    ForEachSystemRef(RecordBytes(record),
                     [n](SystemRefField& reference) { reference.FixSystemRefAfterDelete(n); });
}

void ModeEditor::ClearSystemRefsOnTypeChange(int n, ByteRecord& record) {
    ForEachSystemRef(RecordBytes(record),
                     [n](SystemRefField& reference) { reference.ClearSystemRefOnTypeChange(n); });
}

// References 0 to 2 are forced and any other value becomes -1, the automatic choice. The selection
// is only kept here; Frequency() copies it into the field on its next use. Any `which` other than
// kReceiveSynthesizer means transmit.
void ModeEditor::SelectSynthesizer(int which, int reference) {
    const bool fixed = reference >= 0 && reference <= 2;
    forcedReference_[which == kReceiveSynthesizer ? 0 : 1] =
        static_cast<std::int16_t>(fixed ? reference : -1);
}

int ModeEditor::StoredSynthesizer(int which, ByteRecord& record) {
    // Frequency() has just loaded the selected reference into the field, which must be reset
    // before decoding or the selection could be taken for the stored one. The selection itself
    // stays in forcedReference_ and is loaded again at the next call.
    FrequencyField& field = Frequency(which == kReceiveSynthesizer, RecordBytes(record));
    // A scan, blank or second-layout word carries no reference choice: it reads as automatic.
    field.forcedReference = -1;
    if (field.DecodeFrequency() != FieldResult::kOk) {
        return -1;
    }
    return field.forcedReference;
}

// Mended: an identifier outside the 16-bit range names no field, rather than the field whose
// number its low bits give.
const FieldRow* ModeEditor::Row(int id) const {
    if (id < std::numeric_limits<std::int16_t>::min() ||
        id > std::numeric_limits<std::int16_t>::max()) {
        return nullptr;
    }
    return table_.Find(static_cast<std::int16_t>(id));
}

// Each side has its own object, pointed afresh at the record, the window bound last and the
// selected reference. The result of an earlier decode therefore does not carry over in
// forcedReference.
FrequencyField& ModeEditor::Frequency(bool receive, std::span<std::uint8_t> record) {
    FrequencyField& field = receive ? receiveFrequency_ : transmitFrequency_;
    field.record = record;
    field.window = fields_.BoundWindow(receive ? kReceiveFrequencyField : kTransmitFrequencyField);
    field.forcedReference = forcedReference_[receive ? 0 : 1];
    return field;
}

// Any id that is not one of the two receive ids gives the transmit side.
ModeEditor::SquelchSide& ModeEditor::Squelch(int id) {
    return id == kReceiveSquelchTypeField || id == kReceiveSquelchCodeField ? receiveSquelch_
                                                                            : transmitSquelch_;
}

SystemRefField& ModeEditor::SystemRef(const FieldRow& row, std::span<std::uint8_t> record,
                                      platform::Hwnd window) {
    // One object per reference, not one shared by all three, because the types given to
    // SetSystemType stay in it from call to call.
    SystemRefField& field = systemRefs_[SystemRefSlot(row.id)];
    Configure(field, row);
    return PlaceField(field, row, record, window);
}

AliasSelectorField& ModeEditor::Alias(const FieldRow& row, std::span<std::uint8_t> record,
                                      platform::Hwnd window) {
    return PlaceField(alias_, row, record, window);
}

ButtonGroupField& ModeEditor::Group(int id, std::span<std::uint8_t> record) {
    // Ids 16, 29 and 35 are rows of every kind.
    const FieldRow* const row = Row(id);
    // Without a row the group gets mask 0 and no codes, so its count is 0.
    static constexpr FieldRow kNoRow{};
    return fields_.ButtonGroup(row != nullptr ? *row : kNoRow, record, fields_.BoundWindow(id));
}

ChoiceField& ModeEditor::SquelchType(const FieldRow& row, std::span<std::uint8_t> record) {
    // A copy, so that the receive codes can follow the current BandClass while the table's row
    // stays as built. The field takes its settings from the copy before this returns and keeps no
    // reference to it.
    FieldRow typed = row;
    if (row.id == kReceiveSquelchTypeField) {
        typed.codes = ReceiveSquelchCodes(BandClass);
    }
    return fields_.Choice(typed, record, fields_.BoundWindow(row.id));
}

template <class Visit>
void ModeEditor::ForEachSystemRef(std::span<std::uint8_t> record, Visit&& visit) {
    // Kinds without a row for a reference skip it, so `visit` sees only references placed in this
    // record.
    for (const std::int16_t id : kSystemRefIds) {
        if (const FieldRow* const row = Row(id)) {
            visit(SystemRef(*row, record, fields_.BoundWindow(id)));
        }
    }
}

void ModeEditor::ShowSquelchType(const FieldRow& row, std::span<std::uint8_t> record) {
    ChoiceField& type = SquelchType(row, record);
    // When the field lies outside the record, the type index of the former record stays. Any other
    // result, even a failed one, takes over the current index.
    if (type.Show() != FieldResult::kOutsideRecord) {
        Squelch(row.id).typeIndex = type.currentIndex;
    }
}

void ModeEditor::ShowSquelchCode(const FieldRow& row, std::span<std::uint8_t> record) {
    // The type index decides how the code word is read, since the record's type is not read again
    // here. For the receive side, showing can also write: unless the type is tone, the tone flag
    // in the record is cleared.
    SquelchSide& side = Squelch(row.id);
    const bool receive = &side == &receiveSquelch_;
    const platform::Hwnd window = fields_.BoundWindow(row.id);
    switch (side.typeIndex) {
        case kToneSquelch:
            // Tone and digital codes share this box, so the entries of the former type must go
            // before the new ones are listed.
            platform::ComboReset(window);
            side.tone.window = window;
            side.tone.record = record;
            side.tone.offset = row.offset;
            side.tone.ShowTqyField();
            break;
        case kDigitalSquelch:
        case kInvertedDigitalSquelch:
            if (receive) {
                ClearToneFlag(record);
            }
            platform::ComboReset(window);
            side.digital.window = window;
            side.digital.record = record;
            side.digital.offset = row.offset;
            side.digital.Show();
            break;
        default:
            if (receive) {
                ClearToneFlag(record);
            }
            // Carrier squelch has no code: the box is left empty.
            platform::ComboReset(window);
            platform::SetWindowText(window, "");
            break;
    }
}

void ModeEditor::ShowBusyChannel(const FieldRow& row, std::span<std::uint8_t> record) {
    const platform::Hwnd window = fields_.BoundWindow(row.id);
    fields_.Bind(row, record, window);
    // Both controls edit the same bit: "Busy Chan LockOut" goes with a coded receive squelch,
    // "TX Inhibit on Busy" with carrier squelch.
    const bool coded = receiveSquelch_.typeIndex > kCarrierSquelch;
    // The conditions are opposite, so of the two controls one is visible and the other hidden. The
    // type index comes from the last show or store of the receive type, so after a type change
    // both controls need showing again.
    platform::ShowWindow(window, row.id == kBusyChannelField ? coded : !coded);
}

int ModeEditor::StoreSquelchType(const FieldRow& row, std::span<std::uint8_t> record) {
    SquelchSide& side = Squelch(row.id);
    ChoiceField& type = SquelchType(row, record);
    // If the store fails, the remembered type and the code word both stay as they were, so they
    // still match. The caller gets 1 either way.
    if (type.StoreFromControl() == FieldResult::kOk) {
        side.typeIndex = type.currentIndex;
        // A new type never keeps a code of another type.
        if (const FieldRow* const code = Row(side.codeField)) {
            detail::WriteWord(record, code->offset, 0);
        }
    }
    return 1;
}

void ModeEditor::StoreSquelchCode(const FieldRow& row, std::span<std::uint8_t> record) {
    SquelchSide& side = Squelch(row.id);
    const platform::Hwnd window = fields_.BoundWindow(row.id);
    switch (side.typeIndex) {
        case kToneSquelch:
            side.tone.window = window;
            side.tone.record = record;
            side.tone.offset = row.offset;
            side.tone.StoreFromControl();
            break;
        case kDigitalSquelch:
        case kInvertedDigitalSquelch:
            side.digital.window = window;
            side.digital.record = record;
            side.digital.offset = row.offset;
            side.digital.StoreFromControl();
            break;
        // Carrier squelch stores nothing here; the code word was already set to 0 when the type
        // was stored.
        default:
            break;
    }
}

int ModeEditor::StoreChannelType(const FieldRow& row, std::span<std::uint8_t> record) {
    const platform::Hwnd window = fields_.BoundWindow(row.id);
    ButtonGroupField& first = fields_.ButtonGroup(row, record, window);
    if (first.StoreFromControl() != FieldResult::kOk) {
        return 0;
    }
    // The code goes into the first two bytes of the receive word.
    const std::int16_t chosen = first.currentIndex;
    // The second ButtonGroup call retargets the same object as the first, so the chosen index had
    // to be copied out before it. The copied row differs only in its offset, one byte further on.
    FieldRow second = row;
    second.offset = static_cast<std::uint16_t>(row.offset + 1u);
    fields_.ButtonGroup(second, record, window).SelectByValue(static_cast<std::uint16_t>(chosen));
    // This has to come last: index 0 has just been written into both bytes, and storing the
    // frequency from its box puts the receive word back.
    if (chosen == 0) {
        // "Conventional": the receive word is the typed frequency again.
        Frequency(true, record).StoreFromControl();
    }
    return 0;
}

int ModeEditor::StoreDisplayChoice(const FieldRow& row, int modeIndex,
                                   std::span<std::uint8_t> record) {
    ButtonGroupField& choice = fields_.ButtonGroup(row, record, fields_.BoundWindow(row.id));
    // A failed store and a choice other than the first both return 0 and leave the number bits
    // alone.
    if (choice.StoreFromControl() != FieldResult::kOk || choice.currentIndex != 0) {
        return 0;
    }
    // "Mode #": the mode shows its own position.
    PutModeNumberBits(record, static_cast<unsigned>(modeIndex));
    // Read back after the merge, so the result holds the display bits together with the new
    // number.
    const std::uint8_t* const first = detail::ByteAt(record, row.offset);
    return first != nullptr ? *first : 0;
}

int ModeEditor::StepFrequency(int id, std::span<std::uint8_t> record) {
    const bool receive = id == kReceiveStepUpField || id == kReceiveStepDownField;
    const bool up = id == kReceiveStepUpField || id == kTransmitStepUpField;
    // The result tells the window whether the step was stored.
    return Frequency(receive, record).StepFrequency(up ? 1 : -1);
}

void ModeEditor::ClearToneFlag(std::span<std::uint8_t> record) const {
    const TqyCodeField& tone = receiveSquelch_.tone;
    // A record too short to hold the flag byte is left unchanged; otherwise only the flag's bit is
    // cleared.
    if (std::uint8_t* const flags = detail::ByteAt(record, tone.flagOffset)) {
        *flags = detail::MergeBits(*flags, 0, tone.flagMask);
    }
}

}  // namespace quendal
