// Scroll bars: range ends in either order, refused values, Change per code set, per user step
// and per drag, the bar's own keys and KeyDown, the focus.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>
#include <QVBoxLayout>

#include "toolkit/scroll_bar.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

// Wires up the scroll bar under test and logs what it raises. The text box shares the window so
// that the focus has somewhere to come from. The window is declared first because both controls
// are built on it, and so it is also destroyed after them.
struct BarForm {
    BarForm(Qt::Orientation orientation, int min, int max) : bar(window, orientation) {
        auto* const layout = new QVBoxLayout(&window);  // owned by the window
        layout->addWidget(&text);
        layout->addWidget(&bar);
        bar.SetMin(min);
        bar.SetMax(max);
        bar.SetSmallChange(1);
        bar.SetLargeChange(10);
        // Connected after the range is set, so a value moved by SetMin or SetMax above is not
        // recorded. The handler reads Value() during the event, so each entry also shows that the
        // new value was in place when Change was raised.
        bar.Change.Connect([this] { changes.push_back(bar.Value()); });
        bar.GotFocus.Connect([this] { focus.push_back("bar.GotFocus"); });
        changes.clear();
    }

    toolkit::Window window;
    toolkit::TextBox text{window};
    toolkit::ScrollBar bar;
    std::vector<int> changes;  // the value at each Change
    std::vector<std::string> focus;
};

TEST(ToolkitScrollBar, ValuesOutsideTheRangeAreRefused) {
    // Min may be the larger end: 249 and 5 accept 5 to 249, both ends included, so 250 and 4 are
    // the first values refused on either side. With 127 at both ends, only 127 itself is accepted.
    const struct {
        int min;
        int max;
        int value;
        bool accepted;
    } cases[] = {
        {249, 5, 250, false},  {249, 5, 4, false},     {249, 5, 249, true}, {249, 5, 5, true},
        {249, 5, 100, true},   {0, 127, 128, false},   {0, 127, -1, false}, {0, 127, 127, true},
        {127, 127, 127, true}, {127, 127, 126, false},
    };
    for (const auto& c : cases) {
        BarForm form(Qt::Vertical, c.min, c.max);
        // Read back instead of assumed, because a refused value must leave the bar exactly where
        // it was.
        const int before = form.bar.Value();
        if (c.accepted) {
            EXPECT_NO_THROW(form.bar.SetValue(c.value)) << c.min << ".." << c.max << " " << c.value;
            // Change is not checked here, since an accepted value can be the current one already,
            // as 127 must be in the range 127 to 127.
            EXPECT_EQ(form.bar.Value(), c.value);
        } else {
            EXPECT_THROW(form.bar.SetValue(c.value), std::out_of_range)
                << c.min << ".." << c.max << " " << c.value;
            EXPECT_EQ(form.bar.Value(), before);
            EXPECT_TRUE(form.changes.empty());
        }
    }
}

TEST(ToolkitScrollBar, ChangeOncePerValueSetByCode) {
    BarForm form(Qt::Vertical, 249, 5);
    form.bar.SetValue(100);
    form.bar.SetValue(101);
    form.bar.SetValue(101);  // the same value is no change
    EXPECT_EQ(form.changes, (std::vector<int>{100, 101}));
}

TEST(ToolkitScrollBar, RangeThatDropsTheValueMovesItToTheNearerEnd) {
    BarForm form(Qt::Vertical, 63, 0);
    form.bar.SetValue(50);
    form.changes.clear();
    // The range shrinks from 63..0 to 40..0, so 50 no longer fits. It goes to 40, the end nearer
    // to it, and the move is reported by one Change.
    form.bar.SetMin(40);
    EXPECT_EQ(form.bar.Value(), 40);
    EXPECT_EQ(form.changes, std::vector<int>{40});
}

