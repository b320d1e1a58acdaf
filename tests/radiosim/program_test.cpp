// The simulator as a program: what it loads and what it saves back.
#include <fcntl.h>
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

#include "pc_frames.h"
#include "pc_port.h"
#include "sample_codeplug.h"
#include "temp_dir.h"

// Runs the simulator binary as a child process and checks its exit code, the image it saves and
// the log it writes to stderr. A test builds an argument list; Program spawns the child, polls for
// its link and ends it with SIGTERM, and RunUntilLinked wraps those steps where the exit code is
// the only result needed. Saved files and the log are read after End() has reaped the child, since
// before that they may be incomplete.
extern char** environ;

namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The simulator as a child process, ended with SIGTERM as the user does unless it ends itself.
class Program {
public:
    Program() = default;
    ~Program() { End(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Starts the program; its stderr goes to errorFile when one is given.
    bool Start(std::vector<std::string> args, const std::string& errorFile = {}) {
        // args is a by-value copy, so the caller's list is untouched. The insertion must come
        // before argv is filled, because it can move the strings that argv points into.
        args.insert(args.begin(), RADIOSIM_PROGRAM);
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        // posix_spawn finds the end of the argument list by this null pointer.
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        // File actions run in the child, so the test's own stderr is not redirected.
        if (!errorFile.empty()) {
            ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                               O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        // posix_spawn returns 0 or an error number, not -1.
        const bool started =
            ::posix_spawn(&pid_, RADIOSIM_PROGRAM, &actions, nullptr, argv.data(), environ) == 0;
        ::posix_spawn_file_actions_destroy(&actions);
        // After a failed spawn the pid is unspecified; 0 keeps End() from signalling an unrelated
        // process.
        if (!started) {
            pid_ = 0;
        }
        return started;
    }

    // Waits for the link to appear; false when it does not or the program ends first.
    bool WaitForLink(const std::string& link) {
        // 200 polls of 10 ms give the program about two seconds. A program that never started
        // fails at once.
        for (int i = 0; i < 200 && pid_ > 0; ++i) {
            if (std::filesystem::is_symlink(link)) {
                return true;
            }
            int status = 0;
            // WNOHANG gives 0 while the child still runs. Once it is reaped here, pid_ must go
            // back to 0, because the system may reuse the number; exitCode_ keeps the result for
            // End().
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {  // ended by itself
                exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                pid_ = 0;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Ends the program if it still runs; its exit code, -1 when it was killed or never ran.
    int End() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            // A 0 after SIGTERM means the program handles the signal and exits normally; the
            // signal's default action would give -1. A second call returns the stored code, so the
            // destructor has nothing to do after an explicit End().
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            pid_ = 0;
        }
        return exitCode_;
    }

private:
    // Above 0 exactly while a started child has not been reaped.
    pid_t pid_ = 0;
    int exitCode_ = -1;
};

// Runs the simulator with the arguments until its link exists, then ends it as the user does.
int RunUntilLinked(std::vector<std::string> args, const std::string& link) {
    Program program;
    if (!program.Start(std::move(args))) {
        return -1;
    }
    // The result is ignored on purpose: when the program ends by itself, as on a usage error,
    // WaitForLink has already stored the code that End() returns.
    program.WaitForLink(link);
    return program.End();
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
    // No link of this name is created, so the wait ends when the program exits.
    EXPECT_EQ(RunUntilLinked({"--sample", "handheld"}, dir.File("never")), 2);
}

TEST(RadiosimProgram, BlankBoardGetsTheFactoryModelIndexOfItsKindOrTheOneGiven) {
    constexpr std::size_t kKindByte = 10;
    constexpr std::size_t kModelIndex = 11;
    constexpr std::size_t kFactoryIndex = 17;
    const struct {
        const char* argument;
        std::uint8_t kind;
        std::uint8_t factoryIndex;
    } cases[] = {
        {"mobile", 0x0C, 3},         {"portable", 0x0D, 12},    {"repeater", 0x0F, 3},
        {"mobile:5", 0x0C, 5},       {"portable:14", 0x0D, 14}, {"repeater:0", 0x0F, 0},
        {"portable:255", 0x0D, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        radiosim_test::TempDir dir;
        const std::string link = dir.File("com1");
        const std::string saved = dir.File("saved.img");
        ASSERT_EQ(RunUntilLinked({"--blank", c.argument, "--link", link, "--save", saved}, link),
                  0);
        const std::vector<std::uint8_t> image = ReadFile(saved);
        ASSERT_EQ(image.size(), 640U);
        EXPECT_EQ(image[kKindByte], c.kind);
        EXPECT_EQ(image[kModelIndex], 0xFF);
        EXPECT_EQ(image[kFactoryIndex], c.factoryIndex);
        // Bytes 0 to 18 must add up to a multiple of 256.
        int sum = 0;
        for (std::size_t i = 0; i < 19; ++i) {
            sum += image[i];
        }
        EXPECT_EQ(sum & 0xFF, 0);
    }
}

TEST(RadiosimProgram, BadBlankBoardIsAUsageError) {
    // In turn: unknown kind, empty number, no digit, one above a byte's range, negative, a second
    // colon, and no kind.
    for (const char* argument :
         {"handheld", "mobile:", "mobile:x", "mobile:256", "portable:-1", "repeater:3:4", ":3"}) {
        SCOPED_TRACE(argument);
        radiosim_test::TempDir dir;
        EXPECT_EQ(RunUntilLinked({"--blank", argument}, dir.File("never")), 2);
    }
}

TEST(RadiosimProgram, LogShowsEveryFrameAndTheTransmitterKeyed) {
    using namespace radiosim_test;
    TempDir dir;
    const std::string link = dir.File("com1");
    const std::string errors = dir.File("stderr.txt");
    Program program;
    ASSERT_TRUE(program.Start({"--log", "--link", link}, errors));
    ASSERT_TRUE(program.WaitForLink(link));
    {
        PcPort port;
        ASSERT_TRUE(port.Open(link));
        for (const std::string& frame :
             {kStop, DataFrame(0x4C, 0x0000, {0x01}), DataFrame(0x4C, 0x0000, {0x81}), kReset}) {
            ASSERT_EQ(port.Transact(frame, kAck.size()), frame + kAck);
        }
        ASSERT_TRUE(port.SetLine(9600));
        const std::string read = ReadCommand(0x2D80, 4);
        // After the reset the radio listens at 1200 baud, so asking for one byte beyond the echo
        // must bring nothing.
        ASSERT_EQ(port.Transact(read, 1), read);
    }
    ASSERT_EQ(program.End(), 0);

    const std::vector<std::uint8_t> log = ReadFile(errors);
    // The whole text is compared, so order counts too. The logged count is one above the data
    // length: 02 for one byte, 05 for the read of four.
    EXPECT_EQ(std::string(log.begin(), log.end()),
              "radiosim: frame 21 address 0000 count 00\n"
              "radiosim: radio stopped\n"
              "radiosim: frame 4C address 0000 count 02 data 01\n"
              "radiosim: transmitter keyed\n"
              "radiosim: frame 4C address 0000 count 02 data 81\n"
              "radiosim: transmitter de-keyed\n"
              "radiosim: frame 23 address 0000 count 00\n"
              "radiosim: radio running\n"
              "radiosim: frame 79 address 2D80 count 05 (not heard: line at 9600 baud)\n");
}

}  // namespace
