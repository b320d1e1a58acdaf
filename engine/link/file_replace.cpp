/*
 * Replaces a file through a temporary neighbour, which CreateTemporary makes and WriteAll fills
 * before ReplaceFile syncs, closes and renames it. The neighbour shares the target's folder
 * because a rename cannot cross file systems. The errno of the first failing step decides the
 * result through Failure. Only write, fsync and rename of the temporary file go through FileCalls.
 */
#include "link/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace quendal {
namespace {

constexpr int kNameAttempts = 100;

ReplaceResult Failure(int error) {
    return error == ENOSPC || error == EDQUOT ? ReplaceResult::kDiskFull : ReplaceResult::kFailed;
}

// The folder part of a path with its final '/', or "" for a bare name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Creates a new, empty file in `folder` whose name no other file has; -1 with errno set.
int CreateTemporary(const std::string& folder, std::string& name) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = folder + ".replace-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
               ".tmp";
        // O_EXCL makes a taken name fail with EEXIST, and only that error leads to another try
        // with the next number.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes, const FileCalls& calls) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than offered: if 100 of 194 go out, the next round offers
        // the remaining 94.
        const ssize_t n = calls.write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                // A write of 0 bytes sets no errno, so without this Failure would judge a stale
                // value.
                errno = EIO;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; the file is already in place, so a failure here changes
// nothing of the result.
void SyncFolder(const std::string& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

ReplaceResult ReplaceFile(const char* path, std::span<const std::uint8_t> bytes,
                          const FileCalls& calls) {
    if (path == nullptr || *path == '\0') {
        return ReplaceResult::kFailed;
    }
    const std::string target(path);
    const std::string folder = FolderOf(target);
    std::string temporary;
    const int fd = CreateTemporary(folder, temporary);
    if (fd < 0) {
        return Failure(errno);
    }
    struct stat existing {};
    // The mode given to open is cut by the umask; fchmod is not, so the old bits arrive whole.
    if (::stat(path, &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(fd, existing.st_mode & 07777);
    }

    bool ok = WriteAll(fd, bytes, calls) && calls.fsync(fd) == 0;
    // Saved at once, since close and unlink may overwrite errno. An error from close counts only
    // when nothing failed before it.
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && calls.rename(temporary.c_str(), path) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return Failure(error);
    }
    SyncFolder(folder);
    return ReplaceResult::kReplaced;
}

}  // namespace quendal
