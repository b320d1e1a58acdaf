// Archive files through the exports: saving plain and scrambled, reading back, and checking an
// archive image before it is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "codeplug/archive_scrambler.h"
#include "engine_session.h"
#include "sample_codeplug.h"

namespace {

using fixtures::RadioKind;
using session::Bytes;
using session::kHex;
using session::kHidden;

// Marks a case that must be refused with whatever code comes. The exact results in the table are 0
// and 55 or more, so -1 cannot be taken for one of them.
constexpr int kAnyFault = -1;

// The identity checksum made right again after a change of bytes 0 to 17.
void FixIdentity(fixtures::Image& image) {
    // The checksum byte 18 lies at the end of the range 0 to 19 handed over here. Version byte 13
    // and key byte 16 are in that range, so a change of either has to be followed by this call.
    fixtures::FixChecksum(image, 0, 19, 18);
}

// The writer's rule with the generator seeded by `seed`.
void ScrambleWithSeed(fixtures::Image& image, std::uint32_t seed) {
    quendal::ArchiveGenerator generator;
    generator.Seed(seed);
    // The starting key comes from bytes 8, 9 and 16, which stay unscrambled, so a reader can work
    // it out again from the file. It wraps at 8 bits: bytes 16, 9 and 8 of 0x37, 0x36 and 0x35
    // give 0x36.
    auto key = static_cast<std::uint8_t>(image[16] - image[9] + image[8]);
    for (std::size_t i = 10; i < image.size(); ++i) {
        // Kept before the XOR because the next key is built from the plain byte, not from the
        // scrambled one.
        const std::uint8_t plain = image[i];
        // The key byte must stay readable, but the generator is still drawn and the key still
        // moves on here. Skipping the whole step would shift the key of each later byte.
        if (i != 16) {
            image[i] ^= key;
        }
        key = static_cast<std::uint8_t>(generator.Draw() + plain + key);
    }
}

// An archive image as the writer stores it with the key byte `key`.
fixtures::Image Scrambled(fixtures::Image image, std::uint8_t key = 0x37,
                          std::uint32_t seed = quendal::ArchiveGenerator::kFixedSeed) {
    // The order matters: the checksum covers the key byte and is taken over plain bytes, and byte
    // 18 is then scrambled with the rest.
    image[16] = key;
    FixIdentity(image);
    ScrambleWithSeed(image, seed);
    return image;
}

class ArchiveExportsTest : public session::EngineSession {};

TEST_F(ArchiveExportsTest, SavedArchivesReadBackPlainAndScrambled) {
    fixtures::Sample sample = fixtures::BuildSample({});
    sample.image[16] = 0x5C;  // a stale key byte: a plain save writes 0
    FixIdentity(sample.image);
    for (const std::int16_t scramble : {0, 1}) {
        SCOPED_TRACE(scramble);
        // Each pass starts the radio with the sample again, so the scrambled save does not depend
        // on what the plain pass loaded or wrote.
        ASSERT_TRUE(radio_.Start(sample.image));
        ASSERT_EQ(e.READRADIO(kHidden, radio_.port()), 0);
        ASSERT_EQ(e.ANALYSISCP(0), 1);

        const Bytes file = Save(scramble);
        // 640 image bytes and the 60-byte information record, which follows the image unscrambled
        // in both kinds of save.
        ASSERT_EQ(file.size(), 700u);
        EXPECT_TRUE(std::equal(file.begin(), file.begin() + 10, sample.image.begin()));
        EXPECT_EQ(Bytes(file.begin() + 640, file.end()), session::InfoRecord());
        const std::uint8_t key = file[16];
        // Byte 16 tells the two kinds of file apart: 0 in a plain one, anything else in a
        // scrambled one.
        EXPECT_EQ(key != 0, scramble != 0);
        // Against the image before the save only the key byte and its checksum differ.
        fixtures::Image expected = sample.image;
        expected[16] = key;
        FixIdentity(expected);
        fixtures::Image plain{};
        std::copy_n(file.begin(), 640, plain.begin());
        if (scramble != 0) {
            // The test's rule is the writer's: it scrambles the expected image alike.
            EXPECT_EQ(Scrambled(expected, key), plain);
            // Scrambling reaches bytes 10 to 639 except byte 16, so at most 629 can differ. A byte
            // whose key happens to be 0 keeps its value, which is why the bound is a looser 500.
            int changed = 0;
            for (std::size_t i = 10; i < plain.size(); ++i) {
                changed += plain[i] != expected[i] ? 1 : 0;
            }
            EXPECT_GT(changed, 500);
            // Works in place and leaves the key byte standing, so the comparison below holds for
            // both kinds of save.
            quendal::DescrambleArchiveImage(plain);
        }
        EXPECT_EQ(plain, expected);

        // Read back: the loaded image is the image as saved.
        ASSERT_EQ(e.DECRYPTARCHIVEFILE(kHidden, file.data()), 0);
        EXPECT_EQ(Text(kHidden), "M72KTW27E5QB");
        // The radio's memory still holds the sample from the start of the pass. Clearing it first
        // means the comparison can only succeed if WRITERADIO really stored the loaded image.
        // Address 0x2DBA is image byte 58, and 58 + 582 = 640, the end of the image.
        radio_.sim().SetMemory(0x2DBA, Bytes(582, 0x00));
        EXPECT_EQ(e.WRITERADIO(kHex, radio_.port()), 0);
        EXPECT_EQ(radio_.sim().Memory(0x2DBA, 582), Bytes(expected.begin() + 58, expected.end()));
        EXPECT_EQ(e.ANALYSISCP(0), 1);
        EXPECT_EQ(e.CODEPLUGVERSIONOK(), 0);
        EXPECT_EQ(e.CHECKCHECKSUMS(), 0);
        EXPECT_EQ(e.PROCESSCPINFO(0), 1);
        // The memory comparison starts at byte 58, so the identity bytes 0 to 18 are read through
        // the export instead, with the key byte and its checksum among them.
        for (int16_t i = 0; i < 19; ++i) {
            EXPECT_EQ(e.GETBYTECP(i, 0, 1), expected[static_cast<std::size_t>(i)]) << i;
        }
    }
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ArchiveExportsTest, KeyBytesAreNeverZeroAndVaryFromSaveToSave) {
    Read(fixtures::BuildSample({}).image);
    // A set drops repeated keys: two different ones among the eight saves are enough for the last
    // check. A key of 0 fails at once, since byte 16 would then look like that of a plain save.
    std::set<std::uint8_t> keys;
    for (int i = 0; i < 8; ++i) {
        keys.insert(Save(1).at(16));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(keys.count(0), 0u);
    EXPECT_GT(keys.size(), 1u);
}

TEST_F(ArchiveExportsTest, NothingIsSavedOrLoadedWithoutItsArguments) {
    const Bytes info = session::InfoRecord();
    // Both null arguments are tried before this test has read a codeplug. The null information
    // record below is tried after the read, so the missing argument is the reason for that
    // refusal.
    EXPECT_EQ(e.WRITECPTOFILE(0, nullptr, info.data(), 0), 1);
    EXPECT_EQ(e.DECRYPTARCHIVEFILE(kHidden, nullptr), 1);
    Read(fixtures::BuildSample({}).image);
    const std::string path = ArchivePath("NULL.ARC");
    EXPECT_EQ(e.WRITECPTOFILE(0, path.c_str(), nullptr, 0), 1);
    // The path leads through a folder that does not exist, so the file cannot be created.
    EXPECT_EQ(e.WRITECPTOFILE(0, (path + "/none/X.ARC").c_str(), info.data(), 0), 1);
    // ReadFile gives no bytes for a file it cannot open, so an empty result also covers a file
    // that was never made.
    EXPECT_TRUE(ReadFile(path).empty());
}

// The archive is held as a function, so each image is built when the test runs its case and not
// while the table is being initialised. Where a fault belongs to an area, the result is 57 plus
// the area number: 57 for the identity, 60 for the modes, 61 for the signalling systems.
struct CheckCase {
    const char* name;
    std::function<fixtures::Image()> archive;
    int result;  // kAnyFault: any code but 0
};

fixtures::Image Mobile() {
    return fixtures::BuildSample({}).image;
}
fixtures::Image Portable() {
    return fixtures::BuildSample({RadioKind::Portable, 5, 2, 2, 2, true}).image;
}
fixtures::Image Repeater() {
    return fixtures::BuildSample({RadioKind::Repeater, 6, 3, 0, 0, false, true}).image;
}
fixtures::Image WithVersion(fixtures::Image image, std::uint8_t version) {
    // The identity checksum is put right so that the version is the only thing wrong with the
    // identity record.
    image[13] = version;
    FixIdentity(image);
    return image;
}
// Needs an image of the default layout, because the offset is taken from a default sample. The
// modes' checksum is left as it was, so the flipped bit shows up as a fault of area 3.
fixtures::Image WithDamagedMode(fixtures::Image image) {
    const fixtures::Sample s = fixtures::BuildSample({});
    image[s.areas[3].start - fixtures::kBase + 3 + 15 + 4] ^= 0x10;  // mode 2, byte 4
    return image;
}
// Nine phone entries over the areas behind them, and the signalling systems at 0x2FF0.
fixtures::Image WithDamagedLayout() {
    fixtures::Sample s = fixtures::BuildSample({});
    // Byte 1 of the phone area's header is the number of entries.
    s.image[s.areas[5].start - fixtures::kBase + 1] = 9;
    // Radio-wide bytes 39 and 40 hold the start address of the signalling systems, high byte
    // first. As 0x2DBA is image byte 58, 0x2FF0 is byte 624, which leaves 16 bytes, too few for a
    // 63-byte system.
    s.image[58 + 39] = 0x2F;
    s.image[58 + 40] = 0xF0;
    // With the radio-wide checksum right again, the check gets past that record and meets the bad
    // layout itself, reported for area 4.
    fixtures::FixChecksum(s.image, 58, 108, 107);
    return s.image;
}

// Raising the key byte by one spoils the starting key, and each wrongly recovered byte spoils the
// next key. Which check trips over the result is not fixed, hence kAnyFault, as with another seed.
// The last case has both a bad version and a bad mode checksum and must give 55, not 60, so the
// version is looked at first.
const CheckCase kCheckCases[] = {
    {"PlainMobile", Mobile, 0},
    {"ScrambledMobile", [] { return Scrambled(Mobile()); }, 0},
    {"ScrambledPortable", [] { return Scrambled(Portable(), 0xE1); }, 0},
    {"ScrambledRepeater", [] { return Scrambled(Repeater(), 0x02); }, 0},
    {"DamagedKeyByte",
     [] {
         fixtures::Image image = Scrambled(Mobile());
         ++image[16];
         return image;
     },
     kAnyFault},
    {"ScrambledWithAnotherSeed", [] { return Scrambled(Mobile(), 0x37, 12345); }, kAnyFault},
    {"DamagedIdentity",
     [] {
         fixtures::Image image = Mobile();
         image[5] ^= 0x01;
         return image;
     },
     57},
    {"DamagedModeEntry", [] { return Scrambled(WithDamagedMode(Mobile())); }, 60},
    {"DamagedLayout", WithDamagedLayout, 57 + 4},
    {"UnsupportedVersion", [] { return Scrambled(WithVersion(Mobile(), 13)); }, 55},
    {"RepeaterOfAMobileVersion", [] { return WithVersion(Repeater(), 15); }, 55},
    {"VersionBeforeChecksums", [] { return WithVersion(WithDamagedMode(Mobile()), 16); }, 55},
};

TEST_F(ArchiveExportsTest, ArchiveImagesAreCheckedWithoutTouchingTheLoadedCodeplug) {
    // The loaded codeplug differs from every archive checked.
    Read(fixtures::BuildSample({RadioKind::Mobile, 6, 1, 2, 2, true}).image);
    const Bytes before = Save(0, "BEFORE.ARC");
    const std::uint32_t changes = e.CODEPLUGCHANGECOUNT();
    for (const CheckCase& c : kCheckCases) {
        SCOPED_TRACE(c.name);
        const fixtures::Image archive = c.archive();
        // Compared after the call to show that a scrambled image is not descrambled in the
        // caller's own buffer.
        const fixtures::Image copy = archive;
        const int result = e.CHECKARCHIVEIMAGE(archive.data());
        if (c.result == kAnyFault) {
            EXPECT_NE(result, 0);
        } else {
            EXPECT_EQ(result, c.result);
        }
        EXPECT_EQ(archive, copy);
    }
    EXPECT_EQ(e.CHECKARCHIVEIMAGE(nullptr), 57);

    EXPECT_EQ(e.CODEPLUGCHANGECOUNT(), changes);
    EXPECT_EQ(e.CHECKCHECKSUMS(), 0);
    EXPECT_EQ(e.RADIOINFO(2, 0), 6);
    // Rebuilding and analysing the image again would bring out any state the checks had left
    // behind in the engine.
    EXPECT_EQ(e.ASSEMBLEINFO(0), 1);
    EXPECT_EQ(e.ANALYSISCP(0), 1);
    EXPECT_EQ(e.CHECKCHECKSUMS(), 0);
    // Both saves are plain, so byte 16 is 0 in each and the files can be compared whole. Scrambled
    // saves may differ in their key.
    EXPECT_EQ(Save(0, "AFTER.ARC"), before);
    EXPECT_TRUE(boxes_.empty());
}

// A record as DISPLAYCP shows it in hex (type is the area + 1).
Bytes DisplayedRecord(const session::Exports& e, std::int16_t type, std::int16_t index) {
    e.DISPLAYCP(kHex, type, index);
    char buffer[256] = {};
    PF_GETTEXT(kHex, buffer, sizeof buffer);
    const std::string hex = buffer;
    Bytes bytes;
    // Two digits make a byte, and reading stops at the first dash or when no full pair is left:
    // "0F3C-" gives 0x0F and 0x3C.
    for (std::size_t i = 0; i + 1 < hex.size() && hex[i] != '-'; i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// The layout goes into BuildSample; the other fields are what must be found both in the image and
// through the exports. The last three default to empty, and an empty list checks nothing.
struct GivenBytesCase {
    const char* name;
    fixtures::SampleLayout layout;
    std::vector<std::pair<int, std::uint8_t>> radioWide;  // offset, value expected
    std::vector<std::pair<int, std::uint32_t>> words;     // mode, receive word expected
    std::uint8_t tag;
    std::size_t systemLength;
    int cwidRecords;
    std::vector<std::int32_t> types{};  // RADIOINFO(4, n) of systems 1, 2, ...
    std::vector<Bytes> phoneRecords{};  // phone entries 1, 2, ... expected
    std::vector<Bytes> aliasRecords{};  // aliases 1, 2, ... expected
};

// Copies the characters without the closing zero. Inside the tests the session's own Text, which
// reads a control, hides this one.
Bytes Text(const char* text) {
    return Bytes(text, text + std::strlen(text));
}

// Some expected values are not given in the layout and show that defaults survive, such as mode
// 1's word. The CWID flag is bit 0x20 of radio-wide byte 9: 0x05 becomes 0x25. A phone record
// holds its digit count in byte 1, then two digits per byte filled up with F, so "5551234" is 55
// 51 23 4F. Alias names are padded or cut to 8 characters on a mobile and 6 on a portable:
// "WAREHOUSE" becomes "WAREHO".
const GivenBytesCase kGivenBytesCases[] = {
    {"MobileButtonsBoardAndWords",
     {.radioWide = {{5, 0x09}, {6, 0x0A}, {7, 0x12}, {32, 0x43}},
      .receiveWords = {{2, fixtures::kScanMarker}, {4, 0x619796}}},
     {{5, 0x09}, {6, 0x0A}, {7, 0x12}, {32, 0x43}, {4, 0x48}},
     {{2, 0xEEEEEE}, {4, 0x619796}, {1, 0x252A2F}},
     63,
     63,
     0},
    {"PortableNumericTag22",
     {.kind = RadioKind::Portable, .modes = 3, .systemTag = 22, .receiveWords = {{3, 0x601756}}},
     {},
     {{3, 0x601756}},
     22,
     22,
     0},
    {"PortableTagZ",
     {.kind = RadioKind::Portable, .systemTag = 'Z', .radioWide = {{0, 0x7E}, {33, 0x81}}},
     {{0, 0x7E}, {33, 0x81}},
     {},
     'Z',
     22,
     0},
    {"RepeaterWithRecord", {.kind = RadioKind::Repeater}, {{9, 0x2B}}, {}, 'Z', 22, 1},
    {"MobileSystemTypes",
     {.systems = 3, .systemTag = 40, .systemTypes = {')', '+', '-'}},
     {},
     {},
     40,
     40,
     0,
     {')', '+', '-'}},
    {"RepeaterFirstSystemTyped",
     {.kind = RadioKind::Repeater, .systemTypes = {'+'}},
     {},
     {},
     'Z',
     22,
     1,
     {'+', 0x31 + 17}},
    {"RepeaterCwidFlagWithoutRecord",
     fixtures::WithCwidFlagAndNoRecord(),
     {{9, 0x2B}},
     {},
     'Z',
     22,
     0},
    {"RepeaterCwidFlagOverAGivenByte",
     fixtures::WithCwidFlagAndNoRecord({.radioWide = {{9, 0x05}, {8, 0x02}}}),
     {{9, 0x25}, {8, 0x02}},
     {},
     'Z',
     22,
     0},
    {"MobilePhoneEntriesAndAliasNames",
     {.phones = 3,
      .aliases = 3,
      .phoneEntries = {{"5551234"},
                       {"*0#ABD9", fixtures::PhoneDisplay::Number},
                       {"1234567890123456", fixtures::PhoneDisplay::Alias, 2}},
      .aliasNames = {"HQ", "DEPOT"}},
     {},
     {},
     63,
     63,
     0,
     {},
     {{0x01, 7, 0x55, 0x51, 0x23, 0x4F, 0xFF, 0xFF, 0xFF, 0xFF},
      {0xC2, 7, 0xBA, 0xCD, 0xE0, 0x9F, 0xFF, 0xFF, 0xFF, 0xFF},
      {0x41, 16, 0x12, 0x34, 0x56, 0x78, 0x9A, 0x12, 0x34, 0x56}},
     {Text("HQ      "), Text("DEPOT   "), Text("BASE    ")}},
    {"PortableAliasNamesAtItsLength",
     {.kind = RadioKind::Portable,
      .phones = 1,
      .aliases = 2,
      .phoneEntries = {{"", fixtures::PhoneDisplay::Alias, 1}},
      .aliasNames = {"WAREHOUSE"}},
     {},
     {},
     63,
     63,
     0,
     {},
     {{0x40, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
     {Text("WAREHO"), Text("FIRE  ")}},
};

TEST_F(ArchiveExportsTest, GivenSampleBytesLandAndLoadThroughTheArchivePath) {
    for (const GivenBytesCase& c : kGivenBytesCases) {
        SCOPED_TRACE(c.name);
        const fixtures::Sample sample = fixtures::BuildSample(c.layout);
        const bool repeater = c.layout.kind == RadioKind::Repeater;
        const std::size_t modes = sample.areas[3].start - fixtures::kBase;
        const std::size_t modeLength = repeater ? 16 : 15;
        for (const auto& [offset, value] : c.radioWide) {
            EXPECT_EQ(sample.image[58 + offset], value) << "radio-wide byte " << offset;
        }
        for (const auto& [mode, word] : c.words) {
            // Modes count from 1 and follow a 3-byte header: mode 4 of a mobile starts at 3 + 15 *
            // 3 = 48 within the area, with its word in the three bytes after the first.
            const std::size_t at = modes + 3 + modeLength * static_cast<std::size_t>(mode - 1);
            const std::uint32_t inImage = static_cast<std::uint32_t>(
                sample.image[at + 1] << 16 | sample.image[at + 2] << 8 | sample.image[at + 3]);
            EXPECT_EQ(inImage, word) << "mode " << mode;
        }
        EXPECT_EQ(sample.image[sample.areas[4].start - fixtures::kBase], c.tag);
        // A start of 0 means that the sample has no CWID area.
        EXPECT_EQ(sample.areas[8].start == 0, c.cwidRecords == 0);
        ASSERT_EQ(e.CHECKARCHIVEIMAGE(sample.image.data()), 0);

        // The bare 640-byte image is loaded here, with no information record behind it.
        ASSERT_EQ(e.DECRYPTARCHIVEFILE(kHidden, sample.image.data()), 0);
        EXPECT_EQ(e.ANALYSISCP(0), 1);
        EXPECT_EQ(e.CODEPLUGVERSIONOK(), 0);
        EXPECT_EQ(e.CHECKCHECKSUMS(), 0);
        EXPECT_EQ(e.PROCESSCPINFO(0), 1);
        // Checked a second time because PROCESSCPINFO must not upset the checksums.
        EXPECT_EQ(e.CHECKCHECKSUMS(), 0);
        for (const auto& [offset, value] : c.radioWide) {
            EXPECT_EQ(e.GETBYTECP(static_cast<std::int16_t>(offset), 0, 3), value)
                << "radio-wide byte " << offset;
        }
        // Radio-wide bytes 34 and 35 hold the used length, high byte first.
        EXPECT_EQ(e.GETBYTECP(34, 0, 3) << 8 | e.GETBYTECP(35, 0, 3), int{sample.usedLength});
        for (const auto& [mode, word] : c.words) {
            const Bytes record = DisplayedRecord(e, 4, static_cast<std::int16_t>(mode));
            ASSERT_EQ(record.size(), modeLength) << "mode " << mode;
            EXPECT_EQ(
                Bytes(record.begin() + 1, record.begin() + 4),
                (Bytes{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                       static_cast<std::uint8_t>(word)}))
                << "mode " << mode;
        }
        EXPECT_EQ(e.GETHDBYTECP(0, 2), c.tag);
        EXPECT_EQ(DisplayedRecord(e, 5, 1).size(), c.systemLength);
        EXPECT_EQ(e.RADIOINFO(3, 0), c.layout.systems);
        EXPECT_EQ(e.RADIOINFO(13, 0), c.cwidRecords);
        for (std::size_t k = 0; k < c.types.size(); ++k) {
            EXPECT_EQ(e.RADIOINFO(4, static_cast<std::int16_t>(k + 1)), c.types[k])
                << "system " << k + 1;
        }
        for (std::size_t k = 0; k < c.phoneRecords.size(); ++k) {
            EXPECT_EQ(DisplayedRecord(e, 6, static_cast<std::int16_t>(k + 1)), c.phoneRecords[k])
                << "phone entry " << k + 1;
        }
        for (std::size_t k = 0; k < c.aliasRecords.size(); ++k) {
            EXPECT_EQ(DisplayedRecord(e, 7, static_cast<std::int16_t>(k + 1)), c.aliasRecords[k])
                << "alias " << k + 1;
        }
    }
    EXPECT_TRUE(boxes_.empty());
}

}  // namespace
