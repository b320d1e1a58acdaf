// Helpers of the exported entry points: no C++ exception crosses them, calls that work on
// the current radio change nothing before the first read or archive load, and a call that
// leaves the current codeplug changed counts one change (CODEPLUGCHANGECOUNT).
#pragma once

#include <utility>

#include "radios/codeplug_change.h"
#include "radios/radio_model.h"

namespace quendal {

template <class Result, class Body>
Result Guarded(Result failure, Body&& body) noexcept {
    const CodeplugChangeWatch watch;
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return failure;
    }
}

// Runs body(radio) on the current radio, or gives `failure` when there is none yet.
template <class Result, class Body>
Result OnCurrentRadio(Result failure, Body&& body) noexcept {
    return Guarded(failure, [&]() -> Result {
        if (CurrentRadio == nullptr) {
            return failure;
        }
        return std::forward<Body>(body)(*CurrentRadio);
    });
}

}  // namespace quendal
