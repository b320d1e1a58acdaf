// What the library holds right after it is loaded, before any read.
#include <gtest/gtest.h>

#include "codeplug/area_table.h"
#include "codeplug/library_settings.h"
#include "engine_library.h"
#include "link/links.h"
#include "platform/memhost.h"
#include "quendal.h"
#include "radios/alias_tables.h"
#include "radios/library.h"
#include "radios/model_table.h"

namespace {

// Pins down the state of the library before any radio is read, first in its global values and then
// in what its exports return. Both tests hold only while nothing in the same process has selected
// a radio, because a selection sets CurrentRadio and the kind values and these stay set. The
// exports must then refuse through their return values, without showing text.
TEST(LibraryLoadTest, ValuesAfterLoad) {
    using namespace quendal;
    EXPECT_EQ(CurrentRadio, nullptr);
    EXPECT_EQ(RadioKind, 0);
    EXPECT_EQ(LayoutKind, 0);
    // In hertz; it agrees with the 44.85 MHz that CHANGEIF reports for its default choice.
    EXPECT_EQ(ReceiverIf, 44'850'000);
    EXPECT_EQ(AllowedStepCount, 3);
    EXPECT_EQ(BandIndex, 4);
    EXPECT_EQ(BandClass, 8);
    EXPECT_EQ(ReferenceClock, 7'948'800.0);
    EXPECT_EQ(ScanModeNumber, 0);
    for (int i = 0; i < kAliasTableSize; ++i) {
        EXPECT_EQ(ModeAliasTable[i], -1);
        EXPECT_EQ(PhoneAliasTable[i], -1);
    }
    // The casts give the three objects one pointer type, without which the braced list would have
    // no common element type to loop over.
    for (const RadioModel* radio :
         {static_cast<RadioModel*>(&PortableObject), static_cast<RadioModel*>(&MobileObject),
          static_cast<RadioModel*>(&RepeaterObject)}) {
        // The image memory is set up on the way to a read, so code that uses it must not run
        // before that.
        EXPECT_FALSE(radio->memory().Allocated());
    }
    for (const SerialLink* link : {&CodeplugLink, &BlockLink, &ServiceLink}) {
        EXPECT_EQ(link->readBlockSize, 48);
        EXPECT_EQ(link->writeBlockSize, 16);
        EXPECT_EQ(link->dataBaudRate, 9600);
        EXPECT_EQ(link->skipFirstReset, 1);
        EXPECT_EQ(link->skipSpeedSwitch, 0);
        EXPECT_EQ(link->ownerWindow, 0);
    }
}

// The exports that work on the current radio refuse before any read or archive load.
TEST(LibraryLoadTest, ExportsBeforeAnyRead) {
    // The host is a local object, so the previous one must be put back before the test returns.
    platform::MemoryControlHost host;
    platform::ControlHost* previous = platform::SetControlHost(&host);
    host.Create(5, platform::ControlKind::TextBox);
    host.Find(5)->text = "before";

    BIND(WRITERADIO);
    BIND(READCODEPLUGBLOCK);
    BIND(SAMERADIO);
    BIND(CODEPLUGVERSIONOK);
    BIND(CHECKCHECKSUMS);
    BIND(ANALYSISCP);
    BIND(PROCESSCPINFO);
    BIND(ASSEMBLEINFO);
    BIND(DISPLAYCP);
    BIND(GETBYTECP);
    BIND(SETBYTECP);
    BIND(GETHDBYTECP);
    BIND(DECIPHERBITCP);
    BIND(DEFINERADIO);
    BIND(RADIOINFO);
    BIND(GETRADIOTYPE);
    BIND(SAVEORIGNALTOTBYTES);
    BIND(CHECK_SPACE);
    BIND(SETCHANMAX);

    EXPECT_NE(WRITERADIO(5, 1), 0);
    EXPECT_NE(READCODEPLUGBLOCK(1, 1), 0);
    // The refusal value differs by export: 99, 55, 57 and 225 are error results, while the exports
    // that return data or 1 for success answer 0.
    EXPECT_EQ(SAMERADIO(1), 99);
    EXPECT_EQ(CODEPLUGVERSIONOK(), 55);
    EXPECT_EQ(CHECKCHECKSUMS(), 57);
    EXPECT_EQ(ANALYSISCP(0), 0);
    EXPECT_EQ(PROCESSCPINFO(0), 0);
    EXPECT_EQ(ASSEMBLEINFO(0), 0);
    EXPECT_EQ(DISPLAYCP(5, 3, 1), 0);
    EXPECT_EQ(GETBYTECP(10, 0, 1), 0);
    SETBYTECP(10, 0, 1, 7);
    EXPECT_EQ(GETHDBYTECP(0, 2), 0);
    EXPECT_EQ(DECIPHERBITCP(0, 1, 1, 4), 0);
    EXPECT_EQ(DEFINERADIO(5, 0, 0, 0, 0, 0), 225);
    EXPECT_EQ(RADIOINFO(1, 0), 0);
    EXPECT_EQ(RADIOINFO(9, 4), 0);
    EXPECT_EQ(GETRADIOTYPE(), 0);
    EXPECT_EQ(SAVEORIGNALTOTBYTES(), 0);
    EXPECT_EQ(CHECK_SPACE(22), 0);
    // The channel choice is answered even without a radio: 1 still means 24 channels.
    EXPECT_EQ(SETCHANMAX(1), 24);
    EXPECT_EQ(host.Find(5)->text, "before");  // nothing was shown
    platform::SetControlHost(previous);
}

}  // namespace
