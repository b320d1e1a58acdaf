// The link against the radio simulator over a pseudo-terminal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "codeplug/codeplug_memory.h"
#include "link/links.h"
#include "link/serial_link.h"
#include "platform/memhost.h"
#include "platform/msgbox.h"
#include "radio_sim.h"
#include "sample_codeplug.h"

namespace quendal {
namespace {

// Replaces the link's own receive timeout in tests where an answer never comes, so that a failing
// step ends soon.
constexpr double kShortTimeout = 0.3;
// Address of image byte 0. An image offset is the address minus this, so 0x2DBA is offset 58,
// where the radio-wide block begins.
constexpr std::uint16_t kCodeplugAddress = 0x2D80;

const char* const kPortCaption = "Error : Communication Port";
const char* const kBoxCaption = "Error : Radio Interface Box";
const char* const kRadioCaption = "Error : Radio is not active.";

// Gives each test a sample image, a recorder for message boxes and a control host that logs
// messages. The simulator is not started here: a test calls StartSim, after any change to sample_,
// or leaves it out when no radio is wanted.
class LinkSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep test processes that run at the same time apart. The name
        // of a parameterised test holds a slash, so the path can have two levels, which
        // create_directories makes in one call.
        dir_ = std::filesystem::temp_directory_path() /
               ("linktest-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        sample_ = fixtures::BuildSample({fixtures::RadioKind::Mobile, 8, 2, 2, 4, true});
        // The handler records the box and answers OK at once. It captures this, so TearDown has to
        // put the previous handler back before the fixture is destroyed.
        previousBoxes_ =
            platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
                boxes_.push_back(r);
                return platform::kIdOk;
            });
        previousHost_ = platform::SetControlHost(&host_);
    }

    void TearDown() override {
        // The simulator goes first, since its link path lies in the directory that is removed
        // below.
        sim_.reset();
        platform::SetMessageBoxHandler(previousBoxes_);
        platform::SetControlHost(previousHost_);
        ::unsetenv("VESKAR_COM1");
        // With an error_code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Starts a simulator loaded with sample_.image and points port 1 at it through the
    // environment. A test that alters the image or wants faults must do so before this call,
    // because both are handed over here. A second call replaces the simulator of the first.
    void StartSim(const radiosim::Faults& faults = {}) {
        radiosim::Options options;
        options.faults = faults;
        options.linkPath = (dir_ / "com1").string();
        sim_ = std::make_unique<radiosim::RadioSim>(options);
        sim_->LoadImage(sample_.image);
        ASSERT_TRUE(sim_->Start());
        ::setenv("VESKAR_COM1", sim_->PortPath().c_str(), 1);
    }

    std::vector<std::string> Captions() const {
        std::vector<std::string> c;
        for (const auto& b : boxes_) {
            c.push_back(b.caption);
        }
        return c;
    }

    // Opcodes of the frames the radio heard, in order.
    std::vector<int> HeardOpcodes() const {
        std::vector<int> ops;
        for (const auto& f : sim_->Frames()) {
            // The simulator also lists frames it did not hear, such as those sent at the wrong
            // speed. Byte 0 comes before the opcode, so a frame needs at least two bytes to have
            // one.
            if (f.heard && f.bytes.size() > 1) {
                ops.push_back(f.bytes[1]);
            }
        }
        return ops;
    }

    std::filesystem::path dir_;
    // Both the source of the simulator's memory and the expected content in the comparisons.
    fixtures::Sample sample_;
    std::unique_ptr<radiosim::RadioSim> sim_;
    std::vector<platform::MessageBoxRequest> boxes_;
    platform::MessageBoxHandler previousBoxes_;
    platform::MemoryControlHost host_;
    // Host that was set before the test; TearDown hands it back so that nothing keeps a pointer to
    // host_.
    platform::ControlHost* previousHost_ = nullptr;
};

struct SpeedCase {
    const char* name;
    bool skipSpeedSwitch;
    // Line speed at which the block reads are expected, as opposed to the 1200 of the steps around
    // them.
    int dataBaud;
};

class LinkTransferTest : public LinkSimTest, public ::testing::WithParamInterface<SpeedCase> {};

