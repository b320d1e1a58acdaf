// Reading, trying and writing the values of each alignment window.
#include <gtest/gtest.h>

#include "service/power_calibration_window.h"
#include "service_window_fixture.h"

namespace service_test {
namespace {

using veskar::PowerCalibrationWindow;

// Adds nothing to the fixture but a suite name of its own.
class ServiceWindowRead : public ServiceWindowTest {};

TEST_F(ServiceWindowRead, PowerBinsShownLimitedAndChannelZeroLoaded) {
    // Both first bins lie outside the bar's range, so the labels must show the limits 5 and 249
    // instead of 0 and 250.
    ReadServiceRadio(RadioKind::Mobile, {{0x2D93, 0}, {0x2D9B, 250}});
    auto& power = OpenService<PowerCalibrationWindow>(kPowerWindow);
    EXPECT_EQ(power.Text(), "Transmit Power Calibration");
    EXPECT_EQ(power.lblLow(0).Text(), "***");
    Click(power.cmdRead);
    EXPECT_EQ(StatusCode(), "SERVICE");
    EXPECT_EQ(power.lblLow(0).Text(), "5");
    EXPECT_EQ(power.lblHigh(0).Text(), "249");
    // The lowest test channel of band code 22, which ReadServiceRadio put in the radio.
    EXPECT_EQ(power.lblFreq.Text(), "450.000");
    EXPECT_TRUE(power.OptBinLow[0].Value());
    // Reading alone leaves nothing to write.
    EXPECT_FALSE(power.cmdWrite.Enabled());
    EXPECT_TRUE(power.cmdTransmit.Enabled());
}

}  // namespace
}  // namespace service_test
