// The phone-list and alias exports of libquendal.so, loaded with dlopen and bound by name,
// driving controls of the in-memory host through the platform's C interface.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine_library.h"
#include "platform/msgbox.h"
#include "platform/platform_c.h"
#include "platform/window.h"
#include "program_session.h"
#include "quendal.h"
#include "radio_sim.h"
#include "sample_codeplug.h"
#include "simulated_radio.h"

namespace {

using fixtures::RadioKind;
using Bytes = std::vector<std::uint8_t>;

constexpr int kPort = 3;
// The alias exports number their kinds differently from DISPLAYCP: a phone entry is 5 here but
// record type 6 there, and a mode is 3 here but record type 4 there, so the two sets of constants
// are not interchangeable.
constexpr int16_t kPhoneKind = 5;
constexpr int16_t kModeKind = 3;

enum Window : std::uint16_t {
    kHidden = 10,
    kHex = 11,
    kDigits = 20,
    kFrame = 21,
    kPhoneEntry = 22,
    kPhoneNum = 23,
    kAlias = 24,
    kCombo = 25,
    kCombo2 = 26,
};

enum Kind : int { kTextBox = 2, kComboBox = 3, kOptionButton = 5, kFrameKind = 6 };

// Record types of DISPLAYCP.
constexpr int16_t kModeRecord = 4;
constexpr int16_t kPhoneRecord = 6;
constexpr int16_t kAliasRecord = 7;

// Mobile: 4 modes, 1 signalling system, 3 phone entries, aliases DISPATCH, FIRE, BASE.
const fixtures::SampleLayout kMobile{RadioKind::Mobile, 4, 1, 3, 3, false};

struct Box {
    std::string text, caption;
    std::uint16_t owner;
    bool operator==(const Box&) const = default;
};

// Gives each test a fresh in-memory host with the same controls, while the library and what it has
// read last for the whole process. boxes_ is declared before host_, so the vector the message-box
// callback appends to outlives the host holding that callback.
class PhoneExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EngineLibrary::Get().loaded());
        host_.emplace([this](const platform::MessageBoxRequest& r) {
            boxes_.push_back(Box{r.text, r.caption, r.owner});
        });
        for (const Window w : {kHidden, kHex, kDigits}) {
            PF_CREATECONTROL(w, kTextBox, 0);
        }
        PF_CREATECONTROL(kFrame, kFrameKind, 0);
        // The buttons get the frame as their parent because display field 2 is bound through the
        // frame's handle alone, and the binding then labels and checks these three.
        for (const Window b : {kPhoneEntry, kPhoneNum, kAlias}) {
            PF_CREATECONTROL(b, kOptionButton, kFrame);
        }
        PF_CREATECONTROL(kCombo, kComboBox, 0);
        PF_CREATECONTROL(kCombo2, kComboBox, 0);
    }
    void TearDown() override {
        radio_.Stop();
        host_.reset();
    }

    // Reads the image from the simulated radio and processes it as the program does.
    void Read(const fixtures::Image& image) {
        testsupport::ReadAsTheProgramDoes(radio_, image, kHidden, testsupport::Identify::No);
    }

    // The bytes of a record, from its hex dump.
    Bytes Record(int16_t type, int16_t index) const {
        BIND(DISPLAYCP);
        DISPLAYCP(kHex, type, index);
        const std::string hex = Text(kHex);
        Bytes bytes;
        // Two hex characters make one byte until a '-' or the end: "0217-" gives 0x02 and 0x17.
        // Testing i + 1 < size instead of i < size - 1 keeps an empty dump from wrapping the
        // unsigned size, so it yields no bytes.
        for (std::size_t i = 0; i + 1 < hex.size() && hex[i] != '-'; i += 2) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        }
        return bytes;
    }
    std::string AliasText(int16_t alias) const {
        const Bytes b = Record(kAliasRecord, alias);
        return std::string(b.begin(), b.end());
    }
    int AliasCount() const {
        BIND(RADIOINFO);
        return RADIOINFO(6, 0);
    }

    static std::string Text(std::uint16_t h) {
        char buffer[128] = {};
        PF_GETTEXT(h, buffer, sizeof buffer);
        return buffer;
    }
    static std::uint16_t Checked() {
        for (const Window b : {kPhoneEntry, kPhoneNum, kAlias}) {
            if (PF_GETCHECK(b) == 1) {
                return b;
            }
        }
        return 0;
    }

    std::vector<Box> boxes_;

