// GotFocus and LostFocus: user and program moves raise them, old control first; other focus
// traffic does not.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>

#include "test_form.h"
#include "toolkit/focus.h"

namespace toolkit_test {
namespace {

using Log = std::vector<std::string>;

// Moves the focus by code, Tab key, mouse and Enter and compares the events with the log that the
// form keeps. Every test starts with the form active, the focus in text and an empty log; the log
// is cleared last because the first SetFocus may itself raise events. The later tests take the
// focus away by hiding, disabling or another window, and there the log must stay empty.
class ToolkitFocus : public testing::Test {
protected:
    void SetUp() override {
        form.ShowActive();
        form.text.SetFocus();
        form.log.clear();
    }
    TestForm form;
};

TEST_F(ToolkitFocus, ProgramMoveRaisesLostFocusOfTheOldControlFirst) {
    form.other.SetFocus();
    EXPECT_EQ(form.log, (Log{"text.LostFocus", "other.GotFocus"}));
    form.other.SetFocus();
    EXPECT_EQ(form.log.size(), 2u) << "no events for the control that has the focus";
}

TEST_F(ToolkitFocus, TabKeyMoveRaisesTheEvents) {
    QTest::keyClick(&form.text, Qt::Key_Tab);
    EXPECT_EQ(form.log, (Log{"text.LostFocus", "other.GotFocus"}));
}

TEST_F(ToolkitFocus, ProgramTabMoveGoesToTheNextControl) {
    // The argument is the direction: true goes on to other, false comes back to text.
    toolkit::FocusTracker::Instance().MoveNext(true);
    EXPECT_EQ(form.log, (Log{"text.LostFocus", "other.GotFocus"}));
    toolkit::FocusTracker::Instance().MoveNext(false);
    EXPECT_EQ(form.log,
              (Log{"text.LostFocus", "other.GotFocus", "other.LostFocus", "text.GotFocus"}));
}

TEST_F(ToolkitFocus, MouseMoveRaisesTheEvents) {
    UserClick(form.check);
    EXPECT_EQ(form.log, (Log{"text.LostFocus", "check.GotFocus", "check.Click"}));
}

TEST_F(ToolkitFocus, EnterMovesTheFocusAfterTheKeyHandler) {
    form.text.SetEnterMovesFocus(true);
    // Writes to the form's own log, so the place of the key among the focus events can be checked.
    // Return arrives as code 13.
    form.text.KeyPress.Connect(
        [this](int& k) { form.log.push_back("text.KeyPress " + std::to_string(k)); });
    QTest::keyClick(&form.text, Qt::Key_Return);
    EXPECT_EQ(form.log, (Log{"text.KeyPress 13", "text.LostFocus", "other.GotFocus"}));
}

TEST_F(ToolkitFocus, EnterDroppedByTheHandlerStays) {
    form.text.SetEnterMovesFocus(true);
    // A code set to 0 drops the key, and with it the move that Enter would have made.
    form.text.KeyPress.Connect([](int& k) { k = 0; });
    QTest::keyClick(&form.text, Qt::Key_Return);
    EXPECT_TRUE(form.log.empty());
    EXPECT_TRUE(form.text.hasFocus());
}

TEST_F(ToolkitFocus, HidingOrDisablingTheFocusedControlRaisesNothing) {
    form.text.SetVisible(false);
    EXPECT_TRUE(form.log.empty());
    form.other.SetFocus();
    // Moving to other was a program move and may have been logged; only the disabling counts from
    // here.
    form.log.clear();
    form.other.SetEnabled(false);
    EXPECT_TRUE(form.log.empty());
}

TEST_F(ToolkitFocus, AnotherWindowTakingAndReturningTheFocusRaisesNothing) {
    // A plain Qt window, so the activation leaves the form altogether. When it returns, text must
    // still have the focus without a new GotFocus.
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.close();
    form.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
    EXPECT_TRUE(form.text.hasFocus());
    EXPECT_TRUE(form.log.empty());
}

}  // namespace
}  // namespace toolkit_test
