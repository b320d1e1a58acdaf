// The COM-port choice: a frame of four option buttons "COM1" to "COM4" whose codes are the
// port numbers. The group also reads, shows and saves the PC configuration file, and writes
// and reads archive images.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "codeplug/fields/button_group_field.h"
#include "link/file_replace.h"
#include "link/install_config.h"
#include "platform/window.h"

namespace quendal {

// Results of the configuration operations.
inline constexpr std::int16_t kConfigOk = 0;        // read or written
inline constexpr std::int16_t kConfigDefaults = 1;  // read: no usable file; the defaults given
inline constexpr std::int16_t kConfigFailed = 1;    // save: refused or not written

// An archive file: the image followed by the program's information record.
inline constexpr std::size_t kArchiveInfoSize = 60;
// Results of the archive operations.
inline constexpr std::int16_t kArchiveWritten = 0;
inline constexpr std::int16_t kArchiveNotWritten = 1;  // not created or not written; null argument
inline constexpr std::int16_t kArchiveDiskFull = 2;    // no space or quota left on the disk
inline constexpr std::int16_t kArchiveRead = 0;
inline constexpr std::int16_t kArchiveNotRead = 1;  // null source or destination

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

    // WRITECPTOFILE: writes the image (scrambled when `scramble` is non-zero) followed by the
    // 60-byte information record as the file at `path`. The file is replaced only once all of
    // it is on the disk. After a write, image bytes 16 (the key byte, 0 when plain) and 18 (the
    // identity checksum over bytes 0 to 18) hold what was written; on failure the image and a
    // file already at `path` are unchanged. kArchiveNotWritten also for a null argument or an
    // image too short to hold byte 18.
    std::int16_t WriteArchiveFile(std::span<std::uint8_t> image, const char* path,
                                  const std::uint8_t* info, std::int16_t scramble) const;

    // DECRYPTARCHIVEFILE's reader: copies `count` bytes and undoes their scrambling; bytes 16
    // and 18 stay as read. kArchiveRead, or kArchiveNotRead for a null pointer.
    std::int16_t DescrambleArchive(const std::uint8_t* source, std::uint16_t count,
                                   std::uint8_t* destination) const;

    // The system calls of the archive writer.
    FileCalls archiveFileCalls = kSystemFileCalls;
};

}  // namespace quendal
