// FlushDisplay: a status text set just before a blocking call is drawn at once, and nothing
// else that waits for the event loop runs.
#include <gtest/gtest.h>
#include <QTest>

#include "toolkit/display.h"
#include "toolkit/label.h"
#include "toolkit/posted_work.h"
#include "toolkit/text_box.h"
#include "paint_counter.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

// Shows a label and a text box in an exposed window and counts the paint events that follow a new
// text in each. Before the text is set, a PostedWork item and a queued Qt call are left waiting,
// so a flush that ran the event loop would show itself by setting their flags. The processEvents
// call at the end of each pass then proves that both were really pending.
TEST(ToolkitDisplay, FlushDrawsNewTextsAndRunsNothingElse) {
    toolkit::Window window;
    toolkit::Label status{window};
    toolkit::TextBox message{window};
    status.setGeometry(0, 0, 200, 20);
    message.setGeometry(0, 30, 200, 24);
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Drains what showing the window left in the queue, so the counters below see no paint from
    // it.
    QCoreApplication::processEvents();

    const struct {
        const char* name;
        toolkit::Control& control;
    } cases[] = {{"label", status}, {"text box", message}};
    for (const auto& c : cases) {
        PaintCounter counter;
        c.control.Widget().installEventFilter(&counter);
        bool posted = false;
        bool queued = false;
        toolkit::PostedWork::Instance().Post([&posted] { posted = true; });
        QMetaObject::invokeMethod(
            &window, [&queued] { queued = true; }, Qt::QueuedConnection);

        c.control.SetText("Reading radio...");
        EXPECT_EQ(counter.paints, 0) << c.name << ": not drawn by setting alone";
        toolkit::FlushDisplay();
        EXPECT_GE(counter.paints, 1) << c.name;
        EXPECT_FALSE(posted) << c.name;
        EXPECT_FALSE(queued) << c.name;

        QCoreApplication::processEvents();
        EXPECT_TRUE(posted) << c.name;
        EXPECT_TRUE(queued) << c.name;
        c.control.Widget().removeEventFilter(&counter);
    }
}

}  // namespace
}  // namespace toolkit_test
