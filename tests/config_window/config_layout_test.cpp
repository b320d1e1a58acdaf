// The Computer Configuration window's geometry: every shown control lies wholly inside its
// frame and no two shown controls of one frame cover each other.
#include <gtest/gtest.h>

#include "config_window_fixture.h"
#include "layout_check.h"
#include "snapshot.h"

namespace config_test {
namespace {

TEST_F(ConfigWindowTest, EveryControlFitsItsFrame) {
    shell_test::WriteConfigFile(programFolder, 3, std::string(64, 'W'), "/media/backup");
    veskar::ConfigWindow& config = Open();
    testsupport::CheckPlaced(config, "config");
    toolkit_test::SaveSnapshot(config, "config-window");
}

}  // namespace
}  // namespace config_test
