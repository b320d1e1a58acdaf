/*
 * Checks how a 640-byte radio image is parsed into an area table, split into records, repacked and
 * assembled again, for mobile, portable and repeater layouts. Most tests build a sample image, may
 * damage it, load it and compare the table, the records or the image with what the sample says.
 * The parse fills a global area table from pointers in the radio-wide block, and the later steps
 * rely on that table, so the order of calls matters. Image offsets are addresses less 0x2D80. The
 * last tests exercise single byte records without an image.
 */
#include "codeplug/codeplug_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "codeplug/area_table.h"
#include "platform/memhost.h"
#include "platform/msgbox.h"
#include "sample_codeplug.h"

namespace quendal {
namespace {

using fixtures::RadioKind;
using fixtures::SampleLayout;

// These numbers are what the layout setup reads from the global LayoutKind. A value outside the
// enumerators leaves the switch and counts as a mobile.
std::uint16_t LayoutKindOf(RadioKind kind) {
    switch (kind) {
        case RadioKind::Mobile:
            return 1;
        case RadioKind::Portable:
            return 2;
        case RadioKind::Repeater:
            return 3;
    }
    return 1;
}

// Lays a memory out for a kind and loads an image into it, as the read path does.
void Load(CodeplugMemory& memory, RadioKind kind, const fixtures::Image& image) {
    // Has to be set before the setup call, which chooses the maximum counts by it and refuses an
    // unknown kind.
    LayoutKind = LayoutKindOf(kind);
    if (kind == RadioKind::Mobile) {
        // The arguments are the alias name length and the tag byte of the alias header. Portables
        // and repeaters share the second pair, 6 and the closing bracket.
        memory.SetupImageLayout(8, '^');
    } else {
        memory.SetupImageLayout(6, ']');
    }
    std::memcpy(memory.wholeImage().bytes(), image.data(), image.size());
    // The length of a system entry depends on a tag in the image, so it is fetched before the
    // parse measures the areas.
    memory.LoadSystemEntryLength(memory.wholeImage().bytes());
    memory.ParseImageLayout(memory.wholeImage().bytes());
}

// The image side of processing a freshly loaded codeplug.
void Process(CodeplugMemory& memory) {
    // The order matters. Splitting fills the radio-wide record, repacking rewrites the area
    // pointers in that record, and assembling writes the records back to the image. The second
    // parse and split then bring the table and records in line with the new image.
    memory.SplitImage(memory.wholeImage().bytes());
    memory.RepackAreas(memory.radioWideBlock().bytes());
    memory.AssembleImage();
    memory.ParseImageLayout(memory.wholeImage().bytes());
    memory.SplitImage(memory.wholeImage().bytes());
}

class CodeplugMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler keeps each box for the tests and answers OK, so no test waits for a user. It
        // captures this fixture, which is why the previous handler is put back in TearDown.
        previousBoxHandler_ =
            platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
                boxes_.push_back(r);
                return platform::kIdOk;
            });
    }
    void TearDown() override { platform::SetMessageBoxHandler(previousBoxHandler_); }

    const std::uint8_t* image() const { return memory_.wholeImage().bytes(); }
    std::uint8_t& at(std::uint16_t address) { return memory_.wholeImage()[address - 0x2D80]; }

    CodeplugMemory memory_;
    std::vector<platform::MessageBoxRequest> boxes_;
    platform::MessageBoxHandler previousBoxHandler_;
};

struct RoundTripCase {
    const char* name;
    SampleLayout layout;
};

class RoundTripTest : public CodeplugMemoryTest,
                      public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTripTest, ParseSplitAssembleGivesTheSameImage) {
    const fixtures::Sample sample = fixtures::BuildSample(GetParam().layout);
    ASSERT_LE(sample.usedLength, 640);
    Load(memory_, GetParam().layout.kind, sample.image);
    EXPECT_EQ(memory_.LayoutFault(), kNoLayoutFault);
    EXPECT_EQ(memory_.usedLength(), sample.usedLength);
    // Areas 3 to 9 are found through the parse. Areas 0 to 2 are the fixed blocks at offsets 0, 19
    // and 58.
    for (int area = 3; area < 10; ++area) {
        EXPECT_EQ(CodeplugAreaTable.start[area], sample.areas[area].start) << "area " << area;
    }
    EXPECT_EQ(memory_.VerifyImageChecksums(), 0);

    Process(memory_);
    EXPECT_EQ(memory_.VerifyImageChecksums(), 0);
    // With fewer than 619 bytes used, assembling puts the notice into the last 21 bytes, so only
    // the part before it can equal the sample. Otherwise the full 640 bytes must match, unused
    // filler included.
    const std::size_t compared = sample.usedLength < kMakerNoticeOffset ? kMakerNoticeOffset : 640;
    for (std::size_t i = 0; i < compared; ++i) {
        ASSERT_EQ(image()[i], sample.image[i]) << "offset " << i;
    }
    if (sample.usedLength < kMakerNoticeOffset) {
        EXPECT_EQ(0, std::memcmp(image() + kMakerNoticeOffset, kMakerNotice, 21));
    }
}

