// The Radio Wide window's geometry per radio kind: on every tab the kind has, each control the
// window shows lies wholly inside its frame, and no two shown controls of one frame cover each
// other.
#include <string>

#include <gtest/gtest.h>

#include "layout_check.h"
#include "radio_wide_fixture.h"
#include "snapshot.h"

namespace radio_wide_test {
namespace {

class RadioWideLayout : public RadioWideTest {};

TEST_F(RadioWideLayout, EveryKindFitsItsFramesOnEveryTab) {
    const struct {
        const char* name;
        Model model;
        int tabs;  // the tabs the kind has enabled
    } cases[] = {
        {"mobile", Model::Mobile150, 3},
        {"portable", Model::Portable0D136, 3},
        {"portable-2-modes", Model::Portable2Mode150, 3},
        {"repeater", Model::Repeater146, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        veskar::RadioWideWindow& window = OpenRadioWide(RadioWideImage(c.model, {}, 2));
        testsupport::CheckPlaced(window, c.name);
        for (int tab = 0; tab < c.tabs; ++tab) {
            if (!window.sstbRadwide.TabEnabled(tab)) {
                continue;
            }
            window.sstbRadwide.SetTab(tab);
            Settle();
            const std::string name = std::string(c.name) + "-tab-" + std::to_string(tab);
            testsupport::CheckPlaced(window.sstbRadwide.Page(tab).Widget(), name);
            toolkit_test::SaveSnapshot(window, "radio-wide-" + name);
        }
        Click(window.cmdClose);
    }
}

}  // namespace
}  // namespace radio_wide_test
