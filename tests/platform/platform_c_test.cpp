/*
 * Drives the controls through the plain C functions and compares the results with what the C++
 * interface sees. Both sides meet in one shared memory host, which outlives the single test, so
 * the fixture empties it before and after each test and puts back the installed host. Creating and
 * querying controls through the C functions works on that shared host even when no host is
 * installed; the C++ window functions need PF_USEMEMORYHOST first.
 */
#include "platform/platform_c.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "c_caller.h"
#include "platform/memhost.h"
#include "platform/window.h"

namespace {

using platform::ControlKind;

constexpr uint16_t kForm = 1;
constexpr uint16_t kFrame = 2;
constexpr uint16_t kWide = 3;
constexpr uint16_t kNarrow = 4;
constexpr uint16_t kName = 5;
constexpr uint16_t kChannel = 6;
constexpr uint16_t kUnknown = 77;

class CInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = platform::GetControlHost();
        // Controls left over from earlier would make the creations below fail, because a taken
        // handle is refused.
        PF_CLEARCONTROLS();
        ASSERT_EQ(PF_CREATECONTROL(kForm, 0, 0), 1);
        ASSERT_EQ(PF_CREATECONTROL(kFrame, static_cast<int>(ControlKind::Frame), kForm), 1);
        ASSERT_EQ(PF_CREATECONTROL(kWide, static_cast<int>(ControlKind::OptionButton), kFrame), 1);
        ASSERT_EQ(PF_CREATECONTROL(kNarrow, static_cast<int>(ControlKind::OptionButton), kFrame),
                  1);
        ASSERT_EQ(PF_CREATECONTROL(kName, static_cast<int>(ControlKind::TextBox), kForm), 1);
        ASSERT_EQ(PF_CREATECONTROL(kChannel, static_cast<int>(ControlKind::ComboBox), kForm), 1);
    }
    void TearDown() override {
        PF_CLEARCONTROLS();
        platform::SetControlHost(previous_);
    }

    platform::ControlHost* previous_ = nullptr;
};

TEST_F(CInterfaceTest, UseMemoryHostInstallsTheSharedHost) {
    platform::SetControlHost(nullptr);
    PF_USEMEMORYHOST();
    EXPECT_EQ(platform::GetControlHost(), &platform::SharedMemoryHost());

    platform::SetWindowText(kName, "via C++");
    char buffer[16];
    // The result is the text length without the terminator: "via C++" has 7 characters.
    EXPECT_EQ(PF_GETTEXT(kName, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "via C++");
}

TEST_F(CInterfaceTest, CallableFromCAndExportedUnderCNames) {
    EXPECT_EQ(CCallerRoundTrip(40, "from C"), 6);
    for (const char* name :
         {"PF_USEMEMORYHOST", "PF_CREATECONTROL", "PF_CLEARCONTROLS", "PF_SETTEXT", "PF_GETTEXT",
          "PF_SETCHECK", "PF_GETCHECK", "PF_LISTCOUNT", "PF_GETLISTITEM", "PF_SETSELECTION",
          "PF_GETSELECTION", "PF_ISVISIBLE", "PF_ISENABLED"}) {
        // The lookup uses the plain name, so a function exported with C++ name mangling would not
        // be found.
        EXPECT_NE(dlsym(RTLD_DEFAULT, name), nullptr) << name;
    }
}

TEST_F(CInterfaceTest, CreateRejectsZeroTakenHandlesAndUnknownKinds) {
    EXPECT_EQ(PF_CREATECONTROL(0, 1, 0), 0);
    EXPECT_EQ(PF_CREATECONTROL(kName, 1, 0), 0);
    // Kinds -1 and 8 lie just outside the accepted values 0 to 7. A refused creation leaves handle
    // 50 free, so the last attempt can still succeed.
    EXPECT_EQ(PF_CREATECONTROL(50, -1, 0), 0);
    EXPECT_EQ(PF_CREATECONTROL(50, 8, 0), 0);
    EXPECT_EQ(PF_CREATECONTROL(50, 7, kForm), 1);
    EXPECT_EQ(platform::SharedMemoryHost().Kind(50), ControlKind::CommandButton);
}

TEST_F(CInterfaceTest, GetTextTruncatesAndReturnsTheFullLength) {
    PF_SETTEXT(kName, "Repeater 4");
    char buffer[5];
    // Five bytes hold four characters and the terminator, while the result still reports all 10,
    // so a caller can detect the cut.
    EXPECT_EQ(PF_GETTEXT(kName, buffer, sizeof buffer), 10);
    EXPECT_STREQ(buffer, "Repe");
    // A null buffer of size 0 asks for the length alone.
    EXPECT_EQ(PF_GETTEXT(kName, nullptr, 0), 10);
    EXPECT_EQ(PF_GETTEXT(kUnknown, buffer, sizeof buffer), -1);
}

TEST_F(CInterfaceTest, SetCheckKeepsOptionButtonsExclusiveWithoutInstallingTheHost) {
    platform::SetControlHost(nullptr);
    PF_SETCHECK(kWide, 1);
    PF_SETCHECK(kNarrow, 1);

    EXPECT_EQ(PF_GETCHECK(kWide), 0);
    EXPECT_EQ(PF_GETCHECK(kNarrow), 1);
    EXPECT_EQ(PF_GETCHECK(kUnknown), -1);
}

TEST_F(CInterfaceTest, ListItemsAndSelection) {
    for (const char* entry : {"CH 1", "CH 22"}) {
        // Naming the shared host makes the entries arrive there whichever host is installed.
        platform::SendMessageTo(platform::SharedMemoryHost(), kChannel,
                                platform::kMsgComboAddString, 0,
                                reinterpret_cast<std::intptr_t>(entry));
    }
    EXPECT_EQ(PF_LISTCOUNT(kChannel), 2);

    char buffer[4];
    EXPECT_EQ(PF_GETLISTITEM(kChannel, 1, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "CH ");
    // With two entries the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(PF_GETLISTITEM(kChannel, 2, buffer, sizeof buffer), -1);
    EXPECT_EQ(PF_GETLISTITEM(kChannel, -1, buffer, sizeof buffer), -1);

    PF_SETSELECTION(kChannel, 1);
    EXPECT_EQ(PF_GETSELECTION(kChannel), 1);
    // Here -1 clears the selection; an unknown handle also reads as -1.
    PF_SETSELECTION(kChannel, -1);
    EXPECT_EQ(PF_GETSELECTION(kChannel), -1);

    EXPECT_EQ(PF_LISTCOUNT(kUnknown), -1);
    EXPECT_EQ(PF_GETSELECTION(kUnknown), -1);
}

TEST_F(CInterfaceTest, VisibleAndEnabledFollowTheMessages) {
    // ShowWindow and EnableWindow take no host argument, so the shared host must be the installed
    // one for them to reach kName.
    PF_USEMEMORYHOST();
    EXPECT_EQ(PF_ISVISIBLE(kName), 1);
    EXPECT_EQ(PF_ISENABLED(kName), 1);
    platform::ShowWindow(kName, false);
    platform::EnableWindow(kName, false);
    EXPECT_EQ(PF_ISVISIBLE(kName), 0);
    EXPECT_EQ(PF_ISENABLED(kName), 0);
    // Unlike the other queries, these two answer 0 for an unknown handle, not -1.
    EXPECT_EQ(PF_ISVISIBLE(kUnknown), 0);
    EXPECT_EQ(PF_ISENABLED(kUnknown), 0);
}

}  // namespace
