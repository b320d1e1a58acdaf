/*
 * Checks the installation record on disk through ComPortGroup: what saving writes, byte by byte,
 * and what the two readers give back. Files are made either by SaveInstallConfig or from raw bytes
 * built with Image and Field, then read with Setup and Read. A file that is missing or shorter
 * than 134 bytes gives defaults derived from the folder, a longer one is read up to the end of the
 * record, and a path keeps at most 64 characters.
 */
#include "link/install_config.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "link/com_port_group.h"
#include "temp_folder.h"

namespace quendal {
namespace {

using config_test::ReadBytes;
using config_test::TempFolder;
using config_test::WriteBytes;

// What SETUPCONFIG hands back, read into a buffer with guard bytes after its 65 bytes.
struct SetupResult {
    // Both numbers start at -1, a value no test in this file expects, so a result or port left
    // unset shows.
    std::int16_t result = -1;
    std::int16_t port = -1;
    std::string archivePath;
    bool guardIntact = false;
};

class ConfigFileTest : public ::testing::Test {
protected:
    std::string File() const { return folder_.path() + "/KW8630.CFG"; }

    SetupResult Setup(const std::string& folder) const {
        constexpr char kGuard = 0x7F;
        // Eight guard bytes follow the 65 that the call may fill; the first of them is checked,
        // which a terminator written one place too far would overwrite.
        std::array<char, kInstallPathField + 8> buffer{};
        buffer.fill(kGuard);
        SetupResult setup;
        setup.result = group_.GetInstallConfig(&setup.port, buffer.data(), folder.c_str());
        setup.archivePath = buffer.data();
        setup.guardIntact = buffer[kInstallPathField] == kGuard;
        return setup;
    }
    SetupResult Setup() const { return Setup(folder_.path()); }

    // The expected result tells a record that was read, kConfigOk, from one filled with defaults,
    // kConfigDefaults; GetInstallConfig gives 0 in both cases.
    InstallConfig Read(std::int16_t expectedResult) const {
        InstallConfig config;
        EXPECT_EQ(group_.ReadInstallConfig(folder_.path(), config), expectedResult);
        return config;
    }

    // A file image with the given path fields (65 bytes each) and port word.
    static std::vector<std::uint8_t> Image(const std::vector<std::uint8_t>& archiveField,
                                           const std::vector<std::uint8_t>& backupField,
                                           std::uint16_t port) {
        // 9600 is 0x2580, stored low byte first.
        std::vector<std::uint8_t> image{0x80, 0x25};
        image.insert(image.end(), archiveField.begin(), archiveField.end());
        image.insert(image.end(), backupField.begin(), backupField.end());
        // The port is split the same way: 3 becomes 03 00.
        image.push_back(static_cast<std::uint8_t>(port & 0xFF));
        image.push_back(static_cast<std::uint8_t>(port >> 8));
        return image;
    }
    static std::vector<std::uint8_t> Field(const std::string& text) {
        std::vector<std::uint8_t> field(text.begin(), text.end());
        // Pads with zeros to 65 bytes, so a text of up to 64 characters gets its terminator.
        field.resize(kInstallPathField, 0);
        return field;
    }

