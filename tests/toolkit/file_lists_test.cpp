// Drive, folder and file lists over a temporary folder: listing, patterns, choices, events and
// paths that cannot be read.
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "toolkit/dir_list.h"
#include "toolkit/directory.h"
#include "toolkit/drive_list.h"
#include "toolkit/file_list.h"
#include "toolkit/window.h"

namespace toolkit_test {
namespace {

using Names = std::vector<std::string>;

// Fills a temporary folder with known files and subfolders, points the drive, folder and file
// lists at it, and checks what they hold, what they raise and how they refuse a bad path. The
// fixture connects the events of the three lists to one shared log, so the order of names in it is
// the order of the events. Tests with the mouse first make the window active. Two tests do without
// the fixture: one gives MountPointOf a fixed list of mount points, the other lists a thousand
// files within a time limit.
void Touch(const QString& path) {
    std::ofstream(QFile::encodeName(path).toStdString()) << "x";
}

class FileListsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        const QDir dir(temp_.path());
        // Six names, of which five are listed: .hidden is left out. In plain byte order B.ARC
        // would come before a.arc, so the mixed case shows whether sorting ignores case.
        for (const char* name : {"a.arc", "B.ARC", "M1234567.890", "Mobile", "P1.x", ".hidden"}) {
            Touch(dir.filePath(name));
        }
        // Three of these four count as subfolders, since .hid is left out. None has content, so
        // opening one gives an empty list.
        for (const char* name : {"sub1", "Sub2", ".hid", "zeta"}) {
            ASSERT_TRUE(dir.mkdir(name));
        }
        root_ = QFile::encodeName(temp_.path()).toStdString();
        auto* const layout = new QVBoxLayout(&window);  // owned by the window
        layout->addWidget(&drives);
        layout->addWidget(&folders);
        layout->addWidget(&files);
        files.Click.Connect([this] { log.push_back("files.Click"); });
        files.DblClick.Connect([this] { log.push_back("files.DblClick"); });
        files.GotFocus.Connect([this] { log.push_back("files.GotFocus"); });
        folders.Change.Connect([this] { log.push_back("folders.Change"); });
        drives.Change.Connect([this] { log.push_back("drives.Change"); });
    }

    Names FileNames() const {
        Names names;
        for (int i = 0; i < files.Count(); ++i) {
            names.push_back(files.Entry(i));
        }
        return names;
    }

    void ShowActive() {
        window.Show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window);
    }

    // The rectangle is in viewport coordinates, so clicks at this point must go to
    // files.viewport(), not to the list itself.
    QPoint CentreOfRow(int row) const { return files.visualItemRect(files.item(row)).center(); }

    QTemporaryDir temp_;
    std::string root_;
    // Declared before the lists, so it is destroyed after them. Each list then leaves its Qt
    // parent before the window deletes its remaining children.
    toolkit::Window window;
    toolkit::DriveList drives{window};
    toolkit::DirList folders{window};
    toolkit::FileList files{window};
    Names log;
};

TEST_F(FileListsTest, PatternsChooseTheFilesSortedWithoutRegardToCase) {
    files.SetPath(root_);
    EXPECT_EQ(files.Path(), root_);
    EXPECT_EQ(files.Pattern(), "*.*");
    EXPECT_EQ(FileNames(), (Names{"a.arc", "B.ARC", "M1234567.890", "Mobile", "P1.x"}));

    const struct {
        const char* pattern;
        Names names;
    } cases[] = {
        {"*.ARC", {"a.arc", "B.ARC"}},
        {"M*.*", {"M1234567.890", "Mobile"}},
        {"P*.*", {"P1.x"}},
        {"R*.*", {}},
    };
    for (const auto& c : cases) {
        files.SetPattern(c.pattern);
        EXPECT_EQ(FileNames(), c.names) << c.pattern;
    }
    // The last pattern, R*.*, matches none of the files, so no row of an earlier pattern may
    // remain in the widget.
    EXPECT_EQ(files.count(), 0) << "the widget shows what the list holds";
}

