#include "link/com_port_group.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace quendal {
namespace {

constexpr std::array<std::uint8_t, 4> kPortCodes{1, 2, 3, 4};
constexpr std::array<const char*, 4> kPortCaptions{"COM1", "COM2", "COM3", "COM4"};

// The port word as a button code; 0, which no button has, for a word beyond one byte.
std::uint8_t PortCode(std::uint16_t port) {
    return port <= 0xFFU ? static_cast<std::uint8_t>(port) : std::uint8_t{0};
}

}  // namespace

ComPortGroup::ComPortGroup() {
    count = static_cast<std::int16_t>(kPortCodes.size());
    displayKind = kFrame;
    codes = kPortCodes;
    captions = kPortCaptions;
    defaultIndex = 0;
    currentIndex = 0;
}

std::int16_t ComPortGroup::ReadInstallConfig(std::string_view folder, InstallConfig& config) const {
    if (std::optional<InstallConfig> stored = ReadInstallConfigFile(folder)) {
        config = std::move(*stored);
        return kConfigOk;
    }
    config = DefaultInstallConfig(folder);
    return kConfigDefaults;
}

// Mended (also in ShowInstallConfig): a missing or unusable file is no failure; the caller
// gets the defaults and the result stays 0.
std::int16_t ComPortGroup::GetInstallConfig(std::int16_t* port, char* archivePath,
                                            const char* folder) const {
    if (port == nullptr || archivePath == nullptr || folder == nullptr) {
        return kConfigOk;
    }
    InstallConfig stored;
    ReadInstallConfig(folder, stored);
    *port = static_cast<std::int16_t>(stored.comPort);
    // The path has at most 64 characters, so with its terminator it fits the 65-byte buffer.
    *std::copy(stored.archivePath.begin(), stored.archivePath.end(), archivePath) = '\0';
    return kConfigOk;
}

std::int16_t ComPortGroup::ShowInstallConfig(platform::Hwnd portFrame, platform::Hwnd archiveBox,
                                             platform::Hwnd backupBox, const char* folder) {
    if (folder == nullptr) {
        return kConfigOk;
    }
    InstallConfig stored;
    ReadInstallConfig(folder, stored);

    // The group shows the port like any button group shows its byte: a port outside 1 to 4
    // matches no code and shows the default button, COM1.
    std::array<std::uint8_t, 1> portCode{PortCode(stored.comPort)};
    window = portFrame;
    record = portCode;
    offset = 0;
    mask = 0xFF;
    Show();
    record = {};

    platform::SetWindowText(archiveBox, stored.archivePath.c_str());
    platform::SetWindowText(backupBox, stored.backupPath.c_str());
    return kConfigOk;
}

std::int16_t ComPortGroup::SaveInstallConfig(std::int16_t port, const char* archivePath,
                                             const char* backupPath, const char* folder) const {
    if (archivePath == nullptr || backupPath == nullptr || folder == nullptr) {
        return kConfigFailed;
    }
    const InstallConfig config{
        .baud = kDefaultBaudWord,
        .archivePath = archivePath,
        .backupPath = backupPath,
        .comPort = static_cast<std::uint16_t>(port),
    };
    // Mended: a path that its 64-character field cannot hold is refused before the file is
    // opened, so the file on disk stays as it was.
    const std::optional<InstallConfigImage> image = EncodeInstallConfig(config);
    if (!image) {
        return kConfigFailed;
    }
    return WriteInstallConfigFile(folder, *image) ? kConfigOk : kConfigFailed;
}

}  // namespace quendal
