// Exports: the mode fields, the mode bits, the synthesizer reference choice and the scan mode
// search. Before the first read or archive load, and for a mode number that names no live
// mode, they do nothing and give their refusal value.
#include "quendal.h"

#include "codeplug/area_table.h"
#include "codeplug/fields/field_bits.h"
#include "radios/editors/list_entries.h"
#include "radios/editors/mode_editor.h"
#include "radios/export_guard.h"
#include "radios/radio_queries.h"

using namespace quendal;

namespace {

// Record kinds of DECIPHERBIT and ENCIPHERBIT.
constexpr int16_t kRadioWideBits = 3;
constexpr int16_t kModeBits = 4;

// Runs body(radio, record of mode [index]) when that mode is live; else gives `refused`.
// Mended: a mode number outside the live modes is refused, never used as an index.
template <class Body>
int16_t OnMode(int16_t refused, int index, Body&& body) noexcept {
    return OnCurrentRadio<int16_t>(refused, [&](RadioModel& radio) -> int16_t {
        ByteRecord* const record = LiveEntry(radio.memory(), kModeArea, index);
        if (record == nullptr) {
            return refused;
        }
        return static_cast<int16_t>(body(radio, *record));
    });
}

bool IsSystemReference(int field) {
    return field == kSelectiveSystemField || field == kGenericSystemField ||
           field == kPhoneSystemField;
}

// Each reference lists the systems that exist now, by the type byte of each (RADIOINFO 4).
void RebuildSystemLists(RadioModel& radio) {
    ModeEditor& editor = radio.modeEditor();
    editor.ClearSystemTypes();
    const int systems = LiveEntryCount(radio.memory(), kSystemArea);
    for (int s = 1; s <= systems; ++s) {
        editor.SetSystemType(s, static_cast<std::uint8_t>(RadioInfo(4, s) & 0xFF));
    }
}

}  // namespace

extern "C" {

int16_t INITPERSFLD(int16_t field, QuendalWindow window, int16_t mode) {
    return OnMode(0, mode, [&](RadioModel& radio, ByteRecord&) {
        if (field == kSelcallBoardField) {
            radio.CheckSelcallOptionBoard(field, window, mode);
        }
        if (IsSystemReference(field)) {
            RebuildSystemLists(radio);
        }
        return radio.InitModeField(field, window, mode);
    });
}

int16_t ENCIPHERPERSINFO(int16_t field, int32_t, int16_t mode) {
    return OnMode(0, mode, [&](RadioModel& radio, ByteRecord& record) {
        return radio.modeEditor().StoreModeField(field, mode, record);
    });
}

int16_t DISABLERSSI(int16_t field, int16_t mode) {
    return OnMode(0, mode, [&](RadioModel& radio, ByteRecord& record) {
        return radio.modeEditor().ClearModeField35(field, record);
    });
}

// Kind 3 works on the radio-wide block (field 101 of a repeater); the mode index is not used.
int16_t DECIPHERBIT(int16_t field, int16_t mode, int16_t kind) {
    switch (kind) {
        case kModeBits:
            return OnMode(0, mode, [&](RadioModel& radio, ByteRecord& record) {
                return radio.modeEditor().DecodeModeBit(field, record);
            });
        case kRadioWideBits:
            return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
                return static_cast<int16_t>(radio.radioWideEditor().DecodeRadioWideBit(
                    field, RecordBytes(radio.memory().radioWideBlock())));
            });
        default:
            return 0;
    }
}

int16_t ENCIPHERBIT(int16_t field, int16_t mode, int16_t kind, int16_t value) {
    switch (kind) {
        case kModeBits:
            return OnMode(0, mode, [&](RadioModel& radio, ByteRecord& record) {
                return radio.modeEditor().EncodeModeBit(field, value, record);
            });
        case kRadioWideBits:
            return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
                return static_cast<int16_t>(radio.radioWideEditor().EncodeRadioWideBit(
                    field, value, RecordBytes(radio.memory().radioWideBlock())));
            });
        default:
            return 0;
    }
}

int16_t SELSYNTHESIZER(int16_t frequencyKind, int16_t reference) {
    return OnCurrentRadio<int16_t>(0, [&](RadioModel& radio) {
        return static_cast<int16_t>(radio.SelectSynthesizer(frequencyKind, reference));
    });
}

int16_t SHOWSELSYNTHESIZER(int16_t frequencyKind, int16_t mode) {
    return OnMode(-1, mode, [&](RadioModel& radio, ByteRecord& record) {
        return radio.modeEditor().StoredSynthesizer(frequencyKind, record);
    });
}

int16_t FINDSCANCHAN(int16_t) {
    return OnCurrentRadio<int16_t>(
        0, [](RadioModel& radio) { return static_cast<int16_t>(radio.FindScanChannel()); });
}

}  // extern "C"
