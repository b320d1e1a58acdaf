// Archive files through the Get/Save window: saving with the information record and reading
// back, the names and customer identifiers proposed, the pending save from the File menu, the
// archives refused before anything is replaced, and writes that fail.
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include "archive_fixture.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "toolkit/activation.h"
#include "toolkit/date_time.h"

namespace shell_test {
namespace {

using veskar::MainWindow;

// A save made at this moment must carry "Feb 12 2026" in its information record.
const QDateTime kSaveMoment(QDate(2026, 2, 12), QTime(9, 30, 0));
// The record of the archives the tests write themselves. Its date differs from kSaveMoment, so a
// record made by a save cannot be mistaken for this one.
const veskar::ArchiveInfoRecord kRecord{"M72KTW27E5QB", "Jan 02 2020", "FLEET 9"};

// Fills with blanks up to the length, and cuts a longer text: "FLEET 9" at 31 gets 24 blanks.
std::string Padded(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

// The identity block of the loaded codeplug, as its record holds it.
std::vector<std::uint8_t> LoadedIdentity() {
    std::vector<std::uint8_t> bytes;
    // Offsets 0 to 18, among them the key byte at 16 and the checksum at 18, the two that a
    // scrambled save may change.
    for (std::int16_t i = 0; i < 19; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(veskar::GetByteCP(i, 0, 1)));
    }
    return bytes;
}

// Files may grow to `bytes` while it lives; a write beyond fails instead of ending the program.
class FileSizeLimit {
public:
    // Lowers the soft limit only. The hard limit stays as it was, so the destructor can raise the
    // soft one again without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // SIGXFSZ ends a process by default. It is ignored before the limit is set, so that a
        // write past the limit returns an error to the program instead.
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: the limit is lifted while the signal is still ignored.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_);
    }
    // A copy would restore the limit and the signal when it dies, while the first object still
    // counts on them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // The limits found at construction, which are also the starting point for the lowered ones.
    rlimit saved_{};
    sighandler_t previous_;
};

// Sorted because a directory is listed in no particular order, and two listings are compared as a
// whole. The iterator throws when the folder does not exist, so callers must know that it does.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Runs each test with the clock at kSaveMoment. Tests usually call LoadArchive to get a codeplug
// into memory, set the answer of the save dialog, then go through Save or press the buttons
// themselves; ExpectFailedSave wraps that sequence for writes that must fail.
class ArchiveFiles : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        // SetClock hands back the clock it replaces, which TearDown puts in place again.
        savedClock_ = toolkit::SetClock([] { return kSaveMoment; });
    }
    void TearDown() override {
        toolkit::SetClock(savedClock_);
        ArchiveTest::TearDown();
    }

    // Opens the Get/Save window and loads a plain archive of the image.
    veskar::GetSaveWindow& LoadArchive(const fixtures::Image& image,
                                       const std::string& name = "M475ABC1.234") {
        veskar::GetSaveWindow& getSave = OpenArchives();
        WriteBytes(archives / name, ArchiveContents(image, kRecord));
        ReadArchive(archives / name);
        // Only an expectation, so after a failed load the test still runs on with the window.
        EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "READ");
        return getSave;
    }

    // The archive tab's Save, the customer identifier confirmed with OK.
    void Save(veskar::GetSaveWindow& getSave, const std::optional<std::string>& customer = {}) {
        // The dialog's answer has to be set before this call, because the file dialog comes up
        // while OK is handled.
        getSave.tabGetSave.SetTab(veskar::kArchiveTab);
        getSave.cmdSaveArchive.Press();
        // Without a customer the identifier proposed by the window stays in the box.
        if (customer) {
            getSave.txtCustomerID.SetText(*customer);
        }
        getSave.cmdOK.Press();
        Settle();
    }

    static std::string StatusCode() { return veskar::frmMainMen().lblStatusCode.Text(); }

    // How a save is made to fail: `prepare` runs after the old archive is saved, and files may
    // grow to `sizeLimit` bytes during the save (0: no limit).
    struct Failing {
        // May be empty; ExpectFailedSave tests it before the call.
        std::function<void()> prepare;
        rlim_t sizeLimit = 0;
    };
    void ExpectFailedSave(veskar::GetSaveWindow& getSave, const std::filesystem::path& target,
                          bool overOld, const Failing& failing, const char* text);

private:
    toolkit::Clock savedClock_;
};

