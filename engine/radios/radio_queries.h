// Queries on the current radio: model definition and the numbered radio facts.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace quendal {

inline constexpr int kUnknownModel = 225;

// Identifies the current image's model into five windows (0: none) and applies its band and
// maxima; 0 for a known model, 225 otherwise (also without a current radio).
int DefineRadio(platform::Hwnd model, platform::Hwnd name, platform::Hwnd band,
                platform::Hwnd channels, platform::Hwnd power, int alternative);

// The numbered radio queries; 0 without a current radio.
std::int32_t RadioInfo(int query, int index);

// Sets the mode, alias and per-mode maxima for n = 0 (20) or 1 (24), kept within the records
// of the current radio; returns (n + 5) x 4, or the maximum in force for any other n.
int SetChannelMaximum(int n);

}  // namespace quendal
