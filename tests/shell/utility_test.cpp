// The common routines: identity and kind, entry checks, list search, resources, hexadecimal.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codeplug_images.h"
#include "platform/system.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "shell_fixture.h"
#include "toolkit/combo_box.h"

namespace shell_test {
namespace {

using fixtures::RadioKind;

// Checks the common routines with tables of inputs and expected results. Those that work on a
// codeplug get a sample image loaded after Start, and those that write to the main window are
// judged by its boxes, its status line and the beeps the fixture counts. Values set by one row,
// such as flags, beeps, boxes and texts, are put to a known state before the next call, so each
// row stands alone. The phone digit and hexadecimal checks need no window at all.
class ShellUtility : public ShellTest {};

TEST_F(ShellUtility, KindFlagsFollowTheKindByte) {
    Start();
    // The byte alone decides. 0x0D and 0x0E set their own flag and the common portable flag, 0x00
    // sets none and beeps once, and 0x21 sets none silently.
    const struct {
        RadioKind kind;
        std::uint8_t byte;
        bool mobile, portable0D, portable0E, portable, repeater;
        int beeps;
    } cases[] = {
        {RadioKind::Mobile, 0x0C, true, false, false, false, false, 0},
        {RadioKind::Portable, 0x0D, false, true, false, true, false, 0},
        {RadioKind::Portable, 0x0E, false, false, true, true, false, 0},
        {RadioKind::Repeater, 0x0F, false, false, false, false, true, 0},
        {RadioKind::Portable, 0x00, false, false, false, false, false, 1},
        {RadioKind::Portable, 0x21, false, false, false, false, false, 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadCodeplug(SampleImage(c.kind, c.byte)));
        // All flags start as true, so a false afterwards proves that the routine cleared it.
        veskar::bMobile = veskar::bPortable0D = veskar::bPortable0E = veskar::bPortable =
            veskar::bRepeater = true;
        beeps = 0;
        veskar::SetRadioKindFlags();
        EXPECT_EQ(veskar::RadioTypeByte, c.byte);
        // Widened to int because a byte would be printed as a character.
        EXPECT_EQ(veskar::bMobile, c.mobile) << int{c.byte};
        EXPECT_EQ(veskar::bPortable0D, c.portable0D) << int{c.byte};
        EXPECT_EQ(veskar::bPortable0E, c.portable0E) << int{c.byte};
        EXPECT_EQ(veskar::bPortable, c.portable) << int{c.byte};
        EXPECT_EQ(veskar::bRepeater, c.repeater) << int{c.byte};
        EXPECT_EQ(beeps, c.beeps) << int{c.byte};
    }
}

TEST_F(ShellUtility, SerialNumberAndIdentityBoxes) {
    veskar::MainWindow& main = Start();
    ASSERT_TRUE(LoadCodeplug(SampleImage(RadioKind::Mobile)));
    EXPECT_EQ(veskar::GetCodeplugSerial(), "475ABC1234");

    // ShowRadioIdentity takes its texts from these shared values, so they are set by hand here.
    veskar::sSerialNumber = "475ABC1234";
    veskar::sModelName = "VHF Mobile";
    veskar::sModelNumber = "M5010A1     ";
    veskar::ShowRadioIdentity();
    EXPECT_EQ(main.txtSerial.Text(), "Serial: 475ABC1234");
    EXPECT_EQ(main.txtProduct.Text(), "VHF Mobile");
    // The padding of the model number is shown as stored, while the product box gets no prefix.
    EXPECT_EQ(main.txtModel.Text(), "Model: M5010A1     ");
}

TEST(ShellPhoneDigits, DigitsDashesOnlyAtTheEnd) {
    // Only the first length characters count: "1-2" passes with 2, where it ends in a dash, and
    // fails with 3, where a digit follows the dash. A length beyond the text fails, and C and
    // lower-case letters are refused although A, B and D pass.
    const struct {
        const char* text;
        std::int16_t length;
        bool valid;
    } cases[] = {
        {"12#--", 5, true},       {"12-3", 4, false}, {"12C", 3, false},  {"", 0, true},
        {"0123456789", 10, true}, {"ABD*#", 5, true}, {"a", 1, false},    {"--", 2, true},
        {"1-2", 1, true},         {"1-2", 2, true},   {"1-2", 3, false},  {"12", 4, false},
        {"1 2", 3, false},        {"1--X", 3, true},  {"1--X", 4, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(veskar::ValidPhoneDigits(c.text, c.length), c.valid)
            << '"' << c.text << "\" " << c.length;
    }
}

TEST(ShellHexToByte, TwoCharacters) {
    const struct {
        const char* text;
        std::int16_t value;
    } cases[] = {{"3F", 63}, {"A0", 160}, {"00", 0}, {"FF", 255}, {"09", 9}, {"C5", 197}};
    // The first character counts sixteen times: "C5" is 12 * 16 + 5 = 197.
    for (const auto& c : cases) {
        EXPECT_EQ(veskar::HexToByte(c.text), c.value) << c.text;
    }
}

TEST_F(ShellUtility, DecimalKeyFilter) {
    Start();
    // The text is what the box already holds, so a point is kept after "12" but refused after
    // "1.2". Key 8 passes, key 13 does not.
    const struct {
        int key;
        const char* text;
        bool kept;
    } cases[] = {
        {'0', "", true},   {'9', "12", true},   {8, "1.5", true},
        {'.', "12", true}, {'.', "1.2", false}, {'-', "", false},
        {'a', "1", false}, {' ', "", false},    {13, "", false},
    };
    for (const auto& c : cases) {
        veskar::frmMainMen().txtStatusMessage.SetText("before");
        beeps = 0;
        // The filter changes the key through a reference, and 0 means that the key is swallowed;
        // the copy keeps the table's value for the comparison.
        int key = c.key;
        veskar::FilterDecimalKey(key, c.text);
        EXPECT_EQ(key, c.kept ? c.key : 0) << c.key;
        EXPECT_EQ(beeps, c.kept ? 0 : 2) << c.key;
        // An accepted key also clears the message that an earlier refused key may have left.
        EXPECT_EQ(StatusText(), c.kept ? " " : "Not A Valid Entry.") << c.key;
    }
}

TEST_F(ShellUtility, FindListItemMatchesWholeTexts) {
    veskar::MainWindow& main = Start();
    toolkit::ComboBox list(main, toolkit::ComboBox::Style::ListOnly);
    EXPECT_EQ(veskar::FindListItem("A", list), -1);
    for (const char* item : {"Alias", "1", "Alias", "10"}) {
        list.AddItem(item);
    }
    // "Alias" is in the list twice, and the first index wins. Parts of a text and other letter
    // case do not match, so "Ali" and "alias" give -1.
    EXPECT_EQ(veskar::FindListItem("Alias", list), 0);
    EXPECT_EQ(veskar::FindListItem("10", list), 3);
    EXPECT_EQ(veskar::FindListItem("Ali", list), -1);
    EXPECT_EQ(veskar::FindListItem("alias", list), -1);
}

TEST_F(ShellUtility, FreeResourcesMustBeAboveThePercentage) {
    veskar::MainWindow& main = Start();
    // Each of the three values must exceed the percentage: with a limit of 15, 16 is enough, and a
    // single 15 fails even beside two values of 90.
    const struct {
        std::int32_t system, graphics, window;
        bool enough;
    } cases[] = {{16, 16, 16, true},
                 {15, 90, 90, false},
                 {90, 15, 90, false},
                 {90, 90, 15, false},
                 {100, 100, 100, true}};
    for (const auto& c : cases) {
        platform::SetFreeResourceHandler([&c](int kind) {
            return kind == 1 ? c.system : kind == 2 ? c.graphics : c.window;
        });
        boxes.clear();
        main.lblStatusCode.SetText("READ");
        EXPECT_EQ(veskar::CheckFreeResources(15), c.enough);
        EXPECT_EQ(BoxCaptions(), c.enough ? std::vector<std::string>{}
                                          : std::vector<std::string>{"Extremely Low Resources"});
        // A failed check also blanks the status code, where a passed one leaves "READ" standing.
        EXPECT_EQ(main.lblStatusCode.Text(), c.enough ? "READ" : " ");
    }
}

}  // namespace
}  // namespace shell_test
