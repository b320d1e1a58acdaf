// The receiver's alignment windows: Write resets the radio, waits two whole seconds of the pause
// clock and sends the remote-down command; the unload's write does neither; the receive
// window's values, options and report.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "print_capture.h"
#include "service/receiver_windows.h"
#include "service/service_window.h"
#include "service_window_fixture.h"
#include "shell/main_window.h"
#include "shell/shared_state.h"
#include "shell/utility.h"

namespace service_test {
namespace {

using veskar::ReceiveLevelsWindow;
using veskar::ServiceWindow;
using veskar::SquelchWindow;

// kYes and kNo are the button results a Windows message box gives for Yes and No. A test puts them
// in answers before the action that raises the question.
constexpr int kYes = 6;
constexpr int kNo = 7;

constexpr std::uint16_t kRemoteControl = 0xF140;  // the service memory's remote-control byte
constexpr std::uint8_t kRemoteStart = 0xFF;
constexpr std::uint8_t kRemoteDown = 0xF7;  // bit 3 cleared
// One byte carries two settings: the microphone code in bits 0-1 and the deviation code in bits
// 5-6. 0x42 is microphone 2 with deviation code 2, and 0x21 is microphone 1 with deviation code 1.
// A write of one setting has to keep the bits of the other.
constexpr std::uint16_t kMicrophoneAndDeviation = 0x2DBB;
constexpr std::uint16_t kVolume = 0x2DC4;
constexpr std::uint16_t kRepeaterGain = 0x2DB8;
// These index the loaded codeplug's record, not the radio's memory. Both match the radio addresses
// above with a base of 0x2DBA: 0x2DBA + 1 = 0x2DBB and 0x2DBA + 10 = 0x2DC4.
constexpr int kRecordMicrophoneAndDeviation = 1;  // radio-wide record offsets
constexpr int kRecordVolume = 10;

using shell_test::kNotSaved;
constexpr const char* kUnwritten = "Information has not been saved!";

// The squelch byte moves with the kind of radio. In a repeater 0x2DB3 holds the warp value, so
// using the mobile's address there would test the wrong setting. Kinds other than Repeater get the
// mobile's address.
std::uint16_t SquelchAddress(RadioKind kind) {
    return kind == RadioKind::Repeater ? 0x2DB4 : 0x2DB3;
}

const char* KindName(RadioKind kind) {
    return kind == RadioKind::Repeater ? "Repeater" : "Mobile";
}

// The index of the first frame of the opcode, if any.
std::optional<std::size_t> FirstOf(const std::vector<radiosim::ReceivedFrame>& frames,
                                   std::uint8_t opcode) {
    // The result is a position in the vector passed in, so callers compare it with, or use it to
    // index, that same snapshot and not a later Frames() call.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].Opcode() == opcode) {
            return i;
        }
    }
    return std::nullopt;
}

std::size_t CountOf(const std::vector<radiosim::ReceivedFrame>& frames, std::uint8_t opcode) {
    std::size_t count = 0;
    for (const radiosim::ReceivedFrame& frame : frames) {
        count += frame.Opcode() == opcode ? 1 : 0;
    }
    return count;
}

// True if a memory write to the address stands before position end, which is itself excluded. With
// the reset's index as end, this proves that the write went out ahead of the reset. The frame's
// own address must be equal; a write that starts lower and runs across the address does not count.
bool WritesTo(const std::vector<radiosim::ReceivedFrame>& frames, std::size_t end,
              std::uint16_t address) {
    for (std::size_t i = 0; i < end && i < frames.size(); ++i) {
        if (frames[i].Opcode() == kMemoryWrite && frames[i].Address() == address) {
            return true;
        }
    }
    return false;
}