private:
    std::optional<testsupport::MemoryHostScope> host_;
    testsupport::SimulatedRadio radio_{kPort};
};

// Runs first, while the library has read nothing.
TEST_F(PhoneExportsTest, BeforeAnyReadTheExportsRefuse) {
    BIND(INITPHLSTFLD);
    BIND(ENCIPHERPHLSTINFO);
    BIND(DIRECTALIASINPUT);
    BIND(DIRECTALIASINPUTP);
    BIND(DELALIASINPUT);
    BIND(RADIOINFO);
    // RADIOINFO(1, 0) is nonzero once a radio has been read. That state belongs to the process and
    // not to the fixture, so in a shuffled order the test skips itself instead of failing.
    if (RADIOINFO(1, 0) != 0) {
        GTEST_SKIP() << "a radio was read earlier in this process";
    }
    PF_SETTEXT(kDigits, "123");
    PF_SETTEXT(kCombo, "NAME");
    // Refusal is 0 for INITPHLSTFLD, DIRECTALIASINPUT and DELALIASINPUT but 1 for
    // ENCIPHERPHLSTINFO. DIRECTALIASINPUTP also gives 1 for an empty mode text in the alias test,
    // so its result alone does not tell a refusal.
    EXPECT_EQ(INITPHLSTFLD(1, kDigits, 1), 0);
    EXPECT_EQ(ENCIPHERPHLSTINFO(1, 0, 1), 1);
    EXPECT_EQ(DIRECTALIASINPUT(kPhoneKind, kCombo, 1), 0);
    EXPECT_EQ(DIRECTALIASINPUTP(kPhoneKind, kCombo, 1), 1);
    EXPECT_EQ(DELALIASINPUT(kPhoneKind, kCombo, 1), 0);
    EXPECT_EQ(Text(kDigits), "123");
    EXPECT_EQ(Text(kCombo), "NAME");
    EXPECT_TRUE(boxes_.empty());
}

// One step of a running sequence on phone 2: each row starts from the record the row before it
// left, so rows cannot be reordered or dropped without changing the later expectations.
struct FieldCase {
    const char* name;
    int16_t field;
    const char* digits;    // typed into the digits box; nullptr: left as shown
    std::uint16_t choose;  // option button checked before the store; 0: none
    const char* combo;     // alias combo text; nullptr: left as shown
    int16_t result;
    Bytes after;
    const char* digitsShown;
    std::uint16_t checkedShown;
    const char* comboShown;
};

