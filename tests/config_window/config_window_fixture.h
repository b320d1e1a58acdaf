// The Computer Configuration window in the running program, opened by command 15, with a radio
// simulator on COM3 available.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QTest>

#include "shell/config_window.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell_fixture.h"
#include "simulated_radio.h"

namespace config_test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr const char* kUnsavedText =
    "You have not saved your Computer Configuration.\r"
    "If you do not save, changes will be lost next time you\r"
    "run VTQ or open Computer Configuration.  Save now?";

class ConfigWindowTest : public shell_test::ShellTest {
protected:
    // The main window, started on the first call.
    veskar::MainWindow& Started() {
        if (!started_) {
            started_ = true;
            Start();
        }
        return veskar::frmMainMen();
    }
    // The main window started, then command 15: the window shown and filled.
    veskar::ConfigWindow& Open() {
        veskar::MainWindow& main = Started();
        std::int16_t command = 15;
        std::int16_t allowed = 15;
        main.ProcessCommand(command, allowed);
        Settle();
        return window();
    }
    static veskar::ConfigWindow& window() {
        return veskar::Forms().Get<veskar::ConfigWindow>("frmConfig");
    }
    static bool Loaded() { return veskar::Forms().IsLoaded("frmConfig"); }

    static std::string StatusCode() { return veskar::frmMainMen().lblStatusCode.Text(); }

    // The checked port buttons, by index.
    static std::vector<int> CheckedButtons(const veskar::ConfigWindow& config) {
        std::vector<int> checked;
        for (int i = 0; i < 4; ++i) {
            if (config.optCom[i].Value()) {
                checked.push_back(i);
            }
        }
        return checked;
    }

    // Empties a box as the user does: all selected, then Backspace.
    static void Empty(toolkit::TextBox& box) {
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
    }
    // Replaces a box's text by typing.
    static void Retype(toolkit::TextBox& box, const std::string& text) {
        box.selectAll();
        QTest::keyClicks(&box, QString::fromLatin1(text));
    }

    // The unsaved-configuration boxes shown so far.
    int Questions() const {
        int count = 0;
        for (const platform::MessageBoxRequest& box : boxes) {
            count += box.text == kUnsavedText ? 1 : 0;
        }
        return count;
    }

    std::filesystem::path ConfigFile() const { return programFolder / "KW8630.CFG"; }
    Bytes ConfigBytes() const { return FileBytes(ConfigFile()); }
    static Bytes FileBytes(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    testsupport::SimulatedRadio radio{3};

private:
    bool started_ = false;
};

}  // namespace config_test
