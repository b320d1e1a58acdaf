// The codeplug change counter: which exported calls change the codeplug in memory and which
// leave it as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine_session.h"
#include "platform/platform_c.h"
#include "sample_codeplug.h"

namespace {

using session::Exports;
using session::kCheck;
using session::kCombo;
using session::kHex;
using session::kText;

constexpr int16_t kBusyChannel = 16;      // mode field: check box, byte 12 bit 7
constexpr int16_t kReceiveFrequency = 4;  // mode field: text box
constexpr int16_t kTransmitInhibit = 29;  // mode bit
constexpr int16_t kPhoneDigits = 1;       // phone field: text box
constexpr int16_t kModeBits = 4;
// Area numbers, as ADDSYSTEM, DELSYSTEM, COPYSYS and CACHE take them. The byte and bit calls take
// the area number plus one, so the modes are 3 here and 4 in kModeBits. Mixing the two would
// address the neighbouring area.
constexpr int16_t kModes = 3, kSystems = 4, kPhones = 5;
constexpr int16_t kIdentityRecord = 1, kRadioWideRecord = 3;
constexpr int16_t kRadioWideVolume = 10, kRadioWideCodes = 1;

using Step = std::function<void(const Exports&)>;

// A changing act must raise the counter by exactly 1, so it makes a single changing call. An act
// that changes nothing may make many calls, since a count from any of them would show.
struct ChangeCase {
    const char* name;
    Step prepare;  // not counted
    Step act;      // one call when it changes the codeplug
    bool changes;
};

void Nothing(const Exports&) {}

void FlipBusyChannelControl(const Exports& e) {
    // Binding first puts mode 1's stored value in the check box, so the flip is sure to differ
    // from it. Only the control changes here; the codeplug follows when ENCIPHERPERSINFO stores
    // it.
    e.INITPERSFLD(kBusyChannel, kCheck, 1);
    PF_SETCHECK(kCheck, 1 - PF_GETCHECK(kCheck));
}

void FlipTransmitInhibit(const Exports& e) {
    // Reads the bit and writes its opposite straight to the codeplug, with no control in between.
    e.ENCIPHERBIT(kTransmitInhibit, 1, kModeBits,
                  1 - e.DECIPHERBIT(kTransmitInhibit, 1, kModeBits));
}

// SETRECEIVEVALUES with the stored codes and the volume moved by `step`.
void ReceiveValues(const Exports& e, int step) {
    const auto codes = static_cast<std::uint8_t>(e.GETBYTECP(kRadioWideCodes, 0, kRadioWideRecord));
    // The microphone code is in bits 0 and 1 and the deviation code in bits 5 and 6: a byte of
    // 0x62 gives 2 and 3. They go back as read, so with a step of 0 nothing changes.
    const std::uint8_t microphone = codes & 0x03;
    const std::uint8_t deviation = (codes >> 5) & 0x03;
    const auto volume =
        static_cast<std::uint8_t>(e.GETBYTECP(kRadioWideVolume, 0, kRadioWideRecord) + step);
    const std::uint8_t gain = 0;
    e.SETRECEIVEVALUES(3, &microphone, &volume, &deviation, &gain);
}

// Each row runs on a freshly read default mobile, so no row depends on an earlier one. Where a row
// restores a cached block, the caching and the edit are in the prepare step, and only the
// restoring is counted.
const ChangeCase kCases[] = {
    // Calls that change the codeplug.
    {"StoreOfAnotherValue", FlipBusyChannelControl,
     [](const Exports& e) { e.ENCIPHERPERSINFO(kBusyChannel, 0, 1); }, true},
    {"BitSetOtherwise", Nothing, FlipTransmitInhibit, true},
    {"ModeAdded", Nothing, [](const Exports& e) { e.ADDSYSTEM(kModes); }, true},
    {"PhoneDeleted", Nothing, [](const Exports& e) { e.DELSYSTEM(2, kPhones); }, true},
    {"ModeCopied", Nothing, [](const Exports& e) { e.COPYSYS(kModes, 1, 2); }, true},
    {"ModeRestoredAfterAnEdit",
     [](const Exports& e) {
         e.CACHE(kModes, 1);
         FlipTransmitInhibit(e);
     },
     [](const Exports& e) { e.UNCACHE(kModes, 1); }, true},
    {"IdentityRestoredAfterAnEdit",
     [](const Exports& e) {
         e.CACHE(0, 0);
         e.SETBYTECP(0, 0, kIdentityRecord, '9');
     },
     [](const Exports& e) { e.UNCACHE(0, 0); }, true},
    {"RadioWideByteSet", Nothing,
     [](const Exports& e) {
         // Flipping a bit of the value just read makes sure that the new byte differs, whatever
         // the sample holds.
         e.SETBYTECP(5, 0, kRadioWideRecord, e.GETBYTECP(5, 0, kRadioWideRecord) ^ 0x01);
     },
     true},
    {"HeaderByteSet", Nothing, [](const Exports& e) { e.SETHDBYTECP(0, 2, 22); }, true},
    {"EntryLengthChanged", Nothing, [](const Exports& e) { e.CHANGEBLKLNGTH(22); }, true},
    {"AliasGiven", [](const Exports&) { PF_SETTEXT(kCombo, "NORTH"); },
     [](const Exports& e) { e.DIRECTALIASINPUT(kModes, kCombo, 2); }, true},
    {"SignallingDefaults", Nothing,
     [](const Exports& e) { e.SETDEFAULTSIGFIELDS("DTMF/PHONE", 1); }, true},
    {"ReceiveValuesOfAnotherVolume", Nothing, [](const Exports& e) { ReceiveValues(e, 1); }, true},

    // Calls that leave it as it was.
    {"Bindings", Nothing,
     [](const Exports& e) {
         e.INITPERSFLD(kBusyChannel, kCheck, 1);
         e.INITPERSFLD(kReceiveFrequency, kText, 2);
         e.INITRWFLD(11, kCombo);
         e.INITSIGFLD(2, kCombo, 1);
         e.INITPHLSTFLD(1, kText, 1);
     },
     false},
    {"StoreOfTheSameValue", [](const Exports& e) { e.INITPERSFLD(kBusyChannel, kCheck, 1); },
     [](const Exports& e) { e.ENCIPHERPERSINFO(kBusyChannel, 0, 1); }, false},
    {"RefusedStores",
     [](const Exports& e) {
         // The control is made to differ from the stored value first. Otherwise the count could
         // stay the same because the values are equal, not because the store is refused.
         FlipBusyChannelControl(e);
         e.INITPHLSTFLD(kPhoneDigits, kText, 1);
         PF_SETTEXT(kText, "");
     },
     [](const Exports& e) {
         e.ENCIPHERPERSINFO(kBusyChannel, 0, 99);  // no such mode
         e.ENCIPHERPHLSTINFO(kPhoneDigits, 0, 1);  // no digits
     },
     false},
    {"BitSetToItsValue", Nothing,
     [](const Exports& e) {
         e.ENCIPHERBIT(kTransmitInhibit, 1, kModeBits,
                       e.DECIPHERBIT(kTransmitInhibit, 1, kModeBits));
     },
     false},
    {"BytesSetToTheirValues", Nothing,
     [](const Exports& e) {
         e.SETBYTECP(5, 0, kRadioWideRecord, e.GETBYTECP(5, 0, kRadioWideRecord));
         e.SETBYTECP(3, 1, 5, e.GETBYTECP(3, 1, 5));
         e.SETHDBYTECP(0, 2, e.GETHDBYTECP(0, 2));
         // 63 is the length the default mobile's system entries already have, while the counted
         // case above changes it to 22.
         e.CHANGEBLKLNGTH(63);
     },
     false},
    {"RefusedAdditions", Nothing,
     [](const Exports& e) {
         e.ADDSYSTEM(8);   // no CWID record on a mobile
         e.ADDSYSTEM(10);  // no such area
         e.DELSYSTEM(1, 9);
     },
     false},
    {"CachedAndRestoredUnchanged", Nothing,
     [](const Exports& e) {
         // Each block is restored straight after it is cached, so the bytes put back are the ones
         // already there.
         for (const int16_t type : {0, 1, 2, 3, 4, 5, 6, 9}) {
             e.CACHE(type, 1);
             e.UNCACHE(type, 1);
         }
         // Source and target are the same system, so the copy has nothing to change.
         e.COPYSYS(kSystems, 2, 2);
     },
     false},
    {"ReceiveValuesAsStored", Nothing, [](const Exports& e) { ReceiveValues(e, 0); }, false},
    {"Reads", Nothing,
     [](const Exports& e) {
         e.GETBYTECP(10, 0, kIdentityRecord);
         e.GETHDBYTECP(1, 1);
         e.DECIPHERBITCP(12, 0x80, 1, 4);
         e.RADIOINFO(2, 0);
         e.GETRADIOTYPE();
         e.DISPLAYCP(kHex, 4, 1);
         e.CODEPLUGVERSIONOK();
         e.CHECKCHECKSUMS();
         e.DEFINERADIO(0, 0, 0, 0, 0, 0);
         // The temporary sample lives until the end of this statement, long enough for the pointer
         // into its image.
         e.CHECKARCHIVEIMAGE(fixtures::BuildSample({}).image.data());
     },
     false},
};

class ChangeCountTest : public session::EngineSession,
                        public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeCountTest, CountsTheCallsThatChangeTheCodeplug) {
    const ChangeCase& c = GetParam();
    Read(fixtures::BuildSample({}).image);
    c.prepare(e);
    // Taken after the read and the prepare step, which may both move the counter.
    const std::uint32_t before = e.CODEPLUGCHANGECOUNT();
    c.act(e);
    // The unsigned difference stays right even if the counter wraps: from 0xFFFFFFFF to 0 is still
    // 1.
    EXPECT_EQ(e.CODEPLUGCHANGECOUNT() - before, c.changes ? 1u : 0u);
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, so a new
// row's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Exports, ChangeCountTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
