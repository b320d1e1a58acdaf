// The Phone List window: tabs and panels by entry count, the key filters, digits stored as
// codes and shown back, the invalid-number box, edits no typed key marked, display choices,
// aliases created, shared, renamed and refused, a 0x0E portable, Add, Delete, Reset and Close.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>

#include "phone_list_fixture.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"

namespace phone_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using veskar::PhoneListWindow;

// The \r is part of the text the window passes to the box, and the tests compare it whole, so the
// break has to match exactly.
constexpr const char* kInvalidNumber =
    "You have entered an invalid Phone Number!\rPlease enter another number.";
// Shown when an alias is taken out of the alias list because the entry that held it was its only
// user. Tests that expect no deletion check that no box came up.
constexpr const char* kDeletingAlias = "Deleting alias from Alias list.";

// Entry bytes 1 to 9: the count and the 16 digit codes.
Bytes DigitBytes(const Bytes& record) {
    // A record of another size gives an empty result, so a comparison with expected digits fails
    // instead of reading past the end. Byte 0, the display choice, is left out because the tests
    // check it separately.
    return record.size() == 10 ? Bytes(record.begin() + 1, record.end()) : Bytes{};
}

// Controls are indexed from 0 but PhoneRecord and AliasNameAt count from 1, so txtPhoneList(1)
// belongs to PhoneRecord(2). Byte 0 of a record holds the display choice in its top two bits: 0x00
// for "Phone Entry", 0x40 for "Alias", 0xC0 for "Phone Num". The low bits hold the entry's own
// number or, under "Alias", the alias position counted from 0.
class PhoneListWindowTest : public PhoneListTest {
protected:
    // The alias box of entry i emptied with Backspace and the text typed into it.
    void TypeAlias(int i, std::string_view text) {
        // End and then Shift+Home select the whole text, so one Backspace empties the box whatever
        // its length. The text goes in as key presses, so it passes the key filter, and it stays
        // uncommitted until the test leaves the box or does something else that commits it.
        toolkit::ComboBox& box = phoneList().cboAlias(i);
        Focus(box);
        PressKey(Qt::Key_End);
        PressKey(Qt::Key_Home, Qt::ShiftModifier);
        PressKey(Qt::Key_Backspace);
        Type(text);
    }
    // Moves the focus off the entry's controls.
    void LeaveEntry() { Focus(phoneList().cmdPrint); }
};

// Three entries: "5551234" on "Phone Entry", "*0#ABD9" on alias 3 (used by no mode), "911" on
// alias 1 (also mode 1's).
ModeImage ThreeEntries(Model model = Model::Mobile150) {
    // The alias list behind this image is DISPATCH, FIRE, BASE. Entry 2 on alias 3 is therefore
    // stored as 0x42 and entry 3 on alias 1 as 0x40. Many tests need one alias held by a single
    // entry and one that is shared, so changing either breaks them.
    return PhoneImage(
        model, {{"5551234"}, {"*0#ABD9", PhoneDisplay::Alias, 3}, {"911", PhoneDisplay::Alias, 1}});
}

// Entry k is the digit k written k times: "1", "22", "333". Every entry then differs in both digit
// and length, so a panel bound to the wrong record shows up. n must stay at 9 or below, since '0'
// + 10 is no longer a digit.
std::vector<PhoneEntry> Entries(int n) {
    std::vector<PhoneEntry> entries;
    for (int k = 1; k <= n; ++k) {
        entries.push_back({std::string(static_cast<std::size_t>(k), static_cast<char>('0' + k))});
    }
    return entries;
}