// Follows one codeplug through load, save and second load, comparing the window, the file's bytes
// and the memory at each stage. The identifier ends in 0xFF to show that a character outside ASCII
// comes through unchanged.
TEST_F(ArchiveFiles, ASavedArchiveReadsBackAsTheCodeplugSaved) {
    const fixtures::Image image = MobileImage();
    veskar::GetSaveWindow& getSave = LoadArchive(image);
    MainWindow& main = veskar::frmMainMen();

    // The plain archive is loaded as it was (assembling fills the unused tail).
    EXPECT_EQ(StatusText(), "Archive Successful");
    const Bytes loaded = LoadedImage();
    // Only the bytes in use are compared with the image, since the tail behind them is filled anew
    // on assembling.
    const std::size_t used = fixtures::BuildSample({}).usedLength;
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + used, loaded.begin()));
    EXPECT_EQ(veskar::sSerialNumber, "475ABC1234");
    EXPECT_EQ(veskar::sModelNumber, "M72KTW27E5QB");
    EXPECT_EQ(main.txtSerial.Text(), "Serial: 475ABC1234");
    EXPECT_EQ(main.txtModel.Text(), "Model: M72KTW27E5QB");
    EXPECT_EQ(getSave.txtModelNumber.Text(), "M72KTW27E5QB");
    EXPECT_EQ(getSave.txtArcModelNumber.Text(), "M72KTW27E5QB");
    EXPECT_TRUE(veskar::bArchiveLoaded);
    EXPECT_TRUE(veskar::bMobile);
    EXPECT_FALSE(main.mnuService.Enabled());
    EXPECT_TRUE(main.mnuSaveArchiveFile.Enabled());
    EXPECT_TRUE(getSave.cmdSaveArchive.Enabled());

    AnswerSaveDialog(archives / "Msaved");
    Save(getSave, "Depot 4 \xFF");
    EXPECT_EQ(StatusCode(), "WRITE");
    EXPECT_EQ(StatusText(), "Archive Successful");
    EXPECT_TRUE(veskar::bCodeplugSaved);
    EXPECT_FALSE(getSave.fraCustomerID.Visible());
    EXPECT_TRUE(getSave.cmdReadArchive.Enabled());
    EXPECT_TRUE(getSave.cmdSaveArchive.Enabled());

    // Saved as "Msaved.arc": the serial number and the key byte plain, the rest scrambled.
    const std::string file = ReadBytes(archives / "Msaved.arc");
    // 640 image bytes and the 60 bytes of the information record.
    ASSERT_EQ(file.size(), 700U);
    EXPECT_EQ(file.substr(0, 10), "475ABC1234");
    const auto key = static_cast<std::uint8_t>(file[16]);
    EXPECT_NE(key, 0);
    // From offset 19 to the image's end, 19 + 621 = 640, the file must differ from the plain
    // image.
    EXPECT_NE(file.substr(19, 621), std::string(image.begin() + 19, image.end()));
    EXPECT_EQ(file.substr(640),
              veskar::BuildArchiveInfoRecord({"M72KTW27E5QB", "Feb 12 2026", "Depot 4 \xFF"}));
    EXPECT_EQ(LoadedImage(), loaded);  // the save changed nothing

    // Read back: the image as it was before the save except the key byte 16 and the identity
    // checksum 18, which still makes bytes 0 to 18 sum to 0.
    ReadArchive(archives / "Msaved.arc");
    EXPECT_EQ(StatusCode(), "READ");
    EXPECT_EQ(StatusText(), "Archive Successful");
    EXPECT_EQ(veskar::sArchiveFileName, "Msaved.arc");
    EXPECT_EQ(veskar::sArchiveCustomerId, Padded("Depot 4 \xFF", 31));
    const std::vector<std::uint8_t> identity = LoadedIdentity();
    // An 8-bit sum that wraps, so a right checksum in byte 18 brings it to 0.
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < identity.size(); ++i) {
        sum = static_cast<std::uint8_t>(sum + identity[i]);
        // These two bytes depend on the key chosen at the save; the key is compared with the
        // file's below, and the checksum through the sum.
        if (i != 16 && i != 18) {
            EXPECT_EQ(identity[i], image[i]) << "identity byte " << i;
        }
    }
    EXPECT_EQ(identity[16], key);
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(LoadedImage(), loaded);
}

