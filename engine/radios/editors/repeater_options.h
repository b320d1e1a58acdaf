// The repeater's meanings of the radio-wide block: its own field rows (ids 87, 89, 90 and 100
// to 168) and the rows it puts in place of the shared ones.
#pragma once

#include <span>

#include "radios/editors/field_table.h"

namespace quendal {

// Rows of the repeater's own fields (kinds: repeater only), and of the shared fields it moves
// or relists (ids 24, 25, 27, 28 and the input lists of pins 06 and 09, 12 and 14).
std::span<const FieldRow> RepeaterRadioWideOverrides();

}  // namespace quendal
