// What follows a deletion or a copy of list entries: system references, numbering and the
// alias tables.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/area_table.h"
#include "platform/msgbox.h"
#include "radios/alias_tables.h"
#include "radios/library.h"
#include "radios/radio_model.h"
#include "sample_codeplug.h"

namespace quendal {
namespace {

using Layout = fixtures::RadioKind;

// Checks that deleting, copying or restoring a list entry keeps what depends on its position in
// step: the numbers in the mode records, the modes' references to systems, and the tables from
// modes and phones to aliases. Each test patches a sample image and loads it through LoadAsRead
// into global radio state, which the next load fills again. With this flag set in a record's first
// byte, the low bits are a zero-based alias; without it they hold a number.
constexpr std::uint8_t kShowsAlias = 0x40;

// The image must be in the mobile memory before the model is selected and analysed. The result
// refers to the shared current radio, whose kind comes from the image: a repeater sample loaded
// here reports kRepeaterKind.
RadioModel& LoadAsRead(const fixtures::Image& image) {
    LayoutKind = kMobileKind;
    CodeplugMemory& mobile = MobileObject.memory();
    mobile.SetupImageLayout(8, '^');
    std::memcpy(mobile.wholeImage().bytes(), image.data(), image.size());
    SelectRadioModel(0);
    CurrentRadio->AnalyseCodeplug(0);
    CurrentRadio->ProcessCodeplugInfo(0);
    return *CurrentRadio;
}

// A mobile whose mode 2 shows alias 1 and mode 3 alias 2, and whose phone 2 shows alias 2.
fixtures::Image MobileWithAliases() {
    fixtures::Sample s = fixtures::BuildSample({Layout::Mobile, 4, 3, 2, 2, false, false, true});
    // Records follow a three-byte area header whose last byte is the checksum, so patched records
    // need FixChecksum over header and records.
    const std::size_t modes = s.areas[3].start - 0x2D80 + 3;
    s.image[modes + 15 * 1] = kShowsAlias | 0;
    s.image[modes + 15 * 2] = kShowsAlias | 1;
    const std::size_t phones = s.areas[5].start - 0x2D80 + 3;
    s.image[phones + 10 * 1] = kShowsAlias | 1;
    fixtures::FixChecksum(s.image, modes - 3, modes + 15 * 4, modes - 1);
    fixtures::FixChecksum(s.image, phones - 3, phones + 10 * 2, phones - 1);
    return s.image;
}

TEST(DeleteRenumberTest, AliasTablesFollowTheRecordsAfterADeletion) {
    RadioModel& radio = LoadAsRead(MobileWithAliases());
    EXPECT_EQ(ModeAliasTable[2], 1);
    EXPECT_EQ(ModeAliasTable[3], 2);
    EXPECT_EQ(PhoneAliasTable[2], 2);

    // Three of four modes remain, each one place lower: old mode 4, which shows no alias, becomes
    // entry 3 and replaces alias 2 there with -1.
    EXPECT_EQ(DeleteListEntryAndRenumber(radio, 1, kModeArea), 3);
    EXPECT_EQ(ModeAliasTable[1], 1);
    EXPECT_EQ(ModeAliasTable[2], 2);
    EXPECT_EQ(ModeAliasTable[3], -1);
    // The mode that shows no alias carries its new position.
    EXPECT_EQ(radio.memory().entries(kModeArea)[3][0] & 0x3F, 3);

    EXPECT_EQ(DeleteListEntryAndRenumber(radio, 1, kPhoneArea), 1);
    EXPECT_EQ(PhoneAliasTable[1], 2);
    EXPECT_EQ(PhoneAliasTable[2], -1);
}

TEST(DeleteRenumberTest, AliasTablesFollowTheRecordsAfterCopyAndUncache) {
    RadioModel& radio = LoadAsRead(MobileWithAliases());
    EXPECT_EQ(radio.CopyEntry(kModeArea, 3, 1), 1);
    EXPECT_EQ(ModeAliasTable[1], 2);

    radio.CacheOrUncache(0, kModeArea, 3);
    radio.memory().entries(kModeArea)[3][0] = 3;  // shows its number
    // Restoring the cached record brings back alias 2 over the plain number written in between.
    radio.CacheOrUncache(1, kModeArea, 3);
    EXPECT_EQ(ModeAliasTable[3], 2);

    radio.CacheOrUncache(0, kPhoneArea, 2);
    radio.memory().entries(kPhoneArea)[2][0] = 1;
    radio.CopyEntry(kPhoneArea, 2, 1);
    EXPECT_EQ(PhoneAliasTable[1], -1);
    // The cached phone 2 goes to the entry named here, so phone 1 receives its alias.
    radio.CacheOrUncache(1, kPhoneArea, 1);
    EXPECT_EQ(PhoneAliasTable[1], 2);
}

TEST(DeleteRenumberTest, DeletedSystemMovesTheModesReferences) {
    fixtures::Sample s = fixtures::BuildSample({Layout::Mobile, 3, 3, 0, 0, false, false, true});
    const std::size_t modes = s.areas[3].start - 0x2D80 + 3;
    // Selective references (byte 14 bits 2-0) of modes 1..3: systems 3, 2 and 1.
    for (int k = 0; k < 3; ++k) {
        std::uint8_t& refs = s.image[modes + 15 * k + 14];
        refs = static_cast<std::uint8_t>((refs & ~0x07) | (3 - k));
    }
    fixtures::FixChecksum(s.image, modes - 3, modes + 15 * 3, modes - 1);
    RadioModel& radio = LoadAsRead(s.image);
    EXPECT_EQ(DeleteListEntryAndRenumber(radio, 2, kSystemArea), 2);
    const auto ref = [&](int mode) { return radio.memory().entries(kModeArea)[mode][14] & 0x07; };
    EXPECT_EQ(ref(1), 2);  // system 3 is now system 2
    EXPECT_EQ(ref(2), 0);  // system 2 is gone
    EXPECT_EQ(ref(3), 1);
    // At the minimum nothing is deleted, yet the modes are renumbered.
    radio.memory().entries(kModeArea)[2][0] = 9;
    EXPECT_EQ(DeleteListEntryAndRenumber(radio, 1, kTalkaroundArea), kListMinimumReached);
    EXPECT_EQ(radio.memory().entries(kModeArea)[2][0] & 0x3F, 2);
}

TEST(DeleteRenumberTest, RepeaterModesAreRenumberedInTheirTwoDigitForm) {
    fixtures::Sample s = fixtures::BuildSample({Layout::Repeater, 13, 1, 0, 0, false, true, true});
    RadioModel& radio = LoadAsRead(s.image);
    ASSERT_EQ(radio.Kind(), kRepeaterKind);
    EXPECT_EQ(DeleteListEntryAndRenumber(radio, 1, kModeArea), 12);
    // Numbers are stored as decimal digits, one per half byte: mode 12 is 0x12, not 0x0C.
    EXPECT_EQ(radio.memory().entries(kModeArea)[9][0], 0x09);
    EXPECT_EQ(radio.memory().entries(kModeArea)[12][0], 0x12);
}

}  // namespace
}  // namespace quendal
