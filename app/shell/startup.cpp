// The program's start-up, run by the main window's Load, and its clock.
#include <unistd.h>

#include <array>
#include <chrono>

#include <QCoreApplication>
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

    // The splash goes once the frame is the active window.
    Activate.Connect([] {
        if (Forms().IsLoaded("frmSplash")) {
            Forms().Get("frmSplash").UnloadWindow();
        }
    });
}

void MainWindow::Tick() {
    lblTime.SetText(toolkit::TimeText());
}

}  // namespace veskar
