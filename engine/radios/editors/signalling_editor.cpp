/*
 * Moves single fields between window controls and a signalling record that the caller passes in,
 * and fills a record with the defaults of a chosen type. A call looks its identifier up in the row
 * table; most fields then go to the shared binder, while tones, generic bytes, the type and the
 * call type take paths of their own. Binding comes before storing, because a store from a control
 * uses the window remembered for that identifier. Giving defaults also changes the type index and
 * tone defaults that later calls use.
 */
#include "radios/editors/signalling_editor.h"

#include <algorithm>
#include <optional>

#include "radios/radio_model.h"

namespace quendal {
namespace {

// One default of a type's sequence, given on the radio kinds listed.
struct DefaultStep {
    std::int16_t id;
    std::uint8_t kinds = kAllKindRows;
};

// Steps with this mask are skipped for a mobile, whose hold time and phone hang time bytes (18 and
// 20) stay at the cleared 0.
constexpr std::uint8_t kNotMobile = kPortableRow | kRepeaterRow;

constexpr DefaultStep kDtmfDefaults[] = {
    {kSigAccessDigits},  {kSigDeaccessDigits},       {kSigSidetone},
    {kSigShortSidetone}, {kSigAutoMonitor},          {kSigNoBclOverride},
    {kSigPretime},       {kSigToneDuration},         {kSigToneInterval},
    {kSigPauseDuration}, {kSigHoldTime, kNotMobile}, {kSigPhoneHangTime, kNotMobile},
};

// The horn steps must stay mobile only: horn lights use bits 0x60 of byte 7, and on a portable bit
// 0x40 there is "PTT Disabled Sig Squelch".
constexpr DefaultStep kZvrkDefaults[] = {
    {kSigToneA},
    {kSigToneB},
    {kSigToneC},
    {kSigToneD},
    {kSigCallFormat},
    {kSigCallType},
    {kSigSquelch},
    {kSigPttDisablesSquelch},
    {kSigAlertToneReset},
    {kSigConversationReset},
    {kSigQyRequired},
    {kSigKnockdown},
    {kSigHornLights, kMobileRow},
    {kSigHornDelay, kMobileRow},
    {kSigHornDuration, kMobileRow},
};

// Every radio kind word other than 1 counts as a portable.
std::uint8_t KindRow(std::uint16_t radioKind) {
    switch (radioKind) {
        case kMobileKind:
            return kMobileRow;
        // The repeater has a bit of its own, though no sequence above tells it from a portable, as
        // kNotMobile holds both bits.
        case kRepeaterKind:
            return kRepeaterRow;
        default:
            return kPortableRow;
    }
}

bool IsTone(std::int16_t id) {
    return id >= kSigToneA && id <= kSigToneD;
}

bool IsGenericByte(std::int16_t id) {
    return id >= kSigFirstGenericByte && id <= kSigLastGenericByte;
}

// The index of a text in a row's list; nullopt when it is not listed.
std::optional<std::int16_t> ListedIndex(const FieldRow& row, std::string_view text) {
    // The null test must come first, since comparing a string_view with a null pointer is
    // undefined. The match is exact, including case, and the first one wins.
    const auto it = std::ranges::find_if(
        row.texts, [text](const char* entry) { return entry != nullptr && text == entry; });
    if (it == row.texts.end()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(it - row.texts.begin());
}

}  // namespace

// Overrides go in before the defaults are read, so that the type index comes from the row in
// force. Index and tones are copied into members because SetDefaultSignalling changes them later,
// while the table stays as built here.
SignallingEditor::SignallingEditor(std::span<const FieldRow> overrides) : table_(SignallingRows()) {
    for (const FieldRow& row : overrides) {
        table_.Override(row);
    }
    typeDefaultIndex_ = table_.Find(kSigType)->defaultIndex;
    for (int i = 0; i < kToneCount; ++i) {
        toneDefaults_[static_cast<std::size_t>(i)] =
            table_.Find(static_cast<std::int16_t>(kSigToneA + i))->defaultValue;
    }
}

bool SignallingEditor::StoreReadsText(std::int16_t id) {
    return id == kSigCallType || IsGenericByte(id);
}

FieldRow SignallingEditor::TypeRow() const {
    FieldRow row = *table_.Find(kSigType);
    row.defaultIndex = typeDefaultIndex_;
    return row;
}

// One field object serves all tones and is aimed anew on each call, so use the result before
// calling Tone again. The row must be a tone's, because its identifier gives the index into
// toneDefaults_.
ToneFrequencyField& SignallingEditor::Tone(const FieldRow& row, std::span<std::uint8_t> record,
                                           platform::Hwnd window) {
    tone_.record = record;
    tone_.offset = row.offset;
    tone_.window = window;
    tone_.defaultValue = toneDefaults_[static_cast<std::size_t>(row.id - kSigToneA)];
    return tone_;
}

FieldResult SignallingEditor::InitSignallingField(std::int16_t id, platform::Hwnd window,
                                                  std::span<std::uint8_t> record) {
    const FieldRow* const row = table_.Find(id);
    if (row == nullptr) {
        return FieldResult::kOk;
    }
    if (IsTone(id)) {
        // Tones bypass Bind, so the window is remembered here; StoreSignallingField and
        // StoreDefault ask for it through BoundWindow.
        fields_.Remember(id, window);
        return Tone(*row, record, window).Show();
    }
    if (IsGenericByte(id)) {
        return SetGenericByte(id - kSigFirstGenericByte, window, record);
    }
    if (id == kSigType) {
        return fields_.Bind(TypeRow(), record, window);
    }
    return fields_.Bind(*row, record, window);
}

FieldResult SignallingEditor::SetGenericByte(int index, platform::Hwnd window,
                                             std::span<std::uint8_t> record) {
    if (index < 0 || index >= kGenericByteCount) {
        return FieldResult::kNoEntry;
    }
    // Find needs no null check here: the table has a row for every index that passes the range
    // test. Index 3, for example, is id 33 and record byte 4.
    return fields_.Bind(*table_.Find(static_cast<std::int16_t>(kSigFirstGenericByte + index)),
                        record, window);
}

FieldResult SignallingEditor::StoreSignallingField(std::int16_t id, std::string_view text,
                                                   std::span<std::uint8_t> record) {
    const FieldRow* const row = table_.Find(id);
    if (row == nullptr) {
        return FieldResult::kOk;
    }
    if (IsTone(id)) {
        return Tone(*row, record, BoundWindow(id)).StoreFromControl();
    }
    if (IsGenericByte(id)) {
        return fields_.DigitString(*row, record, BoundWindow(id)).StoreText(text);
    }
    switch (id) {
        case kSigType:
            return fields_.Store(TypeRow(), record);
        case kSigCallType:
            return StoreCallType(text, record);
        default:
            return fields_.Store(*row, record);
    }
}

// An alarm text stores its code without reading the control; any other text leaves the store
// to the bound combo box.
FieldResult SignallingEditor::StoreCallType(std::string_view text, std::span<std::uint8_t> record) {
    const FieldRow& alarms = AlarmCallTypeRow();
    if (ListedIndex(alarms, text)) {
        // No window is passed, as the text alone decides the code. "SelCall & Alarm" stores 2 in
        // the low half of byte 6, the same code as "Voice SelCall", so that field does not keep
        // the alarm part.
        return fields_.Choice(alarms, record, 0).StoreText(text);
    }
    return fields_.Store(*table_.Find(kSigCallType), record);
}

// The identifier must have a row, since the lookup is not checked; the default sequences and the
// generic loop name only such identifiers.
FieldResult SignallingEditor::StoreDefault(std::int16_t id, std::span<std::uint8_t> record) {
    const FieldRow& row = *table_.Find(id);
    if (IsTone(id)) {
        // A 0.0 Hz default has no counts: its bytes stay as the clearing left them, 0x00 0x00.
        return Tone(row, record, BoundWindow(id)).StoreDefault();
    }
    return fields_.StoreDefault(row, record);
}

// Works from general to specific: clear, type, default bit, common bytes, then the type's own
// steps. radioKind should be the kind whose overrides built the editor, because the type list
// comes from the table but the default bit and the steps come from this argument.
void SignallingEditor::SetDefaultSignalling(std::string_view typeName,
                                            std::span<std::uint8_t> record,
                                            std::uint16_t radioKind) {
    std::ranges::fill(record, std::uint8_t{0});

    // Mended: the name is looked up in this kind's own type list, so on a repeater
    // "DTMF/PHONE" and "HWK-5846" (past its two entries) count as names that match none
    // instead of selecting an index outside the list.
    const FieldRow& types = *table_.Find(kSigType);
    const std::optional<std::int16_t> found = ListedIndex(types, typeName);
    if (found) {
        typeDefaultIndex_ = *found;
    }
    fields_.StoreDefault(TypeRow(), record);

    FieldRow defaultBit = DefaultBitRow();
    defaultBit.defaultIndex = radioKind == kMobileKind ? 0 : 1;
    fields_.StoreDefault(defaultBit, record);
    // These must precede the type's steps, which write some of the same bytes: the DTMF pause
    // duration is in byte 2 and would be set back to 00 if the order were reversed.
    for (const FieldRow& row : CommonByteRows()) {
        fields_.StoreDefault(row, record);
    }
    if (!found) {
        return;
    }

    const std::uint8_t kind = KindRow(radioKind);
    const auto give = [&](std::span<const DefaultStep> steps) {
        for (const DefaultStep& step : steps) {
            if ((step.kinds & kind) != 0) {
                StoreDefault(step.id, record);
            }
        }
    };
    // Chosen by code and not by list position. HWK-5846 has no case, so it ends with the type, the
    // default bit and the common bytes.
    switch (types.codes[static_cast<std::size_t>(*found)]) {
        case kDtmfType:
            give(kDtmfDefaults);
            break;
        case kZvrkType:
            // From the first ZVRK defaults on, tones C and D default to 0.0 Hz, also for an
            // empty text stored into them later.
            toneDefaults_[kSigToneC - kSigToneA] = 0.0;
            toneDefaults_[kSigToneD - kSigToneA] = 0.0;
            // Must follow the two assignments, because Tone copies the default at the moment a
            // step runs. Tones A and B still get their row defaults, 358.2 and 902.2.
            give(kZvrkDefaults);
            break;
        case kGenericType:
            for (int i = 0; i < kGenericByteCount; ++i) {
                StoreDefault(static_cast<std::int16_t>(kSigFirstGenericByte + i), record);
            }
            break;
        default:
            break;
    }
}

}  // namespace quendal
