/*
 * Holds the two alias tables, zero-filled at program start until ResetAliasTables puts -1
 * everywhere.
 */
#include "radios/alias_tables.h"

namespace quendal {

std::array<std::int16_t, kAliasTableSize> ModeAliasTable;
std::array<std::int16_t, kAliasTableSize> PhoneAliasTable;

void ResetAliasTables() {
    ModeAliasTable.fill(-1);
    PhoneAliasTable.fill(-1);
}

}  // namespace quendal
