// The port as a device: reopening, the symlink, and the port that vanishes.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "pc_frames.h"
#include "pc_port.h"
#include "radio_sim.h"
#include "temp_dir.h"

namespace radiosim_test {
namespace {

// Opens are seen asynchronously; waits up to a second for a condition.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    // The condition is tested before the deadline, so one that already holds returns at once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

radiosim::Options WithLink(const std::string& link, int vanishAfterOpens = 0) {
    radiosim::Options options;
    options.linkPath = link;
    options.faults.vanishAfterOpens = vanishAfterOpens;
    return options;
}

bool Exists(const std::string& path) {
    struct stat status {};
    // lstat looks at the link itself, so a link whose target is gone still counts as existing.
    return ::lstat(path.c_str(), &status) == 0;
}

void ExpectReadAnswered(PcPort& port) {
    const std::string read = ReadCommand(0x2D80, 2);
    // No image was loaded in these tests, so the memory reads as zeros.
    const std::string reply = ReadReply(0x2D80, {0, 0});
    EXPECT_EQ(port.Transact(read, reply.size()), read + reply);
}

TEST(PortTest, SurvivesThePcClosingAndReopeningIt) {
    radiosim::RadioSim sim;
    ASSERT_TRUE(sim.Start());
    PcPort port;
    for (int open = 1; open <= 3; ++open) {
        SCOPED_TRACE(open);
        ASSERT_TRUE(port.Open(sim.PortPath()));
        ExpectReadAnswered(port);
        port.Close();
        // The count grows over all opens of this simulator. Waiting for it here lets the simulator
        // notice one open before the next begins.
        EXPECT_TRUE(Eventually([&] { return sim.OpensSeen() == open; }));
    }
}

TEST(PortTest, LinkPointsToTheSlaveUntilStop) {
    const TempDir dir;
    const std::string link = dir.File("port");
    radiosim::RadioSim sim(WithLink(link));
    ASSERT_TRUE(sim.Start());
    // With a link configured, PortPath gives the link, and SlavePath gives the device behind it.
    EXPECT_EQ(sim.PortPath(), link);
    EXPECT_EQ(std::filesystem::read_symlink(link), sim.SlavePath());
    PcPort port;
    ASSERT_TRUE(port.Open(link));
    ExpectReadAnswered(port);
    sim.Stop();
    EXPECT_FALSE(Exists(link));
}

TEST(PortTest, StartReplacesAStaleLinkButNoOtherFile) {
    const TempDir dir;
    const std::string stale = dir.File("stale");
    // The target does not exist, so this stands for a link left over from an earlier run.
    std::filesystem::create_symlink("/nonexistent", stale);
    radiosim::RadioSim replacing(WithLink(stale));
    EXPECT_TRUE(replacing.Start());
    EXPECT_EQ(std::filesystem::read_symlink(stale), replacing.SlavePath());

    const std::string file = dir.File("file");
    std::ofstream(file) << "keep";
    // Start must fail rather than replace a regular file that has the link's name.
    radiosim::RadioSim refused(WithLink(file));
    EXPECT_FALSE(refused.Start());
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST(PortTest, VanishesAfterTheKthOpen) {
    const TempDir dir;
    const std::string link = dir.File("port");
    radiosim::RadioSim sim(WithLink(link, 2));
    ASSERT_TRUE(sim.Start());

    PcPort first;
    ASSERT_TRUE(first.Open(link));
    first.Close();
    // The first open has to be counted before the second takes place, and it must leave the link
    // alone, since the limit is 2.
    ASSERT_TRUE(Eventually([&] { return sim.OpensSeen() == 1; }));
    EXPECT_TRUE(Exists(link));

    PcPort second;
    ASSERT_TRUE(second.Open(link));
    // The link is removed by the simulator after it notices the open, so its absence has to be
    // waited for.
    EXPECT_TRUE(Eventually([&] { return !Exists(link); }));
    PcPort third;
    EXPECT_FALSE(third.Open(link));
    // Relies on PcPort::Open keeping the errno of the failed open. The failed attempt does not add
    // to the count of opens.
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(sim.OpensSeen(), 2);

    ExpectReadAnswered(second);  // the port already open keeps working
}

// Vanishing works by removing the link, so without a link path Start refuses this fault setting.
TEST(PortTest, VanishingNeedsALink) {
    radiosim::Options options;
    options.faults.vanishAfterOpens = 1;
    radiosim::RadioSim sim(options);
    EXPECT_FALSE(sim.Start());
}

}  // namespace
}  // namespace radiosim_test
