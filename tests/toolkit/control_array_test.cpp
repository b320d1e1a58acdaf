// Arrays of check boxes and option buttons: elements by name and index, refused indices, events
// carrying the index, and option-button groups across an array.
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>
#include <QVBoxLayout>

#include "test_form.h"
#include "toolkit/control_array.h"
#include "toolkit/registry.h"

namespace toolkit_test {
namespace {

// Checks that a ControlArray gives a set of controls one name and tells them apart by integer
// index. Load creates an element and returns a reference to it, and operator[] later finds that
// same object. The array has its own Click, GotFocus and LostFocus, which pass the element's index
// to the handler. The event tests put the loaded elements in a layout, show the window, connect a
// handler that records indices, act on the elements and compare the record.
TEST(ToolkitControlArray, ElementsAreAddressedByIndex) {
    toolkit::Window window;
    toolkit::ControlArray<toolkit::CheckBox> checks{window, "chkBand"};
    EXPECT_EQ(checks.Name(), "chkBand");
    EXPECT_EQ(checks.Count(), 0);
    toolkit::CheckBox& c0 = checks.Load(0);
    toolkit::CheckBox& c5 = checks.Load(5);
    toolkit::CheckBox& c2 = checks.Load(2);
    EXPECT_EQ(&checks[0], &c0);
    EXPECT_EQ(&checks[5], &c5);
    EXPECT_EQ(&checks[2], &c2);
    EXPECT_EQ(checks.Count(), 3);
    // Indices come back ascending, although the elements were loaded as 0, 5, 2.
    EXPECT_EQ(checks.Indices(), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(checks.IndexOf(c5), 5);
    // A control that is not an element gives -1 instead of an exception.
    EXPECT_EQ(checks.IndexOf(window), -1);
    EXPECT_TRUE(checks.Contains(2));
    EXPECT_FALSE(checks.Contains(1));
    // Lookup never creates an element: a gap such as 1 throws just as a negative index does.
    EXPECT_THROW(checks[1], std::out_of_range);
    EXPECT_THROW(checks[-1], std::out_of_range);
    EXPECT_THROW(checks.Load(2), std::invalid_argument);
    EXPECT_THROW(checks.Load(-1), std::invalid_argument);
    // The two refused loads must leave the array as it was, with three elements.
    EXPECT_EQ(checks.Count(), 3);

    // Each element is a control of its own in the parent's child walk, in creation order.
    const auto& host = toolkit::ControlRegistry::Instance();
    EXPECT_EQ(platform::FirstChild(window.Handle()), c0.Handle());
    EXPECT_EQ(platform::NextSibling(c0.Handle()), c5.Handle());
    EXPECT_EQ(platform::NextSibling(c5.Handle()), c2.Handle());
    EXPECT_EQ(host.Kind(c2.Handle()), platform::ControlKind::CheckBox);
}

TEST(ToolkitControlArray, CheckBoxClickCarriesTheIndex) {
    toolkit::Window window;
    toolkit::ControlArray<toolkit::CheckBox> checks{window, "chk"};
    auto* const layout = new QVBoxLayout(&window);  // owned by the window
    // The load order 3, 1, 4 is neither sorted nor zero-based, so a handler given a position
    // instead of the index would fail the test.
    for (const int index : {3, 1, 4}) {
        layout->addWidget(&checks.Load(index));
    }
    window.SetVisible(true);
    std::vector<int> clicks;
    checks.Click.Connect([&clicks](int index) { clicks.push_back(index); });

    UserClick(checks[4]);
    // Click is also raised when code changes the value, here through SetValue and next through a
    // button message, not just by the user.
    checks[1].SetValue(1);
    platform::SendMessage(checks[3].Handle(), platform::kMsgButtonSetCheck, 2);
    EXPECT_EQ(clicks, (std::vector<int>{4, 1, 3}));
    EXPECT_EQ(checks[4].Value(), 1);
    EXPECT_EQ(checks[1].Value(), 1);
    EXPECT_EQ(checks[3].Value(), 2);
}

TEST(ToolkitControlArray, OptionButtonsFormOneGroupAndClickCarriesTheIndex) {
    toolkit::Window window;
    toolkit::Frame frame{window};
    // Shares the window but not the frame, so it belongs to a different group from the array's
    // buttons.
    toolkit::OptionButton outside{window};
    toolkit::ControlArray<toolkit::OptionButton> options{frame, "optPower"};
    auto* const layout = new QVBoxLayout(&frame);  // owned by the frame
    for (int index = 0; index < 3; ++index) {
        layout->addWidget(&options.Load(index));
    }
    auto* const outer = new QVBoxLayout(&window);  // owned by the window
    outer->addWidget(&frame);
    outer->addWidget(&outside);
    window.SetVisible(true);
    outside.SetValue(true);
    std::vector<int> clicks;
    options.Click.Connect([&clicks](int index) { clicks.push_back(index); });

    // The last step clicks button 0 while it is already on. It raises no Click, so four steps
    // leave three entries: 1, 2, 0.
    const struct {
        int index;
        bool byUser;
    } steps[] = {{1, true}, {2, false}, {0, true}, {0, true}};
    for (const auto& step : steps) {
        if (step.byUser) {
            UserClick(options[step.index]);
        } else {
            options[step.index].SetValue(true);
        }
        // After each step exactly one button is on: turning one on has to turn its siblings off.
        for (const int index : options.Indices()) {
            EXPECT_EQ(options[index].Value(), index == step.index) << index;
        }
    }
    EXPECT_EQ(clicks, (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(outside.Value());
}

TEST(ToolkitControlArray, FocusEventsCarryTheIndex) {
    toolkit::Window window;
    toolkit::ControlArray<toolkit::CheckBox> checks{window, "chk"};
    auto* const layout = new QVBoxLayout(&window);  // owned by the window
    for (const int index : {7, 8}) {
        layout->addWidget(&checks.Load(index));
    }
    window.SetVisible(true);
    window.activateWindow();
    // Keyboard focus needs an active window, so the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus is placed before the handlers are connected, so the log starts with the loss by 8 and
    // not with its gain.
    checks[8].SetFocus();
    std::vector<std::string> log;
    checks.GotFocus.Connect([&log](int i) { log.push_back("Got " + std::to_string(i)); });
    checks.LostFocus.Connect([&log](int i) { log.push_back("Lost " + std::to_string(i)); });
    checks[7].SetFocus();
    checks[8].SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"Lost 8", "Got 7", "Lost 7", "Got 8"}));
}

}  // namespace
}  // namespace toolkit_test
