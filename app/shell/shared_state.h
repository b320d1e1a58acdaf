// The program's module-level state, shared by all windows. Nothing here is persisted; every
// variable starts at its zero value (ResetSharedState gives those values back).
#pragma once

#include <cstdint>
#include <string>

namespace veskar {

// The codeplug in memory has been saved (programmed, archived, cloned) or there is nothing to
// lose.
inline bool bCodeplugSaved = false;

// Radio kind byte of the loaded codeplug and the flags derived from it.
inline std::uint8_t RadioTypeByte = 0;
inline bool bMobile = false;      // 0x0C
inline bool bPortable0D = false;  // 0x0D
inline bool bPortable0E = false;  // 0x0E
inline bool bPortable = false;    // 0x0D or 0x0E
inline bool bRepeater = false;    // 0x0F

// The next OK in the archive list clones tuning values instead of choosing a file.
inline bool bServiceClone = false;
// The Mode window, the Radio Wide window is the active window.
inline bool bModeActive = false;
inline bool bRadioWideActive = false;

// Identity texts of the loaded codeplug.
inline std::string sSerialNumber;  // 10 characters
inline std::string sModelNumber;   // "Unknown     " until a model is identified
inline std::string sModelName;
inline std::string sFrequencyRange;
inline std::string sModes;  // "16" gates editors
inline std::string sWatts;

// Serial port 1 to 4 passed to every radio function.
inline std::int16_t CommPort = 0;

// Folders: archives, backups, the program's own folder and the folder of the PC configuration
// file (the program folder when it can hold the file, otherwise the user's configuration
// folder).
inline std::string sArchivePath;
inline std::string sBackupPath;
inline std::string sAppPath;
inline std::string sConfigPath;

// The archive chosen in the archive list.
inline bool bArchiveChosen = false;
inline std::string sArchiveFileName;
inline std::string sArchiveCustomerId;
inline std::string sArchiveImage;  // the 640 image bytes of the file, byte for byte
inline std::string sArchiveTag;
// The codeplug in memory came from a known archive.
inline bool bArchiveLoaded = false;
// File > Save Archive asked the Get/Save window to start a save when it next becomes active.
inline bool bSaveArchivePending = false;

// Nibble count of the generic signalling system.
inline std::int16_t GenericByteCount = 0;

// Scan values shared by the Mode and Scan Features windows.
inline std::int32_t ScanModeCount = 0;
inline std::int16_t ScanPriorityChannel = 0;  // mode number, 0 when none
inline std::int16_t ScanHomeChannel = 0;      // mode number, 0 when none

// Every variable back to its value at program start.
void ResetSharedState();

}  // namespace veskar