// Reads a radio of each type and accepts whatever the save dialog proposes. The name is the type's
// letter, seven characters of the serial number, a point and the last three: "475ABC1234" of a
// mobile gives "M475ABC1.234".
TEST_F(ArchiveFiles, AfterARadioReadTheSaveProposesTheSerialNumber) {
    // In the last case the separator and the control byte each become "_", so "AB/CD", 0x01,
    // "EFGH" gives "MAB_CD_E.FGH". Its literal is split after \x01 because the hexadecimal escape
    // would otherwise swallow the E and F that follow.
    const struct {
        const char* what;
        fixtures::RadioKind layout;
        std::uint8_t kind;
        std::uint8_t modelIndex;
        const char* serial;
        const char* name;
        const char* firstType;
    } cases[] = {
        {"mobile", fixtures::RadioKind::Mobile, 0x0C, 0x02, "475ABC1234", "M475ABC1.234",
         "Mobile Files(M*.*)"},
        {"portable", fixtures::RadioKind::Portable, 0x0E, 0x07, "475ABC1234", "P475ABC1.234",
         "Portable Files(P*.*)"},
        {"repeater", fixtures::RadioKind::Repeater, 0x0F, 0x02, "475ABC1234", "R475ABC1.234",
         "Repeater Files(R*.*)"},
        {"serial with a folder separator and a control byte", fixtures::RadioKind::Mobile, 0x0C,
         0x02,
         "AB/CD\x01"
         "EFGH",
         "MAB_CD_E.FGH", "Mobile Files(M*.*)"},
    };
    veskar::GetSaveWindow& getSave = OpenArchives();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::SampleLayout layout;
        layout.kind = c.layout;
        fixtures::Image image = fixtures::BuildSample(layout).image;
        // The model code's third argument stays as the sample has it; only the kind and the index
        // vary.
        SetModel(image, c.kind, c.modelIndex, image[12]);
        SetSerial(image, c.serial);
        getSave.tabGetSave.SetTab(veskar::kRadioTab);
        // Set anew for each case, so that the codeplug of the case before raises no question.
        veskar::bCodeplugSaved = true;
        ASSERT_TRUE(ReadRadioImage(image));
        radio.Stop();

        // Emptied so that the count of one below belongs to this case alone.
        saveRequests.clear();
        toolkit::SetSaveDialogHandler(
            [this](const toolkit::SaveRequest& request) -> std::optional<toolkit::SaveAnswer> {
                saveRequests.push_back(request);
                // Takes the proposal as it stands. The name has no folder, and the file is then
                // looked for in the proposed folder.
                return toolkit::SaveAnswer{request.fileName, request.filterIndex};
            });
        getSave.tabGetSave.SetTab(veskar::kArchiveTab);
        getSave.cmdSaveArchive.Press();
        EXPECT_TRUE(getSave.fraCustomerID.Visible());
        EXPECT_FALSE(getSave.cmdReadArchive.Enabled());
        EXPECT_FALSE(getSave.cmdSaveArchive.Enabled());
        // After a radio read there is no archive customer to propose, so the serial number stands
        // in.
        EXPECT_EQ(getSave.txtCustomerID.Text(), c.serial);
        getSave.cmdOK.Press();

        ASSERT_EQ(saveRequests.size(), 1U);
        const toolkit::SaveRequest& request = saveRequests[0];
        EXPECT_EQ(request.title, "Save Archive File");
        EXPECT_EQ(request.fileName, c.name);
        EXPECT_EQ(request.folder, archives.string());
        EXPECT_EQ(request.filterIndex, 1);
        ASSERT_EQ(request.filters.size(), 5U);
        // The first filter, which is also the one selected, fits the type of the radio read.
        EXPECT_EQ(request.filters[0].description, c.firstType);
        EXPECT_EQ(StatusText(), "Archive Successful");
        const std::string file = ReadBytes(archives / c.name);
        ASSERT_EQ(file.size(), 700U);
        // The customer identifier starts 29 bytes into the record and fills its last 31 bytes, 29
        // + 31 = 60, padded with blanks.
        EXPECT_EQ(file.substr(640 + 29), Padded(c.serial, 31));
        std::filesystem::remove(archives / c.name);
    }
}

