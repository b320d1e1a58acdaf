/*
 * Checks adding, deleting, resizing, caching and copying of codeplug list entries, for mobiles,
 * portables and repeaters. Each test loads a sample through ListFixture, changes a list and
 * compares the global CodeplugAreaTable, the used length and the records with the values before.
 * ExpectConsistent then assembles the image and parses it back, which rewrites that table, so a
 * test must copy what it wants to compare beforehand. Areas lie end to end, so growth in one
 * shifts the starts of those behind it, and a start of 0 marks an absent area. The image holds 640
 * bytes, and an add that needs more is refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "codeplug/area_table.h"
#include "codeplug/codeplug_memory.h"
#include "list_fixture.h"

namespace quendal {
namespace {

using fixtures::RadioKind;
using fixtures::SampleLayout;

class ListOperationsTest : public ListFixture {};

// After every change the image assembles to a layout that parses back to the same table, with
// areas end to end from 0x2DEC and every checksum right.
void ExpectConsistent(CodeplugMemory& memory) {
    // Both tables are copies, because assembling and parsing work on the global one. Starts are
    // compared with the assembled table and counts with the one from before assembling, so an
    // entry lost on the way into the image shows up too.
    const AreaTable before = CodeplugAreaTable;
    memory.AssembleImage();
    const AreaTable assembled = CodeplugAreaTable;
    memory.ParseImageLayout(memory.wholeImage().bytes());
    EXPECT_EQ(memory.LayoutFault(), kNoLayoutFault);
    EXPECT_EQ(memory.VerifyImageChecksums(), 0);
    for (int area = 3; area < kAreaCount; ++area) {
        EXPECT_EQ(CodeplugAreaTable.start[area], assembled.start[area]) << "area " << area;
        EXPECT_EQ(CodeplugAreaTable.count[area], before.count[area]) << "area " << area;
    }
    // The first list area follows the radio-wide block: 0x2D80 + 58 + 50 = 0x2DEC. Absent areas
    // take no room and are passed over.
    std::uint16_t next = 0x2DEC;
    for (int area = 3; area < kAreaCount; ++area) {
        if (CodeplugAreaTable.start[area] != 0) {
            EXPECT_EQ(CodeplugAreaTable.start[area], next) << "area " << area;
            next = AreaEndAddress(area);
        }
    }
    EXPECT_EQ(memory.usedLength(), next - 0x2D80);
    const std::uint8_t* rw = memory.wholeImage().bytes() + 58;
    // The image carries its used length itself, high byte first, at offsets 34 and 35 of the
    // radio-wide block.
    EXPECT_EQ(rw[34] << 8 | rw[35], memory.usedLength());
}

struct AddDeleteCase {
    const char* name;
    RadioKind kind;
    int area;
    int entryBytes;  // the image grows by this much for one more entry
};

class AddDeleteTest : public ListFixture, public ::testing::WithParamInterface<AddDeleteCase> {};

// Adds one entry and deletes one, so that the starts and the used length must return to their
// first values. In between, the areas behind the list have to sit exactly one entry further on,
// and their pointers with them.
TEST_P(AddDeleteTest, AddThenDeleteMovesTheAreasBehind) {
    const AddDeleteCase& c = GetParam();
    // Three modes and two systems, plus phones and aliases where the kind has them. The ATOD area
    // is present, so there is something behind each tested list to move.
    Load({c.kind, 3, 2, 2, 3, false, c.kind == RadioKind::Repeater, true});
    const AreaTable before = CodeplugAreaTable;
    const std::uint16_t used = memory().usedLength();
    const int count = before.count[c.area];

    EXPECT_EQ(memory().AddListEntry(c.area), count + 1);
    EXPECT_EQ(memory().usedLength(), used + c.entryBytes);
    // Areas before the changed one are not affected, and those with start 0 have nothing to move.
    for (int area = c.area + 1; area < kAreaCount; ++area) {
        if (before.start[area] != 0) {
            EXPECT_EQ(CodeplugAreaTable.start[area], before.start[area] + c.entryBytes) << area;
            // pointerLocation is an address in the radio; subtracting 0x2DBA, the start of the
            // radio-wide block, makes it an index into that record. The pointer is stored high
            // byte first.
            const std::uint16_t at = CodeplugAreaTable.pointerLocation[area] - 0x2DBA;
            EXPECT_EQ(memory().radioWideBlock()[at] << 8 | memory().radioWideBlock()[at + 1],
                      CodeplugAreaTable.start[area]);
        }
    }
    // The new entry is a copy of entry 1; a new mode carries its number.
    const auto& entries = memory().entries(c.area);
    // Entries are numbered from 1, so the new one is at count + 1. The first byte of a mode is its
    // number, the one place where the copy has to differ.
    std::vector<std::uint8_t> expected(entries[1].bytes(),
                                       entries[1].bytes() + entries[1].length());
    if (c.area == kModeArea) {
        expected[0] = static_cast<std::uint8_t>(count + 1);
    }
    EXPECT_EQ(0, std::memcmp(entries[count + 1].bytes(), expected.data(), expected.size()));
    ExpectConsistent(memory());

    // Entry 1 is deleted rather than the new one, which still gives the old count and length.
    EXPECT_EQ(memory().DeleteListEntry(1, c.area), count);
    EXPECT_EQ(memory().usedLength(), used);
    for (int area = 3; area < kAreaCount; ++area) {
        EXPECT_EQ(CodeplugAreaTable.start[area], before.start[area]) << area;
    }
    ExpectConsistent(memory());
}

INSTANTIATE_TEST_SUITE_P(
    Areas, AddDeleteTest,
    ::testing::Values(AddDeleteCase{"MobileModes", RadioKind::Mobile, 3, 15},
                      AddDeleteCase{"MobileSystems", RadioKind::Mobile, 4, 63},
                      AddDeleteCase{"MobilePhones", RadioKind::Mobile, 5, 10},
                      AddDeleteCase{"MobileAliases", RadioKind::Mobile, 6, 8},
                      AddDeleteCase{"PortableAliases", RadioKind::Portable, 6, 6},
                      AddDeleteCase{"RepeaterModes", RadioKind::Repeater, 3, 16},
                      AddDeleteCase{"RepeaterSystems", RadioKind::Repeater, 4, 22}),
    [](const auto& info) { return std::string(info.param.name); });

// Deleting the only entry removes the area with its header and sets its start to 0. Adding then
// has no remaining entry to copy, yet must bring back the same content, since the whole image is
// compared.
TEST_F(ListOperationsTest, DeletingTheLastEntryAndAddingItAgainRestoresTheImage) {
    struct Case {
        RadioKind kind;
        int area;
    };
    const Case cases[] = {{RadioKind::Mobile, kPhoneArea},
                          {RadioKind::Mobile, kAliasArea},
                          {RadioKind::Mobile, kSystemArea},
                          {RadioKind::Repeater, kCwidArea},
                          {RadioKind::Repeater, kSystemArea}};
    for (const Case& c : cases) {
        const bool repeater = c.kind == RadioKind::Repeater;
        Load({c.kind, 2, 1, 1, 1, false, repeater, true});
        // Assembles first, so that both images compared at the end come from AssembleImage.
        memory().AssembleImage();
        const std::vector<std::uint8_t> image(memory().wholeImage().bytes(),
                                              memory().wholeImage().bytes() + 640);
        const std::uint16_t used = memory().usedLength();
        // The 3 is the area header. A mobile's phone area gives up 3 + 10 = 13 bytes and its
        // system area 3 + 63 = 66; the CWID area counts as 15 in all.
        const int removed = c.area == kCwidArea ? 15 : 3 + CodeplugAreaTable.entryLength[c.area];

        EXPECT_EQ(memory().DeleteListEntry(1, c.area), 0) << c.area;
        EXPECT_EQ(CodeplugAreaTable.start[c.area], 0);
        EXPECT_EQ(memory().usedLength(), used - removed);
        ExpectConsistent(memory());

        EXPECT_EQ(memory().AddListEntry(c.area), 1) << c.area;
        memory().AssembleImage();
        EXPECT_EQ(0, std::memcmp(memory().wholeImage().bytes(), image.data(), 640)) << c.area;
    }
}

struct BoundaryCase {
    const char* name;
    RadioKind kind;
    int area;
    // A result of -1 is replaced by the count before the add plus one, because the count depends
    // on the layout that the search finds.
    int result;  // of an add that brings the used length to exactly 640; -1: the new count
};

class ExactBoundaryTest : public ListFixture, public ::testing::WithParamInterface<BoundaryCase> {};

// Bytes one more entry takes: the entry, or the whole new area for CWID and talkaround.
int Growth(const SampleLayout& l, int area) {
    // Has to agree with the bytes that AddListEntry really takes, since the search relies on it to
    // hit 640 exactly. Talkaround grows with the modes: 10 of them need 3 * 10 + 1 = 31 bytes. A
    // system tag other than 0 is itself the entry length.
    const bool repeater = l.kind == RadioKind::Repeater;
    switch (area) {
        case kModeArea:
            return repeater ? 16 : 15;
        case kSystemArea:
            return l.systemTag == 0 ? (repeater ? 22 : 63) : l.systemTag;
        case kPhoneArea:
            return 10;
        case kAliasArea:
            return l.kind == RadioKind::Mobile ? 8 : 6;
        case kCwidArea:
            return 15;
        case kTalkaroundArea:
            return 3 * l.modes + 1;
        default:
            return 0;
    }
}

// Searches for a layout that one more entry fills to the last byte. Such an add must succeed, with
// one exception: a talkaround area that would end at exactly 640 is refused as not fitting.
TEST_P(ExactBoundaryTest, AddReaching640) {
    const BoundaryCase& c = GetParam();
    // Leaves out layouts whose list is already at its limit; there the add would end with
    // kListMaximumReached and say nothing about the space.
    const auto below = [](const SampleLayout& l, int area) {
        switch (area) {
            case kModeArea:
                return l.modes < (l.kind == RadioKind::Mobile ? 24 : 16);
            case kSystemArea:
                return l.systems < 7;
            case kPhoneArea:
                return l.phones < 9;
            case kAliasArea:
                return l.aliases < 24;
            default:
                return true;
        }
    };
    const auto layout = FindLayout(c.kind, [&](const SampleLayout& l) {
        return below(l, c.area) && fixtures::LayoutBytes(l) + Growth(l, c.area) == 640;
    });
    ASSERT_TRUE(layout.has_value());
    Load(*layout);
    const AreaTable before = CodeplugAreaTable;
    const std::uint16_t used = memory().usedLength();
    const int expected = c.result == -1 ? before.count[c.area] + 1 : c.result;
    EXPECT_EQ(memory().AddListEntry(c.area), expected);
    // A refused add must leave no trace: used length, starts and counts stay as they were.
    if (c.result == kListCodeplugFull) {
        EXPECT_EQ(memory().usedLength(), used);
        for (int area = 3; area < kAreaCount; ++area) {
            EXPECT_EQ(CodeplugAreaTable.start[area], before.start[area]) << area;
            EXPECT_EQ(CodeplugAreaTable.count[area], before.count[area]) << area;
        }
    } else {
        EXPECT_EQ(memory().usedLength(), 640);
        ExpectConsistent(memory());
        // One more byte never fits.
        EXPECT_EQ(memory().AddListEntry(c.area == kCwidArea ? kSystemArea : c.area),
                  kListCodeplugFull);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, ExactBoundaryTest,
    ::testing::Values(BoundaryCase{"Mode", RadioKind::Mobile, kModeArea, -1},
                      BoundaryCase{"System", RadioKind::Mobile, kSystemArea, -1},
                      BoundaryCase{"Phone", RadioKind::Mobile, kPhoneArea, -1},
                      BoundaryCase{"Alias", RadioKind::Portable, kAliasArea, -1},
                      BoundaryCase{"Cwid", RadioKind::Repeater, kCwidArea, 1},
                      BoundaryCase{"RepeaterMode", RadioKind::Repeater, kModeArea, -1},
                      BoundaryCase{"Talkaround", RadioKind::Mobile, kTalkaroundArea,
                                   kListCodeplugFull}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListOperationsTest, MaximumAndMinimum) {
    struct Case {
        int area;
        SampleLayout layout;
    };
    // Each layout has one list at its limit, 16 modes for a portable for instance, and the others
    // small. The refusal then comes from the limit and not from a full image.
    const Case full[] = {
        {kModeArea, {RadioKind::Portable, 16, 1, 1, 1, false, false, false}},
        {kSystemArea, {RadioKind::Portable, 1, 7, 1, 1, false, false, false}},
        {kPhoneArea, {RadioKind::Portable, 1, 1, 9, 1, false, false, false}},
        {kAliasArea, {RadioKind::Portable, 1, 1, 1, 24, false, false, false}},
        {kCwidArea, {RadioKind::Repeater, 1, 1, 0, 0, false, true, false}},
    };
    for (const Case& c : full) {
        Load(c.layout);
        const AreaTable before = CodeplugAreaTable;
        EXPECT_EQ(memory().AddListEntry(c.area), kListMaximumReached) << c.area;
        // The used length still equals the sum over the areas, so nothing was reserved for the
        // refused entry.
        EXPECT_EQ(memory().usedLength(), TotalAreaBytes(0, 9));
        for (int area = 3; area < kAreaCount; ++area) {
            EXPECT_EQ(CodeplugAreaTable.count[area], before.count[area]);
            EXPECT_EQ(CodeplugAreaTable.start[area], before.start[area]);
        }
    }

    // The lower limits differ: one mode must remain, while the other lists may go down to 0, where
    // this layout has them already. Deleting from an empty list gives kListMinimumReached too.
    Load({RadioKind::Mobile, 1, 0, 0, 0, false, false, true});
    EXPECT_EQ(memory().DeleteListEntry(1, kModeArea), kListMinimumReached);
    for (const int area : {kSystemArea, kPhoneArea, kAliasArea, kTalkaroundArea}) {
        EXPECT_EQ(memory().DeleteListEntry(1, area), kListMinimumReached) << area;
    }
    EXPECT_EQ(CodeplugAreaTable.count[kModeArea], 1);
}

TEST_F(ListOperationsTest, AreasOfAnotherRadioKindAreRefused) {
    Load({RadioKind::Mobile, 2, 1, 1, 1, false, false, true});
    // A copy of all 50 bytes of the radio-wide block. Since the pointer is shared, a CWID add
    // wrongly carried out on a mobile would overwrite the alias pointer, and the comparison below
    // would show it.
    const std::vector<std::uint8_t> rw(memory().radioWideBlock().bytes(),
                                       memory().radioWideBlock().bytes() + 50);
    // Area 8 shares its pointer with the aliases of a mobile.
    EXPECT_EQ(memory().AddListEntry(kCwidArea), 0);
    EXPECT_EQ(memory().DeleteListEntry(1, kCwidArea), 0);
    // The fixed blocks 0 to 2, the ATOD area 9 and numbers outside the table are no lists, so both
    // calls return 0.
    for (const int type : {0, 1, 2, 9, 10, -1}) {
        EXPECT_EQ(memory().AddListEntry(type), 0);
        EXPECT_EQ(memory().DeleteListEntry(1, type), 0);
    }
    EXPECT_EQ(0, std::memcmp(memory().radioWideBlock().bytes(), rw.data(), 50));

    Load({RadioKind::Repeater, 2, 1, 0, 0, false, true, true});
    for (const int type : {kPhoneArea, kAliasArea, kTalkaroundArea}) {
        EXPECT_EQ(memory().AddListEntry(type), 0) << type;
    }
}

TEST_F(ListOperationsTest, DeletingAnEntryInTheMiddle) {
    Load({RadioKind::Mobile, 4, 3, 3, 2, false, false, true});
    // Copied out before the delete, which moves entry 3 into the place of entry 2. A mobile's
    // system entry is 63 bytes long.
    std::vector<std::uint8_t> third(memory().entries(kSystemArea)[3].bytes(),
                                    memory().entries(kSystemArea)[3].bytes() + 63);
    EXPECT_EQ(memory().DeleteListEntry(2, kSystemArea), 2);
    EXPECT_EQ(0, std::memcmp(memory().entries(kSystemArea)[2].bytes(), third.data(), 63));
    // An index outside 1..count deletes nothing.
    EXPECT_EQ(memory().DeleteListEntry(3, kSystemArea), 2);
    EXPECT_EQ(memory().DeleteListEntry(0, kSystemArea), 2);
    EXPECT_EQ(memory().DeleteListEntry(-4, kPhoneArea), 3);
    ExpectConsistent(memory());
}

TEST_F(ListOperationsTest, NewAreaGoesBeforeTheNextPresentArea) {
    // A mobile without phone entries: the first one is created before the aliases.
    const fixtures::Sample sample = Load({RadioKind::Mobile, 3, 1, 0, 2, false, false, true});
    // NewAreaStart tells where an area would go without creating it. The phones take over the
    // start of the aliases, the next area present.
    EXPECT_EQ(memory().NewAreaStart(kPhoneArea), sample.areas[6].start);
    EXPECT_EQ(memory().AddListEntry(kPhoneArea), 1);
    EXPECT_EQ(CodeplugAreaTable.start[kPhoneArea], sample.areas[6].start);
    // What follows moves by 13 bytes: a header of 3 and one phone entry of 10.
    EXPECT_EQ(CodeplugAreaTable.start[kAliasArea], sample.areas[6].start + 13);
    EXPECT_EQ(CodeplugAreaTable.start[kAtodArea], sample.areas[9].start + 13);
    memory().AssembleImage();
    const std::uint8_t* header = memory().wholeImage().bytes() + (sample.areas[6].start - 0x2D80);
    // The header of the new area opens with its marker character and then the number of entries.
    EXPECT_EQ(header[0], '@');
    EXPECT_EQ(header[1], 1);
    ExpectConsistent(memory());

    // Nothing after it: the new area follows the last present one.
    Load({RadioKind::Mobile, 3, 0, 0, 0, false, false, false});
    // With neither later lists nor ATOD present, the systems go directly behind the modes.
    EXPECT_EQ(memory().NewAreaStart(kSystemArea), AreaEndAddress(kModeArea));
}

TEST_F(ListOperationsTest, SystemEntryLengthChange) {
    const fixtures::Sample sample = Load({RadioKind::Mobile, 1, 7, 1, 0, false, false, true});
    const std::uint16_t used = memory().usedLength();
    // Seven systems shrink from 63 to 22 bytes, so 7 * 41 = 287 bytes are freed and the areas
    // behind move forward by that much.
    EXPECT_EQ(memory().SetSystemEntryLength(22), used - 287);
    for (const int area : {kPhoneArea, kAtodArea}) {
        EXPECT_EQ(CodeplugAreaTable.start[area], sample.areas[area].start - 287) << area;
    }
    EXPECT_EQ(memory().entries(kSystemArea)[5].length(), 22);
    memory().SetHeaderByte(0, 2, 'Z');
    ExpectConsistent(memory());
    // Lengths outside 1..63 change nothing.
    for (const int length : {0, 64, 255, -1}) {
        // A refused length returns the current used length, the same result as a call that changes
        // nothing.
        EXPECT_EQ(memory().SetSystemEntryLength(length), used - 287);
        EXPECT_EQ(CodeplugAreaTable.entryLength[kSystemArea], 22);
    }

    // Without signalling systems only the length is recorded.
    const fixtures::Sample none = Load({RadioKind::Mobile, 2, 0, 2, 3, false, false, true});
    // With no system present there is nothing to resize, so the used length and the other areas
    // stay put, but the table keeps 40 for entries added later.
    EXPECT_EQ(memory().SetSystemEntryLength(40), memory().usedLength());
    EXPECT_EQ(CodeplugAreaTable.entryLength[kSystemArea], 40);
    for (const int area : {kPhoneArea, kAliasArea, kAtodArea}) {
        EXPECT_EQ(CodeplugAreaTable.start[area], none.areas[area].start) << area;
    }
    EXPECT_EQ(memory().AddListEntry(kSystemArea), 1);
    // The first system takes the place where the phones began, since that is the next area
    // present.
    EXPECT_EQ(CodeplugAreaTable.start[kSystemArea], none.areas[5].start);
    ExpectConsistent(memory());
}

// For the four lists, caching saves an entry, uncaching puts it back, and copying overwrites one
// entry with another. Blocks that exist once take any index, and copying, where it is allowed,
// restores them from their cache. The result is 1 when done and 0 when refused.
TEST_F(ListOperationsTest, CacheUncacheAndCopyForEveryType) {
    Load({RadioKind::Mobile, 4, 3, 3, 3, false, false, true});
    for (const int type : {kModeArea, kSystemArea, kPhoneArea, kAliasArea}) {
        ByteRecord& third = memory().entries(type)[3];
        std::vector<std::uint8_t> saved(third.bytes(), third.bytes() + third.length());
        EXPECT_EQ(memory().CacheEntry(type, 3), 1);
        // Flipping all bits of a byte is sure to change it, so a restore that did nothing would be
        // noticed.
        third[1] ^= 0xFF;
        EXPECT_EQ(memory().UncacheEntry(type, 3), 1);
        EXPECT_EQ(0, std::memcmp(third.bytes(), saved.data(), saved.size())) << type;
        EXPECT_EQ(memory().CopyEntry(type, 2, 3), 1);
        EXPECT_EQ(0, std::memcmp(third.bytes(), memory().entries(type)[2].bytes(), third.length()));
        // An index outside the list is refused for caching, and likewise as the target of a copy.
        EXPECT_EQ(memory().CacheEntry(type, 99), 0);
        EXPECT_EQ(memory().CopyEntry(type, 2, -1), 0);
    }
    ByteRecord& rw = memory().radioWideBlock();
    const std::uint8_t option = rw[5];
    EXPECT_EQ(memory().CacheEntry(kRadioWideArea, 0), 1);
    rw[5] = static_cast<std::uint8_t>(option + 1);
    EXPECT_EQ(memory().UncacheEntry(kRadioWideArea, 0), 1);
    EXPECT_EQ(rw[5], option);
    // Uses another value than before, so that the copy has something to undo. The cast wraps the
    // sum to a byte when the option is near 255.
    rw[5] = static_cast<std::uint8_t>(option + 2);
    EXPECT_EQ(memory().CopyEntry(kRadioWideArea, 0, 0), 1);  // from its own cache
    EXPECT_EQ(rw[5], option);
    // The identity, alignment and ATOD blocks have a cache of their own and no copy.
    const std::pair<int, ByteRecord*> blocks[] = {{kIdentityArea, &memory().identityBlock()},
                                                  {kAlignmentArea, &memory().alignmentBlock()},
                                                  {kAtodArea, &memory().atodRecord()}};
    for (const auto& [type, block] : blocks) {
        const std::vector<std::uint8_t> saved(block->bytes(), block->bytes() + block->length());
        // Index 7 has no meaning for these blocks and is accepted all the same.
        EXPECT_EQ(memory().CacheEntry(type, 7), 1) << type;
        std::fill_n(block->bytes(), block->length(), 0x5A);
        // Tried between caching and uncaching, to show that a refused copy leaves the cached bytes
        // usable.
        EXPECT_EQ(memory().CopyEntry(type, 1, 2), 0) << type;
        EXPECT_EQ(memory().UncacheEntry(type, 7), 1) << type;
        EXPECT_EQ(0, std::memcmp(block->bytes(), saved.data(), saved.size())) << type;
    }
    for (const int type : {-1, 7, 10, 11}) {
        EXPECT_EQ(memory().CacheEntry(type, 1), 0) << type;
        EXPECT_EQ(memory().UncacheEntry(type, 1), 0) << type;
        EXPECT_EQ(memory().CopyEntry(type, 1, 2), 0) << type;
    }

    Load({RadioKind::Repeater, 2, 1, 0, 0, false, true, true});
    ByteRecord& cwid = memory().cwidRecord();
    EXPECT_EQ(memory().CacheEntry(kCwidArea, 0), 1);
    cwid[0] = 'Q';
    EXPECT_EQ(memory().UncacheEntry(kCwidArea, 0), 1);
    EXPECT_EQ(cwid[0], 'W');
    cwid[0] = 'Q';
    // Neither index names an entry, yet the copy succeeds: like the radio-wide block, the CWID is
    // restored from its own cache.
    EXPECT_EQ(memory().CopyEntry(kCwidArea, 5, 6), 1);
    EXPECT_EQ(cwid[0], 'W');
}

}  // namespace
}  // namespace quendal