    TempFolder folder_;
    ComPortGroup group_;
};

TEST_F(ConfigFileTest, MissingFileGivesTheDefaultsWithoutError) {
    const SetupResult setup = Setup();
    EXPECT_EQ(setup.result, 0);
    EXPECT_EQ(setup.port, 1);
    EXPECT_EQ(setup.archivePath, folder_.path() + "/ARCHIVE");

    const InstallConfig config = Read(kConfigDefaults);
    EXPECT_EQ(config.backupPath, folder_.path());
    EXPECT_EQ(config.baud, 9600);
    EXPECT_FALSE(std::filesystem::exists(File())) << "reading creates no file";
}

TEST_F(ConfigFileTest, SavedFileHasTheExactRecordLayout) {
    ASSERT_EQ(group_.SaveInstallConfig(3, "D:\\ARC", "A:\\", folder_.path().c_str()), 0);

    // The record is 2 bytes of baud rate, two path fields of 65 and 2 bytes of port: 2 + 65 + 65 +
    // 2 = 134. The parts therefore start at 0, 2, 67 and 132, and the bytes after a path's text
    // are zero.
    std::vector<std::uint8_t> expected(134, 0);
    expected[0] = 0x80;  // 9600
    expected[1] = 0x25;
    const std::string archive = "D:\\ARC";
    const std::string backup = "A:\\";
    std::copy(archive.begin(), archive.end(), expected.begin() + 2);
    std::copy(backup.begin(), backup.end(), expected.begin() + 67);
    expected[132] = 0x03;
    expected[133] = 0x00;
    EXPECT_EQ(ReadBytes(File()), expected);
}

TEST_F(ConfigFileTest, SavingReplacesTheWholeFile) {
    // Longer than a record, so a save that only overwrote the start would leave 166 of the old
    // bytes behind.
    WriteBytes(File(), std::vector<std::uint8_t>(300, 0xEE));
    ASSERT_EQ(group_.SaveInstallConfig(2, "x", "y", folder_.path().c_str()), 0);
    EXPECT_EQ(ReadBytes(File()).size(), 134U);
}

struct RoundTripCase {
    const char* name;
    std::int16_t port;
    std::string archivePath;
    std::string backupPath;
};

class ConfigRoundTripTest : public ConfigFileTest,
                            public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(ConfigRoundTripTest, ReadGivesWhatWasSaved) {
    const RoundTripCase& c = GetParam();
    ASSERT_EQ(group_.SaveInstallConfig(c.port, c.archivePath.c_str(), c.backupPath.c_str(),
                                       folder_.path().c_str()),
              0);

    const SetupResult setup = Setup();
    EXPECT_EQ(setup.result, 0);
    EXPECT_EQ(setup.port, c.port);
    EXPECT_EQ(setup.archivePath, c.archivePath);
    EXPECT_TRUE(setup.guardIntact);

    const InstallConfig config = Read(kConfigOk);
    EXPECT_EQ(config.archivePath, c.archivePath);
    EXPECT_EQ(config.backupPath, c.backupPath);
}

// 64 characters and the terminator fill a field exactly. Port 9 has no button but is stored and
// read back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Records, ConfigRoundTripTest,
    ::testing::Values(RoundTripCase{"BackslashTextsStayUnchanged", 3, "D:\\ARC", "A:\\"},
                      RoundTripCase{"FullFields", 4, std::string(64, 'a'), std::string(64, 'b')},
                      RoundTripCase{"EmptyPaths", 2, "", ""},
                      RoundTripCase{"PortOutsideTheButtons", 9, "/srv/arc", "/mnt/b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigFileTest, FileShorterThanTheRecordCountsAsMissing) {
    const std::vector<std::uint8_t> full = Image(Field("D:\\ARC"), Field("A:\\"), 3);
    // 133 is one byte short: both paths are complete in it, yet the defaults are used for
    // everything instead of mixing them with what was read.
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{133}}) {
        SCOPED_TRACE(length);
        WriteBytes(File(), {full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length)});
        const SetupResult setup = Setup();
        EXPECT_EQ(setup.result, 0);
        EXPECT_EQ(setup.port, 1);
        EXPECT_EQ(setup.archivePath, folder_.path() + "/ARCHIVE");
        Read(kConfigDefaults);
    }
}

TEST_F(ConfigFileTest, BytesAfterTheRecordAreIgnored) {
    std::vector<std::uint8_t> longer = Image(Field("D:\\ARC"), Field("A:\\"), 3);
    longer.insert(longer.end(), 20, 0xEE);
    WriteBytes(File(), longer);
    const SetupResult setup = Setup();
    EXPECT_EQ(setup.port, 3);
    EXPECT_EQ(setup.archivePath, "D:\\ARC");
}

