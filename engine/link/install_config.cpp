#include "link/install_config.h"

#include <algorithm>
#include <fstream>

namespace quendal {
namespace {

void PutWord(InstallConfigImage& image, std::size_t offset, std::uint16_t value) {
    image[offset] = static_cast<std::uint8_t>(value & 0xFFU);
    image[offset + 1] = static_cast<std::uint8_t>(value >> 8U);
}

std::uint16_t GetWord(std::span<const std::uint8_t, kInstallConfigSize> image, std::size_t offset) {
    return static_cast<std::uint16_t>(image[offset] | (image[offset + 1] << 8U));
}

bool PutPath(InstallConfigImage& image, std::size_t offset, std::string_view path) {
    if (path.size() > kInstallPathMax || path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::copy(path.begin(), path.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
}

std::string GetPath(std::span<const std::uint8_t, kInstallConfigSize> image, std::size_t offset) {
    const auto field = image.subspan(offset, kInstallPathField);
    // Mended: a field without a terminator ends after 64 characters instead of running on
    // into the next field.
    const auto limit = field.begin() + static_cast<std::ptrdiff_t>(kInstallPathMax);
    const auto end = std::find(field.begin(), limit, std::uint8_t{0});
    return std::string(field.begin(), end);
}

std::string CutToField(std::string path) {
    if (path.size() > kInstallPathMax) {
        path.resize(kInstallPathMax);
    }
    return path;
}

}  // namespace

// Mended: the name is built in a string, so a program folder of any length works.
std::string JoinFolder(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder).append(1, '/').append(name);
    return path;
}

InstallConfig DefaultInstallConfig(std::string_view folder) {
    // Mended: a long program folder gives a default path that the 64-character field cannot
    // hold; it is cut to its first 64 characters, so the record can always be written back.
    return InstallConfig{
        .baud = kDefaultBaudWord,
        .archivePath = CutToField(JoinFolder(folder, kArchiveFolderName)),
        .backupPath = CutToField(std::string(folder)),
        .comPort = kDefaultComPort,
    };
}

std::optional<InstallConfigImage> EncodeInstallConfig(const InstallConfig& config) {
    InstallConfigImage image{};
    PutWord(image, kInstallBaudOffset, config.baud);
    PutWord(image, kInstallPortOffset, config.comPort);
    if (!PutPath(image, kInstallArchiveOffset, config.archivePath) ||
        !PutPath(image, kInstallBackupOffset, config.backupPath)) {
        return std::nullopt;
    }
    return image;
}

InstallConfig DecodeInstallConfig(std::span<const std::uint8_t, kInstallConfigSize> image) {
    return InstallConfig{
        .baud = GetWord(image, kInstallBaudOffset),
        .archivePath = GetPath(image, kInstallArchiveOffset),
        .backupPath = GetPath(image, kInstallBackupOffset),
        .comPort = GetWord(image, kInstallPortOffset),
    };
}

std::optional<InstallConfig> ReadInstallConfigFile(std::string_view folder) {
    std::ifstream file(JoinFolder(folder, kInstallConfigName), std::ios::binary);
    if (!file.is_open()) {
        return std::nullopt;
    }
    InstallConfigImage image{};
    file.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    // Mended: a file shorter than the record counts as missing rather than leaving the rest
    // of the record undefined.
    if (file.gcount() != static_cast<std::streamsize>(image.size())) {
        return std::nullopt;
    }
    return DecodeInstallConfig(image);
}

bool WriteInstallConfigFile(std::string_view folder, const InstallConfigImage& image) {
    std::ofstream file(JoinFolder(folder, kInstallConfigName), std::ios::binary | std::ios::trunc);
    if (!file.is_open()) {
        return false;
    }
    file.write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
    file.close();
    return !file.fail();
}

}  // namespace quendal
