// Exports: the radio-wide fields, the accessory pin lists, the CWID fields and the
// phone-repertoire warning. Before the first read or archive load they do nothing and give
// their refusal value; a null text is refused.
#include <string>

#include "codeplug/area_table.h"
#include "codeplug/fields/field_bits.h"
#include "platform/msgbox.h"
#include "quendal.h"
#include "radios/editors/list_entries.h"
#include "radios/editors/mode_field_table.h"
#include "radios/export_guard.h"
#include "radios/radio_queries.h"

using namespace quendal;

namespace {

// Option button codes that CLOSEMSG looks for: the first on a mobile, the second on a portable.
constexpr std::uint8_t kPhoneRepertoire = 0x0C;
constexpr std::uint8_t kMem = 0x0D;
constexpr std::int16_t kOptionButtons[] = {kRwOptionButtonA, kRwOptionButtonB, kRwOptionButtonC};

std::span<std::uint8_t> RadioWideBytes(RadioModel& radio) {
    return RecordBytes(radio.memory().radioWideBlock());
}

// Asks the editor for the code of each of the three option buttons as the radio-wide block holds
// it now, and stops at the first match.
bool AnyOptionButtonHolds(RadioModel& radio, std::uint8_t code) {
    for (const std::int16_t id : kOptionButtons) {
        if (radio.radioWideEditor().CurrentCode(id, RadioWideBytes(radio)) == code) {
            return true;
        }
    }
    return false;
}

// The row of the phone signalling-system reference (mode field 19) for the radio's kind.
const FieldRow* PhoneReferenceRow(const RadioModel& radio) {
    const ModeKindSettings& settings = radio.Kind() == kMobileKind     ? MobileModeSettings()
                                       : radio.Kind() == kRepeaterKind ? RepeaterModeSettings()
                                                                       : PortableModeSettings();
    // The kind's own overrides are searched before the shared table, so a row found here wins over
    // a general row with the same id.
    for (const FieldRow& row : settings.overrides) {
        if (row.id == kPhoneSystemField) {
            return &row;
        }
    }
    // The shared table is filtered by kind as well as by id: a row counts when its `kinds` bits
    // include the bit of this radio's kind.
    for (const FieldRow& row : ModeFieldRows()) {
        if (row.id == kPhoneSystemField && (row.kinds & settings.kindRow) != 0) {
            return &row;
        }
    }
    return nullptr;
}

// One live mode with a nonzero value under the row's mask is enough. Without a reference row for
// this kind the answer is false, the same as when no mode has a phone system.
bool AnyModeHasPhoneSystem(RadioModel& radio) {
    const FieldRow* const row = PhoneReferenceRow(radio);
    if (row == nullptr) {
        return false;
    }
    const int modes = LiveEntryCount(radio.memory(), kModeArea);
    // Live entries are numbered from 1 to the count, so the loop includes `modes` itself and
    // leaves entry 0 out.
    for (int m = 1; m <= modes; ++m) {
        const std::uint8_t* const byte =
            detail::ByteAt(RecordBytes(*LiveEntry(radio.memory(), kModeArea, m)), row->offset);
        // A mode for which ByteAt gives no byte is passed over as having no phone system.
        if (byte != nullptr && (*byte & row->mask) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" {

// A repeater goes through its model's method, which returns 1 whatever the field; mobiles and
// portables give the editor's own result.
int16_t INITRWFLD(int16_t field, QuendalWindow window) {
    return OnCurrentRadio<int16_t>(kRadioWideUnknown, [&](RadioModel& radio) -> int16_t {
        if (radio.Kind() == kRepeaterKind) {
            return static_cast<int16_t>(radio.InitRadioWideField(field, window));
        }
        return static_cast<int16_t>(
            radio.radioWideEditor().InitRadioWideField(field, window, RadioWideBytes(radio)));
    });
}

// The result is the radio kind, not the outcome of the store. A caller can tell from 0 that the
// text was null or no radio was current, but not whether the field was accepted.
int16_t ENCIPHERRWINFO(int16_t field, const char* text, int16_t value) {
    if (text == nullptr) {
        return 0;
    }
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) -> int16_t {
        if (radio.Kind() == kRepeaterKind) {
            radio.StoreRadioWideField(field, text, value);
        } else {
            radio.radioWideEditor().StoreRadioWideField(field, text, RadioWideBytes(radio));
        }
        // Comes after the store, so the radio is defined again with the new mode count already in
        // the record. The zero window arguments mean there is no window to show the result in.
        if (field == kRwModeCount) {
            DefineRadio(0, 0, 0, 0, 0, 0);
        }
        return static_cast<int16_t>(RadioKind);
    });
}

int16_t CHANGECHOICES(const char* text, int16_t pin) {
    if (text == nullptr) {
        return kRadioWideUnknown;
    }
    return OnCurrentRadio<int16_t>(kRadioWideUnknown, [&](RadioModel& radio) {
        return static_cast<int16_t>(radio.ChangeChoices(text, pin));
    });
}

int16_t INITCWIDFLD(int16_t field, QuendalWindow window) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) -> int16_t {
        if (radio.Kind() != kRepeaterKind) {
            return 0;
        }
        return static_cast<int16_t>(radio.InitCwidField(field, window));
    });
}

// The three values are handed on, but the repeater's StoreCwidField passes just the field number
// and the record to its editor. Other kinds store nothing and still get their kind as the result.
int16_t ENCIPHERCWIDINFO(int16_t field, int16_t a, int16_t b, int16_t c) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) -> int16_t {
        if (radio.Kind() == kRepeaterKind) {
            radio.StoreCwidField(field, a, b, c);
        }
        return static_cast<int16_t>(RadioKind);
    });
}

int16_t SETDEFAULTCWIDFIELDS(void) {
    return OnCurrentRadio<int16_t>(0, [](RadioModel& radio) -> int16_t {
        radio.SetDefaultCwidFields();
        return 1;
    });
}

// Gives 0 without a box when nothing is missing, else the result of the message box. For example,
// a mobile with code 0x0C on one option button and a phone system in one mode gets 0.
int16_t CLOSEMSG(int16_t, QuendalWindow window) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) -> int16_t {
        const std::string first =
            "Phone Repertoire will not function properly due to the "
            "following:\n";
        std::string text = first;
        // The button test depends on the kind: a mobile needs Phone Repertoire, a portable needs
        // Mem, and a repeater gets neither line. The mode test further down applies to every kind.
        if (radio.Kind() == kMobileKind && !AnyOptionButtonHolds(radio, kPhoneRepertoire)) {
            text += "No assignment of Phone Repertoire via Radio-Wide OPTION Button.\n";
        }
        if (radio.Kind() == kPortableKind && !AnyOptionButtonHolds(radio, kMem)) {
            text += "No assignment of Mem via Radio-Wide OPTION Button.\n";
        }
        if (!AnyModeHasPhoneSystem(radio)) {
            text += "No assignment of DTMF/Phone via Personality/Mode Phone Signalling System.\n";
        }
        // An unchanged text means that no reason was added, so the heading alone is not shown.
        if (text == first) {
            return 0;
        }
        return static_cast<int16_t>(platform::MessageBox(window, text.c_str(), "Warning!!",
                                                         platform::kMbOk | platform::kMbTaskModal));
    });
}

}  // extern "C"
