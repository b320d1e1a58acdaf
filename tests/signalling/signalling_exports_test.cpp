// The signalling exports of libquendal.so, loaded with dlopen and bound by name, driving
// controls of the in-memory host through the platform's C interface on codeplugs read from the
// simulated radio.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "default_records.h"
#include "engine_library.h"
#include "platform/platform_c.h"
#include "program_session.h"
#include "quendal.h"
#include "radio_sim.h"
#include "sample_codeplug.h"
#include "simulated_radio.h"

namespace {

using namespace signalling_records;
using Bytes = std::vector<std::uint8_t>;

constexpr int kPort = 3;
constexpr int16_t kSystemRecord = 5;  // DISPLAYCP and GETBYTECP
constexpr int kStorage = 63;          // bytes of a system record, whatever its entry length

enum Window : std::uint16_t { kHidden = 10, kHex = 11, kCombo = 20, kText = 21, kCheck = 22 };
enum Kind : int { kTextBox = 2, kComboBox = 3, kCheckBox = 4 };

// Bits, so that a case can name several kinds: kM | kP is 3. The result is no longer a KindBit,
// which is why the cases hold it as unsigned.
enum KindBit : unsigned { kM = 1, kP = 2, kR = 4, kAll = 7 };

struct Radio {
    const char* name;
    KindBit bit;
    fixtures::SampleLayout layout;
    int16_t radioKind;
    std::size_t entryLength;
};

void PrintTo(const Radio& radio, std::ostream* os) {
    *os << radio.name;
}

// Two signalling systems each.
const Radio kRadios[] = {
    {"Mobile", kM, {fixtures::RadioKind::Mobile, 4, 2, 2, 3, true}, 1, 63},
    {"Portable", kP, {fixtures::RadioKind::Portable, 4, 2, 1, 1, true}, 2, 63},
    {"Repeater", kR, {fixtures::RadioKind::Repeater, 4, 2, 0, 0, false, true}, 3, 22},
};

// Each test starts from a fresh host and a codeplug read anew: controls first, then the read,
// which is given kHidden. The tests change systems 1 and 2 through the signalling exports and
// check the bytes through two others, DISPLAYCP and GETBYTECP.
class SignallingExportsTest : public ::testing::TestWithParam<Radio> {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs; resetting the
        // optional is harmless while it is empty.
        ASSERT_TRUE(EngineLibrary::Get().loaded());
        host_.emplace([](const platform::MessageBoxRequest&) {});
        PF_CREATECONTROL(kHidden, kTextBox, 0);
        PF_CREATECONTROL(kHex, kTextBox, 0);
        PF_CREATECONTROL(kCombo, kComboBox, 0);
        PF_CREATECONTROL(kText, kTextBox, 0);
        PF_CREATECONTROL(kCheck, kCheckBox, 0);
        Read(fixtures::BuildSample(GetParam().layout).image);
    }
    void TearDown() override {
        radio_.Stop();
        host_.reset();
    }

    void Read(const fixtures::Image& image) {
        testsupport::ReadAsTheProgramDoes(radio_, image, kHidden, testsupport::Identify::No);
    }

    // The entry as the hex dump shows it: its entry length in force.
    static Bytes Entry(int16_t system) {
        BIND(DISPLAYCP);
        DISPLAYCP(kHex, kSystemRecord, system);
        const std::string hex = Text(kHex);
        Bytes bytes;
        // Two hex digits make one byte and the first dash ends the entry: 2B04-- gives 2B and 04.
        // The i + 1 test drops a single digit left at the end.
        for (std::size_t i = 0; i + 1 < hex.size() && hex[i] != '-'; i += 2) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        }
        return bytes;
    }
    // All the record's bytes, also those behind the entry.
    static Bytes Storage(int16_t system) {
        BIND(GETBYTECP);
        Bytes bytes;
        // Reads on past the entry, so for the repeater's 22-byte entry it also shows offsets 22 to
        // 62.
        for (int16_t offset = 0; offset < kStorage; ++offset) {
            bytes.push_back(static_cast<std::uint8_t>(GETBYTECP(offset, system, kSystemRecord)));
        }
        return bytes;
    }
    static std::string Text(std::uint16_t h) {
        char buffer[256] = {};
        PF_GETTEXT(h, buffer, sizeof buffer);
        return buffer;
    }
    static Bytes Cleared(std::size_t length, const Patches& patches) {
        Bytes bytes(length, 0x00);
        for (const auto& [offset, value] : patches) {
            // at() throws for a patch outside the length, so a byte expected behind the entry
            // cannot pass unnoticed.
            bytes.at(offset) = value;
        }
        return bytes;
    }

