// A program under test: a temporary program folder, message boxes answered from a list and
// recorded, beeps counted, the end of the program observed instead of taken, and a pause clock
// that runs fast. The engine is the real libquendal.so beside the test program.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "shell/main_window.h"
#include "shell/program_end.h"
#include "shell/utility.h"

namespace shell_test {

// The question File > Exit, Read Archive and Radio Read ask when the codeplug is not saved.
inline constexpr const char* kNotSaved =
    "You have not saved your Codeplug Data.\rIf you continue, all changes will be lost.\rDo you "
    "want to continue?";

class ShellTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the start-up (the main window's Load) and shows the frame as the active window.
    veskar::MainWindow& Start();
    // Lets posted work and deferred deletions run.
    static void Settle();

    // The status line's text.
    static std::string StatusText();
    // Captions of the boxes shown so far.
    std::vector<std::string> BoxCaptions() const;

    std::filesystem::path programFolder;
    std::deque<int> answers;  // for the coming boxes, in order; then OK
    std::vector<platform::MessageBoxRequest> boxes;
    std::function<void(const platform::MessageBoxRequest&)> onBox;  // runs as a box shows
    int beeps = 0;
    std::vector<int> ends;     // exit codes EndProgram was asked for
    double clockNow = 1000.0;  // the fast pause clock: one second per reading
    int clockReads = 0;
    std::function<void()> onClockRead;

private:
    std::filesystem::path savedCurrent_;
    platform::MessageBoxHandler savedBoxes_;
    std::function<void()> savedBeep_;
    veskar::EndProgramHook savedEnd_;
    veskar::DayClock savedClock_;
};

// Writes a PC configuration file into a folder.
void WriteConfigFile(const std::filesystem::path& folder, std::int16_t port,
                     const std::string& archivePath, const std::string& backupPath);

}  // namespace shell_test