// Once an archive is loaded, its own file name and customer take the place of the name and
// identifier made from the serial number. The dialog's answer "copy" is written as "copy.arc".
TEST_F(ArchiveFiles, AfterLoadingTheSaveProposesTheArchivesNameAndCustomer) {
    veskar::GetSaveWindow& getSave = LoadArchive(MobileImage(), "Mfleet.arc");
    AnswerSaveDialog(archives / "copy");
    getSave.tabGetSave.SetTab(veskar::kArchiveTab);
    getSave.cmdSaveArchive.Press();
    // The identifier comes back with the blanks that fill its field in the record.
    EXPECT_EQ(getSave.txtCustomerID.Text(), Padded("FLEET 9", 31));

    // The identifier takes 31 characters; a 32nd cannot be typed.
    getSave.txtCustomerID.SetText("");
    // Typed key by key, because the limit is on what the user can enter.
    QTest::keyClicks(&getSave.txtCustomerID, QString(32, u'C'));
    EXPECT_EQ(getSave.txtCustomerID.Text(), std::string(31, 'C'));
    getSave.cmdOK.Press();
    ASSERT_EQ(saveRequests.size(), 1U);
    EXPECT_EQ(saveRequests[0].fileName, "Mfleet.arc");
    EXPECT_EQ(ReadBytes(archives / "copy.arc").substr(640 + 29), std::string(31, 'C'));
}

// The save can be given up at two points: in the customer frame, before the file dialog has been
// asked for, and in the dialog itself. In both cases the folder must hold nothing new.
TEST_F(ArchiveFiles, CancellingTheCustomerIdOrTheDialogSavesNothing) {
    veskar::GetSaveWindow& getSave = LoadArchive(MobileImage());
    // No file is chosen, as when the user cancels the dialog.
    AnswerSaveDialog({});
    getSave.tabGetSave.SetTab(veskar::kArchiveTab);
    getSave.cmdSaveArchive.Press();
    getSave.cmdCancel.Press();
    EXPECT_FALSE(getSave.fraCustomerID.Visible());
    EXPECT_TRUE(getSave.cmdReadArchive.Enabled());
    EXPECT_TRUE(getSave.cmdSaveArchive.Enabled());
    EXPECT_TRUE(saveRequests.empty());

    Save(getSave);
    EXPECT_EQ(saveRequests.size(), 1U);
    EXPECT_EQ(StatusText(), "Operation Was Aborted.");
    // Still the code of the earlier load; an aborted save sets no code of its own.
    EXPECT_EQ(StatusCode(), "READ");
    EXPECT_FALSE(veskar::bCodeplugSaved);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(archives),
                            std::filesystem::directory_iterator()),
              1);  // the archive loaded
}

TEST_F(ArchiveFiles, SavingOverAnArchiveAsksBeforeReplacingIt) {
    veskar::GetSaveWindow& getSave = LoadArchive(MobileImage());
    const std::filesystem::path target = archives / "Mold.arc";
    // As long as a real archive, so the size check below holds in both rounds and only the
    // contents tell whether the file was replaced.
    const std::string old(700, 'O');
    const std::string question = target.string() + " already exists.\rDo you want to replace it?";
    // No comes first and Yes second; the old file is written again at the start of each round.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "Yes" : "No");
        WriteBytes(target, old);
        // The dialog answers with the old archive's name, and cancels when asked again.
        saveRequests.clear();
        toolkit::SetSaveDialogHandler(
            [this,
             target](const toolkit::SaveRequest& request) -> std::optional<toolkit::SaveAnswer> {
                saveRequests.push_back(request);
                if (saveRequests.size() > 1) {
                    // Ends the round after No. The same name given again would only bring the
                    // question back.
                    return std::nullopt;
                }
                return toolkit::SaveAnswer{target.string(), request.filterIndex};
            });
        boxes.clear();
        answers = {replace ? platform::kIdYes : platform::kIdNo};
        // Cleared so that a true value afterwards can only come from this save.
        veskar::bCodeplugSaved = false;
        Save(getSave);

        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, question);
        // Yes saves after a single dialog, while No leads back to the dialog for another name.
        EXPECT_EQ(saveRequests.size(), replace ? 1U : 2U);
        EXPECT_EQ(StatusText(), replace ? "Archive Successful" : "Operation Was Aborted.");
        EXPECT_EQ(veskar::bCodeplugSaved, replace);
        const std::string file = ReadBytes(target);
        ASSERT_EQ(file.size(), 700U);
        EXPECT_EQ(file == old, !replace);
    }
}

