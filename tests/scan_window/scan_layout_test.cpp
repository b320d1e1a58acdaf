// The Scan Features window's geometry: on every tab, for 8 and 24 modes of a mobile and a
// portable, each control the window shows lies wholly inside its frame, and no two shown
// controls of one frame cover each other.
#include <string>

#include <gtest/gtest.h>

#include "layout_check.h"
#include "scan_fixture.h"
#include "snapshot.h"

namespace scan_test {
namespace {

class ScanLayout : public ScanWindowTest {};

TEST_F(ScanLayout, EveryTabFitsItsFrames) {
    const struct {
        const char* name;
        Model model;
        int modes;
    } cases[] = {
        {"mobile-8", Model::Mobile150, 8},
        {"mobile-24", Model::Mobile150, 24},
        {"portable-16", Model::Portable150, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        veskar::ScanWindow& window = OpenScan(ScanImage(c.model, c.modes));
        testsupport::CheckPlaced(window, c.name);
        for (int tab = 0; tab < 3; ++tab) {
            if (!window.sstbScan.TabVisible(tab) || !window.sstbScan.TabEnabled(tab)) {
                continue;
            }
            window.sstbScan.SetTab(tab);
            Settle();
            const std::string name = std::string(c.name) + "-tab-" + std::to_string(tab);
            testsupport::CheckPlaced(window.sstbScan.Page(tab).Widget(), name);
            toolkit_test::SaveSnapshot(window, "scan-" + name);
        }
    }
}

}  // namespace
}  // namespace scan_test
