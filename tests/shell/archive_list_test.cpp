// The archive list: the file types, the folder and file lists, typed names, the record preview,
// OK and Cancel, and the tuning clone of the Blank Board Initialization window.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>

#include "archive_fixture.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"
#include "toolkit/directory.h"

namespace shell_test {
namespace {

using Names = std::vector<std::string>;
using veskar::ArchiveListWindow;

const veskar::ArchiveInfoRecord kRecord{"M72KTW27E5QB", "Feb 12 1997", "CUST 7"};

// Unlike AnswerArchiveList, these tests hold the list themselves: ShowList returns once it is on
// screen, and the test then clicks, types and checks step by step.
class ArchiveList : public ArchiveTest {
protected:
    // Start sets sArchivePath to the default folder, so the test's folder is assigned after it. It
    // must also come before Get, because loading the window already reads the folder.
    ArchiveListWindow& ShowList() {
        Start();
        veskar::sArchivePath = archives.string();
        ArchiveListWindow& list = veskar::Forms().Get<ArchiveListWindow>("frmArchiveList");
        list.Show();
        Settle();
        return list;
    }
    // Unloads the list so that the next ShowList loads it afresh.
    static void Close(ArchiveListWindow& list) {
        list.UnloadWindow();
        Settle();
    }

    static Names Files(const ArchiveListWindow& list) {
        Names names;
        for (int i = 0; i < list.filSource.Count(); ++i) {
            names.push_back(list.filSource.Entry(i));
        }
        return names;
    }
    // A click on a file of the list, as the user makes it.
    static void ClickFile(ArchiveListWindow& list, const std::string& name) {
        // Files keeps the order of the list, so a position in names is also the row of the item. A
        // name that is missing ends only this helper; the calling test goes on.
        const Names names = Files(list);
        const auto at = std::find(names.begin(), names.end(), name);
        ASSERT_NE(at, names.end()) << name;
        QListWidgetItem* const item = list.filSource.item(static_cast<int>(at - names.begin()));
        // The item rectangle is in viewport coordinates, so the click goes to the viewport and not
        // to the list widget around it.
        QTest::mouseClick(list.filSource.viewport(), Qt::LeftButton, {},
                          list.filSource.visualItemRect(item).center());
    }
    static bool RecordShown(const ArchiveListWindow& list) {
        return list.lblModel.Visible() && list.lblCustomerID.Visible() && list.lblDate.Visible();
    }
    // The user chooses an entry of the file type list.
    static void ChooseType(ArchiveListWindow& list, int entry) {
        list.cboFileTypes.setCurrentIndex(entry);
        emit list.cboFileTypes.activated(entry);
    }