// Reads the whole codeplug, then programs a changed one, and checks the result against the
// simulator's memory as well as the frames that brought it there. Runs once with the speed switch
// and once without.
TEST_P(LinkTransferTest, ReadAndWriteGiveIdenticalMemory) {
    StartSim();
    SerialLink link;
    link.SetLinkParameter(6, GetParam().skipSpeedSwitch ? 1 : 0);

    std::vector<std::uint8_t> read(640, 0);
    ASSERT_EQ(link.ReadMemory(1, 0, read.data(), kCodeplugAddress, 640), 0);
    EXPECT_TRUE(std::equal(read.begin(), read.end(), sample_.image.begin()));
    EXPECT_TRUE(boxes_.empty());

    // The expected conversation is stop, then line byte read and speed switch unless skipped, then
    // the blocks, then reset. The 640 bytes take 14 block reads: 13 of 48 make 624, and one of 16
    // is left.
    std::vector<int> expected = {0x21};
    if (!GetParam().skipSpeedSwitch) {
        expected.push_back(0x79);  // the product-line byte
        expected.push_back(0x2E);
    }
    expected.insert(expected.end(), 14, 0x79);
    expected.push_back(0x23);
    EXPECT_EQ(HeardOpcodes(), expected);
    std::vector<int> blockBauds;
    std::vector<int> counts;
    for (const auto& f : sim_->Frames()) {
        // The line byte read has the same opcode as a block read and is told apart by its count of
        // 0x02. It has to stay out of the lists, which hold the speeds and counts of the blocks
        // alone.
        if (f.bytes.size() > 4 && f.bytes[1] == 0x79 && f.bytes[2] != 0x02) {
            blockBauds.push_back(f.lineBaud);
            counts.push_back(f.bytes[2]);
        }
    }
    EXPECT_EQ(blockBauds, std::vector<int>(14, GetParam().dataBaud));
    std::vector<int> expectedCounts(13, 0x31);
    expectedCounts.push_back(0x11);
    EXPECT_EQ(counts, expectedCounts);

    // Program a changed codeplug: 582 bytes from the radio-wide block on.
    std::vector<std::uint8_t> changed(read);
    for (std::size_t i = 58; i < 640; ++i) {
        // Changes nearly all of the bytes, with a pattern that differs from place to place so that
        // a misplaced block shows. Offsets 256 and 512 keep their value, because i * 7 is a
        // multiple of 256 there.
        changed[i] = static_cast<std::uint8_t>(changed[i] ^ (i * 7));
    }
    // Drops the frames of the read, so that the count below covers the write alone.
    sim_->ClearFrames();
    ASSERT_EQ(link.WriteMemory(1, changed.data() + 58, 0x2DBA, 582), 0);
    // Comparing all 640 bytes also shows that the 58 bytes before the written range were left
    // alone.
    EXPECT_EQ(sim_->Memory(kCodeplugAddress, 640), changed);
    int writes = 0;
    for (const int op : HeardOpcodes()) {
        writes += op == 0x59;
    }
    EXPECT_EQ(writes, 37);               // 36 blocks of 16 and one of 6
    EXPECT_EQ(sim_->RadioBaud(), 1200);  // reset at the end
}

// The case names become part of the test names, where GoogleTest takes letters and digits but no
// spaces.
INSTANTIATE_TEST_SUITE_P(Speeds, LinkTransferTest,
                         ::testing::Values(SpeedCase{"Defaults9600", false, 9600},
                                           SpeedCase{"NoSpeedSwitch1200", true, 1200}),
                         [](const auto& info) { return std::string(info.param.name); });

// Setting the field directly, unlike option 6, leaves dataBaudRate at its default. The block reads
// then go out at a speed the radio is not listening at, and the missing answer counts as a radio
// failure.
TEST_F(LinkSimTest, DataStepsAtTheWrongSpeedAreNotHeard) {
    StartSim();
    SerialLink link;
    link.skipSpeedSwitch = 1;  // but the data still at 9600: the radio stays at 1200
    link.receiveTimeout = kShortTimeout;
    std::vector<std::uint8_t> read(640, 0);
    EXPECT_EQ(link.ReadMemory(1, 0, read.data(), kCodeplugAddress, 640), kLinkRadioFailure);
    EXPECT_EQ(Captions(), std::vector<std::string>{kRadioCaption});
}

// One simulated fault with the result and the box that a full read must give.
struct FaultCase {
    const char* name;
    radiosim::Faults faults;
    int result;
    const char* caption;  // nullptr: no box
};

// Builds a set of faults from the defaults with what the setter changes. The lambdas in the table
// capture nothing, which is what lets them convert to this plain function pointer.
radiosim::Faults Fault(void (*set)(radiosim::Faults&)) {
    radiosim::Faults f;
    set(f);
    return f;
}

