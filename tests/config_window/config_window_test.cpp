// The Computer Configuration window: loading with and without a configuration file, the path
// boxes' rules and limit, the port test on the chosen port, Save, a folder that cannot be
// written, the closing question and the report.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>

#include "config_window_fixture.h"
#include "print_capture.h"
#include "sample_codeplug.h"
#include "shell/report.h"
#include "shell/shared_state.h"
#include "toolkit/date_time.h"
#include "toolkit/printer.h"

namespace config_test {
namespace {

using Lines = std::vector<std::string>;

// The path stored from offset `offset`: its characters up to the zero byte.
std::string StoredPath(const Bytes& bytes, std::size_t offset) {
    // Reading stops at the end of the record as well as at a zero byte, so a field without a
    // terminator yields what is there and an offset past the end yields an empty string.
    std::string path;
    for (std::size_t i = offset; i < bytes.size() && bytes[i] != 0; ++i) {
        path += static_cast<char>(bytes[i]);
    }
    return path;
}

// Each case starts from settings that differ from the expected ones, opens the window, then closes
// it untouched. The button index counts from 0 and the port from 1, so port 3 in the file means
// button 2 is checked.
TEST_F(ConfigWindowTest, LoadingShowsTheFileOrTheEngineDefaultsAndAsksNothingAtClose) {
    const std::string folder = programFolder.string();
    const struct {
        const char* name;
        bool file;
        std::vector<int> checked;
        std::string archive;
        std::string backup;
        std::int16_t port;
    } cases[] = {
        {"with a file", true, {2}, "/srv/archive", "/media/backup", 3},
        {"without a file", false, {0}, folder + "/ARCHIVE", folder, 1},
    };
    Started();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file left by the first case has to go, or the second case would load it instead of
        // the defaults.
        std::filesystem::remove(ConfigFile());
        if (c.file) {
            shell_test::WriteConfigFile(programFolder, 3, "/srv/archive", "/media/backup");
        }
        // Port 4 and an empty archive path match neither case, so the values checked below can
        // only come from loading.
        veskar::CommPort = 4;
        veskar::sArchivePath.clear();
        boxes.clear();
        beeps = 0;
        veskar::ConfigWindow& config = Open();

        EXPECT_EQ(config.Text(), "Computer Configuration");
        EXPECT_EQ(config.Left(), 0);
        EXPECT_EQ(config.Top(), 0);
        EXPECT_EQ(CheckedButtons(config), c.checked);
        EXPECT_EQ(config.txtArchive.Text(), c.archive);
        EXPECT_EQ(config.txtBackup.Text(), c.backup);
        EXPECT_EQ(StatusCode(), "GOOD");
        EXPECT_EQ(StatusText(), "Initialize Successful");
        EXPECT_EQ(veskar::CommPort, c.port);
        EXPECT_EQ(config.TestPort, c.port);
        EXPECT_EQ(veskar::sArchivePath, c.archive);
        EXPECT_EQ(veskar::sBackupPath, c.backup);
        EXPECT_EQ(beeps, 0);

        // Closing an unchanged window neither asks nor writes: in the second case there is still
        // no file afterwards.
        config.cmdClose.Press();
        Settle();
        EXPECT_FALSE(Loaded());
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(std::filesystem::exists(ConfigFile()), c.file);
    }
}

// The defaults for a blanked box differ from those for a missing file: the archive box shows
// "Archive", not the program folder's ARCHIVE path, and the backup box shows "a:\", not the
// program folder.
TEST_F(ConfigWindowTest, ABlankPathBoxTakesItsDefaultAtOnceAndCountsAsAChange) {
    const struct {
        const char* name;
        toolkit::TextBox veskar::ConfigWindow::*box;
        bool blank;  // typed over the text, else the text erased
        const char* shown;
    } cases[] = {
        {"archive erased", &veskar::ConfigWindow::txtArchive, false, "Archive"},
        {"archive blank", &veskar::ConfigWindow::txtArchive, true, "Archive"},
        {"backup erased", &veskar::ConfigWindow::txtBackup, false, "a:\\"},
        {"backup blank", &veskar::ConfigWindow::txtBackup, true, "a:\\"},
    };
    // Written once for the four cases, since each of them answers No at closing and so leaves the
    // stored paths as they are.
    shell_test::WriteConfigFile(programFolder, 2, "/srv/archive", "/media/backup");
    Started();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        veskar::ConfigWindow& config = Open();
        // The case holds a pointer to member because each pass opens the window anew; it is bound
        // to a box only here.
        toolkit::TextBox& box = config.*c.box;
        if (c.blank) {
            Retype(box, " ");
        } else {
            Empty(box);
        }
        // Checked before any button is pressed, so the default must appear through the editing
        // alone and not through Save or Close.
        EXPECT_EQ(box.Text(), c.shown);

        boxes.clear();
        // The answer has to be queued before Close is pressed, because the question comes up while
        // the window is closing.
        answers = {platform::kIdNo};
        config.cmdClose.Press();
        Settle();
        EXPECT_EQ(Questions(), 1);
        EXPECT_FALSE(Loaded());
    }
}

