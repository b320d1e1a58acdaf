// The program's folders: its own (help files), that of the PC configuration file and the
// default archive folder.
#pragma once

#include <cstddef>
#include <string>

namespace veskar {

// The longest configuration folder the engine's configuration calls can hold.
inline constexpr std::size_t kConfigFolderMax = 54;

// The folder of the running program.
std::string ProgramFolder();
// Makes ProgramFolder give `folder` (empty: the running program's folder again). For tests.
void SetProgramFolderForTesting(std::string folder);

// The configuration folder for a program folder: that folder when it is writable and at most
// kConfigFolderMax characters long, otherwise $XDG_CONFIG_HOME/veskar (~/.config/veskar when
// the variable is unset or empty), created when missing.
std::string ConfigurationFolder(const std::string& programFolder);

// Creates the archive folder when it is missing and the default one, ARCHIVE in the
// configuration folder (the folder without a PC configuration file); any other folder, as the
// configuration file names it, is left as it is.
void CreateDefaultArchiveFolder(const std::string& configFolder, const std::string& archiveFolder);

}  // namespace veskar
