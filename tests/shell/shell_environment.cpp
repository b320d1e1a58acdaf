// One QApplication for the whole test program, on the offscreen platform, with the toolkit
// installed as the platform's control host; the user's configuration folder is a temporary one.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <QApplication>

#include "toolkit/install.h"

namespace {

class ShellEnvironment final : public testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        char pattern[] = "/tmp/veskar-config-XXXXXX";
        configHome_ = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", configHome_.c_str(), 1);
        application_ = std::make_unique<QApplication>(argc_, argv_);
        installation_ = std::make_unique<toolkit::Installation>();
    }
    void TearDown() override {
        installation_.reset();
        application_.reset();
        std::error_code error;
        std::filesystem::remove_all(configHome_, error);
    }

private:
    int argc_ = 1;
    char name_[16] = "shell_test";
    char* argv_[2] = {name_, nullptr};
    std::filesystem::path configHome_;
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<toolkit::Installation> installation_;
};

// gtest takes ownership of the environment.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new ShellEnvironment);

}  // namespace
