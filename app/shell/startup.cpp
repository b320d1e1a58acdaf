// The program's start-up, run by the main window's Load, with the frame's place on the screen,
// and its clock.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>

#include <QCoreApplication>
#include <QScreen>
#include <QWindow>

#include "shell/folders.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/splash_window.h"
#include "shell/utility.h"
#include "toolkit/date_time.h"
#include "toolkit/help.h"

namespace veskar {
namespace {

constexpr std::int16_t kStartPauseSeconds = 5;
constexpr std::int16_t kHelpFileNotFound = 10;

// Keeps a top-level window wholly on the available area of its screen, as far as its borders
// are known: it shrinks to fit, not below its minimum size, and moves inside, centred when asked.
void FitOnAvailableArea(QWidget& window, bool centre) {
    const QScreen* const screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize border = window.frameGeometry().size() - window.size();
    window.resize(window.size().boundedTo(area.size() - border).expandedTo(window.minimumSize()));
    const QRect frame = window.frameGeometry();
    const int spareWidth = area.width() - frame.width();
    const int spareHeight = area.height() - frame.height();
    // A frame larger than the area keeps its top left corner on it.
    const auto inside = [](int wanted, int start, int spare) {
        return std::max(start, std::min(wanted, start + spare));
    };
    const QPoint wanted =
        centre ? area.topLeft() + QPoint(spareWidth / 2, spareHeight / 2) : frame.topLeft();
    window.move(inside(wanted.x(), area.x(), spareWidth),
                inside(wanted.y(), area.y(), spareHeight));
}

// Shows the splash and paints it before the wait, which lets nothing else through.
void PaintSplash(SplashWindow& splash) {
    splash.Show();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (splash.windowHandle() != nullptr && !splash.windowHandle()->isExposed() &&
           std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
    splash.repaint();
}

}  // namespace

void MainWindow::StartUp() {
    bRadioWideActive = false;

    SplashWindow& splash = Forms().Get<SplashWindow>("frmSplash");
    CentreOnScreen(splash);
    PaintSplash(splash);
    Pause(kStartPauseSeconds);

    lblVersion.SetText(kVersionText);
    tmrSystemTime.SetEnabled(true);
    lblTime.SetText(toolkit::TimeText());
    tmrSystemTime.SetInterval(1000);

    bCodeplugSaved = true;
    sModelNumber = "Unknown     ";
    txtSerial.SetText("Serial");
    txtProduct.SetText("Belmor");
    txtModel.SetText("Model");
    mnuService.SetEnabled(false);

    sAppPath = ProgramFolder();
    sConfigPath = ConfigurationFolder(sAppPath);
    toolkit::SetProgramFolder(sAppPath);
    toolkit::SetHelpNotFoundHook([](const std::string&) { ShowStatusMessage(kHelpFileNotFound); });

    std::array<char, 65> archivePath{};
    SetupConfig(&CommPort, archivePath.data(), sConfigPath.c_str());
    archivePath.back() = '\0';
    sArchivePath = archivePath.data();
    CreateDefaultArchiveFolder(sConfigPath, sArchivePath);
    if (CommPort > 4 || CommPort < 1) {
        CommPort = 1;
    }
    if (chdir(sArchivePath.c_str()) != 0) {
        [[maybe_unused]] const int ignored = chdir(sAppPath.c_str());
    }

    // The frame opens centred on the screen, with the borders that the platform gives before
    // it shows (winId makes it native).
    winId();
    FitOnAvailableArea(*this, true);

    // The splash goes once the frame is the active window. The frame's first activation keeps
    // it on the screen with its borders, which every platform gives by then.
    Activate.Connect([this] {
        if (Forms().IsLoaded("frmSplash")) {
            Forms().Get("frmSplash").UnloadWindow();
        }
        if (!keptOnScreen_) {
            keptOnScreen_ = true;
            FitOnAvailableArea(*this, false);
        }
    });
}

void MainWindow::Tick() {
    lblTime.SetText(toolkit::TimeText());
}

}  // namespace veskar
