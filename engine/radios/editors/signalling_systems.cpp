/*
 * Every call resolves a system number to its live record first and then hands the record's bytes
 * to the radio's signalling editor, so the editor is not reached for a number that names no live
 * system. A store also compares the type byte from before and after the edit and reports a real
 * change to one handler, which all radios share.
 */
#include "radios/editors/signalling_systems.h"

#include <utility>

#include "codeplug/fields/field_bits.h"
#include "radios/editors/list_entries.h"
#include "radios/editors/signalling_editor.h"

namespace quendal {
namespace {

// By default a changed type drops every mode's reference to the system.
SystemTypeChangeHandler& TypeChangeHandler() {
    // Built on first use, so a handler can be installed even while other static objects are still
    // being constructed.
    static SystemTypeChangeHandler handler = [](RadioModel& radio, int system) {
        radio.ClearSystemRefsOnTypeChange(system);
    };
    return handler;
}

}  // namespace

SystemTypeChangeHandler SetSystemTypeChangeHandler(SystemTypeChangeHandler handler) {
    // Handing back the old handler lets the caller restore it later. An empty handler is allowed
    // and switches the reaction off.
    return std::exchange(TypeChangeHandler(), std::move(handler));
}

bool InitSystemField(RadioModel& radio, std::int16_t id, platform::Hwnd window, int system) {
    ByteRecord* const record = LiveEntry(radio.memory(), kSystemArea, system);
    if (record == nullptr) {
        return false;
    }
    radio.signallingEditor().InitSignallingField(id, window, RecordBytes(*record));
    return true;
}

bool StoreSystemField(RadioModel& radio, std::int16_t id, std::string_view text, int system) {
    ByteRecord* const record = LiveEntry(radio.memory(), kSystemArea, system);
    if (record == nullptr) {
        return false;
    }
    // Taken before the editor writes into the same record; storing the type it already has must
    // leave the mode references alone.
    const std::uint8_t before = (*record)[0];
    radio.signallingEditor().StoreSignallingField(id, text, RecordBytes(*record));
    const std::uint8_t after = (*record)[0];
    if (id == kSigType && after != before && TypeChangeHandler()) {
        TypeChangeHandler()(radio, system);
    }
    return true;
}

bool SetSystemDefaults(RadioModel& radio, std::string_view typeName, int system) {
    ByteRecord* const record = LiveEntry(radio.memory(), kSystemArea, system);
    if (record == nullptr) {
        return false;
    }
    // The type-change handler is not called on this path.
    radio.signallingEditor().SetDefaultSignalling(typeName, RecordBytes(*record), radio.Kind());
    return true;
}

}  // namespace quendal
