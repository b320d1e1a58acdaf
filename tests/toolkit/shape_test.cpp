// Shapes: their colour settings, their kind, their absence from the child walk and the focus.
#include <vector>

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>

#include "platform/window.h"
#include "toolkit/check_box.h"
#include "toolkit/frame.h"
#include "toolkit/registry.h"
#include "toolkit/shape.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

using platform::Hwnd;

// Collects the direct children in sibling order. A handle of 0 ends the walk, so a parent without
// children gives an empty list.
std::vector<Hwnd> Walk(Hwnd parent) {
    std::vector<Hwnd> children;
    for (Hwnd child = platform::FirstChild(parent); child != 0;
         child = platform::NextSibling(child)) {
        children.push_back(child);
    }
    return children;
}

TEST(ToolkitShape, ColoursReadBackAsSet) {
    toolkit::Window window;
    toolkit::Shape shape{window};
    EXPECT_EQ(shape.BorderColor(), QColor(Qt::black));
    EXPECT_EQ(shape.FillColor(), QColor(Qt::white));
    const struct {
        QColor border;
        QColor fill;
    } cases[] = {
        {QColor(255, 0, 0), QColor(0, 0, 255)},
        {QColor(0, 128, 0), QColor(255, 255, 0)},
        {QColor(1, 2, 3), QColor(254, 253, 252)},
    };
    // One shape takes all the pairs in turn, and both colours are read only after both are set, so
    // a setter that disturbed the other colour would show.
    for (const auto& c : cases) {
        shape.SetBorderColor(c.border);
        shape.SetFillColor(c.fill);
        EXPECT_EQ(shape.BorderColor(), c.border);
        EXPECT_EQ(shape.FillColor(), c.fill);
    }
}

TEST(ToolkitShape, DrawsTheBorderAroundTheFill) {
    toolkit::Window window;
    toolkit::Shape shape{window};
    shape.resize(20, 10);
    shape.SetBorderColor(QColor(255, 0, 0));
    shape.SetFillColor(QColor(0, 0, 255));
    // Grabbing renders the widget without showing the window. The points are two opposite corners
    // of the 20 by 10 shape and its middle.
    const QImage image = shape.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(19, 9), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(10, 5), QColor(0, 0, 255));
}

TEST(ToolkitShape, IsAShapeLeftOutOfTheChildWalkAndTakesNoFocus) {
    toolkit::Window window;
    toolkit::Shape first{window};
    toolkit::CheckBox check{window};
    toolkit::Frame frame{window};
    toolkit::Shape inFrame{frame};
    toolkit::CheckBox framed{frame};
    // The registry still knows a shape's kind and parent; only the walk passes over it. Each
    // container holds a shape created before its other controls, so the walk must skip a leading
    // shape and still find what follows.
    const auto& host = toolkit::ControlRegistry::Instance();
    EXPECT_EQ(host.Kind(first.Handle()), platform::ControlKind::Shape);
    EXPECT_EQ(host.Parent(inFrame.Handle()), frame.Handle());
    EXPECT_EQ(Walk(window.Handle()), (std::vector<Hwnd>{check.Handle(), frame.Handle()}));
    EXPECT_EQ(Walk(frame.Handle()), (std::vector<Hwnd>{framed.Handle()}));
    EXPECT_EQ(first.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(first.Text(), "");
}

}  // namespace
}  // namespace toolkit_test
