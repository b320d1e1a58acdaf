// The timer: one Tick per interval while enabled, none while disabled.
#include <gtest/gtest.h>
#include <QTest>

#include "toolkit/timer.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

TEST(ToolkitTimer, TicksOncePerSecondWhileEnabled) {
    toolkit::Window window;
    toolkit::Timer timer(window);
    int ticks = 0;
    timer.Tick.Connect([&ticks] { ++ticks; });
    timer.SetInterval(1000);
    // The checks at about 800 and 1400 ms lie on either side of the first tick at 1000 ms and
    // before a second at 2000 ms.
    QTest::qWait(800);
    EXPECT_EQ(ticks, 0);
    QTest::qWait(600);
    EXPECT_EQ(ticks, 1);
    timer.SetEnabled(false);
    // This wait passes the 2000 ms mark, where a timer still running would tick again.
    QTest::qWait(1200);
    EXPECT_EQ(ticks, 1);
}

TEST(ToolkitTimer, NoTickWithoutAnInterval) {
    toolkit::Window window;
    toolkit::Timer timer(window);
    int ticks = 0;
    timer.Tick.Connect([&ticks] { ++ticks; });
    timer.SetEnabled(true);
    QTest::qWait(300);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace toolkit_test
