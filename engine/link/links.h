// The three serial links of the library (built with the library's other global objects).
#pragma once

#include "link/serial_link.h"

namespace quendal {

extern SerialLink& CodeplugLink;  // codeplug read and program; the one CONFIGUREPORT changes
extern SerialLink& BlockLink;     // single blocks and the identity comparison
extern SerialLink& ServiceLink;   // alignment operations

}  // namespace quendal
