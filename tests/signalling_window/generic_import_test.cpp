// The Generic file import: the Import Generic File window opened from a Generic system and
// answered while it is modal, the *.FRE file read into the byte boxes, its failures, and the
// bytes stored with the system when it is left.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <sys/mount.h>

#include "editors/import_file_window.h"
#include "platform/msgbox.h"
#include "shell/forms.h"
#include "shell/shared_state.h"
#include "signalling_fixture.h"
#include "toolkit/directory.h"
#include "toolkit/tab_dialog.h"

namespace signalling_test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Names = std::vector<std::string>;
using veskar::ImportFileWindow;
using veskar::SignallingWindow;

// How often the answer looks again for the window on screen (each look waits for the loop).
constexpr int kWindowLooks = 200;

// A Generic system at the entry length 22 (first-generation board), with a second system so
// that there is a tab to move to.
const SignallingSample kLength22{Model::Mobile150, {kGeneric, kDtmf}, false};

// The file of Generic bytes: the high nibble, then the low nibble of each.
std::string FreFile(const Bytes& bytes) {
    // The file holds raw values 0 to 15, not the characters '0' to 'F': the byte 0x1A becomes the
    // two chars 0x01 and 0x0A, and 21 bytes make a file of 42. A zero nibble is a NUL inside the
    // string, so the length must come from the std::string and not from a terminator.
    std::string file;
    for (const std::uint8_t byte : bytes) {
        file.push_back(static_cast<char>(byte >> 4));
        file.push_back(static_cast<char>(byte & 0x0F));
    }
    return file;
}

// Generic bytes of no pattern a box would show by chance.
Bytes SomeBytes(int count) {
    // The cast wraps modulo 256: 0x1A, 0x3F, 0x64 and so on, with the eighth value 285 stored as
    // 0x1D. As 37 is odd, up to 256 values stay distinct, so a byte shown in the wrong box is
    // noticed. A longer series begins with the shorter one.
    Bytes bytes;
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(0x1A + 37 * i));
    }
    return bytes;
}

// Upper case with a leading zero, as the byte boxes show their values: 0x0F gives "0F". The buffer
// has room for the two digits and the terminator.
std::string Hex(std::uint8_t byte) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

// Polls from the event loop for the import window. A call queues one look and returns at once; a
// look that finds nothing queues the next, so the calls do not nest. Started with 200, the counter
// allows 201 looks, the last one at 0.
void AnswerWhenShown(std::function<void(ImportFileWindow&)> answer, int looks) {
    // The queued look runs inside the loop of the modal window, while the click that opened it is
    // still waiting. The lambda is mutable so that the answer can be moved on to the next look
    // instead of copied.
    QTimer::singleShot(0, [answer = std::move(answer), looks]() mutable {
        if (veskar::Forms().IsLoaded("frmImpFile")) {
            auto& window = veskar::Forms().Get<ImportFileWindow>("frmImpFile");
            // The form can be loaded before it is on screen, and clicks sent to it then would not
            // be those of a user. Such a look counts as a miss.
            if (window.isVisible()) {
                answer(window);
                if (window.Loaded()) {  // the answer left it open: nothing more would end it
                    ADD_FAILURE() << "the import window stayed open";
                    window.UnloadWindow();
                }
                return;
            }
        }
        if (looks > 0) {
            AnswerWhenShown(std::move(answer), looks - 1);
        } else {
            ADD_FAILURE() << "the import window was not shown";
        }
    });
}

// The fixture for the import tests: files go into one folder, Import opens the modal window there
// and hands it to the test's answer, and the outcome is read from the byte boxes or from the
// system's record in the engine.
class GenericImport : public SignallingTest {
protected:
    void SetUp() override {
        SignallingTest::SetUp();
        // The folder lies below the archives folder of the base fixture, whose set-up runs first.
        // create_directories also makes missing parents and accepts a folder that is already
        // there.
        folder = archives / "generic";
        std::filesystem::create_directories(folder);
    }

    void WriteFile(const std::string& name, const std::string& bytes) const {
        // The loops below write the same name again with contents of other lengths, so a write has
        // to replace the previous file whole; digits left over from a longer case would change the
        // next one.
        shell_test::WriteBytes(folder / name, bytes);
    }

