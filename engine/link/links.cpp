/*
 * Defines the three serial links as separate objects with static lifetime.
 */
#include "link/links.h"

namespace quendal {

SerialLink CodeplugLink;
SerialLink BlockLink;
SerialLink ServiceLink;

}  // namespace quendal
