// The program's folders: its own (help files) and that of the PC configuration file.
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

}  // namespace veskar
