// Archive files in a temporary archive folder, and the archive list answered as the user would
// answer it while the program waits on it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "get_save_fixture.h"
#include "sample_codeplug.h"
#include "shell/archive_list_window.h"
#include "shell/archive_record.h"

namespace shell_test {

// The 700 bytes of an archive file: the image, then the record.
std::string ArchiveContents(const fixtures::Image& image,
                            const veskar::ArchiveInfoRecord& record = {"M72KTW27E5QB",
                                                                       "Feb 12 1997", "CUST"});
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& path);
// The user chooses "All Files(*.*)" in the list's file types.
void ChooseAllFiles(veskar::ArchiveListWindow& list);
// The image of a mobile sample as it lies in a plain archive.
fixtures::Image MobileImage();

// A small file system of its own at a folder, when this process may mount one (the folder stays
// a plain one otherwise).
class SmallFilesystem {
public:
    SmallFilesystem(std::filesystem::path at, const char* size);
    ~SmallFilesystem();
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return mounted_; }
    // Writes a file until no space is left.
    void Fill() const;

private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

class ArchiveTest : public GetSaveTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Open() with the archive folder in place.
    veskar::GetSaveWindow& OpenArchives();
    // The archive list as the next modal showing gives it to the user: `answer` runs once the
    // list is on screen.
    void AnswerArchiveList(std::function<void(veskar::ArchiveListWindow&)> answer);
    // The next archive list: the path typed, then OK when it is enabled, else Cancel.
    void ChooseArchive(const std::filesystem::path& path);
    // ReadArchiveFile of the Get/Save window with the archive chosen in the list.
    void ReadArchive(const std::filesystem::path& path);
    // The save dialog answers with this path (empty: cancel) and records what it was asked.
    void AnswerSaveDialog(const std::filesystem::path& path);

    std::filesystem::path archives;  // sArchivePath
    std::vector<toolkit::SaveRequest> saveRequests;

private:
    toolkit::SaveDialogHandler savedSave_;
};

}  // namespace shell_test