TEST_F(ConfigFileTest, PathWithoutTerminatorIsCutAt64Characters) {
    // All 65 bytes are letters, so the reader has to drop the last one to make room for the
    // terminator.
    const std::vector<std::uint8_t> archive(kInstallPathField, 'a');
    const std::vector<std::uint8_t> backup(kInstallPathField, 'b');
    WriteBytes(File(), Image(archive, backup, 2));

    const SetupResult setup = Setup();
    EXPECT_EQ(setup.port, 2);
    EXPECT_EQ(setup.archivePath, std::string(64, 'a'));
    EXPECT_TRUE(setup.guardIntact) << "the 65-byte buffer was overrun";

    const InstallConfig config = Read(kConfigOk);
    EXPECT_EQ(config.backupPath, std::string(64, 'b'));
}

TEST_F(ConfigFileTest, LongProgramFolderWorks) {
    // The folder's path has more than 120 characters, so cutting the default archive path at 64
    // also loses its ARCHIVE ending.
    const std::string folder = folder_.path() + "/" + std::string(120, 'p');
    ASSERT_TRUE(std::filesystem::create_directory(folder));

    // The default paths do not fit their fields and are cut to 64 characters.
    SetupResult setup = Setup(folder);
    EXPECT_EQ(setup.result, 0);
    EXPECT_EQ(setup.archivePath, (folder + "/ARCHIVE").substr(0, 64));
    EXPECT_TRUE(setup.guardIntact);
    InstallConfig defaults;
    EXPECT_EQ(group_.ReadInstallConfig(folder, defaults), kConfigDefaults);
    EXPECT_EQ(defaults.backupPath, folder.substr(0, 64));

    ASSERT_EQ(group_.SaveInstallConfig(4, "/arc", "/bak", folder.c_str()), 0);
    // The file is still found in the full folder: the limit of 64 holds for the stored paths, not
    // for the folder.
    EXPECT_EQ(ReadBytes(folder + "/KW8630.CFG").size(), 134U);
    setup = Setup(folder);
    EXPECT_EQ(setup.port, 4);
    EXPECT_EQ(setup.archivePath, "/arc");
}

TEST_F(ConfigFileTest, SaveRefusesAPathLongerThanItsFieldAndWritesNothing) {
    ASSERT_EQ(group_.SaveInstallConfig(3, "D:\\ARC", "A:\\", folder_.path().c_str()), 0);
    const std::vector<std::uint8_t> before = ReadBytes(File());
    // One character more than a field can hold with its terminator. Each path is tried alone with
    // the other one at the limit, so both lengths must be checked.
    const std::string tooLong(65, 'z');
    const std::string fits(64, 'z');

    EXPECT_EQ(group_.SaveInstallConfig(1, tooLong.c_str(), fits.c_str(), folder_.path().c_str()),
              kConfigFailed);
    EXPECT_EQ(group_.SaveInstallConfig(1, fits.c_str(), tooLong.c_str(), folder_.path().c_str()),
              kConfigFailed);
    // The lengths have to be checked before the file is emptied for writing, or the earlier record
    // would be lost.
    EXPECT_EQ(ReadBytes(File()), before);
}

TEST_F(ConfigFileTest, SaveFailsWhenTheFileCannotBeCreated) {
    const std::string absent = folder_.path() + "/absent";
    // Saving must not create the missing folder on its way.
    EXPECT_EQ(group_.SaveInstallConfig(1, "a", "b", absent.c_str()), kConfigFailed);
    EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST_F(ConfigFileTest, FolderIsJoinedAsGiven) {
    // A folder with a trailing separator gives two; POSIX reads that as one.
    const std::string trailing = folder_.path() + "/";
    EXPECT_EQ(JoinFolder(trailing, kInstallConfigName), folder_.path() + "//KW8630.CFG");
    ASSERT_EQ(group_.SaveInstallConfig(2, "a", "b", trailing.c_str()), 0);
    EXPECT_EQ(Setup().port, 2);
}

}  // namespace
}  // namespace quendal
