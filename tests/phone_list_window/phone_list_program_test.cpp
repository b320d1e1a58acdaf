// Edits still held by the focused control of the Phone List window (a number shortened with
// Backspace, an alias typed) reach the archive through File > Save Archive and the radio
// through Radio > Program, and make File > Read Archive and File > Exit ask after a save; a
// number refused in its box stops the programming.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "phone_list_fixture.h"
#include "shell/forms.h"
#include "shell/get_save_window.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"

namespace phone_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using veskar::PhoneListWindow;

using shell_test::kNotSaved;

class PhoneListPending : public PhoneListTest {
protected:
    // Entry 1 "5551234" on "Phone Entry", entry 2 "911" on alias 1, which mode 1 shows too.
    static ModeImage Sample() {
        return PhoneImage(Model::Mobile150, {{"5551234"}, {"911", PhoneDisplay::Alias, 1}});
    }
    // The edits left in their boxes, the focus in the last one: two Backspaces at the end of
    // entry 1's number, or the alias typed for entry 2.
    enum class Edit { Backspaces, Alias };
    void LeaveInBox(PhoneListWindow& window, Edit edit, std::string_view alias = "HQ") {
        if (edit == Edit::Backspaces) {
            Focus(window.txtPhoneList(0));
            PressKey(Qt::Key_End);
            PressKey(Qt::Key_Backspace);
            PressKey(Qt::Key_Backspace);
            ASSERT_TRUE(window.txtPhoneList(0).hasFocus());
        } else {
            toolkit::ComboBox& box = window.cboAlias(1);
            Focus(box);
            PressKey(Qt::Key_End);
            PressKey(Qt::Key_Home, Qt::ShiftModifier);
            PressKey(Qt::Key_Backspace);
            Type(alias);
            ASSERT_TRUE(box.hasFocus());
        }
    }
    // What each edit stored: entry 1's count and first digit byte, entry 2's byte 0 (alias 4,
    // the new one).
    static void ExpectStored(Edit edit, const Bytes& entry1, const Bytes& entry2) {
        if (edit == Edit::Backspaces) {
            EXPECT_EQ(entry1.at(1), 5);
            EXPECT_EQ(entry1.at(4), 0x2F);
        } else {
            EXPECT_EQ(entry2.at(0), 0x43);
        }
    }
    // The image's phone entry k as the radio holds it.
    Bytes RadioEntry(const ModeImage& image, int k) {
        const Bytes memory = RadioMemory();
        const std::size_t at = image.layout.areas[5].start - fixtures::kBase + 3 +
                               static_cast<std::size_t>(k - 1) * 10;
        return Bytes(memory.begin() + static_cast<std::ptrdiff_t>(at),
                     memory.begin() + static_cast<std::ptrdiff_t>(at + 10));
    }
};

TEST_F(PhoneListPending, EditsLeftInTheirBoxesReachTheArchive) {
    for (const Edit edit : {Edit::Backspaces, Edit::Alias}) {
        SCOPED_TRACE(edit == Edit::Backspaces ? "number" : "alias");
        PhoneListWindow& window = OpenPhoneList(Sample());
        LeaveInBox(window, edit);
        const std::filesystem::path path =
            archives / (edit == Edit::Backspaces ? "NUMBER.ARC" : "ALIAS.ARC");
        SaveArchiveFromMenu(path);
        EXPECT_EQ(StatusText(), "Archive Successful");
        EXPECT_TRUE(veskar::bCodeplugSaved);

        ReadArchive(path);
        ExpectStored(edit, PhoneRecord(1), PhoneRecord(2));
        if (edit == Edit::Alias) {
            EXPECT_EQ(AliasNameAt(4), "HQ");
        }
    }
}

TEST_F(PhoneListPending, EditsLeftInTheirBoxesAreProgrammed) {
    for (const Edit edit : {Edit::Backspaces, Edit::Alias}) {
        SCOPED_TRACE(edit == Edit::Backspaces ? "number" : "alias");
        const ModeImage image = Sample();
        StartRadio(image.image);
        PhoneListWindow& window = OpenPhoneList(image);
        LeaveInBox(window, edit);

        ProgramFromMenu();

        EXPECT_EQ(StatusText(), "Radio Successful");
        ExpectStored(edit, RadioEntry(image, 1), RadioEntry(image, 2));
        EXPECT_FALSE(PhoneListLoaded());
    }
}

TEST_F(PhoneListPending, AfterASaveAnEditLeftInItsBoxMakesReadArchiveAndExitAsk) {
    for (const Edit edit : {Edit::Backspaces, Edit::Alias}) {
        SCOPED_TRACE(edit == Edit::Backspaces ? "number" : "alias");
        PhoneListWindow& window = OpenPhoneList(Sample());
        SaveArchiveFromMenu(archives / (edit == Edit::Backspaces ? "SAVED1.ARC" : "SAVED2.ARC"));
        ASSERT_TRUE(veskar::bCodeplugSaved);
        Command(5);
        Settle();
        ExpectLeftEditAsksBeforeReadArchiveAndExit(
            [&](bool second) { LeaveInBox(window, edit, second ? "HQ2" : "HQ"); },
            [this] { return PhoneListLoaded(); });
        window.UnloadWindow();
        Settle();
    }
}

TEST_F(PhoneListPending, ANumberRefusedInItsBoxStopsTheProgramming) {
    const ModeImage image = Sample();
    StartRadio(image.image);
    PhoneListWindow& window = OpenPhoneList(image);
    Focus(window.txtPhoneList(0));
    PressKey(Qt::Key_End);
    for (int i = 0; i < 7; ++i) {
        PressKey(Qt::Key_Backspace);
    }
    ASSERT_TRUE(boxes.empty());

    ProgramFromMenu();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "You have entered an invalid Phone Number!\rPlease enter another number.");
    EXPECT_EQ(StatusText(), "Operation Was Aborted.");
    EXPECT_TRUE(PhoneListLoaded());
    EXPECT_TRUE(window.txtPhoneList(0).hasFocus());
    EXPECT_EQ(RadioEntry(image, 1),
              Bytes(image.image.begin() + static_cast<std::ptrdiff_t>(image.layout.areas[5].start -
                                                                      fixtures::kBase + 3),
                    image.image.begin() + static_cast<std::ptrdiff_t>(image.layout.areas[5].start -
                                                                      fixtures::kBase + 13)));
}

}  // namespace
}  // namespace phone_test
