// The Mode window's geometry per radio kind and mode count: every control it shows lies wholly
// inside its frame and the window, no two shown controls of one frame cover each other, and the
// control set begins just below the last row of tabs.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QRect>
#include <QWidget>

#include "layout_check.h"
#include "mode_window_fixture.h"
#include "shell/forms.h"
#include "snapshot.h"

namespace mode_test {
namespace {

using testsupport::CheckPlaced;

// The control set lies over the tab control: it must leave every row of tabs in sight and
// start within a row below the last.
void CheckTabsAboveTheControlSet(veskar::ModeWindow& window, const std::string& kind) {
    toolkit::TabDialog& tabs = window.tabPers;
    int rowsBottom = 0;
    int rowHeight = 0;
    for (int tab = 0; tab < tabs.Tabs(); ++tab) {
        const QRect rect = tabs.TabRect(tab);
        EXPECT_EQ(rect.isEmpty(), !tabs.TabVisible(tab)) << kind << ": tab " << tab;
        if (!rect.isEmpty()) {
            rowsBottom = std::max(rowsBottom, tabs.y() + rect.y() + rect.height());
            rowHeight = rect.height();
        }
    }
    const int top = window.fraPersonality.y();
    EXPECT_GE(top, rowsBottom) << kind << ": the control set covers tabs";
    EXPECT_LT(top - rowsBottom, rowHeight) << kind << ": a gap under the tabs";
}

class ModeWindowLayout : public ModeWindowTest {};

TEST_F(ModeWindowLayout, EveryKindFitsItsFramesAndTheWindow) {
    struct Case {
        const char* name;
        Model model;
        int modes;
        int scanMode;  // 0: none
    } const cases[] = {
        {"mobile", Model::Mobile150, 4, 0},
        {"portable", Model::Portable150, 4, 0},
        {"portable-scan", Model::Portable150, 4, 2},
        {"portable-2-modes", Model::Portable2Mode150, 2, 0},
        {"repeater", Model::Repeater444, 4, 0},
        {"mobile-9-modes", Model::Mobile150, 9, 0},    // two rows of tabs
        {"mobile-17-modes", Model::Mobile150, 17, 0},  // three rows
    };
    for (const Case& c : cases) {
        ModeImage image = BuildModeImage(c.model, c.modes);
        if (c.scanMode != 0) {
            WithScanMarker(image, c.scanMode);
        }
        veskar::ModeWindow& window = OpenMode(image);
        if (c.scanMode != 0) {
            ClickTab(c.scanMode);
        }
        if (image.kind() == RadioKind::Repeater) {
            Focus(window.txtFreq[0]);
            PressKey(Qt::Key_F3, Qt::ShiftModifier);  // the front-end frame too
            ASSERT_TRUE(window.fraRXFESelect.isVisible());
        }
        CheckPlaced(window, c.name, &window.fraPersonality);
        CheckTabsAboveTheControlSet(window, c.name);
        toolkit_test::SaveSnapshot(window, std::string("mode-") + c.name);
        ASSERT_TRUE(CloseFromControlMenu());
        Settle();
    }
}

TEST_F(ModeWindowLayout, ItsDialogsFitTheirFramesAndWindows) {
    veskar::ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 4));
    Focus(window.txtFreq[0]);
    PressKey(Qt::Key_F2, Qt::ShiftModifier);
    toolkit::Window& synthesizer = veskar::Forms().Get("frmSynSel");
    ASSERT_TRUE(synthesizer.isVisible());
    CheckPlaced(synthesizer, "synthesizer");
    toolkit_test::SaveSnapshot(synthesizer, "synthesizer-selections");
    ASSERT_TRUE(synthesizer.UnloadWindow());
    Settle();

    Click(window.cmdPrint);
    toolkit::Window& print = veskar::Forms().Get("frmPrintMode");
    ASSERT_TRUE(print.isVisible());
    CheckPlaced(print, "print");
    toolkit_test::SaveSnapshot(print, "print-mode");
}

}  // namespace
}  // namespace mode_test
