/*
 * Checks a control host that keeps windows and controls in memory, so code written against the
 * platform's message calls can run without a real display. The fixture installs its own host for
 * each test. The free functions, such as SetWindowText and ComboAddString, then reach that host as
 * messages, while the tests read the results through further messages or directly from the host's
 * controls and log. Handles are plain numbers, and 0 means no control.
 */
#include "platform/memhost.h"

#include <gtest/gtest.h>

#include <cstring>

namespace platform {
namespace {

// Messages carry text as an integer, so the pointer must stay valid for the length of the call.
// The same cast passes output buffers; those are writable arrays, so the const here does not stop
// the host from filling them.
std::intptr_t Text(const char* text) {
    return reinterpret_cast<std::intptr_t>(text);
}

// The form is created before the three controls that name it as parent, and their creation order
// is what the sibling test expects. The previous host is put back after each test, before host_ is
// destroyed, so the platform is not left pointing at a dead object.
class MemoryHostTest : public ::testing::Test {
protected:
    static constexpr Hwnd kForm = 1;
    static constexpr Hwnd kName = 2;
    static constexpr Hwnd kChannel = 3;
    static constexpr Hwnd kScan = 4;

    void SetUp() override {
        previous_ = SetControlHost(&host_);
        host_.Create(kForm, ControlKind::Window);
        host_.Create(kName, ControlKind::TextBox, kForm);
        host_.Create(kChannel, ControlKind::ComboBox, kForm);
        host_.Create(kScan, ControlKind::CheckBox, kForm);
    }
    void TearDown() override { SetControlHost(previous_); }

