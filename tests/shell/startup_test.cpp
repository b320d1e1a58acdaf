// The start-up: splash and wait, placeholders and menus, the PC configuration, the folders.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "../toolkit/snapshot.h"
#include "shell/folders.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"
#include "shell/splash_window.h"
#include "shell_fixture.h"
#include "toolkit/date_time.h"

namespace shell_test {
namespace {

using veskar::MainWindow;

// Runs the start-up through the fixture and checks what it leaves behind: the frame's captions and
// enabled states, the shared state, the folders on disk and the current directory. A configuration
// file, another program folder or a replaced form definition must be in place before the start-up
// runs, because it reads them on its way. Tests that start several times in one body first call
// ResetForms, ResetSharedState and DefineShellForms, so that no form or value of the pass before
// can satisfy a check. The splash test calls frmMainMen instead of Start, since it looks at the
// state before the frame is shown.
class ShellStartUp : public ShellTest {};

TEST_F(ShellStartUp, WithoutConfigurationFileShowsThePlaceholdersAndTheDefaults) {
    MainWindow& main = Start();

    EXPECT_EQ(main.Text(), "TAVRINEL Belmor 8630 Series Vortequel");
    EXPECT_EQ(main.lblVersion.Text(), "Version R02.00.00");
    EXPECT_EQ(main.txtProduct.Text(), "Belmor");
    EXPECT_EQ(main.txtModel.Text(), "Model");
    EXPECT_EQ(main.txtSerial.Text(), "Serial");
    EXPECT_EQ(main.lblStatusCode.Text(), "START");
    EXPECT_EQ(StatusText(), "Welcome to the Belmor VTQ!");
    // A missing configuration file is an ordinary first start, so no box may appear.
    EXPECT_TRUE(boxes.empty());

    EXPECT_TRUE(veskar::bCodeplugSaved);
    EXPECT_FALSE(veskar::bRadioWideActive);
    // The trailing blanks belong to the value: seven letters padded to twelve characters. A
    // trimmed text would fail here.
    EXPECT_EQ(veskar::sModelNumber, "Unknown     ");
    EXPECT_EQ(veskar::CommPort, 1);
    EXPECT_EQ(veskar::sAppPath, programFolder.string());
    EXPECT_EQ(veskar::sConfigPath, programFolder.string());
    EXPECT_EQ(veskar::sArchivePath, (programFolder / "ARCHIVE").string());
    // The ARCHIVE folder is made and becomes the current directory.
    EXPECT_TRUE(std::filesystem::is_directory(programFolder / "ARCHIVE"));
    EXPECT_EQ(std::filesystem::current_path(), programFolder / "ARCHIVE");

    EXPECT_TRUE(main.tmrSystemTime.Enabled());
    EXPECT_EQ(main.tmrSystemTime.Interval(), 1000);
    // Only a non-empty text can be asked for with the real time running;
    // ClockShowsTheTimeOnEveryTick checks the exact text under a fixed clock.
    EXPECT_FALSE(main.lblTime.Text().empty());
    EXPECT_TRUE(main.picToolBar.isVisible());
    EXPECT_TRUE(main.picStatusBar.isVisible());
}

TEST_F(ShellStartUp, MenusAndButtonsStartAsDesigned) {
    MainWindow& main = Start();

    EXPECT_FALSE(main.mnuService.Enabled());
    // The item member is a reference, so the loop reads the live menu objects of the frame. The
    // expected states hold before any radio or archive has been read.
    const struct {
        const char* name;
        toolkit::MenuItem& item;
        bool enabled;
        bool visible;
        bool checked;
    } items[] = {
        {"Read Archive", main.mnuReadArchiveFile, true, true, false},
        {"Save Archive", main.mnuSaveArchiveFile, false, true, false},
        {"Print Setup", main.mnuPrintSetup, true, true, false},
        {"Tool Bar", main.mnuToolBar, true, true, true},
        {"Status Bar", main.mnuStatusBar, true, true, true},
        {"Get/Save", main.mnuGetSave, true, true, false},
        {"RadioWide", main.mnuRadioWide, false, true, false},
        {"Mode", main.mnuMode, false, true, false},
        {"Signalling", main.mnuViewSignalling, false, true, false},
        {"Phone List", main.mnuPhoneList, false, true, false},
        {"Read", main.mnuReadRadio, true, true, false},
        {"Program", main.mnuProgramRadio, false, true, false},
        {"Power Bias", main.mnuPowerBiasAdjustment, false, false, false},
        {"Blank Board", main.mnuBlankBoardInitialization, true, true, false},
    };
    for (const auto& item : items) {
        EXPECT_EQ(item.item.Enabled(), item.enabled) << item.name;
        EXPECT_EQ(item.item.Visible(), item.visible) << item.name;
        EXPECT_EQ(item.item.Checked(), item.checked) << item.name;
    }
    EXPECT_EQ(main.mnuConfig.Caption(), "Computer Configuration");
    EXPECT_EQ(main.mnuConfig.Action().shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(main.mnuRadioWide.Action().shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(main.mnuGetSave.Action().shortcut(), QKeySequence(Qt::Key_F3));

    EXPECT_TRUE(main.sscGetSave.Enabled());
    for (toolkit::ThreeDButton* button :
         {&main.sscRadioWide, &main.sscMode, &main.sscSignalling, &main.sscPhone}) {
        EXPECT_FALSE(button->Enabled());
    }
    EXPECT_EQ(main.shpIcon[0].FillColor(), QColor(0, 255, 0));
    // One green icon and four red ones match the one enabled and the four disabled buttons checked
    // above.
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(main.shpIcon[static_cast<std::size_t>(i)].FillColor(), QColor(255, 0, 0)) << i;
    }
}

TEST_F(ShellStartUp, TakesPortAndArchiveFolderFromTheConfigurationFile) {
    const std::filesystem::path archives = programFolder / "arc";
    // The folder has to exist beforehand, because a missing folder named by the file is not made
    // and would not become the current directory.
    std::filesystem::create_directory(archives);
    // A stored port of 1, 3 or 4 is used as it stands, while 0, 7 and -2 all fall back to port 1
    // without a message.
    const struct {
        std::int16_t stored;
        std::int16_t used;
    } ports[] = {{3, 3}, {4, 4}, {1, 1}, {0, 1}, {7, 1}, {-2, 1}};
    for (const auto& port : ports) {
        WriteConfigFile(programFolder, port.stored, archives.string(), "/backup");
        // The forms and the shared state outlive a pass, so without these three calls the second
        // pass would meet the main window and the port of the first.
        veskar::ResetForms();
        veskar::ResetSharedState();
        veskar::DefineShellForms();
        MainWindow& main = Start();
        EXPECT_EQ(veskar::CommPort, port.used) << port.stored;
        EXPECT_EQ(veskar::sArchivePath, archives.string());
        EXPECT_EQ(std::filesystem::current_path(), archives);
        // The rest of the start-up as without the file.
        EXPECT_EQ(main.lblVersion.Text(), "Version R02.00.00");
        EXPECT_EQ(main.txtProduct.Text(), "Belmor");
        EXPECT_EQ(main.txtModel.Text(), "Model");
        EXPECT_EQ(main.txtSerial.Text(), "Serial");
        EXPECT_EQ(main.lblStatusCode.Text(), "START");
        EXPECT_EQ(StatusText(), "Welcome to the Belmor VTQ!");
        EXPECT_FALSE(main.mnuService.Enabled());
        EXPECT_FALSE(main.mnuMode.Enabled());
        EXPECT_FALSE(main.sscMode.Enabled());
        EXPECT_TRUE(veskar::bCodeplugSaved);
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(ShellStartUp, LongProgramFolderKeepsItsConfigurationInTheUserFolder) {
    const std::filesystem::path deep =
        programFolder / "a-folder-name-long-enough-to-pass-the-limit-of-the-file";
    std::filesystem::create_directories(deep);
    // Guards the premise of the test: with a folder inside the limit the start-up would keep its
    // configuration there and the checks below would mean nothing.
    ASSERT_GT(deep.string().size(), veskar::kConfigFolderMax);
    veskar::SetProgramFolderForTesting(deep.string());

    Start();
    // XDG_CONFIG_HOME must be set in the environment, as the result of getenv goes straight into a
    // path.
    const std::filesystem::path user =
        std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "veskar";
    // Only the configuration and archive paths move to the user folder; the program path stays the
    // long one.
    EXPECT_EQ(veskar::sAppPath, deep.string());
    EXPECT_EQ(veskar::sConfigPath, user.string());
    EXPECT_TRUE(std::filesystem::is_directory(user));
    EXPECT_EQ(veskar::sArchivePath, (user / "ARCHIVE").string());
    EXPECT_TRUE(std::filesystem::is_directory(user / "ARCHIVE"));
}

TEST_F(ShellStartUp, ConfigurationFolderChoice) {
    // The prefix "/tmp/" has 5 characters, so the whole path is exactly kConfigFolderMax long.
    // That length is still accepted, and one more character sends the choice to the user folder.
    const std::string limit = "/tmp/" + std::string(veskar::kConfigFolderMax - 5, 'x');
    // The folder is really made, because the choice depends on being able to write there as well
    // as on the length.
    std::filesystem::create_directory(limit);
    const std::string user = std::string(std::getenv("XDG_CONFIG_HOME")) + "/veskar";
    EXPECT_EQ(veskar::ConfigurationFolder(limit), limit);
    EXPECT_EQ(veskar::ConfigurationFolder(limit + "y"), user);
    EXPECT_EQ(veskar::ConfigurationFolder("/proc/self"), user);  // not writable
    std::filesystem::remove(limit);

    const std::string savedConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string home = (programFolder / "home").string();
    const char* const savedHome = std::getenv("HOME");
    // HOME is copied into a string before setenv runs, since setenv may invalidate the pointer
    // that getenv returned.
    const std::string oldHome = savedHome != nullptr ? savedHome : "";
    // An empty XDG_CONFIG_HOME counts as unset, so the choice goes on to .config below HOME.
    setenv("XDG_CONFIG_HOME", "", 1);
    setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(veskar::ConfigurationFolder("/proc/self"), home + "/.config/veskar");
    // The test never makes the "home" folder, so this also shows that missing parent folders are
    // made along with the last one.
    EXPECT_TRUE(std::filesystem::is_directory(home + "/.config/veskar"));
    // The environment belongs to the whole process, and other tests read XDG_CONFIG_HOME, so both
    // variables are put back.
    setenv("HOME", oldHome.c_str(), 1);
    setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

// Only the default archive folder is made; a missing folder that the configuration file names
// stays missing, and the program folder becomes the current directory.
TEST_F(ShellStartUp, OnlyTheDefaultArchiveFolderIsMade) {
    const struct {
        const char* name;
        const char* configured;  // null: no configuration file
        const char* archive;
        bool made;
    } cases[] = {
        {"no file", nullptr, "ARCHIVE", true},
        {"file naming a missing folder", "gone", "gone", false},
        {"file naming the default folder", "ARCHIVE", "ARCHIVE", true},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder, named 1, 2 and 3, so an ARCHIVE folder made in the first
        // case cannot pass for one made in the third.
        const std::filesystem::path folder = programFolder / std::to_string(++index);
        std::filesystem::create_directory(folder);
        if (c.configured != nullptr) {
            WriteConfigFile(folder, 1, (folder / c.configured).string(), "/backup");
        }
        veskar::SetProgramFolderForTesting(folder.string());
        veskar::ResetForms();
        veskar::ResetSharedState();
        veskar::DefineShellForms();
        Start();
        EXPECT_EQ(veskar::sArchivePath, (folder / c.archive).string());
        EXPECT_EQ(std::filesystem::is_directory(folder / c.archive), c.made);
        // In the case of the missing folder this shows that the default folder is not made as a
        // substitute either.
        EXPECT_EQ(std::filesystem::is_directory(folder / "ARCHIVE"), c.made);
        EXPECT_EQ(std::filesystem::current_path(), c.made ? folder / c.archive : folder);
        EXPECT_TRUE(boxes.empty());
    }
}

// The splash is painted before the five-second wait, the wait lets no event through, and the
// splash goes when the frame becomes active.
TEST_F(ShellStartUp, SplashIsPaintedThenTheWaitBlocksEverything) {
    bool splashPaintedBeforeWait = false;
    bool postedRan = false;
    bool postedDuringWait = false;
    // A negative value marks that the clock has not been read yet; the readings themselves are not
    // negative.
    double waitStart = -1.0;
    // Starts as true so that the test fails if the hook never runs.
    bool configuredBeforeWait = true;
    // Counts the paint events of the splash picture. Returning false passes every event on, so the
    // picture still paints itself.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    // The wait holds the only thread, so the clock reading is the one place from which the test
    // can look inside it. The first reading records the state before the wait, and the later ones
    // watch for events that slipped through.
    onClockRead = [&] {
        if (waitStart < 0.0) {
            waitStart = clockNow;
            auto& splash = veskar::Forms().Get<veskar::SplashWindow>("frmSplash");
            splashPaintedBeforeWait = splash.isVisible() && counter.paints > 0;
            // A zero timer fires at the first turn of the event loop. If the wait processed
            // events, postedRan would be true at a later reading.
            QTimer::singleShot(0, [&] { postedRan = true; });
            // The data mark and the PC configuration come after the wait.
            configuredBeforeWait = veskar::bCodeplugSaved || veskar::CommPort != 0;
        } else {
            postedDuringWait = postedDuringWait || postedRan;
        }
    };
    // Replaces the splash definition so that the filter is installed as the form is built, before
    // its first paint.
    veskar::Forms().Define("frmSplash", [&counter] {
        auto splash = std::make_unique<veskar::SplashWindow>();
        splash->picSplash.installEventFilter(&counter);
        return splash;
    });

    // Asking for the main window runs its start-up but does not show it, so the splash must still
    // be loaded afterwards.
    MainWindow& main = veskar::frmMainMen();
    EXPECT_TRUE(splashPaintedBeforeWait);
    EXPECT_FALSE(postedDuringWait);
    // The clock has moved one second past the last reading, hence the subtraction. With waitStart
    // at 1000, clockNow ends at 1006, and 1006 - 1 - 1000 gives 5 seconds.
    EXPECT_GE(clockNow - 1.0 - waitStart, 5.0);  // the last reading ended the wait
    EXPECT_LT(clockNow - 1.0 - waitStart, 6.0);
    EXPECT_FALSE(configuredBeforeWait);
    EXPECT_TRUE(veskar::bCodeplugSaved);
    EXPECT_EQ(veskar::CommPort, 1);
    EXPECT_TRUE(veskar::Forms().IsLoaded("frmSplash"));
    auto& splash = veskar::Forms().Get<veskar::SplashWindow>("frmSplash");
    EXPECT_EQ(splash.Text(), "Tavrinel Vortequel");
    EXPECT_EQ(splash.lblVersionNumber.Text(), "Version R02.00.00");
    EXPECT_EQ(splash.lblProductID.Text(), "Product ID: KTB3817");
    EXPECT_EQ(splash.lblTavVTQ.Text(), "TAVRINEL   BELMOR");
    EXPECT_EQ(splash.lblTavVTQ2.Text(), "8630 SERIES VTQ");
    toolkit_test::SaveSnapshot(splash, "splash");

    // Centred on the width and on 95 % of the height, in twips.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const long screenHeight = screen.height() * toolkit::kTwipsPerPixel;
    const long screenWidth = screen.width() * toolkit::kTwipsPerPixel;
    const long height = splash.height() * toolkit::kTwipsPerPixel;  // as placed, before shown
    const long width = splash.width() * toolkit::kTwipsPerPixel;
    // Each half is rounded down on its own, which can differ by a twip from halving the
    // difference: 100 / 2 - 3 / 2 is 49, but (100 - 3) / 2 is 48.
    EXPECT_EQ(splash.Top(), std::lrint(screenHeight * 0.95) / 2 - height / 2);
    EXPECT_EQ(splash.Left(), screenWidth / 2 - width / 2);

    main.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Activation alone does not finish the job: the zero timer and the deferred deletion of the
    // splash need the event loop to run.
    Settle();
    EXPECT_TRUE(postedRan);
    EXPECT_FALSE(veskar::Forms().IsLoaded("frmSplash"));
}

// The frame opens wholly on the screen's available area, shrunk only when it does not fit.
TEST_F(ShellStartUp, MainWindowOpensOnTheAvailableArea) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* name;
        QSize design;  // empty: as built
        // False only leaves the size unchecked; the frame must lie within the area in all cases.
        bool keepsSize;
    } cases[] = {
        {"as built", {}, false},
        {"larger than the screen", area.size() * 2, false},
        {"small", {400, 300}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        veskar::ResetForms();
        veskar::ResetSharedState();
        veskar::DefineShellForms();
        // Must follow DefineShellForms, so that this definition is the one in force. The size is
        // set before the start-up places the window.
        veskar::Forms().Define("frmMainMen", [&c] {
            auto main = std::make_unique<MainWindow>();
            // A default QSize is invalid and counts as empty, so the first case keeps the size the
            // constructor gave.
            if (!c.design.isEmpty()) {
                main->resize(c.design);
            }
            return main;
        });
        MainWindow& main = Start();
        // The frame geometry includes the title bar and borders, so these must fit on the screen
        // too, not just the client area.
        const QRect frame = main.frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        if (c.keepsSize) {
            EXPECT_EQ(main.width(), c.design.width());
            EXPECT_EQ(main.height(), c.design.height());
        }
    }
}

TEST_F(ShellStartUp, ClockShowsTheTimeOnEveryTick) {
    MainWindow& main = Start();
    const QDateTime moment(QDate(1997, 2, 12), QTime(23, 59, 58));
    // The clock refers to the local moment, so the saved clock has to be put back before this test
    // returns.
    const toolkit::Clock saved = toolkit::SetClock([&moment] { return moment; });
    // Fires the timer's handler directly instead of waiting for its 1000 ms interval.
    main.tmrSystemTime.Tick();
    // The expected text is made with the system locale too, so the check holds whatever time
    // format the machine uses.
    EXPECT_EQ(main.lblTime.Text(), toolkit::TimeText(moment.time(), QLocale::system()));
    toolkit::SetClock(saved);
}

}  // namespace
}  // namespace shell_test
