/*
 * Runs a scaled number field against a three-byte record and an in-memory text box, one table row
 * per test. Each row picks one of three operations; the shared test body seeds the box, the record
 * and the field, runs the operation, and then compares the result code, the record, the raw and
 * scaled values, the text and the logged messages. The raw number sits under a bit mask in the
 * middle byte, and the scaled value is that number times the step.
 */
#include "codeplug/fields/scaled_value_field.h"

#include <gtest/gtest.h>

#include "codeplug/fields/field_bits.h"
#include "field_fixture.h"

namespace quendal::testing {
namespace {

constexpr platform::Hwnd kBox = 30;
// The rows OR this with shifted raw bits inside braces, which compiles only while the result is a
// constant that fits in a byte, so it has to stay constexpr.
constexpr std::uint8_t kOther = 0xE1;  // bits outside mask 0x1E
// No row stores 0x77 or -7.0, so finding them afterwards shows that the operation left the member
// alone.
constexpr std::uint8_t kRawBefore = 0x77;
constexpr double kValueBefore = -7.0;

enum class Op { kShow, kStoreFromControl, kStoreDefault };

struct ScaledCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    Op op;
    double step;
    // The lowest set bit gives the shift: under 0x1E raw 6 is stored as 0x0C, and under 0xF0 the
    // byte 0xA5 holds raw 10, which at step 0.25 shows as 2.5.
    std::uint8_t mask;
    std::uint8_t byteIn;
    std::string textIn;
    std::uint8_t byteOut;
    // A store adds a half to the quotient and cuts toward zero: 3.2 / 0.5 = 6.4 gives 6, 7.4 / 0.5
    // = 14.8 gives 15, and -1 / 0.5 = -2 becomes -1.5, hence -1 or 0xFF.
    std::uint8_t rawOut;
    double valueOut;
    std::string textOut;
    // A refused store still lists the read that came before the refusal; storing the default never
    // reads the box, so its log is empty.
    std::vector<Sent> log;
    FieldResult result = FieldResult::kOk;
};

void PrintTo(const ScaledCase& c, std::ostream* os) {
    *os << c.name;
}

class ScaledValueFieldTest : public FieldFixture,
                             public ::testing::WithParamInterface<ScaledCase> {};

TEST_P(ScaledValueFieldTest, MovesTheValueBetweenRecordAndTextBox) {
    const ScaledCase& c = GetParam();
    host_.Create(kBox, platform::ControlKind::TextBox);
    host_.Find(kBox)->text = c.textIn;
    SetRecord({0x11, c.byteIn, 0x22});

    ScaledValueField field;
    field.rawValue = kRawBefore;
    field.window = kBox;
    field.mask = c.mask;
    field.record = RecordBytes(record_);
    field.offset = 1;
    field.step = c.step;
    field.value = kValueBefore;
    field.defaultValue = 2.0;

    FieldResult result = FieldResult::kOk;
    switch (c.op) {
        case Op::kShow:
            result = field.Show();
            break;
        case Op::kStoreFromControl:
            result = field.StoreFromControl();
            break;
        case Op::kStoreDefault:
            result = field.StoreDefault();
            break;
    }

    EXPECT_STREQ(Name(result), Name(c.result));
    EXPECT_EQ(Bytes(), (std::vector<std::uint8_t>{0x11, c.byteOut, 0x22}));
    EXPECT_EQ(field.rawValue, c.rawOut);
    EXPECT_DOUBLE_EQ(field.value, c.valueOut);
    EXPECT_EQ(host_.Find(kBox)->text, c.textOut);
    EXPECT_EQ(Log(), c.log);
}

const std::vector<Sent> kRead = {msg::GetText(kBox, 20)};

// Raw 200 from the text "100" shifts to 0x190, of which mask 0x1E keeps 0x10, while the raw member
// still reports 200. Reading stops where the decimal number ends, so "0x1A" gives 0, and "abc"
// also stores 0. Empty text takes the default instead: 2.0 / 0.5 = 4, stored as 0x08.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledValueFieldTest,
    ::testing::Values(ScaledCase{"StoreTakesTheIntegerPartOfTheRoundedQuotient",
                                 Op::kStoreFromControl, 0.5, 0x1E, kOther, "3.2", kOther | 0x0C, 6,
                                 3.2, "3.2", kRead},
                      ScaledCase{"ShowFormatsTheLoadedValue",
                                 Op::kShow,
                                 0.5,
                                 0x1E,
                                 kOther | 0x0C,
                                 "",
                                 kOther | 0x0C,
                                 kRawBefore,
                                 3.0,
                                 "3.00000",
                                 {msg::SetText(kBox, "3.00000")}},
                      ScaledCase{"ShowUsesTheMasksLowestBit",
                                 Op::kShow,
                                 0.25,
                                 0xF0,
                                 0xA5,
                                 "",
                                 0xA5,
                                 kRawBefore,
                                 2.5,
                                 "2.50000",
                                 {msg::SetText(kBox, "2.50000")}},
                      ScaledCase{"EmptyTextStoresTheDefaultValue", Op::kStoreFromControl, 0.5, 0x1E,
                                 kOther, "", kOther | 0x08, 4, 2.0, "", kRead},
                      ScaledCase{"TextWithoutANumberStoresZero", Op::kStoreFromControl, 0.5, 0x1E,
                                 0xFF, "abc", kOther, 0, 0.0, "abc", kRead},
                      ScaledCase{"LeadingNumberIsReadUpToItsEnd", Op::kStoreFromControl, 0.5, 0x1E,
                                 kOther, " +7.4e0 V", 0xFF, 15, 7.4, " +7.4e0 V", kRead},
                      ScaledCase{"HexadecimalIsNotRead", Op::kStoreFromControl, 0.5, 0x1E, 0xFF,
                                 "0x1A", kOther, 0, 0.0, "0x1A", kRead},
                      ScaledCase{"NegativeValueKeepsItsLowBits", Op::kStoreFromControl, 0.5, 0x1E,
                                 kOther, "-1", 0xFF, 0xFF, -1.0, "-1", kRead},
                      ScaledCase{"RawValueBeyondTheMaskIsCut", Op::kStoreFromControl, 0.5, 0x1E,
                                 kOther, "100", kOther | 0x10, 200, 100.0, "100", kRead},
                      ScaledCase{"OverflowingNumberIsRefused", Op::kStoreFromControl, 0.5, 0x1E,
                                 kOther | 0x0C, "1e999", kOther | 0x0C, kRawBefore, kValueBefore,
                                 "1e999", kRead, FieldResult::kBadNumber},
                      ScaledCase{"ZeroStepIsRefused", Op::kStoreFromControl, 0.0, 0x1E,
                                 kOther | 0x0C, "3", kOther | 0x0C, kRawBefore, kValueBefore, "3",
                                 kRead, FieldResult::kBadNumber},
                      ScaledCase{"StoreDefaultStoresTheDefaultValue",
                                 Op::kStoreDefault,
                                 0.5,
                                 0x1E,
                                 0xFF,
                                 "",
                                 kOther | 0x08,
                                 4,
                                 2.0,
                                 "",
                                 {}}),
    [](const ::testing::TestParamInfo<ScaledCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quendal::testing