TEST(ToolkitScrollBar, OwnKeysMoveTowardTheArrowPressed) {
    // The sign of a step depends on which end lies in the key's direction, with Min at the top or
    // left. Up adds 1 when Min is 249 and takes 1 away when Min is 0. Page keys move by the large
    // change of 10 and stop at the end: 245 + 10 would be 255, so the value becomes 249.
    const struct {
        Qt::Orientation orientation;
        int min;
        int max;
        int start;
        Qt::Key key;
        int expected;
    } cases[] = {
        // Vertical, larger value at the top.
        {Qt::Vertical, 249, 5, 100, Qt::Key_Up, 101},
        {Qt::Vertical, 249, 5, 100, Qt::Key_PageUp, 110},
        {Qt::Vertical, 249, 5, 100, Qt::Key_Down, 99},
        {Qt::Vertical, 249, 5, 100, Qt::Key_PageDown, 90},
        {Qt::Vertical, 249, 5, 249, Qt::Key_Up, 249},
        {Qt::Vertical, 249, 5, 245, Qt::Key_PageUp, 249},
        {Qt::Vertical, 249, 5, 5, Qt::Key_Down, 5},
        // Vertical, smaller value at the top.
        {Qt::Vertical, 0, 127, 100, Qt::Key_Up, 99},
        {Qt::Vertical, 0, 127, 100, Qt::Key_PageDown, 110},
        // Horizontal.
        {Qt::Horizontal, 0, 127, 100, Qt::Key_Right, 101},
        {Qt::Horizontal, 0, 127, 100, Qt::Key_Left, 99},
        {Qt::Horizontal, 0, 127, 100, Qt::Key_PageUp, 90},
        {Qt::Horizontal, 0, 127, 100, Qt::Key_PageDown, 110},
        {Qt::Horizontal, 0, 127, 127, Qt::Key_Right, 127},
        {Qt::Horizontal, 0, 127, 122, Qt::Key_PageDown, 127},
    };
    for (const auto& c : cases) {
        BarForm form(c.orientation, c.min, c.max);
        form.bar.SetValue(c.start);
        form.changes.clear();
        // The key goes straight to the bar, so the window need be neither shown nor active.
        QTest::keyClick(&form.bar, c.key);
        EXPECT_EQ(form.bar.Value(), c.expected) << c.min << ".." << c.max << " key " << c.key;
        // A key pressed at the end it points to moves nothing and must raise nothing. Any other
        // step gives a single Change, also a page step cut short by the end.
        const std::vector<int> expected =
            c.expected == c.start ? std::vector<int>{} : std::vector<int>{c.expected};
        EXPECT_EQ(form.changes, expected) << c.min << ".." << c.max << " key " << c.key;
    }
}

TEST(ToolkitScrollBar, KeyDownSeesTheKeyAndMayDiscardIt) {
    BarForm form(Qt::Vertical, 249, 5);
    form.bar.SetValue(100);
    form.changes.clear();
    std::vector<int> keys;
    // The key comes by reference, and setting it to 0 keeps the bar from acting on it. Up arrives
    // as 38, not as the Qt key value, and Shift as 1.
    form.bar.KeyDown.Connect([&keys](int& key, int shift) {
        keys.push_back(key);
        keys.push_back(shift);
        key = 0;
    });
    QTest::keyClick(&form.bar, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(keys, (std::vector<int>{38, 1}));
    EXPECT_EQ(form.bar.Value(), 100);
    EXPECT_TRUE(form.changes.empty());
}

TEST(ToolkitScrollBar, ChangeOncePerUserStep) {
    BarForm form(Qt::Vertical, 249, 5);
    form.bar.SetValue(100);
    form.window.SetVisible(true);
    // Sized after the window is shown, so that the layout does not replace the size. At a height
    // of 200, a click at y 195 lands on the bottom arrow.
    form.bar.resize(20, 200);
    form.changes.clear();
    // The arrow at the bottom steps toward the bottom end, Max.
    QTest::mouseClick(&form.bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 195));
    QTest::mouseClick(&form.bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 195));
    EXPECT_EQ(form.changes, (std::vector<int>{99, 98}));
}

TEST(ToolkitScrollBar, DragChangesOnceWhenLetGo) {
    BarForm form(Qt::Horizontal, 0, 127);
    // Holding the slider down stands for a drag in progress: positions 50 and 60 pass without a
    // Change, and letting go reports only the last one.
    form.bar.setSliderDown(true);
    form.bar.setSliderPosition(50);
    form.bar.setSliderPosition(60);
    EXPECT_TRUE(form.changes.empty());
    form.bar.setSliderDown(false);
    EXPECT_EQ(form.changes, std::vector<int>{60});
    EXPECT_EQ(form.bar.Value(), 60);
}

TEST(ToolkitScrollBar, BarTakesTheFocus) {
    BarForm form(Qt::Vertical, 249, 5);
    form.window.SetVisible(true);
    form.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
    form.text.SetFocus();
    // Drops focus events from showing and activating the window, so the log holds only what Tab
    // causes.
    form.focus.clear();
    QTest::keyClick(&form.text, Qt::Key_Tab);
    EXPECT_EQ(form.focus, std::vector<std::string>{"bar.GotFocus"});
    EXPECT_TRUE(form.bar.hasFocus());
}

}  // namespace
}  // namespace toolkit_test
