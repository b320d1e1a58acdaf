/*
 * Builds codeplug images with chosen phone entries and aliases, opens the phone list window on
 * them and reads the result back through the engine's exports. A layout becomes an image,
 * LoadImage brings it into the program, and command 5 opens the window. Records come back as hex
 * text that the engine writes into a text box and HexBytes turns into bytes. The readers therefore
 * see what the engine holds, not what the window shows, and an image has to be loaded before they
 * are called.
 */
#include "phone_list_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QTest>

#include "shell/forms.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "toolkit/text_box.h"

namespace phone_test {
namespace {

// DisPlayCP types: the area plus 1.
constexpr std::int16_t kPhoneRecord = 6;
constexpr std::int16_t kAliasRecord = 7;
// The room one more phone entry needs, which NearlyFullImage must leave unavailable.
constexpr std::size_t kPhoneLength = 10;

// Reads digit pairs up to the first '-' or the end: "0A1F-" gives 0x0A, 0x1F. A single digit left
// at the end is dropped, and an empty text gives no bytes.
std::vector<std::uint8_t> HexBytes(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size() && hex[i] != '-'; i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace

fixtures::SampleLayout PhoneLayout(Model model, std::vector<PhoneEntry> phones, int aliases,
                                   std::vector<std::string> names) {
    fixtures::SampleLayout layout = mode_test::LayoutFor(model);
    // The count is taken before the entries are moved into the layout, because the moved-from
    // vector can no longer be relied on for its size.
    layout.phones = static_cast<int>(phones.size());
    layout.aliases = aliases;
    layout.phoneEntries = std::move(phones);
    layout.aliasNames = std::move(names);
    return layout;
}

ModeImage PhoneImage(Model model, std::vector<PhoneEntry> phones, int aliases,
                     std::vector<std::string> names) {
    return mode_test::FromLayout(model,
                                 PhoneLayout(model, std::move(phones), aliases, std::move(names)));
}

ModeImage FullAliasImage(Model model, std::vector<PhoneEntry> phones) {
    std::vector<std::string> names;
    for (int a = 1; a <= 24; ++a) {
        char name[8];
        std::snprintf(name, sizeof name, "AL%02d", a);
        names.emplace_back(name);
    }
    fixtures::SampleLayout layout = PhoneLayout(model, std::move(phones), 24, std::move(names));
    layout.systems = 1;
    return mode_test::FromLayout(model, layout);
}

ModeImage NearlyFullImage(Model model, const std::string& digits) {
    fixtures::SampleLayout layout = mode_test::LayoutFor(model);
    for (int modes = 4; modes <= mode_test::InfoOf(model).maxModes; ++modes) {
        layout.modes = modes;
        for (int phones = 1; phones <= 8; ++phones) {
            for (int aliases = 3; aliases <= 24; ++aliases) {
                layout.phones = phones;
                layout.aliases = aliases;
                const std::size_t bytes = fixtures::LayoutBytes(layout);
                // The layout must fit, yet with 10 more bytes no longer fit, so 0 to 9 bytes are
                // left. The search takes the first match, with modes varying slowest and aliases
                // fastest.
                if (bytes <= fixtures::kImageSize && bytes + kPhoneLength > fixtures::kImageSize) {
                    layout.phoneEntries.assign(static_cast<std::size_t>(phones), {digits});
                    return mode_test::FromLayout(model, layout);
                }
            }
        }
    }
    std::fprintf(stderr, "no nearly full layout for the model\n");
    // There is no image to return, so the run stops here rather than let a test go on with one
    // that has room.
    std::abort();
}

void PhoneListTest::TearDown() {
    host_.reset();
    ModeWindowTest::TearDown();
}

veskar::PhoneListWindow& PhoneListTest::OpenPhoneList(const ModeImage& image) {
    LoadImage(image);
    return ReopenPhoneList();
}

veskar::PhoneListWindow& PhoneListTest::ReopenPhoneList() {
    // Set before the window opens, so a flag found false later comes from something done after
    // this point.
    veskar::bCodeplugSaved = true;
    Command(5);
    Settle();
    return phoneList();
}

veskar::PhoneListWindow& PhoneListTest::phoneList() const {
    return veskar::Forms().Get<veskar::PhoneListWindow>("frmPhoneList");
}

bool PhoneListTest::PhoneListLoaded() {
    return veskar::Forms().IsLoaded("frmPhoneList");
}

std::string PhoneListTest::Displayed(std::int16_t type, int index) {
    if (!host_) {
        // The host window is made on the first read and reused; the text box lives for one call
        // only.
        host_ = std::make_unique<toolkit::Window>();
    }
    toolkit::TextBox box{*host_};
    veskar::DisPlayCP(box.Handle(), type, static_cast<std::int16_t>(index));
    return box.Text();
}

std::vector<std::uint8_t> PhoneListTest::PhoneRecord(int k) {
    return HexBytes(Displayed(kPhoneRecord, k));
}

std::string PhoneListTest::AliasNameAt(int alias) {
    // Names reach the alias area when the image is assembled, as before a save or a program.
    veskar::AssembleInfo(0);
    const std::vector<std::uint8_t> bytes = HexBytes(Displayed(kAliasRecord, alias));
    std::string name(bytes.begin(), bytes.end());
    // Only blanks at the end are padding; a name of nothing but blanks comes back empty.
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    return name;
}

int PhoneListTest::PhoneCount() {
    // RadioInfo takes the area number itself, 5 for phone entries and 6 for aliases, where
    // DisPlayCP takes 6 and 7.
    return static_cast<int>(veskar::RadioInfo(5, 1));
}

int PhoneListTest::AliasCount() {
    return static_cast<int>(veskar::RadioInfo(6, 1));
}

std::vector<std::string> PhoneListTest::BoxTexts(std::size_t from) const {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < boxes.size(); ++i) {
        texts.push_back(boxes[i].text);
    }
    return texts;
}

void PhoneListTest::ClickPhoneTab(int tab) {
    toolkit::TabDialog& tabs = phoneList().tabPhone;
    QWidget& area = tabs.TabArea();
    // The click goes to the tab area, so the centre of the tab is converted from the dialog's
    // coordinates to that widget's own.
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier,
                      area.mapFrom(&tabs, tabs.TabRect(tab).center()));
    Settle();
}

}  // namespace phone_test
