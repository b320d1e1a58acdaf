// Control placement in twips: the nearest pixels, and the twips read back while the control
// stands where they put it.
#include <gtest/gtest.h>

#include "toolkit/frame.h"
#include "toolkit/geometry.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

// Places a frame and a text box inside it in twips, 15 to the pixel, and checks both the pixels Qt
// gets and the twips read back. Rounding loses part of most values, so reading them back exactly
// needs the given twips to be remembered; once a control is moved by pixels, the answer comes from
// its pixels.
class ToolkitGeometry : public testing::Test {
protected:
    toolkit::Window window;
    toolkit::Frame frame{window};
    toolkit::TextBox box{frame};
};

TEST_F(ToolkitGeometry, PlacesOnTheNearestPixelsAndReadsTheTwipsBack) {
    const struct {
        toolkit::TwipRect twips;
        QRect pixels;
    } cases[] = {
        {{120, 340, 9600, 4380}, {8, 23, 640, 292}},
        {{0, 640, 45, 5100}, {0, 43, 3, 340}},
        {{7, 8, 22, 23}, {0, 1, 1, 2}},
    };
    // Rounding goes to the nearest pixel: 340 / 15 = 22.67 gives 23, while 7 / 15 = 0.47 gives 0
    // and 8 / 15 = 0.53 gives 1.
    for (const auto& c : cases) {
        toolkit::SetGeometry(frame, c.twips);
        EXPECT_EQ(frame.geometry(), c.pixels) << c.twips.top;
        EXPECT_EQ(toolkit::Geometry(frame), c.twips) << c.twips.top;
    }
}

TEST_F(ToolkitGeometry, OneSideChangesAloneAndAnotherControlKeepsItsOwn) {
    toolkit::Place(frame, 120, 340, 9600, 4380);
    toolkit::Place(box, 60, 250, 1300, 285);
    // 940 twips are 62.67 pixels, so getting 940 back cannot come from the pixel position, which
    // would read 945.
    toolkit::SetTop(frame, 940);
    toolkit::SetHeight(frame, 5400);
    toolkit::SetLeft(box, 75);
    toolkit::SetWidth(box, 1000);
    EXPECT_EQ(toolkit::Geometry(frame), (toolkit::TwipRect{120, 940, 9600, 5400}));
    EXPECT_EQ(toolkit::Left(box), 75);
    EXPECT_EQ(toolkit::Top(box), 250);
    EXPECT_EQ(toolkit::Width(box), 1000);
    EXPECT_EQ(toolkit::Height(box), 285);
}

TEST_F(ToolkitGeometry, AControlMovedByPixelsReadsItsPixels) {
    toolkit::Place(frame, 120, 340, 9600, 4380);
    // Now the pixels count: 10 * 15 = 150 and 30 * 15 = 450.
    frame.move(10, 30);
    EXPECT_EQ(toolkit::Geometry(frame), (toolkit::TwipRect{150, 450, 9600, 4380}));
    // Never placed in twips.
    box.setGeometry(2, 3, 40, 20);
    EXPECT_EQ(toolkit::Geometry(box), (toolkit::TwipRect{30, 45, 600, 300}));
}

}  // namespace
}  // namespace toolkit_test
