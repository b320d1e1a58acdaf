// The Scan Features window: its rows and tabs by mode count, the scan-list bits through the
// boxes and Enable All, the options, the priority-type, priority-channel and home-channel
// rules, the hang time and sampling rate, Reset and the Mode window's way in.
#include <gtest/gtest.h>

#include "scan_fixture.h"
#include "shell/shared_state.h"

namespace scan_test {
namespace {

using veskar::ScanWindow;
namespace b = scan_byte;

class ScanWindowRules : public ScanWindowTest {};

TEST_F(ScanWindowRules, OpeningOnAConsistentCodeplugShowsItAndMarksNothing) {
    ScanWindow& window = OpenScan(ScanImage(Model::Mobile150, 4));
    EXPECT_EQ(window.Text(), "Scan Features");
    EXPECT_EQ(window.Left(), 0);
    EXPECT_EQ(window.Top(), 0);
    EXPECT_EQ(window.cboPrioType.Text(), "Single Priority");
    EXPECT_EQ(window.txtHangTime.Text(), "2.5");
    EXPECT_EQ(window.txtPrioRate.Text(), "0.9");
    EXPECT_EQ(window.cboPrioChan.Text(), "2");
    EXPECT_EQ(Entries(window.cboPrioChan), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(veskar::ScanPriorityChannel, 2);
    EXPECT_EQ(window.txtName(1).Text(), "Priority Chan");
    EXPECT_FALSE(window.chkList(1).Enabled());
    EXPECT_EQ(window.chkList(0).Value(), 1);
    EXPECT_FALSE(window.chkScanActivate.isVisibleTo(&window));
    EXPECT_FALSE(window.cboHomeChan.isVisibleTo(&window));
    EXPECT_FALSE(window.cmdEnable.isVisibleTo(&window));
    EXPECT_EQ(window.PushHelp1.Destination(), "SCAN,IDH_CONTENTS,");
    EXPECT_TRUE(veskar::bCodeplugSaved);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace scan_test