// The real pause clock for the life of the object; the test's clock afterwards.
class RealPauseClock {
public:
    // An empty clock selects the real one, and SetPauseClock hands back the clock it replaced,
    // which the destructor puts back even when an assertion leaves the scope early.
    RealPauseClock() : saved_(veskar::SetPauseClock({})) {}
    ~RealPauseClock() { veskar::SetPauseClock(saved_); }
    // A copy would restore the saved clock a second time, possibly while another object still
    // needs the real one.
    RealPauseClock(const RealPauseClock&) = delete;
    RealPauseClock& operator=(const RealPauseClock&) = delete;

private:
    veskar::DayClock saved_;
};

// The window under test and the change a technician makes before Write: squelch 12.5 kHz one
// step up from 4 (the byte 0x4C becomes 0x5C), receive microphone gain " 6 dB" (code 3).
enum class Receiver { Squelch, Receive };

const char* ReceiverName(Receiver receiver) {
    return receiver == Receiver::Squelch ? "Squelch" : "Receive";
}

class ReceiverTest : public ServiceWindowTest {
protected:
    // Reads a radio of the kind, opens the window, reads its values and makes the change.
    ServiceWindow& ReadAndChange(Receiver receiver, RadioKind kind) {
        veskar::bCodeplugSaved = true;  // a receive write before marked the data unsaved
        if (receiver == Receiver::Squelch) {
            // The 12.5 kHz level is the upper half of the byte, so 0x4C reads as 4. The lower
            // half, C, is not touched by the change and must come through the write as it was.
            ReadServiceRadio(kind, {{SquelchAddress(kind), 0x4C}});
            auto& window = OpenService<SquelchWindow>(kSquelchWindow);
            Click(window.cmdRead);
            Focus(window.hsbRelative12);
            PressKey(window.hsbRelative12, Qt::Key_Right);
            EXPECT_EQ(window.lblRelative12.Text(), "5");
            EXPECT_TRUE(window.cmdWrite.Enabled());
            // Forgetting the frames of the read makes the indices in the tests start with the
            // traffic of the write or the unload.
            ClearFrames();
            return window;
        }
        // Microphone code 1 becomes 3 while bit 5, the deviation code, stays set: 0x21 turns into
        // 0x23.
        ReadServiceRadio(kind, {{kMicrophoneAndDeviation, 0x21}, {kVolume, 100}});
        auto& window = OpenService<ReceiveLevelsWindow>(kReceiveWindow);
        Click(window.cmdRead);
        Click(window.optGain[3]);
        EXPECT_TRUE(window.optGain[3].Value());
        EXPECT_TRUE(window.cmdWrite.Enabled());
        ClearFrames();
        return window;
    }

    // The address the change is written to and the byte it leaves there.
    static std::uint16_t ChangedAddress(Receiver receiver, RadioKind kind) {
        return receiver == Receiver::Squelch ? SquelchAddress(kind) : kMicrophoneAndDeviation;
    }
    static std::uint8_t ChangedByte(Receiver receiver) {
        return receiver == Receiver::Squelch ? 0x5C : 0x23;
    }
};

// Write with the fast pause clock: per reading of the clock, its whole second (mod 60) and the
// number of frames the radio had received by then.
struct ClockReading {
    int second;
    std::size_t frames;
};

struct WriteCase {
    Receiver receiver;
    RadioKind kind;
    int startSecond;  // the clock's second when the Write starts
};

// GoogleTest needs unique names made of letters, digits and underscores, hence the joined form
// such as SquelchRepeaterAt58.
std::string WriteCaseName(const testing::TestParamInfo<WriteCase>& info) {
    return std::string(ReceiverName(info.param.receiver)) + KindName(info.param.kind) + "At" +
           std::to_string(info.param.startSecond);
}

class ReceiverWrite : public ReceiverTest, public testing::WithParamInterface<WriteCase> {};

