// The engine library through its exports, loaded with dlopen and bound by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine_library.h"
#include "platform/memhost.h"
#include "platform/msgbox.h"
#include "quendal.h"
#include "radio_sim.h"
#include "sample_codeplug.h"
#include "simulated_radio.h"

namespace {

using fixtures::RadioKind;

// Drives the engine library through its exported names against a simulated radio, from reading the
// radio's memory to writing it back. The fixture swaps in an in-memory window host and a recording
// message box handler, so window texts and box captions become values a test can compare. The
// library keeps the codeplug between calls, so order matters: READRADIO fetches the image,
// ANALYSISCP and PROCESSCPINFO then work on it, and the calls that query, edit, assemble or write
// come after them.
constexpr int kPort = 3;

// The handles run without a gap because SetUp creates a text box for each number from kHidden to
// kHex. A handle outside that run gets no box there, and Text dereferences whatever Find returns.
enum Window : platform::Hwnd {
    kHidden = 10,
    kModel = 11,
    kName = 12,
    kBand = 13,
    kChannels = 14,
    kPower = 15,
    kHex = 16,
};

// host_ and the message box lambda belong to the fixture object, so TearDown must take both out of
// the platform layer before the object is destroyed.
class ExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EngineLibrary::Get().loaded());
        previousHost_ = platform::SetControlHost(&host_);
        for (platform::Hwnd h = kHidden; h <= kHex; ++h) {
            host_.Create(h, platform::ControlKind::TextBox);
        }
        // The handler answers OK at once and keeps the caption, so a test can show afterwards that
        // no box appeared.
        previousBoxes_ =
            platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
                boxes_.push_back(r.caption);
                return platform::kIdOk;
            });
    }
    void TearDown() override {
        radio_.Stop();
        platform::SetControlHost(previousHost_);
        platform::SetMessageBoxHandler(previousBoxes_);
    }
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on to its own
    // assertion on READRADIO.
    void StartSim(const fixtures::Image& image) { ASSERT_TRUE(radio_.Start(image)); }
    std::string Text(platform::Hwnd h) const { return host_.Find(h)->text; }

    platform::MemoryControlHost host_;
    platform::ControlHost* previousHost_ = nullptr;
    std::vector<std::string> boxes_;
    platform::MessageBoxHandler previousBoxes_;
    testsupport::SimulatedRadio radio_{kPort};
};

// The four bytes replace image bytes 10 to 13 of the built sample; the two texts are what the
// library must show for them.
struct RoadCase {
    const char* name;
    fixtures::SampleLayout layout;
    std::uint8_t kindByte, modelIndex, productLine, version;
    const char* modelNumber;
    const char* band;
};

class ReadProgramRoadTest : public ExportsTest, public ::testing::WithParamInterface<RoadCase> {};

