/*
 * Supplies the change count and the digest that CodeplugChangeWatch compares at its scope's two
 * ends.
 */
#include "radios/codeplug_change.h"

#include "radios/radio_model.h"

namespace quendal {

std::uint32_t CodeplugChangeCount = 0;

std::uint64_t CurrentCodeplugDigest() noexcept {
    if (CurrentRadio == nullptr) {
        return 0;
    }
    return CurrentRadio->memory().ContentDigest() + CurrentRadio->Kind();
}

}  // namespace quendal
