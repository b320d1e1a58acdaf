// The alignment windows when the radio changes, fails or is left: a window never writes one
// radio's values into another, never shows a failed call as success and never leaves the
// transmitter keyed or a trial value in the radio.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "service/deviation_calibration_window.h"
#include "service/power_calibration_window.h"
#include "service/relative_value_window.h"
#include "service_memory.h"
#include "service_window_fixture.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/program_end.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"

namespace service_test {
namespace {

using veskar::DeviationAdjustmentWindow;
using veskar::DeviationCalibrationWindow;
using veskar::FrequencyWarpWindow;
using veskar::PowerCalibrationWindow;
using veskar::TransmitterWindow;

constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr const char* kUnsavedPrompt = "Information has not been saved!";
constexpr const char* kCommunicationsFailed = "Radio Communications Failed.";

// The first power bin's byte; its sample value is 0x40 (64).
constexpr std::uint16_t kLowBin0 = 0x2D93;
constexpr std::uint8_t kSampleLowBin0 = 0x40;

struct Box {
    std::string caption;
    std::string text;
    bool operator==(const Box&) const = default;
};

std::vector<Box> BoxesOf(const std::vector<platform::MessageBoxRequest>& requests) {
    std::vector<Box> shown;
    for (const platform::MessageBoxRequest& request : requests) {
        shown.push_back({request.caption, request.text});
    }
    return shown;
}

bool MemoryWriteInAlignment(const radiosim::ReceivedFrame& frame) {
    return frame.Opcode() == kMemoryWrite && frame.Address() >= kAlignment &&
           frame.Address() < kAlignment + kAlignmentSize;
}

class ServiceFailures : public ServiceWindowTest {
protected:
    // A Get/Save read of a radio in service. A radio read leaves the codeplug unsaved: the one
    // read before is given up here without the prompt that would refuse the read.
    void ReadRadio(RadioKind kind, const RadioBytes& bytes = {}) {
        veskar::bCodeplugSaved = true;
        veskar::SetStatusCode(" ");
        boxes.clear();
        ReadServiceRadio(kind, bytes);
        EXPECT_TRUE(boxes.empty());
    }

    // A mobile read, the power window opened and read, and low bin 0 raised from 64 to 74 with
    // Page Up so that Write is enabled; the frames so far forgotten.
    PowerCalibrationWindow& PowerWindowWithChange() {
        ReadRadio(RadioKind::Mobile);
        auto& power = OpenService<PowerCalibrationWindow>(kPowerWindow);
        Click(power.cmdRead);
        Focus(power.vsbLow(0));
        PressKey(power.vsbLow(0), Qt::Key_PageUp);
        EXPECT_EQ(power.lblLow(0).Text(), "74");
        EXPECT_TRUE(power.cmdWrite.Enabled());
        ClearFrames();
        boxes.clear();
        return power;
    }

    // The window's control-menu close; false when it stayed loaded.
    static bool CloseFromControlMenu(toolkit::Window& window) {
        const bool closed = window.close();
        Settle();
        return closed;
    }

    // Only Read, Close and Help usable, nothing shown.
    static void ExpectFresh(const TransmitterWindow& window) {
        EXPECT_FALSE(window.ValuesRead());
        EXPECT_FALSE(window.Transmitting());
        EXPECT_TRUE(window.cmdRead.Enabled());
        EXPECT_TRUE(window.cmdClose.Enabled());
        EXPECT_FALSE(window.cmdWrite.Enabled());
        EXPECT_FALSE(window.cmdTransmit.Enabled());
        EXPECT_FALSE(window.cmdPrint.Enabled());
        EXPECT_EQ(window.cmdTransmit.Text(), "&Off");
        EXPECT_EQ(window.lblFreq.Text(), "***.***");
    }
    static void ExpectFresh(const PowerCalibrationWindow& power) {
        ExpectFresh(static_cast<const TransmitterWindow&>(power));
        for (int i = 0; i < PowerCalibrationWindow::kBins; ++i) {
            EXPECT_EQ(power.lblLow(i).Text(), "***") << "low " << i;
            EXPECT_EQ(power.lblHigh(i).Text(), "***") << "high " << i;
            EXPECT_FALSE(power.vsbLow(i).Enabled()) << "low " << i;
            EXPECT_FALSE(power.OptBinHigh[i].Enabled()) << "high " << i;
        }
    }

