/*
 * Checks how octal digits typed in a control become a word in a record, and how a stored word
 * becomes text again. Both directions take the first table code at or above the given one and fall
 * back to 023 when there is none. The store rows compare the bytes with the text that replaces the
 * typed one, while the load rows also demand that the record stays as it was. The record has to be
 * made before the field is bound, because the field works on a view of its bytes.
 */
#include "codeplug/dqy_code_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tone_fixture.h"

namespace quendal::testing {
namespace {

constexpr std::uint16_t kOffset = 1;

// Puts the word at kOffset, high byte first, so 0x01EC gives 11 01 EC 22. The outer bytes reveal a
// write that strays to either side.
std::vector<std::uint8_t> CodeRecord(std::uint16_t word) {
    return {0x11, static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word & 0xFF),
            0x22};
}

DqyCodeField Bound(std::span<std::uint8_t> record) {
    DqyCodeField field;
    field.window = kControl;
    field.record = record;
    field.offset = kOffset;
    return field;
}

struct StoreCase {
    const char* name;
    std::string typed;
    std::uint16_t typedCode;  // the code of the typed digits
    std::uint16_t stored;
    std::string shown;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

class DqyStoreTest : public ToneFixture, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(DqyStoreTest, StoresAndShowsTheFirstTableCodeAtOrAboveTheTypedOne) {
    const StoreCase& c = GetParam();
    // 0xBEEF lies above the last table code, 0x01EC, so no row expects it and a store that writes
    // nothing fails.
    DqyCodeField field = Bound(SetRecord(CodeRecord(0xBEEF)));
    Type(c.typed);

    EXPECT_STREQ(Name(field.StoreFromControl()), Name(FieldResult::kOk));

    EXPECT_EQ(Bytes(), CodeRecord(c.stored));
    EXPECT_EQ(Spare(), kSpare);
    // The field keeps the typed code even when another one is stored: 024 leaves 0x0014 here and
    // 0x0015 in the record.
    EXPECT_EQ(field.code, c.typedCode);
    EXPECT_EQ(Control().text, c.shown);
    // std::stoi reads in base 10 despite the leading zero, so "023" gives 23 here, while the
    // stored code is octal 023, which is 19.
    EXPECT_EQ(field.shownNumber, std::stoi(c.shown));
    EXPECT_EQ(Messages(),
              (std::vector<std::uint16_t>{platform::kMsgGetText, platform::kMsgSetText}));
}

// Digits are weighted by eight even when they are 8 or 9: "99" gives 9 * 8 + 9 = 81, and the next
// table code is octal 125, which is 85 or 0x0055. A code past 754 goes to 023, not back to 754.
INSTANTIATE_TEST_SUITE_P(
    Cases, DqyStoreTest,
    ::testing::Values(StoreCase{"TableCode", "023", 023, 0x0013, "023"},
                      StoreCase{"CodeBetweenTableCodes", "024", 024, 0x0015, "025"},
                      StoreCase{"EmptyTextIs23", "", 023, 0x0013, "023"},
                      StoreCase{"ZeroTakesTheFirstCode", "0", 0, 0x0013, "023"},
                      StoreCase{"LastTableCode", "754", 0754, 0x01EC, "754"},
                      StoreCase{"AboveTheLastCodeTakesTheDefault", "755", 0755, 0x0013, "023"},
                      StoreCase{"DigitsEightAndNineAtFaceValue", "99", 81, 0x0055, "125"},
                      StoreCase{"NextCodeUp", "366", 0366, 0x00F9, "371"},
                      StoreCase{"NegativeTakesTheDefault", "-5", 0x8349, 0x0013, "023"}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

struct ShowCase {
    const char* name;
    std::uint16_t word;
    std::int16_t index;
    std::string shown;
};

void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}

class DqyShowTest : public ToneFixture, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(DqyShowTest, ShowsTheFirstTableCodeAtOrAboveTheStoredOne) {
    const ShowCase& c = GetParam();
    DqyCodeField field = Bound(SetRecord(CodeRecord(c.word)));
    // No table code has this value, so a load that wrote to the member would show.
    field.code = 0x1234;

    EXPECT_STREQ(Name(field.Show()), Name(FieldResult::kOk));

    EXPECT_EQ(Control().text, c.shown);
    EXPECT_EQ(field.currentIndex, c.index);
    EXPECT_EQ(field.code, 0x1234) << "loading keeps the code of the last store";
    // Showing does not correct a word between two codes: 0x0014 is shown as 025 and stays 0x0014
    // in the record.
    EXPECT_EQ(Bytes(), CodeRecord(c.word));
}

// The index counts from 0, so the last of the 84 codes has 83. 0x01ED is one above that code and
// leads back to index 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DqyShowTest,
    ::testing::Values(ShowCase{"FirstCode", 0x0013, 0, "023"},
                      ShowCase{"CodeBetweenTableCodes", 0x0014, 1, "025"},
                      ShowCase{"LastCode", 0x01EC, 83, "754"},
                      ShowCase{"AboveEveryCodeShowsTheDefault", 0x01ED, 0, "023"},
                      ShowCase{"TopWordShowsTheDefault", 0xFFFF, 0, "023"}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return info.param.name; });

class DqyCodeFieldTest : public ToneFixture {};

TEST_F(DqyCodeFieldTest, ShowSetsTheTextThenAddsEveryCodeInTableOrder) {
    DqyCodeField field = Bound(SetRecord(CodeRecord(0x0015)));

    EXPECT_STREQ(Name(field.Show()), Name(FieldResult::kOk));

    const std::vector<std::string> codes = {
        "023", "025", "026", "031", "032", "043", "047", "051", "054", "065", "071", "072",
        "073", "074", "114", "115", "116", "125", "131", "132", "134", "143", "152", "155",
        "156", "162", "165", "172", "174", "205", "223", "226", "243", "244", "245", "251",
        "261", "263", "265", "271", "306", "311", "315", "331", "343", "346", "351", "364",
        "365", "371", "411", "412", "413", "423", "431", "432", "445", "464", "465", "466",
        "503", "506", "516", "532", "546", "565", "606", "612", "624", "627", "631", "632",
        "645", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
    };
    std::vector<std::uint16_t> messages = {platform::kMsgSetText};
    messages.insert(messages.end(), codes.size(), platform::kMsgComboAddString);
    EXPECT_EQ(Messages(), messages) << "the list is not cleared first";
    // Adding the list entries must leave the text that was set before them.
    EXPECT_EQ(Control().text, "025");
    EXPECT_EQ(Control().list, codes);
}

}  // namespace
}  // namespace quendal::testing