// Follows one codeplug through a whole session and compares the radio's memory at the end with the
// image it began with. Nothing is edited on the way, so the write must restore the sample's bytes,
// apart from the notice the library adds behind a short codeplug.
TEST_P(ReadProgramRoadTest, ReadCheckIdentifyAssembleAndProgram) {
    BIND(SETUPCONFIG);
    BIND(READRADIO);
    BIND(ANALYSISCP);
    BIND(CODEPLUGVERSIONOK);
    BIND(CHECKCHECKSUMS);
    BIND(PROCESSCPINFO);
    BIND(SAVEORIGNALTOTBYTES);
    BIND(GETRADIOTYPE);
    BIND(DEFINERADIO);
    BIND(ASSEMBLEINFO);
    BIND(SAMERADIO);
    BIND(WRITERADIO);
    BIND(CONFIGUREPORT);
    BIND(RADIOINFO);

    const RoadCase& c = GetParam();
    fixtures::Sample sample = fixtures::BuildSample(c.layout);
    sample.image[10] = c.kindByte;
    sample.image[11] = c.modelIndex;
    sample.image[12] = c.productLine;
    sample.image[13] = c.version;
    // Bytes 10 to 13 have just changed, so their checksum is made again; CHECKCHECKSUMS could not
    // be expected to return 0 otherwise.
    fixtures::FixChecksum(sample.image, 0, 19, 18);
    StartSim(sample.image);
    CONFIGUREPORT(6, 0);

    // No configuration file: port 1 and the ARCHIVE folder of the program folder.
    char folder[] = "/tmp/qcfgXXXXXX";
    // mkdtemp replaces the X characters in place, which is why folder is a writable array and not
    // a pointer to a literal.
    ASSERT_NE(::mkdtemp(folder), nullptr);
    int16_t port = 0;
    char archivePath[65] = {};
    EXPECT_EQ(SETUPCONFIG(&port, archivePath, folder), 0);
    EXPECT_EQ(port, 1);
    EXPECT_EQ(archivePath, std::string(folder) + "/ARCHIVE");
    std::filesystem::remove_all(folder);

    ASSERT_EQ(READRADIO(kHidden, kPort), 0);
    EXPECT_EQ(Text(kHidden), c.modelNumber);
    // The return values follow two conventions: ANALYSISCP, PROCESSCPINFO and ASSEMBLEINFO give 1
    // on success, while the read, the write and the checks give 0.
    EXPECT_EQ(ANALYSISCP(0), 1);
    EXPECT_EQ(CODEPLUGVERSIONOK(), 0);
    EXPECT_EQ(CHECKCHECKSUMS(), 0);
    EXPECT_EQ(PROCESSCPINFO(0), 1);
    EXPECT_EQ(SAVEORIGNALTOTBYTES(), sample.usedLength);
    EXPECT_EQ(GETRADIOTYPE(), c.kindByte);
    EXPECT_EQ(DEFINERADIO(kModel, kName, kBand, kChannels, kPower, 0), 0);
    EXPECT_EQ(Text(kModel), c.modelNumber);
    EXPECT_EQ(Text(kBand), c.band);
    EXPECT_EQ(RADIOINFO(2, 0), c.layout.modes);
    EXPECT_EQ(ASSEMBLEINFO(0), 1);
    EXPECT_EQ(SAMERADIO(kPort), 0);

    // The range is zeroed first, so bytes that match later must come from the write and not from
    // the radio's old contents. 0x2DBA is 0x2D80 + 58, and 58 + 582 is 640, the end of the image.
    radio_.sim().SetMemory(0x2DBA, std::vector<std::uint8_t>(582, 0x00));
    EXPECT_EQ(WRITERADIO(kHex, kPort), 0);
    fixtures::Image expected = sample.image;
    // If the used bytes end before 619, the write puts a notice in bytes 619 to 639, which the
    // sample lacks. Those 21 bytes are copied from the radio into the expectation, so the
    // comparison below tests the sample against bytes 58 to 618.
    if (sample.usedLength < 619) {
        std::memcpy(&expected[619], radio_.sim().Memory(0x2D80 + 619, 21).data(), 21);
        EXPECT_NE(expected[619], 0xFF);  // the maker notice was written
    }
    const std::vector<std::uint8_t> radio = radio_.sim().Memory(0x2DBA, 582);
    EXPECT_TRUE(std::equal(radio.begin(), radio.end(), expected.begin() + 58));
    // The identity and alignment blocks are never written.
    EXPECT_EQ(radio_.sim().Memory(0x2D80, 58),
              std::vector<std::uint8_t>(sample.image.begin(), sample.image.begin() + 58));
    // The frame notices of the write went to the window passed to it.
    int notices = 0;
    for (const auto& m : host_.Log()) {
        notices += m.message == platform::kMsgDataFrame && m.window == kHex;
    }
    // 582 bytes in blocks of 16 make 36 full blocks and one of 6, hence 37 notices.
    EXPECT_EQ(notices, 37);
    EXPECT_TRUE(boxes_.empty());
}