// Logs the frame count at each reading of the pause clock, then finds the pause in that log: it
// starts at the first reading after the reset and must end at the reading that is two seconds on,
// with no frame received in between.
TEST_P(ReceiverWrite, WritesResetsThenSendsRemoteDownAfterTwoWholeSeconds) {
    const WriteCase& c = GetParam();
    ServiceWindow& window = ReadAndChange(c.receiver, c.kind);

    std::vector<ClockReading> readings;
    onClockRead = [this, &readings] {
        readings.push_back({static_cast<int>(clockNow) % 60, Frames().size()});
    };
    // The half second starts the Write in the middle of a second, so the first change of second
    // comes after half a second. With startSecond 58 the clock stands at 6058.5, which reads as
    // second 58.
    clockNow = 6000.5 + c.startSecond;  // 6000 is a whole number of minutes
    Click(window.cmdWrite);
    // The callback holds a reference to the local readings, so it must be gone before this test
    // returns. Clearing it here also keeps later clock readings out of the log.
    onClockRead = {};

    EXPECT_EQ(StatusCode(), "SERVICE");
    EXPECT_FALSE(window.cmdWrite.Enabled());
    const std::vector<radiosim::ReceivedFrame> frames = Frames();
    const std::optional<std::size_t> reset = FirstOf(frames, kResetFrame);
    ASSERT_TRUE(reset.has_value());
    EXPECT_EQ(CountOf(frames, kResetFrame), 1U);
    // The write first.
    EXPECT_TRUE(WritesTo(frames, *reset, ChangedAddress(c.receiver, c.kind)));
    EXPECT_EQ(RadioByte(ChangedAddress(c.receiver, c.kind)), ChangedByte(c.receiver));
    // Changing 0x4C to 0x5C alone would move the sum by 0x10, so a sum of 0 shows that the write
    // kept the block balanced.
    EXPECT_EQ(AlignmentSum(), 0);
    EXPECT_EQ(RadioWideSum(), 0);

    // The first reading once the reset was received starts the pause.
    std::size_t start = 0;
    // frames is a count and *reset an index, so the reset has arrived once the count is greater
    // than the index. With the reset at index 3, the first reading that saw 4 frames starts the
    // pause.
    while (start < readings.size() && readings[start].frames <= *reset) {
        ++start;
    }
    ASSERT_LT(start, readings.size()) << "the clock was not read after the reset";
    EXPECT_EQ(readings[start].second, c.startSecond);
    // Adding 60 before the remainder carries the difference over the minute: from second 59 to
    // second 1 it is (1 - 59 + 60) % 60 = 2. This holds for pauses shorter than a minute.
    const auto advance = [&](std::size_t i) {
        return (readings[i].second - readings[start].second + 60) % 60;
    };
    std::size_t end = start;
    while (end < readings.size() && advance(end) < 2) {
        EXPECT_EQ(readings[end].frames, *reset + 1)
            << "a frame followed the reset at second " << readings[end].second;
        ++end;
    }
    ASSERT_LT(end, readings.size()) << "the pause did not see two whole seconds pass";
    EXPECT_EQ(advance(end), 2);
    // Even at the last reading the reset is still the newest frame, so the remote-down command can
    // follow only after the pause has ended.
    EXPECT_EQ(readings[end].frames, *reset + 1);
    // The pause ends at the reading that saw two seconds pass.
    EXPECT_EQ(end, readings.size() - 1);

    // Both kinds of radio go through the same pause, but the command is for the repeater alone. In
    // a mobile the remote-control byte must keep its starting value.
    if (c.kind == RadioKind::Repeater) {
        EXPECT_GT(frames.size(), *reset + 1);
        EXPECT_EQ(RadioByte(kRemoteControl), kRemoteDown);
    } else {
        EXPECT_EQ(frames.size(), *reset + 1) << "a mobile is sent nothing after the reset";
        EXPECT_EQ(RadioByte(kRemoteControl), kRemoteStart);
    }
}

