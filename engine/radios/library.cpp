// The global objects of the library. They are members of one object so that they are built in
// this order at load, whatever the order of static initialisation across files.
#include "radios/library.h"

#include "codeplug/area_table.h"
#include "codeplug/library_settings.h"
#include "link/links.h"
#include "radios/alias_tables.h"
#include "radios/model_table.h"

namespace quendal {
namespace {

struct LibraryObjects {
    PortableRadio portable;
    MobileRadio mobile;
    RepeaterRadio repeater;
    SerialLink codeplugLink;
    AlignmentEngine alignmentEngine;
    StatusMessageTable statusMessages;
    ComPortGroup comPorts;
    // The spare frequency field takes its place here.
    SerialLink blockLink;
    SerialLink serviceLink;

    LibraryObjects() {
        // The values every caller finds after load.
        CurrentRadio = nullptr;
        RadioKind = kNoRadio;
        LayoutKind = 0;
        ReceiverIf = kDefaultReceiverIf;
        AllowedStepCount = kDefaultStepCount;
        BandIndex = kDefaultBandIndex;
        BandClass = kVhfBandClass;
        ReferenceClock = kStandardReferenceClock;
        ScanModeNumber = 0;
        ResetAliasTables();
    }
};

LibraryObjects Objects;

}  // namespace

PortableRadio& PortableObject = Objects.portable;
MobileRadio& MobileObject = Objects.mobile;
RepeaterRadio& RepeaterObject = Objects.repeater;
const StatusMessageTable& StatusMessages = Objects.statusMessages;
ComPortGroup& ComPorts = Objects.comPorts;
AlignmentEngine& TheAlignmentEngine = Objects.alignmentEngine;
SerialLink& CodeplugLink = Objects.codeplugLink;
SerialLink& BlockLink = Objects.blockLink;
SerialLink& ServiceLink = Objects.serviceLink;
std::uint16_t OriginalTotalBytes = 0;

}  // namespace quendal