// With no Get/Save window open, the menu command has to open one and carry the request over to it
// through bSaveArchivePending. The flag must be used up by the time the customer frame shows, or a
// later activation would start another save.
TEST_F(ArchiveFiles, FileSaveArchiveStartsTheSaveWhenTheWindowBecomesActive) {
    veskar::GetSaveWindow& loaded = LoadArchive(MobileImage());
    loaded.cmdClose.Press();
    Settle();
    // Makes sure that the command below has to open the window instead of finding it there.
    ASSERT_FALSE(veskar::Forms().IsLoaded("frmGetSave"));
    AnswerSaveDialog(archives / "pending.arc");

    MainWindow& main = veskar::frmMainMen();
    ASSERT_TRUE(main.mnuSaveArchiveFile.Enabled());
    main.mnuSaveArchiveFile.Click();  // command 19
    Settle();
    // Fetched again, because the window loaded before was closed.
    veskar::GetSaveWindow& getSave = window();
    EXPECT_FALSE(veskar::bSaveArchivePending);
    EXPECT_EQ(getSave.tabGetSave.Tab(), veskar::kArchiveTab);
    EXPECT_TRUE(getSave.fraCustomerID.Visible());
    EXPECT_EQ(getSave.txtCustomerID.Text(), Padded("FLEET 9", 31));
    // Starting the save only shows the customer frame; the file dialog waits for OK.
    EXPECT_TRUE(saveRequests.empty());

    getSave.cmdOK.Press();
    EXPECT_EQ(saveRequests.size(), 1U);
    EXPECT_EQ(StatusCode(), "WRITE");
    EXPECT_EQ(ReadBytes(archives / "pending.arc").size(), 700U);
    EXPECT_TRUE(veskar::bCodeplugSaved);
}

// On an open Get/Save window the save starts at the command when the window is the active one
// already, otherwise as it becomes active; a later activation starts nothing.
TEST_F(ArchiveFiles, FileSaveArchiveWithTheWindowOpenStartsTheSaveNowAndNotLater) {
    veskar::GetSaveWindow& getSave = LoadArchive(MobileImage());
    MainWindow& main = veskar::frmMainMen();
    // A second child window that can take the activation away from Get/Save.
    toolkit::Window other;
    other.SetText("Other");
    main.AddChild(other);

    for (const bool fromOther : {false, true}) {
        SCOPED_TRACE(fromOther ? "another window active" : "Get/Save active");
        if (fromOther) {
            other.Show();
            Settle();
        }
        // The active window decides which way the save starts, so the round means nothing unless
        // this holds.
        ASSERT_EQ(toolkit::ActivationTracker::Instance().Active(),
                  fromOther ? &other : static_cast<toolkit::Window*>(&getSave));
        main.mnuSaveArchiveFile.Click();  // command 19
        Settle();
        EXPECT_FALSE(veskar::bSaveArchivePending);
        EXPECT_EQ(getSave.tabGetSave.Tab(), veskar::kArchiveTab);
        EXPECT_TRUE(getSave.fraCustomerID.Visible());
        EXPECT_EQ(getSave.txtCustomerID.Text(), Padded("FLEET 9", 31));
        getSave.cmdCancel.Press();

        // Moves the activation away and back. No save may start from it, and Get/Save is left
        // active for whatever follows.
        other.Show();
        getSave.Show();
        Settle();
        EXPECT_FALSE(getSave.fraCustomerID.Visible());
        EXPECT_EQ(getSave.tabGetSave.Tab(), veskar::kRadioTab);
    }
    EXPECT_TRUE(saveRequests.empty());
}

// The image itself is sound and its serial number is shown, but the model index 0x3F has no entry.
// The codeplug therefore does not count as loaded, and the mode, save and service commands stay
// off.
TEST_F(ArchiveFiles, AnArchiveOfAModelOutsideTheTableLoadsAsUnknown) {
    // A portable layout, the layout of every model code outside the table.
    fixtures::SampleLayout layout;
    layout.kind = fixtures::RadioKind::Portable;
    fixtures::Image image = fixtures::BuildSample(layout).image;
    SetModel(image, 0x0E, 0x3F, image[12]);
    veskar::GetSaveWindow& getSave = OpenArchives();
    WriteBytes(archives / "P1.arc", ArchiveContents(image, kRecord));
    ReadArchive(archives / "P1.arc");
    MainWindow& main = veskar::frmMainMen();

    EXPECT_EQ(StatusCode(), "Unknown     ");
    EXPECT_EQ(StatusText(), "Unknown Archive");
    EXPECT_GE(beeps, 1);
    EXPECT_FALSE(veskar::bArchiveLoaded);
    // "Unknown" is padded with five blanks to 12 characters, the length of a model number such as
    // "M72KTW27E5QB".
    EXPECT_EQ(veskar::sModelNumber, "Unknown     ");
    EXPECT_EQ(veskar::sSerialNumber, "475ABC1234");
    EXPECT_FALSE(main.mnuMode.Enabled());
    EXPECT_FALSE(main.mnuSaveArchiveFile.Enabled());
    EXPECT_FALSE(getSave.cmdSaveArchive.Enabled());
    EXPECT_FALSE(main.mnuService.Enabled());
}

