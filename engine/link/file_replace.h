// Replacing the whole content of a file so that the file is never lost and never left half
// written: the bytes go into a new file in the same folder, every write is checked, the file
// is synced to the disk and only then renamed over the target.
#pragma once

#include <stdio.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <span>

namespace quendal {

enum class ReplaceResult {
    kReplaced,
    kFailed,    // the file could not be created or written
    kDiskFull,  // no space left on the device, or the disk quota is used up
};

// The system calls whose failures decide the result; tests put failing ones in their place.
struct FileCalls {
    ssize_t (*write)(int fd, const void* data, std::size_t count);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
};

inline constexpr FileCalls kSystemFileCalls{::write, ::fsync, ::rename};

// Writes `bytes` as the whole file at `path`, taken as given (relative to the working folder
// when it is not absolute). An existing file keeps its permission bits. On failure the
// temporary file is removed and a file already at `path` stays as it was.
ReplaceResult ReplaceFile(const char* path, std::span<const std::uint8_t> bytes,
                          const FileCalls& calls = kSystemFileCalls);

}  // namespace quendal