// Two rows stand out. A reply with a wrong checksum still gives result 0, so the read does not
// reject it, and a reply cut off at the checksum gives an interface failure without showing a box.
// In the other failing rows code and caption go together: port, interface box or radio.
const FaultCase kFaults[] = {
    {"None", {}, 0, nullptr},
    {"WrongReplyChecksum", Fault([](radiosim::Faults& f) { f.wrongReplyChecksum = true; }), 0,
     nullptr},
    {"ReplyCutAtChecksum", Fault([](radiosim::Faults& f) { f.cutReplyChecksum = true; }),
     kLinkInterfaceFailure, nullptr},
    {"SilentInterfaceBox", Fault([](radiosim::Faults& f) { f.silentBox = true; }),
     kLinkInterfaceFailure, kBoxCaption},
    {"WrongEcho", Fault([](radiosim::Faults& f) { f.wrongEchoAt = 5; }), kLinkInterfaceFailure,
     kBoxCaption},
    {"SilentRadio", Fault([](radiosim::Faults& f) { f.radioSilent = true; }), kLinkRadioFailure,
     kRadioCaption},
    {"WrongReplyOpcode", Fault([](radiosim::Faults& f) { f.wrongReplyOpcode = true; }),
     kLinkRadioFailure, kRadioCaption},
    {"RadioSilentAfterFrames", Fault([](radiosim::Faults& f) { f.silentAfterFrames = 6; }),
     kLinkRadioFailure, kRadioCaption},
    {"PortVanishesInsideAStep", Fault([](radiosim::Faults& f) { f.vanishAfterOpens = 2; }),
     kLinkPortFailure, kPortCaption},
};

class LinkFaultTest : public LinkSimTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LinkFaultTest, ReadResultAndBox) {
    const FaultCase& c = GetParam();
    StartSim(c.faults);
    SerialLink link;
    link.receiveTimeout = kShortTimeout;
    std::vector<std::uint8_t> read(640, 0);
    EXPECT_EQ(link.ReadMemory(1, 0, read.data(), kCodeplugAddress, 640), c.result);
    if (c.caption == nullptr) {
        EXPECT_TRUE(boxes_.empty());
    } else {
        // Comparing the whole list also requires that a failure shows its box once and not again
        // for later steps.
        EXPECT_EQ(Captions(), std::vector<std::string>{c.caption});
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, LinkFaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// No simulator runs here: the variable names a path inside the test directory where nothing was
// created, so opening the port is what fails.
TEST_F(LinkSimTest, MissingPortFailsBeforeAnythingIsSent) {
    ::setenv("VESKAR_COM1", (dir_ / "nothing-here").c_str(), 1);
    SerialLink link;
    std::vector<std::uint8_t> read(640, 0);
    EXPECT_EQ(link.ReadMemory(1, 0, read.data(), kCodeplugAddress, 640), kLinkPortFailure);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].caption, kPortCaption);
    EXPECT_EQ(boxes_[0].text,
              "Computer Communication Port is not active.\rCheck the following:\r"
              "1) Connection directly in back of the the computer.\r"
              "2) Configuration for Computer Communication Port.\r3) Try a different port!!.\r");
    // A port number outside 1..4 has no device at all.
    boxes_.clear();
    EXPECT_EQ(link.ReadMemory(7, 0, read.data(), kCodeplugAddress, 640), kLinkPortFailure);
    EXPECT_EQ(Captions(), std::vector<std::string>{kPortCaption});
}

TEST_F(LinkSimTest, DataReceivedBeforeAFailureStaysInTheBuffer) {
    // Stop, line byte, speed switch and three blocks are answered; the fourth block is not.
    radiosim::Faults faults;
    faults.silentAfterFrames = 6;
    StartSim(faults);
    SerialLink link;
    link.receiveTimeout = kShortTimeout;
    // The fill value marks bytes the link has not written.
    std::vector<std::uint8_t> read(640, 0xEE);
    EXPECT_EQ(link.ReadMemory(1, 0, read.data(), kCodeplugAddress, 640), kLinkRadioFailure);
    // Three blocks of 48 make the 144 bytes that arrived. Offset 200 lies beyond the unanswered
    // fourth block, which covers 144 to 191.
    EXPECT_TRUE(std::equal(read.begin(), read.begin() + 144, sample_.image.begin()));
    EXPECT_EQ(read[200], 0xEE);
}