// A copy of an image scrambled with a key stream of another generator.
fixtures::Image ScrambledElsewhere(const fixtures::Image& image) {
    fixtures::Image scrambled = image;
    // A fixed seed gives the same bytes in each run, so the case can be repeated.
    std::minstd_rand other(12345);
    // Starts behind the ten characters of the serial number, which a scrambled file keeps plain,
    // and passes over the key byte at 16.
    for (std::size_t i = 10; i < scrambled.size(); ++i) {
        if (i != 16) {
            scrambled[i] ^= static_cast<std::uint8_t>(other());
        }
    }
    // A key other than 0, as a scrambled file carries.
    scrambled[16] = 0x5A;
    return scrambled;
}

// Each case starts from a good archive and damages one thing, repairing the checksum where it
// would otherwise hide the fault meant. A good codeplug is loaded first, and afterwards the
// memory, the flags, the menus and the texts shown must be just as they were.
TEST_F(ArchiveFiles, ADamagedArchiveIsRefusedBeforeAnythingIsReplaced) {
    const fixtures::Image image = MobileImage();
    veskar::GetSaveWindow& getSave = LoadArchive(image, "Mgood.arc");
    MainWindow& main = veskar::frmMainMen();
    const std::string good = ArchiveContents(image, kRecord);

    // A scrambled copy as the engine writes it, and one with its key byte changed.
    const std::filesystem::path scrambled = archives / "Mscrambled.arc";
    const std::string record = veskar::BuildArchiveInfoRecord(kRecord);
    // Written from the codeplug in memory, before the state to compare with is taken further down.
    ASSERT_EQ(veskar::WriteCPToFile(0, scrambled.c_str(),
                                    reinterpret_cast<const std::uint8_t*>(record.data()), 1),
              0);
    std::string otherKey = ReadBytes(scrambled);
    // Only the key changes, so the scrambled bytes no longer fit the key stream that it selects.
    otherKey[16] = static_cast<char>(otherKey[16] ^ 0x21);

    fixtures::Image version = image;
    version[13] = 0x63;
    // The checksum is made right again, leaving the version as the only thing to object to.
    fixtures::FixChecksum(version, 0, 19, 18);
    fixtures::Image checksum = image;
    // One bit is turned and no checksum remade. Offset 200 lies behind the three leading blocks,
    // which end at 108, so their sums still hold.
    checksum[200] ^= 0x01;
    fixtures::Image layout = image;  // the mode area pointed past the image's end
    const std::size_t pointer =
        fixtures::PointerLocation(3, fixtures::RadioKind::Mobile) - fixtures::kBase;
    // The pointer is stored high byte first and becomes 0x3100. The 640 image bytes from 0x2D80
    // end before 0x3000.
    layout[pointer] = 0x31;
    layout[pointer + 1] = 0x00;
    // The pointer lies in the radio-wide block, offsets 58 to 107, whose last byte is the
    // checksum.
    fixtures::FixChecksum(layout, 58, 108, 58 + 49);
    std::string otherTag = good;
    // Six characters for six, so the file keeps its 700 bytes and gets past the size check to the
    // record's own.
    otherTag.replace(640, 6, "QPVR02");

    const std::string kVersionBox =
        "The Version Of Software In Your Archive\rIs NOT Supported. You May NOT Proceed."
        "\rContact TAVRINEL National Parts\rFor Current Vortequel.";
    const std::string kCodeplugBox =
        "Error Number 58 Has Occurred:\rRadio Code Plug Error\rOperation Was Aborted.";
    const struct {
        const char* what;
        std::string contents;
        std::vector<std::string> box;  // the boxes one of which shows; none: the list refuses
        const char* refusal;           // the list's reason, nullptr for an image the list takes
    } cases[] = {
        {"truncated", good.substr(0, 699), {}, "699 bytes"},
        {"oversized", good + std::string(1, '\0'), {}, "701 bytes"},
        {"without the record's tag", otherTag, {}, "record"},
        // Descrambled to other bytes: the version byte among them decides which box shows.
        {"scrambled by another generator",
         ArchiveContents(ScrambledElsewhere(image), kRecord),
         {kVersionBox, kCodeplugBox},
         nullptr},
        {"key byte changed", otherKey, {kVersionBox, kCodeplugBox}, nullptr},
        {"checksum error", ArchiveContents(checksum, kRecord), {kCodeplugBox}, nullptr},
        {"layout damaged", ArchiveContents(layout, kRecord), {kCodeplugBox}, nullptr},
        {"unsupported version", ArchiveContents(version, kRecord), {kVersionBox}, nullptr},
    };

    // Refused archives must leave this set, as the check in the loop expects.
    veskar::bCodeplugSaved = true;
    const Bytes loaded = LoadedImage();
    // Compared after each case: an equal count shows that the codeplug was not replaced, not even
    // by equal bytes.
    const std::uint32_t changes = veskar::CodeplugChangeCount();
    const std::string texts[] = {main.txtSerial.Text(), main.txtModel.Text(),
                                 main.txtProduct.Text(), getSave.txtArcModelNumber.Text(),
                                 getSave.txtModelName.Text()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(archives / "Mdamaged.arc", c.contents);
        boxes.clear();
        // Filled in while the list is open and checked once it has closed. Both start false, so
        // the expectation on stayedOpen also fails if the list never appeared.
        bool okOffered = false;
        bool stayedOpen = false;
        AnswerArchiveList([&](veskar::ArchiveListWindow& list) {
            list.txtFileName.SetText("Mdamaged.arc");
            // Files refused for their size or record never get OK enabled. The others do, because
            // their damage shows only once the image is examined.
            okOffered = list.cmdOK.Enabled();
            if (c.refusal != nullptr) {
                EXPECT_TRUE(list.lblRefusal.Visible());
                EXPECT_NE(list.lblRefusal.Text().find(c.refusal), std::string::npos);
            }
            list.cmdOK.Press();
            // After the press the list must still be there with OK disabled, whether it refused
            // the file itself or a warning box did.
            stayedOpen = list.Loaded() && !list.cmdOK.Enabled();
            // Closes the list without a choice, which is where the "Operation Was Aborted." below
            // comes from.
            list.cmdCancel.Press();
        });
        getSave.ReadArchiveFile();
        Settle();

        EXPECT_EQ(okOffered, c.refusal == nullptr);
        EXPECT_TRUE(stayedOpen);
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1U);
            // A wrong key stream yields arbitrary bytes, so either text is accepted in those two
            // cases.
            EXPECT_NE(std::find(c.box.begin(), c.box.end(), boxes[0].text), c.box.end())
                << boxes[0].text;
            EXPECT_EQ(boxes[0].style, 16U);
            EXPECT_EQ(boxes[0].caption, "Warning");
        }
        EXPECT_FALSE(veskar::bArchiveChosen);
        EXPECT_EQ(StatusText(), "Operation Was Aborted.");
        EXPECT_EQ(veskar::CodeplugChangeCount(), changes);
        EXPECT_EQ(veskar::sSerialNumber, "475ABC1234");
        EXPECT_EQ(veskar::sModelNumber, "M72KTW27E5QB");
        EXPECT_TRUE(veskar::bMobile);
        EXPECT_TRUE(veskar::bArchiveLoaded);
        EXPECT_TRUE(veskar::bCodeplugSaved);
        EXPECT_EQ((std::vector<std::string>{
                      main.txtSerial.Text(), main.txtModel.Text(), main.txtProduct.Text(),
                      getSave.txtArcModelNumber.Text(), getSave.txtModelName.Text()}),
                  std::vector<std::string>(std::begin(texts), std::end(texts)));
        EXPECT_TRUE(main.mnuSaveArchiveFile.Enabled());
        EXPECT_TRUE(main.mnuMode.Enabled());
        EXPECT_FALSE(main.mnuService.Enabled());
    }
    // The whole image is compared once, after all the cases have run.
    EXPECT_EQ(LoadedImage(), loaded);
}

