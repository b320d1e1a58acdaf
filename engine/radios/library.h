// The library's global objects, built when the library loads in one fixed order.
#pragma once

#include "align/alignment_engine.h"
#include "codeplug/status_messages.h"
#include "link/com_port_group.h"
#include "link/serial_link.h"
#include "radios/radio_model.h"

namespace quendal {

extern PortableRadio& PortableObject;
extern MobileRadio& MobileObject;
extern RepeaterRadio& RepeaterObject;
extern const StatusMessageTable& StatusMessages;
extern ComPortGroup& ComPorts;
extern AlignmentEngine& TheAlignmentEngine;  // receiver of the alignment exports

// The one-word total that SAVEORIGNALTOTBYTES keeps; nothing reads it.
extern std::uint16_t OriginalTotalBytes;

}  // namespace quendal