// The start seconds cover the turn of the minute: 20 does not cross it, 58 crosses it at the
// second step (58, 59, 0) and 59 at the first (59, 0, 1). A pause that compared plain second
// numbers would fail on the last two.
constexpr WriteCase kWriteCases[] = {
    {Receiver::Squelch, RadioKind::Repeater, 20}, {Receiver::Squelch, RadioKind::Repeater, 58},
    {Receiver::Squelch, RadioKind::Repeater, 59}, {Receiver::Squelch, RadioKind::Mobile, 20},
    {Receiver::Squelch, RadioKind::Mobile, 58},   {Receiver::Squelch, RadioKind::Mobile, 59},
    {Receiver::Receive, RadioKind::Repeater, 20}, {Receiver::Receive, RadioKind::Repeater, 58},
    {Receiver::Receive, RadioKind::Repeater, 59}, {Receiver::Receive, RadioKind::Mobile, 20},
    {Receiver::Receive, RadioKind::Mobile, 58},   {Receiver::Receive, RadioKind::Mobile, 59},
};

INSTANTIATE_TEST_SUITE_P(Receivers, ReceiverWrite, testing::ValuesIn(kWriteCases), WriteCaseName);

class ReceiverPause : public ReceiverTest {};

TEST_F(ReceiverPause, RemoteDownFollowsTheResetByOneToTwoSecondsOfRealTime) {
    ServiceWindow& window = ReadAndChange(Receiver::Squelch, RadioKind::Repeater);
    {
        // The object needs a name: an unnamed temporary would put the test's clock back before the
        // click. The block ends the real clock's use as soon as the Write is done.
        const RealPauseClock real;
        Click(window.cmdWrite);
    }
    const std::vector<radiosim::ReceivedFrame> frames = Frames();
    const std::optional<std::size_t> reset = FirstOf(frames, kResetFrame);
    ASSERT_TRUE(reset.has_value());
    ASSERT_GT(frames.size(), *reset + 1);
    const std::chrono::duration<double> pause = frames[*reset + 1].arrival - frames[*reset].arrival;
    EXPECT_GE(pause.count(), 0.9);
    EXPECT_LE(pause.count(), 2.5);
    EXPECT_EQ(RadioByte(kRemoteControl), kRemoteDown);
}

class ReceiverUnload : public ReceiverTest {};

// Yes at the unload's question writes the values shown, then the unload resets the radio once:
// no pause, no remote-down command.
TEST_F(ReceiverUnload, YesWritesThenResetsWithoutPauseOrRemoteDown) {
    const struct {
        const char* name;
        bool controlMenu;
    } closes[] = {{"Close", false}, {"control menu", true}};
    for (const Receiver receiver : {Receiver::Squelch, Receiver::Receive}) {
        for (const auto& close : closes) {
            SCOPED_TRACE(std::string(ReceiverName(receiver)) + ", " + close.name);
            ServiceWindow& window = ReadAndChange(receiver, RadioKind::Repeater);
            boxes.clear();
            answers = {kYes};
            // The pause works by reading the clock, so an unchanged count of readings shows that
            // the unload did not wait.
            const int readsBefore = clockReads;
            if (close.controlMenu) {
                window.close();
                Settle();
            } else {
                Click(window.cmdClose);
            }

            ASSERT_EQ(boxes.size(), 1U);
            // The prompt goes on after this sentence, so the check is that the text starts with
            // it.
            EXPECT_EQ(boxes[0].text.rfind(kUnwritten, 0), 0U) << boxes[0].text;
            EXPECT_FALSE(IsLoaded(receiver == Receiver::Squelch ? kSquelchWindow : kReceiveWindow));
            const std::vector<radiosim::ReceivedFrame> frames = Frames();
            const std::optional<std::size_t> reset = FirstOf(frames, kResetFrame);
            ASSERT_TRUE(reset.has_value());
            EXPECT_TRUE(WritesTo(frames, *reset, ChangedAddress(receiver, RadioKind::Repeater)));
            EXPECT_EQ(RadioByte(ChangedAddress(receiver, RadioKind::Repeater)),
                      ChangedByte(receiver));
            // The first reset is also the last frame, which proves at once that there is a single
            // reset and that no remote-down command came after it.
            EXPECT_EQ(*reset, frames.size() - 1) << "nothing follows the reset";
            EXPECT_EQ(RadioByte(kRemoteControl), kRemoteStart);
            EXPECT_EQ(clockReads, readsBefore) << "no pause";
        }
    }
}

