// PhoneListEditor: binding and storing the digits, the display choice and the alias of one
// phone entry.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "radios/editors/alias_names.h"
#include "radios/editors/phone_list_editor.h"

namespace quendal::testing {
namespace {

using Bytes = std::array<std::uint8_t, 10>;

// Byte 0 (number 2), count 5, digits 1 2 3 4 5.
constexpr Bytes kStartEntry{0x02, 0x05, 0x12, 0x34, 0x5F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Byte lists shorter than ten are filled with zeros by aggregate initialisation, so cases can name
// only the bytes that matter.
ByteRecord Entry(const Bytes& bytes) {
    ByteRecord record(10);
    record.CopyIn(bytes.data(), 0, 10);
    return record;
}

Bytes BytesOf(const ByteRecord& record) {
    Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = record[i];
    }
    return bytes;
}

// The editor remembers which control was bound for each position: InitPhoneField is given a window
// and StorePhoneField is not. A store without an earlier binding of the digits box for its
// position therefore stores nothing.
class PhoneListEditorTest : public EditorFixture {
protected:
    PhoneListEditor editor_;
};

struct DigitCase {
    const char* typed;
    int result;
    Bytes after;
    const char* shownAgain;
};

TEST_F(PhoneListEditorTest, DigitsAreStoredWithTheirCountAndShownAgain) {
    // Each character takes four bits, with A for 0, B for *, C for #, D and E for the letters A
    // and B, 0 for D and F for "/", so "0*#ABD" is AB CD E0. Trailing "/" are not counted but
    // inner ones are. The letter C has no code and becomes "/". In "123456789012345/78" the cut to
    // 16 comes first and leaves a trailing "/", hence 15.
    const DigitCase cases[] = {
        {"123////", 0, {0x02, 3, 0x12, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "123"},
        {"1/2", 0, {0x02, 3, 0x1F, 0x2F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "1/2"},
        {"12C4", 0, {0x02, 4, 0x12, 0xF4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "12/4"},
        {"0*#ABD", 0, {0x02, 6, 0xAB, 0xCD, 0xE0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "0*#ABD"},
        // Longer texts keep the 16 digits the entry holds.
        {"1234567890123456789",
         0,
         {0x02, 16, 0x12, 0x34, 0x56, 0x78, 0x9A, 0x12, 0x34, 0x56},
         "1234567890123456"},
        {"123456789012345/78",
         0,
         {0x02, 15, 0x12, 0x34, 0x56, 0x78, 0x9A, 0x12, 0x34, 0x5F},
         "123456789012345"},
        // Nothing but "/" is no number: nothing is stored.
        {"", 1, kStartEntry, "12345"},
        {"////", 1, kStartEntry, "12345"},
    };
    for (const DigitCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ByteRecord record = Entry(kStartEntry);
        ASSERT_EQ(editor_.InitPhoneField(kPhoneDigitsField, kDigitsBox, 2, record), 1);
        EXPECT_EQ(Text(kDigitsBox), "12345");
        SetText(kDigitsBox, c.typed);
        EXPECT_EQ(editor_.StorePhoneField(kPhoneDigitsField, 2, record), c.result);
        EXPECT_EQ(BytesOf(record), c.after);
        editor_.InitPhoneField(kPhoneDigitsField, kDigitsBox, 2, record);
        EXPECT_EQ(Text(kDigitsBox), c.shownAgain);
    }
}

TEST_F(PhoneListEditorTest, EveryStoreNeedsDigitsInTheBoxOfItsPosition) {
    ByteRecord record = Entry(kStartEntry);
    editor_.InitPhoneField(kPhoneDigitsField, kDigitsBox, 2, record);
    editor_.InitPhoneField(kPhoneDisplayField, kDisplayFrame, 2, record);
    editor_.InitPhoneField(kPhoneAliasField, kAliasCombo, 2, record);
    // A display choice is pending, so an unchanged byte 0 shows that missing digits hold back the
    // other fields too and not just the digits field.
    Choose(kPhoneNumButton);
    for (const char* empty : {"", "////"}) {
        SetText(kDigitsBox, empty);
        for (const int field : {1, 2, 3, 7}) {
            SCOPED_TRACE(field);
            EXPECT_EQ(editor_.StorePhoneField(field, 2, record), kPhoneNothingStored);
            EXPECT_EQ(BytesOf(record), kStartEntry);
        }
    }
    // Position 3 has no digits box of its own.
    SetText(kDigitsBox, "77");
    EXPECT_EQ(editor_.StorePhoneField(kPhoneDigitsField, 3, record), kPhoneNothingStored);
    EXPECT_EQ(BytesOf(record), kStartEntry);

    // Any other field stores the digit count only.
    EXPECT_EQ(editor_.StorePhoneField(7, 2, record), kPhoneStored);
    // The box holds "77", so only the count changes, from 5 to 2; the digit bytes keep 1 2 3 4 5.
    Bytes expected = kStartEntry;
    expected[1] = 2;
    EXPECT_EQ(BytesOf(record), expected);
}

TEST_F(PhoneListEditorTest, ACountAboveSixteenShowsSixteenDigitsAndStaysUntilStored) {
    // Binding limits what is shown and does not write the record. Storing the display choice
    // counts the digits in the box again, so the count drops to 16, the full length because the
    // last digit is 1 and not "/".
    for (const std::uint8_t count : {17, 23, 200, 255}) {
        SCOPED_TRACE(count);
        ByteRecord record = Entry({0x01, count, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF1});
        editor_.InitPhoneField(kPhoneDigitsField, kDigitsBox, 1, record);
        EXPECT_EQ(Text(kDigitsBox), "1234567890*#AB/1");
        EXPECT_EQ(record[1], count);
        editor_.InitPhoneField(kPhoneDisplayField, kDisplayFrame, 1, record);
        EXPECT_EQ(record[1], count);
        EXPECT_EQ(editor_.StorePhoneField(kPhoneDisplayField, 1, record), kPhoneStored);
        EXPECT_EQ(record[1], 16);
    }
}

TEST_F(PhoneListEditorTest, DisplayChoiceIsShownInTheFrame) {
    struct Case {
        std::uint8_t first;
        platform::Hwnd checked;
    };
    // The top two bits choose the button: 00 Phone Entry, 11 Phone Num, 01 Alias. 10 has no button
    // and falls back to Phone Entry. The low six bits play no part.
    const Case cases[] = {{0x02, kPhoneEntryButton},
                          {0xC3, kPhoneNumButton},
                          {0x45, kAliasButton},
                          {0x85, kPhoneEntryButton}};  // "Canned" is not offered
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ByteRecord record = Entry({c.first, 1, 0x1F});
        for (const platform::Hwnd b : {kPhoneEntryButton, kPhoneNumButton, kAliasButton}) {
            // The buttons are reused from case to case, so they are cleared to keep an earlier
            // check from passing for this one.
            host_.Find(b)->check = 0;
        }
        editor_.InitPhoneField(kPhoneDisplayField, kDisplayFrame, 5, record);
        EXPECT_EQ(Text(kPhoneEntryButton), "Phone Entry");
        EXPECT_EQ(Text(kPhoneNumButton), "Phone Num");
        EXPECT_EQ(Text(kAliasButton), "Alias");
        for (const platform::Hwnd b : {kPhoneEntryButton, kPhoneNumButton, kAliasButton}) {
            EXPECT_EQ(Check(b), b == c.checked ? 1 : 0) << b;
        }
    }
}

TEST_F(PhoneListEditorTest, StoringTheDisplayChoiceNumbersTheEntryUnlessItIsAlias) {
    struct Case {
        platform::Hwnd chosen;
        std::uint8_t before, after;
    };
    // The low six bits mean an alias for the Alias choice and the entry's position otherwise.
    // Choosing Alias on 0x07 sets only the top bits, while Phone Num on 0x47 replaces the low bits
    // 7 by position 4 and gives 0xC4.
    const Case cases[] = {
        {kAliasButton, 0x07, 0x47}, {kPhoneNumButton, 0x47, 0xC4}, {kPhoneEntryButton, 0x7F, 0x04}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        ByteRecord record = Entry({c.before, 1, 0x5F});
        editor_.InitPhoneField(kPhoneDigitsField, kDigitsBox, 4, record);
        editor_.InitPhoneField(kPhoneDisplayField, kDisplayFrame, 4, record);
        Choose(c.chosen);
        EXPECT_EQ(editor_.StorePhoneField(kPhoneDisplayField, 4, record), kPhoneStored);
        EXPECT_EQ(record[0], c.after);
    }
}

TEST_F(PhoneListEditorTest, AliasComboShowsTheNameAndStoresTheChosenAlias) {
    StoreAliasName("DISPATCH", 1, 8);
    StoreAliasName("  FIRE  ", 2, 8);
    StoreAliasName("BASE    ", 3, 8);
    ByteRecord record = Entry({0x41, 2, 0x12});
    editor_.InitPhoneField(kPhoneDigitsField, kDigitsBox, 1, record);
    editor_.InitPhoneField(kPhoneAliasField, kAliasCombo, 1, record);
    EXPECT_EQ(Text(kAliasCombo), "FIRE");
    EXPECT_EQ(List(kAliasCombo), (std::vector<std::string>{"DISPATCH", "FIRE", "BASE"}));

    struct Case {
        const char* text;
        std::uint8_t first;
    };
    // An empty or unknown name sets every bit of the alias (slot 0).
    const Case cases[] = {{"BASE", 0x42}, {" DISPATCH ", 0x40}, {"NOPE", 0x7F}, {"", 0x7F}};
    // Names are compared without surrounding spaces and stored as slot less one: BASE is 3 - 1 =
    // 2, so 0x42. For slot 0 the result is -1, whose low six bits are all ones, giving 0x40 + 0x3F
    // = 0x7F.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        record[0] = 0x41;
        SetText(kAliasCombo, c.text);
        EXPECT_EQ(editor_.StorePhoneField(kPhoneAliasField, 1, record), kPhoneStored);
        EXPECT_EQ(record[0], c.first);
    }
    // No alias 64: the combo box shows the empty name.
    editor_.InitPhoneField(kPhoneAliasField, kAliasCombo, 1, record);
    EXPECT_EQ(Text(kAliasCombo), "");
}

TEST_F(PhoneListEditorTest, PositionsOutsideTheEditorDoNothing) {
    ByteRecord record = Entry(kStartEntry);
    SetText(kDigitsBox, "999");
    // Cleared after the text is set, so what the log holds at the end comes from the editor calls
    // alone.
    host_.ClearLog();
    for (const int entry : {-1, 25, 26, INT_MIN, INT_MAX}) {
        for (const int field : {1, 2, 3, 0, -1, INT_MAX}) {
            EXPECT_EQ(editor_.InitPhoneField(field, kDigitsBox, entry, record), 0);
            EXPECT_EQ(editor_.StorePhoneField(field, entry, record), kPhoneNothingStored);
        }
    }
    EXPECT_TRUE(host_.Log().empty());
    EXPECT_EQ(BytesOf(record), kStartEntry);
}

TEST_F(PhoneListEditorTest, AliasNumberAndEntryNumberBits) {
    struct Case {
        std::uint8_t first;
        int alias;
    };
    // Only the top bits 01 denote an alias; the number is then the low six bits plus one, from 1
    // to 64. 0x45 gives 6, and 0xC5 with the same low bits gives -1.
    const Case cases[] = {{0x40, 1}, {0x45, 6}, {0x7F, 64}, {0x05, -1}, {0xC5, -1}, {0x85, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PhoneListEditor::PhoneAliasIndex(Entry({c.first})), c.alias) << +c.first;
    }
    struct NumberCase {
        int n;
        std::uint8_t before, after;
    };
    // The number is stored less one in six bits and the top two stay: 5 on 0xC0 gives 0xC4. 0 and
    // INT_MIN both end as 63, since taking one from either leaves six low ones.
    const NumberCase numbers[] = {
        {5, 0xC0, 0xC4}, {1, 0x7F, 0x40}, {0, 0x40, 0x7F}, {INT_MIN, 0x80, 0xBF}};
    for (const NumberCase& c : numbers) {
        ByteRecord record = Entry({c.before, 0x33});
        PhoneListEditor::SetPhoneEntryNumber(c.n, record);
        EXPECT_EQ(record[0], c.after) << c.n;
        EXPECT_EQ(record[1], 0x33);
    }
}

TEST_F(PhoneListEditorTest, RenumberingLeavesEntriesWithAnAliasAlone) {
    Load({fixtures::RadioKind::Mobile, 2, 1, 3, 2, false});
    Phone(1)[0] = 0x07;
    Phone(2)[0] = 0x41;
    Phone(3)[0] = 0xC9;
    // SetPhoneEntryNumber writes over alias bits too, so entries with the top bits 01 have to be
    // passed over here: numbering phone 2 would turn 0x41, alias 2, into 0x42, alias 3. Phones 1
    // and 3 get their positions and keep their top bits.
    PhoneListEditor::RenumberPhoneEntries(radio_->memory());
    EXPECT_EQ(Phone(1)[0], 0x01);
    EXPECT_EQ(Phone(2)[0], 0x41);
    EXPECT_EQ(Phone(3)[0], 0xC3);
}

}  // namespace
}  // namespace quendal::testing