    // Import File clicked in the Signalling window with the files' folder current; `answer`
    // runs once the modal window is on screen and ends it.
    void Import(std::function<void(ImportFileWindow&)> answer) {
        // The import window starts in the process's current folder, so this comes before the
        // click. It stays changed after the import.
        std::filesystem::current_path(folder);
        SignallingWindow& window = signalling();
        ASSERT_TRUE(window.cmdImpfile.Visible() && window.cmdImpfile.Enabled());
        // The answer has to be queued before the click: Click returns when the modal window has
        // ended, and nothing placed after it could end that window.
        AnswerWhenShown(std::move(answer), kWindowLooks);
        Click(window.cmdImpfile);
        // The form must be gone as well as hidden, or the first look of the next import would find
        // the old one loaded.
        EXPECT_FALSE(veskar::Forms().IsLoaded("frmImpFile"));
    }
    // The user's import of a file of the list: clicked, then OK.
    void ImportFile(const std::string& name) {
        Import([name](ImportFileWindow& window) {
            // If the file is not listed, the assertion in ClickFile returns from ClickFile alone
            // and OK is still clicked. A window left open by that is reported and unloaded by
            // AnswerWhenShown.
            ClickFile(window, name);
            Click(window.cmdOK);
        });
    }

    static Names Files(const ImportFileWindow& window) {
        // The names keep the order of the list, so a position in the result is also the row.
        // ClickFile depends on this.
        Names names;
        for (int i = 0; i < window.filSource.Count(); ++i) {
            names.push_back(window.filSource.Entry(i));
        }
        return names;
    }
    static void ClickFile(ImportFileWindow& window, const std::string& name) {
        const Names names = Files(window);
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name;
        QListWidgetItem* const item = window.filSource.item(static_cast<int>(at - names.begin()));
        // Item views take mouse events on their viewport, and visualItemRect is in viewport
        // coordinates. Nothing scrolls here, so the file must be among the rows in view; the tests
        // keep the folder short for that.
        QTest::mouseClick(window.filSource.viewport(), Qt::LeftButton, {},
                          window.filSource.visualItemRect(item).center());
    }

    // The texts of the first `count` byte boxes.
    std::vector<std::string> ByteTexts(int count = veskar::kGenericBoxes) const {
        // Counts from 0, so box 20 is the last one used at the entry length 22. By default the
        // boxes beyond the length are read too, which lets a test show that they kept their texts.
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) {
            texts.push_back(signalling().txtGenByte(i).Text());
        }
        return texts;
    }
    // Generic bytes 1 to `count` of a system's record.
    static Bytes StoredBytes(int system, int count) {
        // Index 0 of the record is the system type, so the Generic bytes start at 1: a count of 21
        // takes the indices 1 to 21 of a 22-byte record. The record must be longer than the count,
        // and it is held in a local so that both iterators belong to one vector.
        const Bytes record = SystemRecord(system);
        return {record.begin() + 1, record.begin() + 1 + count};
    }

    // The user clicks the tab of system n (from 1).
    void ClickSystemTab(int system) {
        // Tab rectangles count from 0 and are in the dialog's coordinates; system 2 is rectangle
        // 1, mapped into the tab area that receives the click. Showing another system leaves the
        // present one, which is what stores its bytes.
        toolkit::TabDialog& tabs = signalling().tabSystem;
        QWidget& area = tabs.TabArea();
        QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier,
                          area.mapFrom(&tabs, tabs.TabRect(system - 1).center()));
        Settle();
    }

    std::filesystem::path folder;
};