TEST_F(FileListsTest, AFolderThatCannotBeReadIsReportedAndChangesNothing) {
    files.SetPath(root_);
    folders.SetPath(root_);
    log.clear();
    // Three kinds of failure: a name that does not exist, a file in place of a folder, and a
    // folder whose parent is missing.
    for (const std::string& bad : {root_ + "/missing", root_ + "/a.arc", root_ + "/no/deeper"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(files.SetPath(bad), toolkit::PathError);
        EXPECT_EQ(files.Path(), root_);
        EXPECT_EQ(files.Count(), 5);
        EXPECT_THROW(folders.SetPath(bad), toolkit::PathError);
        EXPECT_EQ(folders.Path(), root_);
        EXPECT_EQ(folders.Count(), 3);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(FileListsTest, ChoosingFromCodeRaisesNoClickAndTheUsersChoiceDoes) {
    files.SetPath(root_);
    EXPECT_EQ(files.ListIndex(), -1);
    EXPECT_EQ(files.FileName(), "");

    files.SetListIndex(1);
    EXPECT_EQ(files.ListIndex(), 1);
    EXPECT_EQ(files.FileName(), "B.ARC");
    files.SetListIndex(-1);
    EXPECT_EQ(files.FileName(), "");
    // Five files give the indices 0 to 4. For SetListIndex -1 means no choice, but Entry has no
    // such case and throws.
    EXPECT_THROW(files.SetListIndex(5), std::out_of_range);
    EXPECT_THROW(files.Entry(-1), std::out_of_range);
    EXPECT_TRUE(log.empty());

    ShowActive();
    QTest::mouseClick(files.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOfRow(2));
    EXPECT_EQ(files.FileName(), "M1234567.890");
    // Row 2 is already chosen by the click before, and the expected log gains one DblClick without
    // a second Click.
    QTest::mouseDClick(files.viewport(), Qt::LeftButton, Qt::NoModifier, CentreOfRow(2));
    EXPECT_EQ(log, (Names{"files.GotFocus", "files.Click", "files.DblClick"}));

    files.SetPattern("*.ARC");
    EXPECT_EQ(files.ListIndex(), -1) << "listing again clears the choice";
}

TEST_F(FileListsTest, FolderListShowsSubfoldersAndRaisesChangeOnANewPath) {
    // The path is cleaned before it is kept: sub1/../ cancels out and the trailing slash goes,
    // which leaves root_.
    folders.SetPath(root_ + "/sub1/../");
    EXPECT_EQ(folders.Path(), root_);
    ASSERT_EQ(folders.Count(), 3);
    EXPECT_EQ(folders.Entry(0), root_ + "/sub1");
    EXPECT_EQ(folders.Entry(1), root_ + "/Sub2");
    EXPECT_EQ(folders.Entry(2), root_ + "/zeta");
    EXPECT_THROW(folders.Entry(3), std::out_of_range);
    EXPECT_EQ(log, (Names{"folders.Change"}));

    folders.SetPath(root_);
    EXPECT_EQ(log.size(), 1u) << "the same path again is no change";

    // The root is the one path that keeps its slash when cleaned.
    folders.SetPath("/");
    EXPECT_EQ(folders.Path(), "/");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(FileListsTest, ActivatingAFolderOpensIt) {
    folders.SetPath(root_);
    log.clear();
    ShowActive();
    // Matched by its ending, so the test does not depend on what the row shows before the folder's
    // name.
    const QList<QListWidgetItem*> items = folders.findItems("Sub2", Qt::MatchEndsWith);
    ASSERT_EQ(items.size(), 1);
    const QPoint centre = folders.visualItemRect(items.front()).center();
    // A single click only marks the folder.
    QTest::mouseClick(folders.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(folders.Path(), root_);
    QTest::mouseDClick(folders.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(folders.Path(), root_ + "/Sub2");
    EXPECT_EQ(folders.Count(), 0);
    EXPECT_EQ(log, (Names{"folders.Change"}));
}

TEST_F(FileListsTest, DriveListHoldsTheMountPointsWithTheRootFirst) {
    ASSERT_GE(drives.Count(), 1);
    EXPECT_EQ(drives.Entry(0), "/");
    EXPECT_EQ(drives.Drive(), "/");
    EXPECT_THROW(drives.Entry(drives.Count()), std::out_of_range);

    drives.SetDrive(root_);
    const std::string drive = drives.Drive();
    // Which mount point holds the temporary folder depends on the machine, so this checks a prefix
    // instead of a fixed name. The added slash keeps /media/usb from passing as the holder of
    // /media/usb2/a.
    EXPECT_EQ(root_.rfind(drive == "/" ? "/" : drive + "/", 0), 0u) << drive << " holds " << root_;
    // If the temporary folder lies on the root mount, the drive stays "/" and no Change is due.
    EXPECT_EQ(log, drive == "/" ? Names{} : Names{"drives.Change"});

    drives.SetDrive("/");
    EXPECT_EQ(drives.Drive(), "/");
}

TEST(ToolkitMountPoints, TheLongestMountPointHoldingThePathIsItsDrive) {
    // Whole path parts count, not letters: /media/usbx begins with /media/usb but is not inside
    // it, so it falls back to "/".
    const QStringList mounts{"/", "/media/usb", "/media/usb2", "/mnt"};
    const struct {
        const char* path;
        const char* drive;
    } cases[] = {
        {"/home/user", "/"},
        {"/media/usb", "/media/usb"},
        {"/media/usb/a", "/media/usb"},
        {"/media/usb2/b/c", "/media/usb2"},
        {"/media/usbx", "/"},
        {"/", "/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toolkit::MountPointOf(mounts, c.path), c.drive) << c.path;
    }
}

TEST(ToolkitFileList, AThousandFilesListQuickly) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // Created from the highest number down, so that creation order cannot pass for sorted order.
    // Numbers are padded to four digits, 7 giving F0007.ARC, which makes text order equal number
    // order.
    for (int i = 999; i >= 0; --i) {
        Touch(QDir(temp.path()).filePath(QStringLiteral("F%1.ARC").arg(i, 4, 10, QChar(u'0'))));
    }
    toolkit::Window window;
    toolkit::FileList files(window);
    // The time covers two listings, one by SetPath and one by SetPattern; creating the files is
    // not counted.
    const auto start = std::chrono::steady_clock::now();
    files.SetPath(QFile::encodeName(temp.path()).toStdString());
    files.SetPattern("*.arc");
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(files.Count(), 1000);
    EXPECT_EQ(files.Entry(0), "F0000.ARC");
    EXPECT_EQ(files.Entry(999), "F0999.ARC");
    EXPECT_LT(elapsed, std::chrono::seconds(2));
}

}  // namespace
}  // namespace toolkit_test