// The Write has already reset the radio, yet closing a window that was read resets it again. No
// question is asked, since the written values no longer count as changed.
TEST_F(ReceiverUnload, CloseAfterWriteResetsTheRadioASecondTime) {
    for (const Receiver receiver : {Receiver::Squelch, Receiver::Receive}) {
        SCOPED_TRACE(ReceiverName(receiver));
        ServiceWindow& window = ReadAndChange(receiver, RadioKind::Repeater);
        Click(window.cmdWrite);
        // This count includes the remote-down traffic of the Write, so exactly one more frame
        // after Close means a reset and nothing else.
        const std::size_t afterWrite = Frames().size();
        EXPECT_EQ(CountOf(Frames(), kResetFrame), 1U);
        boxes.clear();
        Click(window.cmdClose);

        EXPECT_TRUE(boxes.empty());
        const std::vector<radiosim::ReceivedFrame> frames = Frames();
        EXPECT_EQ(CountOf(frames, kResetFrame), 2U);
        ASSERT_EQ(frames.size(), afterWrite + 1);
        EXPECT_EQ(frames.back().Opcode(), kResetFrame);
    }
}

class ReceiveSaved : public ReceiverTest {};

// The order matters: the save sets bCodeplugSaved, and the later Write must clear it again because
// it changes the loaded codeplug as well as the radio.
TEST_F(ReceiveSaved, AWriteAfterASaveMakesExitAsk) {
    ReadServiceRadio(RadioKind::Mobile, {{kMicrophoneAndDeviation, 0x21}, {kVolume, 100}});
    SaveArchiveFromMenu(archives / "SAVED.ARC");
    ASSERT_TRUE(veskar::bCodeplugSaved);
    auto& window = OpenService<ReceiveLevelsWindow>(kReceiveWindow);
    Click(window.cmdRead);
    Focus(window.hsbVolume);
    // Page Up moves the volume by 10, from 100 to the 110 expected in the record below.
    PressKey(window.hsbVolume, Qt::Key_PageUp);
    Click(window.optGain[3]);
    Click(window.cmdWrite);
    ASSERT_EQ(StatusCode(), "SERVICE");

    // The loaded codeplug's radio-wide record took the values.
    EXPECT_EQ(RadioWideByte(kRecordVolume), 110);
    // The mask 0x63 keeps the microphone bits 0-1 and the deviation bits 5-6, the two settings
    // this window shows. The other bits of the byte are left out of the comparison.
    EXPECT_EQ(RadioWideByte(kRecordMicrophoneAndDeviation) & 0x63, 0x23);
    EXPECT_FALSE(veskar::bCodeplugSaved);
    boxes.clear();
    // No at the unsaved question keeps the program running, so ends must stay empty.
    answers = {kNo};
    veskar::frmMainMen().mnuExit.Click();
    Settle();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, kNotSaved);
    EXPECT_TRUE(ends.empty());
}

// The receive window for a mobile and a repeater: what Read shows, what Write sends, the report
// and Initialize.
struct ReceiveCase {
    const char* name;
    RadioKind kind;
    RadioBytes bytes;
    bool gainShown;
    // A mobile's bar stays at 0 although the byte in its memory is 0x13, because the gain is not
    // read for that kind.
    int gain;  // the repeater gain bar after Read
    const char* volume;
    // The index is the deviation code less one: code 2 in 0x42 selects optDev 1, and code 0 in
    // 0x03 selects nothing.
    int deviation;   // the selected optDev, -1 for none
    int microphone;  // the selected optGain
    int newMicrophone;
    // The new microphone code joined with the unchanged deviation bits: 0x42 with code 0 gives
    // 0x40, and 0x03 with code 1 gives 0x01.
    std::uint8_t writtenMicrophoneAndDeviation;
    // Write sends what the bar holds, so a volume of 250 read from the radio goes back as 245, the
    // bar's upper end, even though the user never moved it.
    std::uint8_t writtenVolume;
    // For a mobile this must equal the byte before the Write, showing that the hidden gain is not
    // written as 0.
    std::uint8_t gainByteAfter;  // 0x2DB8 after Write
    Lines body;
};

