// The common dialog's save and printer set-up dialogs, answered through replaceable handlers.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/msgbox.h"
#include "toolkit/common_dialog.h"
#include "toolkit/posted_work.h"
#include "toolkit/printer.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

// The order of the five pairs matters: filter indexes count from 1, so 1 is Mobile, 2 Portable and
// 3 Archive, while the parsed list counts from 0.
constexpr char kMobileFilter[] =
    "Mobile Files(M*.*)|M*.*|Portable Files(P*.*)|P*.*|Archive Files(*.ARC)|*.ARC|"
    "All Files(*.*)|*.*|Repeater Files(R*.*)|R*.*";

// Answers the save dialog from a script of answers (nullopt: Cancel) and keeps the requests.
class SaveDialogTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        folder = folder_.path().toStdString();
        previousSave_ = toolkit::SetSaveDialogHandler([this](const toolkit::SaveRequest& request) {
            requests.push_back(request);
            // The number of requests so far picks the answer: the first request takes answers[0].
            // A dialog shown more often than scripted makes at() throw instead of reading past the
            // end.
            std::optional<toolkit::SaveAnswer> answer = answers.at(requests.size() - 1);
            return answer;
        });
        previousBox_ = platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
            boxes.push_back(r);
            // Boxes are answered by the same count, so a test that expects no box leaves
            // boxAnswers empty and an unexpected one throws.
            return boxAnswers.at(boxes.size() - 1);
        });
        dialog.SetDialogTitle("Save Archive File");
        dialog.SetFilter(kMobileFilter);
        dialog.SetFilterIndex(1);
        dialog.SetInitDir(folder);
        dialog.SetDefaultExt("arc");
        dialog.SetFileName("M1234567.890");
    }
    // Both handlers capture this fixture, so the earlier ones must be back before it is destroyed.
    void TearDown() override {
        platform::SetMessageBoxHandler(std::move(previousBox_));
        toolkit::SetSaveDialogHandler(std::move(previousSave_));
    }

    QTemporaryDir folder_;
    toolkit::SaveDialogHandler previousSave_;
    platform::MessageBoxHandler previousBox_;

    std::string folder;
    toolkit::Window window;
    // Built on the window, so it must stay declared after it.
    toolkit::CommonDialog dialog{window};
    std::vector<std::optional<toolkit::SaveAnswer>> answers;
    std::vector<toolkit::SaveRequest> requests;
    std::vector<int> boxAnswers;
    std::vector<platform::MessageBoxRequest> boxes;
};

TEST_F(SaveDialogTest, TheDialogIsAskedWithTheSettings) {
    // Replaces the 1 from SetUp, so the request shows that the current setting is passed on and
    // not the first filter.
    dialog.SetFilterIndex(3);
    answers = {toolkit::SaveAnswer{"M1234567.890", 3}};
    ASSERT_TRUE(dialog.ShowSave());
    ASSERT_EQ(requests.size(), 1u);
    const toolkit::SaveRequest& request = requests.front();
    // The cast compares the owner as the QWidget base of the window, the type used in the request.
    EXPECT_EQ(request.owner, static_cast<QWidget*>(&window));
    EXPECT_EQ(request.title, "Save Archive File");
    EXPECT_EQ(request.folder, folder);
    EXPECT_EQ(request.fileName, "M1234567.890");
    EXPECT_EQ(request.filterIndex, 3);
    ASSERT_EQ(request.filters.size(), 5u);
    EXPECT_EQ(request.filters[0].description, "Mobile Files(M*.*)");
    EXPECT_EQ(request.filters[0].pattern, "M*.*");
    EXPECT_EQ(request.filters[4].pattern, "R*.*");
    EXPECT_EQ(dialog.FilterIndex(), 3);
}

