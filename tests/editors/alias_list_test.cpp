// The alias list on a radio object: creating, sharing, renaming and removing aliases, with the
// names, the tables, the records and the alias area kept together.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "codeplug/fields/field_bits.h"
#include "editor_fixture.h"
#include "radios/editors/alias_list.h"

namespace quendal::testing {
namespace {

using fixtures::RadioKind;
using NameList = std::vector<std::string>;

constexpr unsigned kBoxStyle = platform::kMbOk | platform::kMbTaskModal;

// Mobile: 4 modes, 1 signalling system, 2 phone entries, aliases DISPATCH, FIRE, BASE.
const fixtures::SampleLayout kSmallMobile{RadioKind::Mobile, 4, 1, 2, 3, false};

// Names() returns all 24 slots, so the expected list is filled up with empty strings. A comparison
// therefore also proves that no stale name is left behind the last alias.
NameList Padded(NameList names) {
    names.resize(24);
    return names;
}

// Adds to the base fixture the typing of a name as the window would pass it on, and three views of
// the result: the alias count, the growth of the used image and the name as stored in the image
// bytes.
class AliasListTest : public EditorFixture {
protected:
    // Hides the base class's Load. Tests must call this one, or the growth is measured from 0
    // instead of from the loaded sample.
    RadioModel& Load(const fixtures::SampleLayout& layout) {
        RadioModel& radio = EditorFixture::Load(layout);
        // The window shows an alias combo box before any name is typed.
        ByteRecord anyRecord(10);
        // The field works on a throwaway record, so showing it leaves the radio's own records
        // alone.
        AliasSelectorField shown;
        shown.window = kAliasCombo;
        shown.record = RecordBytes(anyRecord);
        shown.mask = 0x3F;
        shown.highest = 24;
        shown.Show();
        // Taken last, after loading and showing, so that UsedGrowth() counts only what the test
        // itself changes.
        usedBefore_ = radio.memory().usedLength();
        return radio;
    }

    // The name travels through the control: DirectAliasInput gets the window and reads the text
    // there. Index counts from 1. The AliasList is built for each call, so whatever persists
    // between calls lives in the radio and the shared tables.
    int Type(int kind, int index, const std::string& text) {
        SetText(kAliasCombo, text);
        return AliasList(*radio_).DirectAliasInput(kind, kAliasCombo, index);
    }

    int AliasCount() const { return CodeplugAreaTable.count[kAliasArea]; }
    // Negative when an alias has been removed: one mobile alias fewer gives -8.
    int UsedGrowth() const { return radio_->memory().usedLength() - usedBefore_; }

    // The name of alias k in the assembled image.
    std::string ImageAlias(int k) const {
        const std::size_t length = CodeplugAreaTable.entryLength[kAliasArea];
        // The area table holds addresses, so the image base is taken off to get an offset. The
        // first entry lies 3 bytes into the area; with 8 bytes an entry, alias 4 starts at 3 + 3 *
        // 8 = 27. k counts from 1 and is not checked here.
        const std::size_t at =
            CodeplugAreaTable.start[kAliasArea] - kImageBase + 3 + (k - 1) * length;
        const std::uint8_t* image = radio_->memory().wholeImage().bytes();
        return std::string(image + at, image + at + length);
    }

    void ExpectBox(std::size_t i, const std::string& text, const std::string& caption) const {
        // This leaves only the helper, not the calling test, but it keeps the lines below from
        // reading past the end of the list.
        ASSERT_LT(i, boxes_.size());
        EXPECT_EQ(boxes_[i].text, text);
        EXPECT_EQ(boxes_[i].caption, caption);
        EXPECT_EQ(boxes_[i].owner, kAliasCombo);
        EXPECT_EQ(boxes_[i].style, kBoxStyle);
    }

