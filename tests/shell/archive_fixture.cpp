/*
 * These helpers make archive files and play the user for the archive list, which the program shows
 * while its own call is still waiting. An answer is queued on the Qt event loop first; the program
 * then shows the list, and its waiting loop runs the answer, so the answer must be queued before
 * the call that shows the list. SetUp and TearDown bracket this with a temporary folder and an
 * exchanged save dialog handler.
 */
#include "archive_fixture.h"

#include <sys/mount.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include <QTimer>

#include "shell/forms.h"
#include "shell/shared_state.h"
#include "toolkit/common_dialog.h"

namespace shell_test {
namespace {

// How often an answer looks again for the list on screen (each look waits for the event loop).
constexpr int kListLooks = 200;

// A look that does not find the list queues the next one with one look fewer, so the waiting stays
// inside the event loop. Starting at 200, the look that arrives with 0 records the failure, so a
// list that is not shown fails the test.
void AnswerWhenShown(std::function<void(veskar::ArchiveListWindow&)> answer, int looks) {
    QTimer::singleShot(0, [answer = std::move(answer), looks]() mutable {
        // Get loads a form that is not loaded yet, so the look asks IsLoaded first and does not
        // bring up the list itself.
        if (veskar::Forms().IsLoaded("frmArchiveList")) {
            auto& list = veskar::Forms().Get<veskar::ArchiveListWindow>("frmArchiveList");
            if (list.isVisible()) {
                answer(list);
                return;
            }
        }
        if (looks > 0) {
            AnswerWhenShown(std::move(answer), looks - 1);
        } else {
            ADD_FAILURE() << "the archive list was not shown";
        }
    });
}

}  // namespace

void ChooseAllFiles(veskar::ArchiveListWindow& list) {
    const int all = list.cboFileTypes.Count() - 1;
    list.cboFileTypes.setCurrentIndex(all);
    // Qt sends activated for a user's choice but not for setCurrentIndex, so the signal is sent by
    // hand.
    emit list.cboFileTypes.activated(all);
}

std::string ArchiveContents(const fixtures::Image& image, const veskar::ArchiveInfoRecord& record) {
    return std::string(image.begin(), image.end()) + veskar::BuildArchiveInfoRecord(record);
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fixtures::Image MobileImage() {
    return fixtures::BuildSample({}).image;
}

SmallFilesystem::SmallFilesystem(std::filesystem::path at, const char* size) : at_(std::move(at)) {
    std::filesystem::create_directories(at_);
    const std::string options = std::string("size=") + size;
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallFilesystem::~SmallFilesystem() {
    if (mounted_) {
        ::umount2(at_.c_str(), MNT_DETACH);
    }
}

void SmallFilesystem::Fill() const {
    const std::string block(4096, 'F');
    std::ofstream filler(at_ / "filler", std::ios::binary);
    // The cap of 256 blocks of 4096 bytes ends the loop at 1 MiB when the folder is a plain one.
    // Flushing each block makes a full disk show in the stream state at once.
    for (int i = 0; i < 256 && filler; ++i) {
        filler.write(block.data(), static_cast<std::streamsize>(block.size()));
        filler.flush();
    }
}

void ArchiveTest::SetUp() {
    GetSaveTest::SetUp();
    veskar::DefineArchiveListForms();
    char pattern[] = "/tmp/veskar-archives-XXXXXX";
    archives = mkdtemp(pattern);
    savedSave_ = toolkit::SetSaveDialogHandler(nullptr);
}

void ArchiveTest::TearDown() {
    toolkit::SetSaveDialogHandler(savedSave_);
    GetSaveTest::TearDown();
    std::error_code error;
    std::filesystem::remove_all(archives, error);
}

veskar::GetSaveWindow& ArchiveTest::OpenArchives() {
    // The path is assigned after Open so that it replaces whatever folder opening left there.
    veskar::GetSaveWindow& getSave = Open();
    veskar::sArchivePath = archives.string();
    return getSave;
}

void ArchiveTest::AnswerArchiveList(std::function<void(veskar::ArchiveListWindow&)> answer) {
    AnswerWhenShown(std::move(answer), kListLooks);
}

void ArchiveTest::ChooseArchive(const std::filesystem::path& path) {
    AnswerArchiveList([path](veskar::ArchiveListWindow& list) {
        ChooseAllFiles(list);
        list.txtFileName.SetText(path.string());
        if (list.cmdOK.Enabled()) {
            list.cmdOK.Press();
        }
        if (list.Loaded()) {  // refused
            list.cmdCancel.Press();
        }
    });
}

void ArchiveTest::ReadArchive(const std::filesystem::path& path) {
    ChooseArchive(path);
    window().ReadArchiveFile();
    Settle();
}

void ArchiveTest::AnswerSaveDialog(const std::filesystem::path& path) {
    toolkit::SetSaveDialogHandler(
        [this, path](const toolkit::SaveRequest& request) -> std::optional<toolkit::SaveAnswer> {
            // The request is recorded before the answer is decided, so a cancelled dialog is
            // recorded too.
            saveRequests.push_back(request);
            if (path.empty()) {
                return std::nullopt;
            }
            return toolkit::SaveAnswer{path.string(), request.filterIndex};
        });
}

}  // namespace shell_test