// The window opens on the last entry, with three entries to a tab: 5 entries open on tab index (5
// - 1) / 3 = 1, and 9 on (9 - 1) / 3 = 2. An empty list stays on the first tab, which is enabled
// even then.
TEST_F(PhoneListWindowTest, TabsAndPanelsFollowTheEntryCount) {
    const struct {
        int entries;
        bool tab2;
        bool tab3;
        int currentTab;
    } cases[] = {
        {0, false, false, 0}, {3, false, false, 0}, {5, true, false, 1}, {9, true, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        PhoneListWindow& window = OpenPhoneList(PhoneImage(Model::Mobile150, Entries(c.entries)));
        EXPECT_EQ(window.Text(), "Phone List");
        EXPECT_EQ(window.lblMaxSig.Text(), std::to_string(c.entries));
        EXPECT_EQ(window.txtActivePhoneLst.Text(), std::to_string(c.entries));
        EXPECT_TRUE(window.tabPhone.TabEnabled(0));
        EXPECT_EQ(window.tabPhone.TabEnabled(1), c.tab2);
        EXPECT_EQ(window.tabPhone.TabEnabled(2), c.tab3);
        EXPECT_EQ(window.tabPhone.Tab(), c.currentTab);
        // The loop runs over every panel, not just the filled ones, so panels past the count are
        // checked to be hidden. Their contents are not read.
        for (int i = 0; i < veskar::kPhoneEntries; ++i) {
            EXPECT_EQ(window.fraPhoneList(i).Visible(), i < c.entries) << "panel " << i;
            if (i < c.entries) {
                EXPECT_EQ(
                    window.txtPhoneList(i).Text(),
                    std::string(static_cast<std::size_t>(i + 1), static_cast<char>('0' + i + 1)));
                EXPECT_TRUE(window.optLCD2(i).Value());
                EXPECT_FALSE(window.cboAlias(i).Enabled());
                EXPECT_FALSE(window.lblAlias(i).Visible());
            }
        }
        // Opening changes nothing.
        EXPECT_TRUE(veskar::bCodeplugSaved);
        // Each pass closes its window before the next one opens another image.
        window.UnloadWindow();
        Settle();
    }
}

// The option buttons are numbered against their meaning: optLCD2 is "Phone Entry", optLCD1 "Phone
// Num" and optLCD0 "Alias". Tests that click them rely on this mapping.
TEST_F(PhoneListWindowTest, DisplayButtonsShowTheStoredChoiceAndAlias) {
    PhoneListWindow& window = OpenPhoneList(ThreeEntries());
    EXPECT_EQ(window.optLCD2(0).Text(), "Phone Entry");
    EXPECT_EQ(window.optLCD1(0).Text(), "Phone Num");
    EXPECT_EQ(window.optLCD0(0).Text(), "Alias");
    EXPECT_EQ(window.fraLCDDisp(0).Text(), "LCD Phone Display");
    EXPECT_TRUE(window.optLCD0(1).Value());
    EXPECT_EQ(window.cboAlias(1).Text(), "BASE");
    EXPECT_TRUE(window.cboAlias(1).Enabled());
    EXPECT_TRUE(window.lblAlias(1).Visible());
    EXPECT_EQ(window.cboAlias(2).Text(), "DISPATCH");
    // The drop-down offers the whole alias list, including FIRE, which no phone entry uses.
    EXPECT_EQ(window.cboAlias(2).Count(), 3);
    EXPECT_EQ(window.PushHelp1.Destination(), "FUNCTION,Add_Phone_List,");
    EXPECT_TRUE(veskar::bCodeplugSaved);
}

// Enter acts as a move to another control, both in a text box and on an option button. Where the
// focus lands is left open; the test asks only that it has gone.
TEST_F(PhoneListWindowTest, EnterMovesTheFocusOn) {
    PhoneListWindow& window = OpenPhoneList(ThreeEntries());
    Focus(window.txtPhoneList(0));
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(window.txtPhoneList(0).hasFocus());
    EXPECT_EQ(window.txtPhoneList(0).Text(), "5551234");

    Focus(window.optLCD2(0));
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(window.optLCD2(0).hasFocus());

    // Leaving the alias box by Enter commits what was typed.
    TypeAlias(2, "HQ");
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(window.cboAlias(2).hasFocus());
    EXPECT_EQ(AliasCount(), 4);
    // DISPATCH is shared with mode 1, so HQ is added as alias 4, and position 3 with the alias
    // bits gives 0x40 + 3 = 0x43.
    EXPECT_EQ(PhoneRecord(3)[0], 0x43);
}

// Filling the window sets the option buttons, and a real click on them stores a choice, can delete
// an alias and can move the focus to the alias box. None of that may happen when the code sets
// them, so the same state is checked after each of the three actions that bind the entries again.
TEST_F(PhoneListWindowTest, BindingRunsNoDisplayChoiceClick) {
    PhoneListWindow& window = OpenPhoneList(ThreeEntries());
    const auto expectUntouched = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(AliasCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(window.cboAlias(i).hasFocus()) << "alias box " << i;
        }
        EXPECT_EQ(PhoneRecord(2)[0], 0x42);
        EXPECT_EQ(PhoneRecord(3)[0], 0x40);
    };
    expectUntouched("opening");
    EXPECT_TRUE(veskar::bCodeplugSaved);
    // Reset acts on the focused entry. Nothing was edited, so it has nothing to put back and the
    // saved flag must stay true, unlike a Reset that undoes a change.
    Focus(window.txtPhoneList(0));
    Click(window.cmdCancel);
    expectUntouched("Reset");
    EXPECT_TRUE(veskar::bCodeplugSaved);
    // Add does change the image, so only the existing entries are checked here and not the saved
    // flag.
    Click(window.cmdAddSig);
    expectUntouched("Add");
}

