/*
 * Drives the Computer Configuration window's port buttons and path boxes against a control host in
 * memory. Each test starts from an empty folder, saves a configuration or leaves the file out,
 * lets ShowInstallConfig fill the controls and then reads them back. The port decides which of the
 * four buttons is checked, and currentIndex has to agree with it.
 */
#include "link/com_port_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/memhost.h"
#include "temp_folder.h"

namespace quendal {
namespace {

using platform::ControlKind;
using platform::Hwnd;

// The Computer Configuration window's controls: the port frame with its four option buttons
// (the last one checked, as a window could leave it) and the two path boxes.
class PortGroupTest : public ::testing::Test {
protected:
    static constexpr Hwnd kDialog = 1;
    static constexpr Hwnd kFrame = 10;
    static constexpr std::array<Hwnd, 4> kButtons{11, 12, 13, 14};
    static constexpr Hwnd kArchiveBox = 20;
    static constexpr Hwnd kBackupBox = 21;

    void SetUp() override {
        // The host that was set before is kept so that TearDown can put it back; host_ ends with
        // the fixture and must not stay set.
        previous_ = platform::SetControlHost(&host_);
        host_.Create(kDialog, ControlKind::Window);
        host_.Create(kFrame, ControlKind::Frame, kDialog);
        for (const Hwnd button : kButtons) {
            host_.Create(button, ControlKind::OptionButton, kFrame);
        }
        host_.Create(kArchiveBox, ControlKind::TextBox, kDialog);
        host_.Create(kBackupBox, ControlKind::TextBox, kDialog);
        // Starting with the wrong button checked shows that filling the window clears it.
        host_.Find(kButtons[3])->check = 1;
    }
    void TearDown() override { platform::SetControlHost(previous_); }

    std::int16_t Show() {
        return group_.ShowInstallConfig(kFrame, kArchiveBox, kBackupBox, folder_.path().c_str());
    }
    // The positions of the checked buttons.
    std::string Checked() const {
        // Gives "2" for position 2 alone, "03" for two checked buttons and an empty string for
        // none, so one comparison also proves that no second button is checked.
        std::string checked;
        for (std::size_t i = 0; i < kButtons.size(); ++i) {
            if (host_.Find(kButtons[i])->check != 0) {
                checked += std::to_string(i);
            }
        }
        return checked;
    }
    const std::string& Text(Hwnd window) const { return host_.Find(window)->text; }

    platform::MemoryControlHost host_;
    platform::ControlHost* previous_ = nullptr;
    config_test::TempFolder folder_;
    ComPortGroup group_;
};

TEST_F(PortGroupTest, ShowsTheStoredPortAndPaths) {
    ASSERT_EQ(group_.SaveInstallConfig(3, "D:\\ARC", "A:\\", folder_.path().c_str()), 0);

    EXPECT_EQ(Show(), 0);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        EXPECT_EQ(Text(kButtons[i]), "COM" + std::to_string(i + 1));
    }
    EXPECT_EQ(Checked(), "2");
    EXPECT_EQ(group_.currentIndex, 2);
    EXPECT_EQ(Text(kArchiveBox), "D:\\ARC");
    EXPECT_EQ(Text(kBackupBox), "A:\\");

    const auto& log = host_.Log();
    // The end state alone would not show a button that was checked and cleared again, so the log
    // is searched for every set-check message with 1.
    const auto checks = std::count_if(log.begin(), log.end(), [](const auto& m) {
        return m.message == platform::kMsgButtonSetCheck && m.wparam == 1;
    });
    EXPECT_EQ(checks, 1) << "only the stored port's button is checked";
}

TEST_F(PortGroupTest, MissingFileShowsTheDefaults) {
    EXPECT_EQ(Show(), 0);
    EXPECT_EQ(Checked(), "0");
    EXPECT_EQ(Text(kArchiveBox), folder_.path() + "/ARCHIVE");
    EXPECT_EQ(Text(kBackupBox), folder_.path());
}

struct PortCase {
    std::int16_t port;
    const char* checked;  // position of the checked button
};

class PortWordTest : public PortGroupTest, public ::testing::WithParamInterface<PortCase> {};

TEST_P(PortWordTest, ChecksTheButtonOfThePortOrCom1) {
    const PortCase& c = GetParam();
    ASSERT_EQ(group_.SaveInstallConfig(c.port, "a", "b", folder_.path().c_str()), 0);

    EXPECT_EQ(Show(), 0);
    EXPECT_EQ(Checked(), c.checked);
    EXPECT_EQ(group_.currentIndex, c.checked[0] - '0');

    // SETUPCONFIG hands the word on unchanged; its caller maps ports outside 1 to 4 to 1.
    std::int16_t port = 0;
    std::array<char, kInstallPathField> archive{};
    EXPECT_EQ(group_.GetInstallConfig(&port, archive.data(), folder_.path().c_str()), 0);
    EXPECT_EQ(port, c.port);
}

// Ports 1 to 4 check positions 0 to 3. 0x0102 is 258: the whole word counts, so it falls back to
// COM1, while its low byte 2 alone would have checked position 1.
INSTANTIATE_TEST_SUITE_P(Ports, PortWordTest,
                         ::testing::Values(PortCase{1, "0"}, PortCase{2, "1"}, PortCase{4, "3"},
                                           PortCase{0, "0"}, PortCase{5, "0"}, PortCase{-1, "0"},
                                           PortCase{0x0102, "0"}));

}  // namespace
}  // namespace quendal