    MemoryControlHost host_;
    ControlHost* previous_ = nullptr;
};

TEST_F(MemoryHostTest, CreateRejectsHandleZeroAndHandlesInUse) {
    EXPECT_FALSE(host_.Create(0, ControlKind::Label));
    EXPECT_FALSE(host_.Create(kName, ControlKind::Label));
    // A refused Create must leave the existing control as it was, including its kind and parent.
    EXPECT_EQ(host_.Kind(kName), ControlKind::TextBox);
    EXPECT_EQ(host_.Parent(kName), kForm);
    EXPECT_TRUE(host_.Owns(kScan));
    EXPECT_FALSE(host_.Owns(99));
}

TEST_F(MemoryHostTest, GetTextCopiesWhatFitsAndReturnsCharactersCopied) {
    SetWindowText(kName, "Base 7");
    EXPECT_EQ(SendMessage(kName, kMsgGetTextLength), 6);

    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // The size counts the closing null: a size of 4 gives three characters, "Bas", and returns 3.
    // The buffer was filled with x beforehand, so the string comparison also proves that the null
    // was written.
    EXPECT_EQ(SendMessage(kName, kMsgGetText, 4, Text(buffer)), 3);
    EXPECT_STREQ(buffer, "Bas");
    EXPECT_EQ(SendMessage(kName, kMsgGetText, sizeof buffer, Text(buffer)), 6);
    EXPECT_STREQ(buffer, "Base 7");

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(SendMessage(kName, kMsgGetText, 0, Text(buffer)), 0);
    EXPECT_EQ(buffer[0], 'x') << "a zero-size buffer is left untouched";
}

TEST_F(MemoryHostTest, ComboListSelectionAndText) {
    SetWindowText(kChannel, "typed");
    EXPECT_EQ(ComboAddString(kChannel, "CH 1"), 0);
    EXPECT_EQ(ComboAddString(kChannel, "CH 2"), 1);
    EXPECT_EQ(ComboAddString(kChannel, "CH 3"), 2);
    EXPECT_EQ(SendMessage(kChannel, kMsgComboGetCount), 3);
    // Adding entries selects none of them; -1 stands for no selection.
    EXPECT_EQ(ComboGetCurSel(kChannel), -1);

    EXPECT_EQ(ComboSetCurSel(kChannel, 1), 1);
    EXPECT_EQ(ComboGetCurSel(kChannel), 1);
    EXPECT_EQ(GetWindowText(kChannel, 20), "CH 2") << "the selected entry shows as the text";

    for (const int outside : {-1, 3, 100}) {
        // An entry is selected again on each pass, so the -1 afterwards shows that the bad index
        // cleared the selection and was not just ignored.
        ComboSetCurSel(kChannel, 2);
        EXPECT_EQ(ComboSetCurSel(kChannel, outside), -1) << outside;
        EXPECT_EQ(ComboGetCurSel(kChannel), -1) << outside;
    }

    ComboSetCurSel(kChannel, 0);
    ComboReset(kChannel);
    EXPECT_EQ(SendMessage(kChannel, kMsgComboGetCount), 0);
    EXPECT_EQ(ComboGetCurSel(kChannel), -1);
    EXPECT_EQ(GetWindowText(kChannel, 20), "CH 1") << "reset keeps the text";
    // Positions start again from 0 after a reset.
    EXPECT_EQ(ComboAddString(kChannel, "again"), 0);
}

TEST_F(MemoryHostTest, CheckVisibilityAndEnabledState) {
    EXPECT_EQ(GetCheck(kScan), 0);
    SetCheck(kScan, 2);
    // The value is kept as given and not reduced to 0 or 1.
    EXPECT_EQ(GetCheck(kScan), 2);

    // One reference is read throughout, so the calls below must change this control in place.
    const MemoryControl& scan = *host_.Find(kScan);
    EXPECT_TRUE(scan.visible);
    EXPECT_TRUE(scan.enabled);
    ShowWindow(kScan, false);
    EnableWindow(kScan, false);
    EXPECT_FALSE(scan.visible);
    EXPECT_FALSE(scan.enabled);
    ShowWindow(kScan, true);
    EnableWindow(kScan, true);
    EXPECT_TRUE(scan.visible);
    EXPECT_TRUE(scan.enabled);
}

// Siblings are walked in the order of creation, not by handle value, and 0 ends the walk.
TEST_F(MemoryHostTest, ChildrenInCreationOrder) {
    host_.Create(9, ControlKind::Label, kForm);

    EXPECT_EQ(FirstChild(kForm), kName);
    EXPECT_EQ(NextSibling(kName), kChannel);
    EXPECT_EQ(NextSibling(kChannel), kScan);
    EXPECT_EQ(NextSibling(kScan), 9);
    EXPECT_EQ(NextSibling(9), 0);
    EXPECT_EQ(FirstChild(kName), 0);
    EXPECT_EQ(NextSibling(kForm), 0) << "a top-level control has no siblings";
}

TEST_F(MemoryHostTest, LogRecordsEveryMessageWithTheTextItCarries) {
    // Drops whatever SetUp logged, so the log holds just the five messages sent below, in that
    // order.
    host_.ClearLog();
    SetWindowText(kName, "North");
    ComboAddString(kChannel, "CH 9");
    SendMessage(kForm, kMsgDataFrame, 0, Text("#0101"));
    SetCheck(kScan, 1);
    // An unknown message returns 0 but is still logged with its number and wparam. Its last
    // argument is not taken for text, since the host can't know what it holds.
    EXPECT_EQ(SendMessage(kScan, 0x7777, 42, Text("ignored")), 0) << "unknown message";

    const struct {
        Hwnd window;
        std::uint16_t message;
        std::uintptr_t wparam;
        const char* text;
    } expected[] = {
        {kName, kMsgSetText, 0, "North"},
        {kChannel, kMsgComboAddString, 0, "CH 9"},
        {kForm, kMsgDataFrame, 0, "#0101"},
        {kScan, kMsgButtonSetCheck, 1, ""},
        {kScan, 0x7777, 42, ""},
    };
    const auto& log = host_.Log();
    // Stops the test on a wrong count, as the loop would otherwise index past the expected table.
    ASSERT_EQ(log.size(), std::size(expected));
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].window, expected[i].window) << i;
        EXPECT_EQ(log[i].message, expected[i].message) << i;
        EXPECT_EQ(log[i].wparam, expected[i].wparam) << i;
        EXPECT_EQ(log[i].text, expected[i].text) << i;
    }
}

TEST_F(MemoryHostTest, ClearRemovesControlsAndLog) {
    SetWindowText(kName, "x");
    host_.Clear();

    EXPECT_FALSE(host_.Owns(kName));
    EXPECT_EQ(host_.Find(kForm), nullptr);
    EXPECT_TRUE(host_.Log().empty());
    // The handle was in use before Clear, so creating it again as another kind shows that it was
    // really freed.
    EXPECT_TRUE(host_.Create(kName, ControlKind::Label));
}

}  // namespace
}  // namespace platform
