/*
 * Checks how DigitStringField packs a string into a record as four-bit codes, two characters to a
 * byte with the first in the high half, and unpacks it for display. Each case fills a record and a
 * text box, runs one operation, then compares the result, the bytes, the spare byte, currentIndex,
 * the text and the message log. Characters are looked up in a text table with a parallel code
 * table, so currentIndex ends as a table position, not as a position in the string.
 */
#include "codeplug/fields/digit_string_field.h"

#include <gtest/gtest.h>

#include "codeplug/fields/field_bits.h"
#include "field_fixture.h"

namespace quendal::testing {
namespace {

constexpr platform::Hwnd kBox = 40;

// Digits 1 to 9 with their own codes, "0" as 0xA, "*" at indexes 10 (0xB) and 12 (0xE), and
// the default "#" (0xC); codes 0x0, 0xD and 0xF match nothing.
constexpr const char* kTexts[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "*", "#", "*"};
// Each code is a plain four-bit value that fits either half of a byte. "*0#*" takes 0xE, 0xA, 0xC
// and 0xE and packs to 0xEA 0xCE, because the later "*" at index 12 wins over the one with 0xB.
constexpr std::uint8_t kCodes[] = {0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB, 0xC, 0xE};
// Index of "#", used for a character or position with no match: "1x9" stores 0x1, 0xC and 0x9.
constexpr std::int16_t kDefault = 11;
// Not a valid index, so a refused operation can be seen to leave currentIndex alone.
constexpr std::int16_t kUnset = -5;  // currentIndex before the operation

enum class Op { kShow, kStoreFromControl, kStoreDefault };

struct DigitCase {
    const char* name;
    Op op;
    std::uint16_t offset;
    // Counts characters, not bytes; an odd length uses only the high half of its last byte. "12"
    // with length 3 at offset 1 writes 0x12 and then 0xC5, where the 5 is the old low half.
    std::uint16_t length;
    // Its size also sets the record's length, which bounds the field. The 0x55 filler of the store
    // cases puts a 5 in both halves, so an untouched half can be recognised.
    std::vector<std::uint8_t> bytesIn;
    std::string textIn;
    std::vector<std::uint8_t> bytesOut;
    // A store that ends on an unmatched position leaves kDefault here, but Show does not: bytes
    // 0xAF 0xE0 read as "0#*#", and the index stays 12 from the "*" although the final "#" is the
    // default.
    std::int16_t indexOut;
    std::string textOut;
    std::vector<Sent> log;
    FieldResult result = FieldResult::kOk;
};

void PrintTo(const DigitCase& c, std::ostream* os) {
    *os << c.name;
}

class DigitStringFieldTest : public FieldFixture,
                             public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitStringFieldTest, PacksTwoCharactersToAByte) {
    const DigitCase& c = GetParam();
    host_.Create(kBox, platform::ControlKind::TextBox);
    host_.Find(kBox)->text = c.textIn;
    SetRecord(c.bytesIn);

    DigitStringField field;
    field.texts = kTexts;
    field.codes = kCodes;
    field.currentIndex = kUnset;
    field.defaultIndex = kDefault;
    // StoreDefault packs this text through the same lookup: "9" is 0x9 and "0" is 0xA, giving 0x9A
    // and leaving currentIndex at 9, the index of "0".
    field.defaultText = "90";
    field.count = 13;
    field.window = kBox;
    // Straddles both halves of a byte and equals neither 0xF0 nor 0x0F, so a mask left over from
    // packing one character cannot pass for the original.
    field.mask = 0x3C;
    field.record = RecordBytes(record_);
    field.offset = c.offset;
    field.length = c.length;

    FieldResult result = FieldResult::kOk;
    switch (c.op) {
        case Op::kShow:
            result = field.Show();
            break;
        // The text is read before the record's bounds refuse the store, so the refused case still
        // logs the read. Offset 3 with length 3 needs bytes 3 and 4 of a four-byte record; nothing
        // is written, not even to byte 3, which exists.
        case Op::kStoreFromControl:
            result = field.StoreFromControl();
            break;
        case Op::kStoreDefault:
            result = field.StoreDefault();
            break;
    }

    EXPECT_STREQ(Name(result), Name(c.result));
    EXPECT_EQ(Bytes(), c.bytesOut);
    EXPECT_EQ(Spare(), kSpare);
    EXPECT_EQ(field.currentIndex, c.indexOut);
    EXPECT_EQ(host_.Find(kBox)->text, c.textOut);
    EXPECT_EQ(Log(), c.log);
    // Checked for refused operations too, so a refusal must leave both members as they were.
    EXPECT_EQ(field.offset, c.offset) << "restored after packing";
    EXPECT_EQ(field.mask, 0x3C) << "restored after packing";
}

// The read size is 20 whatever the field's length is, so this one log serves each case that stores
// from the control.
const std::vector<Sent> kRead = {msg::GetText(kBox, 20)};

// Show stops after length characters, so 0x12 0x35 with length 3 gives "123" and ignores the
// trailing 5. "123456" with length 2 stores just 0x12, with currentIndex at 1 for "2". Length 20
// is refused as too long for the buffer although its ten packed bytes all lie inside the record;
// no message is sent and the box keeps "old".
INSTANTIATE_TEST_SUITE_P(Cases, DigitStringFieldTest,
                         ::testing::Values(DigitCase{"PositionPastTheTextTakesTheDefaultCode",
                                                     Op::kStoreFromControl,
                                                     1,
                                                     3,
                                                     {0x55, 0x55, 0x55, 0x55},
                                                     "12",
                                                     {0x55, 0x12, 0xC5, 0x55},
                                                     kDefault,
                                                     "12",
                                                     kRead},
                                           DigitCase{"DuplicatedCharacterTakesItsLastCode",
                                                     Op::kStoreFromControl,
                                                     0,
                                                     4,
                                                     {0x55, 0x55, 0x55, 0x55},
                                                     "*0#*",
                                                     {0xEA, 0xCE, 0x55, 0x55},
                                                     12,
                                                     "*0#*",
                                                     kRead},
                                           DigitCase{"CharacterOutsideTheSetTakesTheDefaultCode",
                                                     Op::kStoreFromControl,
                                                     2,
                                                     3,
                                                     {0x55, 0x55, 0x55, 0x55},
                                                     "1x9",
                                                     {0x55, 0x55, 0x1C, 0x95},
                                                     8,
                                                     "1x9",
                                                     kRead},
                                           DigitCase{"OnlyLengthCharactersAreStored",
                                                     Op::kStoreFromControl,
                                                     3,
                                                     2,
                                                     {0x55, 0x55, 0x55, 0x55},
                                                     "123456",
                                                     {0x55, 0x55, 0x55, 0x12},
                                                     1,
                                                     "123456",
                                                     kRead},
                                           DigitCase{"StoreDefaultPacksTheDefaultText",
                                                     Op::kStoreDefault,
                                                     0,
                                                     2,
                                                     {0x55, 0x55, 0x55, 0x55},
                                                     "",
                                                     {0x9A, 0x55, 0x55, 0x55},
                                                     9,
                                                     "",
                                                     {}},
                                           DigitCase{"ShowUnpacksLengthCharacters",
                                                     Op::kShow,
                                                     1,
                                                     3,
                                                     {0x00, 0x12, 0x35, 0x00},
                                                     "",
                                                     {0x00, 0x12, 0x35, 0x00},
                                                     2,
                                                     "123",
                                                     {msg::SetText(kBox, "123")}},
                                           DigitCase{"UnmatchedCodeShowsTheDefaultCharacter",
                                                     Op::kShow,
                                                     0,
                                                     4,
                                                     {0xAF, 0xE0, 0x00, 0x00},
                                                     "",
                                                     {0xAF, 0xE0, 0x00, 0x00},
                                                     12,
                                                     "0#*#",
                                                     {msg::SetText(kBox, "0#*#")}},
                                           DigitCase{"LengthBeyondTheSharedBufferIsRefused",
                                                     Op::kShow,
                                                     0,
                                                     20,
                                                     std::vector<std::uint8_t>(10, 0x11),
                                                     "old",
                                                     std::vector<std::uint8_t>(10, 0x11),
                                                     kUnset,
                                                     "old",
                                                     {},
                                                     FieldResult::kOutsideBuffer},
                                           DigitCase{"PackedBytesPastTheRecordAreRefused",
                                                     Op::kStoreFromControl,
                                                     3,
                                                     3,
                                                     {0x55, 0x55, 0x55, 0x55},
                                                     "123",
                                                     {0x55, 0x55, 0x55, 0x55},
                                                     kUnset,
                                                     "123",
                                                     kRead,
                                                     FieldResult::kOutsideRecord}),
                         [](const ::testing::TestParamInfo<DigitCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace quendal::testing
