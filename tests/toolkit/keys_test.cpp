// The key protocol of text boxes and editable combo boxes, typed through real key events.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "test_form.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

// Types real key events into a text box and an editable combo box and compares the final text and
// the exact order of events with a table. One template, TypeKeys, plays each row for both kinds of
// box, so they must follow the same protocol. A KeyPress or KeyDown handler gets the code by
// reference and can replace it or set it to 0 to drop the key. The paste tests at the end check
// that pasted characters pass through the same KeyPress handler.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct KeyCase {
    const char* name;
    const char* initial;  // set from code, caret at 0
    // Reached by pressing Right this many times after the text is set.
    int caret;
    // 0 sets no limit, as the rows that type into a box with 0 show.
    int maxLength;
    std::function<void(int&)> onPress;      // empty: keep every key
    std::function<void(int&, int)> onDown;  // empty: keep every key
    std::vector<Key> keys;
    const char* text;  // afterwards
    // Written as "KeyPress code", "KeyDown code/shift", "KeyUp code/shift" or "Change".
    Log events;
};

// Characters, Backspace and Ctrl with a letter arrive as KeyPress: b is 98, Backspace 8, Ctrl+C 3.
// Delete, arrows, paging and function keys raise KeyDown and KeyUp instead, with 1 after the slash
// when Shift is held: Shift+F3 is 114/1. Change stands between the two for Delete, as the text
// changes on the way down.
const KeyCase kKeys[] = {
    {"CharacterIsInsertedAtTheCaret",
     "ac",
     1,
     0,
     nullptr,
     nullptr,
     {{Qt::Key_B}},
     "abc",
     {"KeyPress 98", "Change"}},
    {"CodeTextPutsTheCaretAtZero",
     "xy",
     0,
     0,
     nullptr,
     nullptr,
     {{Qt::Key_A}},
     "axy",
     {"KeyPress 97", "Change"}},
    {"ReplacedKeyIsInserted",
     "",
     0,
     0,
     [](int& k) { k = 'Z'; },
     nullptr,
     {{Qt::Key_A}},
     "Z",
     {"KeyPress 97", "Change"}},
    {"DroppedKeyLeavesTheText",
     "12",
     2,
     0,
     [](int& k) { k = 0; },
     nullptr,
     {{Qt::Key_A}},
     "12",
     {"KeyPress 97"}},
    {"BackspaceIsCode8AndErases",
     "ab",
     2,
     0,
     nullptr,
     nullptr,
     {{Qt::Key_Backspace}},
     "a",
     {"KeyPress 8", "Change"}},
    {"DroppedBackspaceErasesNothing",
     "ab",
     2,
     0,
     [](int& k) { k = k == 8 ? 0 : k; },
     nullptr,
     {{Qt::Key_Backspace}},
     "ab",
     {"KeyPress 8"}},
    {"CtrlCIsCode3",
     "ab",
     0,
     0,
     nullptr,
     nullptr,
     {{Qt::Key_C, Qt::ControlModifier}},
     "ab",
     {"KeyPress 3"}},
    {"LengthLimitStopsTyping", "ab", 2, 2, nullptr, nullptr, {{Qt::Key_C}}, "ab", {"KeyPress 99"}},
    {"DeleteRaisesKeyDownAndKeyUpNotKeyPress",
     "ab",
     0,
     0,
     nullptr,
     nullptr,
     {{Qt::Key_Delete}},
     "b",
     {"KeyDown 46/0", "Change", "KeyUp 46/0"}},
    {"DiscardedDeleteLeavesTheText",
     "ab",
     0,
     0,
     nullptr,
     [](int& k, int) { k = 0; },
     {{Qt::Key_Delete}},
     "ab",
     {"KeyDown 46/0", "KeyUp 46/0"}},
    {"NavigationAndFunctionKeysHaveTheirNumbers",
     "",
     0,
     0,
     nullptr,
     nullptr,
     {{Qt::Key_PageUp},
      {Qt::Key_PageDown},
      {Qt::Key_Left},
      {Qt::Key_Up},
      {Qt::Key_Right},
      {Qt::Key_Down},
      {Qt::Key_F2},
      {Qt::Key_F3, Qt::ShiftModifier}},
     "",
     {"KeyDown 33/0", "KeyUp 33/0", "KeyDown 34/0", "KeyUp 34/0", "KeyDown 37/0", "KeyUp 37/0",
      "KeyDown 38/0", "KeyUp 38/0", "KeyDown 39/0", "KeyUp 39/0", "KeyDown 40/0", "KeyUp 40/0",
      "KeyDown 113/0", "KeyUp 113/0", "KeyDown 114/1", "KeyUp 114/1"}},
    {"KeptArrowMovesTheCaret",
     "ac",
     0,
     0,
     nullptr,
     nullptr,
     {{Qt::Key_Right}, {Qt::Key_B}},
     "abc",
     {"KeyDown 39/0", "KeyUp 39/0", "KeyPress 98", "Change"}},
};

