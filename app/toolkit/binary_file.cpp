/*
 * Both readers open the path through one helper that turns away everything but a regular file, so
 * a directory or a missing path comes back as nullopt. The length is the stream position after a
 * seek to the end.
 */
#include "toolkit/binary_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace toolkit {
namespace {

// A closed stream unless the path names a regular file (or a link to one).
std::ifstream OpenForReading(std::string_view path) {
    std::error_code error;
    const std::filesystem::path name(path);
    // With the error_code argument a failed status query gives false; without it the call would
    // throw.
    if (!std::filesystem::is_regular_file(name, error)) {
        return {};
    }
    return std::ifstream(name, std::ios::binary);
}

}  // namespace

std::optional<std::int64_t> FileLength(std::string_view path) {
    std::ifstream file = OpenForReading(path);
    if (!file.is_open() || !file.seekg(0, std::ios::end)) {
        return std::nullopt;
    }
    const std::streamoff length = file.tellg();
    if (length < 0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(length);
}

std::optional<std::string> ReadFileBytes(std::string_view path) {
    std::ifstream file = OpenForReading(path);
    if (!file.is_open()) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        return std::nullopt;
    }
    // An empty file gives an empty string, which differs from nullopt.
    return bytes;
}

}  // namespace toolkit