// Saves over an archive saved at `target` before (when `overOld`) with the write failing: the
// status tells why, the data stay unsaved and the old archive stays as it was, with no
// half-written file beside it.
void ArchiveFiles::ExpectFailedSave(veskar::GetSaveWindow& getSave,
                                    const std::filesystem::path& target, bool overOld,
                                    const Failing& failing, const char* text) {
    std::optional<std::string> old;
    // The old archive is saved through the window too, and has to succeed before a failure over it
    // can mean anything.
    if (overOld) {
        AnswerSaveDialog(target);
        Save(getSave, "OLD");
        ASSERT_EQ(StatusCode(), "WRITE");
        old = ReadBytes(target);
    }
    // Comes after the old archive is written, since a disk filled earlier would have stopped that
    // save as well.
    if (failing.prepare) {
        failing.prepare();
    }
    // Listed after the preparation, so files it added are not taken for leftovers. Without an old
    // archive the folder may be missing, and listing it would throw.
    const std::vector<std::string> entries =
        old ? FolderEntries(target.parent_path()) : std::vector<std::string>{};
    veskar::bCodeplugSaved = false;  // as after an edit
    const int beepsBefore = beeps;
    AnswerSaveDialog(target);
    // Queued in each case, though the question comes only when the target exists.
    answers.push_back(platform::kIdYes);  // replace the old archive
    if (failing.sizeLimit != 0) {
        // The limit lasts for this block only, so that the checks below run without it.
        const FileSizeLimit limit(failing.sizeLimit);
        Save(getSave, "NEW");
    } else {
        Save(getSave, "NEW");
    }
    // Drops a Yes that was not asked for, which would otherwise answer the next box.
    answers.clear();

    EXPECT_EQ(StatusCode(), "ERROR");
    EXPECT_EQ(StatusText(), text);
    // Compared with the count taken before the save, because earlier steps may have beeped too.
    EXPECT_GT(beeps, beepsBefore);
    EXPECT_FALSE(veskar::bCodeplugSaved);
    if (old) {
        EXPECT_EQ(ReadBytes(target), *old);
        // The same names as before: neither a temporary file nor a partial one was left behind.
        EXPECT_EQ(FolderEntries(target.parent_path()), entries);
    } else {
        // The failed save must not have created the missing folder either.
        EXPECT_FALSE(std::filesystem::exists(target.parent_path()));
    }
}