// The version byte is 14 for the repeater and 15 for the other two, since the version check
// accepts different values by kind. The name becomes part of the test name, so it must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, ReadProgramRoadTest,
                         ::testing::Values(RoadCase{"Mobile",
                                                    {RadioKind::Mobile, 6, 2, 2, 3, true},
                                                    0x0C,
                                                    0x02,
                                                    '1',
                                                    15,
                                                    "M72KTW27E5QB",
                                                    "150 - 174 MHz"},
                                           RoadCase{"Portable",
                                                    {RadioKind::Portable, 16, 2, 1, 2, true},
                                                    0x0E,
                                                    0x09,
                                                    '2',
                                                    15,
                                                    "P59HRV27S6QB",
                                                    "470 - 494 MHz"},
                                           RoadCase{"Repeater",
                                                    {RadioKind::Repeater, 8, 7, 0, 0, false, true},
                                                    0x0F,
                                                    0x04,
                                                    '3',
                                                    14,
                                                    "M73BNW27S7QB",
                                                    "465 - 495 MHz"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Damaged counts and addresses do not stop the analysis, the processing or the assembly, which
// still return 1. The damage shows in the result of CHECKCHECKSUMS.
TEST_F(ExportsTest, DamagedLayoutIsReportedAndNothingOutsideIsTouched) {
    BIND(READRADIO);
    BIND(ANALYSISCP);
    BIND(CHECKCHECKSUMS);
    BIND(PROCESSCPINFO);
    BIND(ASSEMBLEINFO);
    fixtures::Sample sample = fixtures::BuildSample({});
    // Areas are known by radio address; subtracting 0x2D80 gives the index in the image, and 1
    // more is the area's second byte.
    sample.image[sample.areas[5].start - 0x2D80 + 1] = 9;  // nine phones over the areas behind
    // The address is stored high byte first. 0x2FF0 is image index 624, so only 16 bytes remain
    // before the end of the 640-byte image.
    sample.image[58 + 39] = 0x2F;                          // signalling systems at 0x2FF0
    sample.image[58 + 40] = 0xF0;
    fixtures::FixChecksum(sample.image, 58, 108, 107);
    StartSim(sample.image);
    ASSERT_EQ(READRADIO(kHidden, kPort), 0);
    EXPECT_EQ(ANALYSISCP(0), 1);
    EXPECT_EQ(CHECKCHECKSUMS(), 57 + 4);
    EXPECT_EQ(PROCESSCPINFO(0), 1);
    EXPECT_EQ(ASSEMBLEINFO(0), 1);
}

// Calls the exports with numbers far outside the records as well as inside them. Results of the
// sweep are dropped, except that GETSTATUSMESSAGE must give a text for any of the numbers.
TEST_F(ExportsTest, IntegerArgumentsNeverReachOutsideTheRecords) {
    BIND(READRADIO);
    BIND(ANALYSISCP);
    BIND(PROCESSCPINFO);
    BIND(GETBYTECP);
    BIND(SETBYTECP);
    BIND(GETHDBYTECP);
    BIND(SETHDBYTECP);
    BIND(DECIPHERBITCP);
    BIND(DISPLAYCP);
    BIND(RADIOINFO);
    BIND(SETCHANMAX);
    BIND(CHECK_SPACE);
    BIND(READCODEPLUGBLOCK);
    BIND(CONFIGUREPORT);
    BIND(DISPLAYMESSAGE);
    BIND(GETSTATUSMESSAGE);
    BIND(AVAILABLERESOURCES);
    BIND(CHANGEIF);
    StartSim(fixtures::BuildSample({}).image);
    ASSERT_EQ(READRADIO(kHidden, kPort), 0);
    ANALYSISCP(0);
    PROCESSCPINFO(0);
    // These two reads must come before the sweep, because SETBYTECP and SETHDBYTECP overwrite
    // record bytes there.
    EXPECT_EQ(GETBYTECP(10, 0, 1), 0x0C);  // the radio kind byte
    EXPECT_EQ(GETHDBYTECP(0, 2), 63);      // the signalling-systems tag

    // The 22 values make 10,648 triples in the inner loop. They include both ends of int16_t, 24
    // and 25 around the mobile's mode maximum, 255 and 256 around the range of a byte, and 640,
    // one past the last image index.
    const int16_t values[] = {std::numeric_limits<int16_t>::min(),
                              -1,
                              0,
                              1,
                              2,
                              3,
                              4,
                              5,
                              6,
                              7,
                              8,
                              9,
                              10,
                              11,
                              24,
                              25,
                              62,
                              63,
                              255,
                              256,
                              640,
                              std::numeric_limits<int16_t>::max()};
    for (const int16_t a : values) {
        for (const int16_t b : values) {
            for (const int16_t k : values) {
                GETBYTECP(a, b, k);
                SETBYTECP(a, b, k, 0x5A);
                DECIPHERBITCP(a, 0xFF, b, k);
            }
            GETHDBYTECP(a, b);
            SETHDBYTECP(a, b, 0x11);
            DISPLAYCP(kHex, a, b);
            RADIOINFO(a, b);
            CONFIGUREPORT(a, b);
        }
        SETCHANMAX(a);
        CHECK_SPACE(a);
        DISPLAYMESSAGE(kHex, a);
        EXPECT_NE(GETSTATUSMESSAGE(0, 0, a), nullptr);
        AVAILABLERESOURCES(a);
        CHANGEIF(a, kHex);
    }
    // The sweep has passed arbitrary values to CONFIGUREPORT, so the settings are given definite
    // values again before the block read.
    CONFIGUREPORT(6, 0);
    CONFIGUREPORT(1, 48);
    CONFIGUREPORT(2, 16);
    CONFIGUREPORT(9, 0);
    CONFIGUREPORT(10, 0);
    CONFIGUREPORT(5, 0);
    CONFIGUREPORT(7, 0);
    CONFIGUREPORT(8, 1);
    EXPECT_EQ(READCODEPLUGBLOCK(kPort, 11), 0);  // no such block: nothing read
}

TEST_F(ExportsTest, PcConfiguration) {
    BIND(SETUPCONFIG);
    BIND(SAVEINSTALLDATA);
    BIND(READINSTALLDATA);
    constexpr platform::Hwnd kFrame = 30;
    host_.Create(kFrame, platform::ControlKind::Frame);
    // The option buttons are children of the frame, and their order stands for the port: port 3
    // must check the third one, 33, and leave 31 clear.
    for (platform::Hwnd b = 31; b <= 34; ++b) {
        host_.Create(b, platform::ControlKind::OptionButton, kFrame);
    }
    const std::string folder = radio_.folder().string();
    EXPECT_EQ(SAVEINSTALLDATA(3, "/data/archive", "/data/backup", folder.c_str()), 0);
    int16_t port = 0;
    char archivePath[65] = {};
    EXPECT_EQ(SETUPCONFIG(&port, archivePath, folder.c_str()), 0);
    EXPECT_EQ(port, 3);
    EXPECT_STREQ(archivePath, "/data/archive");
    EXPECT_EQ(READINSTALLDATA(kFrame, kModel, kName, folder.c_str()), 0);
    EXPECT_EQ(host_.Find(33)->check, 1);
    EXPECT_EQ(host_.Find(31)->check, 0);
    EXPECT_EQ(host_.Find(33)->text, "COM3");
    EXPECT_EQ(Text(kModel), "/data/archive");
    EXPECT_EQ(Text(kName), "/data/backup");

    // A path that does not fit its field, and null pointers, are refused.
    const std::string longPath(65, 'x');
    // With its terminator this path needs 66 bytes, one more than the 65-byte buffer that
    // SETUPCONFIG is given here.
    EXPECT_EQ(SAVEINSTALLDATA(2, longPath.c_str(), "/b", folder.c_str()), 1);
    EXPECT_EQ(SAVEINSTALLDATA(2, nullptr, "/b", folder.c_str()), 1);
    EXPECT_EQ(SETUPCONFIG(nullptr, nullptr, folder.c_str()), 0);
    EXPECT_EQ(SETUPCONFIG(&port, archivePath, nullptr), 0);
    EXPECT_EQ(READINSTALLDATA(kFrame, kModel, kName, nullptr), 0);
    // The calls above were handed the same port variable, so it is read from the file again to
    // show that the refused saves with port 2 left 3 in place.
    EXPECT_EQ(SETUPCONFIG(&port, archivePath, folder.c_str()), 0);
    EXPECT_EQ(port, 3);  // the file is unchanged
}

TEST_F(ExportsTest, MessagesIfAndResources) {
    BIND(DISPLAYMESSAGE);
    BIND(GETSTATUSMESSAGE);
    BIND(CHANGEIF);
    BIND(AVAILABLERESOURCES);
    DISPLAYMESSAGE(kHex, 35);
    EXPECT_EQ(Text(kHex), "Radio Communications Failed.");
    EXPECT_STREQ(GETSTATUSMESSAGE(0, 0, 136), "Can not delete the last conventional channel.");
    struct Case {
        int16_t selection;
        const char* text;
    };
    // Only selections 2 and 3 have a frequency of their own; 0, 1 and the unknown 9 all end at
    // 44.85 MHz. The last case therefore leaves the IF at the value it has after loading.
    const Case cases[] = {{2, "Initialized IF to 45.10 MHZ."},
                          {3, "Initialized IF to 45.15 MHZ."},
                          {1, "Initialized IF to 44.85 MHZ."},
                          {0, "Initialized IF to 44.85 MHZ."},
                          {9, "Initialized IF to 44.85 MHZ."}};
    for (const Case& c : cases) {
        EXPECT_EQ(CHANGEIF(c.selection, kHex), 0);
        EXPECT_EQ(Text(kHex), c.text);
    }
    for (const int16_t kind : {1, 2, 3}) {
        EXPECT_EQ(AVAILABLERESOURCES(kind), 100);
    }
    EXPECT_EQ(AVAILABLERESOURCES(4), 0);
}

}  // namespace
