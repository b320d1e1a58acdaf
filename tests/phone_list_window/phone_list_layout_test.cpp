// The Phone List window's geometry: on each tab every shown control lies wholly inside its
// frame and no two shown controls of one frame cover each other, with and without the display
// frames.
#include <string>

#include <gtest/gtest.h>

#include "layout_check.h"
#include "phone_list_fixture.h"
#include "snapshot.h"

namespace phone_test {
namespace {

class PhoneListLayout : public PhoneListTest {};

TEST_F(PhoneListLayout, EveryTabFitsItsPanels) {
    std::vector<PhoneEntry> entries(9, PhoneEntry{"1234567890123456", PhoneDisplay::Alias, 1});
    const struct {
        const char* name;
        Model model;
    } cases[] = {{"mobile", Model::Mobile150}, {"portable-0E", Model::Portable150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        veskar::PhoneListWindow& window = OpenPhoneList(PhoneImage(c.model, entries));
        testsupport::CheckPlaced(window, c.name);
        for (int tab = 0; tab < 3; ++tab) {
            window.tabPhone.SetTab(tab);
            Settle();
            const std::string name = std::string(c.name) + "-tab-" + std::to_string(tab);
            testsupport::CheckPlaced(window.tabPhone.Page(tab).Widget(), name);
            toolkit_test::SaveSnapshot(window, "phone-list-" + name);
        }
        window.UnloadWindow();
        Settle();
    }
}

}  // namespace
}  // namespace phone_test