    int usedBefore_ = 0;
};

TEST_F(AliasListTest, ANewNameForAModeWithoutAliasAddsAnAlias) {
    Load(kSmallMobile);
    EXPECT_EQ(Type(kModeAliasKind, 2, "  NORTH  "), 1);
    EXPECT_EQ(AliasCount(), 4);
    EXPECT_EQ(ModeAliasTable[2], 4);
    // Tables hold the alias number and records hold it less 1 in the low six bits, so alias 4 is 3
    // in the record.
    EXPECT_EQ(Mode(2)[0] & 0x3F, 3);
    EXPECT_EQ(Names(), Padded({"DISPATCH", "FIRE", "BASE", "NORTH"}));
    // Assembled and parsed at once: the image holds the new entry.
    EXPECT_EQ(UsedGrowth(), 8);
    EXPECT_EQ(ImageAlias(4), "NORTH   ");
    EXPECT_EQ(ImageAlias(3), "BASE    ");
    EXPECT_TRUE(boxes_.empty());
}

// With a single user the name is replaced in place: number, count and image length stay, and only
// the name table changes at first.
TEST_F(AliasListTest, ANewNameForAnAliasOwnedAloneRenamesIt) {
    Load(kSmallMobile);
    Refer(Mode(1), ModeAliasTable, 1, 2);
    EXPECT_EQ(Type(kModeAliasKind, 1, "HOME"), 1);
    ASSERT_EQ(boxes_.size(), 1u);
    ExpectBox(0, "Replacing Alias 'FIRE' with 'HOME'!", "Alias for Mode # 1");
    EXPECT_EQ(Names(), Padded({"DISPATCH", "HOME", "BASE"}));
    EXPECT_EQ(ModeAliasTable[1], 2);
    EXPECT_EQ(AliasCount(), 3);
    EXPECT_EQ(UsedGrowth(), 0);
    // The name reaches area 6 at the next assembly.
    EXPECT_EQ(ImageAlias(2), "FIRE    ");
    // Renaming does not assemble the image by itself, unlike adding an alias. Until this call the
    // image still holds the old name.
    radio_->AssembleInfo(0);
    EXPECT_EQ(ImageAlias(2), "HOME    ");
}

// Renaming in place would also change the phone entry's name, so the mode gets a new alias 4
// instead and no box appears.
TEST_F(AliasListTest, ANewNameForASharedAliasAddsOneAndTheOtherEntryKeepsTheOld) {
    Load(kSmallMobile);
    Refer(Mode(1), ModeAliasTable, 1, 2);
    Refer(Phone(1), PhoneAliasTable, 1, 2);
    EXPECT_EQ(Type(kModeAliasKind, 1, "HOME"), 1);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(ModeAliasTable[1], 4);
    EXPECT_EQ(PhoneAliasTable[1], 2);
    // 0x40 is the display choice set by Refer, and 3 is alias 4 less 1. The phone entry stays at
    // 0x41, which is alias 2.
    EXPECT_EQ(Mode(1)[0], 0x43);
    EXPECT_EQ(Phone(1)[0], 0x41);
    EXPECT_EQ(Names(), Padded({"DISPATCH", "FIRE", "BASE", "HOME"}));
}

// Removing alias 2 moves the later ones down by one, so BASE goes from 3 to 2, MOBILE1 from 4 to 3
// and YARD from 5 to 4. Each table value and record that points above the gap must move along, or
// it would show its neighbour's name.
TEST_F(AliasListTest, ChoosingAKnownNameDeletesTheOldAliasNobodyElseUses) {
    // 24 modes; mode 3 alone uses alias 2, mode 24 alias 5, phone 1 alias 4.
    Load({RadioKind::Mobile, 24, 1, 1, 5, false});
    Refer(Mode(3), ModeAliasTable, 3, 2);
    Refer(Mode(24), ModeAliasTable, 24, 5);
    Refer(Phone(1), PhoneAliasTable, 1, 4);
    EXPECT_EQ(Type(kModeAliasKind, 3, "BASE"), 1);
    ASSERT_EQ(boxes_.size(), 1u);
    ExpectBox(0, "Deleting alias from Alias list.", "Alias for Mode # 3");
    EXPECT_EQ(Names(), Padded({"DISPATCH", "BASE", "MOBILE1", "YARD"}));
    EXPECT_EQ(AliasCount(), 4);
    EXPECT_EQ(UsedGrowth(), -8);
    // The mode chose BASE while it was alias 3; after the deletion the same name is alias 2.
    EXPECT_EQ(ModeAliasTable[3], 2);
    EXPECT_EQ(ModeAliasTable[24], 4);
    EXPECT_EQ(PhoneAliasTable[1], 3);
    EXPECT_EQ(Mode(3)[0], 0x41);
    EXPECT_EQ(Mode(24)[0], 0x43);
    EXPECT_EQ(Phone(1)[0], 0x42);
    // Mode 4 has no alias and holds its own number. Renumbering must leave it alone, although 4
    // looks like a reference to alias 5.
    EXPECT_EQ(Mode(4)[0], 0x04);
}

// Alias 2 survives the first call because phone 2 still refers to it, so no number shifts and the
// second call can still find FIRE there.
TEST_F(AliasListTest, AKnownNameIsSharedWithoutDeletingWhatOthersStillUse) {
    Load(kSmallMobile);
    Refer(Mode(1), ModeAliasTable, 1, 2);
    Refer(Phone(2), PhoneAliasTable, 2, 2);
    EXPECT_EQ(Type(kModeAliasKind, 1, "BASE"), 1);
    EXPECT_EQ(Type(5, 1, "FIRE"), 1);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(AliasCount(), 3);
    EXPECT_EQ(ModeAliasTable[1], 3);
    EXPECT_EQ(PhoneAliasTable[1], 2);
    EXPECT_EQ(Phone(1)[0] & 0x3F, 1);
}

// The steps build on each other: once phone 2 has let go of alias 2, mode 1 is its only user, and
// that is why the last step deletes it.
TEST_F(AliasListTest, RemovingAnEntrysAlias) {
    Load(kSmallMobile);
    Refer(Mode(1), ModeAliasTable, 1, 2);
    Refer(Phone(2), PhoneAliasTable, 2, 2);
    Refer(Phone(1), PhoneAliasTable, 1, 3);
    SetText(kAliasCombo, "FIRE");

    // Shared: only this entry's reference goes.
    EXPECT_EQ(AliasList(*radio_).DelAliasInput(5, kAliasCombo, 2), 1);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(PhoneAliasTable[2], -1);
    EXPECT_EQ(ModeAliasTable[1], 2);
    EXPECT_EQ(AliasCount(), 3);
    EXPECT_EQ(Text(kAliasCombo), "");

    // Owned alone: the alias goes from the names and the area, the entry shows its number.
    EXPECT_EQ(AliasList(*radio_).DelAliasInput(5, kAliasCombo, 1), 1);
    ASSERT_EQ(boxes_.size(), 1u);
    ExpectBox(0, "Deleting alias from Alias list.", "Alias for Phone # 1");
    EXPECT_EQ(PhoneAliasTable[1], -1);
    EXPECT_EQ(AliasCount(), 2);
    EXPECT_EQ(UsedGrowth(), -8);
    EXPECT_EQ(Names(), Padded({"DISPATCH", "FIRE"}));
    // The 1 is the phone entry's own number here, although the same bits would mean alias 2 in an
    // entry with an alias. The -1 in the table settles which it is.
    EXPECT_EQ(Phone(1)[0] & 0x3F, 1);

    // An empty text removes the alias too, and says so.
    boxes_.clear();
    // Blanks alone count as empty. The alias is removed as by DelAliasInput, but the result is
    // kAliasTextEmpty and not 1.
    EXPECT_EQ(Type(kModeAliasKind, 1, "   "), kAliasTextEmpty);
    ASSERT_EQ(boxes_.size(), 1u);
    ExpectBox(0, "Deleting alias from Alias list.", "Alias for Mode # 1");
    EXPECT_EQ(ModeAliasTable[1], -1);
    EXPECT_EQ(Names(), Padded({"DISPATCH"}));
    EXPECT_EQ(Mode(1)[0] & 0x3F, 1);
}

// Trimming comes before the comparison with the known names and cutting comes after it. "  FIRE "
// therefore finds alias 2, while "DISPATCHER" does not match the stored "DISPAT" and is added as a
// second entry of that name.
TEST_F(AliasListTest, TypedNamesAreTrimmedAndCutToTheAliasEntryLength) {
    struct Case {
        RadioKind kind;
        const char* typed;
        int alias;  // the alias the phone entry then refers to
        NameList names;
    };
    const fixtures::SampleLayout portable{RadioKind::Portable, 4, 1, 2, 3, false};
    const Case cases[] = {
        {RadioKind::Mobile, "  FIRE ", 2, {"DISPATCH", "FIRE", "BASE"}},
        {RadioKind::Mobile, "  NORTH  ", 4, {"DISPATCH", "FIRE", "BASE", "NORTH"}},
        {RadioKind::Mobile, "LONGNAME123", 4, {"DISPATCH", "FIRE", "BASE", "LONGNAME"}},
        // The whole typed text is compared, so this is a new name, cut to 6 characters.
        {RadioKind::Portable, "DISPATCHER", 4, {"DISPAT", "FIRE", "BASE", "DISPAT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The name table is shared by all radio objects, so each case starts from the state that
        // SetUp leaves; a name from the case before could otherwise stand in slot 4.
        AliasNameTable.Clear();
        ResetAliasTables();
        Load(c.kind == RadioKind::Mobile ? kSmallMobile : portable);
        EXPECT_EQ(Type(5, 1, c.typed), 1);
        EXPECT_EQ(PhoneAliasTable[1], c.alias);
        EXPECT_EQ(Names(), Padded(c.names));
    }
}

struct FullCase {
    const char* name;
    fixtures::SampleLayout layout;
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of the
// raw bytes of the structure.
void PrintTo(const FullCase& c, std::ostream* os) {
    *os << c.name;
}

class AliasAreaFullTest : public AliasListTest, public ::testing::WithParamInterface<FullCase> {};

// The old reference is given up before the new alias is refused, so the entry ends with none. The
// call still returns 1, and the box is the only sign of the failure.
TEST_P(AliasAreaFullTest, TheEntryIsLeftWithoutAnAlias) {
    Load(GetParam().layout);
    const int count = AliasCount();
    // Alias 1 has two users, so the new name can neither replace it nor free its slot: an alias
    // has to be added, which is what cannot succeed here.
    Refer(Phone(1), PhoneAliasTable, 1, 1);
    Refer(Mode(1), ModeAliasTable, 1, 1);
    EXPECT_EQ(Type(5, 1, "NEWONE"), 1);
    ASSERT_EQ(boxes_.size(), 1u);
    ExpectBox(0,
              "Out of radio's resource.\nYou could recover radio's resource for Alias \nby "
              "deleting Mode, Phone, or Signalling system. \n",
              "Out of Resource");
    EXPECT_EQ(PhoneAliasTable[1], -1);
    EXPECT_EQ(AliasCount(), count);
    EXPECT_EQ(UsedGrowth(), 0);
    // Display choice "Phone Entry" and its own number, not alias 2 by its number bits.
    EXPECT_EQ(Phone(1)[0], 0x01);
    // The mode that shared the alias is untouched: 0x40 is still alias 1.
    EXPECT_EQ(Mode(1)[0], 0x40);
}

// One layout has all 24 alias slots taken, the other has slots free but no room left in the image.
// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Full, AliasAreaFullTest,
    ::testing::Values(FullCase{"TwentyFourAliases", {RadioKind::Mobile, 2, 1, 2, 24, false}},
                      FullCase{"ImageFull", {RadioKind::Mobile, 24, 1, 3, 5, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AliasListTest, RefreshWritesTheTablesIntoTheRecords) {
    Load(kSmallMobile);
    struct Case {
        int table;
        std::uint8_t before, after;
    };
    // Alias values 1 to 3 are written as the alias number minus 1; anything else gives the
    // entry's own number. The display bits stay.
    const Case modes[] = {{3, 0x40, 0x42}, {0, 0x45, 0x42}, {7, 0x01, 0x03}, {-1, 0xC0, 0xC4}};
    for (int i = 1; i <= 4; ++i) {
        ModeAliasTable[i] = static_cast<std::int16_t>(modes[i - 1].table);
        Mode(i)[0] = modes[i - 1].before;
    }
    PhoneAliasTable[1] = 1;
    // One more than the number of aliases, the nearest value that must not count as a reference:
    // phone 2 gets its own number and becomes 0x42.
    PhoneAliasTable[2] = 4;
    Phone(1)[0] = 0x00;
    Phone(2)[0] = 0x40;
    EXPECT_EQ(AliasList(*radio_).RefreshAliasFields(), 1);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Mode(i)[0], modes[i - 1].after) << i;
    }
    EXPECT_EQ(Phone(1)[0], 0x00);
    EXPECT_EQ(Phone(2)[0], 0x42);
}

// Copies of the tables, the names, the image and one record are taken first, and then out-of-range
// numbers are passed to each function. Whatever a call returns, nothing may differ from the copies
// at the end.
TEST_F(AliasListTest, NoIntegerArgumentReachesOutsideTheTablesNamesOrRecords) {
    Load(kSmallMobile);
    Refer(Mode(1), ModeAliasTable, 1, 2);
    ModeAliasTable[0] = 0;  // position 0 holds no entry
    // The tables are std::array, so this copies the values and later writes to the table do not
    // reach the copy.
    const auto modes = ModeAliasTable;
    const auto phones = PhoneAliasTable;
    const NameList names = Names();
    const std::vector<std::uint8_t> image(radio_->memory().wholeImage().bytes(),
                                          radio_->memory().wholeImage().bytes() + kImageSize);
    const std::uint8_t mode1 = Mode(1)[0];
    SetText(kAliasCombo, "SOUTH");

    // The values lie around the limits in play: 5 is past the 4 modes, 24 is the last slot, 63 and
    // 64 surround the six-bit range, and the extremes would change their value if cut to 16 bits.
    const int values[] = {INT16_MIN, INT_MIN, -1, 0, 5, 24, 25, 26, 63, 64, INT16_MAX, INT_MAX};
    for (const int kind : {kModeAliasKind, 5, 0, -1, INT_MIN, INT_MAX}) {
        for (const int index : values) {
            if ((kind == kModeAliasKind && index >= 1 && index <= 4) ||
                (kind != kModeAliasKind && index >= 1 && index <= 2)) {
                continue;  // live entries
            }
            SCOPED_TRACE(::testing::Message() << kind << " " << index);
            EXPECT_EQ(AliasList(*radio_).DirectAliasInput(kind, kAliasCombo, index), kAliasRefused);
            EXPECT_EQ(AliasList(*radio_).DelAliasInput(kind, kAliasCombo, index), kAliasRefused);
            // From 0 to 24 the index is a real table position that SetAliasIndex may write, so
            // only positions outside are tried on these two functions.
            if (index < 0 || index > 24) {
                EXPECT_EQ(FindSharingEntry(kind, index), -1);
                SetAliasIndex(kind, index, 9);
            }
        }
    }
    for (const int value : values) {
        // Numbers from 1 to 24 are left out because they name real slots, and deleting one would
        // change the tables being compared.
        if (value < 1 || value > 24) {
            DeleteAlias(value);
        }
        if (value < 0 || value > 24) {
            StoreAliasName("XX", value, 8);
            CopyAliasName("XX", value);
        }
    }
    EXPECT_EQ(ModeAliasTable, modes);
    EXPECT_EQ(PhoneAliasTable, phones);
    EXPECT_EQ(Names(), names);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), radio_->memory().wholeImage().bytes()));
    EXPECT_EQ(Mode(1)[0], mode1);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(Text(kAliasCombo), "SOUTH");
}

// No radio is loaded: the selector needs only a record and the name table, which SetUp has
// cleared.
TEST_F(AliasListTest, SelectorStaysWithinItsRecordAndTheNames) {
    struct Case {
        std::uint8_t first;
        std::uint8_t mask;
        std::int16_t highest;
        std::uint8_t current;
    };
    // The selection is the masked bits plus 1, or 0 when that exceeds highest. 0x57 gives 23 + 1 =
    // 24 and is kept, 0x58 gives 25 and becomes 0, and a mask of 0 always gives 1.
    const Case cases[] = {{0x41, 0x3F, 24, 2},  {0x57, 0x3F, 24, 24}, {0x58, 0x3F, 24, 0},
                          {0x7F, 0x3F, 24, 0},  {0x41, 0x3F, 0, 0},   {0x7F, 0x3F, INT16_MAX, 64},
                          {0x0F, 0x1F, 24, 16}, {0xFF, 0x00, 24, 1}};
    // With a single name stored, a selection such as 16 or 64 lies beyond the filled names, and
    // the list must still show just this one.
    StoreAliasName("ONE", 1, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << +c.first << " " << +c.mask << " " << c.highest);
        ByteRecord record(2);
        record[0] = c.first;
        AliasSelectorField field;
        field.window = kAliasCombo;
        field.record = RecordBytes(record);
        field.mask = c.mask;
        field.highest = c.highest;
        field.defaultSlot = INT16_MIN;
        EXPECT_EQ(field.Show(), FieldResult::kOk);
        EXPECT_EQ(field.current, c.current);
        EXPECT_EQ(List(kAliasCombo), NameList{"ONE"});
        SetText(kAliasCombo, "UNKNOWN");
        EXPECT_EQ(field.StoreFromControl(), FieldResult::kOk);
        // Which number an unknown name stores is left open; the bits outside the mask belong to
        // other settings and must survive.
        EXPECT_EQ(record[0] & ~c.mask, c.first & ~c.mask);
        // The record has two bytes, so offset 2 is the first one outside it.
        field.offset = 2;
        EXPECT_EQ(field.Show(), FieldResult::kOutsideRecord);
        EXPECT_EQ(field.StoreFromControl(), FieldResult::kOutsideRecord);
    }
}

}  // namespace
}  // namespace quendal::testing