private:
    std::optional<testsupport::MemoryHostScope> host_;
    testsupport::SimulatedRadio radio_{kPort};
};

// The value must lie within the mask, as it is ORed in without being masked.
struct Put {
    std::uint8_t offset, mask, value;
};

// Cases run from top to bottom on one system without a reset, so each starts from the bytes and
// control contents that the one before left.
struct FieldCase {
    const char* name;
    unsigned kinds;
    int16_t id;
    Window control;
    const char* typed;  // text box or combo; nullptr: check box
    int check;
    std::vector<Put> puts;  // the bits expected to change
    const char* shown;      // text shown when bound again; nullptr: as before the case
    int checkShown;         // -1: not a check box
};

// clang-format off
const FieldCase kFieldCases[] = {
    {"Type", kAll, 2, kCombo, "ZVRK", 0, {{0, 0xFF, 0x2B}}, "ZVRK", -1},
    {"TypeFourTypes", kM | kP, 2, kCombo, "DTMF/PHONE", 0, {{0, 0xFF, 0x29}}, "DTMF/PHONE", -1},
    {"AccessDigits", kAll, 3, kText, "*1", 0,
     {{8, 0xFF, 0xB1}, {9, 0xFF, 0xAA}, {10, 0xFF, 0xAA}, {11, 0xFF, 0xAA}}, "*1000000", -1},
    {"ToneA", kAll, 6, kText, "1000.0", 0, {{8, 0xFF, 0x24}, {9, 0xFF, 0x0B}}, "1000.0", -1},
    {"CallFormat", kAll, 10, kCombo, "A-B/C-B", 0, {{16, 0xFF, 0x02}}, "A-B/C-B", -1},
    {"Squelch", kAll, 11, kCheck, nullptr, 1, {{5, 0x04, 0x04}}, "Signalling Squelch", 1},
    {"PortablePtt", kP, 12, kCheck, nullptr, 1, {{7, 0x40, 0x40}}, "PTT Disabled Sig Squelch", 1},
    {"PortablePttOff", kP, 12, kCheck, nullptr, 0, {{7, 0x40, 0}}, "PTT Disabled Sig Squelch", 0},
    {"PttInByte5", kM | kR, 12, kCheck, nullptr, 1, {{5, 0x02, 0x02}}, "PTT Disabled Sig Squelch", 1},
    {"PttOffInByte5", kM | kR, 12, kCheck, nullptr, 0, {{5, 0x02, 0}}, "PTT Disabled Sig Squelch", 0},
    // The window passes the combo box's text; an alarm text stores its own code.
    {"AlarmCallType", kAll, 13, kCombo, "SelCall & Alarm", 0, {{6, 0x0F, 2}}, "Voice SelCall", -1},
    {"CallType", kAll, 13, kCombo, "Call Alert", 0, {{6, 0x0F, 0}}, "Call Alert", -1},
    {"HornLights", kM | kR, 15, kCombo, "Permanent", 0, {{7, 0x60, 0x20}}, "Permanent", -1},
    {"Pretime", kAll, 23, kText, "0.5", 0, {{3, 0xFF, 30}}, "0.49500", -1},
    {"HoldTime", kAll, 26, kText, "1006.5", 0, {{18, 0xFF, 61}}, "1006.50000", -1},
    {"GenericByte", kAll, 35, kText, "1E", 0, {{6, 0xFF, 0x1E}}, "1E", -1},
    {"GenericByteLowerCase", kAll, 35, kText, "a5", 0, {{6, 0xFF, 0x05}}, "05", -1},
    {"LastGenericByte", kM | kP, 91, kText, "7F", 0, {{62, 0xFF, 0x7F}}, "7F", -1},
    // Byte 26 lies behind the repeater's 22-byte entry: not shown, not stored.
    {"GenericByteBehindTheEntry", kR, 55, kText, "AB", 0, {}, "AB", -1},
    {"IgnoredIdentifier", kAll, 5, kText, "1E", 0, {}, "1E", -1},
    {"IdentifierAboveTheTable", kAll, 96, kCheck, nullptr, 1, {}, nullptr, 1},
};
// clang-format on

