/*
 * Gives each shell test a known starting state: a temporary program folder, reset forms, shared
 * state and engine binding, and handlers that record message boxes, beeps, program ends and clock
 * reads. SetUp() keeps the handlers it replaces, and TearDown() puts them back once the forms are
 * gone. In between, Start() shows the main window, and Settle() runs pending events so that a test
 * can check the results of its actions.
 */
#include "shell_fixture.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <QCoreApplication>
#include <QTest>

#include "platform/system.h"
#include "shell/folders.h"
#include "shell/forms.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"

namespace shell_test {

void ShellTest::SetUp() {
    savedCurrent_ = std::filesystem::current_path();
    char pattern[] = "/tmp/veskar-prog-XXXXXX";
    programFolder = mkdtemp(pattern);
    veskar::SetProgramFolderForTesting(programFolder.string());

    veskar::ResetForms();
    veskar::ResetSharedState();
    veskar::ResetEngineBinding();
    veskar::DefineShellForms();

    savedBoxes_ = platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
        boxes.push_back(r);
        if (onBox) {
            onBox(r);
        }
        // Queued answers are used first to last; once they run out, each box is answered with OK.
        if (answers.empty()) {
            return platform::kIdOk;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    });
    savedBeep_ = platform::SetBeepHandler([this] { ++beeps; });
    savedEnd_ = veskar::SetEndProgramHook([this](int code) { ends.push_back(code); });
    savedClock_ = veskar::SetPauseClock([this] {
        ++clockReads;
        if (onClockRead) {
            onClockRead();
        }
        const double now = clockNow;
        // Each read moves the clock on by 1, so a pause ends after a few reads without real
        // waiting.
        clockNow += 1.0;
        return now;
    });
}

void ShellTest::TearDown() {
    // The forms go while the recording handlers are still in place, so a box raised by unloading
    // is answered.
    veskar::ResetForms();
    Settle();
    platform::SetFreeResourceHandler(nullptr);
    veskar::SetPauseClock(savedClock_);
    veskar::SetEndProgramHook(savedEnd_);
    platform::SetBeepHandler(savedBeep_);
    platform::SetMessageBoxHandler(savedBoxes_);
    veskar::SetProgramFolderForTesting({});
    veskar::ResetEngineBinding();
    std::filesystem::current_path(savedCurrent_);
    std::error_code error;
    std::filesystem::remove_all(programFolder, error);
}

veskar::MainWindow& ShellTest::Start() {
    veskar::MainWindow& main = veskar::frmMainMen();
    main.Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    Settle();
    return main;
}

void ShellTest::Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        // processEvents() does not by itself carry out deferred deletions, so they are sent
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::string ShellTest::StatusText() {
    return veskar::frmMainMen().txtStatusMessage.Text();
}

std::vector<std::string> ShellTest::BoxCaptions() const {
    std::vector<std::string> captions;
    for (const platform::MessageBoxRequest& box : boxes) {
        captions.push_back(box.caption);
    }
    return captions;
}

void WriteConfigFile(const std::filesystem::path& folder, std::int16_t port,
                     const std::string& archivePath, const std::string& backupPath) {
    std::array<char, 134> record{};
    record[0] = static_cast<char>(0x80);  // 9600
    record[1] = 0x25;
    // At most 64 characters are copied, without a terminator; the zero-filled record supplies the
    // padding.
    archivePath.copy(&record[2], 64);
    backupPath.copy(&record[67], 64);
    // Low byte first: port 258 is stored as 2, then 1.
    record[132] = static_cast<char>(port & 0xFF);
    record[133] = static_cast<char>((port >> 8) & 0xFF);
    std::ofstream(folder / "KW8630.CFG", std::ios::binary).write(record.data(), record.size());
}

}  // namespace shell_test