// ShowLinkError returns 0 after showing a box and 1 for a code that has none, here 0x400 and 0. So
// four calls leave two boxes, and the first carries ownerWindow as its owner.
TEST_F(LinkSimTest, BoxTextsOfTheInterfaceBoxAndTheRadio) {
    SerialLink link;
    link.ownerWindow = 42;
    EXPECT_EQ(link.ShowLinkError(kLinkInterfaceFailure), 0);
    EXPECT_EQ(link.ShowLinkError(kLinkRadioFailure), 0);
    EXPECT_EQ(link.ShowLinkError(0x400), 1);
    EXPECT_EQ(link.ShowLinkError(0), 1);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[0].owner, 42);
    EXPECT_EQ(
        boxes_[0].text,
        "Radio Interface Box is not active.\rCheck the following:\r"
        "1) Connection from the computer to the RIB box.\r2) Power supply for the RIB box.\r");
    EXPECT_EQ(boxes_[1].text,
              "Radio is not active.\rCheck the following:\r"
              "1) Connection from the RIB box to the radio.\r2) Power supply for the radio.\r"
              "3) Is the radio on?\r");
    EXPECT_NE(boxes_[0].style & platform::kMbTaskModal, 0u);
}

TEST_F(LinkSimTest, UnknownLineByteEndsTheSpeedSwitchWithTheRadioBox) {
    // Offset 12 is address 0x2D8C, the byte that the line byte read fetches. It must be changed
    // before StartSim loads the image.
    sample_.image[12] = '7';
    StartSim();
    SerialLink link;
    std::vector<std::uint8_t> read(640, 0);
    EXPECT_EQ(link.ReadMemory(1, 0, read.data(), kCodeplugAddress, 640), kLinkRadioFailure);
    EXPECT_EQ(Captions(), std::vector<std::string>{kRadioCaption});
    EXPECT_EQ(link.lineByte, '7');
    // Neither a speed switch nor a block read follows the unknown byte, and no reset is sent
    // either.
    EXPECT_EQ(HeardOpcodes(), (std::vector<int>{0x21, 0x79}));
}

TEST_F(LinkSimTest, FailedLineByteReadEndsTheSpeedSwitchWithItsCode) {
    radiosim::Faults faults;
    faults.silentAfterFrames = 1;  // the stop is answered, the line byte read is not
    StartSim(faults);
    SerialLink link;
    link.receiveTimeout = kShortTimeout;
    std::vector<std::uint8_t> read(640, 0xEE);
    EXPECT_EQ(link.ReadMemory(1, 0, read.data(), kCodeplugAddress, 640), kLinkRadioFailure);
    EXPECT_EQ(Captions(), std::vector<std::string>{kRadioCaption});
    EXPECT_EQ(HeardOpcodes(), (std::vector<int>{0x21, 0x79}));
    EXPECT_EQ(read[0], 0xEE);  // the line byte never lands in the caller's buffer
}

// The second argument of ReadMemory is the window that hears of the transfer. The link remembers
// it, so the later write, which takes no window, reports its frames to window 9 as well.
TEST_F(LinkSimTest, WriteSendsEachDataFrameToTheOwnerOfTheLastRead) {
    StartSim();
    ASSERT_TRUE(host_.Create(9, platform::ControlKind::TextBox));
    SerialLink link;
    std::uint8_t one = 0;
    ASSERT_EQ(link.ReadMemory(1, 9, &one, 0x2D80, 1), 0);
    // Messages logged during the read must not count as notices of the write.
    host_.ClearLog();
    const std::uint8_t data[20] = {1, 2, 3};
    ASSERT_EQ(link.WriteMemory(1, data, 0x2DBA, 20), 0);
    std::vector<std::string> notices;
    for (const auto& m : host_.Log()) {
        if (m.window == 9 && m.message == platform::kMsgDataFrame) {
            notices.push_back(m.text);
        }
    }
    // The 20 bytes go out as 16 and 4, so the second frame starts at 0x2DBA + 16 = 0x2DCA. Each
    // notice holds the encoded frame exactly as the builder returns it.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], BuildDataFrame(0x04, 0x59, 0x2DBA, data, 16));
    EXPECT_EQ(notices[1], BuildDataFrame(0x04, 0x59, 0x2DCA, data + 16, 4));
}