    void WriteArchive(const std::filesystem::path& path,
                      const fixtures::Image& image = MobileImage()) {
        std::filesystem::create_directories(path.parent_path());
        WriteBytes(path, ArchiveContents(image, kRecord));
    }
};

// The first part checks which entry the list opens with for each radio flag; the second goes
// through the entries by hand and checks the pattern and files each one gives.
TEST_F(ArchiveList, TheFileTypeFollowsTheRadioKindAndChoosesThePattern) {
    // The mixed case is deliberate: m5.arc has to match M*.* and X4.ARC has to stand beside the
    // .arc files under *.ARC. The expected order ignores case as well, with other.txt between
    // m5.arc and P2.arc.
    for (const char* name : {"M1.arc", "m5.arc", "P2.arc", "R3.arc", "X4.ARC", "other.txt"}) {
        WriteArchive(archives / name);
    }
    const struct {
        const char* kind;
        bool* flag;
        const char* entry;
        Names files;
    } kinds[] = {
        {"nothing loaded", nullptr, "Mobile Files(M*.*)", {"M1.arc", "m5.arc"}},
        {"mobile", &veskar::bMobile, "Mobile Files(M*.*)", {"M1.arc", "m5.arc"}},
        {"portable", &veskar::bPortable, "Portable Files(P*.*)", {"P2.arc"}},
        {"repeater", &veskar::bRepeater, "Repeater Files(R*.*)", {"R3.arc"}},
    };
    for (const auto& c : kinds) {
        SCOPED_TRACE(c.kind);
        // The flags are cleared so that the kind of the row before does not carry over, and set
        // before ShowList because the entry is chosen while the list loads. With no flag set, the
        // mobile entry is expected.
        veskar::bMobile = veskar::bPortable = veskar::bRepeater = false;
        if (c.flag != nullptr) {
            *c.flag = true;
        }
        ArchiveListWindow& list = ShowList();
        EXPECT_EQ(list.cboFileTypes.Text(), c.entry);
        EXPECT_EQ(Files(list), c.files);
        Close(list);
    }

    const struct {
        const char* entry;
        const char* pattern;
        Names files;
    } types[] = {
        {"Mobile Files(M*.*)", "M*.*", {"M1.arc", "m5.arc"}},
        {"Portable Files(P*.*)", "P*.*", {"P2.arc"}},
        {"Repeater Files(R*.*)", "R*.*", {"R3.arc"}},
        {"Archive Files(*.ARC)", "*.ARC", {"M1.arc", "m5.arc", "P2.arc", "R3.arc", "X4.ARC"}},
        {"All Files(*.*)", "*.*", {"M1.arc", "m5.arc", "other.txt", "P2.arc", "R3.arc", "X4.ARC"}},
    };
    // bRepeater is still set from the last row above, so this list opens on the repeater entry;
    // the loop nevertheless chooses each entry explicitly, starting at 0.
    ArchiveListWindow& list = ShowList();
    // The count is asserted because the loop runs to Count() and uses the same index in types; a
    // longer list would read past the table.
    ASSERT_EQ(list.cboFileTypes.Count(), static_cast<int>(std::size(types)));
    for (int i = 0; i < list.cboFileTypes.Count(); ++i) {
        SCOPED_TRACE(types[i].entry);
        EXPECT_EQ(list.cboFileTypes.Item(i), types[i].entry);
        ChooseType(list, i);
        EXPECT_EQ(list.filSource.Pattern(), types[i].pattern);
        EXPECT_EQ(Files(list), types[i].files);
    }
}

TEST_F(ArchiveList, LoadShowsTheArchiveFolderOrSaysItCannotBeRead) {
    ArchiveListWindow& list = ShowList();
    EXPECT_EQ(list.Text(), "Read Archive File");
    EXPECT_EQ(list.dirSource.Path(), archives.string());
    EXPECT_EQ(list.filSource.Path(), archives.string());
    EXPECT_EQ(list.lblDirName.Text(), archives.string());
    EXPECT_FALSE(list.cmdOK.Enabled());
    EXPECT_FALSE(RecordShown(list));
    EXPECT_TRUE(boxes.empty());
    Close(list);

    std::filesystem::create_directories(archives / "current");
    // A current directory of its own lets the test tell the fallback folder from both the archive
    // folder and the missing one.
    std::filesystem::current_path(archives / "current");
    veskar::sArchivePath = (archives / "missing").string();
    // Get alone is enough here, as the warning comes up during loading. ShowList would not do,
    // because it puts sArchivePath back to the existing folder.
    ArchiveListWindow& fallback = veskar::Forms().Get<ArchiveListWindow>("frmArchiveList");
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "Cannot read directory " + veskar::sArchivePath +
                                 "\rPlease verify that the path exists or that"
                                 "\rthe drive is a working drive.");
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_EQ(boxes[0].style, 64U);
    EXPECT_EQ(fallback.dirSource.Path(), (archives / "current").string());
    EXPECT_EQ(fallback.filSource.Path(), (archives / "current").string());
    EXPECT_EQ(fallback.lblDirName.Text(), (archives / "current").string());
}

// Without a configuration file the archive folder made at start-up is where File > Read Archive
// opens the list.
TEST_F(ArchiveList, ReadArchiveOpensInTheDefaultFolderMadeAtStartUp) {
    veskar::MainWindow& main = Start();
    const std::string folder = (programFolder / "ARCHIVE").string();
    ASSERT_EQ(veskar::sArchivePath, folder);
    std::string shown;
    // The answer is queued before the click, because the click returns only when the list has
    // closed, and the Cancel press is what closes it. If the answer did not run, shown would stay
    // empty and fail the comparison with folder.
    AnswerArchiveList([&shown](ArchiveListWindow& list) {
        shown = list.dirSource.Path();
        EXPECT_EQ(list.filSource.Path(), shown);
        EXPECT_EQ(list.lblDirName.Text(), shown);
        list.cmdCancel.Press();
    });
    main.mnuReadArchiveFile.Click();  // command 16
    Settle();
    EXPECT_EQ(shown, folder);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ArchiveList, OnlyAWholeArchiveWithItsRecordCanBeConfirmed) {
    const std::string good = ArchiveContents(MobileImage(), kRecord);
    std::string otherTag = good;
    // Six characters replace six, so the file keeps its 700 bytes and only the tag differs from
    // the expected QPVR01. This separates the refusal for the record from the refusals for the
    // length, which use 699, 701 and 0 bytes.
    otherTag.replace(640, 6, "QPVR02");
    const struct {
        const char* name;
        std::string contents;
        const char* refusal;  // nullptr: accepted
    } files[] = {
        {"M1.arc", good, nullptr},           {"M2.arc", good.substr(0, 699), "699 bytes"},
        {"M3.arc", good + "x", "701 bytes"}, {"M4.arc", otherTag, "no archive information record"},
        {"M5.arc", "", "0 bytes"},
    };
    for (const auto& file : files) {
        WriteBytes(archives / file.name, file.contents);
    }
    ArchiveListWindow& list = ShowList();
    // A refused file still counts as the one chosen: its name and full path are filled in as for a
    // good file. The difference lies in OK, the record labels and the refusal label, where the
    // record and the refusal exclude each other.
    const auto expectChoice = [&](const auto& file) {
        EXPECT_EQ(list.txtFileName.Text(), file.name);
        EXPECT_EQ(list.FilePathName, (archives / file.name).string());
        EXPECT_EQ(list.cmdOK.Enabled(), file.refusal == nullptr);
        EXPECT_EQ(RecordShown(list), file.refusal == nullptr);
        EXPECT_EQ(list.lblRefusal.Visible(), file.refusal != nullptr);
        if (file.refusal != nullptr) {
            EXPECT_NE(list.lblRefusal.Text().find(file.refusal), std::string::npos)
                << list.lblRefusal.Text();
        } else {
            EXPECT_EQ(list.lblModel.Text(), "M72KTW27E5QB");
            // The customer ID is shown with its padding: the 6 characters of "CUST 7" and 25
            // blanks make a field of 31.
            EXPECT_EQ(list.lblCustomerID.Text(), "CUST 7" + std::string(25, ' '));
            EXPECT_EQ(list.lblDate.Text(), "Feb 12 1997");
        }
    };
    for (const auto& file : files) {
        SCOPED_TRACE(std::string("clicked ") + file.name);
        ClickFile(list, file.name);
        expectChoice(file);
    }
    for (const auto& file : files) {
        SCOPED_TRACE(std::string("typed ") + file.name);
        // No file is called "x", so this drops the previous choice and each name is typed with
        // nothing selected.
        list.txtFileName.SetText("x");
        list.txtFileName.SetText(file.name);
        EXPECT_EQ(list.filSource.FileName(), file.name);
        expectChoice(file);
    }
    // Refusals appear in the label of the list only, with no message box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ArchiveList, ATypedNameMovesTheListsToItsFolderAndChoosesTheFile) {
    const std::filesystem::path deep = archives / "a" / "b";
    WriteArchive(deep / "M1234567.890");
    WriteArchive(archives / "M7.arc");
    // The mount comes before the archive is written into the folder, since mounting over it
    // afterwards would hide the file. The object lives to the end of the test, so it is unmounted
    // before TearDown removes the tree.
    const SmallFilesystem other(archives / "other", "64k");
    WriteArchive(archives / "other" / "M0000001.arc");

    const struct {
        const char* what;
        std::string typed;
        std::filesystem::path folder;
        const char* chosen;  // nullptr: none
    } cases[] = {
        {"absolute", (deep / "M1234567.890").string(), deep, "M1234567.890"},
        {"relative to the folder list", "a/b/M1234567.890", deep, "M1234567.890"},
        {"up and down", "../a/b/M1234567.890", deep, "M1234567.890"},
        {"in the folder list's folder", "M7.arc", archives, "M7.arc"},
        {"no such file", "M8.arc", archives, nullptr},
        {"only a folder", (deep / "").string(), deep, nullptr},
        {"on another drive", (archives / "other" / "M0000001.arc").string(), archives / "other",
         "M0000001.arc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ArchiveListWindow& list = ShowList();
        // The "../" case needs a starting folder one level down: from archives/a,
        // "../a/b/M1234567.890" goes up to archives and down again to archives/a/b. The other
        // cases start at archives.
        const std::string relativeBase =
            c.typed.starts_with("../") ? (archives / "a").string() : archives.string();
        // Typed relative names are resolved against the folder list, so its path has to be set
        // before the text.
        list.dirSource.SetPath(relativeBase);
        list.txtFileName.SetText(c.typed);
        EXPECT_EQ(list.dirSource.Path(), c.folder.string());
        EXPECT_EQ(list.filSource.Path(), c.folder.string());
        EXPECT_EQ(list.lblDirName.Text(), c.folder.string());
        // The expected drive is worked out from the mount table of the moment, so the check holds
        // whether or not the second file system could be mounted.
        const std::string drive = toolkit::PathToBytes(toolkit::MountPointOf(
            toolkit::MountPoints(), toolkit::PathFromBytes(c.folder.string())));
        EXPECT_EQ(list.drvTarget.Drive(), drive);
        // When a file is found, the typed path is cut down to its bare name and the folder part
        // lives on in the lists and FilePathName. A missing file, or a path ending in a separator,
        // still moves the lists but leaves no row selected (-1) and OK disabled.
        if (c.chosen != nullptr) {
            EXPECT_EQ(list.filSource.FileName(), c.chosen);
            EXPECT_EQ(list.txtFileName.Text(), c.chosen);
            EXPECT_EQ(list.FilePathName, (c.folder / c.chosen).string());
            EXPECT_TRUE(list.cmdOK.Enabled());
        } else {
            EXPECT_EQ(list.filSource.ListIndex(), -1);
            EXPECT_FALSE(list.cmdOK.Enabled());
        }
        Close(list);
    }
    // Without the right to mount, "other" is a plain folder and the drive stays the same.
    RecordProperty("second_drive", other.mounted() ? "mounted" : "none");
}

TEST_F(ArchiveList, ATypedFolderThatCannotBeOpenedIsNamedAndChangesNothing) {
    ArchiveListWindow& list = ShowList();
    // The drive is noted before typing, so that the check below can show that the failed folder
    // change left it alone.
    const std::string drive = list.drvTarget.Drive();
    list.txtFileName.SetText((archives / "missing" / "M1.arc").string());
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "Invalid directory name: " + (archives / "missing").string());
    EXPECT_EQ(list.dirSource.Path(), archives.string());
    EXPECT_EQ(list.filSource.Path(), archives.string());
    EXPECT_EQ(list.drvTarget.Drive(), drive);
    EXPECT_FALSE(list.cmdOK.Enabled());
    EXPECT_EQ(StatusText(), "Welcome to the Belmor VTQ!");  // a plain box posts nothing
}

// Three rounds on the same file: OK, Cancel, and a double click, which has to act like OK. The
// results are read from the shared variables, because the window is already unloaded by then.
TEST_F(ArchiveList, OkKeepsTheChoiceAndCancelDropsIt) {
    const fixtures::Image image = MobileImage();
    WriteArchive(archives / "M1.arc", image);

    ArchiveListWindow& list = ShowList();
    ClickFile(list, "M1.arc");
    list.cmdOK.Press();
    EXPECT_FALSE(list.Loaded());
    EXPECT_TRUE(veskar::bArchiveChosen);
    EXPECT_EQ(veskar::sArchiveImage, std::string(image.begin(), image.end()));
    EXPECT_EQ(veskar::sArchiveTag, "QPVR01");
    EXPECT_EQ(veskar::sArchiveFileName, "M1.arc");
    EXPECT_EQ(veskar::sArchiveCustomerId, "CUST 7" + std::string(25, ' '));
    Settle();

    ArchiveListWindow& again = ShowList();
    EXPECT_FALSE(veskar::bArchiveChosen);  // a new choice starts unconfirmed
    ClickFile(again, "M1.arc");
    again.cmdCancel.Press();
    EXPECT_FALSE(again.Loaded());
    EXPECT_FALSE(veskar::bArchiveChosen);
    // A dropped choice leaves a single blank as the file name, not an empty string.
    EXPECT_EQ(veskar::sArchiveFileName, " ");
    Settle();

    ArchiveListWindow& doubled = ShowList();
    // The names and the click position are taken while the list is still loaded, as the double
    // click unloads it.
    const Names names = Files(doubled);
    QListWidgetItem* const item = doubled.filSource.item(0);
    const QPoint at = doubled.filSource.visualItemRect(item).center();
    // A user's double click begins with an ordinary click, which chooses the file; the second
    // event then confirms that choice.
    QTest::mouseClick(doubled.filSource.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(doubled.filSource.viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(doubled.Loaded());
    EXPECT_TRUE(veskar::bArchiveChosen);
    EXPECT_EQ(veskar::sArchiveFileName, names.front());
}

// The Blank Board Initialization window's way through the list: the tuning values of the chosen
// archive go into the connected radio.
TEST_F(ArchiveList, TheServiceCloneWritesTheTuningValuesOfTheSameRadioOnly) {
    fixtures::SampleLayout layout;
    layout.kind = fixtures::RadioKind::Repeater;
    const fixtures::Image radioImage = fixtures::BuildSample(layout).image;
    fixtures::Image archived = radioImage;
    // Each byte gets a value of its own, from 0x23 at index 19 (0x10 + 19) to 0x48 at index 56, so
    // values written to a shifted place would not compare equal.
    for (int i = 19; i < 57; ++i) {
        archived[i] = static_cast<std::uint8_t>(0x10 + i);
    }
    // The checksum is made anew after the bytes have changed and before otherRadio is copied from
    // this image.
    fixtures::FixChecksum(archived, 19, 58, 57);
    // This copy carries the same new tuning values and differs by its serial number, so the
    // mismatch is what the second case tests.
    fixtures::Image otherRadio = archived;
    SetSerial(otherRadio, "999XYZ0001");

    const struct {
        const char* what;
        const fixtures::Image* archive;
        std::string box;
        unsigned style;
        std::string caption;
        bool written;
    } cases[] = {
        {"same serial number", &archived, "Service cloning was successful.", 0, "Confirmation",
         true},
        {"other serial number", &otherRadio,
         "Serial Number MISMATCH!\rPlease check the archive file and try again.", 16, "Warning",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts a radio with the original image, so tuning values written by the first
        // case cannot make the second one look written.
        StartRadio(radioImage);
        WriteArchive(archives / "R1.arc", *c.archive);
        veskar::CommPort = 1;
        veskar::bServiceClone = true;
        // With this flag the list opens on R*.*, which shows R1.arc; under the mobile pattern
        // ClickFile would not find it.
        veskar::bRepeater = true;
        // Clearing comes after the radio start, so that the one box counted below is the answer to
        // OK.
        boxes.clear();
        ArchiveListWindow& list = ShowList();
        ClickFile(list, "R1.arc");
        list.cmdOK.Press();
        Settle();

        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, c.box);
        EXPECT_EQ(boxes[0].style, c.style);
        EXPECT_EQ(boxes[0].caption, c.caption);
        // The clone request is used up in both cases, and the archive still counts as chosen even
        // when its serial number was refused.
        EXPECT_FALSE(veskar::bServiceClone);
        EXPECT_TRUE(veskar::bArchiveChosen);
        // The 29 bytes read from the radio's memory correspond to image bytes 19 to 47, all within
        // the range given new values above. After a mismatch they must still equal the original
        // image.
        const std::vector<std::uint8_t> tuning = radio.sim().Memory(0x2D93, 29);
        const fixtures::Image& expected = c.written ? archived : radioImage;
        EXPECT_TRUE(std::equal(tuning.begin(), tuning.end(), expected.begin() + 19));
        EXPECT_EQ(veskar::frmMainMen().MousePointer(), toolkit::Pointer::Default);
        // The radio is stopped within the loop, so the next case starts its own.
        radio.Stop();
    }
}

}  // namespace
}  // namespace shell_test
