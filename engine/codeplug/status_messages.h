// The numbered status texts shown on the program's status line.
#pragma once

#include <cstddef>

#include "platform/window.h"

namespace quendal {

class StatusMessageTable {
public:
    static constexpr int kCount = 137;

    StatusMessageTable();

    // Puts text n into a control: a combo reset first (which leaves a text box unchanged), then
    // the text.
    void Show(platform::Hwnd window, int n) const;
    // Text n; numbers outside 0..136 give the empty text.
    const char* Get(int n) const;

private:
    const char* const* texts_;
};

}  // namespace quendal