TEST_P(SignallingExportsTest, FieldsAreBoundAndStoredPerKind) {
    BIND(INITSIGFLD);
    BIND(ENCIPHERSIGINFO);
    const Radio& radio = GetParam();
    for (const FieldCase& c : kFieldCases) {
        if ((c.kinds & radio.bit) == 0) {
            continue;
        }
        SCOPED_TRACE(c.name);
        // Taken before binding, for the case without a shown text: an identifier above the table
        // must leave the caption of an earlier case in the check box.
        const std::string textBefore = Text(c.control);
        EXPECT_EQ(INITSIGFLD(c.id, c.control, 1), radio.radioKind);
        if (c.typed != nullptr) {
            PF_SETTEXT(c.control, c.typed);
        } else {
            PF_SETCHECK(c.control, c.check);
        }
        Bytes expected = Storage(1);
        for (const Put& p : c.puts) {
            // Replaces the masked bits and keeps the rest: an old byte 0xA5 with mask 0x0F and
            // value 2 gives 0xA0 | 0x02, which is 0xA2.
            expected[p.offset] =
                static_cast<std::uint8_t>((expected[p.offset] & ~p.mask) | p.value);
        }
        // The call returns 1 for ignored identifiers and for bytes behind the entry too, so the
        // result does not tell whether a byte changed.
        EXPECT_EQ(ENCIPHERSIGINFO(c.id, c.typed, 0, 1), 1);
        EXPECT_EQ(Storage(1), expected);
        EXPECT_EQ(Entry(1), Bytes(expected.begin(), expected.begin() + radio.entryLength));
        // Binding again turns the stored bytes back into text, which can differ from what was
        // typed: SelCall & Alarm is stored as 2 and returns as Voice SelCall, and a lower-case a5
        // returns as 05.
        INITSIGFLD(c.id, c.control, 1);
        EXPECT_EQ(Text(c.control), c.shown != nullptr ? c.shown : textBefore);
        if (c.checkShown >= 0) {
            EXPECT_EQ(PF_GETCHECK(c.control), c.checkShown);
        }
    }
    INITSIGFLD(2, kCombo, 1);
    // The combo box has been bound several times by now with different lists, so the exact count
    // also shows that binding replaces the items instead of adding to them.
    EXPECT_EQ(PF_LISTCOUNT(kCombo), radio.bit == kR ? 2 : 4);
}

struct DefaultCase {
    const char* name;
    unsigned kinds;
    // Fixes the remembered type for cases whose own name matches none, which would otherwise
    // depend on the case before.
    const char* first;  // a default given before, or nullptr
    const char* typeName;
    Patches bytes;
    std::uint8_t unlisted;  // the code a type text without a match stores afterwards
};

// A name that matches none still resets the entry and writes the common bytes, with the type
// remembered from the last match: Phone after DTMF/PHONE leaves 0x29, and HWK-5846 after Generic
// on the repeater leaves 0x2D.
const DefaultCase kDefaultCases[] = {
    {"Dtmf", kP, nullptr, "DTMF/PHONE", kDtmf, 0x29},
    {"MobileDtmf", kM, nullptr, "DTMF/PHONE", kMobileDtmf, 0x29},
    {"Zvrk", kP | kR, nullptr, "ZVRK", kZvrk, 0x2B},
    {"MobileZvrk", kM, nullptr, "ZVRK", kMobileZvrk, 0x2B},
    {"Generic", kAll, nullptr, "Generic", kGeneric, 0x2D},
    {"Hwk", kP, nullptr, "HWK-5846", CommonOnly(0x2E, false), 0x2E},
    {"MobileHwk", kM, nullptr, "HWK-5846", CommonOnly(0x2E, true), 0x2E},
    {"NoMatchAfterDtmf", kP, "DTMF/PHONE", "Phone", CommonOnly(0x29, false), 0x29},
    {"MobileNoMatchAfterDtmf", kM, "DTMF/PHONE", "Phone", CommonOnly(0x29, true), 0x29},
    // The repeater lists two types: the others match none.
    {"RepeaterDtmfAfterZvrk", kR, "ZVRK", "DTMF/PHONE", CommonOnly(0x2B, false), 0x2B},
    {"RepeaterHwkAfterGeneric", kR, "Generic", "HWK-5846", CommonOnly(0x2D, false), 0x2D},
};

