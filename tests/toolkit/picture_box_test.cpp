// Picture boxes: a container in the child walk whose option buttons form a group, and its mouse
// events with button, Shift state and position.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include "platform/window.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/registry.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

using platform::Hwnd;

// Places option buttons inside and beside a picture box to check the child walk and the grouping,
// then feeds mouse events to a box and compares the text its handlers log. Presses, releases and
// moves share one log, which is emptied before each case. Comparing the whole log therefore also
// catches events that should not have come.
TEST(ToolkitPictureBox, HoldsControlsAndGroupsItsOptionButtons) {
    toolkit::Window window;
    toolkit::OptionButton outside{window};
    toolkit::PictureBox box{window};
    toolkit::OptionButton a{box};
    toolkit::OptionButton b{box};
    const auto& host = toolkit::ControlRegistry::Instance();
    EXPECT_EQ(host.Kind(box.Handle()), platform::ControlKind::PictureBox);
    // The window's walk meets the outer option button and then the box, in creation order. The two
    // inner buttons appear one level down, under the box.
    EXPECT_EQ(platform::FirstChild(window.Handle()), outside.Handle());
    EXPECT_EQ(platform::NextSibling(outside.Handle()), box.Handle());
    EXPECT_EQ(platform::FirstChild(box.Handle()), a.Handle());
    EXPECT_EQ(platform::NextSibling(a.Handle()), b.Handle());
    EXPECT_EQ(a.parentWidget(), &box);

    // Setting a leaves the outer button on because it belongs to another group, while setting b
    // turns a off within the box.
    outside.SetValue(true);
    a.SetValue(true);
    b.SetValue(true);
    EXPECT_TRUE(outside.Value());
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
}

TEST(ToolkitPictureBox, MouseEventsCarryButtonShiftAndPosition) {
    toolkit::Window window;
    toolkit::PictureBox box{window};
    // The size puts each test position inside the box, up to x = 99 and y = 70.
    box.resize(100, 80);
    window.SetVisible(true);
    std::vector<std::string> log;
    // Makes a handler that adds one line per event, such as "Down 2 1 30,5" for name, button,
    // shift and position. It keeps only the name pointer, which is fine for the string literals
    // passed below.
    const auto logger = [&log](const char* name) {
        return [&log, name](int button, int shift, int x, int y) {
            log.push_back(std::string(name) + " " + std::to_string(button) + " " +
                          std::to_string(shift) + " " + std::to_string(x) + "," +
                          std::to_string(y));
        };
    };
    box.MouseDown.Connect(logger("Down"));
    box.MouseUp.Connect(logger("Up"));
    box.MouseMove.Connect(logger("Move"));

    // Buttons are numbered left 1, right 2, middle 4. Shift counts 1, Ctrl 2 and Alt 4, so Ctrl
    // with Alt gives 6.
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        QPoint at;
        std::vector<std::string> expected;
    } cases[] = {
        {Qt::LeftButton, Qt::NoModifier, {10, 20}, {"Down 1 0 10,20", "Up 1 0 10,20"}},
        {Qt::RightButton, Qt::ShiftModifier, {30, 5}, {"Down 2 1 30,5", "Up 2 1 30,5"}},
        {Qt::MiddleButton,
         Qt::ControlModifier | Qt::AltModifier,
         {7, 70},
         {"Down 4 6 7,70", "Up 4 6 7,70"}},
    };
    for (const auto& c : cases) {
        log.clear();
        QTest::mousePress(&box, c.button, c.modifiers, c.at);
        QTest::mouseRelease(&box, c.button, c.modifiers, c.at);
        EXPECT_EQ(log, c.expected);
    }

    // A press reports the one button that changed, but a move reports the sum of those held: left
    // and right together give 1 + 2 = 3, and none gives 0.
    const struct {
        Qt::MouseButtons held;
        Qt::KeyboardModifiers modifiers;
        QPoint at;
        std::string expected;
    } moves[] = {
        {Qt::NoButton, Qt::NoModifier, {40, 41}, "Move 0 0 40,41"},
        {Qt::LeftButton | Qt::RightButton, Qt::ShiftModifier, {3, 4}, "Move 3 1 3,4"},
        {Qt::MiddleButton, Qt::AltModifier, {99, 0}, "Move 4 4 99,0"},
    };
    for (const auto& m : moves) {
        log.clear();
        // The event is built by hand because QTest::mouseMove takes neither held buttons nor
        // modifiers. Qt expects NoButton as the changed button of a move, with the held ones
        // passed separately.
        QMouseEvent move(QEvent::MouseMove, QPointF(m.at), box.mapToGlobal(QPointF(m.at)),
                         Qt::NoButton, m.held, m.modifiers);
        // sendEvent delivers before it returns, so the log can be read at once.
        QCoreApplication::sendEvent(&box, &move);
        EXPECT_EQ(log, std::vector<std::string>{m.expected});
    }
}

}  // namespace
}  // namespace toolkit_test