// TestPort follows the option buttons, while CommPort follows the stored settings. The test keeps
// the two apart, with 3 in the first and 1 in the second, and has the radio count the resets that
// reach it.
TEST_F(ConfigWindowTest, ThePortTestResetsTheRadioOnTheChosenPortWhileCommPortStays) {
    ASSERT_TRUE(radio.Start(fixtures::BuildSample({}).image));
    shell_test::WriteConfigFile(programFolder, 1, "/srv/archive", "/media/backup");
    veskar::ConfigWindow& config = Open();
    ASSERT_EQ(veskar::CommPort, 1);

    // Button index 2 stands for port 3, as the buttons count from 0.
    QTest::mouseClick(&config.optCom[2], Qt::LeftButton);
    EXPECT_EQ(CheckedButtons(config), std::vector<int>{2});
    EXPECT_EQ(config.TestPort, 3);
    config.cmdComm.Press();
    Settle();

    EXPECT_EQ(radio.sim().State().resets, 1);
    EXPECT_EQ(StatusCode(), "READ");
    EXPECT_EQ(StatusText(), "Radio Successful");
    EXPECT_EQ(veskar::CommPort, 1);
    EXPECT_TRUE(boxes.empty());
    // The low byte of the port in the file is still 1, so testing a port does not save it.
    EXPECT_EQ(ConfigBytes().at(132), 1);
}

// Both failures end in the same status text and a single beep; only the caption of the engine's
// box tells a missing port from a silent radio.
TEST_F(ConfigWindowTest, APortTestWithoutARadioShowsTheEngineBoxThenError) {
    const struct {
        const char* name;
        bool noPort;  // COM3 names no device; else a radio that never answers
        const char* engineBox;
    } cases[] = {
        {"no port", true, "Error : Communication Port"},
        {"no radio", false, "Error : Radio is not active."},
    };
    // One window serves both cases, so port 3 stays chosen for the second.
    veskar::ConfigWindow& config = Open();
    QTest::mouseClick(&config.optCom[2], Qt::LeftButton);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.noPort) {
            radio.Stop();
            ::setenv("VESKAR_COM3", (programFolder / "no-such-port").c_str(), 1);
        } else {
            ASSERT_TRUE(radio.Start(fixtures::BuildSample({}).image, {.radioSilent = true}));
        }
        // Cleared just before the press, so the counts below belong to this port test and not to
        // the setup or the earlier case.
        boxes.clear();
        beeps = 0;
        config.cmdComm.Press();
        Settle();

        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].caption, c.engineBox);
        EXPECT_EQ(StatusCode(), "ERROR");
        EXPECT_EQ(StatusText(), "Radio Communications Failed.");
        EXPECT_EQ(beeps, 1);
    }
}