// GoogleTest finds this by its name and prints the row's name in place of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class ToolkitKeys : public testing::TestWithParam<KeyCase> {};

template <class Box>
void TypeKeys(TestForm& form, Box& box, QWidget& target, const KeyCase& c) {
    form.ShowActive();
    box.SetFocus();
    box.SetText(c.initial);
    box.SetMaxLength(c.maxLength);
    Log log;
    // The code is logged before the row's handler can change it, so ReplacedKeyIsInserted logs 97
    // although Z, code 90, is inserted.
    box.KeyPress.Connect([&](int& k) {
        log.push_back("KeyPress " + std::to_string(k));
        // Calling an empty std::function throws, so rows without a handler are skipped here.
        if (c.onPress)
            c.onPress(k);
    });
    box.KeyDown.Connect([&](int& k, int shift) {
        log.push_back("KeyDown " + std::to_string(k) + "/" + std::to_string(shift));
        if (c.onDown)
            c.onDown(k, shift);
    });
    box.KeyUp.Connect([&](int k, int shift) {
        log.push_back("KeyUp " + std::to_string(k) + "/" + std::to_string(shift));
    });
    box.Change.Connect([&] { log.push_back("Change"); });
    // The handlers are already connected, so a row whose onDown drops keys must keep caret at 0;
    // otherwise its arrows would be dropped too.
    for (int i = 0; i < c.caret; ++i) {
        QTest::keyClick(&target, Qt::Key_Right);
    }
    // Removes the KeyDown and KeyUp of the arrows and the Change events of the setup.
    log.clear();
    for (const Key& key : c.keys) {
        QTest::keyClick(&target, key.key, key.modifiers);
    }
    EXPECT_EQ(box.Text(), c.text);
    EXPECT_EQ(log, c.events);
}

TEST_P(ToolkitKeys, TextBox) {
    TestForm form;
    TypeKeys(form, form.text, form.text, GetParam());
}

TEST_P(ToolkitKeys, EditableComboBox) {
    TestForm form;
    TypeKeys(form, form.editable, form.editable, GetParam());
}

// The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, ToolkitKeys, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ToolkitKeysPaste, PasteOffersEveryCharacterToKeyPress) {
    TestForm form;
    form.ShowActive();
    form.text.SetFocus();
    QApplication::clipboard()->setText("a1b2");
    std::string offered;
    form.text.KeyPress.Connect([&](int& k) {
        offered += static_cast<char>(k);
        // The digits are offered but refused, so a1b2 arrives as ab.
        if (k >= '0' && k <= '9')
            k = 0;  // a filter that refuses digits
    });
    QTest::keyClick(&form.text, Qt::Key_V, Qt::ControlModifier);
    // Ctrl+V is itself a key with code 22, hex 16, and is offered before the clipboard's
    // characters.
    EXPECT_EQ(offered, std::string("\x16") + "a1b2");
    EXPECT_EQ(form.text.Text(), "ab");
}

TEST(ToolkitKeysPaste, DroppedCtrlVPastesNothing) {
    TestForm form;
    form.ShowActive();
    form.text.SetFocus();
    QApplication::clipboard()->setText("abc");
    // Dropping code 22 stops the paste before a single character is offered.
    form.text.KeyPress.Connect([](int& k) { k = k == 22 ? 0 : k; });
    QTest::keyClick(&form.text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.text.Text(), "");
}

TEST(ToolkitKeysPaste, ShiftInsertOffersEveryCharacterToKeyPress) {
    TestForm form;
    form.ShowActive();
    form.text.SetFocus();
    QApplication::clipboard()->setText("a1b2");
    std::string offered;
    form.text.KeyPress.Connect([&](int& k) {
        offered += static_cast<char>(k);
        if (k >= '0' && k <= '9')
            k = 0;
    });
    QTest::keyClick(&form.text, Qt::Key_Insert, Qt::ShiftModifier);
    // Unlike Ctrl+V, Shift+Insert offers no code of its own first.
    EXPECT_EQ(offered, "a1b2");
    EXPECT_EQ(form.text.Text(), "ab");
}

TEST(ToolkitKeysPaste, MiddleButtonPastesNothing) {
    TestForm form;
    form.ShowActive();
    QApplication::clipboard()->setText("abc");
    // Where the platform has a selection clipboard, a middle click normally pastes from it, so
    // both clipboards are filled.
    QApplication::clipboard()->setText("abc", QClipboard::Selection);
    QTest::mouseClick(&form.text, Qt::MiddleButton);
    EXPECT_EQ(form.text.Text(), "");
    // The context menu and dropping are further ways in which text could enter without KeyPress,
    // so both are off.
    EXPECT_EQ(form.text.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(form.text.acceptDrops());
}

}  // namespace
}  // namespace toolkit_test
