// The COM-port choice: a frame of four option buttons "COM1" to "COM4" whose codes are the
// port numbers. The group also reads, shows and saves the PC configuration file.
#pragma once

#include <cstdint>
#include <string_view>

#include "codeplug/fields/button_group_field.h"
#include "link/install_config.h"
#include "platform/window.h"

namespace quendal {

// Results of the configuration operations.
inline constexpr std::int16_t kConfigOk = 0;        // read or written
inline constexpr std::int16_t kConfigDefaults = 1;  // read: no usable file; the defaults given
inline constexpr std::int16_t kConfigFailed = 1;    // save: refused or not written

class ComPortGroup : public ButtonGroupField {
public:
    ComPortGroup();

    // Fills `config` from the file in `folder`: kConfigOk, or kConfigDefaults with
    // DefaultInstallConfig(folder) when there is no usable file.
    std::int16_t ReadInstallConfig(std::string_view folder, InstallConfig& config) const;

    // SETUPCONFIG: stores the port word into *port and the archive path with its terminator
    // into archivePath (at least 65 bytes). Always 0; with a null argument nothing is stored.
    std::int16_t GetInstallConfig(std::int16_t* port, char* archivePath, const char* folder) const;

    // READINSTALLDATA: captions the frame's first four buttons, checks the stored port's
    // (COM1 for a port outside 1 to 4) and makes it current, and shows the two paths in the
    // boxes. Always 0; with a null folder nothing is shown.
    std::int16_t ShowInstallConfig(platform::Hwnd portFrame, platform::Hwnd archiveBox,
                                   platform::Hwnd backupBox, const char* folder);

    // SAVEINSTALLDATA: writes the port and the two paths as the whole file. 0 written;
    // kConfigFailed, with nothing written, for a null argument or a path longer than 64
    // characters, or when the file cannot be written.
    std::int16_t SaveInstallConfig(std::int16_t port, const char* archivePath,
                                   const char* backupPath, const char* folder) const;
};

}  // namespace quendal
