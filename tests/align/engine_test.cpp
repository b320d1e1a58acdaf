// The engine linked in, for what the exports do not show: the library-wide BandIndex after a
// test frequency load, ServiceLink's step settings around every operation, and a radio that
// stops answering (with a short receive time-out).
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "codeplug/library_settings.h"
#include "link/links.h"
#include "platform/memhost.h"
#include "platform/msgbox.h"
#include "radio_sim.h"
#include "radios/library.h"
#include "sample_codeplug.h"
#include "service_memory.h"

namespace quendal {
namespace {

constexpr int kPort = 2;
// Address of the byte that LoadFreq reads to pick its band. The tests write it in the simulator's
// memory instead of building a new image for each band.
constexpr std::uint16_t kBandCode = 0x2D8E;

// Compares field by field, so a field added to LinkStepSettings has to be added here too, or a
// change to it would go unnoticed.
bool SameSettings(const LinkStepSettings& a, const LinkStepSettings& b) {
    return a.dataBaudRate == b.dataBaudRate && a.skipStop == b.skipStop &&
           a.skipSpeedSwitch == b.skipSpeedSwitch && a.skipFinalReset == b.skipFinalReset &&
           a.skipFirstReset == b.skipFirstReset;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep test processes that run side by side out
        // of each other's directories.
        dir_ = std::filesystem::temp_directory_path() /
               ("align-engine-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        previousHost_ = platform::SetControlHost(&host_);
        // Each message box is answered with OK at once, so a failing link operation does not wait
        // for a user.
        previousBoxes_ = platform::SetMessageBoxHandler(
            [](const platform::MessageBoxRequest&) { return platform::kIdOk; });
        image_ = fixtures::BuildSample({}).image;
        // The first ten bytes are the serial number that CloneTuning compares. With a known '0' in
        // each, changing one byte to 'X' is sure to give a different radio.
        for (int i = 0; i < 10; ++i) {
            image_[i] = '0';
        }
        radiosim::Options options;
        options.linkPath = (dir_ / "com").string();
        sim_ = std::make_unique<radiosim::RadioSim>(options);
        sim_->LoadImage(image_);
        radiosim::InstallServiceMemory(*sim_);
        // The port path put into the environment below comes from the running simulator, so the
        // start has to succeed first. If it fails, the test body is not run.
        ASSERT_TRUE(sim_->Start());
        ::setenv("VESKAR_COM2", sim_->PortPath().c_str(), 1);
        savedSettings_ = ServiceLink.StepSettings();
        // No radio is read in these tests, so the product line is set by hand. Without it the
        // engine would leave out its line-dependent steps.
        TheAlignmentEngine.SetProductLine('3');
    }
    void TearDown() override {
        // The simulator goes before the directory, because its link path lies in dir_.
        sim_.reset();
        ServiceLink.SetStepSettings(savedSettings_);
        // The test of the silent radio shortens this time-out, and the saved step settings do not
        // bring it back.
        ServiceLink.receiveTimeout = 4.0;
        TheAlignmentEngine.SetProductLine(255);
        platform::SetControlHost(previousHost_);
        platform::SetMessageBoxHandler(previousBoxes_);
        ::unsetenv("VESKAR_COM2");
        // The overload with an error code does not throw, so a directory that cannot be removed
        // does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void SetBandCode(std::uint8_t code) { sim_->SetMemory(kBandCode, std::array{code}); }

    std::filesystem::path dir_;
    fixtures::Image image_{};
    std::unique_ptr<radiosim::RadioSim> sim_;
    LinkStepSettings savedSettings_{};

private:
    platform::MemoryControlHost host_;
    platform::ControlHost* previousHost_ = nullptr;
    platform::MessageBoxHandler previousBoxes_;
};

// Codes 0 and 99 stand for codes without a band of their own: both end in band 2, the same as
// codes 21 and 25.
TEST_F(EngineTest, LoadFreqSetsTheLibraryBandOfTheBandCode) {
    const std::pair<std::uint8_t, std::int16_t> rows[] = {
        {21, 2}, {22, 4},  {23, 1}, {24, 5}, {25, 2}, {26, 6}, {27, 1},
        {28, 9}, {29, 10}, {30, 5}, {31, 6}, {0, 2},  {99, 2}};
    for (const auto& [code, band] : rows) {
        SCOPED_TRACE(int{code});
        SetBandCode(code);
        // No row expects 7, so a LoadFreq that left BandIndex alone could not pass.
        BandIndex = 7;
        EXPECT_EQ(TheAlignmentEngine.LoadFreq(kPort, 0), kLinkOk);
        EXPECT_EQ(BandIndex, band);
    }
    // A band code that could not be read changes nothing.
    sim_->SetFaults({.wrongReplyOpcode = true});
    // The last row left 2 here, which is also the band of an unknown code. Starting from 7 tells
    // "unchanged" apart from "fell back to band 2".
    BandIndex = 7;
    EXPECT_EQ(TheAlignmentEngine.LoadFreq(kPort, 0), kLinkRadioFailure);
    EXPECT_EQ(BandIndex, 7);
}

TEST_F(EngineTest, EveryOperationLeavesTheLinkSettingsAsItFoundThem) {
    // Each value differs from what the engine needs inside an operation, so the loop shows both
    // that the settings are overridden and that they are put back.
    const LinkStepSettings odd{.dataBaudRate = 9600,
                               .skipStop = 0,
                               .skipSpeedSwitch = 0,
                               .skipFinalReset = 0,
                               .skipFirstReset = 0};
    std::array<std::uint8_t, kImageSize> archive{};
    std::copy(image_.begin(), image_.end(), archive.begin());
    std::array<std::uint8_t, kImageSize> foreign = archive;
    // A different first serial number byte makes the clone end early, which checks that the
    // settings are restored on that path as well.
    foreign[0] = 'X';
    std::uint8_t value = 0;
    const std::pair<const char*, std::function<int()>> operations[] = {
        {"SetBinValue", [&] { return TheAlignmentEngine.SetBinValue(kPort, 3, 9); }},
        {"ReadWarpValue", [&] { return TheAlignmentEngine.ReadWarpValue(kPort, value); }},
        {"SetRemoteDown", [&] { return TheAlignmentEngine.SetRemoteDown(kPort); }},
        {"CloneTuning", [&] { return TheAlignmentEngine.CloneTuning(kPort, archive); }},
        {"CloneTuning mismatch", [&] { return TheAlignmentEngine.CloneTuning(kPort, foreign); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        ServiceLink.SetStepSettings(odd);
        sim_->ClearFrames();
        // The result is not checked, since the mismatching clone is not meant to succeed. Only the
        // settings and the frames matter here.
        operation();
        EXPECT_TRUE(SameSettings(ServiceLink.StepSettings(), odd));
        // Forced inside: no reset, no speed switch, everything at 1200 baud.
        for (const radiosim::ReceivedFrame& frame : sim_->Frames()) {
            EXPECT_NE(frame.Opcode(), 0x23);
            EXPECT_NE(frame.Opcode(), 0x2E);
            EXPECT_EQ(frame.lineBaud, 1200);
        }
    }
}

TEST_F(EngineTest, ARadioThatStopsAnsweringGivesTheRadioOrBoxFailure) {
    // Each missing reply costs a full time-out, so a short one keeps the test quick.
    ServiceLink.receiveTimeout = 0.3;
    sim_->SetFaults({.radioSilent = true});
    EXPECT_EQ(TheAlignmentEngine.SetBiasValue(kPort, 1), kLinkRadioFailure);
    EXPECT_EQ(TheAlignmentEngine.LinkStatus(), kLinkRadioFailure);
    EXPECT_EQ(TheAlignmentEngine.TogglePtt(kPort, true), kLinkRadioFailure);
    EXPECT_FALSE(sim_->State().keyed);

    // This is a fresh set of faults: the box itself is silent now, and the status changes from the
    // radio failure to the interface failure.
    sim_->SetFaults({.silentBox = true});
    std::uint8_t bias = 0xEE;
    EXPECT_EQ(TheAlignmentEngine.ReadBiasValue(kPort, bias), kLinkInterfaceFailure);
    // The marker value is still there, so a failed read does not touch the caller's byte.
    EXPECT_EQ(bias, 0xEE);
    EXPECT_TRUE(SameSettings(ServiceLink.StepSettings(), savedSettings_));
}

}  // namespace
}  // namespace quendal