// Fails once on opening and once on writing, with the same status text for both. The second case
// allows 100 bytes for a file of 700, so the write breaks off with an old archive in place.
TEST_F(ArchiveFiles, AFileThatCannotBeWrittenIsNeverReportedAsSaved) {
    veskar::GetSaveWindow& getSave = LoadArchive(MobileImage());
    {
        SCOPED_TRACE("folder missing");
        ExpectFailedSave(getSave, archives / "missing" / "M1.arc", false, {}, "Error Open File");
    }
    {
        SCOPED_TRACE("write refused");
        ExpectFailedSave(getSave, archives / "M1.arc", true, {nullptr, 100}, "Error Open File");
    }
}

// Uses a real file system of 16k, so the error comes from the system itself. The archive loaded at
// the start is written to the ordinary folder, before the mount.
TEST_F(ArchiveFiles, AFullDiskIsNeverReportedAsSavedAndKeepsTheOldArchive) {
    veskar::GetSaveWindow& getSave = LoadArchive(MobileImage());
    const SmallFilesystem disk(archives / "small", "16k");
    if (!disk.mounted()) {
        // Mounting needs rights that not every test run has, so the test is skipped then instead
        // of failing.
        GTEST_SKIP() << "this process may not mount a small file system";
    }
    // The disk is filled only after the old archive has been saved on it; the lambda refers to
    // `disk`, which lives until the test ends.
    ExpectFailedSave(getSave, archives / "small" / "M1.arc", true, {[&disk] { disk.Fill(); }},
                     "Insufficient Disk Space");
}

// The hints follow the mouse: moving over a button shows its hint and hides the other, and moving
// over the frame around them hides both.
TEST_F(ArchiveFiles, TheArchiveTabsButtonsShowTheirHints) {
    veskar::GetSaveWindow& getSave = LoadArchive(MobileImage());
    getSave.tabGetSave.SetTab(veskar::kArchiveTab);
    Settle();
    EXPECT_FALSE(getSave.lblReadArchive.Visible());
    EXPECT_FALSE(getSave.lblSaveArchive.Visible());
    EXPECT_FALSE(getSave.fraCustomerID.Visible());
    const auto moveOver = [](QWidget& widget) {
        // The move is sent straight to the widget, so the result does not depend on where the real
        // pointer is.
        const QPointF at(2, 2);
        QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &move);
    };
    // The order matters: the second row also checks that the first hint goes away, and the third
    // that nothing is left showing.
    const struct {
        QWidget* over;
        bool read;
        bool save;
    } moves[] = {
        {&getSave.cmdReadArchive, true, false},
        {&getSave.cmdSaveArchive, false, true},
        {&getSave.fraReadSaveArchive, false, false},
    };
    for (const auto& m : moves) {
        moveOver(*m.over);
        EXPECT_EQ(getSave.lblReadArchive.Visible(), m.read);
        EXPECT_EQ(getSave.lblSaveArchive.Visible(), m.save);
    }
    EXPECT_EQ(getSave.lblReadArchive.Text(), "Click to read archive file");
    EXPECT_EQ(getSave.lblSaveArchive.Text(), " Click to save archive file");
}

}  // namespace
}  // namespace shell_test
