// The alignment windows' geometry after a Read: every shown control lies wholly inside its
// frame, no two shown controls of one frame cover each other, and the window fits the frame's
// client area; for each kind of radio whose layout differs.
#include <string>

#include <gtest/gtest.h>
#include <QMdiArea>

#include "layout_check.h"
#include "service/service_window.h"
#include "service_window_fixture.h"
#include "shell/main_window.h"
#include "snapshot.h"

namespace service_test {
namespace {

class ServiceLayout : public ServiceWindowTest {};

TEST_F(ServiceLayout, EveryWindowFitsItsFramesAndTheClientArea) {
    const struct {
        RadioKind kind;
        const char* kindName;
        std::vector<ServiceWindowName> windows;
    } cases[] = {
        {RadioKind::Mobile,
         "mobile",
         {kPowerWindow, kReceiveWindow, kDeviationAdjustmentWindow, kWarpWindow, kSquelchWindow,
          kDeviationCalibrationWindow}},
        {RadioKind::Portable, "portable", {kBiasWindow}},
        {RadioKind::Repeater, "repeater", {kPowerWindow, kReceiveWindow, kCoarseWindow}},
    };
    veskar::MainWindow& main = veskar::frmMainMen();
    for (const auto& c : cases) {
        ReadServiceRadio(c.kind);
        for (const ServiceWindowName& name : c.windows) {
            const std::string trace = std::string(c.kindName) + " " + name.name;
            SCOPED_TRACE(trace);
            auto& window = OpenService<veskar::ServiceWindow>(name);
            Click(window.cmdRead);
            ASSERT_EQ(StatusCode(), "SERVICE");
            testsupport::CheckPlaced(window, trace);
            for (QWidget* const child : testsupport::ShownChildren(window)) {
                if (auto* const frame = dynamic_cast<toolkit::Frame*>(child)) {
                    testsupport::CheckPlaced(*frame, trace + " " + frame->Text());
                }
            }
            // At the client area's top left corner.
            EXPECT_EQ(window.Left(), 0);
            EXPECT_EQ(window.Top(), 0);
            const QWidget& outer = *window.parentWidget();
            EXPECT_LE(outer.width(), main.ClientArea().viewport()->width());
            toolkit_test::SaveSnapshot(window,
                                       std::string("service-") + c.kindName + "-" + name.name);
            window.UnloadWindow();
            Settle();
        }
    }
}

}  // namespace
}  // namespace service_test
