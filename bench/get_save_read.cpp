// Reads a codeplug at 1200 baud from the radio simulator, run as a separate process pacing every
// character at the line's speed, once through the engine alone and once through the Get/Save
// window (its Read button pressed, offscreen), and prints for the window's read the longest gap
// between two services of the window system, the share of the read's wall time spent serving it
// and the read's wall time against the engine's alone.
//
//   get_save_read [--runs N]
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <QTest>

#include "offscreen_application.h"
#include "platform/msgbox.h"
#include "sample_codeplug.h"
#include "shell/folders.h"
#include "shell/forms.h"
#include "shell/get_save_window.h"
#include "shell/main_window.h"
#include "shell/quendal_api.h"
#include "shell/utility.h"
#include "simulator_process.h"
#include "toolkit/blocking_call.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}
double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The engine's READRADIO called directly, outside any window.
Clock::duration EngineRead(bool& ok) {
    auto* const read = reinterpret_cast<decltype(&::READRADIO)>(
        veskar::binding::Resolve(veskar::ExportId::ReadRadio));
    const auto start = Clock::now();
    ok = read != nullptr && read(0, 1) == 0;
    return Clock::now() - start;
}

// The Read button pressed as the user presses it.
Clock::duration WindowRead(veskar::GetSaveWindow& getSave, bool& ok) {
    QWidget& button = getSave.cmdReadRadio;
    QWindow* const window = button.window()->windowHandle();
    const QPoint at = button.mapTo(button.window(), button.rect().center());
    const auto start = Clock::now();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    const auto wall = Clock::now() - start;
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    ok = veskar::frmMainMen().lblStatusCode.Text() == "READ";
    return wall;
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: %s [--runs N]\n", argv[0]);
            return 2;
        }
    }
    const bench::OffscreenApplication application("get_save_read");

    char pattern[] = "/tmp/veskar-bench-read-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    const bench::SimulatorProcess sim(dir, fixtures::BuildSample({}).image);
    if (!sim.Running()) {
        return 1;
    }
    // A program of its own: a fresh folder, no start-up wait, every question answered Yes.
    veskar::SetProgramFolderForTesting(dir.string());
    double pauseClock = 1000.0;
    veskar::SetPauseClock([&pauseClock] { return pauseClock += 1.0; });
    platform::SetMessageBoxHandler(
        [](const platform::MessageBoxRequest&) { return platform::kIdYes; });
    veskar::DefineProgramForms();
    veskar::MainWindow& main = veskar::frmMainMen();
    main.Show();
    QCoreApplication::processEvents();
    auto& getSave = veskar::Forms().Get<veskar::GetSaveWindow>("frmGetSave");
    getSave.Show();
    QCoreApplication::processEvents();

    std::printf("codeplug read of 640 bytes at 1200 baud, simulator pacing the line\n");
    int status = 0;
    for (int run = 1; run <= runs; ++run) {
        bool engineOk = false;
        bool windowOk = false;
        const Clock::duration engine = EngineRead(engineOk);
        const Clock::duration window = WindowRead(getSave, windowOk);
        QCoreApplication::processEvents();
        const toolkit::BlockingCall::Statistics served = toolkit::BlockingCall::LastStatistics();
        std::printf(
            "run %d: engine alone %s, window %s\n"
            "  engine alone        %8.3f s\n"
            "  through the window  %8.3f s (%+.2f %%)\n"
            "  window system served %llu times, longest gap %.1f ms (target under 100 ms)\n"
            "  serving it          %8.3f s (%.2f %% of the read's wall time)\n",
            run, engineOk ? "read" : "FAILED", windowOk ? "read" : "FAILED", Seconds(engine),
            Seconds(window), 100.0 * (Seconds(window) / Seconds(engine) - 1.0),
            static_cast<unsigned long long>(served.services), Milliseconds(served.longestGap),
            Seconds(served.serving), 100.0 * Seconds(served.serving) / Seconds(served.wall));
        if (!engineOk || !windowOk) {
            status = 1;
        }
    }
    veskar::ResetForms();
    veskar::SetProgramFolderForTesting({});
    std::error_code error;
    std::filesystem::remove_all(dir, error);
    return status;
}
