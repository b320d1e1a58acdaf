// Which alias each mode and each phone entry shows: the alias number, or -1 for none.
#pragma once

#include <array>
#include <cstdint>

namespace quendal {

inline constexpr int kAliasTableSize = 25;  // entries 1..24 are used
extern std::array<std::int16_t, kAliasTableSize> ModeAliasTable;
extern std::array<std::int16_t, kAliasTableSize> PhoneAliasTable;

void ResetAliasTables();

}  // namespace quendal
