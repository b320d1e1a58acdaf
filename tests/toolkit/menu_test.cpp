// Menus: captions, check marks, enabled and visible states, function-key shortcuts.
#include <stdexcept>

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "toolkit/keys.h"
#include "toolkit/mdi_frame.h"
#include "toolkit/menu.h"

namespace toolkit_test {
namespace {

// A fresh frame with one menu and two items serves each test, and the items' Click signals feed
// two counters. Simulated key presses go to the frame, which has to be shown and active first
// because Qt matches window shortcuts in the active window. Other tests trigger the QAction behind
// an item directly, which needs no keyboard focus. Property tests compare the toolkit's own answer
// with the state of the Qt action, so the two views have to agree.
class ToolkitMenu : public testing::Test {
protected:
    ToolkitMenu() {
        view.SetCaption("&View");
        item.SetCaption("Mode");
        other.SetCaption("Get/Save");
        item.Click.Connect([this] { ++clicks; });
        other.Click.Connect([this] { ++otherClicks; });
        // Plain F3 is a key that no row of the shortcut table presses, so otherClicks staying at 0
        // shows that a press does not reach the wrong item.
        other.SetShortcut({3, 0});
        frame.Show();
        // ASSERT macros return from the enclosing function, which a constructor does not allow,
        // hence EXPECT here.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
        QCoreApplication::processEvents();
    }

    // Members are built in this order: the menu needs the frame's menu bar and the items need the
    // menu. Destruction runs the other way round.
    toolkit::MdiFrame frame;
    toolkit::Menu view{frame.MenuBar()};
    toolkit::MenuItem item{view};
    toolkit::MenuItem other{view};
    int clicks = 0;
    int otherClicks = 0;
};

TEST_F(ToolkitMenu, FunctionKeyShortcutsRaiseClick) {
    const struct {
        const char* name;
        toolkit::Shortcut shortcut;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    } cases[] = {
        {"F1", {1, 0}, Qt::Key_F1, Qt::NoModifier, 1},
        {"F12", {12, 0}, Qt::Key_F12, Qt::NoModifier, 1},
        {"Shift+F5", {5, toolkit::kShiftMask}, Qt::Key_F5, Qt::ShiftModifier, 1},
        {"Ctrl+F9", {9, toolkit::kCtrlMask}, Qt::Key_F9, Qt::ControlModifier, 1},
        {"F5 pressed with Shift", {5, 0}, Qt::Key_F5, Qt::ShiftModifier, 0},
        {"Shift+F5 pressed plain", {5, toolkit::kShiftMask}, Qt::Key_F5, Qt::NoModifier, 0},
        {"another key", {2, 0}, Qt::Key_F4, Qt::NoModifier, 0},
        {"no shortcut", {0, 0}, Qt::Key_F1, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        item.SetShortcut(c.shortcut);
        // One fixture serves the whole table, so both counters restart for each row. Modifiers
        // have to match in both directions: a plain F5 shortcut ignores Shift+F5, and a Shift+F5
        // shortcut ignores plain F5.
        clicks = otherClicks = 0;
        QTest::keyClick(&frame, c.key, c.modifiers);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(otherClicks, 0) << c.name;
    }
}

TEST_F(ToolkitMenu, DisabledOrHiddenItemsShortcutRaisesNoClick) {
    const struct {
        const char* name;
        bool enabled;
        bool visible;
        int clicks;
    } cases[] = {
        {"enabled and visible", true, true, 1},
        {"disabled", false, true, 0},
        {"hidden", true, false, 0},
        {"hidden and disabled", false, false, 0},
    };
    item.SetShortcut({5, 0});
    for (const auto& c : cases) {
        item.SetEnabled(c.enabled);
        item.SetVisible(c.visible);
        clicks = 0;
        QTest::keyClick(&frame, Qt::Key_F5);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        // The two settings are independent: in the "hidden" row Enabled() still reads true
        // although the shortcut is dead.
        EXPECT_EQ(item.Enabled(), c.enabled) << c.name;
        EXPECT_EQ(item.Visible(), c.visible) << c.name;
    }
}

TEST_F(ToolkitMenu, ChoosingTheItemRaisesClick) {
    item.Action().trigger();
    EXPECT_EQ(clicks, 1);
    item.SetEnabled(false);
    // Triggering a disabled action does nothing, so the count stays at the 1 from the first
    // trigger.
    item.Action().trigger();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ToolkitMenu, CheckMarkReadsBackAndChangesOnlyFromCode) {
    EXPECT_FALSE(item.Checked());
    item.SetChecked(true);
    EXPECT_TRUE(item.Checked());
    EXPECT_TRUE(item.Action().isChecked());
    // Qt flips a checkable action by itself when it is triggered. The mark has to survive that,
    // since the program's own code decides about it.
    item.Action().trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(item.Checked());
    EXPECT_TRUE(item.Action().isChecked());
    // A handler that toggles the mark, as a View item does.
    item.Click.Connect([this] { item.SetChecked(!item.Checked()); });
    item.Action().trigger();
    EXPECT_FALSE(item.Checked());
    EXPECT_FALSE(item.Action().isChecked());
}

TEST_F(ToolkitMenu, AnItemIsCheckableOnceGivenTheMark) {
    EXPECT_FALSE(item.Action().isCheckable());
    // Clearing a mark that was never set leaves the action plain. The first SetChecked(true) makes
    // it checkable, and it stays so after the mark is cleared again.
    item.SetChecked(false);
    item.Action().trigger();
    EXPECT_FALSE(item.Action().isCheckable());
    EXPECT_FALSE(item.Checked());
    item.SetChecked(true);
    EXPECT_TRUE(item.Action().isCheckable());
    item.SetChecked(false);
    EXPECT_TRUE(item.Action().isCheckable());
    EXPECT_FALSE(item.Action().isChecked());
    EXPECT_FALSE(other.Action().isCheckable());
}

TEST_F(ToolkitMenu, CaptionsAndMenuStatesReadBack) {
    EXPECT_EQ(view.Caption(), "&View");
    EXPECT_EQ(item.Caption(), "Mode");
    // The caption is held as single-byte text, where F6 is the o with umlaut, and reads back byte
    // for byte. The Qt action has to receive the same letter as Unicode.
    item.SetCaption("Sch\xF6n");
    EXPECT_EQ(item.Caption(), "Sch\xF6n");
    EXPECT_EQ(item.Action().text(), QString::fromUtf8("Sch\u00F6n"));
    EXPECT_TRUE(view.Enabled());
    view.SetEnabled(false);
    EXPECT_FALSE(view.Enabled());
    EXPECT_FALSE(view.Widget().menuAction()->isEnabled());
    view.SetVisible(false);
    EXPECT_FALSE(view.Visible());
    EXPECT_FALSE(view.Widget().menuAction()->isVisible());
}

TEST_F(ToolkitMenu, ShortcutOutsideTheFunctionKeysIsAnError) {
    // Keys 1 to 12 are function keys and 0 means no shortcut, so 13 and -1 are the nearest values
    // outside the range.
    EXPECT_THROW(item.SetShortcut({13, 0}), std::invalid_argument);
    EXPECT_THROW(item.SetShortcut({-1, 0}), std::invalid_argument);
}

}  // namespace
}  // namespace toolkit_test
