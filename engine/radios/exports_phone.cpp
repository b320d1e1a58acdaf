// Exports: the phone list fields and the alias inputs. Mobiles and portables only: on a
// repeater, and before the first read or archive load, they do nothing.
#include "quendal.h"

#include "codeplug/area_table.h"
#include "radios/editors/alias_list.h"
#include "radios/editors/list_entries.h"
#include "radios/editors/phone_list_editor.h"
#include "radios/export_guard.h"

using namespace quendal;

namespace {

// Runs body(editor, record of phone entry [index]) when the current radio has a phone list
// and that entry is live; else gives `refused`.
template <class Body>
int16_t OnPhoneEntry(int16_t refused, int index, Body&& body) noexcept {
    return OnCurrentRadio<int16_t>(refused, [&](RadioModel& radio) -> int16_t {
        PhoneListEditor* const editor = radio.phoneListEditor();
        ByteRecord* const record = LiveEntry(radio.memory(), kPhoneArea, index);
        if (editor == nullptr || record == nullptr) {
            return refused;
        }
        return static_cast<int16_t>(body(*editor, *record));
    });
}

// Runs body(alias list of the current radio) on a mobile or portable; else gives `refused`.
template <class Body>
int16_t OnAliasList(int16_t refused, Body&& body) noexcept {
    return OnCurrentRadio<int16_t>(refused, [&](RadioModel& radio) -> int16_t {
        if (radio.Kind() == kRepeaterKind) {
            return refused;
        }
        AliasList aliases(radio);
        return static_cast<int16_t>(body(aliases));
    });
}

}  // namespace

extern "C" {

int16_t INITPHLSTFLD(int16_t field, QuendalWindow window, int16_t phone) {
    return OnPhoneEntry(0, phone, [&](PhoneListEditor& editor, ByteRecord& record) {
        return editor.InitPhoneField(field, window, phone, record);
    });
}

int16_t ENCIPHERPHLSTINFO(int16_t field, int32_t, int16_t phone) {
    return OnPhoneEntry(kPhoneNothingStored, phone,
                        [&](PhoneListEditor& editor, ByteRecord& record) {
                            return editor.StorePhoneField(field, phone, record);
                        });
}

int16_t DIRECTALIASINPUT(int16_t kind, QuendalWindow window, int16_t index) {
    return OnAliasList(kAliasRefused, [&](AliasList& aliases) {
        return aliases.DirectAliasInput(kind, window, index);
    });
}

int16_t DIRECTALIASINPUTP(int16_t kind, QuendalWindow window, int16_t index) {
    DIRECTALIASINPUT(kind, window, index);
    return 1;
}

int16_t DELALIASINPUT(int16_t kind, QuendalWindow window, int16_t index) {
    return OnAliasList(kAliasRefused, [&](AliasList& aliases) {
        return aliases.DelAliasInput(kind, window, index);
    });
}

}  // extern "C"
