// The simulator as a program: what it loads and what it saves back.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "sample_codeplug.h"
#include "temp_dir.h"

extern char** environ;

namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the simulator with the arguments until its link exists, then ends it as the user does.
int RunUntilLinked(std::vector<std::string> args, const std::string& link) {
    args.insert(args.begin(), RADIOSIM_PROGRAM);
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, RADIOSIM_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    for (int i = 0; i < 200 && !std::filesystem::is_symlink(link); ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {  // ended by itself
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGTERM);
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RadiosimProgram, SampleOfEachKindIsLoadedAndSavedBack) {
    const std::pair<const char*, fixtures::RadioKind> kinds[] = {
        {"mobile", fixtures::RadioKind::Mobile},
        {"portable", fixtures::RadioKind::Portable},
        {"repeater", fixtures::RadioKind::Repeater},
    };
    for (const auto& [name, kind] : kinds) {
        radiosim_test::TempDir dir;
        const std::string link = dir.File("com1");
        const std::string saved = dir.File("saved.img");
        ASSERT_EQ(RunUntilLinked({"--sample", name, "--link", link, "--save", saved}, link), 0)
            << name;
        fixtures::SampleLayout layout;
        layout.kind = kind;
        const fixtures::Image image = fixtures::BuildSample(layout).image;
        EXPECT_EQ(ReadFile(saved), std::vector<std::uint8_t>(image.begin(), image.end())) << name;
    }
}

TEST(RadiosimProgram, UnknownSampleKindIsAUsageError) {
    radiosim_test::TempDir dir;
    EXPECT_EQ(RunUntilLinked({"--sample", "handheld"}, dir.File("never")), 2);
}

}  // namespace
