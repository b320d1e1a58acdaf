/*
 * Trims space padding and reads and writes the fixed-size name slots of AliasNameTable.
 * CopyAliasName goes through StoreAliasName, which leaves at least one zero after the text.
 * AliasName returns a view into the slot itself, so the view changes with the next store to that
 * slot.
 */
#include "radios/editors/alias_names.h"

#include <algorithm>
#include <cstring>

#include "codeplug/area_table.h"
#include "radios/alias_tables.h"

namespace quendal {
namespace {

// The length of the zero-terminated text in the span (the whole span when unterminated).
std::size_t TextLength(std::span<const char> text) {
    const auto end = std::find(text.begin(), text.end(), '\0');
    return static_cast<std::size_t>(end - text.begin());
}

bool ValidSlot(int slot) {
    return slot >= 0 && slot < AliasNames::kSlots;
}

}  // namespace

void TrimTrailingSpaces(std::span<char> text) {
    std::size_t n = TextLength(text);
    while (n > 0 && text[n - 1] == ' ') {
        text[--n] = '\0';
    }
}

void TrimLeadingSpaces(std::span<char> text) {
    const std::size_t n = TextLength(text);
    std::size_t lead = 0;
    while (lead < n && text[lead] == ' ') {
        ++lead;
    }
    if (lead == 0) {
        return;
    }
    // The target starts before the source, so std::copy allows the overlap. Two spaces and "AB"
    // become "ABAB", and the fill then zeroes the last two characters.
    std::copy(text.begin() + lead, text.begin() + n, text.begin());
    std::fill(text.begin() + (n - lead), text.begin() + n, '\0');
}

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view AliasName(int slot) {
    if (!ValidSlot(slot)) {
        return {};
    }
    const char* const name = AliasNameTable.Name(slot);
    // The slot size bounds the search, so a name without a terminator is still read within its
    // slot.
    return {name, strnlen(name, AliasNames::kSlotSize)};
}

void StoreAliasName(std::string_view text, int slot, std::size_t limit) {
    if (!ValidSlot(slot)) {
        return;
    }
    auto& bytes = AliasNameTable.slots[static_cast<std::size_t>(slot)];
    // Cleared before the copy, so the text must not be a view of this same slot.
    bytes.fill('\0');
    const std::size_t n = std::min({text.size(), limit, bytes.size() - 1});
    std::copy_n(text.begin(), n, bytes.begin());
}

void CopyAliasName(std::string_view text, int slot) {
    StoreAliasName(text, slot, kAliasNameChars);
}

void ClearAliasNames() {
    AliasNameTable.Clear();
    ResetAliasTables();
}

}  // namespace quendal
