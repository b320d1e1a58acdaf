// The Phone List window in the running program: codeplugs with given phone entries and alias
// names, loaded through the archive path, the window opened by the main window's command 5,
// the entries read through the engine's exports, and the window driven with the Mode window
// fixture's helpers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editors/phone_list_window.h"
#include "mode_window_fixture.h"
#include "sample_codeplug.h"
#include "toolkit/window.h"

namespace phone_test {

using fixtures::PhoneDisplay;
using fixtures::PhoneEntry;
using mode_test::ModeImage;
using mode_test::Model;

// The Mode window fixture's layout of the model (4 modes; modes 1 and 3 show aliases 1 and 2)
// with these phone entries and `aliases` aliases, the names given first.
fixtures::SampleLayout PhoneLayout(Model model, std::vector<PhoneEntry> phones, int aliases = 3,
                                   std::vector<std::string> names = {});
ModeImage PhoneImage(Model model, std::vector<PhoneEntry> phones, int aliases = 3,
                     std::vector<std::string> names = {});
// 24 aliases "AL01" to "AL24", one signalling system, the phone entries given.
ModeImage FullAliasImage(Model model, std::vector<PhoneEntry> phones);
// An image with phone entries of the given digits (at least one) that leaves less room than
// one more phone entry takes (AddSystem(5) answers 256).
ModeImage NearlyFullImage(Model model, const std::string& digits);

class PhoneListTest : public mode_test::ModeWindowTest {
protected:
    void TearDown() override;

    // Loads the image through the archive path and opens the window through command 5; the
    // window is shown and active, the data count as saved.
    veskar::PhoneListWindow& OpenPhoneList(const ModeImage& image);
    veskar::PhoneListWindow& ReopenPhoneList();
    veskar::PhoneListWindow& phoneList() const;
    static bool PhoneListLoaded();

    // Through the exports: phone entry k's 10 bytes, alias a's name without its blanks in the
    // assembled image, the numbers of phone entries and aliases.
    std::vector<std::uint8_t> PhoneRecord(int k);
    std::string AliasNameAt(int alias);
    static int PhoneCount();
    static int AliasCount();

    // The texts of the boxes shown since `from`.
    std::vector<std::string> BoxTexts(std::size_t from = 0) const;
    // Clicks tab `tab` (from 0) of the window.
    void ClickPhoneTab(int tab);

private:
    std::string Displayed(std::int16_t type, int index);

    std::unique_ptr<toolkit::Window> host_;  // the hidden box records are displayed in
};

}  // namespace phone_test