TEST_F(LinkSimTest, WriteWithOpcodeSendsOneFrameAt1200AndRestoresTheOpcode) {
    StartSim();
    SerialLink link;
    const std::uint8_t data[3] = {0xAA, 0xBB, 0xCC};
    // The opcode given here holds for this call: writeOpcode is 0x59 again afterwards. One frame
    // is sent, without a stop before it or a reset after it.
    ASSERT_EQ(link.WriteWithOpcode(1, data, 0x1234, 3, 0x4B), 0);
    EXPECT_EQ(link.writeOpcode, 0x59);
    const auto frames = sim_->Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].lineBaud, 1200);
    // The decoded frame is a zero, opcode, count, address with the high byte first, a zero, data
    // and checksum. The count is 4 for 3 data bytes. The bytes sum to 0x2C6, so the checksum is
    // 0x100 - 0xC6 = 0x3A.
    EXPECT_EQ(frames[0].bytes,
              (std::vector<std::uint8_t>{
                  0x00, 0x4B, 0x04, 0x12, 0x34, 0x00, 0xAA, 0xBB, 0xCC,
                  static_cast<std::uint8_t>(-(0x4B + 4 + 0x12 + 0x34 + 0xAA + 0xBB + 0xCC))}));
}

TEST_F(LinkSimTest, ResetAndStopSteps) {
    StartSim();
    SerialLink link;
    EXPECT_EQ(link.SendStopCommand(1, 1200), 0);
    EXPECT_EQ(link.SendResetCommand(1, 1200), 0);
    EXPECT_EQ(HeardOpcodes(), (std::vector<int>{0x21, 0x23}));
}

// A block number with the place in the image where its content is expected and the number of bytes
// compared.
struct BlockCase {
    int block;
    std::size_t imageOffset;
    std::size_t length;
};

TEST_F(LinkSimTest, SingleBlocksFromTheConnectedRadio) {
    StartSim();
    // LayoutKind is global and is set before SetupImageLayout, with the value that stands for a
    // mobile, the kind of the sample.
    LayoutKind = 1;
    CodeplugMemory memory;
    memory.SetupImageLayout(8, '^');
    const BlockCase cases[] = {
        {1, 0, 19}, {2, 19, 39}, {3, 58, 50}, {10, sample_.areas[9].start - 0x2D80u, 21}};
    // Runs parallel to cases: the entry at index i is the record that reading cases[i].block must
    // fill. Block 10 arrives in the ATOD record, whose area has index 9.
    ByteRecord* records[] = {&memory.identityBlock(), &memory.alignmentBlock(),
                             &memory.radioWideBlock(), &memory.atodRecord()};
    // BlockLink is shared by the whole program. A block read works at 1200 and without the final
    // reset, so the settings are compared afterwards to show that they were put back.
    const LinkStepSettings before = BlockLink.StepSettings();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        sim_->ClearFrames();
        ASSERT_EQ(memory.ReadCodeplugBlockFromRadio(1, cases[i].block), 0) << cases[i].block;
        EXPECT_EQ(0, std::memcmp(records[i]->bytes(), &sample_.image[cases[i].imageOffset],
                                 cases[i].length))
            << cases[i].block;
        for (const auto& f : sim_->Frames()) {
            EXPECT_EQ(f.lineBaud, 1200);
        }
        EXPECT_NE(HeardOpcodes().back(), 0x23);  // the radio is left stopped
    }
    const LinkStepSettings after = BlockLink.StepSettings();
    EXPECT_EQ(after.dataBaudRate, before.dataBaudRate);
    EXPECT_EQ(after.skipSpeedSwitch, before.skipSpeedSwitch);
    EXPECT_EQ(after.skipFinalReset, before.skipFinalReset);
    EXPECT_EQ(memory.ReadCodeplugBlockFromRadio(1, 4), 0);
}

TEST_F(LinkSimTest, AtodBlockNeedsAPointerInsideTheImage) {
    // None of the three pointers leaves room for the 21-byte block: 0 means no area, 0x2FF0 + 21 =
    // 0x3005 passes the image end at 0x3000, and 0x2D90 falls into the identity block at the
    // front.
    for (const std::uint16_t pointer :
         {std::uint16_t{0x0000}, std::uint16_t{0x2FF0}, std::uint16_t{0x2D90}}) {
        // The pointer is stored high byte first, at offsets 43 and 44 of the radio-wide block,
        // which itself starts at image offset 58.
        sample_.image[58 + 43] = static_cast<std::uint8_t>(pointer >> 8);
        sample_.image[58 + 44] = static_cast<std::uint8_t>(pointer & 0xFF);
        StartSim();
        LayoutKind = 1;
        CodeplugMemory memory;
        memory.SetupImageLayout(8, '^');
        EXPECT_EQ(memory.ReadCodeplugBlockFromRadio(1, 10), kLinkRadioFailure) << pointer;
        // The record is still at its fill value, so the refused read stored nothing at its start.
        EXPECT_EQ(memory.atodRecord()[0], 0xFF);
        // Ends this simulator before the next round creates another one with the same link path.
        sim_.reset();
    }
}

}  // namespace
}  // namespace quendal
