/*
 * Checks the beep, which goes to a replaceable handler or to standard error, and the free resource
 * percentages. The window resource figure depends on how many descriptors the process has open, so
 * its fixture lowers the descriptor limit first and restores it at the end.
 */
#include "platform/system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

namespace platform {
namespace {

TEST(BeepTest, HandlerReplacesTheBellAndEmptyRestoresIt) {
    int beeps = 0;
    const auto original = SetBeepHandler([&] { ++beeps; });
    Beep();
    Beep();
    EXPECT_EQ(beeps, 2);

    SetBeepHandler({});
    ::testing::internal::CaptureStderr();
    Beep();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\a");
    EXPECT_EQ(beeps, 2);
    SetBeepHandler(original);
}

TEST(FreeResourceTest, KnownKindsArePercentagesOthersZero) {
    // The accepted kinds are 1 to 3; the values 0 and 4 tested below are their direct neighbours.
    for (const int kind : {1, 2, 3}) {
        const std::int32_t percent = FreeResourcePercent(kind);
        EXPECT_GE(percent, 0) << kind;
        EXPECT_LE(percent, 100) << kind;
    }
    EXPECT_GT(FreeResourcePercent(static_cast<int>(ResourceKind::System)), 0)
        << "a running system has some memory available";
    for (const int kind : {0, 4, -1, 1000}) {
        EXPECT_EQ(FreeResourcePercent(kind), 0) << kind;
    }
}

// Runs under a small descriptor limit so that opening descriptors visibly uses it up.
class WindowResourceTest : public ::testing::Test {
protected:
    static constexpr rlim_t kLimit = 200;

    void SetUp() override {
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved_), 0);
        if (saved_.rlim_max < kLimit) {
            GTEST_SKIP() << "hard descriptor limit below " << kLimit;
        }
        rlimit small = saved_;
        // Only the soft limit changes. An unprivileged process can raise it again up to the hard
        // limit, but could not undo a lowered hard limit.
        small.rlim_cur = kLimit;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &small), 0);
    }
    void TearDown() override {
        for (const int fd : opened_) {
            close(fd);
        }
        setrlimit(RLIMIT_NOFILE, &saved_);
    }

    rlimit saved_{};
    std::vector<int> opened_;
};

TEST_F(WindowResourceTest, OpenDescriptorsLowerTheFreeShare) {
    const std::int32_t before = FreeResourcePercent(static_cast<int>(ResourceKind::Window));
    for (int i = 0; i < 50; ++i) {
        const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        // Recorded only after the open has succeeded, so TearDown closes valid descriptors only.
        opened_.push_back(fd);
    }
    // The percentages are whole numbers, so rounding can move the difference by one.
    const std::int32_t after = FreeResourcePercent(static_cast<int>(ResourceKind::Window));

    // 50 of 200 descriptors are a quarter of the limit.
    EXPECT_NEAR(before - after, 25, 1);
    EXPECT_LT(before, 100) << "standard streams and the test's own descriptors count";
}

}  // namespace
}  // namespace platform
