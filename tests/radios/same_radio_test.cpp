// The same-radio comparison against the radio simulator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "link/links.h"
#include "platform/msgbox.h"
#include "radio_sim.h"
#include "radios/library.h"
#include "sample_codeplug.h"

namespace quendal {
namespace {

// Gives each test its own directory, a recorded list of box captions and a mobile radio object
// whose memory holds the sample image. A test then starts the simulator with a changed or
// unchanged copy of that image, so a difference the comparison reports comes from the simulated
// radio's side.
class SameRadioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test runs that go on at the same time from
        // sharing a directory and its com2 link.
        dir_ = std::filesystem::temp_directory_path() /
               ("sameradio-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        // The handler captures this, so TearDown has to put the former one back before the fixture
        // is destroyed. Answering OK lets the code under test go on without a user.
        previousBoxes_ =
            platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
                boxes_.push_back(r.caption);
                return platform::kIdOk;
            });
        image_ = fixtures::BuildSample({}).image;
        LayoutKind = kMobileKind;
        MobileObject.memory().SetupImageLayout(8, '^');
        std::memcpy(MobileObject.memory().wholeImage().bytes(), image_.data(), 640);
        SelectRadioModel(0);
    }
    void TearDown() override {
        // The simulator goes first because its link lies in dir_, which is removed last.
        sim_.reset();
        platform::SetMessageBoxHandler(previousBoxes_);
        ::unsetenv("VESKAR_COM2");
        std::filesystem::remove_all(dir_);
    }
    // Publishes the simulator's port through the environment variable, and only once Start has
    // succeeded. Assigning sim_ also destroys a simulator left from an earlier call.
    void StartSim(const fixtures::Image& radio, const radiosim::Faults& faults = {}) {
        radiosim::Options options;
        options.faults = faults;
        options.linkPath = (dir_ / "com2").string();
        sim_ = std::make_unique<radiosim::RadioSim>(options);
        sim_->LoadImage(radio);
        ASSERT_TRUE(sim_->Start());
        ::setenv("VESKAR_COM2", sim_->PortPath().c_str(), 1);
    }

    std::filesystem::path dir_;
    fixtures::Image image_;
    std::unique_ptr<radiosim::RadioSim> sim_;
    std::vector<std::string> boxes_;
    platform::MessageBoxHandler previousBoxes_;
};

// The result ranks the differences, and the lowest rank wins when there are several. Changing
// offsets 15 and 0 gives 4 for the firmware rather than 5 for the serial number, and changing 12
// and 3 gives 1. Equal identities give 0.
TEST_F(SameRadioTest, FirstDifference) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::uint8_t>> changes;  // identity offset, value
        int result;
    };
    const Case cases[] = {
        {"same radio", {}, 0},
        {"another serial number only", {{9, '9'}}, 5},
        {"firmware", {{15, 0x22}, {0, 'X'}}, 4},
        {"codeplug version", {{13, 14}, {15, 0x22}}, 3},
        {"model index", {{11, 0x03}, {13, 14}}, 2},
        {"product line and serial number", {{12, '2'}, {3, 'Q'}}, 1},
        {"scramble and checksum bytes are not compared", {{16, 0x55}, {18, 0x00}}, 0},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so changes do not add up from case to case.
        fixtures::Image radio = image_;
        for (const auto& [offset, value] : c.changes) {
            radio[offset] = value;
        }
        StartSim(radio);
        const LinkStepSettings before = BlockLink.StepSettings();
        EXPECT_EQ(CurrentRadio->memory().CompareRadioIdentity(2), c.result) << c.name;
        const LinkStepSettings after = BlockLink.StepSettings();
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << c.name;
        // Every read ran at 1200 baud with no stop, speed switch or reset.
        for (const auto& f : sim_->Frames()) {
            // Byte 1 of a frame is its opcode, and 0x79 is the one a read command carries.
            EXPECT_EQ(f.bytes[1], 0x79) << c.name;
            EXPECT_EQ(f.lineBaud, 1200) << c.name;
        }
        sim_.reset();
    }
    // A difference is reported by the return value alone, without a box.
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(SameRadioTest, LinkFailureIs99AndRestoresTheLink) {
    radiosim::Faults faults;
    faults.silentAfterFrames = 2;  // serial number and model index, then nothing
    StartSim(image_, faults);
    // The third read gets no answer and has to run into the timeout, so a short one keeps the test
    // quick. BlockLink outlives this test, which is why 4.0 is set again right after the call.
    BlockLink.receiveTimeout = 0.3;
    const LinkStepSettings before = BlockLink.StepSettings();
    EXPECT_EQ(CurrentRadio->memory().CompareRadioIdentity(2), 99);
    BlockLink.receiveTimeout = 4.0;
    const LinkStepSettings after = BlockLink.StepSettings();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(boxes_, std::vector<std::string>{"Error : Radio is not active."});

    ::setenv("VESKAR_COM2", (dir_ / "absent").c_str(), 1);
    // Drops the first failure's caption so the next check sees only its own. The port path now
    // names a file that does not exist, which gives the same result 99 but another message.
    boxes_.clear();
    EXPECT_EQ(CurrentRadio->memory().CompareRadioIdentity(2), 99);
    EXPECT_EQ(boxes_, std::vector<std::string>{"Error : Communication Port"});
}

}  // namespace
}  // namespace quendal
