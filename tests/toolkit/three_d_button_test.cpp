// 3-D command buttons: Click from the user and from Press, never when switched off; caption or
// picture; MouseDown and MouseMove with buttons, Shift state and position.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>

#include "platform/window.h"
#include "toolkit/picture_box.h"
#include "toolkit/registry.h"
#include "toolkit/three_d_button.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

// A button in a picture box in a window, with its events written to one log. The members are
// declared parent first: each child needs its parent at construction and is destroyed before it.
struct ToolBar {
    ToolBar() {
        button.setGeometry(10, 10, 60, 40);
        window.SetVisible(true);
        button.Click.Connect([this] { log.push_back("Click"); });
        // Makes a handler that writes its name, the buttons, the Shift state and the position, as
        // in "Down 1 0 5,6". The name is kept as a bare pointer, which works because the callers
        // pass string literals.
        const auto logger = [this](const char* name) {
            return [this, name](int buttons, int shift, int x, int y) {
                log.push_back(std::string(name) + " " + std::to_string(buttons) + " " +
                              std::to_string(shift) + " " + std::to_string(x) + "," +
                              std::to_string(y));
            };
        };
        button.MouseDown.Connect(logger("Down"));
        button.MouseMove.Connect(logger("Move"));
    }

    // Sends the move straight to the button, so the held buttons and modifiers are exactly those
    // given, whatever the real mouse does. sendEvent delivers before it returns, so the log can be
    // read at once.
    void Move(QPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), button.mapToGlobal(QPointF(at)),
                         Qt::NoButton, held, modifiers);
        QCoreApplication::sendEvent(&button, &move);
    }

    toolkit::Window window;
    toolkit::PictureBox bar{window};
    toolkit::ThreeDButton button{bar};
    std::vector<std::string> log;
};

TEST(ToolkitThreeDButton, IsACommandButtonInTheChildWalk) {
    ToolBar form;
    // The button is registered under the ordinary command button kind, so code that walks the
    // children by handle sees no separate kind for it.
    EXPECT_EQ(toolkit::ControlRegistry::Instance().Kind(form.button.Handle()),
              platform::ControlKind::CommandButton);
    EXPECT_EQ(platform::FirstChild(form.bar.Handle()), form.button.Handle());
    form.button.SetText("&Mode");
    EXPECT_EQ(form.button.Text(), "&Mode");
    EXPECT_EQ(platform::GetWindowText(form.button.Handle(), 20), "&Mode");
}

TEST(ToolkitThreeDButton, ClicksOnlyWhenEnabledAndShown) {
    ToolBar form;
    const struct {
        const char* name;
        bool enabled;
        bool visible;
        std::vector<std::string> expected;
    } cases[] = {
        {"enabled", true, true, {"Down 1 0 5,6", "Click", "Click"}},
        {"disabled", false, true, {}},
        {"hidden", true, false, {}},  // Press only
    };
    for (const auto& c : cases) {
        form.button.SetEnabled(c.enabled);
        form.button.SetVisible(c.visible);
        // Cleared after the state changes, so that only the click and the Press below count.
        form.log.clear();
        if (c.visible) {  // a hidden button cannot be clicked at all
            QTest::mouseClick(&form.button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
        }
        // In the enabled row the mouse gives "Down" and the first "Click", and Press adds the
        // second "Click" without a "Down". In the hidden row Press is the only attempt.
        form.button.Press();
        EXPECT_EQ(form.log, c.expected) << c.name;
    }
}

TEST(ToolkitThreeDButton, ShowsAPicture) {
    ToolBar form;
    QPixmap picture(24, 20);
    picture.fill(Qt::green);
    form.button.SetPicture(picture);
    EXPECT_FALSE(form.button.icon().isNull());
    EXPECT_EQ(form.button.iconSize(), QSize(24, 20));
    // A null pixmap takes the picture away again.
    form.button.SetPicture(QPixmap());
    EXPECT_TRUE(form.button.icon().isNull());
}

TEST(ToolkitThreeDButton, MouseEventsCarryButtonShiftAndPosition) {
    ToolBar form;
    form.Move({12, 13}, Qt::NoButton, Qt::NoModifier);
    // Left counts 1 and middle 4, so the two together are logged as 5; Shift alone is logged as 1.
    form.Move({3, 4}, Qt::LeftButton | Qt::MiddleButton, Qt::ShiftModifier);
    QTest::mousePress(&form.button, Qt::RightButton, Qt::ControlModifier, QPoint(7, 8));
    QTest::mouseRelease(&form.button, Qt::RightButton, Qt::ControlModifier, QPoint(7, 8));
    // The right button and Ctrl are each logged as 2. The release adds no entry, and a right press
    // raises no Click.
    EXPECT_EQ(form.log,
              (std::vector<std::string>{"Move 0 0 12,13", "Move 5 1 3,4", "Down 2 2 7,8"}));
}

}  // namespace
}  // namespace toolkit_test
