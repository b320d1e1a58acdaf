// The Mode window's geometry per radio kind: every control it shows lies wholly inside its frame
// and the window, and no two shown controls of one frame cover each other.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QWidget>

#include "mode_window_fixture.h"
#include "snapshot.h"

namespace mode_test {
namespace {

// The shown widgets directly inside a widget (Qt's own parts of the controls left out).
std::vector<QWidget*> ShownChildren(QWidget& parent) {
    std::vector<QWidget*> children;
    for (QObject* const object : parent.children()) {
        auto* const widget = qobject_cast<QWidget*>(object);
        if (widget != nullptr && widget->isVisible() && widget->isWindow() == false &&
            dynamic_cast<toolkit::Control*>(widget) != nullptr) {
            children.push_back(widget);
        }
    }
    return children;
}

std::string NameOf(const QWidget& widget) {
    const auto* const control = dynamic_cast<const toolkit::Control*>(&widget);
    return std::string(widget.metaObject()->className()) + " \"" +
           (control != nullptr ? control->Text() : std::string()) + "\"";
}

// Checks the shown controls under parent, frame by frame; `overlay` may lie over the others
// (the mode's control set over the tab control).
void CheckPlaced(QWidget& parent, const std::string& kind, const QWidget* overlay = nullptr) {
    const std::vector<QWidget*> children = ShownChildren(parent);
    for (std::size_t i = 0; i < children.size(); ++i) {
        QWidget& child = *children[i];
        EXPECT_TRUE(parent.rect().contains(child.geometry()))
            << kind << ": " << NameOf(child) << " leaves " << NameOf(parent);
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            if (&child == overlay || children[j] == overlay) {
                continue;
            }
            EXPECT_FALSE(child.geometry().intersects(children[j]->geometry()))
                << kind << ": " << NameOf(child) << " covers " << NameOf(*children[j]);
        }
        if (dynamic_cast<toolkit::Frame*>(&child) != nullptr) {
            CheckPlaced(child, kind);
        }
    }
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
        toolkit_test::SaveSnapshot(window, std::string("mode-") + c.name);
        ASSERT_TRUE(CloseFromControlMenu());
        Settle();
    }
}

}  // namespace
}  // namespace mode_test
