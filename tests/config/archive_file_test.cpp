// Writing archive files: the file replaced only once all of it is on the disk, and the image
// in memory changed only after a write that succeeded.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "codeplug/archive_scrambler.h"
#include "link/com_port_group.h"
#include "temp_folder.h"

namespace quendal {
namespace {

using config_test::ReadBytes;
using config_test::WriteBytes;
using Bytes = std::vector<std::uint8_t>;
using Image = std::array<std::uint8_t, 640>;
using Info = std::array<std::uint8_t, kArchiveInfoSize>;

// An image whose byte 16 holds a stale key byte, with bytes 0 to 18 summing to 0.
Image SampleImage() {
    // The values step by 7 and wrap at 256: byte 36 is 255 and byte 37 is 6, so neighbouring bytes
    // differ and a shifted copy shows up.
    Image image{};
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    image[16] = 0x44;
    // The checksum comes after the key byte because it covers it: bytes 0 to 17 add up to 1078,
    // which is 54 modulo 256, so byte 18 becomes 202.
    image[18] = NegativeByteSum(image, 0, 18);
    return image;
}

Info SampleInfo() {
    Info info{};
    for (std::size_t i = 0; i < info.size(); ++i) {
        info[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    return info;
}

const Bytes kOldArchive(700, 0x5A);

// Directory order is unspecified, so the names are sorted before they are compared. A temporary
// file left beside the archive appears as an extra name.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `body` in a child process and gives its exit status (-1 when it did not exit).
template <class Body>
int InChild(Body body) {
    const pid_t pid = ::fork();
    // The child leaves through _exit, so neither the fixture's destructor nor exit handlers run
    // there; the parent still needs the folder. The status keeps only the low 8 bits, so a body
    // must return 0 to 255.
    if (pid == 0) {
        ::_exit(body());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// The injected failures: the calls pass until `passes` calls have been made, then fail with
// `error`; writes pass at most 100 bytes at a time.
int gPasses = 0;
int gError = 0;

// Counts down on every call: with gPasses at 3 the calls see 3, 2 and 1 and pass, the fourth sees
// 0 and fails, and later ones see negative numbers and fail too.
bool Pass() {
    return gPasses-- > 0;
}
ssize_t FailingWrite(int fd, const void* data, std::size_t count) {
    if (!Pass()) {
        errno = gError;
        return -1;
    }
    // Short writes make the caller loop: after three passes at most 300 of the 700 bytes are
    // written when the error comes.
    return ::write(fd, data, std::min<std::size_t>(count, 100));
}
int FailingFsync(int fd) {
    if (!Pass()) {
        errno = gError;
        return -1;
    }
    return ::fsync(fd);
}
int FailingRename(const char* from, const char* to) {
    if (!Pass()) {
        errno = gError;
        return -1;
    }
    return ::rename(from, to);
}

// Writes of at most 7 bytes, every other one interrupted before it starts.
ssize_t ScatteredWrite(int fd, const void* data, std::size_t count) {
    // The flag outlives each call, so calls 1, 3, 5 and so on fail with EINTR. A 700-byte archive
    // needs at least 100 writes that succeed, each going on from where the last one stopped.
    static bool interrupt = false;
    interrupt = !interrupt;
    if (interrupt) {
        errno = EINTR;
        return -1;
    }
    return ::write(fd, data, std::min<std::size_t>(count, 7));
}

class ArchiveFileTest : public ::testing::Test {
protected:
    std::string Target() const { return folder_.path() + "/RADIO.ARC"; }

    config_test::TempFolder folder_;
    ComPortGroup group_;
    Image image_ = SampleImage();
    const Info info_ = SampleInfo();
};

TEST_F(ArchiveFileTest, WritesTheImageAndRecordAndUpdatesTheKeyAndChecksumBytes) {
    for (const std::int16_t scramble : {0, 1}) {
        SCOPED_TRACE(scramble);
        // The pass before left its own key byte and checksum in the image.
        image_ = SampleImage();
        WriteBytes(Target(), kOldArchive);
        ::chmod(Target().c_str(), 0640);
        group_.archiveFileCalls.write = ScatteredWrite;
        ASSERT_EQ(group_.WriteArchiveFile(image_, Target().c_str(), info_.data(), scramble),
                  kArchiveWritten);

        const Bytes file = ReadBytes(Target());
        ASSERT_EQ(file.size(), 700u);
        // The record follows the 640 image bytes and is stored as given, whether the image is
        // scrambled or not.
        EXPECT_TRUE(std::equal(info_.begin(), info_.end(), file.begin() + 640));
        // The image in memory holds the written key byte and checksum, and nothing else new.
        Image expected = SampleImage();
        // Without scrambling the stale 0x44 must become 0, so the bytes before the checksum add up
        // to 1010, or 242 modulo 256, and byte 18 becomes 14. With scrambling the writer picks the
        // key, so it is taken from the file.
        expected[16] = scramble != 0 ? file[16] : 0;
        expected[18] = NegativeByteSum(expected, 0, 18);
        EXPECT_EQ(image_, expected);
        if (scramble != 0) {
            EXPECT_NE(file[16], 0);
        }
        Image read{};
        EXPECT_EQ(group_.DescrambleArchive(file.data(), 640, read.data()), kArchiveRead);
        EXPECT_EQ(read, expected);
        EXPECT_EQ(std::filesystem::status(Target()).permissions(),
                  static_cast<std::filesystem::perms>(0640));
        EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"RADIO.ARC"});
    }
}

struct FailureCase {
    const char* name;
    FileCalls calls;
    int passes;
    int error;
    std::int16_t result;
};

// ENOSPC and EDQUOT give kArchiveDiskFull, EIO and EACCES give kArchiveNotWritten. ENOSPC is tried
// at the sync too, since a full disk may be reported only there.
const FailureCase kFailures[] = {
    {"FullAtTheFirstWrite", {FailingWrite, ::fsync, ::rename}, 0, ENOSPC, kArchiveDiskFull},
    {"FullAfterPartOfTheFile", {FailingWrite, ::fsync, ::rename}, 3, ENOSPC, kArchiveDiskFull},
    {"QuotaUsedUp", {FailingWrite, ::fsync, ::rename}, 1, EDQUOT, kArchiveDiskFull},
    {"WriteError", {FailingWrite, ::fsync, ::rename}, 2, EIO, kArchiveNotWritten},
    {"FullWhenSynced", {::write, FailingFsync, ::rename}, 0, ENOSPC, kArchiveDiskFull},
    {"SyncError", {::write, FailingFsync, ::rename}, 0, EIO, kArchiveNotWritten},
    {"RenameRefused", {::write, ::fsync, FailingRename}, 0, EACCES, kArchiveNotWritten},
};

class ArchiveWriteFailureTest : public ArchiveFileTest,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ArchiveWriteFailureTest, KeepsTheOldArchiveAndTheImage) {
    const FailureCase& c = GetParam();
    WriteBytes(Target(), kOldArchive);
    gPasses = c.passes;
    gError = c.error;
    group_.archiveFileCalls = c.calls;
    for (const std::int16_t scramble : {0, 1}) {
        EXPECT_EQ(group_.WriteArchiveFile(image_, Target().c_str(), info_.data(), scramble),
                  c.result);
        // The failed write used up the count, so it is set again for the second pass.
        gPasses = c.passes;
        EXPECT_EQ(ReadBytes(Target()), kOldArchive);
        EXPECT_EQ(image_, SampleImage());
        EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"RADIO.ARC"});
    }
}

INSTANTIATE_TEST_SUITE_P(Injected, ArchiveWriteFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArchiveFileTest, AFolderThatCannotBeWrittenKeepsTheOldArchive) {
    WriteBytes(Target(), kOldArchive);
    ::chmod(folder_.path().c_str(), 0555);
    // The child result: the write's result, plus 16 when the image changed.
    const int status = InChild([&] {
        // Root ignores the folder's mode, so the child gives up root first. The group goes before
        // the user, because after setuid the child no longer has the right to change its group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            return 99;
        }
        const int result = group_.WriteArchiveFile(image_, Target().c_str(), info_.data(), 1);
        return result + (image_ == SampleImage() ? 0 : 16);
    });
    ::chmod(folder_.path().c_str(), 0755);
    EXPECT_EQ(status, kArchiveNotWritten);
    EXPECT_EQ(ReadBytes(Target()), kOldArchive);
    EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"RADIO.ARC"});
}