    // Keyed: only Transmit usable, its caption "&On".
    static void ExpectKeyedControls(const PowerCalibrationWindow& power) {
        EXPECT_TRUE(power.Transmitting());
        EXPECT_EQ(power.cmdTransmit.Text(), "&On");
        EXPECT_TRUE(power.cmdTransmit.Enabled());
        const toolkit::Control* const disabled[] = {&power.cmdRead,   &power.cmdWrite,
                                                    &power.cmdClose,  &power.cmdPrint,
                                                    &power.vsbLow(0), &power.OptBinLow[0]};
        for (std::size_t i = 0; i < std::size(disabled); ++i) {
            EXPECT_FALSE(disabled[i]->Enabled()) << "control " << i;
        }
    }

    static void ExpectCommunicationsFailed() {
        EXPECT_EQ(StatusCode(), "ERROR");
        EXPECT_EQ(StatusText(), kCommunicationsFailed);
    }

    bool Prompted() const {
        return std::any_of(boxes.begin(), boxes.end(), [](const auto& box) {
            return box.text.find(kUnsavedPrompt) != std::string::npos;
        });
    }

    // Position of the first frame matching, or the frame count.
    std::size_t FirstFrame(const std::function<bool(const radiosim::ReceivedFrame&)>& match) {
        const std::vector<radiosim::ReceivedFrame> frames = Frames();
        return static_cast<std::size_t>(
            std::find_if(frames.begin(), frames.end(),
                         [&](const auto& frame) { return frame.checksumOk && match(frame); }) -
            frames.begin());
    }
    std::size_t LastFrame(const std::function<bool(const radiosim::ReceivedFrame&)>& match) {
        const std::vector<radiosim::ReceivedFrame> frames = Frames();
        std::size_t last = frames.size();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (frames[i].checksumOk && match(frames[i])) {
                last = i;
            }
        }
        return last;
    }
    static bool IsDeKey(const radiosim::ReceivedFrame& frame) {
        return frame.Opcode() == kKeyFrame && !frame.Data().empty() && frame.Data()[0] == kKeyOff;
    }
    static bool IsReset(const radiosim::ReceivedFrame& frame) {
        return frame.Opcode() == kResetFrame;
    }
};

// A Get/Save read of another radio and an archive load each return the window to its fresh
// state before anything is sent: the first radio's values are not offered for the second.
TEST_F(ServiceFailures, RadioReadAndArchiveLoadLeaveTheWindowFreshWithoutWriting) {
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"Get/Save read of a second radio",
         [this] {
             StartRadio(ServiceImage(RadioKind::Mobile, {{kLowBin0, 0x20}}));
             radiosim::InstallServiceMemory(radio.sim());
             // The codeplug read first is given up.
             answers = {kYes};
             PressRead();
             EXPECT_EQ(StatusCode(), "READ");
         }},
        {"archive load",
         [this] {
             veskar::sArchivePath = archives.string();
             LoadImage(ServiceImage(RadioKind::Mobile, {{kLowBin0, 0x20}}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PowerCalibrationWindow& power = PowerWindowWithChange();
        c.change();
        ExpectFresh(power);
        EXPECT_FALSE(Prompted());
        // The radio on the line now was not written.
        EXPECT_TRUE(FramesOf(kKeyFrame).empty());
        for (const radiosim::ReceivedFrame& frame : Frames()) {
            EXPECT_FALSE(MemoryWriteInAlignment(frame)) << std::hex << frame.Address();
        }
        EXPECT_NE(RadioByte(kLowBin0), 74);
        Click(power.cmdClose);
        ASSERT_FALSE(IsLoaded(kPowerWindow));
    }
}

// A Read that fails shows the boxes of the failing call only, then "ERROR" and status 35 with
// the beep, and leaves the window fresh: nothing read can be written later.
TEST_F(ServiceFailures, FailedReadStopsAtTheFailingCallAndLeavesTheWindowFresh) {
    const struct {
        const char* name;
        // Breaks the link; the boxes of one call of the export that then fails first.
        std::function<std::vector<Box>()> fail;
        bool radioLeft;
    } cases[] = {
        {"no radio",
         [this] {
             radio.Stop();
             boxes.clear();
             veskar::ServiceBuffer bins{};
             EXPECT_NE(veskar::ReadBinValues(veskar::CommPort, bins.data()), 0);
             return BoxesOf(boxes);
         },
         false},
        {"radio silent after the read export",
         [this] {
             // The frames the read export needs, counted on a healthy radio.
             ClearFrames();
             veskar::ServiceBuffer bins{};
             EXPECT_EQ(veskar::ReadBinValues(veskar::CommPort, bins.data()), 0);
             const auto exportFrames = static_cast<int>(Frames().size());
             radio.sim().SetFaults({.radioSilent = true});
             boxes.clear();
             std::array<char, 16> text{};
             EXPECT_NE(veskar::GetFreqStr(veskar::CommPort, 0, text.data()), 0);
             const std::vector<Box> reference = BoxesOf(boxes);
             radio.sim().SetFaults({.silentAfterFrames = exportFrames});
             ClearFrames();
             return reference;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadRadio(RadioKind::Mobile);
        auto& power = OpenService<PowerCalibrationWindow>(kPowerWindow);
        const std::vector<Box> expected = c.fail();
        ASSERT_FALSE(expected.empty());
        boxes.clear();
        beeps = 0;
        Click(power.cmdRead);
        EXPECT_EQ(BoxesOf(boxes), expected);
        ExpectCommunicationsFailed();
        EXPECT_EQ(beeps, 2);  // the Read's own and the failure's
        ExpectFresh(power);
        if (c.radioLeft) {
            // Nothing after the failing call: no test mode, no test channel.
            EXPECT_TRUE(FramesOf(kWorkingWrite).empty());
            // Close resets the radio the Read stopped, and writes nothing.
            radio.sim().SetFaults({});
            boxes.clear();
            Click(power.cmdClose);
            EXPECT_TRUE(boxes.empty());
            EXPECT_FALSE(FramesOf(kResetFrame).empty());
            EXPECT_TRUE(FramesOf(kMemoryWrite).empty());
            EXPECT_FALSE(IsLoaded(kPowerWindow));
        } else {
            EXPECT_FALSE(power.cmdWrite.Enabled());
            power.UnloadWindow();
            Settle();
        }
    }
}

// A de-key that fails leaves the window keyed, so the next Transmit sends the saved value back
// and de-keys.
TEST_F(ServiceFailures, FailedDeKeyStaysKeyedUntilTheNextTransmitDeKeys) {
    PowerCalibrationWindow& power = PowerWindowWithChange();
    Click(power.cmdTransmit);
    ASSERT_TRUE(Keyed());
    EXPECT_EQ(RadioByte(kLowBin0), 74);

    radio.sim().SetFaults({.radioSilent = true});
    ClearFrames();
    Click(power.cmdTransmit);
    ExpectKeyedControls(power);
    ExpectCommunicationsFailed();
    // The de-key frame went out although the saved value failed.
    EXPECT_EQ(KeyFrameData(), Bytes{kKeyOff});
    EXPECT_TRUE(Keyed());  // the silent radio did not act on it

    radio.sim().SetFaults({});
    ClearFrames();
    boxes.clear();
    Click(power.cmdTransmit);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(Keyed());
    EXPECT_EQ(RadioByte(kLowBin0), kSampleLowBin0);
    EXPECT_EQ(AlignmentSum(), 0);
    EXPECT_EQ(KeyFrameData(), Bytes{kKeyOff});
    EXPECT_LT(FirstFrame(MemoryWriteInAlignment), FirstFrame(IsDeKey));
    // Back in the read state, Write enabled as before keying.
    EXPECT_FALSE(power.Transmitting());
    EXPECT_EQ(power.cmdTransmit.Text(), "&Off");
    EXPECT_EQ(StatusCode(), "SERVICE");
    EXPECT_FALSE(power.cmdRead.Enabled());
    EXPECT_TRUE(power.cmdWrite.Enabled());
    EXPECT_TRUE(power.cmdClose.Enabled());
    EXPECT_TRUE(power.cmdPrint.Enabled());
    EXPECT_TRUE(power.vsbLow(0).Enabled());
    EXPECT_EQ(power.lblLow(0).Text(), "74");
}

// Leaving a keyed window in any way de-keys it first, with the saved value back in the radio.
TEST_F(ServiceFailures, InitializeCloseAndExitWhileKeyedDeKeyFirst) {
    const struct {
        const char* name;
        std::function<void()> leave;
        bool unloads;
        bool fresh;
    } cases[] = {
        {"Initialize through the command", [] { Command(kPowerWindow.command); }, false, true},
        {"control-menu close",
         [this] {
             // The unwritten values' question comes after the de-key.
             bool keyedAtPrompt = true;
             onBox = [&, this](const platform::MessageBoxRequest&) { keyedAtPrompt = Keyed(); };
             answers = {kNo};
             EXPECT_TRUE(CloseFromControlMenu(veskar::Forms().Get(kPowerWindow.name)));
             onBox = nullptr;
             EXPECT_TRUE(Prompted());
             EXPECT_FALSE(keyedAtPrompt);
         },
         true, false},
        {"File > Exit",
         [this] {
             veskar::bCodeplugSaved = true;
             // What the radio had heard when the program would have ended.
             bool keyedAtEnd = true;
             Bytes keyFramesAtEnd;
             const veskar::EndProgramHook fixtureHook =
                 veskar::SetEndProgramHook([&, this](int code) {
                     keyedAtEnd = Keyed();
                     keyFramesAtEnd = KeyFrameData();
                     ends.push_back(code);
                 });
             veskar::frmMainMen().mnuExit.Click();
             veskar::SetEndProgramHook(fixtureHook);
             EXPECT_EQ(ends, std::vector<int>{0});
             EXPECT_FALSE(keyedAtEnd);
             EXPECT_EQ(keyFramesAtEnd, Bytes{kKeyOff});
         },
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ends.clear();
        PowerCalibrationWindow& power = PowerWindowWithChange();
        Click(power.cmdTransmit);
        ASSERT_TRUE(Keyed());
        ClearFrames();
        c.leave();
        EXPECT_FALSE(Keyed());
        EXPECT_EQ(KeyFrameData(), Bytes{kKeyOff});
        EXPECT_EQ(RadioByte(kLowBin0), kSampleLowBin0);
        // The saved value, then the de-key frame, before anything else.
        const std::size_t deKey = FirstFrame(IsDeKey);
        EXPECT_LT(LastFrame(MemoryWriteInAlignment), deKey);
        EXPECT_LT(deKey, Frames().size());
        EXPECT_LT(deKey, FirstFrame(IsReset));
        EXPECT_EQ(IsLoaded(kPowerWindow), !c.unloads);
        if (c.unloads) {
            EXPECT_FALSE(FramesOf(kResetFrame).empty());
            continue;
        }
        EXPECT_FALSE(power.Transmitting());
        if (c.fresh) {
            ExpectFresh(power);
        }
        power.UnloadWindow();
        Settle();
    }
}

// The unload's question about unwritten values: Yes writes them before the reset, No only
// resets; a window with no Read since its Initialize sends nothing at all.
TEST_F(ServiceFailures, CloseWritesOnYesBeforeTheResetAndSendsNothingWithoutARead) {
    const struct {
        const char* name;
        bool read;
        bool initializeAfterRead;
        int answer;
        bool prompted;
        bool written;
        bool reset;
    } cases[] = {
        {"changed, Yes", true, false, kYes, true, true, true},
        {"changed, No", true, false, kNo, true, false, true},
        {"read, then Initialize", true, true, kYes, false, false, false},
        {"never read", false, false, kYes, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PowerCalibrationWindow* power = nullptr;
        if (c.read) {
            power = &PowerWindowWithChange();
            if (c.initializeAfterRead) {
                Command(kPowerWindow.command);
            }
        } else {
            ReadRadio(RadioKind::Mobile);
            power = &OpenService<PowerCalibrationWindow>(kPowerWindow);
        }
        ClearFrames();
        boxes.clear();
        answers = {c.answer};
        Click(power->cmdClose);
        EXPECT_FALSE(IsLoaded(kPowerWindow));
        EXPECT_EQ(Prompted(), c.prompted);
        EXPECT_EQ(boxes.size(), c.prompted ? 1U : 0U);
        EXPECT_EQ(RadioByte(kLowBin0), c.written ? 74 : kSampleLowBin0);
        EXPECT_EQ(AlignmentSum(), 0);
        EXPECT_EQ(FramesOf(kResetFrame).empty(), !c.reset);
        EXPECT_TRUE(FramesOf(kKeyFrame).empty());
        if (c.written) {
            EXPECT_EQ(StatusCode(), "BELMOR");
            EXPECT_LT(LastFrame(MemoryWriteInAlignment), FirstFrame(IsReset));
        } else {
            EXPECT_TRUE(FramesOf(kMemoryWrite).empty());
        }
        if (!c.read || c.initializeAfterRead) {
            EXPECT_TRUE(Frames().empty());
        }
    }
}

// The power window stays loaded across radio reads: set up for a repeater, it takes a mobile's
// caption and bar tops again at its next Initialize.
TEST_F(ServiceFailures, PowerWindowUsedForARepeaterTakesAMobilesBinsAfterInitialize) {
    ReadRadio(RadioKind::Repeater);
    auto& power = OpenService<PowerCalibrationWindow>(kPowerWindow);
    EXPECT_EQ(power.Text(), "Fine Transmit Power Adjustment");
    EXPECT_EQ(power.vsbLow(0).Min(), 127);
    Click(power.cmdRead);
    ASSERT_EQ(StatusCode(), "SERVICE");

    ReadRadio(RadioKind::Mobile, {{kLowBin0, 200}});
    ASSERT_TRUE(IsLoaded(kPowerWindow));
    Command(kPowerWindow.command);
    EXPECT_EQ(power.Text(), "Transmit Power Calibration");
    for (int i = 0; i < PowerCalibrationWindow::kBins; ++i) {
        EXPECT_EQ(power.vsbLow(i).Min(), 249) << i;
        EXPECT_EQ(power.vsbHigh(i).Min(), 249) << i;
    }
    Click(power.cmdRead);
    EXPECT_EQ(StatusCode(), "SERVICE");
    EXPECT_EQ(power.vsbLow(0).Value(), 200);
    EXPECT_EQ(power.lblLow(0).Text(), "200");
}

// Values the bars cannot hold are shown at the nearer end; de-keying gives the radio its own
// byte back.
TEST_F(ServiceFailures, ValuesOutsideTheBarShownAtTheNearerEndAndRestoredOnDeKey) {
    const struct {
        const char* name;
        RadioKind kind;
        RadioBytes bytes;
        ServiceWindowName window;
        std::uint16_t address;
        std::uint8_t read;
        int shown;
        const toolkit::ScrollBar& (*bar)(TransmitterWindow&);
        const toolkit::Label& (*label)(TransmitterWindow&);
    } cases[] = {
        // Limit 63 - max(3, 1) = 60.
        {"deviation bin above the limit",
         RadioKind::Mobile,
         {{0x2DA4, 0x30}, {0x2DA5, 0x10}, {0x2DA6, 62}},
         kDeviationCalibrationWindow,
         0x2DA6,
         62,
         60,
         [](TransmitterWindow& w) -> const toolkit::ScrollBar& {
             return static_cast<DeviationCalibrationWindow&>(w).vsbBin(0);
         },
         [](TransmitterWindow& w) -> const toolkit::Label& {
             return static_cast<DeviationCalibrationWindow&>(w).lblBin(0);
         }},
        // Limit max(5, 3) = 5.
        {"deviation adjustment below the limit",
         RadioKind::Mobile,
         {{0x2DA4, 0x05}, {0x2DA5, 0x03}, {0x2DAE, 2}},
         kDeviationAdjustmentWindow,
         0x2DAE,
         2,
         5,
         [](TransmitterWindow& w) -> const toolkit::ScrollBar& {
             return static_cast<DeviationAdjustmentWindow&>(w).hsbRelative;
         },
         [](TransmitterWindow& w) -> const toolkit::Label& {
             return static_cast<DeviationAdjustmentWindow&>(w).lblRelative;
         }},
        // Shown 215 - 230, below the bar's 0.
        {"repeater warp byte above 215",
         RadioKind::Repeater,
         {{0x2DB3, 230}},
         kWarpWindow,
         0x2DB3,
         230,
         0,
         [](TransmitterWindow& w) -> const toolkit::ScrollBar& {
             return static_cast<FrequencyWarpWindow&>(w).hsbRelative;
         },
         [](TransmitterWindow& w) -> const toolkit::Label& {
             return static_cast<FrequencyWarpWindow&>(w).lblRelative;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadRadio(c.kind, c.bytes);
        auto& window = OpenService<TransmitterWindow>(c.window);
        Click(window.cmdRead);
        ASSERT_EQ(StatusCode(), "SERVICE");
        EXPECT_EQ(c.bar(window).Value(), c.shown);
        EXPECT_EQ(c.label(window).Text(), std::to_string(c.shown));
        EXPECT_FALSE(window.cmdWrite.Enabled());
        Click(window.cmdTransmit);
        ASSERT_TRUE(Keyed());
        EXPECT_NE(RadioByte(c.address), c.read);  // the value shown under trial
        Click(window.cmdTransmit);
        EXPECT_FALSE(Keyed());
        EXPECT_EQ(StatusCode(), "SERVICE");
        EXPECT_EQ(RadioByte(c.address), c.read);
        EXPECT_EQ(AlignmentSum(), 0);
        window.UnloadWindow();
        Settle();
    }
}

// The limit of a read is applied before its values: a bin above the last read's limit but
// within the new one is shown as read.
TEST_F(ServiceFailures, DeviationBinWithinTheNewLimitShownAsRead) {
    // Limit 63 - 7 = 56, bin 0 at it.
    ReadRadio(RadioKind::Mobile, {{0x2DA4, 0x70}, {0x2DA5, 0x10}, {0x2DA6, 56}});
    auto& window = OpenService<DeviationCalibrationWindow>(kDeviationCalibrationWindow);
    Click(window.cmdRead);
    ASSERT_EQ(StatusCode(), "SERVICE");
    EXPECT_EQ(window.vsbBin(0).Min(), 56);
    EXPECT_EQ(window.lblBin(0).Text(), "56");

    // Limit 63 - 1 = 62, bin 0 above the last limit.
    const std::uint8_t limitInput[] = {0x10};
    const std::uint8_t bin[] = {60};
    radio.sim().SetMemory(0x2DA4, limitInput);
    radio.sim().SetMemory(0x2DA6, bin);
    Command(kDeviationCalibrationWindow.command);
    Click(window.cmdRead);
    ASSERT_EQ(StatusCode(), "SERVICE");
    EXPECT_EQ(window.vsbBin(0).Min(), 62);
    EXPECT_EQ(window.vsbBin(0).Value(), 60);
    EXPECT_EQ(window.lblBin(0).Text(), "60");
    EXPECT_EQ(window.SavedBin[0], 60);
}

}  // namespace
}  // namespace service_test