TEST_F(PhoneExportsTest, PhoneFieldsAreBoundAndStored) {
    BIND(INITPHLSTFLD);
    BIND(ENCIPHERPHLSTINFO);
    Read(fixtures::BuildSample(kMobile).image);
    // Phone 2 of the sample: number 2, a count of 23 and sixteen digits.
    const Bytes start{0x02, 23, 0x1C, 0x21, 0x26, 0x2B, 0x30, 0x35, 0x3A, 0x3F};
    ASSERT_EQ(Record(kPhoneRecord, 2), start);
    const Bytes digits7{0x55, 0x51, 0x23, 0x4F, 0xFF, 0xFF, 0xFF, 0xFF};
    const auto with = [](std::uint8_t first, std::uint8_t count, const Bytes& digits) {
        Bytes b{first, count};
        b.insert(b.end(), digits.begin(), digits.end());
        return b;
    };
    const Bytes startDigits(start.begin() + 2, start.end());
    // Byte 0 traced: 0x02 becomes 0xC2 when Phone Num sets the top two bits, 0x42 when Alias makes
    // them 01, and 0x41 when FIRE, alias 2, is stored as 2 - 1 in the low six bits. BASE is shown
    // at first because the low bits 2 read as alias 3. The last row changes only the count, to 2,
    // and 55 is shown because it begins the stored 5551234.
    const FieldCase cases[] = {
        // The sixteen digits shown end in "/", so the store counts fifteen.
        {"CountOfTheRadioIsReplaced", 2, nullptr, kPhoneNum, nullptr, 0,
         with(0xC2, 15, startDigits), "1#21262*3D35303", kPhoneNum, "BASE"},
        {"Digits", 1, "5551234", 0, nullptr, 0, with(0xC2, 7, digits7), "5551234", kPhoneNum,
         "BASE"},
        {"AliasChoiceKeepsTheBits", 2, nullptr, kAlias, nullptr, 0, with(0x42, 7, digits7),
         "5551234", kAlias, "BASE"},
        {"AliasName", 3, nullptr, 0, "FIRE", 0, with(0x41, 7, digits7), "5551234", kAlias, "FIRE"},
        {"NoDigitsNothingStored", 3, "////", 0, "BASE", 1, with(0x41, 7, digits7), "5551234",
         kAlias, "FIRE"},
        {"OtherFieldStoresTheCount", 8, "55", 0, nullptr, 0, with(0x41, 2, digits7), "55", kAlias,
         "FIRE"},
    };
    // Binding refills the controls from the record, so the checks after a store see what was kept
    // and not what was typed. After the refused row it also replaces "////" and BASE by the stored
    // 5551234 and FIRE before the next row starts.
    const auto bindAll = [&] {
        EXPECT_EQ(INITPHLSTFLD(1, kDigits, 2), 1);
        EXPECT_EQ(INITPHLSTFLD(2, kFrame, 2), 1);
        EXPECT_EQ(INITPHLSTFLD(3, kCombo, 2), 1);
    };
    bindAll();
    EXPECT_EQ(Text(kDigits), "1#21262*3D35303/");
    EXPECT_EQ(Checked(), kPhoneEntry);
    EXPECT_EQ(Text(kPhoneEntry), "Phone Entry");
    EXPECT_EQ(Text(kPhoneNum), "Phone Num");
    EXPECT_EQ(Text(kAlias), "Alias");
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.digits != nullptr) {
            PF_SETTEXT(kDigits, c.digits);
        }
        if (c.choose != 0) {
            PF_SETCHECK(c.choose, 1);
        }
        if (c.combo != nullptr) {
            PF_SETTEXT(kCombo, c.combo);
        }
        EXPECT_EQ(ENCIPHERPHLSTINFO(c.field, 0, 2), c.result);
        EXPECT_EQ(Record(kPhoneRecord, 2), c.after);
        bindAll();
        EXPECT_EQ(Text(kDigits), c.digitsShown);
        EXPECT_EQ(Checked(), c.checkedShown);
        EXPECT_EQ(Text(kCombo), c.comboShown);
    }
    // The combo was bound seven times, once at the start and once per row, so a list of 3 shows
    // that binding replaces the entries instead of adding to them.
    EXPECT_EQ(PF_LISTCOUNT(kCombo), 3);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(PhoneExportsTest, AliasesAreCreatedSharedReplacedAndRemoved) {
    BIND(INITPHLSTFLD);
    BIND(DIRECTALIASINPUT);
    BIND(DIRECTALIASINPUTP);
    BIND(DELALIASINPUT);
    BIND(ASSEMBLEINFO);
    Read(fixtures::BuildSample(kMobile).image);
    // The window shows the alias names before the user types one.
    INITPHLSTFLD(3, kCombo, 1);
    // Drops the two display bits and leaves the six number bits. An alias is held there as its
    // number less one, so alias 4 reads 3. at(0) throws on an empty record instead of reading past
    // it.
    const auto number = [&](int16_t type, int16_t index) {
        return Record(type, index).at(0) & 0x3F;
    };

    // Create: a new name for phone 1, which shows no alias.
    PF_SETTEXT(kCombo, " NORTH ");
    // The typed name is trimmed and then padded to eight characters. Phone 1 has no alias to
    // replace, so NORTH is appended as alias 4.
    EXPECT_EQ(DIRECTALIASINPUT(kPhoneKind, kCombo, 1), 1);
    EXPECT_EQ(AliasCount(), 4);
    EXPECT_EQ(AliasText(4), "NORTH   ");
    EXPECT_EQ(number(kPhoneRecord, 1), 3);
    EXPECT_TRUE(boxes_.empty());

    // Share: phone 2 chooses it; a new name for the shared alias adds another.
    PF_SETTEXT(kCombo2, "NORTH");
    EXPECT_EQ(DIRECTALIASINPUT(kPhoneKind, kCombo2, 2), 1);
    EXPECT_EQ(number(kPhoneRecord, 2), 3);
    PF_SETTEXT(kCombo2, "SOUTH");
    // Renaming in place would also rename phone 1's alias, so the shared alias is left alone and
    // SOUTH becomes alias 5. The total of 5 also shows that choosing the existing NORTH added
    // none.
    EXPECT_EQ(DIRECTALIASINPUT(kPhoneKind, kCombo2, 2), 1);
    EXPECT_EQ(AliasCount(), 5);
    EXPECT_EQ(number(kPhoneRecord, 1), 3);
    EXPECT_EQ(number(kPhoneRecord, 2), 4);
    EXPECT_TRUE(boxes_.empty());

    // Replace: phone 2 owns SOUTH alone.
    PF_SETTEXT(kCombo2, "WEST");
    // With a single user the name is exchanged in its slot: the count stays 5 and alias 5 becomes
    // WEST, read here after ASSEMBLEINFO(0).
    EXPECT_EQ(DIRECTALIASINPUT(kPhoneKind, kCombo2, 2), 1);
    EXPECT_EQ(boxes_, (std::vector<Box>{{"Replacing Alias 'SOUTH' with 'WEST'!",
                                         "Alias for Phone # 2", kCombo2}}));
    EXPECT_EQ(AliasCount(), 5);
    ASSEMBLEINFO(0);
    EXPECT_EQ(AliasText(5), "WEST    ");

    // Remove: phone 2 leaves WEST, which nobody else uses.
    boxes_.clear();
    // An entry that gives up its alias gets its own position back in the number bits, here 2, and
    // the alias nobody names any more is taken off the list.
    EXPECT_EQ(DELALIASINPUT(kPhoneKind, kCombo2, 2), 1);
    EXPECT_EQ(
        boxes_,
        (std::vector<Box>{{"Deleting alias from Alias list.", "Alias for Phone # 2", kCombo2}}));
    EXPECT_EQ(AliasCount(), 4);
    EXPECT_EQ(Text(kCombo2), "");
    EXPECT_EQ(number(kPhoneRecord, 2), 2);

    // A mode shares NORTH with phone 1 and leaves it again through an empty text.
    boxes_.clear();
    PF_SETTEXT(kCombo, "NORTH");
    EXPECT_EQ(DIRECTALIASINPUT(kModeKind, kCombo, 2), 1);
    EXPECT_EQ(number(kModeRecord, 2), 3);
    PF_SETTEXT(kCombo, "");
    EXPECT_EQ(DIRECTALIASINPUTP(kModeKind, kCombo, 2), 1);
    // A result of -1 marks the emptied text, apart from 0 for a refusal and 1 for a stored name.
    // NORTH survives because phone 1 still uses it, so no box appears.
    EXPECT_EQ(DIRECTALIASINPUT(kModeKind, kCombo, 2), -1);
    EXPECT_EQ(AliasCount(), 4);
    EXPECT_TRUE(boxes_.empty());

    // Phone 1 is left alone with NORTH; its removal renumbers mode 2 too.
    EXPECT_EQ(DELALIASINPUT(kPhoneKind, kCombo, 1), 1);
    EXPECT_EQ(
        boxes_,
        (std::vector<Box>{{"Deleting alias from Alias list.", "Alias for Phone # 1", kCombo}}));
    EXPECT_EQ(AliasCount(), 3);
    EXPECT_EQ(number(kPhoneRecord, 1), 1);
    EXPECT_EQ(number(kModeRecord, 2), 2);
}

