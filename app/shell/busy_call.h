// The frame around a call that makes the user wait (a radio transfer, an archive file): the
// status code, when one is given, and the status text go up first; then the call runs as a
// toolkit::BlockingCall, so that all of it is drawn before the call starts, the hourglass shows
// meanwhile, the windows stay painted and the input made meanwhile is dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/utility.h"
#include "toolkit/blocking_call.h"

namespace veskar {

struct BusyStatus {
    std::optional<std::string_view> code;  // none: the status code stays as it is
    std::int16_t text;                     // status message number
};

template <class Call>
decltype(auto) BusyCall(const BusyStatus& status, Call&& call) {
    if (status.code) {
        SetStatusCode(*status.code);
    }
    ShowStatusMessage(status.text);
    return toolkit::RunBlocking(call);
}

}  // namespace veskar