class ReceiveLevels : public ReceiverTest {};

TEST_F(ReceiveLevels, ReadWritePrintAndInitialize) {
    const ReceiveCase cases[] = {
        {"mobile: volume 250, deviation code 0, the gain byte not its own",
         RadioKind::Mobile,
         {{kVolume, 250}, {kMicrophoneAndDeviation, 0x03}, {kRepeaterGain, 0x13}},
         false,
         0,
         "245",
         -1,
         3,
         1,
         0x01,
         245,
         0x13,
         {"", "Maximum Volume Level:  245 ", "", "", "Microphone Gain:  0 dB", ""}},
        {"repeater",
         RadioKind::Repeater,
         {{kVolume, 200}, {kMicrophoneAndDeviation, 0x42}, {kRepeaterGain, 20}},
         true,
         20,
         "200",
         1,
         2,
         0,
         0x40,
         200,
         20,
         {"", "Maximum Volume Level:  200 ", "", "Repeater Gain Level:  20 ", "",
          "QY Deviation: MEDIUM", "", "Microphone Gain: -3 dB", ""}},
    };
    for (const ReceiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        veskar::bCodeplugSaved = true;
        ReadServiceRadio(c.kind, c.bytes);
        auto& window = OpenService<ReceiveLevelsWindow>(kReceiveWindow);
        EXPECT_EQ(window.fraRepeaterGain.Visible(), c.gainShown);
        Click(window.cmdRead);

        EXPECT_EQ(window.hsbRepeaterGain.Value(), c.gain);
        EXPECT_EQ(window.lblVolume.Text(), c.volume);
        // Comparing every option with the index also proves that no second one is selected. With
        // -1 no index matches, so all must be off.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(window.optDev[i].Value(), i == c.deviation) << "optDev " << i;
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(window.optGain[i].Value(), i == c.microphone) << "optGain " << i;
        }

        Click(window.optGain[c.newMicrophone]);
        Click(window.cmdWrite);
        EXPECT_EQ(StatusCode(), "SERVICE");
        EXPECT_EQ(RadioByte(kMicrophoneAndDeviation), c.writtenMicrophoneAndDeviation);
        EXPECT_EQ(RadioByte(kVolume), c.writtenVolume);
        EXPECT_EQ(RadioByte(kRepeaterGain), c.gainByteAfter);
        EXPECT_EQ(AlignmentSum(), 0);
        EXPECT_EQ(RadioWideSum(), 0);

        {
            // The capture has to be in place before Print is clicked and to last until the report
            // has been read back.
            testsupport::PrintCapture capture{"receive.pdf"};
            Click(window.cmdPrint);
            EXPECT_EQ(ReportBody("Receive Level Set Adjustments Report"), c.body);
        }

        // Taken before Initialize because the gain label, unlike the volume label, keeps its text
        // through it. The volume goes back to "***".
        const std::string gainLabel = window.lblRepeaterGain.Text();
        Command(kReceiveWindow.command);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(window.optDev[i].Value()) << "optDev " << i;
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(window.optGain[i].Value()) << "optGain " << i;
        }
        EXPECT_EQ(window.lblVolume.Text(), "***");
        EXPECT_EQ(window.lblRepeaterGain.Text(), gainLabel);
        if (c.gainShown) {
            EXPECT_EQ(gainLabel, std::to_string(c.gain));
        }
        EXPECT_TRUE(window.cmdRead.Enabled());
        // Closing here lets the next case open the window anew for its own kind of radio.
        Click(window.cmdClose);
    }
}

}  // namespace
}  // namespace service_test
