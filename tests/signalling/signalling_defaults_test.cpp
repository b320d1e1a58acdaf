// SignallingEditor::SetDefaultSignalling: the record each type and radio kind gets, and the
// state the defaults leave behind (the type default index, the tone defaults).
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "default_records.h"
#include "radios/editors/signalling_editor.h"
#include "radios/radio_model.h"
#include "signalling_fixture.h"

namespace quendal::testing {
namespace {

// Checks the bytes that SetDefaultSignalling puts into a system record and what the editor
// remembers afterwards. The parameterised cases make one call on a new editor and compare the
// whole entry with a few expected bytes over zeros. The state tests make several calls on one
// editor and then store typed text, because the last recognised type and the tone defaults live in
// the editor and carry over from one record to the next.
constexpr std::uint16_t kMobile = kMobileKind;
constexpr std::uint16_t kPortable = kPortableKind;
constexpr std::uint16_t kRepeater = kRepeaterKind;

using namespace signalling_records;

struct DefaultCase {
    const char* name;
    std::uint16_t kind;
    const char* typeName;
    std::size_t length;  // entry length in force
    Patches bytes;       // all others 0
    // 0 stands for ZVRK, 1 for Generic, 2 for HWK-5846 and 3 for DTMF/PHONE; a new editor that
    // finds no match reports 1.
    std::int16_t typeDefaultIndex;
};

// Found by argument-dependent lookup, so it has to stay in the namespace of DefaultCase. Failures
// then show the case name instead of raw bytes.
void PrintTo(const DefaultCase& c, std::ostream* os) {
    *os << c.name;
}

class DefaultsTest : public SignallingFixture, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultsTest, ClearTheEntryAndGiveTheTypesDefaults) {
    const DefaultCase& c = GetParam();
    SignallingEditor editor(SignallingOverrides(c.kind));
    // The filling is not zero, so a byte that the defaults fail to clear shows up in the
    // comparison.
    SystemRecord record(c.length, 0xEE);
    editor.SetDefaultSignalling(c.typeName, record.entry(), c.kind);
    EXPECT_EQ(record.bytes(), Filled(c.length, 0x00, c.bytes));
    // The entry may be as short as 22 bytes, and a write past the length in force would damage
    // what follows it.
    EXPECT_TRUE(record.behindUntouched());
    EXPECT_EQ(editor.typeDefaultIndex(), c.typeDefaultIndex);
}

// The 22-byte entries expect the same patches as the 63-byte ones, since the highest patched
// offset is 20. A matched "Generic" gives only the type byte, whereas a name without a match gives
// type 0x2D plus the common bytes: 0x1E at offset 3 and, except on mobiles, 0x80 at offset 7.
INSTANTIATE_TEST_SUITE_P(
    TypesAndKinds, DefaultsTest,
    ::testing::Values(
        DefaultCase{"PortableDtmf", kPortable, "DTMF/PHONE", 63, kDtmf, 3},
        DefaultCase{"PortableZvrk", kPortable, "ZVRK", 63, kZvrk, 0},
        DefaultCase{"PortableGeneric", kPortable, "Generic", 63, kGeneric, 1},
        DefaultCase{"PortableHwk", kPortable, "HWK-5846", 63, CommonOnly(0x2E, false), 2},
        DefaultCase{"MobileDtmf", kMobile, "DTMF/PHONE", 63, kMobileDtmf, 3},
        DefaultCase{"MobileZvrk", kMobile, "ZVRK", 63, kMobileZvrk, 0},
        DefaultCase{"MobileHwk", kMobile, "HWK-5846", 63, CommonOnly(0x2E, true), 2},
        DefaultCase{"ShortEntryDtmf", kPortable, "DTMF/PHONE", 22, kDtmf, 3},
        DefaultCase{"ShortEntryGeneric", kMobile, "Generic", 22, kGeneric, 1},
        DefaultCase{"RepeaterZvrk", kRepeater, "ZVRK", 22, kZvrk, 0},
        DefaultCase{"RepeaterGeneric", kRepeater, "Generic", 22, kGeneric, 1},
        // Names outside the repeater's two types are names that match none.
        DefaultCase{"RepeaterDtmf", kRepeater, "DTMF/PHONE", 22, CommonOnly(0x2D, false), 1},
        DefaultCase{"RepeaterHwk", kRepeater, "HWK-5846", 22, CommonOnly(0x2D, false), 1},
        // The comparison is case-sensitive; before any match the type is Generic.
        DefaultCase{"NoMatch", kPortable, "zvrk", 63, CommonOnly(0x2D, false), 1},
        DefaultCase{"Empty", kMobile, "", 63, CommonOnly(0x2D, true), 1}),
    [](const auto& info) { return std::string(info.param.name); });

class DefaultStateTest : public SignallingFixture {};

TEST_F(DefaultStateTest, NameWithoutMatchTakesTheLastRecognisedType) {
    SignallingEditor editor;
    SystemRecord record;
    editor.SetDefaultSignalling("DTMF/PHONE", record.entry(), kPortable);
    editor.SetDefaultSignalling("PHONE", record.entry(), kPortable);
    // The type 0x29 survives from the first call, but the other DTMF bytes do not: the entry is
    // cleared again and gets only the common bytes.
    EXPECT_EQ(record.bytes(), Filled(63, 0x00, CommonOnly(0x29, false)));
    // A type text without a match stores that type too.
    editor.InitSignallingField(kSigType, kCombo, record.entry());
    Type(kCombo, "PHONE");
    editor.StoreSignallingField(kSigType, "", record.entry());
    EXPECT_EQ(record.storage[0], 0x29);
}

TEST_F(DefaultStateTest, RepeaterTypeDefaultStaysInItsList) {
    SignallingEditor editor(SignallingOverrides(kRepeater));
    SystemRecord record(22);
    editor.SetDefaultSignalling("ZVRK", record.entry(), kRepeater);
    // This name is known for the other kinds but is not in the repeater's list, so the remembered
    // ZVRK type 0x2B must stay and 0x29 must not appear.
    editor.SetDefaultSignalling("DTMF/PHONE", record.entry(), kRepeater);
    EXPECT_EQ(record.bytes(), Filled(22, 0x00, CommonOnly(0x2B, false)));
    editor.InitSignallingField(kSigType, kCombo, record.entry());
    Type(kCombo, "DTMF/PHONE");
    editor.StoreSignallingField(kSigType, "", record.entry());
    EXPECT_EQ(record.storage[0], 0x2B);
}

// The bytes of tones C and D after a store of the text typed into their box, from the tones of
// a typed 1000.0 Hz.
Bytes ToneBytesAfter(SignallingEditor& editor, platform::MemoryControl& box,
                     const std::string& typed) {
    SystemRecord record;
    for (const std::int16_t id : {kSigToneC, kSigToneD}) {
        editor.InitSignallingField(id, kText, record.entry());
        // Each tone first gets the bytes of 1000.0 Hz, so every measurement begins from the same
        // stored value and a store that changes nothing would be noticed.
        box.text = "1000.0";
        editor.StoreSignallingField(id, "", record.entry());
        box.text = typed;
        editor.StoreSignallingField(id, "", record.entry());
    }
    // Tone C occupies bytes 12 and 13 of the entry, tone D bytes 14 and 15.
    return {record.storage.begin() + 12, record.storage.begin() + 16};
}

TEST_F(DefaultStateTest, TonesCAndDDefaultToZeroFromTheFirstZvrkDefaultsOn) {
    // One editor serves the whole test, because the tone defaults under test are kept in it.
    SignallingEditor editor;
    platform::MemoryControl& box = Of(kText);
    const Bytes typed1076 = ToneBytesAfter(editor, box, "1076.8");
    const Bytes typed1476 = ToneBytesAfter(editor, box, "1476.3");
    // An empty box stores the default of the tone: at first the bytes of 1076.8 for C and of
    // 1476.3 for D.
    const Bytes empty = ToneBytesAfter(editor, box, "");
    EXPECT_EQ(Bytes(empty.begin(), empty.begin() + 2),
              Bytes(typed1076.begin(), typed1076.begin() + 2));
    EXPECT_EQ(Bytes(empty.begin() + 2, empty.end()), Bytes(typed1476.begin() + 2, typed1476.end()));

    SystemRecord other;
    // The defaults go into a separate record, while ToneBytesAfter makes its own. A changed result
    // can therefore come only from the editor's state.
    editor.SetDefaultSignalling("ZVRK", other.entry(), kPortable);
    const Bytes typedZero = ToneBytesAfter(editor, box, "0.0");
    EXPECT_EQ(ToneBytesAfter(editor, box, ""), typedZero);
    // Without this check the test would also pass if the zero tones and the earlier defaults gave
    // the same bytes.
    EXPECT_NE(typedZero, empty);
    // The ZVRK defaults themselves leave tones C and D at 0x00 0x00.
    EXPECT_EQ(Bytes(other.storage.begin() + 12, other.storage.begin() + 16), Bytes(4, 0x00));
}

}  // namespace
}  // namespace quendal::testing
