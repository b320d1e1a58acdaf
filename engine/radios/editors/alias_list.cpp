#include "radios/editors/alias_list.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "codeplug/area_table.h"
#include "codeplug/fields/field_bits.h"
#include "platform/msgbox.h"
#include "radios/editors/list_entries.h"
#include "radios/editors/phone_list_editor.h"
#include "radios/radio_model.h"

namespace quendal {
namespace {

constexpr int kNoEntry = -1;
constexpr std::size_t kReadChars = 19;
constexpr unsigned kBoxStyle = platform::kMbOk | platform::kMbTaskModal;
// Byte 0 of a mode or phone entry: display choice in bits 7-6, number or alias in bits 5-0.
constexpr std::uint8_t kNumberMask = 0x3F;

bool ValidPosition(int position) {
    return position >= 0 && position < kAliasTableSize;
}

int EntryArea(int kind) {
    return kind == kModeAliasKind ? kModeArea : kPhoneArea;
}

std::array<std::int16_t, kAliasTableSize>& OtherTable(int kind) {
    return kind == kModeAliasKind ? PhoneAliasTable : ModeAliasTable;
}

std::string AliasCaption(int kind, int position) {
    char caption[32];
    std::snprintf(caption, sizeof caption,
                  kind == kModeAliasKind ? "Alias for Mode # %d" : "Alias for Phone # %d",
                  position);
    return caption;
}

// Bits 5-0 of a mode's byte 0 := number - 1, as for a phone entry.
void SetModeNumber(int number, ByteRecord& record) {
    AliasSelectorField bits;
    bits.mask = kNumberMask;
    bits.record = RecordBytes(record);
    bits.WriteBits(number - 1);
}

void SetEntryNumber(int kind, int number, ByteRecord& record) {
    if (kind == kModeAliasKind) {
        SetModeNumber(number, record);
    } else {
        PhoneListEditor::SetPhoneEntryNumber(number, record);
    }
}

}  // namespace

std::array<std::int16_t, kAliasTableSize>& AliasTable(int kind) {
    return kind == kModeAliasKind ? ModeAliasTable : PhoneAliasTable;
}

int FindAliasByText(platform::Hwnd window) {
    const std::string text = platform::GetWindowText(window, kReadChars);
    const std::string_view name = TrimSpaces(text);
    if (name.empty()) {
        return kNoEntry;
    }
    for (int slot = 1; slot <= kHighestAlias; ++slot) {
        if (AliasName(slot) == name) {
            return slot;
        }
    }
    return kNoEntry;
}

int FindAliasUser(int alias) {
    for (int p = 1; p < kAliasTableSize; ++p) {
        if (ModeAliasTable[p] == alias || PhoneAliasTable[p] == alias) {
            return p;
        }
    }
    return kNoEntry;
}

int FindSharingEntry(int kind, int position) {
    if (!ValidPosition(position)) {
        return kNoEntry;
    }
    const auto& own = AliasTable(kind);
    const auto& other = OtherTable(kind);
    const std::int16_t value = own[static_cast<std::size_t>(position)];
    for (int p = 1; p < kAliasTableSize; ++p) {
        if ((p != position && own[p] == value) || other[p] == value) {
            return p;
        }
    }
    return kNoEntry;
}

void SetAliasIndex(int kind, int position, int value) {
    if (ValidPosition(position)) {
        AliasTable(kind)[static_cast<std::size_t>(position)] = static_cast<std::int16_t>(value);
    }
}

int DeleteAlias(int alias) {
    // Mended: only the names 1 to 24 exist; any other number changes nothing.
    if (alias < 1 || alias > kHighestAlias) {
        return 0;
    }
    for (int slot = alias; slot < kHighestAlias; ++slot) {
        CopyAliasName(std::string(AliasName(slot + 1)), slot);
    }
    StoreAliasName({}, kHighestAlias, 0);
    for (auto* table : {&ModeAliasTable, &PhoneAliasTable}) {
        for (int p = 1; p < kAliasTableSize; ++p) {
            std::int16_t& value = (*table)[static_cast<std::size_t>(p)];
            if (value > alias) {
                --value;
            } else if (value == alias) {
                value = 0;
            }
        }
    }
    return 0;
}

void ShowReplacingAliasBox(int kind, std::string_view newText, int position,
                           platform::Hwnd window) {
    const int old =
        ValidPosition(position) ? AliasTable(kind)[static_cast<std::size_t>(position)] : kNoEntry;
    const std::string text = "Replacing Alias '" + std::string(AliasName(old)) + "' with '" +
                             std::string(newText) + "'!";
    platform::MessageBox(window, text.c_str(), AliasCaption(kind, position).c_str(), kBoxStyle);
}

void ShowDeletingAliasBox(int kind, int position, platform::Hwnd window) {
    platform::MessageBox(window, "Deleting alias from Alias list.",
                         AliasCaption(kind, position).c_str(), kBoxStyle);
}

void ShowOutOfResourceBox(platform::Hwnd window) {
    platform::MessageBox(window,
                         "Out of radio's resource.\n"
                         "You could recover radio's resource for Alias \n"
                         "by deleting Mode, Phone, or Signalling system. \n",
                         "Out of Resource", kBoxStyle);
}

int AliasList::DirectAliasInput(int kind, platform::Hwnd window, int index) {
    if (!EntryExists(kind, index)) {
        return kAliasRefused;
    }
    const std::string typed(TrimSpaces(platform::GetWindowText(window, kReadChars)));
    if (typed.empty()) {
        DelAliasInput(kind, window, index);
        return kAliasTextEmpty;
    }
    std::int16_t& value = AliasTable(kind)[static_cast<std::size_t>(index)];

    if (const int known = FindAliasByText(window); known != kNoEntry) {
        const int old = value;
        value = static_cast<std::int16_t>(known);
        // An entry that showed no alias deletes nothing.
        if (IsAlias(old) && FindAliasUser(old) == kNoEntry) {
            ShowDeletingAliasBox(kind, index, window);
            RemoveAlias(old);
            RebuildImage();
        }
        RefreshAliasFields();
        return 1;
    }

    // A new name for an alias this entry owns alone renames it; the name reaches area 6 at the
    // next assembly.
    if (IsAlias(value) && FindSharingEntry(kind, index) == kNoEntry) {
        ShowReplacingAliasBox(kind, typed, index, window);
        StoreAliasName(typed, value, AliasEntryLength());
        RefreshAliasFields();
        return 1;
    }

    const int added = radio_.AddOrDeleteEntry(1, 0, kAliasArea);
    if (added >= 1 && added < kListCodeplugFull) {
        StoreAliasName(typed, added, AliasEntryLength());
        value = static_cast<std::int16_t>(added);
        RefreshAliasFields();
        RebuildImage();
        return 1;
    }
    value = kNoEntry;
    ShowOutOfResourceBox(window);
    RefreshAliasFields();
    LeaveWithoutAlias(kind, index);
    return 1;
}

int AliasList::DelAliasInput(int kind, platform::Hwnd window, int index) {
    if (!EntryExists(kind, index)) {
        return kAliasRefused;
    }
    std::int16_t& value = AliasTable(kind)[static_cast<std::size_t>(index)];
    if (FindSharingEntry(kind, index) == kNoEntry) {
        // The entry owns its alias alone.
        if (IsAlias(value)) {
            ShowDeletingAliasBox(kind, index, window);
            RemoveAlias(value);
        }
        value = kNoEntry;
        RebuildImage();
        RefreshAliasFields();
    } else {
        // The shared alias stays for the other entries.
        value = kNoEntry;
    }
    platform::SetWindowText(window, "");
    return 1;
}

int AliasList::RefreshAliasFields() {
    const int aliases = CodeplugAreaTable.count[kAliasArea];
    for (const int kind : {kModeAliasKind, 0}) {
        const auto& table = AliasTable(kind);
        const int count = std::min(LiveEntryCount(radio_.memory(), EntryArea(kind)), kHighestAlias);
        for (int i = 1; i <= count; ++i) {
            ByteRecord& record = *LiveEntry(radio_.memory(), EntryArea(kind), i);
            const int value = table[static_cast<std::size_t>(i)];
            SetEntryNumber(kind, value >= 1 && value <= aliases ? value : i + 1, record);
        }
    }
    return 1;
}

// Mended: an index that names no live mode or phone entry reaches neither the tables nor the
// records; the operations refuse it.
bool AliasList::EntryExists(int kind, int index) const {
    return index >= 1 && index <= kHighestAlias &&
           LiveEntry(radio_.memory(), EntryArea(kind), index) != nullptr;
}

// A value that names one of the aliases in the area, as opposed to -1 (none) and 0 (just
// deleted); only such a value may be renamed or deleted.
bool AliasList::IsAlias(int value) const {
    return value >= 1 && value <= std::min<int>(CodeplugAreaTable.count[kAliasArea], kHighestAlias);
}

std::size_t AliasList::AliasEntryLength() const {
    return std::min<std::size_t>(CodeplugAreaTable.entryLength[kAliasArea], kAliasNameChars);
}

void AliasList::RemoveAlias(int alias) {
    DeleteAlias(alias);
    // The entries' numbers are rewritten by the RefreshAliasFields that follows every removal.
    radio_.AddOrDeleteEntry(0, alias, kAliasArea);
}

void AliasList::RebuildImage() {
    radio_.AssembleInfo(0);
    radio_.AnalyseCodeplug(0);
}

void AliasList::LeaveWithoutAlias(int kind, int index) {
    // Mended: with the area full the entry keeps no alias, so its display choice becomes 00
    // (the entry's number) instead of showing whichever alias its own number names.
    if (ByteRecord* record = LiveEntry(radio_.memory(), EntryArea(kind), index);
        record != nullptr) {
        (*record)[0] = static_cast<std::uint8_t>((*record)[0] & kNumberMask);
    }
}

}  // namespace quendal
