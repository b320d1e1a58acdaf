// The mouse pointer of windows and controls: default or hourglass, drawn before control returns.
#include <gtest/gtest.h>
#include <QTest>

#include "toolkit/command_button.h"
#include "paint_counter.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

// Sets the pointer on a window and on a button inside it, then compares the toolkit's value with
// the cursor Qt holds. A second test counts paint events to show that the setter repaints before
// it returns. Both wait for the window to be exposed first, since Qt does not paint a window that
// is not.
TEST(ToolkitMousePointer, HourglassAndDefaultPerWindowAndControl) {
    toolkit::Window window;
    toolkit::CommandButton button(window);
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        const char* name;
        // A reference to the common base lets both rows run through the same Control calls.
        toolkit::Control& control;
    } cases[] = {{"window", window}, {"button", button}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.control.MousePointer(), toolkit::Pointer::Default) << c.name;
        c.control.SetMousePointer(toolkit::Pointer::Hourglass);
        EXPECT_EQ(c.control.MousePointer(), toolkit::Pointer::Hourglass) << c.name;
        EXPECT_EQ(c.control.Widget().cursor().shape(), Qt::WaitCursor) << c.name;
        c.control.SetMousePointer(toolkit::Pointer::Default);
        EXPECT_EQ(c.control.MousePointer(), toolkit::Pointer::Default) << c.name;
        EXPECT_EQ(c.control.Widget().cursor().shape(), Qt::ArrowCursor) << c.name;
    }
}

TEST(ToolkitMousePointer, SettingItRepaintsWithoutTheEventLoop) {
    toolkit::Window window;
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter;
    // Installed after the exposure wait, so paints caused by showing the window do not count. The
    // filter lets events pass on.
    window.installEventFilter(&counter);
    window.SetMousePointer(toolkit::Pointer::Hourglass);
    EXPECT_GE(counter.paints, 1);  // before any return to the event loop
    window.removeEventFilter(&counter);
}

}  // namespace
}  // namespace toolkit_test