// The four numbers after the kind are modes, systems, phones and aliases. The cases reach the
// limits of 24 modes for a mobile, 16 for a portable and 24 aliases. The last value is the system
// tag, where 'Z' selects the short 22-byte system entries.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RoundTripTest,
    ::testing::Values(
        RoundTripCase{"Mobile", {RadioKind::Mobile, 4, 2, 2, 3, true, false, true, 0}},
        RoundTripCase{"MobileMaxModes", {RadioKind::Mobile, 24, 0, 1, 4, true, false, true, 0}},
        RoundTripCase{"MobileNoNotice", {RadioKind::Mobile, 24, 1, 0, 0, true, false, true, 0}},
        RoundTripCase{"MobileMaxAliases", {RadioKind::Mobile, 2, 0, 0, 24, true, false, true, 0}},
        RoundTripCase{"MobileModesOnly", {RadioKind::Mobile, 1, 0, 0, 0, false, false, false, 0}},
        RoundTripCase{"Portable", {RadioKind::Portable, 16, 2, 1, 4, true, false, true, 0}},
        RoundTripCase{"PortableShortSystems",
                      {RadioKind::Portable, 2, 3, 1, 1, true, false, true, 'Z'}},
        RoundTripCase{"Repeater", {RadioKind::Repeater, 16, 7, 0, 0, false, true, true, 0}},
        RoundTripCase{"RepeaterNoCwid", {RadioKind::Repeater, 3, 1, 0, 0, false, false, true, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodeplugMemoryTest, RepackPlacesAreasEndToEndAndFixesTheUsedLength) {
    fixtures::Sample sample = fixtures::BuildSample({RadioKind::Mobile, 3, 1, 1, 2, true});
    // Open a 5-byte gap before the ATOD block.
    fixtures::Image gapped = sample.image;
    const std::size_t atod = sample.areas[9].start - 0x2D80;
    // The 21-byte block moves up by 5 bytes onto part of itself, so the copy must allow overlap.
    std::memmove(&gapped[atod + 5], &gapped[atod], 21);
    std::memset(&gapped[atod], 0xFF, 5);
    // The radio-wide block starts at offset 58 and holds the area 9 pointer at 43 and 44, high
    // byte first. Its checksum must be renewed after the change.
    gapped[58 + 43] = static_cast<std::uint8_t>((sample.areas[9].start + 5) >> 8);
    gapped[58 + 44] = static_cast<std::uint8_t>((sample.areas[9].start + 5) & 0xFF);
    fixtures::FixChecksum(gapped, 58, 108, 107);
    Load(memory_, RadioKind::Mobile, gapped);
    // The parse takes the pointer as it stands and leaves the gap alone; closing it is the work of
    // the repacking.
    EXPECT_EQ(CodeplugAreaTable.start[9], sample.areas[9].start + 5);

    Process(memory_);
    // 0x2DEC is offset 108, the first byte after the three fixed blocks, and the first packed area
    // begins there.
    EXPECT_EQ(CodeplugAreaTable.start[3], 0x2DEC);
    for (int area = 4; area < 10; ++area) {
        EXPECT_EQ(CodeplugAreaTable.start[area], sample.areas[area].start) << "area " << area;
    }
    // The used length is stored in the radio-wide block at 34 and 35, high byte first, and must
    // shrink with the closed gap.
    const std::uint16_t used = static_cast<std::uint16_t>(image()[58 + 34] << 8 | image()[58 + 35]);
    EXPECT_EQ(used, sample.usedLength);
    EXPECT_EQ(memory_.VerifyImageChecksums(), 0);
    // The talkaround checksum byte directly follows the last talkaround entry.
    const std::size_t talk = sample.areas[7].start - 0x2D80;
    std::uint8_t sum = 0;
    // Three modes give three talkaround entries of 3 bytes, and the checksum is the tenth byte.
    for (int i = 0; i < 3 * 3 + 1; ++i) {
        sum = static_cast<std::uint8_t>(sum + image()[talk + i]);
    }
    EXPECT_EQ(sum, 0);
}

TEST_F(CodeplugMemoryTest, MakerNoticeOnlyWhenFewerThan619BytesAreUsed) {
    // Each added alias brings 8 bytes: the used length steps across 619.
    for (int aliases = 0; aliases <= 24; ++aliases) {
        const SampleLayout layout{RadioKind::Mobile, 10, 3, 3, aliases, true, false, true, 0};
        // Stops once a sample would no longer fit into the image.
        if (fixtures::LayoutBytes(layout) > 640) {
            break;
        }
        const fixtures::Sample sample = fixtures::BuildSample(layout);
        Load(memory_, RadioKind::Mobile, sample.image);
        Process(memory_);
        const bool notice =
            std::memcmp(image() + kMakerNoticeOffset, kMakerNotice, 640 - kMakerNoticeOffset) == 0;
        // The limit is strict: 618 used bytes still leave room for the notice, while 619 do not.
        EXPECT_EQ(notice, sample.usedLength < kMakerNoticeOffset) << "used " << sample.usedLength;
    }
}

TEST_F(CodeplugMemoryTest, PointerWithHighByteZeroIsAbsent) {
    // The high byte alone decides: 0x00 with 0xFF means no area, not address 0x00FF.
    EXPECT_EQ(AreaPointerValue(0x00, 0xFF), 0);
    EXPECT_EQ(AreaPointerValue(0x2D, 0xEC), 0x2DEC);
    fixtures::Sample sample = fixtures::BuildSample({RadioKind::Mobile, 2, 1, 0, 0, false});
    sample.image[58 + 39] = 0x00;  // area 4 pointer 0x00FF
    sample.image[58 + 40] = 0xFF;
    Load(memory_, RadioKind::Mobile, sample.image);
    EXPECT_EQ(CodeplugAreaTable.start[4], 0);
    EXPECT_EQ(CodeplugAreaTable.count[4], 0);
}

TEST_F(CodeplugMemoryTest, RepeaterTakesOffset45AsCwidAndIgnoresMobileAreas) {
    fixtures::Sample sample = fixtures::BuildSample({RadioKind::Repeater, 4, 2, 0, 0, false, true});
    // Pointers of areas 5 and 7 that a mobile would follow.
    sample.image[58 + 41] = 0x2E;
    // 0x2E00 and 0x2E10 both lie inside the image, so it is the repeater kind and not a range
    // check that makes the parse pass over these pointers.
    sample.image[58 + 42] = 0x00;
    sample.image[58 + 47] = 0x2E;
    sample.image[58 + 48] = 0x10;
    fixtures::FixChecksum(sample.image, 58, 108, 107);
    Load(memory_, RadioKind::Repeater, sample.image);
    // The pointer at radio-wide offset 45 leads to area 8 in a repeater, but to the aliases, area
    // 6, in a mobile.
    EXPECT_EQ(CodeplugAreaTable.start[8], sample.areas[8].start);
    EXPECT_EQ(CodeplugAreaTable.count[8], 1);
    for (int area : {5, 6, 7}) {
        EXPECT_EQ(CodeplugAreaTable.start[area], 0) << "area " << area;
    }
    EXPECT_EQ(CodeplugAreaTable.entryLength[4], 22);
    EXPECT_EQ(CodeplugAreaTable.entryLength[3], 16);
    // The CWID record receives its text from the split, not from the parse.
    memory_.SplitImage(image());
    EXPECT_EQ(0, std::memcmp(memory_.cwidRecord().bytes(), "WXY123 ID", 9));
}

TEST_F(CodeplugMemoryTest, CountAboveMaximumMakesTheAreaAbsent) {
    fixtures::Sample sample = fixtures::BuildSample({RadioKind::Mobile, 2, 0, 0, 3, false});
    // The second header byte is the count, and 25 is one above the alias maximum. The area is
    // dropped without a layout fault, whereas too many modes do count as a fault.
    sample.image[sample.areas[6].start - 0x2D80 + 1] = 25;
    Load(memory_, RadioKind::Mobile, sample.image);
    EXPECT_EQ(CodeplugAreaTable.start[6], 0);
    EXPECT_EQ(CodeplugAreaTable.count[6], 0);
    EXPECT_EQ(memory_.LayoutFault(), kNoLayoutFault);
}

TEST_F(CodeplugMemoryTest, AssemblingNumbersModesAndPhonesWhoseFirstByteIsOutOfRange) {
    const fixtures::Sample sample = fixtures::BuildSample({RadioKind::Mobile, 3, 0, 2, 0, false});
    Load(memory_, RadioKind::Mobile, sample.image);
    memory_.SplitImage(image());
    // Only the low six bits are compared with the maximum. Here they give 25, so assembling
    // replaces the whole byte with the entry's own index, 2, and the 0x40 bit is lost.
    memory_.entries(3)[2][0] = 0x40 | 25;  // 25 > 24 under 0x3F
    memory_.entries(3)[3][0] = 0xC0 | 24;  // 24 stays
    // The low six bits give 63, above the phone maximum, so this byte becomes index 1.
    memory_.entries(5)[1][0] = 0x3F;
    memory_.AssembleImage();
    // Reading the records back through the image shows that the corrected numbers were really
    // stored there.
    memory_.ParseImageLayout(image());
    memory_.SplitImage(image());
    EXPECT_EQ(memory_.entries(3)[2][0], 2);
    EXPECT_EQ(memory_.entries(3)[3][0], 0xC0 | 24);
    EXPECT_EQ(memory_.entries(5)[1][0], 1);
    EXPECT_EQ(memory_.VerifyImageChecksums(), 0);
}

TEST_F(CodeplugMemoryTest, AssemblingWritesAliasNamesPaddedWithSpaces) {
    const fixtures::Sample sample = fixtures::BuildSample({RadioKind::Mobile, 2, 0, 0, 2, false});
    Load(memory_, RadioKind::Mobile, sample.image);
    memory_.SplitImage(image());
    EXPECT_STREQ(AliasNameTable.Name(1), "DISPATCH");
    std::strcpy(AliasNameTable.Name(2), "CH2");
    memory_.AssembleImage();
    // Skips the 3-byte alias header and the first name of 8 bytes to reach the second name.
    const std::size_t second = sample.areas[6].start - 0x2D80 + 3 + 8;
    EXPECT_EQ(0, std::memcmp(image() + second, "CH2     ", 8));
    EXPECT_EQ(memory_.VerifyImageChecksums(), 0);
}

struct FlipCase {
    const char* name;
    RadioKind kind;
    int area;  // byte flipped: the first byte of this area's unit
    int result;
};

class ChecksumFlipTest : public CodeplugMemoryTest,
                         public ::testing::WithParamInterface<FlipCase> {};

TEST_P(ChecksumFlipTest, FlippedByteIsReportedWithItsArea) {
    const FlipCase& c = GetParam();
    const fixtures::Sample sample = fixtures::BuildSample(
        {c.kind, 3, 1, 1, 2, c.kind != RadioKind::Repeater, c.kind == RadioKind::Repeater, true});
    fixtures::Image image = sample.image;
    const std::size_t offsets[] = {0, 19, 58};
    // The damaged byte lies past the tag and count of an area and outside the pointers of the
    // radio-wide block, so the layout still parses and only a checksum can fail.
    const std::size_t at =
        c.area < 3 ? offsets[c.area] + 3 : sample.areas[c.area].start - 0x2D80 + 4;
    // Changing the lowest bit moves the sum by exactly one, so it cannot come out as zero again.
    image[at] ^= 0x01;
    Load(memory_, c.kind, image);
    EXPECT_EQ(memory_.VerifyImageChecksums(), c.result);
}

// The result is 57 plus the area number, so a fault in area 4 gives 61. An image in order gives 0.
INSTANTIATE_TEST_SUITE_P(Areas, ChecksumFlipTest,
                         ::testing::Values(FlipCase{"Identity", RadioKind::Mobile, 0, 57},
                                           FlipCase{"Alignment", RadioKind::Mobile, 1, 58},
                                           FlipCase{"RadioWide", RadioKind::Mobile, 2, 59},
                                           FlipCase{"Modes", RadioKind::Mobile, 3, 60},
                                           FlipCase{"Systems", RadioKind::Mobile, 4, 61},
                                           FlipCase{"Phones", RadioKind::Mobile, 5, 62},
                                           FlipCase{"Aliases", RadioKind::Mobile, 6, 63},
                                           FlipCase{"Talkaround", RadioKind::Mobile, 7, 64},
                                           FlipCase{"Atod", RadioKind::Mobile, 9, 66},
                                           FlipCase{"RepeaterCwid", RadioKind::Repeater, 8, 65},
                                           FlipCase{"RepeaterAtod", RadioKind::Repeater, 9, 66}),
                         [](const auto& info) { return std::string(info.param.name); });

// Layouts an untrusted image can hold that would index outside the image or the records.
struct RefusedCase {
    // The damage function changes a finished sample in place, and the fault is the number of the
    // area that the parse must refuse.
    const char* name;
    RadioKind kind;
    void (*damage)(fixtures::Sample&);
    int fault;
};

// Stores the pointer high byte first and renews the block checksum, so the radio-wide block itself
// still adds up and the pointer is the only thing wrong with it.
void PutPointer(fixtures::Sample& s, int radioWideOffset, std::uint16_t value) {
    s.image[58 + radioWideOffset] = static_cast<std::uint8_t>(value >> 8);
    s.image[58 + radioWideOffset + 1] = static_cast<std::uint8_t>(value & 0xFF);
    fixtures::FixChecksum(s.image, 58, 108, 107);
}

// The image ends before 0x3000, so 0x2FF5 leaves 11 bytes for the 21-byte ATOD block. 0x2D90 is
// below 0x2DEC and would land in the fixed blocks. Twenty modes would suit a mobile, but a
// portable holds 16.
const RefusedCase kRefused[] = {
    {"SystemsPastImageEnd", RadioKind::Mobile,
     [](fixtures::Sample& s) { PutPointer(s, 39, 0x2FF0); }, 4},
    {"PhonesAtFFFF", RadioKind::Mobile, [](fixtures::Sample& s) { PutPointer(s, 41, 0xFFFF); }, 5},
    {"AliasesInsideFixedBlocks", RadioKind::Mobile,
     [](fixtures::Sample& s) { PutPointer(s, 45, 0x2D90); }, 6},
    {"AtodPastImageEnd", RadioKind::Mobile, [](fixtures::Sample& s) { PutPointer(s, 43, 0x2FF5); },
     9},
    {"CwidPastImageEnd", RadioKind::Repeater,
     [](fixtures::Sample& s) { PutPointer(s, 45, 0x2FFA); }, 8},
    {"ModesMissing", RadioKind::Mobile, [](fixtures::Sample& s) { PutPointer(s, 37, 0x0000); }, 3},
    {"NoModes", RadioKind::Mobile,
     [](fixtures::Sample& s) { s.image[s.areas[3].start - 0x2D80 + 1] = 0; }, 3},
    {"TooManyModes", RadioKind::Portable,
     [](fixtures::Sample& s) { s.image[s.areas[3].start - 0x2D80 + 1] = 20; }, 3},
    {"SystemTagTooLong", RadioKind::Mobile,
     [](fixtures::Sample& s) { s.image[s.areas[4].start - 0x2D80] = 200; }, 4},
    {"OverlappingAreasExceed640", RadioKind::Mobile,
     [](fixtures::Sample& s) {
         // Area 4 inside the mode entries, claiming 7 systems of 63 bytes.
         const std::uint16_t fake = static_cast<std::uint16_t>(s.areas[3].start + 20);
         // Seven entries of 63 bytes and a 3-byte header make 444 bytes. From offset 128 they end
         // at 572, so this area alone stays within the image, but it cannot be packed together
         // with the others.
         s.image[fake - 0x2D80] = 63;
         s.image[fake - 0x2D80 + 1] = 7;
         PutPointer(s, 39, fake);
     },
     4},
};

class RefusedLayoutTest : public CodeplugMemoryTest,
                          public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLayoutTest, IsRefusedAndEveryOperationStaysInside) {
    const RefusedCase& c = GetParam();
    fixtures::Sample sample =
        fixtures::BuildSample({c.kind, c.kind == RadioKind::Mobile ? 8 : 4, 2, 2, 3,
                               c.kind != RadioKind::Repeater, c.kind == RadioKind::Repeater, true});
    c.damage(sample);
    Load(memory_, c.kind, sample.image);
    EXPECT_EQ(memory_.LayoutFault(), c.fault);
    // A refused layout is reported through the checksum result as well, with the same 57 plus area
    // number.
    EXPECT_EQ(memory_.VerifyImageChecksums(), 57 + c.fault);
    EXPECT_LE(memory_.usedLength(), 640);
    for (int area = 3; area < 10; ++area) {
        // A start of 0 marks an absent area. Areas that remain must begin after the fixed blocks,
        // and their end address may equal 0x3000, one past the last byte.
        if (CodeplugAreaTable.start[area] != 0) {
            EXPECT_GE(CodeplugAreaTable.start[area], 0x2DEC);
            EXPECT_LE(AreaEndAddress(area), 0x3000) << "area " << area;
        }
    }
    // The sanitizer build proves these stay inside the image and the records.
    Process(memory_);
    memory_.UpdateImageChecksums();
    EXPECT_LE(memory_.usedLength(), 640);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RefusedLayoutTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodeplugMemoryTest, SystemEntryLengthFromTheTag) {
    struct Case {
        std::uint8_t tag;
        bool present;
        std::uint16_t length;
    };
    // 'Z' stands for 22 bytes, while 40 and 63 are themselves the length. Without a system area
    // the length stays at 22.
    const Case cases[] = {{'Z', true, 22}, {40, true, 40}, {63, true, 63}, {0, false, 22}};
    for (const Case& c : cases) {
        // For the case without systems the builder is given 63, which must have no effect because
        // no system area is there to carry it.
        fixtures::Sample sample =
            fixtures::BuildSample({RadioKind::Mobile, 2, c.present ? 1 : 0, 0, 0, false, false,
                                   true, c.tag == 0 ? std::uint8_t{63} : c.tag});
        Load(memory_, RadioKind::Mobile, sample.image);
        EXPECT_EQ(CodeplugAreaTable.entryLength[4], c.length) << int(c.tag);
        EXPECT_EQ(memory_.entries(4)[1].length(), c.length);
        EXPECT_EQ(memory_.LayoutFault(), kNoLayoutFault);
    }
}

TEST_F(CodeplugMemoryTest, RawAccess) {
    const fixtures::Sample sample = fixtures::BuildSample({RadioKind::Mobile, 3, 2, 1, 1, true});
    Load(memory_, RadioKind::Mobile, sample.image);
    Process(memory_);
    ASSERT_NE(memory_.BytePointer(10, 0, kIdentityRecord), nullptr);
    EXPECT_EQ(*memory_.BytePointer(10, 0, kIdentityRecord), 0x0C);
    EXPECT_EQ(*memory_.RadioTypePointer(), 0x0C);
    // The second argument counts the headers from 1, so 1 is area 3 and 2 is area 4. The bytes
    // read here are the system tag, 63, and the mode count, 3.
    EXPECT_EQ(memory_.GetHeaderByte(0, 2), 63);
    EXPECT_EQ(memory_.GetHeaderByte(1, 1), 3);
    EXPECT_EQ(memory_.ModelCodeFromImage(), 0x3102000Cu);

    memory_.SetByte(5, 2, kSystemRecord, 0xA5);
    EXPECT_EQ(memory_.entries(4)[2][5], 0xA5);
    // The result is 1 only when all bits of the mask are set. 0xA5 contains 0xA0, but it lacks the
    // 0x02 bit of 0xA2.
    EXPECT_EQ(memory_.DecodeBitField(5, 0xA0, 2, kSystemRecord), 1);
    EXPECT_EQ(memory_.DecodeBitField(5, 0xA2, 2, kSystemRecord), 0);
    memory_.SetHeaderByte(0, 3, 0x41);
    EXPECT_EQ(memory_.header(5)[0], 0x41);

    // Kinds and places the operations do not list.
    EXPECT_EQ(memory_.BytePointer(0, 1, kModeRecord), nullptr);
    EXPECT_EQ(memory_.BytePointer(200, 1, kSystemRecord), nullptr);
    EXPECT_EQ(memory_.BytePointer(0, 99, kSystemRecord), nullptr);
    EXPECT_EQ(memory_.DecodeBitField(0, 0x01, 1, kPhoneRecord), 0);
    EXPECT_EQ(memory_.GetHeaderByte(0, 4), 0);
    memory_.SetHeaderByte(9, 1, 0);  // ignored
}

TEST_F(CodeplugMemoryTest, ClearedRecordsAfterLayout) {
    LayoutKind = 2;
    memory_.SetupImageLayout(6, ']');
    EXPECT_EQ(memory_.header(3)[0], 0xFF);
    EXPECT_EQ(memory_.header(4)[1], 'Z');
    EXPECT_EQ(memory_.header(5)[2], '@');
    EXPECT_EQ(memory_.header(6)[0], ']');
    EXPECT_EQ(memory_.entries(5)[1][0], 0);
    EXPECT_EQ(0, std::memcmp(memory_.entries(6)[1].bytes(), "AAAAAA", 6));
    EXPECT_EQ(memory_.entries(6)[1].length(), 6);
    EXPECT_EQ(memory_.cwidRecord()[0], ' ');
    // Entries are counted from 1 and slot 0 is extra, so a list is one longer than its maximum.
    EXPECT_EQ(memory_.entries(3).size(), 17u);  // portable maximum 16 + the cache slot
    EXPECT_EQ(memory_.entries(7).size(), 17u);
    EXPECT_EQ(CodeplugAreaTable.maximum[3], 16);
    EXPECT_EQ(CodeplugAreaTable.start[9], 0);
    // The ATOD area has a fixed count of 1 even while its start is 0, so the start tells whether
    // it is present.
    EXPECT_EQ(CodeplugAreaTable.count[9], 1);
}

TEST_F(CodeplugMemoryTest, InvalidLayoutKindShowsTwoBoxesAndAllocatesNothing) {
    LayoutKind = 7;
    memory_.SetupImageLayout(8, '^');
    ASSERT_EQ(boxes_.size(), 2u);
    for (const auto& box : boxes_) {
        EXPECT_EQ(box.text, "Invalid radio, Please Contact Product Severice!");
        EXPECT_EQ(box.caption, "Allocate Memory");
        EXPECT_EQ(box.owner, 0);
    }
    // The table is still filled in, with the mobile maximum of 24 and the first block address, but
    // there are no records to use. Callers have to ask Allocated first.
    EXPECT_FALSE(memory_.Allocated());
    EXPECT_EQ(CodeplugAreaTable.maximum[3], 24);
    EXPECT_EQ(CodeplugAreaTable.start[0], 0x2D80);
}

TEST(ByteRecordTest, HexDisplayShowsBytesAndTheirSum) {
    platform::MemoryControlHost host;
    platform::ControlHost* previous = platform::SetControlHost(&host);
    ASSERT_TRUE(host.Create(7, platform::ControlKind::TextBox));
    ByteRecord record(3);
    const std::uint8_t bytes[] = {0x01, 0xAB, 0xFF};
    record.CopyFrom(bytes);
    record.ShowHex(7);
    // The bytes add up to 0x1AB, of which the low eight bits are shown. The bytes appear in upper
    // case and the sum in lower case.
    EXPECT_EQ(host.Find(7)->text, "01ABFF-> ab");
    platform::SetControlHost(previous);
}

TEST(ByteRecordTest, FixBlockChecksumMakesContainerAndEntriesSumToZero) {
    ByteRecord header(3);
    ByteRecord a(4);
    ByteRecord b(4);
    const std::uint8_t h[] = {0x3F, 2, 0x55};
    const std::uint8_t x[] = {1, 2, 3, 4};
    const std::uint8_t y[] = {0xF0, 0x0F, 0x80, 0x7F};
    header.CopyFrom(h);
    a.CopyFrom(x);
    b.CopyFrom(y);
    // The checksum byte starts at zero, then each call works one more record into it. With these
    // bytes it must end as 0xB7: 0x41 from the header, 0x0A and 0xFE from the entries, and 0xB7
    // add up to 0x200.
    header[2] = 0;
    FixBlockChecksum(header, 2, header);
    FixBlockChecksum(header, 2, a);
    FixBlockChecksum(header, 2, b);
    EXPECT_EQ(static_cast<std::uint8_t>(header.ByteSum() + a.ByteSum() + b.ByteSum()), 0);
    // Each entry keeps a pointer to the record that holds its checksum, so that record must live
    // at least as long as the pointer is used.
    EXPECT_EQ(a.checksumContainer, &header);
    EXPECT_EQ(b.checksumIndex, 2);
}

}  // namespace
}  // namespace quendal
