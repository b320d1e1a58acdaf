// The alias names of AliasNameTable: slot 0 the empty name, slots 1 to 24 aliases 1 to 24.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace quendal {

inline constexpr int kHighestAlias = 24;
// The longest name a slot takes from a copy.
inline constexpr std::size_t kAliasNameChars = 8;

// Remove the spaces at one end of a zero-terminated text, in place.
void TrimTrailingSpaces(std::span<char> text);
void TrimLeadingSpaces(std::span<char> text);

// The text without leading and trailing spaces.
std::string_view TrimSpaces(std::string_view text);

// The name held in a slot; empty for a slot outside 0 to 24.
std::string_view AliasName(int slot);

// For a slot 0 to 24: clears the slot and copies the first min(text length, limit) characters
// (never more than the slot holds with its terminator).
void StoreAliasName(std::string_view text, int slot, std::size_t limit);
// The same with the limit of 8 characters.
void CopyAliasName(std::string_view text, int slot);

// Every slot cleared; both alias tables -1 in every position.
void ClearAliasNames();

}  // namespace quendal