// Both filters return the key to apply, which may differ from the one pressed, or 0 to drop it.
// For numbers, A, B and D are accepted in either case but C is not, and several separators all
// turn into a slash.
TEST_F(PhoneListWindowTest, KeyTables) {
    const struct {
        int key;
        int applied;
    } number[] = {{'5', '5'}, {'0', '0'}, {'a', 'A'}, {'b', 'B'}, {'d', 'D'}, {'A', 'A'},
                  {'D', 'D'}, {'*', '*'}, {'#', '#'}, {' ', '/'}, {'/', '/'}, {'\\', '/'},
                  {'-', '/'}, {19, '/'},  {8, 8},     {13, 13},   {'c', 0},   {'C', 0},
                  {'x', 0},   {'+', 0},   {22, 0},    {24, 0}};
    for (const auto& c : number) {
        EXPECT_EQ(veskar::PhoneNumberKey(c.key), c.applied) << "number key " << c.key;
    }
    const struct {
        int key;
        // Characters already in the box before this key. The limit is reached when this equals the
        // allowed length: with 8 allowed, a key at 7 is taken and one at 8 is dropped.
        std::size_t length;
        // Lengths below six still allow six characters: with an entry length of 2, a key at 5
        // passes and one at 6 is dropped. Backspace passes even in a full box, while Enter (13) is
        // dropped there.
        int entryLength;
        int applied;
    } alias[] = {
        {'a', 0, 8, 'A'}, {'z', 3, 8, 'Z'}, {' ', 0, 8, ' '}, {'!', 0, 8, '!'}, {'{', 0, 8, 0},
        {'~', 0, 8, 0},   {1, 0, 8, 0},     {13, 0, 8, 13},   {'A', 7, 8, 'A'}, {'A', 8, 8, 0},
        {13, 8, 8, 0},    {8, 8, 8, 8},     {'A', 5, 6, 'A'}, {'A', 6, 6, 0},   {8, 6, 6, 8},
        {'A', 5, 2, 'A'}, {'A', 6, 2, 0},
    };
    for (const auto& c : alias) {
        EXPECT_EQ(veskar::PhoneAliasKey(c.key, c.length, c.entryLength), c.applied)
            << "alias key " << c.key << " at " << c.length << " of " << c.entryLength;
    }
}

TEST_F(PhoneListWindowTest, TypedKeysAsTheBoxesShowThem) {
    PhoneListWindow& window = OpenPhoneList(ThreeEntries());
    // Traced key by key: 1 and 2 stay, a becomes A, the hyphen becomes a slash, C is dropped and 3
    // stays.
    TypeInto(window.txtPhoneList(0), "12a-C3");
    EXPECT_EQ(window.txtPhoneList(0).Text(), "12A/3");
    // The current-entry box takes no key.
    Focus(window.txtActivePhoneLst);
    Type("7");
    PressKey(Qt::Key_Delete);
    PressKey(Qt::Key_Backspace);
    // The box reads 1 and not the 3 it had on opening, because typing in the first entry made that
    // entry the current one.
    EXPECT_EQ(window.txtActivePhoneLst.Text(), "1");

    // A mobile's alias entries are 8 long: a ninth character is dropped, Backspace is not.
    TypeAlias(1, "abcdefghij");
    EXPECT_EQ(window.cboAlias(1).Text(), "ABCDEFGH");
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(window.cboAlias(1).Text(), "ABCDEFG");
}

// The alias limit comes from the radio model: the same typing that gives eight characters on a
// mobile stops at six here.
TEST_F(PhoneListWindowTest, APortablesAliasEntriesAreSixLong) {
    PhoneListWindow& window =
        OpenPhoneList(PhoneImage(Model::Portable0D136, {{"5551234", PhoneDisplay::Alias, 3}}));
    TypeAlias(0, "abcdefgh");
    EXPECT_EQ(window.cboAlias(0).Text(), "ABCDEF");
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(window.cboAlias(0).Text(), "ABCDE");
}