// A 16 KiB file system filled up, in a mount namespace of a child process.
TEST_F(ArchiveFileTest, AFullDiskKeepsTheOldArchive) {
    constexpr int kNoMount = 99;
    // The child result: the write's result, plus 16 when the old archive changed, 32 when a
    // temporary file was left behind.
    const int status = InChild([&] {
        // The new namespace and the private, recursive remount keep the tmpfs out of the parent's
        // view; it goes away with the child. A step refused for lack of rights ends the attempt.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, "size=16k") != 0) {
            return kNoMount;
        }
        // Written after the mount, which hides whatever the folder held before.
        WriteBytes(Target(), kOldArchive);
        const std::string fill = folder_.path() + "/FILL";
        const int fd = ::open(fill.c_str(), O_WRONLY | O_CREAT, 0600);
        const std::vector<char> block(1024, 0);
        // Fills the disk until a write returns 0 or -1; a partial write goes round again.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
        const int result = group_.WriteArchiveFile(image_, Target().c_str(), info_.data(), 0);
        // Both checks have to run here, because the parent sees the folder without the tmpfs.
        const bool kept = ReadBytes(Target()) == kOldArchive;
        const bool clean = Names(folder_.path()) == std::vector<std::string>{"FILL", "RADIO.ARC"};
        return result + (kept ? 0 : 16) + (clean ? 0 : 32);
    });
    if (status == kNoMount) {
        GTEST_SKIP() << "no tmpfs can be mounted here; the injected failures cover a full disk";
    }
    EXPECT_EQ(status, kArchiveDiskFull);
}

