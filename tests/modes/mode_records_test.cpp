// The mode editor's operations on whole records and on every mode of a radio: mode numbers and
// aliases, the reference fix-ups after a signalling system is deleted or retyped, the scan
// mode claim, and the receive squelch-type codes of the band class.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "codeplug/fields/field_bits.h"
#include "codeplug/frequency_field.h"
#include "mode_fixture.h"
#include "radios/editors/mode_editor.h"

namespace quendal::testing {
namespace {

using fixtures::RadioKind;

// The switch has no default label, so a compiler that checks enum switches can point out a kind
// added later. The repeater leaves the switch and takes the final return.
const ModeKindSettings& SettingsOf(RadioKind kind) {
    switch (kind) {
        case RadioKind::Mobile:
            return MobileModeSettings();
        case RadioKind::Portable:
            return PortableModeSettings();
        case RadioKind::Repeater:
            break;
    }
    return RepeaterModeSettings();
}

ByteRecord RecordWith(std::uint8_t first, std::uint16_t length = 16) {
    ByteRecord record(length);
    record[0] = first;
    return record;
}

// Bits 7-6 must read 01 for an alias, and the index is bits 4-0 plus 1: 0x41 gives 1 + 1 = 2. Bit
// 5 is ignored, so 0x5F and 0x7F both give 31 + 1 = 32. The other three display choices give -1,
// and so does a repeater with the same byte 0x41.
TEST(ModeNumbersTest, AliasIndexOnlyForTheAliasDisplayChoice) {
    struct Case {
        RadioKind kind;
        std::uint8_t first;
        int alias;
    };
    const Case cases[] = {
        {RadioKind::Mobile, 0x41, 2},  {RadioKind::Portable, 0x40, 1},
        {RadioKind::Mobile, 0x5F, 32}, {RadioKind::Mobile, 0x7F, 32},
        {RadioKind::Mobile, 0x01, -1}, {RadioKind::Mobile, 0x81, -1},
        {RadioKind::Mobile, 0xC1, -1}, {RadioKind::Repeater, 0x41, -1},
    };
    for (const Case& c : cases) {
        const ModeEditor editor(SettingsOf(c.kind));
        // The braces turn the byte into an int, as a uint8_t would be printed as a character in
        // the failure message.
        EXPECT_EQ(editor.ModeAliasIndex(RecordWith(c.first)), c.alias) << int{c.first};
    }
    // ReadAliasBits looks at neither the kind nor the display bits and adds no 1, so 0xFF gives
    // the bare 0x1F.
    EXPECT_EQ(ModeEditor::ReadAliasBits(RecordWith(0xFF)), 0x1F);
}

// A repeater's byte 0 is its two-digit channel alias: renumbering writes the position in that
// form. The form of the other kinds (the position in bits 5-0, the display bits kept) would
// give 0x0C for position 12 and 0x47 for position 7 of a mode whose alias read "45".
TEST(ModeNumbersTest, RepeaterNumbersAreWrittenAsTheirChannelAlias) {
    const ModeEditor repeater(RepeaterModeSettings());
    struct Case {
        int position;
        std::uint8_t before, after;
    };
    // The alias holds one decimal digit in each half byte: position 12 becomes 0x12 and 16 becomes
    // 0x16. Nothing of the old byte survives, so 0x99 at position 16 ends as 0x16.
    const Case cases[] = {
        {1, 0x05, 0x01},  {7, 0x45, 0x07},  {9, 0x01, 0x09},
        {10, 0x0A, 0x10}, {12, 0x0C, 0x12}, {16, 0x99, 0x16},
    };
    for (const Case& c : cases) {
        ByteRecord record = RecordWith(c.before);
        // SetModeNumber takes the position plus 1, so position 12 is passed as 13.
        repeater.SetModeNumber(c.position + 1, record);
        EXPECT_EQ(record[0], c.after) << c.position;
        // Positions 1 to 9 of a mode numbered before give the byte of the other kinds' form.
        if (c.position <= 9 && c.before < 0x40) {
            // With the display bits clear and a single digit, both forms agree: 0x05 at position 1
            // gives 0x01 either way. The case 0x45 is left out because the other form would keep
            // its 0x40.
            EXPECT_EQ(record[0], (c.before & 0xC0) | c.position);
        }
    }
    // Numbers without a two-digit alias change nothing.
    for (const int number : {INT_MIN, -5, 0, 101, INT_MAX}) {
        ByteRecord record = RecordWith(0x37);
        repeater.SetModeNumber(number, record);
        EXPECT_EQ(record[0], 0x37) << number;
    }
}

TEST(ModeNumbersTest, OtherKindsWriteBitsFiveToZeroAndKeepTheDisplayChoice) {
    const ModeEditor mobile(MobileModeSettings());
    ByteRecord record = RecordWith(0x45);
    mobile.SetModeNumber(13, record);
    // Number 13 is position 12, or 0x0C, and the display bits 0x40 of the old 0x45 stay: 0x40 |
    // 0x0C = 0x4C.
    EXPECT_EQ(record[0], 0x4C);
    record[0] = 0xC0;
    mobile.SetModeNumber(INT_MIN, record);  // stays within the six bits
    // Only the display bits are checked; what the low six bits hold after such a number is left
    // open.
    EXPECT_EQ(record[0] & 0xC0, 0xC0);
}

class ModeRadioTest : public ModeFixture {};

// Values and identifiers beyond 16 bits are not read by their low bits.
TEST_F(ModeRadioTest, WideArgumentsAreNotCutToSixteenBits) {
    Load({RadioKind::Mobile, 1, 1, 1, 1, false});
    ModeEditor& editor = radio_->modeEditor();
    constexpr platform::Hwnd kPower = 1, kFirst = 2, kSecond = 3;
    host_.Create(kPower, platform::ControlKind::Frame);
    host_.Create(kFirst, platform::ControlKind::OptionButton, kPower);
    host_.Create(kSecond, platform::ControlKind::OptionButton, kPower);
    host_.Find(kPower)->text = "frame";
    Mode(1)[11] = 0x00;
    Mode(1)[12] = 0x80;
    const Bytes before = ModeBytes(1);
    // The low 16 bits of this identifier equal kPowerField. The call still answers 1, but the
    // first option button must stay unchecked, which shows that the field was not taken for the
    // power field.
    EXPECT_EQ(editor.InitModeField(0x10000 + kPowerField, kPower, Mode(1)), 1);
    EXPECT_EQ(host_.Find(kFirst)->check, 0);
    EXPECT_EQ(editor.InitModeField(kPowerField, kPower, Mode(1)), 1);
    // The second button is checked so that a store which took the next identifier for kPowerField
    // would have a choice to write. The answer 0 and the unchanged bytes rule that out.
    platform::SetCheck(kSecond, 1);
    EXPECT_EQ(editor.StoreModeField(-0x10000 + kPowerField, 1, Mode(1)), 0);
    EXPECT_EQ(ModeBytes(1), before);
    // Only the value 1 sets the bit. 0x10001 and -0xFFFF both have 1 as their low 16 bits, so a
    // value cut to 16 bits would leave 0x80 set; 2 and 0 are the plain cases that clear it.
    for (const int value : {0x10001, -0xFFFF, 2, 0}) {
        Mode(1)[12] = 0x80;
        EXPECT_EQ(editor.EncodeModeBit(kBusyChannelField, value, Mode(1)), 1);
        EXPECT_EQ(Mode(1)[12], 0x00) << value;
        // Busy channel and transmit inhibit share bit 7 of byte 12, so clearing it through one
        // field reads as 0 through the other. The checks after the loop show the same for setting
        // it.
        EXPECT_EQ(editor.DecodeModeBit(kTransmitInhibitField, Mode(1)), 0);
    }
    EXPECT_EQ(editor.EncodeModeBit(kTransmitInhibitField, 1, Mode(1)), 1);
    EXPECT_EQ(Mode(1)[12], 0x80);
    EXPECT_EQ(editor.DecodeModeBit(kBusyChannelField, Mode(1)), 1);
}

TEST_F(ModeRadioTest, RenumberingSkipsAliasModesExceptOnRepeaters) {
    struct Case {
        RadioKind kind;
        Bytes before, after;
    };
    // A skipped alias mode still uses up its position: with 0x41 at mode 2, mode 3 gets 3 and not
    // 2, so 0xC7 becomes 0xC3. On the portable 0x7F stays for the same reason, and 0x80 at mode 4
    // becomes 0x84. A repeater has no alias display choice, so its 0x41 is renumbered to 0x01.
    const Case cases[] = {
        {RadioKind::Mobile, {0x09, 0x41, 0xC7, 0x03}, {0x01, 0x41, 0xC3, 0x04}},
        {RadioKind::Portable, {0x02, 0x05, 0x7F, 0x80}, {0x01, 0x02, 0x7F, 0x84}},
        {RadioKind::Repeater, {0x41, 0x99, 0x00, 0x05}, {0x01, 0x02, 0x03, 0x04}},
    };
    for (const Case& c : cases) {
        Load({c.kind, 4, 1, 1, 1, false});
        for (int i = 1; i <= 4; ++i) {
            Mode(i)[0] = c.before[i - 1];
        }
        // Taken after byte 0 is set, so the comparison from byte 1 on shows that renumbering
        // changes nothing else in the record.
        const Bytes untouched = ModeBytes(2);
        radio_->modeEditor().RenumberModes(radio_->memory());
        Bytes first;
        for (int i = 1; i <= 4; ++i) {
            first.push_back(Mode(i)[0]);
        }
        EXPECT_EQ(first, c.after);
        const Bytes second = ModeBytes(2);
        EXPECT_EQ(Bytes(second.begin() + 1, second.end()),
                  Bytes(untouched.begin() + 1, untouched.end()));
    }
}

// Mode references (selective, generic, DTMF/Phone) before and after a fix-up, for every mode.
struct References {
    int selective, generic, phone;
    bool operator==(const References&) const = default;
};

// Found by GoogleTest through the type's namespace, so a failed comparison prints the three
// numbers instead of raw bytes.
void PrintTo(const References& r, std::ostream* os) {
    *os << "{" << r.selective << ", " << r.generic << ", " << r.phone << "}";
}

class SystemRefFixUpTest : public ModeFixture, public ::testing::WithParamInterface<RadioKind> {
protected:
    // The reference byte is byte 15 on a repeater and byte 14 on the other kinds; its bit layout
    // is the same for all three.
    std::size_t Byte() const { return GetParam() == RadioKind::Repeater ? 15 : 14; }
    void Refer(int mode, References r) {
        // Phone takes bits 7-6, generic bits 5-3 and selective bits 2-0: {3, 1, 2} gives 0x80 |
        // 0x08 | 0x03 = 0x8B. Nothing is masked, so phone must be 0 to 3 and the other two 0 to 7,
        // or they run into their neighbours.
        Mode(mode)[Byte()] = static_cast<std::uint8_t>(r.phone << 6 | r.generic << 3 | r.selective);
    }
    References Read(int mode) {
        const std::uint8_t b = Mode(mode)[Byte()];
        return {b & 0x07, (b >> 3) & 0x07, b >> 6};
    }
    std::vector<References> ReadAll() {
        std::vector<References> all;
        for (int i = 1; i <= ModeCount(); ++i) {
            all.push_back(Read(i));
        }
        return all;
    }
    // Every byte but the references.
    std::vector<Bytes> Others() {
        std::vector<Bytes> all;
        for (int i = 1; i <= ModeCount(); ++i) {
            Bytes b = ModeBytes(i);
            // The reference byte is dropped, so comparing the rest before and after a fix-up
            // catches a write to the wrong byte.
            b.erase(b.begin() + static_cast<std::ptrdiff_t>(Byte()));
            all.push_back(b);
        }
        return all;
    }
    // Three systems, each named by more than one kind of reference, and mode 3 naming none. 0
    // means no system and must survive each fix-up as 0.
    void LoadWithReferences() {
        Load({GetParam(), 4, 3, 1, 1, false});
        Refer(1, {3, 1, 2});
        Refer(2, {2, 2, 1});
        Refer(3, {0, 0, 0});
        Refer(4, {1, 3, 3});
    }
};

TEST_P(SystemRefFixUpTest, DeletingASystemRenumbersTheReferencesAbove) {
    LoadWithReferences();
    const std::vector<Bytes> others = Others();
    EXPECT_EQ(radio_->FixSystemRefsAfterDelete(2), 1);
    // References to system 2 become 0 and those above it move down by one. Mode 1 goes from {3, 1,
    // 2} to {2, 1, 0}: 3 moves to 2, 1 lies below and stays, and 2 is cleared.
    EXPECT_EQ(ReadAll(), (std::vector<References>{{2, 1, 0}, {0, 0, 1}, {0, 0, 0}, {1, 2, 2}}));
    EXPECT_EQ(Others(), others);
}

TEST_P(SystemRefFixUpTest, RetypingASystemClearsEveryReferenceToIt) {
    LoadWithReferences();
    const std::vector<Bytes> others = Others();
    EXPECT_EQ(radio_->ClearSystemRefsOnTypeChange(1), 1);
    // A retyped system keeps its number, so references to 1 are cleared and nothing moves: mode 4
    // goes from {1, 3, 3} to {0, 3, 3}.
    EXPECT_EQ(ReadAll(), (std::vector<References>{{3, 0, 2}, {2, 2, 0}, {0, 0, 0}, {0, 3, 3}}));
    EXPECT_EQ(Others(), others);
}

TEST_P(SystemRefFixUpTest, NumbersThatNameNoSystemChangeNothing) {
    LoadWithReferences();
    const std::vector<References> before = ReadAll();
    // 0 is the empty reference, so taking it for a system would shift every number above it. 8 is
    // the first number that does not fit in the three bits of a reference; its low bits would read
    // as 0.
    for (const int n : {INT_MIN, -1, 0, 8, 255, INT_MAX}) {
        radio_->FixSystemRefsAfterDelete(n);
        radio_->ClearSystemRefsOnTypeChange(n);
        EXPECT_EQ(ReadAll(), before) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SystemRefFixUpTest,
                         ::testing::Values(RadioKind::Mobile, RadioKind::Portable,
                                           RadioKind::Repeater),
                         [](const ::testing::TestParamInfo<RadioKind>& info) {
                             // Names each instance after its kind, so a failure reads as Mobile,
                             // Portable or Repeater instead of an index.
                             switch (info.param) {
                                 case RadioKind::Mobile:
                                     return std::string("Mobile");
                                 case RadioKind::Portable:
                                     return std::string("Portable");
                                 case RadioKind::Repeater:
                                     break;
                             }
                             return std::string("Repeater");
                         });

TEST_F(ModeRadioTest, TheFirstScanMarkerWinsAndLaterOnesGetTheBandLowLimit) {
    Load({RadioKind::Mobile, 4, 1, 1, 1, false});
    for (const int i : {2, 4}) {
        // 0xEE in all three receive frequency bytes is the scan marker; here modes 2 and 4 both
        // carry it.
        Mode(i)[1] = Mode(i)[2] = Mode(i)[3] = 0xEE;
    }
    const Bytes first = ModeBytes(1);
    ScanModeNumber = 3;  // a claim of an earlier codeplug
    // The search replaces the old claim of 3 with mode 2, the first marked one. Mode 2 keeps its
    // marker and the unmarked mode 1 is left as it was.
    EXPECT_EQ(radio_->FindScanChannel(), 1);
    EXPECT_EQ(ScanModeNumber, 2);
    EXPECT_EQ(ModeBytes(1), first);
    const Bytes second = ModeBytes(2);
    EXPECT_EQ(Bytes(second.begin() + 1, second.begin() + 4), (Bytes{0xEE, 0xEE, 0xEE}));
    FrequencyField shown;
    shown.kind = kReceiveFrequency;
    shown.offset = 1;
    shown.record = RecordBytes(Mode(4));
    // Mode 4's bytes are checked by decoding them. The ASSERT stops here on a failed decode, since
    // the flag and frequency would then mean nothing.
    ASSERT_EQ(shown.DecodeFrequency(), FieldResult::kOk);
    EXPECT_EQ(shown.scanFlag, 0);
    EXPECT_EQ(shown.frequency, 150'000'000u);
}

TEST_F(ModeRadioTest, ReceiveSquelchTypeCodesFollowTheBandClass) {
    Load({RadioKind::Mobile, 2, 1, 1, 1, false});
    constexpr platform::Hwnd kType = 1, kBusy = 2, kInhibit = 3;
    host_.Create(kType, platform::ControlKind::ComboBox);
    host_.Create(kBusy, platform::ControlKind::CheckBox);
    host_.Create(kInhibit, platform::ControlKind::CheckBox);
    ModeEditor& editor = radio_->modeEditor();
    struct Case {
        std::int16_t bandClass;
        const char* type;
        std::uint8_t bits;
    };
    // Bit 5 changes its sense with the class: in class 7 it marks the inverted code (DQY 0x08,
    // INV.DQY 0x2C), in class 8 the normal one (DQY 0x28, INV.DQY 0x0C). Class 9 gives DQY the
    // same code as class 8, and a text that is no known type is stored as CSQ.
    const Case cases[] = {
        {7, "CSQ", 0x00}, {7, "TQY", 0x04},     {7, "DQY", 0x08}, {7, "INV.DQY", 0x2C},
        {8, "CSQ", 0x00}, {8, "TQY", 0x04},     {8, "DQY", 0x28}, {8, "INV.DQY", 0x0C},
        {9, "DQY", 0x28}, {7, "unknown", 0x00},
    };
    for (const Case& c : cases) {
        BandClass = c.bandClass;
        // 0xD3 and the type mask 0x2C share no bit, so the result is 0xD3 | bits: DQY gives 0xDB
        // in class 7 and 0xFB in class 8. A lost or stray bit outside the mask would show.
        Mode(1)[12] = 0xD3;  // every bit outside the mask set
        // Storing any of these types must clear both bytes, so they start at a value other than
        // zero.
        Mode(1)[7] = Mode(1)[8] = 0x55;
        editor.InitModeField(kReceiveSquelchTypeField, kType, Mode(1));
        // Set after InitModeField, which would otherwise replace the text; this stands for the
        // user's choice.
        host_.Find(kType)->text = c.type;
        EXPECT_EQ(editor.StoreModeField(kReceiveSquelchTypeField, 1, Mode(1)), 1);
        EXPECT_EQ(Mode(1)[12], 0xD3 | c.bits) << c.bandClass << " " << c.type;
        EXPECT_EQ(Mode(1)[7] | Mode(1)[8], 0) << c.type;
    }
    // A VHF "DQY" read on a UHF model is no code there: it shows as carrier squelch.
    BandClass = 7;
    Mode(1)[12] = 0x28;
    editor.InitModeField(kReceiveSquelchTypeField, kType, Mode(1));
    EXPECT_EQ(host_.Find(kType)->text, "CSQ");
    // Although the two fields share bit 7 of byte 12, only the transmit inhibit box is visible for
    // this mode.
    editor.InitModeField(kBusyChannelField, kBusy, Mode(1));
    editor.InitModeField(kTransmitInhibitField, kInhibit, Mode(1));
    EXPECT_FALSE(host_.Find(kBusy)->visible);
    EXPECT_TRUE(host_.Find(kInhibit)->visible);
    EXPECT_EQ(boxes_, 0);
}

}  // namespace
}  // namespace quendal::testing