TEST_F(SaveDialogTest, TheChosenNameGetsTheFolderAndTheDefaultExtension) {
    // A name without a folder or with a relative one is put below the initial folder, and an
    // absolute one is kept. "arc" is added only where there is no extension: "P1234567" becomes
    // P1234567.arc, "P1234567.890" stays.
    const struct {
        std::string given;
        std::string chosen;
    } cases[] = {
        {"P1234567", folder + "/P1234567.arc"}, {"P1234567.890", folder + "/P1234567.890"},
        {"sub/name", folder + "/sub/name.arc"}, {folder + "/other", folder + "/other.arc"},
        {"/elsewhere/x.y", "/elsewhere/x.y"},
    };
    for (const auto& c : cases) {
        // The handler picks its answer by the number of requests, so clearing them makes each case
        // start at answers[0] again.
        requests.clear();
        answers = {toolkit::SaveAnswer{c.given, 1}};
        ASSERT_TRUE(dialog.ShowSave()) << c.given;
        EXPECT_EQ(dialog.FileName(), c.chosen) << c.given;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SaveDialogTest, CancelIsFalseOrAnErrorAndKeepsTheName) {
    // One Cancel for each of the two calls below.
    answers = {std::nullopt, std::nullopt};
    EXPECT_FALSE(dialog.ShowSave());
    EXPECT_EQ(dialog.FileName(), "M1234567.890");
    // The setting turns the plain false of a cancelled dialog into an exception. The name set
    // before survives either way.
    dialog.SetCancelError(true);
    EXPECT_THROW(dialog.ShowSave(), toolkit::DialogCancelled);
    EXPECT_EQ(dialog.FileName(), "M1234567.890");
}

TEST_F(SaveDialogTest, ReplacingAnExistingFileIsAskedWhenTheFlagSaysSo) {
    const std::string existing = folder + "/P1.arc";
    // The answer "P1" becomes P1.arc through the default extension, so this is the file it meets.
    std::ofstream(existing) << "old";

    // Without the flag the existing file is taken at once.
    answers = {toolkit::SaveAnswer{"P1", 1}};
    ASSERT_TRUE(dialog.ShowSave());
    EXPECT_EQ(dialog.FileName(), existing);
    EXPECT_TRUE(boxes.empty());

    // With it: No shows the dialog again with the name given, Yes takes the file.
    requests.clear();
    dialog.SetFlags(toolkit::kDialogOverwritePrompt);
    // The first P1 is refused by No and the second taken by Yes, so a single ShowSave uses up two
    // answers and two boxes.
    answers = {toolkit::SaveAnswer{"P1", 2}, toolkit::SaveAnswer{"P1", 2}};
    boxAnswers = {platform::kIdNo, platform::kIdYes};
    ASSERT_TRUE(dialog.ShowSave());
    ASSERT_EQ(requests.size(), 2u);
    // The second dialog gets the name as it was typed, not the full path with .arc, and the filter
    // chosen in the first round, 2 instead of the 1 set in SetUp.
    EXPECT_EQ(requests[1].fileName, "P1");
    EXPECT_EQ(requests[1].filterIndex, 2);
    ASSERT_EQ(boxes.size(), 2u);
    // The question names the finished path, so folder and extension are added before the file is
    // looked for. The two sentences are parted by a lone carriage return.
    EXPECT_EQ(boxes[0].text, existing + " already exists.\rDo you want to replace it?");
    EXPECT_EQ(boxes[0].caption, "Save Archive File");
    EXPECT_EQ(boxes[0].style, platform::kMbYesNo | platform::kMbIconExclamation);
    EXPECT_EQ(boxes[0].owner, window.Handle());

    // A new file is not asked about.
    boxes.clear();
    requests.clear();
    answers = {toolkit::SaveAnswer{"P2", 1}};
    ASSERT_TRUE(dialog.ShowSave());
    EXPECT_EQ(dialog.FileName(), folder + "/P2.arc");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SaveDialogTest, TheDefaultHandlerShowsQtsSaveDialogHoldingPostedWork) {
    // An empty handler brings back the built-in dialog. TearDown later restores the one from
    // before the test.
    toolkit::SetSaveDialogHandler({});
    dialog.SetFilterIndex(3);
    bool shown = false;
    // ShowSave does not return until the dialog closes, so the answer is queued first and runs
    // inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* const qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(qt, nullptr);
        shown = true;
        EXPECT_TRUE(toolkit::PostedWork::Instance().Held());
        EXPECT_EQ(qt->windowTitle(), "Save Archive File");
        EXPECT_EQ(qt->directory().absolutePath(), QString::fromStdString(folder));
        ASSERT_EQ(qt->nameFilters().size(), 5);
        EXPECT_EQ(qt->nameFilters()[0], "Mobile Files(M*.*)");
        // Filter index 3 is the third entry, nameFilters()[2].
        EXPECT_EQ(qt->selectedNameFilter(), "Archive Files(*.ARC)");
        // Entry 1 counted from 0 has to come back as FilterIndex 2.
        qt->selectNameFilter(qt->nameFilters()[1]);
        qt->selectFile("P1");
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(qt, "accept");
    });
    ASSERT_TRUE(dialog.ShowSave());
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialog.FileName(), folder + "/P1.arc");
    EXPECT_EQ(dialog.FilterIndex(), 2);
    // Posted work was held while the dialog was open and must be let go once it has closed.
    EXPECT_FALSE(toolkit::PostedWork::Instance().Held());

    QTimer::singleShot(0, [] {
        if (auto* const qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            qt->reject();
        }
    });
    EXPECT_FALSE(dialog.ShowSave());
}

TEST(ToolkitFileFilters, PairsOfDescriptionAndPattern) {
    EXPECT_EQ(toolkit::ParseFileFilters(kMobileFilter).size(), 5u);
    EXPECT_TRUE(toolkit::ParseFileFilters("").empty());
    // "B" has no pattern to pair with and is left out, so one filter remains.
    const std::vector<toolkit::FileFilter> odd = toolkit::ParseFileFilters("A(*.a)|*.a|B");
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].description, "A(*.a)");
    EXPECT_EQ(odd[0].pattern, "*.a");
}

TEST(ToolkitPrinterSetup, TheDialogSetsUpTheProgramsPrinter) {
    toolkit::Printer& printer = toolkit::Printer::Instance();
    // One answer per ShowPrinter below: accepted, cancelled, and cancelled again with the error
    // switched on.
    std::vector<bool> answers{true, false, false};
    std::size_t asked = 0;
    const toolkit::PrinterSetupHandler previous =
        toolkit::SetPrinterSetupHandler([&](QPrinter& device, QWidget* /*owner*/) {
            // The handler must get the program's own device and no copy, or the landscape set here
            // would not show in printer.Orientation().
            EXPECT_EQ(&device, &printer.Device());
            device.setPageOrientation(QPageLayout::Landscape);
            return answers.at(asked++);
        });
    toolkit::Window window;
    toolkit::CommonDialog dialog(window);
    dialog.SetFlags(toolkit::kDialogPrintSetup);

    EXPECT_TRUE(dialog.ShowPrinter());
    EXPECT_EQ(printer.Orientation(), toolkit::PageOrientation::Landscape);
    EXPECT_FALSE(dialog.ShowPrinter());
    dialog.SetCancelError(true);
    EXPECT_THROW(dialog.ShowPrinter(), toolkit::DialogCancelled);
    EXPECT_EQ(asked, 3u);

    // The printer and the handler outlive this test, and the handler refers to its locals, so both
    // are put back.
    toolkit::SetPrinterSetupHandler(previous);
    printer.SetOrientation(toolkit::PageOrientation::Portrait);
}

}  // namespace
}  // namespace toolkit_test
