/*
 * Checks how window messages reach the controls of a host, and the rule that checking one option
 * button unchecks the others in its frame. Each fixture installs its own memory host and fills it
 * with controls; the tests then call the window functions and look at the stored state or the
 * message log. The installed host is a global pointer, so both fixtures put the previous one back
 * before their own host is destroyed.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include "platform/memhost.h"

namespace platform {
namespace {

// A dialog with two frames of option buttons, a check box among the first group's buttons and
// a top-level option button.
class OptionGroupTest : public ::testing::Test {
protected:
    static constexpr Hwnd kDialog = 1;
    static constexpr Hwnd kBandFrame = 10;
    static constexpr Hwnd kBandVhf = 11;
    static constexpr Hwnd kBandUhf = 12;
    static constexpr Hwnd kScanCheck = 13;
    static constexpr Hwnd kBandLow = 14;
    static constexpr Hwnd kPowerFrame = 20;
    static constexpr Hwnd kPowerHigh = 21;
    static constexpr Hwnd kPowerLow = 22;
    static constexpr Hwnd kLoneOption = 30;

    void SetUp() override {
        previous_ = SetControlHost(&host_);
        host_.Create(kDialog, ControlKind::Window);
        host_.Create(kBandFrame, ControlKind::Frame, kDialog);
        host_.Create(kBandVhf, ControlKind::OptionButton, kBandFrame);
        host_.Create(kBandUhf, ControlKind::OptionButton, kBandFrame);
        host_.Create(kScanCheck, ControlKind::CheckBox, kBandFrame);
        host_.Create(kBandLow, ControlKind::OptionButton, kBandFrame);
        host_.Create(kPowerFrame, ControlKind::Frame, kDialog);
        host_.Create(kPowerHigh, ControlKind::OptionButton, kPowerFrame);
        host_.Create(kPowerLow, ControlKind::OptionButton, kPowerFrame);
        host_.Create(kLoneOption, ControlKind::OptionButton);
        // Writes the state directly, past the group rule, so the band frame starts with two
        // checked options. A single SetCheck then has to clear both.
        for (const Hwnd checked : {kBandVhf, kBandLow, kScanCheck, kPowerHigh, kLoneOption}) {
            host_.Find(checked)->check = 1;
        }
    }
    void TearDown() override { SetControlHost(previous_); }

    // The handle must be one that SetUp created, because the result of Find is used without a
    // check.
    int Check(Hwnd window) const { return host_.Find(window)->check; }

    MemoryControlHost host_;
    ControlHost* previous_ = nullptr;
};

TEST_F(OptionGroupTest, CheckingAnOptionUnchecksTheOthersOfItsFrameOnly) {
    SetCheck(kBandUhf, 1);

    EXPECT_EQ(Check(kBandUhf), 1);
    EXPECT_EQ(Check(kBandVhf), 0);
    EXPECT_EQ(Check(kBandLow), 0);
    // The check box was created between two option buttons, so the rule has to pass over it and
    // still reach kBandLow.
    EXPECT_EQ(Check(kScanCheck), 1) << "check boxes are not part of the group";
    EXPECT_EQ(Check(kPowerHigh), 1) << "another frame is another group";
    EXPECT_EQ(Check(kLoneOption), 1);
}

TEST_F(OptionGroupTest, UncheckingOrCheckingACheckBoxLeavesTheGroupAlone) {
    // Unchecking an option does not select another one, and kBandLow keeps its mark.
    SetCheck(kBandVhf, 0);
    SetCheck(kScanCheck, 1);

    EXPECT_EQ(Check(kBandVhf), 0);
    EXPECT_EQ(Check(kBandLow), 1);
    EXPECT_EQ(Check(kScanCheck), 1);
}

TEST_F(OptionGroupTest, OptionWithoutParentIsAloneInItsGroup) {
    // Without a parent there are no siblings to clear; kPowerLow, by contrast, clears kPowerHigh
    // in its frame.
    SetCheck(kLoneOption, 1);
    SetCheck(kPowerLow, 1);

    EXPECT_EQ(Check(kLoneOption), 1);
    EXPECT_EQ(Check(kPowerLow), 1);
    EXPECT_EQ(Check(kPowerHigh), 0);
}

TEST_F(OptionGroupTest, RuleAppliesWhenSendingToAHostThatIsNotInstalled) {
    // With no host installed, the rule still works on the host passed in, so it does not depend on
    // the global pointer.
    SetControlHost(nullptr);
    SendMessageTo(host_, kBandUhf, kMsgButtonSetCheck, 1);

    EXPECT_EQ(Check(kBandUhf), 1);
    EXPECT_EQ(Check(kBandVhf), 0);
    EXPECT_EQ(Check(kBandLow), 0);
}

class MessageRoutingTest : public ::testing::Test {
protected:
    static constexpr Hwnd kLabel = 5;
    static constexpr Hwnd kUnowned = 99;

    void SetUp() override {
        previous_ = SetControlHost(&host_);
        host_.Create(kLabel, ControlKind::Label);
    }
    void TearDown() override { SetControlHost(previous_); }

    MemoryControlHost host_;
    ControlHost* previous_ = nullptr;
};

TEST_F(MessageRoutingTest, SetControlHostReturnsThePreviousHost) {
    MemoryControlHost other;
    EXPECT_EQ(SetControlHost(&other), &host_);
    EXPECT_EQ(GetControlHost(), &other);
    // Takes the local host out again before it goes out of scope, so TearDown finds host_
    // installed as usual.
    EXPECT_EQ(SetControlHost(&host_), &other);
}

TEST_F(MessageRoutingTest, MessagesToUnownedHandlesDoNothingAndReturnZero) {
    // Filled beforehand, so that a kMsgGetText which wrote to the buffer in spite of the unknown
    // handle would show.
    char buffer[8] = "keep";
    const struct {
        std::uint16_t message;
        std::uintptr_t wparam;
        std::intptr_t lparam;
    } cases[] = {
        {kMsgSetText, 0, reinterpret_cast<std::intptr_t>("text")},
        {kMsgGetText, sizeof buffer, reinterpret_cast<std::intptr_t>(buffer)},
        {kMsgGetTextLength, 0, 0},
        {kMsgShowWindow, kShowHide, 0},
        {kMsgButtonSetCheck, 1, 0},
        {kMsgComboAddString, 0, reinterpret_cast<std::intptr_t>("entry")},
        {kMsgComboGetCurSel, 0, 0},
        {kMsgComboSetCurSel, 0, 0},
    };
    // Handle 0 is treated like a handle that no control owns.
    for (const Hwnd window : {kUnowned, Hwnd{0}}) {
        for (const auto& c : cases) {
            EXPECT_EQ(SendMessage(window, c.message, c.wparam, c.lparam), 0)
                << "window " << window << " message " << c.message;
        }
    }
    // The messages were dropped before the host logged them.
    EXPECT_TRUE(host_.Log().empty());
    EXPECT_STREQ(buffer, "keep");

    // Without an installed host even a message to an existing control is lost, so the label's text
    // stays empty.
    SetControlHost(nullptr);
    EXPECT_EQ(SendMessage(kLabel, kMsgSetText, 0, reinterpret_cast<std::intptr_t>("lost")), 0);
    EXPECT_EQ(host_.Find(kLabel)->text, "");
}

TEST_F(MessageRoutingTest, GetWindowTextReturnsAtMostMaxChars) {
    SetWindowText(kLabel, "Channel 12");

    EXPECT_EQ(GetWindowText(kLabel, 4), "Chan");
    // The limit equals the length of the text, so nothing is cut; the terminator does not count
    // towards maxChars.
    EXPECT_EQ(GetWindowText(kLabel, 10), "Channel 12");
    EXPECT_EQ(GetWindowText(kLabel, 64), "Channel 12");
    EXPECT_EQ(GetWindowText(kLabel, 0), "");
    // Entry 0 is the SetWindowText call and entry 1 the first read, where 4 characters plus the
    // terminator give 5.
    EXPECT_EQ(host_.Log().at(1).wparam, 5u) << "buffer size is maxChars plus the terminator";
    EXPECT_EQ(GetWindowText(kUnowned, 10), "");
}

}  // namespace
}  // namespace platform
