/*
 * Moves plain text between a byte record and an in-memory text box and checks both ends after each
 * move. A row gives the whole record before and after, so padding, cutting and refusals all show
 * up as differences in bytes. The text starts at offset 1, which leaves a byte in front of it that
 * no operation may change.
 */
#include "codeplug/fields/text_field.h"

#include <gtest/gtest.h>

#include "codeplug/fields/field_bits.h"
#include "field_fixture.h"

namespace quendal::testing {
namespace {

constexpr platform::Hwnd kBox = 50;

enum class Op { kShow, kStoreFromControl };

struct TextCase {
    const char* name;
    Op op;
    // The limit differs by direction: showing 20 characters is refused before any message is sent,
    // while a store into 21 bytes succeeds.
    std::uint16_t length;
    std::uint8_t fill;
    std::vector<std::uint8_t> bytesIn;
    std::string textIn;
    std::vector<std::uint8_t> bytesOut;
    std::string textOut;
    std::vector<Sent> log;
    FieldResult result = FieldResult::kOk;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class TextFieldTest : public FieldFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextFieldTest, MovesTheTextBetweenRecordAndTextBox) {
    const TextCase& c = GetParam();
    host_.Create(kBox, platform::ControlKind::TextBox);
    host_.Find(kBox)->text = c.textIn;
    SetRecord(c.bytesIn);

    TextField field;
    field.window = kBox;
    field.record = RecordBytes(record_);
    field.fillByte = c.fill;
    field.offset = 1;
    field.length = c.length;

    const FieldResult result = c.op == Op::kShow ? field.Show() : field.StoreFromControl();

    EXPECT_STREQ(Name(result), Name(c.result));
    EXPECT_EQ(Bytes(), c.bytesOut);
    EXPECT_EQ(Spare(), kSpare);
    EXPECT_EQ(host_.Find(kBox)->text, c.textOut);
    EXPECT_EQ(Log(), c.log);
}

// A record of `n` bytes: a 0x00 before the text, the text, then `pad` up to the end.
std::vector<std::uint8_t> Record(std::string_view text, std::uint8_t pad, std::size_t n) {
    // The parentheses matter: in braces, n and pad would be taken as two elements instead of a
    // count and a value.
    std::vector<std::uint8_t> bytes(n, pad);
    bytes[0] = 0x00;
    // Nothing checks the size here, so n must be at least the text's length plus one; the 21
    // characters in 22 bytes below are an exact fit.
    std::copy(text.begin(), text.end(), bytes.begin() + 1);
    return bytes;
}

const std::string kPaddedAB = "AB" + std::string(10, '\xFF');
// The capacity of 20 includes the terminating null, which is why only 19 characters of a longer
// text arrive.
const std::vector<Sent> kRead = {msg::GetText(kBox, 20)};

// With length 21 the 19 characters read, A to S, are followed by two fill bytes. A length of 4 at
// offset 1 needs five record bytes, so a four-byte record is refused after the read and keeps its
// contents.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFieldTest,
    ::testing::Values(
        TextCase{"StorePadsWithTheFillByte", Op::kStoreFromControl, 12, 0xFF,
                 std::vector<std::uint8_t>(13, 0x00), "AB", Record("AB", 0xFF, 13), "AB", kRead},
        TextCase{"ShowKeepsTheFillBytes",
                 Op::kShow,
                 12,
                 0xFF,
                 Record("AB", 0xFF, 13),
                 "",
                 Record("AB", 0xFF, 13),
                 kPaddedAB,
                 {msg::SetText(kBox, kPaddedAB)}},
        TextCase{"StoreCutsALongerText", Op::kStoreFromControl, 4, ' ', Record("", 0x00, 7),
                 "ABCDEFG", Record("ABCD", 0x00, 7), "ABCDEFG", kRead},
        TextCase{"OnlyNineteenCharactersAreRead", Op::kStoreFromControl, 21, '-',
                 Record("", 0x00, 22), "ABCDEFGHIJKLMNOPQRSTUVWXY",
                 Record("ABCDEFGHIJKLMNOPQRS--", 0x00, 22), "ABCDEFGHIJKLMNOPQRSTUVWXY", kRead},
        TextCase{"LengthBeyondTheSharedBufferIsRefused",
                 Op::kShow,
                 20,
                 ' ',
                 Record("", 'Q', 22),
                 "old",
                 Record("", 'Q', 22),
                 "old",
                 {},
                 FieldResult::kOutsideBuffer},
        TextCase{"TextPastTheRecordIsRefused", Op::kStoreFromControl, 4, ' ', Record("", 0x00, 4),
                 "ABCD", Record("", 0x00, 4), "ABCD", kRead, FieldResult::kOutsideRecord}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quendal::testing