TEST_F(GenericImport, TheWindowListsGenericFilesAndEnablesOkOnceAFileIsClicked) {
    WriteFile("ONE.FRE", FreFile(SomeBytes(21)));
    WriteFile("two.fre", FreFile(SomeBytes(21)));
    WriteFile("notes.txt", "text");
    WriteFile("THREE.FRE.bak", "");
    OpenSignalling(kLength22);

    Import([this](ImportFileWindow& window) {
        EXPECT_EQ(window.Text(), "Import Generic File");
        EXPECT_EQ(QApplication::activeModalWidget(), &window);
        EXPECT_EQ(window.Label1.Text(), "File Name:");
        EXPECT_EQ(window.Label2.Text(), "Directories:");
        EXPECT_EQ(window.Label3.Text(), "Drives:");
        EXPECT_EQ(window.Label7.Text(), "List Files of Type:");
        EXPECT_EQ(window.cmdOK.Text(), "&OK");
        EXPECT_EQ(window.cmdCancel.Text(), "&Cancel");
        EXPECT_EQ(window.PushHelp1.Text(), "&Help");
        EXPECT_EQ(window.PushHelp1.Destination(), "SIGNAL,Generic_Signalling_Systems,");

        // The current folder, its drive, and the window centred on the width and on 95 % of
        // the height (in twips).
        EXPECT_EQ(window.dirSource.Path(), folder.string());
        EXPECT_EQ(window.filSource.Path(), folder.string());
        EXPECT_EQ(window.lblDirName.Text(), folder.string());
        // The expected drive is the mount point that holds the folder, worked out at run time
        // because it depends on the machine.
        EXPECT_EQ(window.drvTarget.Drive(),
                  toolkit::PathToBytes(toolkit::MountPointOf(
                      toolkit::MountPoints(), toolkit::PathFromBytes(folder.string()))));
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const long height = window.height() * toolkit::kTwipsPerPixel;  // as placed, before shown
        const long width = window.width() * toolkit::kTwipsPerPixel;
        // The 95 % is rounded to a whole number before it is halved, and both halves drop a
        // remainder. With a screen 12000 twips high and a window of 5000, the top is 11400 / 2 -
        // 2500 = 3200.
        EXPECT_EQ(window.Top(),
                  std::lrint(screen.height() * toolkit::kTwipsPerPixel * 0.95) / 2 - height / 2);
        EXPECT_EQ(window.Left(), screen.width() * toolkit::kTwipsPerPixel / 2 - width / 2);

        // The file types and what each lists.
        const std::vector<std::string> types{"Generic Files (*.FRE)", "All Files (*.*)"};
        EXPECT_EQ(Entries(window.cboFileTypes), types);
        EXPECT_EQ(window.cboFileTypes.Text(), types[0]);
        EXPECT_EQ(window.filSource.Pattern(), "*.FRE");
        EXPECT_EQ(Files(window), (Names{"ONE.FRE", "two.fre"}));
        Choose(window.cboFileTypes, types[1]);
        EXPECT_EQ(window.filSource.Pattern(), "*.*");
        // The list is sorted without regard to case. By plain character codes the two upper-case
        // names would come before notes.txt.
        EXPECT_EQ(Files(window), (Names{"notes.txt", "ONE.FRE", "THREE.FRE.bak", "two.fre"}));
        Choose(window.cboFileTypes, types[0]);
        EXPECT_EQ(Files(window), (Names{"ONE.FRE", "two.fre"}));

        // OK waits for a file name.
        EXPECT_EQ(window.txtFileName.Text(), "");
        EXPECT_FALSE(window.cmdOK.Enabled());
        // A click on the disabled button must have no effect, so the window is still loaded
        // afterwards.
        Click(window.cmdOK);
        EXPECT_TRUE(window.Loaded());
        ClickFile(window, "two.fre");
        EXPECT_EQ(window.txtFileName.Text(), "two.fre");
        // The full path is set by the click on the file, before OK. The window is then cancelled,
        // so this test imports nothing.
        EXPECT_EQ(window.FilePathName, (folder / "two.fre").string());
        EXPECT_TRUE(window.cmdOK.Enabled());
        Click(window.cmdCancel);
    });
}

