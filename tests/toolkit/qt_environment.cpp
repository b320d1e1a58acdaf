// One QApplication for the whole test program, on the offscreen platform so that no window
// reaches a screen. The toolkit is installed as the platform's control host meanwhile.
#include <memory>

#include <gtest/gtest.h>
#include <QApplication>

#include "toolkit/install.h"

namespace {

class QtEnvironment final : public testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QApplication>(argc_, argv_);
        installation_ = std::make_unique<toolkit::Installation>();
    }
    void TearDown() override {
        installation_.reset();
        application_.reset();
    }

private:
    int argc_ = 1;
    char name_[16] = "toolkit_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<toolkit::Installation> installation_;
};

// gtest takes ownership of the environment.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
