// Spin buttons: SpinUp and SpinDown from arrow clicks (repeated while held) and from the Up and
// Down keys; a click takes the focus first; a switched-off button raises nothing.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>
#include <QToolButton>

#include "toolkit/spin_button.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

// Each test starts with the window active, the focus in the text box and an empty log. Both
// controls write to the same log, which makes the order of events between them visible.
class ToolkitSpinButton : public testing::Test {
protected:
    void SetUp() override {
        box.setGeometry(10, 10, 80, 24);
        spin.setGeometry(90, 10, 16, 24);
        spin.SpinUp.Connect([this] { log.push_back("SpinUp"); });
        spin.SpinDown.Connect([this] { log.push_back("SpinDown"); });
        spin.GotFocus.Connect([this] { log.push_back("spin.GotFocus"); });
        box.LostFocus.Connect([this] { log.push_back("box.LostFocus"); });
        window.Show();
        // Focus events need an active window. If it does not become active, the failure here keeps
        // the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box.SetFocus();
        log.clear();
    }

    toolkit::Window window;
    toolkit::TextBox box{window};
    toolkit::SpinButton spin{window};
    Log log;
};

TEST_F(ToolkitSpinButton, ArrowClicksTakeTheFocusThenSpin) {
    QTest::mouseClick(&spin.UpArrow(), Qt::LeftButton);
    QTest::mouseClick(&spin.DownArrow(), Qt::LeftButton);
    QTest::mouseClick(&spin.UpArrow(), Qt::LeftButton);
    // Only the first click finds the focus in the box, so the focus pair appears once, ahead of
    // the first spin.
    EXPECT_EQ(log, (Log{"box.LostFocus", "spin.GotFocus", "SpinUp", "SpinDown", "SpinUp"}));
    EXPECT_TRUE(spin.hasFocus());
}

TEST_F(ToolkitSpinButton, UpAndDownKeysSpin) {
    spin.SetFocus();
    log.clear();
    // Left stands for a key the button does not use and must leave the log empty.
    const struct {
        Qt::Key key;
        Log events;
    } cases[] = {{Qt::Key_Up, {"SpinUp"}}, {Qt::Key_Down, {"SpinDown"}}, {Qt::Key_Left, {}}};
    for (const auto& c : cases) {
        log.clear();
        QTest::keyClick(&spin, c.key);
        EXPECT_EQ(log, c.events) << c.key;
    }
}

TEST_F(ToolkitSpinButton, AHeldArrowRepeats) {
    QTest::mousePress(&spin.DownArrow(), Qt::LeftButton);
    // Waits out the delay before repeating and three intervals more. Only two events are asked
    // for, because timers may fire late on a busy machine.
    QTest::qWait(spin.DownArrow().autoRepeatDelay() + 3 * spin.DownArrow().autoRepeatInterval());
    QTest::mouseRelease(&spin.DownArrow(), Qt::LeftButton);
    const auto downs = std::count(log.begin(), log.end(), "SpinDown");
    EXPECT_GE(downs, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "SpinUp"), 0);
}

TEST_F(ToolkitSpinButton, SwitchedOffRaisesNothing) {
    spin.SetEnabled(false);
    QTest::mouseClick(&spin.UpArrow(), Qt::LeftButton);
    QTest::keyClick(&spin, Qt::Key_Down);
    // An empty log also proves that the click did not take the focus, since box.LostFocus would be
    // in it.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(spin.Enabled());
}

}  // namespace
}  // namespace toolkit_test