// Two codes go in each byte, the first in the high half. Digits 1 to 9 are themselves, 0 is A, *
// is B, # is C, A is D, B is E and D is 0; F fills unused places. "*0#ABD9" thus becomes BA CD E0
// 9F. The count is needed as well, since it says how many of the 16 places are in use.
TEST_F(PhoneListWindowTest, DigitsAreStoredAsCodesAndShownBack) {
    const struct {
        const char* typed;
        Bytes digits;  // count, then the codes
    } cases[] = {
        {"5551234", {7, 0x55, 0x51, 0x23, 0x4F, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"*0#ABD9", {7, 0xBA, 0xCD, 0xE0, 0x9F, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"1234567890123456", {16, 0x12, 0x34, 0x56, 0x78, 0x9A, 0x12, 0x34, 0x56}},
        {"9", {1, 0x9F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.clear();
        PhoneListWindow& window = OpenPhoneList(ThreeEntries());
        TypeInto(window.txtPhoneList(1), c.typed);
        EXPECT_EQ(DigitBytes(PhoneRecord(2)), c.digits);
        EXPECT_FALSE(veskar::bCodeplugSaved);
        EXPECT_TRUE(boxes.empty());
        window.UnloadWindow();
        Settle();
        // The first window is gone by now, so this text can only come from decoding the stored
        // codes. It covers the way back, including 0, * and #, whose codes differ from their
        // characters.
        EXPECT_EQ(ReopenPhoneList().txtPhoneList(1).Text(), c.typed);
        // The earlier reference was bound to the window already unloaded, so the reopened one is
        // reached through phoneList().
        phoneList().UnloadWindow();
        Settle();
    }
}

// Slashes are accepted as keys but count as no digit, so a text made only of them is refused. The
// stored record must keep its old number for as long as the box holds such a text.
TEST_F(PhoneListWindowTest, ANumberOfNoDigitGivesTheInvalidNumberBox) {
    PhoneListWindow& window = OpenPhoneList(ThreeEntries());
    const Bytes before = PhoneRecord(1);
    TypeInto(window.txtPhoneList(0), "////");
    // The number of boxes raised during typing is left open; only the latest one is examined.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, kInvalidNumber);
    EXPECT_EQ(boxes.back().caption, "Warning");
    EXPECT_TRUE(window.txtPhoneList(0).hasFocus());
    EXPECT_EQ(PhoneRecord(1), before);

    // Leaving it asks again and keeps the focus in the box.
    const std::size_t shown = boxes.size();
    // The count is taken just before, so the move to another entry must raise exactly one more box
    // and then be undone.
    Focus(window.txtPhoneList(2));
    ASSERT_EQ(boxes.size(), shown + 1);
    EXPECT_EQ(boxes.back().text, kInvalidNumber);
    EXPECT_TRUE(window.txtPhoneList(0).hasFocus());
    EXPECT_EQ(PhoneRecord(1), before);
}

// Backspace and Delete change the text without going through the typed-key path, so the record
// lags behind the box until the entry is left. The commit must therefore compare or store on
// leaving, and not rely on a key having been typed.
TEST_F(PhoneListWindowTest, AnEditWithoutATypedKeyIsStoredWhenTheBoxIsLeft) {
    const struct {
        const char* name;
        // From "5551234", two Backspaces leave "55512", stored as count 5 and 55 51 2F. Delete at
        // the start leaves "551234", stored as count 6 and 55 12 34.
        std::vector<Qt::Key> keys;
        Bytes digits;
    } cases[] = {
        {"two Backspaces at the end",
         {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace},
         {5, 0x55, 0x51, 0x2F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"the Delete key at the start",
         {Qt::Key_Home, Qt::Key_Delete},
         {6, 0x55, 0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhoneListWindow& window = OpenPhoneList(ThreeEntries());
        const Bytes before = PhoneRecord(1);
        Focus(window.txtPhoneList(0));
        for (const Qt::Key key : c.keys) {
            PressKey(key);
        }
        // Nothing is stored yet; this shows that the change checked below comes from leaving the
        // box.
        EXPECT_EQ(PhoneRecord(1), before);
        LeaveEntry();
        EXPECT_EQ(DigitBytes(PhoneRecord(1)), c.digits);
        EXPECT_FALSE(veskar::bCodeplugSaved);
        window.UnloadWindow();
        Settle();
    }

    // Emptied with Backspace: no box until the box is left.
    boxes.clear();
    PhoneListWindow& window = OpenPhoneList(ThreeEntries());
    Focus(window.txtPhoneList(2));
    PressKey(Qt::Key_End);
    // Three presses match the three digits of "911", so the box ends up empty.
    for (int i = 0; i < 3; ++i) {
        PressKey(Qt::Key_Backspace);
    }
    EXPECT_TRUE(boxes.empty());
    LeaveEntry();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kInvalidNumber);
    EXPECT_TRUE(window.txtPhoneList(2).hasFocus());
}

// Each click rewrites byte 0 of the record. "Phone Num" on entry 4 gives 0xC0 + 4 = 0xC4, and
// "Phone Entry" gives plain 0x04, so the entry's own number has to be written back when the alias
// position is given up.
TEST_F(PhoneListWindowTest, DisplayChoicesStoreTheChoiceAndTheEntrysNumber) {
    PhoneListWindow& window = OpenPhoneList(PhoneImage(Model::Mobile150, Entries(5)));
    window.tabPhone.SetTab(1);
    Settle();
    Click(window.optLCD1(3));
    EXPECT_EQ(PhoneRecord(4)[0], 0xC4);
    EXPECT_FALSE(window.cboAlias(3).Enabled());
    EXPECT_FALSE(window.lblAlias(3).Visible());
    EXPECT_FALSE(veskar::bCodeplugSaved);

    Click(window.optLCD0(3));
    // Only the choice bits are compared, because the low bits now stand for an alias and not for
    // the entry's number.
    EXPECT_EQ(PhoneRecord(4)[0] & 0xC0, 0x40);
    EXPECT_TRUE(window.cboAlias(3).Enabled());
    EXPECT_TRUE(window.lblAlias(3).Visible());
    // Choosing "Alias" takes the user straight to the alias box to pick or type a name.
    EXPECT_TRUE(window.cboAlias(3).hasFocus());

    Click(window.optLCD2(3));
    EXPECT_EQ(PhoneRecord(4)[0], 0x04);
    EXPECT_FALSE(window.cboAlias(3).Enabled());
    EXPECT_EQ(window.txtActivePhoneLst.Text(), "4");
}

// Switching away from "Alias" frees the alias only if nothing else uses it. Deleting a shared one
// would take the name from the mode that still refers to it.
TEST_F(PhoneListWindowTest, ANumberChoiceLeavesTheAlias) {
    PhoneListWindow& window = OpenPhoneList(ThreeEntries());
    // Alias 3 is entry 2's alone: it leaves the alias list.
    Click(window.optLCD1(1));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kDeletingAlias});
    EXPECT_EQ(AliasCount(), 2);
    EXPECT_EQ(PhoneRecord(2)[0], 0xC2);
    EXPECT_EQ(window.cboAlias(1).Text(), "");
    EXPECT_FALSE(window.cboAlias(1).Enabled());

    // Alias 1 is mode 1's as well: it stays.
    Click(window.optLCD2(2));
    // Still the single box from the first click: giving up a shared alias is silent.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(AliasCount(), 2);
    EXPECT_EQ(AliasNameAt(1), "DISPATCH");
    EXPECT_EQ(PhoneRecord(3)[0], 0x03);
}

// What a commit does depends on the name typed and on who uses the old alias. A known name is
// linked; a new name renames an alias held by this entry alone, or is added as a new alias if the
// old one is shared.
TEST_F(PhoneListWindowTest, AliasesCreatedSharedAndRenamed) {
    {
        SCOPED_TRACE("shared: a known name; the alias entry 2 held alone goes");
        PhoneListWindow& window = OpenPhoneList(ThreeEntries());
        TypeAlias(1, "fire");
        LeaveEntry();
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{kDeletingAlias});
        EXPECT_EQ(AliasCount(), 2);
        // The typed "fire" is raised to FIRE, which is alias 2, so the byte is 0x40 + 1. BASE has
        // lost its only user and is deleted, taking the list from three names to two.
        EXPECT_EQ(PhoneRecord(2)[0], 0x41);
        EXPECT_EQ(window.cboAlias(1).Text(), "FIRE");
        EXPECT_FALSE(veskar::bCodeplugSaved);
        window.UnloadWindow();
        Settle();
    }
    {
        SCOPED_TRACE("renamed: entry 2's own alias");
        // Boxes pile up across the windows opened within one test, so each block starts with an
        // empty list.
        boxes.clear();
        PhoneListWindow& window = OpenPhoneList(ThreeEntries());
        TypeAlias(1, "DEPOT");
        LeaveEntry();
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Replacing Alias 'BASE' with 'DEPOT'!"});
        EXPECT_EQ(AliasCount(), 3);
        EXPECT_EQ(AliasNameAt(3), "DEPOT");
        // The rename happens in place at alias 3, so the record needs no change.
        EXPECT_EQ(PhoneRecord(2)[0], 0x42);
        EXPECT_EQ(window.cboAlias(1).Text(), "DEPOT");
        window.UnloadWindow();
        Settle();
    }
    {
        SCOPED_TRACE("created: entry 3 shares mode 1's alias");
        boxes.clear();
        PhoneListWindow& window = OpenPhoneList(ThreeEntries());
        TypeAlias(2, "HQ");
        LeaveEntry();
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(AliasCount(), 4);
        EXPECT_EQ(AliasNameAt(4), "HQ");
        // Renaming here would have changed mode 1's name too, so DISPATCH must survive beside the
        // new HQ.
        EXPECT_EQ(AliasNameAt(1), "DISPATCH");
        EXPECT_EQ(PhoneRecord(3)[0], 0x43);
        // The open drop-down gains the new name without the window being reopened.
        EXPECT_EQ(window.cboAlias(2).Count(), 4);
        window.UnloadWindow();
        Settle();
    }
    {
        SCOPED_TRACE("chosen from the list");
        boxes.clear();
        PhoneListWindow& window = OpenPhoneList(ThreeEntries());
        Choose(window.cboAlias(2), "FIRE");
        // A choice from the list is stored at once, with no need to leave the box. DISPATCH stays
        // because mode 1 still uses it, so no box appears.
        EXPECT_EQ(PhoneRecord(3)[0], 0x41);
        EXPECT_EQ(AliasCount(), 3);
        EXPECT_TRUE(boxes.empty());
    }
}

// With all 24 aliases taken, the refused name does not bring back the old alias. The entry falls
// back to "Phone Entry" with its own number, 0x01, where alias 1 would have been 0x40, and its
// alias controls are switched off to match.
TEST_F(PhoneListWindowTest, AnAliasBeyondTheTwentyFourLeavesTheEntryOnItsNumber) {
    PhoneListWindow& window =
        OpenPhoneList(FullAliasImage(Model::Mobile150, {{"5551234", PhoneDisplay::Alias, 1}}));
    TypeAlias(0, "NEWONE");
    LeaveEntry();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Out of Resource");
    EXPECT_EQ(AliasCount(), 24);
    EXPECT_EQ(PhoneRecord(1)[0], 0x01);
    EXPECT_TRUE(window.optLCD2(0).Value());
    EXPECT_FALSE(window.cboAlias(0).Enabled());
    EXPECT_FALSE(window.lblAlias(0).Visible());
}

// Typed alias text is also committed by actions other than focusing another control: moving the
// mouse over the panel, or clicking another tab. Neither block calls LeaveEntry, so a pass depends
// on these paths alone.
TEST_F(PhoneListWindowTest, CommitsOfTheAliasBox) {
    {
        SCOPED_TRACE("the mouse over the entry's panel");
        PhoneListWindow& window = OpenPhoneList(ThreeEntries());
        TypeAlias(2, "HQ");
        MoveMouseOver(window.fraPhoneList(2), QPoint(4, 4));
        EXPECT_EQ(AliasCount(), 4);
        EXPECT_EQ(PhoneRecord(3)[0], 0x43);
        window.UnloadWindow();
        Settle();
    }
    {
        SCOPED_TRACE("the tab of another entry");
        PhoneListWindow& window = OpenPhoneList(
            PhoneImage(Model::Mobile150, {{"1"}, {"2"}, {"3", PhoneDisplay::Alias, 1}, {"4"}}));
        // Four entries open the window on the second tab, so the first has to be selected to reach
        // entry 3. The fourth entry is there to enable the tab clicked below.
        window.tabPhone.SetTab(0);
        Settle();
        TypeAlias(2, "HQ");
        ClickPhoneTab(1);
        EXPECT_EQ(AliasCount(), 4);
        EXPECT_EQ(PhoneRecord(3)[0], 0x43);
        // The commit must not hold up the change of tab.
        EXPECT_EQ(window.tabPhone.Tab(), 1);
    }
}

// On this model the display choice and alias controls are hidden, but the stored choices are still
// loaded. Editing the digits must carry them through unchanged.
TEST_F(PhoneListWindowTest, APortable0EShowsOnlyTheDigits) {
    PhoneListWindow& window = OpenPhoneList(PhoneImage(
        Model::Portable150, {{"5551234", PhoneDisplay::Number}, {"911", PhoneDisplay::Alias, 1}}));
    // The rest of the test means nothing unless the model switched this flag on, so it stops here
    // otherwise.
    ASSERT_TRUE(veskar::bPortable0E);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(window.fraLCDDisp(i).Visible());
        EXPECT_FALSE(window.lblAlias(i).Visible());
        EXPECT_FALSE(window.cboAlias(i).Visible());
        EXPECT_FALSE(window.cboAlias(i).Enabled());
        EXPECT_TRUE(window.txtPhoneList(i).Visible());
    }
    // The hidden buttons hold the stored choices.
    EXPECT_TRUE(window.optLCD1(0).Value());
    EXPECT_TRUE(window.optLCD0(1).Value());
    TypeInto(window.txtPhoneList(0), "42");
    EXPECT_EQ(DigitBytes(PhoneRecord(1)),
              (Bytes{2, 0x42, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // 0xC0 + 1: "Phone Num" survives the digit edit although the user can't see or change it here.
    EXPECT_EQ(PhoneRecord(1)[0], 0xC1);
}

// Add appends after the last entry, moves to it and enables the next tab when the entry falls on
// it. The copy takes the digits of entry 1 but its own number in byte 0, hence 0x04 for the
// fourth.
TEST_F(PhoneListWindowTest, AddCopiesTheFirstEntrysDigitsUpToNine) {
    PhoneListWindow& window = OpenPhoneList(PhoneImage(Model::Mobile150, Entries(3)));
    Click(window.cmdAddSig);
    EXPECT_EQ(PhoneCount(), 4);
    EXPECT_EQ(StatusText(), "Added phone #4 to the list.");
    EXPECT_EQ(window.lblMaxSig.Text(), "4");
    EXPECT_EQ(window.txtActivePhoneLst.Text(), "4");
    EXPECT_TRUE(window.tabPhone.TabEnabled(1));
    EXPECT_EQ(window.tabPhone.Tab(), 1);
    EXPECT_TRUE(window.fraPhoneList(3).Visible());
    EXPECT_EQ(window.txtPhoneList(3).Text(), "1");
    EXPECT_EQ(DigitBytes(PhoneRecord(4)), DigitBytes(PhoneRecord(1)));
    EXPECT_EQ(PhoneRecord(4)[0], 0x04);
    EXPECT_TRUE(window.optLCD2(3).Value());
    EXPECT_FALSE(veskar::bCodeplugSaved);

    for (int n = 5; n <= 9; ++n) {
        Click(window.cmdAddSig);
    }
    EXPECT_EQ(PhoneCount(), 9);
    EXPECT_TRUE(window.tabPhone.TabEnabled(2));
    EXPECT_EQ(window.tabPhone.Tab(), 2);
    EXPECT_EQ(beeps, 0);
    // The tenth entry is refused with a status text and one beep, not a message box.
    Click(window.cmdAddSig);
    EXPECT_EQ(PhoneCount(), 9);
    EXPECT_EQ(StatusText(), "You have exceeded the number of available phone numbers.");
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(boxes.empty());
}

// The limit here is the image's memory and not the nine entries, so the status text differs. A
// refused Add must leave the count, the display and the saved flag as they were.
TEST_F(PhoneListWindowTest, AddOnAFullImageOnlyBeeps) {
    PhoneListWindow& window = OpenPhoneList(NearlyFullImage(Model::Mobile150, "5551234"));
    const int count = PhoneCount();
    Click(window.cmdAddSig);
    EXPECT_EQ(PhoneCount(), count);
    EXPECT_EQ(StatusText(), "You have exceeded the radios available memory.");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(window.lblMaxSig.Text(), std::to_string(count));
    EXPECT_TRUE(veskar::bCodeplugSaved);
}

// With no first entry to copy, the new one shows slashes in place of digits. That text would be
// refused if typed, but creating the entry must not raise the invalid-number box.
TEST_F(PhoneListWindowTest, AddToAnEmptyList) {
    PhoneListWindow& window = OpenPhoneList(PhoneImage(Model::Mobile150, {}));
    Click(window.cmdAddSig);
    EXPECT_EQ(PhoneCount(), 1);
    EXPECT_EQ(StatusText(), "Added phone #1 to the list.");
    EXPECT_TRUE(window.fraPhoneList(0).Visible());
    EXPECT_EQ(window.txtPhoneList(0).Text(), "////////////////");
    EXPECT_TRUE(boxes.empty());
}

// On an empty list Delete beeps and asks nothing. Otherwise it asks first: the answer 7 leaves
// everything as it was, and 6 carries out the deletion.
TEST_F(PhoneListWindowTest, DeleteAsksAndRebinds) {
    PhoneListWindow& empty = OpenPhoneList(PhoneImage(Model::Mobile150, {}));
    Click(empty.cmdDelSig);
    EXPECT_EQ(StatusText(), "There are no phone numbers to delete.");
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(boxes.empty());
    empty.UnloadWindow();
    Settle();

    PhoneListWindow& window = OpenPhoneList(ThreeEntries());
    // Opening makes the last entry current, so entry 1 must be focused for Delete to act on it.
    Focus(window.txtPhoneList(0));
    answers = {7};
    Click(window.cmdDelSig);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Deleted Phone Entry 1\rDo you want to continue ?");
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_EQ(boxes[0].style, 276u);
    EXPECT_EQ(PhoneCount(), 3);
    EXPECT_TRUE(veskar::bCodeplugSaved);

    answers = {6};
    Click(window.cmdDelSig);
    EXPECT_EQ(PhoneCount(), 2);
    EXPECT_EQ(StatusText(), "Deleted phone #1 from the list.");
    EXPECT_FALSE(veskar::bCodeplugSaved);
    EXPECT_EQ(window.lblMaxSig.Text(), "2");
    EXPECT_EQ(window.txtActivePhoneLst.Text(), "2");
    EXPECT_FALSE(window.fraPhoneList(2).Visible());
    // Later entries move down one place with their digits and aliases, and the last remaining
    // entry becomes the current one.
    EXPECT_EQ(window.txtPhoneList(0).Text(), "*0#ABD9");
    EXPECT_EQ(window.cboAlias(0).Text(), "BASE");
    EXPECT_EQ(window.cboAlias(1).Text(), "DISPATCH");
    // Entry 1 used no alias, so its deletion leaves the alias list alone.
    EXPECT_EQ(AliasCount(), 3);
}

TEST_F(PhoneListWindowTest, DeletingAnEntryWithItsOwnAliasRemovesTheAlias) {
    PhoneListWindow& window = OpenPhoneList(ThreeEntries());
    Focus(window.txtPhoneList(1));
    answers = {6};
    Click(window.cmdDelSig);
    // The order matters: the alias is deleted only after the user has agreed to delete the entry.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Deleted Phone Entry 2\rDo you want to continue ?", kDeletingAlias}));
    EXPECT_EQ(PhoneCount(), 2);
    EXPECT_EQ(AliasCount(), 2);
    EXPECT_EQ(AliasNameAt(1), "DISPATCH");
    // FIRE is used by no phone entry yet stays; only the alias of the deleted entry is considered
    // for removal.
    EXPECT_EQ(AliasNameAt(2), "FIRE");
    EXPECT_EQ(window.txtPhoneList(1).Text(), "911");
    EXPECT_EQ(window.cboAlias(1).Text(), "DISPATCH");
    // The old entry 3 is now record 2. Its low bits are an alias position, not an entry number, so
    // the move leaves them at 0.
    EXPECT_EQ(PhoneRecord(2)[0], 0x40);
}

TEST_F(PhoneListWindowTest, ResetPutsBackTheEntryAsItWasWhenFocused) {
    PhoneListWindow& window = OpenPhoneList(ThreeEntries());
    const Bytes before = PhoneRecord(2);
    TypeInto(window.txtPhoneList(1), "4242");
    // This moves from the text box to a button of the same entry. The copy that Reset restores
    // must not be renewed by such a move, or the typed "4242" would survive.
    Click(window.optLCD1(1));
    // Guards the test: if the edits had changed nothing, the comparison after Reset would pass
    // without proving anything.
    ASSERT_NE(PhoneRecord(2), before);
    // Set by hand so that the false expected below can only come from Reset, which counts as a
    // change because it writes the record back.
    veskar::bCodeplugSaved = true;
    Click(window.cmdCancel);
    EXPECT_EQ(PhoneRecord(2), before);
    EXPECT_FALSE(veskar::bCodeplugSaved);
    EXPECT_EQ(window.txtPhoneList(1).Text(), "*0#ABD9");
    EXPECT_TRUE(window.optLCD0(1).Value());
    EXPECT_TRUE(window.cboAlias(1).Enabled());
}

// The warning needs entries that no button can reach. An empty list closes quietly, and in every
// case the window does close, warned or not.
TEST_F(PhoneListWindowTest, CloseWarnsWhenThePhoneListCannotWork) {
    const struct {
        const char* name;
        ModeImage image;
        bool warned;
    } cases[] = {
        {"no Phone Repertoire button", ThreeEntries(), true},
        {"no entries", PhoneImage(Model::Mobile150, {}), false},
        {"a Phone Repertoire button and mode 1's phone system",
         [] {
             // Starts from the image of the first case and adds just the button, so the button
             // alone accounts for the missing warning.
             ModeImage image = ThreeEntries();
             mode_test::WithOptionButton(image, 0x0C);
             return image;
         }(),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        PhoneListWindow& window = OpenPhoneList(c.image);
        Click(window.cmdOK);
        EXPECT_FALSE(PhoneListLoaded());
        ASSERT_EQ(boxes.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(boxes[0].caption, "Warning!!");
            // Only this phrase is checked, so the rest of the warning may be reworded freely.
            EXPECT_NE(boxes[0].text.find("Phone Repertoire via Radio-Wide OPTION Button"),
                      std::string::npos);
        }
    }
}

}  // namespace
}  // namespace phone_test
