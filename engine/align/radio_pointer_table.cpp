#include "align/radio_pointer_table.h"

namespace quendal {

std::optional<std::uint16_t> RadioPointerTable::Entry(std::uint16_t offset) {
    if (!located_) {
        located_ = true;
        base_ = operation_.ReadWord(kLocation);
    }
    // Mended: no entry is read from an address that a failed read of P would give.
    if (!base_) {
        return std::nullopt;
    }
    return operation_.ReadWord(static_cast<std::uint16_t>(*base_ + offset));
}

}  // namespace quendal