TEST_P(SignallingExportsTest, DefaultsPerTypeAndTheTypeTheyLeaveAsDefault) {
    BIND(SETDEFAULTSIGFIELDS);
    BIND(INITSIGFLD);
    BIND(ENCIPHERSIGINFO);
    BIND(GETBYTECP);
    const Radio& radio = GetParam();
    for (const DefaultCase& c : kDefaultCases) {
        if ((c.kinds & radio.bit) == 0) {
            continue;
        }
        SCOPED_TRACE(c.name);
        if (c.first != nullptr) {
            EXPECT_EQ(SETDEFAULTSIGFIELDS(c.first, 2), 1);
        }
        const Bytes system1 = Storage(1);
        EXPECT_EQ(SETDEFAULTSIGFIELDS(c.typeName, 2), 1);
        // Every byte not listed must be zero, so values from the previous defaults may not
        // survive.
        EXPECT_EQ(Entry(2), Cleared(radio.entryLength, c.bytes));
        EXPECT_EQ(Storage(1), system1);
        INITSIGFLD(2, kCombo, 2);
        // This text is in no list, so the store falls back on the remembered type, and byte 0 then
        // reveals which one that is. It is typed after binding, which would overwrite it.
        PF_SETTEXT(kCombo, "None Such");
        EXPECT_EQ(ENCIPHERSIGINFO(2, nullptr, 0, 2), 1);
        EXPECT_EQ(GETBYTECP(0, 2, kSystemRecord), c.unlisted);
    }
}

TEST_P(SignallingExportsTest, EmptyToneCAfterZvrkDefaultsStoresAsTypedZero) {
    BIND(SETDEFAULTSIGFIELDS);
    BIND(INITSIGFLD);
    BIND(ENCIPHERSIGINFO);
    // The defaults go to system 2 while the tone is stored in system 1, so anything that carries
    // over sits outside the record's bytes.
    ASSERT_EQ(SETDEFAULTSIGFIELDS("ZVRK", 2), 1);
    INITSIGFLD(8, kText, 1);
    // Storing 1000.0 first gives each call the same starting tone, so the second store has to
    // change it. Bytes 12 and 13 hold the tone of identifier 8.
    const auto toneAfter = [&](const char* typed) {
        PF_SETTEXT(kText, "1000.0");
        ENCIPHERSIGINFO(8, nullptr, 0, 1);
        PF_SETTEXT(kText, typed);
        ENCIPHERSIGINFO(8, nullptr, 0, 1);
        const Bytes s = Storage(1);
        return Bytes(s.begin() + 12, s.begin() + 14);
    };
    EXPECT_EQ(toneAfter(""), toneAfter("0.0"));
    // Rules out that empty text is stored as 1076.8, which the equality above would not tell if
    // both sides did the same.
    EXPECT_NE(toneAfter(""), toneAfter("1076.8"));
}

TEST_P(SignallingExportsTest, ArgumentsOutsideTheEntriesAndTheTableTouchNothing) {
    BIND(SETDEFAULTSIGFIELDS);
    BIND(INITSIGFLD);
    BIND(ENCIPHERSIGINFO);
    const Radio& radio = GetParam();
    std::vector<Bytes> before;
    // System 0 is read as well, so a write through that refused number would show.
    for (int16_t system = 0; system <= 2; ++system) {
        before.push_back(Storage(system));
    }
    PF_SETTEXT(kCombo, "ZVRK");
    // Systems 1 and 2 are live, so 0 and 3 are the nearest numbers outside; the others test larger
    // and negative values up to the limits of int16_t.
    for (const int16_t system : {0, -1, 3, 7, 32767, -32768}) {
        SCOPED_TRACE(system);
        EXPECT_EQ(INITSIGFLD(2, kCombo, system), 0);
        EXPECT_EQ(ENCIPHERSIGINFO(2, nullptr, 0, system), 0);
        EXPECT_EQ(SETDEFAULTSIGFIELDS("ZVRK", system), 0);
    }
    // A null type name is refused with 0 even for a live system.
    EXPECT_EQ(SETDEFAULTSIGFIELDS(nullptr, 1), 0);
    PF_SETTEXT(kText, "1E");
    // Here the system is live and just the identifier has no field, so both calls report success
    // as usual.
    for (const int16_t id : {-32768, -1, 0, 1, 18, 19, 20, 96, 32767}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(INITSIGFLD(id, kText, 1), radio.radioKind);
        EXPECT_EQ(ENCIPHERSIGINFO(id, nullptr, -1, 1), 1);
    }
    EXPECT_EQ(Text(kCombo), "ZVRK");
    EXPECT_EQ(PF_LISTCOUNT(kCombo), 0);
    EXPECT_EQ(Text(kText), "1E");
    for (int16_t system = 0; system <= 2; ++system) {
        EXPECT_EQ(Storage(system), before[static_cast<std::size_t>(system)]) << system;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SignallingExportsTest, ::testing::ValuesIn(kRadios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
