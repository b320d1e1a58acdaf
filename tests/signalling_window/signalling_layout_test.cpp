// The Signalling window's geometry: for every type frame and kind, each control the window
// shows lies wholly inside its frame, and no two shown controls of one frame cover each other.
#include <string>

#include <gtest/gtest.h>

#include "layout_check.h"
#include "signalling_fixture.h"
#include "snapshot.h"

namespace signalling_test {
namespace {

class SignallingLayout : public SignallingTest {};

TEST_F(SignallingLayout, EveryTypeFitsItsFramesAndTheWindow) {
    const struct {
        const char* name;
        SignallingSample sample;
    } cases[] = {
        {"mobile", {Model::Mobile150, {kDtmf, kZvrk, kGeneric}, true, 40}},
        {"portable", {Model::Portable150, {kDtmf, kZvrk, kGeneric}, true, 63}},
        {"repeater", {Model::Repeater146, {kZvrk}}},
        {"none", {Model::Mobile150, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        veskar::SignallingWindow& window = OpenSignalling(c.sample);
        const int systems = static_cast<int>(c.sample.types.size());
        for (int tab = 0; tab < std::max(systems, 1); ++tab) {
            window.tabSystem.SetTab(tab);
            Settle();
            const std::string name = std::string(c.name) + "-" + std::to_string(tab + 1);
            // The system controls lie over the tabs.
            testsupport::CheckPlaced(window, name, &window.tabSystem);
            for (int page = 0; page < 3; ++page) {
                if (window.fraSigSysGen.isVisible() && window.ssTabGeneric.TabVisible(page)) {
                    window.ssTabGeneric.SetTab(page);
                    Settle();
                    testsupport::CheckPlaced(window.ssTabGeneric.Page(page).Widget(), name);
                }
            }
            toolkit_test::SaveSnapshot(window, "signalling-" + name);
        }
        Click(window.cmdClose);
    }
}

}  // namespace
}  // namespace signalling_test