// Each case stores port 2 first and then changes the port and both paths, so that every setting
// checked after Save differs from what was loaded.
TEST_F(ConfigWindowTest, SaveWritesTheRecordInTheConfigurationFolderAndTheSettingsFollow) {
    const struct {
        const char* name;
        std::filesystem::path folder;  // the configuration folder
    } cases[] = {{"program folder", programFolder},
                 {"user's folder", programFolder / "user-config"}};
    Started();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(c.folder);
        // Set before the window opens, because loading and saving both use this folder.
        veskar::sConfigPath = c.folder.string();
        shell_test::WriteConfigFile(c.folder, 2, "/srv/archive", "/media/backup");
        veskar::ConfigWindow& config = Open();
        // The stored port 2 appears as button index 1, which shows that the file came from the
        // case's own folder.
        EXPECT_EQ(CheckedButtons(config), std::vector<int>{1});

        QTest::mouseClick(&config.optCom[2], Qt::LeftButton);
        Retype(config.txtArchive, "/srv/veskar/archive");
        Retype(config.txtBackup, "/media/usb");
        config.cmdSave.Press();
        Settle();

        const Bytes bytes = FileBytes(c.folder / "KW8630.CFG");
        // The size follows from the fields: a path of 64 characters and its zero byte take 65
        // bytes, so the paths start at 2 and 67, the port at 67 + 65 = 132, and its two bytes end
        // the record at 134.
        ASSERT_EQ(bytes.size(), 134U);
        // The port is stored low byte first, so port 3 gives 03 00.
        EXPECT_EQ(bytes[132], 0x03);
        EXPECT_EQ(bytes[133], 0x00);
        EXPECT_EQ(StoredPath(bytes, 2), "/srv/veskar/archive");
        EXPECT_EQ(StoredPath(bytes, 67), "/media/usb");
        EXPECT_EQ(StatusCode(), "GOOD");
        EXPECT_EQ(StatusText(), "Initialize Successful");
        // Save also updates the running program: CommPort moves from 2 to 3 without the window
        // being opened again.
        EXPECT_EQ(veskar::CommPort, 3);
        EXPECT_EQ(config.TestPort, 3);
        EXPECT_EQ(veskar::sArchivePath, "/srv/veskar/archive");
        EXPECT_EQ(veskar::sBackupPath, "/media/usb");

        // Saved: closing asks nothing.
        config.cmdClose.Press();
        Settle();
        EXPECT_FALSE(Loaded());
        EXPECT_TRUE(boxes.empty());
        std::filesystem::remove(ConfigFile());
    }
    // The program folder's own file was never written.
    EXPECT_FALSE(std::filesystem::exists(ConfigFile()));
}

// A failed Save leaves the change pending, so Close still asks. With Yes it tries to save once
// more, fails again and the window closes all the same.
TEST_F(ConfigWindowTest, AFolderThatCannotBeWrittenKeepsTheChangeSoClosingAsksAgain) {
    const struct {
        const char* name;
        int answer;
        int failures;  // "Error Open File" beeps: the Save button's, and Yes's Save
    } cases[] = {{"No", platform::kIdNo, 1}, {"Yes", platform::kIdYes, 2}};
    Started();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier case left the path on the missing folder; opening needs a valid one, so that
        // only saving fails.
        veskar::sConfigPath = programFolder.string();
        veskar::ConfigWindow& config = Open();
        veskar::sConfigPath = (programFolder / "missing").string();
        // This test writes no file, so the window opens on default port 1 and choosing index 1,
        // port 2, is a real change.
        QTest::mouseClick(&config.optCom[1], Qt::LeftButton);
        boxes.clear();
        beeps = 0;
        config.cmdSave.Press();
        Settle();
        EXPECT_EQ(StatusCode(), "ERROR");
        EXPECT_EQ(StatusText(), "Error Open File");
        EXPECT_EQ(beeps, 1);

        answers = {c.answer};
        config.cmdClose.Press();
        Settle();
        EXPECT_EQ(Questions(), 1);
        // The count runs on from the Save button's beep: No keeps it at 1, and Yes adds its own
        // failed Save for 2.
        EXPECT_EQ(beeps, c.failures);
        EXPECT_FALSE(Loaded());
        EXPECT_FALSE(std::filesystem::exists(programFolder / "missing"));
    }
}

