// Readable names of field results for test messages.
#pragma once

#include "codeplug/fields/field_result.h"

namespace quendal::testing {

inline const char* Name(FieldResult result) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a result added later without a name.
    switch (result) {
        case FieldResult::kOk:
            return "kOk";
        case FieldResult::kOutsideRecord:
            return "kOutsideRecord";
        case FieldResult::kOutsideBuffer:
            return "kOutsideBuffer";
        case FieldResult::kNoEntry:
            return "kNoEntry";
        case FieldResult::kNothingChecked:
            return "kNothingChecked";
        case FieldResult::kBadNumber:
            return "kBadNumber";
    }
    // Reached only by a value that matches none of the cases.
    return "?";
}

}  // namespace quendal::testing