TEST_F(GenericImport, AFileFillsTheBoxesOfTheLengthAndIsStoredWhenTheSystemIsLeft) {
    // Twenty-five bytes give more digits than fit: at the length 22 the type takes one byte, 21
    // are left, and they use 42 of the 50 digits.
    const Bytes bytes = SomeBytes(25);
    const Bytes first21(bytes.begin(), bytes.begin() + 21);
    const std::string full = FreFile(first21);
    std::vector<std::string> shown;
    for (const std::uint8_t byte : first21) {
        shown.push_back(Hex(byte));
    }
    // The texts are taken by value, so the shared list stays as it is for the other cases.
    const auto with = [](std::vector<std::string> texts, const std::string& last) {
        texts.back() = last;
        return texts;
    };
    const auto storedWith = [](Bytes stored, std::uint8_t last) {
        stored.back() = last;
        return stored;
    };
    // Byte 21 of the series is 26 + 37 * 20 = 766, stored as 0xFE. Cut after 41 digits, its box
    // shows "F" and the record gets 0xF0.
    const auto lastHigh = static_cast<std::uint8_t>(first21.back() >> 4);
    const struct {
        const char* what;
        std::string file;
        std::vector<std::string> shown;
        Bytes stored;
    } cases[] = {
        {"42 bytes: every box", full, shown, first21},
        {"50 bytes: the last 8 ignored", FreFile(bytes).substr(0, 50), shown, first21},
        // A box of one digit keeps it; the engine reads it as the high nibble.
        {"41 bytes: one digit in the last box", full.substr(0, 41),
         with(shown, Hex(lastHigh).substr(1)),
         storedWith(first21, static_cast<std::uint8_t>(lastHigh << 4))},
        {"40 bytes: the last box empty", full.substr(0, 40), with(shown, "00"),
         storedWith(first21, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.shown.size(), 21U);
        WriteFile("BYTES.FRE", c.file);
        SignallingWindow& window = OpenSignalling(kLength22);
        // GenericByteCount counts hex digits and not bytes: two for each of the 21 boxes.
        ASSERT_EQ(veskar::GenericByteCount, 42);
        // Taken before the import, because the boxes from index 21 on must keep these texts
        // whatever the file holds.
        const std::vector<std::string> unused = ByteTexts();

        ImportFile("BYTES.FRE");
        std::vector<std::string> expected = c.shown;
        expected.insert(expected.end(), unused.begin() + 21, unused.end());
        EXPECT_EQ(ByteTexts(), expected);
        EXPECT_TRUE(window.cmdReset.Enabled());  // the system counts as modified

        // The boxes are written to the record when the system is left, so the record is read after
        // the move to the second tab.
        ClickSystemTab(2);
        EXPECT_EQ(window.cboType.Text(), "DTMF/PHONE");
        EXPECT_EQ(StoredBytes(1, 21), c.stored);
        EXPECT_EQ(SystemRecord(1)[0], kGeneric);
        window.UnloadWindow();
        Settle();
    }
}

// The lengths include the type byte, so 40 leaves 39 boxes and 63 leaves 62. The second case needs
// 124 digits, the most a file may hold before it is refused.
TEST_F(GenericImport, ALongerLengthOnTruvo2TakesMoreDigitsUpToTheWholeTable) {
    const struct {
        std::uint8_t tag;
        int boxes;
    } lengths[] = {{40, 39}, {63, 62}};
    for (const auto& length : lengths) {
        SCOPED_TRACE(length.tag);
        const Bytes bytes = SomeBytes(length.boxes);
        WriteFile("LONG.FRE", FreFile(bytes));
        // There is a single system and so no other tab to move to; closing the window is the way
        // to leave it here.
        SignallingWindow& window =
            OpenSignalling(SignallingSample{Model::Mobile150, {kGeneric}, true, length.tag});
        ASSERT_EQ(veskar::GenericByteCount, 2 * length.boxes);
        const std::vector<std::string> before = ByteTexts();

        ImportFile("LONG.FRE");
        std::vector<std::string> expected;
        for (const std::uint8_t byte : bytes) {
            expected.push_back(Hex(byte));
        }
        expected.insert(expected.end(), before.begin() + length.boxes, before.end());
        EXPECT_EQ(ByteTexts(), expected);

        // Closing the window leaves the system: its bytes are stored.
        Click(window.cmdClose);
        EXPECT_FALSE(SignallingLoaded());
        EXPECT_EQ(StoredBytes(1, length.boxes), bytes);
    }
}

// The bad digits follow good ones, so unchanged boxes show that the file is judged whole before
// the first box is written. A reader that filled the boxes as it went would fail here.
TEST_F(GenericImport, AFileThatCannotBeTakenChangesNoBox) {
    const std::string good = FreFile(SomeBytes(21));
    std::string nibble16 = good;
    // Index 7 is the low nibble of the fourth byte, and 0x10 is the smallest value that is no
    // nibble.
    nibble16[7] = 0x10;
    std::string nibble208 = good;
    // Index 40 is the high nibble of the last byte taken. Where char is signed, 0xD0 is negative,
    // so a plain comparison with 15 would let it through.
    nibble208[40] = static_cast<char>(0xD0);
    // The file has 42 + 60 + 1 = 103 digits, fewer than 124, so the refusal can come from the
    // value of the last one and not from the length.
    std::string lateNibble = good + std::string(60, 0x0F) + '\x11';  // beyond the length
    const struct {
        const char* what;
        std::string file;  // empty: the file is gone before OK
    } cases[] = {
        {"a byte 0x10", nibble16},
        {"a byte 0xD0", nibble208},
        {"a byte 0x11 beyond the digits taken", lateNibble},
        {"more than 124 digits", good + std::string(125 - good.size(), 0x01)},
        {"a missing file", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The missing file is written too, since it has to be in the list to be clicked; the
        // answer removes it between the click and OK.
        WriteFile("BAD.FRE", c.file.empty() ? good : c.file);
        SignallingWindow& window = OpenSignalling(kLength22);
        const std::vector<std::string> before = ByteTexts();
        const Bytes stored = SystemRecord(1);
        const int beepsBefore = beeps;

        const bool missing = c.file.empty();
        Import([this, missing](ImportFileWindow& import) {
            ClickFile(import, "BAD.FRE");
            if (missing) {
                std::filesystem::remove(folder / "BAD.FRE");
            }
            Click(import.cmdOK);
        });
        EXPECT_EQ(StatusText(), "Error Open File");
        // The beep counter runs on through the test, so the count taken before the import is the
        // one to compare with.
        EXPECT_GT(beeps, beepsBefore);
        EXPECT_EQ(ByteTexts(), before);
        EXPECT_FALSE(window.cmdReset.Enabled());

        ClickSystemTab(2);
        EXPECT_EQ(SystemRecord(1), stored);
        window.UnloadWindow();
        Settle();
    }
}

TEST_F(GenericImport, CancelOrClosingTheWindowLeavesTheBoxes) {
    WriteFile("BYTES.FRE", FreFile(SomeBytes(21)));
    const struct {
        const char* what;
        std::function<void(ImportFileWindow&)> leave;
    } ways[] = {
        {"Cancel", [](ImportFileWindow& window) { Click(window.cmdCancel); }},
        {"the control menu",
         [](ImportFileWindow& window) {
             // close() goes through the window's close event, as its control menu does, and Settle
             // lets that finish before AnswerWhenShown checks whether the window is still loaded.
             window.close();
             Settle();
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        SignallingWindow& window = OpenSignalling(kLength22);
        const std::vector<std::string> before = ByteTexts();
        const Bytes stored = SystemRecord(1);

        Import([&way](ImportFileWindow& import) {
            // A file is chosen first, so the window is left with a path ready to import and the
            // boxes still must not change.
            ClickFile(import, "BYTES.FRE");
            way.leave(import);
        });
        EXPECT_EQ(ByteTexts(), before);
        EXPECT_FALSE(window.cmdReset.Enabled());
        ClickSystemTab(2);
        EXPECT_EQ(SystemRecord(1), stored);
        window.UnloadWindow();
        Settle();
    }
}

TEST_F(GenericImport, ADriveThatCannotBeReadIsNamedAndTheDriveListGoesBack) {
    // Two drives of their own: one goes away while the window shows it, one stays.
    const std::filesystem::path gone = archives / "drive";
    const std::filesystem::path spare = archives / "spare";
    shell_test::SmallFilesystem drive(gone, "64k");
    shell_test::SmallFilesystem spareDrive(spare, "64k");
    if (!drive.mounted() || !spareDrive.mounted()) {
        // Mounting needs rights that an ordinary run may lack; the test is then reported as
        // skipped and not as failed.
        GTEST_SKIP() << "no right to mount a drive of its own";
    }
    OpenSignalling(kLength22);
    Import([this, &gone, &spare](ImportFileWindow& window) {
        const auto indexOf = [&window](const std::filesystem::path& path) {
            return window.drvTarget.findText(QString::fromStdString(path.string()));
        };
        // The position is taken while the drive is still mounted. findText gives -1 for an unknown
        // text, and a failed assertion ends the answer early, after which AnswerWhenShown unloads
        // the window.
        const int at = indexOf(gone);
        ASSERT_GE(at, 0);
        ASSERT_GE(indexOf(spare), 0);
        // A detached mount leaves the tree at once even when it is in use, and its empty mount
        // folder can then be removed. The list still names the drive, which is the state the test
        // needs.
        ASSERT_EQ(::umount2(gone.c_str(), MNT_DETACH), 0);
        std::filesystem::remove(gone);
        const std::string shown = window.drvTarget.Drive();
        const std::size_t boxesBefore = boxes.size();

        Focus(window.drvTarget);
        window.drvTarget.setCurrentIndex(at);
        // This one is an assertion because the checks below read the last message box, which must
        // exist.
        ASSERT_EQ(boxes.size(), boxesBefore + 1);
        EXPECT_EQ(boxes.back().text, "Cannot read drive " + gone.string() +
                                         "\rPlease verify the drive door is closed and"
                                         "\rthat the disk is formatted and free of errors.");
        EXPECT_EQ(boxes.back().caption, "VESKAR");
        EXPECT_EQ(boxes.back().style, platform::kMbIconInformation);
        EXPECT_EQ(window.drvTarget.Drive(), shown);
        EXPECT_EQ(window.dirSource.Path(), folder.string());
        EXPECT_EQ(window.filSource.Path(), folder.string());

        // The next drive chosen moves the folder list again.
        window.drvTarget.setCurrentIndex(indexOf(spare));
        EXPECT_EQ(window.drvTarget.Drive(), spare.string());
        EXPECT_EQ(window.dirSource.Path(), spare.string());
        EXPECT_EQ(window.filSource.Path(), spare.string());
        EXPECT_EQ(window.lblDirName.Text(), spare.string());
        Click(window.cmdCancel);
    });
}

}  // namespace
}  // namespace signalling_test