TEST_F(ConfigWindowTest, APathBoxRefusesThe65thCharacterTypedOrPasted) {
    // The path has 70 characters, a slash and 69 letters, and the first 64 of them are what a box
    // may keep.
    const std::string longPath = "/" + std::string(69, 'p');
    const std::string kept = longPath.substr(0, 64);
    const struct {
        const char* name;
        bool pasted;
    } cases[] = {{"typed", false}, {"pasted", true}};
    veskar::ConfigWindow& config = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (toolkit::TextBox* const box : {&config.txtArchive, &config.txtBackup}) {
            if (c.pasted) {
                QApplication::clipboard()->setText(QString::fromStdString(longPath));
                // Everything is selected first, so the paste replaces the text and the limit
                // applies to the pasted path alone.
                box->selectAll();
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            } else {
                Retype(*box, longPath);
            }
            EXPECT_EQ(box->Text(), kept);
        }
        // The file's fields hold what the boxes kept.
        config.cmdSave.Press();
        Settle();
        EXPECT_EQ(StatusText(), "Initialize Successful");
        const Bytes bytes = ConfigBytes();
        // A full field is the edge case: 64 characters from offset 2 end at 65, and the comparison
        // holds only if byte 66 is still the zero that closes the path.
        EXPECT_EQ(StoredPath(bytes, 2), kept);
        EXPECT_EQ(StoredPath(bytes, 67), kept);
        // Removed so that the pasted case reads a file written by its own Save.
        std::filesystem::remove(ConfigFile());
    }
}

// The answer decides both the file and the running setting: Yes turns port 2 into 4 in both, No
// leaves 2 in both.
TEST_F(ConfigWindowTest, ClosingAfterAPortChangeAsksAndYesSaves) {
    const struct {
        const char* name;
        int answer;
        std::int16_t stored;  // the port in the file afterwards
    } cases[] = {{"Yes", platform::kIdYes, 4}, {"No", platform::kIdNo, 2}};
    Started();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew in each pass, because the Yes case has changed the stored port to 4.
        shell_test::WriteConfigFile(programFolder, 2, "/srv/archive", "/media/backup");
        veskar::ConfigWindow& config = Open();
        QTest::mouseClick(&config.optCom[3], Qt::LeftButton);
        // Choosing a port does not touch CommPort before a save.
        EXPECT_EQ(veskar::CommPort, 2);
        boxes.clear();
        answers = {c.answer};
        config.cmdClose.Press();
        Settle();

        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, kUnsavedText);
        EXPECT_EQ(boxes[0].caption, "Warning");
        // Only the low byte is compared, which holds the button set and the icon in a Windows
        // message box style; higher bits such as the modality are ignored.
        EXPECT_EQ(boxes[0].style & 0xFFU, 4U);
        EXPECT_FALSE(Loaded());
        EXPECT_EQ(ConfigBytes().at(132), c.stored);
        EXPECT_EQ(veskar::CommPort, c.stored);
    }
}

TEST_F(ConfigWindowTest, PrintSendsTheConfigurationReport) {
    testsupport::PrintCapture capture{"config.pdf"};
    ASSERT_TRUE(capture.valid());
    const QDateTime moment(QDate(1997, 2, 12), QTime(14, 5, 9));
    // The clock is held still so that the header printed by the window and the one built below
    // carry the same time.
    const toolkit::Clock saved = toolkit::SetClock([moment] { return moment; });
    shell_test::WriteConfigFile(programFolder, 3, "/srv/archive", "/media/backup");
    veskar::ConfigWindow& config = Open();
    // The new path is not saved, so the report must take it from the box and not from the file,
    // which still says /media/backup.
    Retype(config.txtBackup, "/media/usb");
    config.cmdPrint.Press();
    Settle();

    // Built while the clock is still fixed; after the real clock returns, the header could differ
    // from the printed one.
    Lines expected = veskar::ReportHeader("Computer Configuration", veskar::HeaderForm::NoIdentity);
    toolkit::SetClock(saved);
    // Lines are compared exactly, including the two blanks before the port number and the one
    // after it.
    for (const char* line : {"", "Archive Path Name: /srv/archive", "",
                             "Backup Path Name: /media/usb", "", "Serial Port Number:  3 "}) {
        expected.emplace_back(line);
    }
    EXPECT_EQ(toolkit::Printer::Instance().SentLines(), expected);
    EXPECT_TRUE(capture.PdfWritten());
    EXPECT_TRUE(boxes.empty());
    // Loading had put "Initialize Successful" here, so printing clears the status text.
    EXPECT_EQ(StatusText(), "");
}

}  // namespace
}  // namespace config_test
