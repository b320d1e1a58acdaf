/*
 * Checks that ControlState::Apply turns a state number into one visibility or enable message to
 * its window. Each case sets both flags on the in-memory control first, applies the state, then
 * compares both flags and the full log, so a change to the other flag or a second message fails.
 */
#include "codeplug/fields/control_state.h"

#include <gtest/gtest.h>

#include "field_fixture.h"

namespace quendal::testing {
namespace {

constexpr platform::Hwnd kControl = 60;

struct StateCase {
    std::int16_t state;
    bool visibleIn;
    bool enabledIn;
    bool visibleOut;
    bool enabledOut;
    Sent sent;
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << "state " << c.state;
}

class ControlStateTest : public FieldFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ControlStateTest, ApplySendsOneMessage) {
    const StateCase& c = GetParam();
    host_.Create(kControl, platform::ControlKind::TextBox);
    host_.Find(kControl)->visible = c.visibleIn;
    host_.Find(kControl)->enabled = c.enabledIn;

    ControlState control;
    control.state = c.state;
    control.window = kControl;
    control.Apply();

    EXPECT_EQ(host_.Find(kControl)->visible, c.visibleOut);
    EXPECT_EQ(host_.Find(kControl)->enabled, c.enabledOut);
    EXPECT_EQ(Log(), std::vector<Sent>{c.sent});
}

// States 0 to 3 start with the affected flag opposite to its target. The numbers outside that
// range, 7 and -1, act like state 1: the control is shown and its enabled flag stays as it was,
// false for 7.
INSTANTIATE_TEST_SUITE_P(
    States, ControlStateTest,
    ::testing::Values(StateCase{0, true, true, false, true, msg::Show(kControl, false)},
                      StateCase{1, false, true, true, true, msg::Show(kControl, true)},
                      StateCase{2, true, true, true, false, msg::Enable(kControl, false)},
                      StateCase{3, true, false, true, true, msg::Enable(kControl, true)},
                      StateCase{7, false, false, true, false, msg::Show(kControl, true)},
                      StateCase{-1, false, true, true, true, msg::Show(kControl, true)}),
    [](const ::testing::TestParamInfo<StateCase>& info) {
        // GoogleTest allows no minus sign in a test name, so -1 becomes StateMinus1.
        return "State" + std::string(info.param.state < 0 ? "Minus" : "") +
               std::to_string(info.param.state < 0 ? -info.param.state : info.param.state);
    });

}  // namespace
}  // namespace quendal::testing
