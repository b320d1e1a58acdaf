// Lookups in the tables of the field classes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quendal::detail {

// True when the index names an element of a table of `size` elements.
constexpr bool InTable(std::int16_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// The number of leading table elements that are entries: `count`, within the table.
constexpr std::size_t Entries(std::int16_t count, std::size_t size) {
    return count <= 0 ? 0 : std::min(size, static_cast<std::size_t>(count));
}

// The last index below `count` (and within the table) whose element matches; `none` when none.
template <typename T, typename Match>
std::int16_t LastMatch(std::span<T> table, std::int16_t count, std::int16_t none, Match match) {
    for (std::size_t i = Entries(count, table.size()); i-- > 0;) {
        if (match(table[i])) {
            return static_cast<std::int16_t>(i);
        }
    }
    return none;
}

// Exact, case-sensitive comparison of a table text (possibly null) with a text.
inline bool TextEquals(const char* entry, std::string_view text) {
    return entry != nullptr && std::string_view(entry) == text;
}

}  // namespace quendal::detail
