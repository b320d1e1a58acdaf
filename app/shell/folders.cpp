/*
 * Works out where the program keeps its files, falling back to another folder when the preferred
 * one does not serve. Filesystem errors are swallowed, so callers get a path that may not exist.
 * ConfigurationFolder comes before CreateDefaultArchiveFolder, which needs its result.
 */
#include "shell/folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace veskar {
namespace {

std::string& FolderForTesting() {
    static std::string folder;
    return folder;
}

bool Writable(const std::string& folder) {
    // Creating files in a folder takes search permission as well as write permission.
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string UserConfigurationFolder() {
    const char* const config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && *config != '\0') {
        return (std::filesystem::path(config) / "veskar").string();
    }
    const char* const home = std::getenv("HOME");
    // Without HOME the path is relative, ".config/veskar" under the current folder.
    return (std::filesystem::path(home != nullptr ? home : "") / ".config" / "veskar").string();
}

// ARCHIVE in the configuration folder, spelt as the engine gives it.
std::string DefaultArchiveFolder(const std::string& configFolder) {
    return configFolder + "/ARCHIVE";
}

}  // namespace

std::string ProgramFolder() {
    if (!FolderForTesting().empty()) {
        return FolderForTesting();
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the current folder stands in for the program's.
    return error ? std::filesystem::current_path(error).string() : self.parent_path().string();
}

void SetProgramFolderForTesting(std::string folder) {
    FolderForTesting() = std::move(folder);
}

std::string ConfigurationFolder(const std::string& programFolder) {
    // A writable folder of 54 characters is used; one of 55 goes to the user's folder.
    if (programFolder.size() <= kConfigFolderMax && Writable(programFolder)) {
        return programFolder;
    }
    const std::string folder = UserConfigurationFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);  // a failure shows in the calls later
    return folder;
}

void CreateDefaultArchiveFolder(const std::string& configFolder, const std::string& archiveFolder) {
    // Compared as text, so another spelling, such as a trailing slash, counts as a different
    // folder and is not created.
    if (archiveFolder != DefaultArchiveFolder(configFolder)) {
        return;
    }
    std::error_code error;
    // Makes one level only, so the configuration folder must already exist; an archive folder
    // already there is no error.
    std::filesystem::create_directory(archiveFolder, error);  // a failure shows in the reads later
}

}  // namespace veskar
