// Reading files as bytes. The path is in the file system's encoding; failures come back as
// empty results, never as exceptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// The length in bytes of a file that can be opened for reading.
std::optional<std::int64_t> FileLength(std::string_view path);
// The whole file.
std::optional<std::string> ReadFileBytes(std::string_view path);

}  // namespace toolkit
