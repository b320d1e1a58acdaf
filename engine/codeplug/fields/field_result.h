// Result codes of the field operations.
#pragma once

#include <cstdint>

namespace quendal {

enum class FieldResult : std::uint8_t {
    kOk,
    kOutsideRecord,   // the bound bytes do not lie within the record; nothing was read or written
    kOutsideBuffer,   // the text is longer than the shared load buffer holds; nothing was loaded
    kNoEntry,         // the index to store or show names no table entry; nothing was written
    kNothingChecked,  // no option button of the frame is checked; the record is unchanged
    kBadNumber,       // the value does not scale to a raw value; the record is unchanged
};

}  // namespace quendal