TEST_F(PhoneExportsTest, OnARepeaterThePhoneAndAliasExportsDoNothing) {
    BIND(INITPHLSTFLD);
    BIND(ENCIPHERPHLSTINFO);
    BIND(DIRECTALIASINPUT);
    BIND(DIRECTALIASINPUTP);
    BIND(DELALIASINPUT);
    BIND(GETRADIOTYPE);
    fixtures::Sample sample = fixtures::BuildSample({RadioKind::Repeater, 8, 7, 0, 0, false, true});
    // Byte 11 lies inside the block whose checksum sits at byte 18, so the checksum is recomputed
    // after the change.
    sample.image[11] = 0x04;
    fixtures::FixChecksum(sample.image, 0, 19, 18);
    Read(sample.image);
    ASSERT_EQ(GETRADIOTYPE(), 0x0F);
    const Bytes mode1 = Record(kModeRecord, 1);
    PF_SETTEXT(kDigits, "123");
    PF_SETTEXT(kCombo, "NAME");
    // Modes 1 and 2 exist among the eight built, so for the mode kind the refusal comes from the
    // radio type and not from an index out of range.
    for (const int16_t kind : {kModeKind, kPhoneKind}) {
        for (const int16_t index : {1, 2}) {
            EXPECT_EQ(INITPHLSTFLD(1, kDigits, index), 0);
            EXPECT_EQ(ENCIPHERPHLSTINFO(1, 0, index), 1);
            EXPECT_EQ(DIRECTALIASINPUT(kind, kCombo, index), 0);
            EXPECT_EQ(DIRECTALIASINPUTP(kind, kCombo, index), 1);
            EXPECT_EQ(DELALIASINPUT(kind, kCombo, index), 0);
        }
    }
    EXPECT_EQ(Text(kDigits), "123");
    EXPECT_EQ(Text(kCombo), "NAME");
    EXPECT_EQ(Record(kModeRecord, 1), mode1);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(PhoneExportsTest, ArgumentsOutsideTheEntriesChangeNothing) {
    BIND(INITPHLSTFLD);
    BIND(ENCIPHERPHLSTINFO);
    BIND(DIRECTALIASINPUT);
    BIND(DIRECTALIASINPUTP);
    BIND(DELALIASINPUT);
    Read(fixtures::BuildSample(kMobile).image);
    // Index 4 is one past the three phones and three aliases, so the snapshot also covers the slot
    // a mistaken append would fill.
    std::vector<Bytes> before;
    for (int16_t i = 1; i <= 4; ++i) {
        before.push_back(Record(kModeRecord, i));
        before.push_back(Record(kPhoneRecord, i));
        before.push_back(Record(kAliasRecord, i));
    }
    // Digits and a new name are in the controls, so the refusals below come from the arguments and
    // not from empty input.
    PF_SETTEXT(kDigits, "999");
    PF_SETTEXT(kCombo, "NEWNAME");
    constexpr int16_t kMin = std::numeric_limits<int16_t>::min();
    constexpr int16_t kMax = std::numeric_limits<int16_t>::max();
    const int16_t values[] = {kMin, -1, 0, 1, 3, 4, 5, 9, 10, 24, 25, 255, kMax};
    // Five indices against thirteen field or kind values give 65 combinations, the int16_t limits
    // included. The explicit int16_t{...} is needed because a braced list in a range-for must have
    // one element type.
    for (const int16_t index : {kMin, int16_t{-1}, int16_t{0}, int16_t{25}, kMax}) {
        for (const int16_t v : values) {
            EXPECT_EQ(INITPHLSTFLD(v, kDigits, index), 0);
            EXPECT_EQ(ENCIPHERPHLSTINFO(v, 0, index), 1);
            EXPECT_EQ(DIRECTALIASINPUT(v, kCombo, index), 0);
            EXPECT_EQ(DIRECTALIASINPUTP(v, kCombo, index), 1);
            EXPECT_EQ(DELALIASINPUT(v, kCombo, index), 0);
        }
    }
    // Entries past the live count: phone 4 and mode 5.
    EXPECT_EQ(INITPHLSTFLD(1, kDigits, 4), 0);
    EXPECT_EQ(DIRECTALIASINPUT(kPhoneKind, kCombo, 4), 0);
    EXPECT_EQ(DIRECTALIASINPUT(kModeKind, kCombo, 5), 0);
    std::vector<Bytes> after;
    for (int16_t i = 1; i <= 4; ++i) {
        after.push_back(Record(kModeRecord, i));
        after.push_back(Record(kPhoneRecord, i));
        after.push_back(Record(kAliasRecord, i));
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(Text(kDigits), "999");
    EXPECT_EQ(Text(kCombo), "NEWNAME");
    EXPECT_EQ(AliasCount(), 3);
    EXPECT_TRUE(boxes_.empty());
}

}  // namespace
