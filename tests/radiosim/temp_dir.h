// A fresh directory under /tmp, removed with its contents on destruction.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace radiosim_test {

// Owns one directory for its lifetime; File() only builds a path inside it and creates nothing.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "radiosim-XXXXXX").string();
        // mkdtemp replaces the X characters in place, hence the writable string; on failure path_
        // stays empty.
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TempDir() {
        if (!path_.empty()) {
            // The error_code overload does not throw on a failed removal, which a destructor must
            // not do.
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace radiosim_test