TEST_F(ArchiveFileTest, ThePathIsTakenAsGiven) {
    // A shell would run the commands in this name and expand the star; taken as given it is the
    // name of one file.
    const std::string name = "$(touch pwned); `id` *.arc";
    const std::string path = folder_.path() + "/" + name;
    EXPECT_EQ(group_.WriteArchiveFile(image_, path.c_str(), info_.data(), 0), kArchiveWritten);
    EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{name});
    EXPECT_EQ(ReadBytes(path).size(), 700u);
}

TEST_F(ArchiveFileTest, NothingIsWrittenForAMissingFolderADirectoryOrANullArgument) {
    std::filesystem::create_directory(Target());
    const std::string missing = folder_.path() + "/none/RADIO.ARC";
    EXPECT_EQ(group_.WriteArchiveFile(image_, missing.c_str(), info_.data(), 0),
              kArchiveNotWritten);
    // The target is a directory here, which a file cannot replace; it must survive and no
    // temporary file may stay beside it.
    EXPECT_EQ(group_.WriteArchiveFile(image_, Target().c_str(), info_.data(), 0),
              kArchiveNotWritten);
    EXPECT_EQ(group_.WriteArchiveFile(image_, "", info_.data(), 0), kArchiveNotWritten);
    EXPECT_EQ(group_.WriteArchiveFile(image_, nullptr, info_.data(), 0), kArchiveNotWritten);
    EXPECT_EQ(group_.WriteArchiveFile(image_, missing.c_str(), nullptr, 0), kArchiveNotWritten);
    EXPECT_EQ(image_, SampleImage());
    EXPECT_TRUE(std::filesystem::is_directory(Target()));
    EXPECT_EQ(Names(folder_.path()), std::vector<std::string>{"RADIO.ARC"});

    Image read{};
    EXPECT_EQ(group_.DescrambleArchive(nullptr, 640, read.data()), kArchiveNotRead);
    EXPECT_EQ(group_.DescrambleArchive(image_.data(), 640, nullptr), kArchiveNotRead);
}

}  // namespace
}  // namespace quendal
