// The PC configuration file "KW8630.CFG" in the program folder: one 134-byte record, 16-bit
// words little-endian.
//
//   offset   0  2 bytes   baud word (nothing reads it)
//   offset   2 65 bytes   archive path, zero-terminated, at most 64 characters
//   offset  67 65 bytes   backup path, zero-terminated, at most 64 characters
//   offset 132  2 bytes   COM port number
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quendal {

inline constexpr std::size_t kInstallConfigSize = 134;
inline constexpr std::size_t kInstallPathField = 65;  // characters and the terminator
inline constexpr std::size_t kInstallPathMax = kInstallPathField - 1;
inline constexpr std::size_t kInstallBaudOffset = 0;
inline constexpr std::size_t kInstallArchiveOffset = 2;
inline constexpr std::size_t kInstallBackupOffset = kInstallArchiveOffset + kInstallPathField;
inline constexpr std::size_t kInstallPortOffset = kInstallBackupOffset + kInstallPathField;
static_assert(kInstallPortOffset + 2 == kInstallConfigSize);

inline constexpr std::string_view kInstallConfigName = "KW8630.CFG";
inline constexpr std::string_view kArchiveFolderName = "ARCHIVE";
inline constexpr std::uint16_t kDefaultBaudWord = 9600;
inline constexpr std::uint16_t kDefaultComPort = 1;

using InstallConfigImage = std::array<std::uint8_t, kInstallConfigSize>;

struct InstallConfig {
    std::uint16_t baud = kDefaultBaudWord;
    std::string archivePath;
    std::string backupPath;
    std::uint16_t comPort = kDefaultComPort;

    bool operator==(const InstallConfig&) const = default;
};

// `folder`, a '/' and `name`. The folder is taken as it is, so one that ends with '/' gives two.
std::string JoinFolder(std::string_view folder, std::string_view name);

// The record used when the folder holds no usable file: port 1, the archive path
// folder/ARCHIVE and the backup path the folder itself, each cut to 64 characters.
InstallConfig DefaultInstallConfig(std::string_view folder);

// The record as file bytes, the bytes after each path's terminator zero; nullopt when a path
// is longer than 64 characters or holds a zero byte.
std::optional<InstallConfigImage> EncodeInstallConfig(const InstallConfig& config);
// The record in file bytes. A path runs to its first zero byte, or 64 characters when the
// field holds none.
InstallConfig DecodeInstallConfig(std::span<const std::uint8_t, kInstallConfigSize> image);

// The record in folder/KW8630.CFG; nullopt when the file cannot be opened or holds fewer than
// 134 bytes. Bytes after the first 134 are ignored.
std::optional<InstallConfig> ReadInstallConfigFile(std::string_view folder);
// Writes the image as the whole of folder/KW8630.CFG (created or emptied); false when the
// file cannot be opened or written.
bool WriteInstallConfigFile(std::string_view folder, const InstallConfigImage& image);

}  // namespace quendal
