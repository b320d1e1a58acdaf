// The alias list of a mobile or portable: keeps the alias names (AliasNameTable), the mode and
// phone alias tables and the alias area (area 6) consistent while the user types names,
// creating, sharing, renaming and removing aliases, and tells the user what it did.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/window.h"
#include "radios/alias_tables.h"
#include "radios/editors/alias_names.h"
#include "radios/editors/alias_selector_field.h"

namespace quendal {

class RadioModel;

// Kind argument of the alias operations: a mode; any other kind is a phone entry.
inline constexpr int kModeAliasKind = 3;

// Results of the alias inputs besides 1 (done).
inline constexpr int kAliasTextEmpty = -1;
inline constexpr int kAliasRefused = 0;  // the kind has no entry [index]; nothing changed

// ModeAliasTable for kind 3, else PhoneAliasTable.
std::array<std::int16_t, kAliasTableSize>& AliasTable(int kind);

// The window's text (at most 19 characters) without leading and trailing spaces: the first
// alias 1 to 24 whose name equals it and is not empty; none: -1.
int FindAliasByText(platform::Hwnd window);
// The first position 1 to 24 at which either table holds the value; none: -1.
int FindAliasUser(int alias);
// The first position 1 to 24 at which another entry holds the value of the entry at the
// position: the kind's table elsewhere, or the other table anywhere; none: -1.
int FindSharingEntry(int kind, int position);
// The kind's table at the position := value (positions 0 to 24).
void SetAliasIndex(int kind, int position, int value);
// Removes alias a (1 to 24) from the names and the tables: later names move down one slot,
// table values above a drop by one, values equal to a become 0. Returns 0.
int DeleteAlias(int alias);

// The task-modal boxes, owned by the window; [position] is the mode or phone entry number.
void ShowReplacingAliasBox(int kind, std::string_view newText, int position, platform::Hwnd window);
void ShowDeletingAliasBox(int kind, int position, platform::Hwnd window);
void ShowOutOfResourceBox(platform::Hwnd window);

// The alias operations on one radio's records and alias area.
class AliasList {
public:
    explicit AliasList(RadioModel& radio) : radio_(radio) {}

    // The combo box `window` holds the name typed or chosen for mode or phone entry [index]:
    // refers the entry to a known alias, renames the alias it owns alone, or adds an alias.
    // 1; kAliasTextEmpty after removing the entry's alias for an empty text; kAliasRefused.
    int DirectAliasInput(int kind, platform::Hwnd window, int index);
    // The entry leaves its alias, which is removed when no other entry uses it; the combo box
    // is emptied. 1, or kAliasRefused.
    int DelAliasInput(int kind, platform::Hwnd window, int index);
    // Writes the tables into bits 5-0 of byte 0 of every live mode and phone entry: the alias
    // number minus 1 for a valid alias, else the entry's own number. Returns 1.
    int RefreshAliasFields();

private:
    bool EntryExists(int kind, int index) const;
    bool IsAlias(int value) const;
    std::size_t AliasEntryLength() const;
    // Alias a leaves the names, the tables and area 6.
    void RemoveAlias(int alias);
    // Assembles the image and parses its layout, so that the space accounting is current.
    void RebuildImage();
    // The entry shows its own number: display choice 00.
    void LeaveWithoutAlias(int kind, int index);

    RadioModel& radio_;
};

}  // namespace quendal
