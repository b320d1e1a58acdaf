// The values each alignment window reads, tries and writes, for the radios of both product
// lines: mobiles and portables (line A, test buffer at 0xF200) and repeaters (line B, test
// buffer at 0xF240, power and coarse values stored bit-reversed in 7 bits).
#include <gtest/gtest.h>

#include <algorithm>

#include <QTest>

#include "print_capture.h"
#include "service/coarse_power_window.h"
#include "service/deviation_calibration_window.h"
#include "service/power_calibration_window.h"
#include "service/receiver_windows.h"
#include "service/relative_value_window.h"
#include "service_window_fixture.h"
#include "toolkit/printer.h"

namespace service_test {
namespace {

using veskar::CoarsePowerWindow;
using veskar::DeviationAdjustmentWindow;
using veskar::DeviationCalibrationWindow;
using veskar::FrequencyWarpWindow;
using veskar::PowerBiasWindow;
using veskar::PowerCalibrationWindow;
using veskar::ReceiveLevelsWindow;
using veskar::ServiceWindow;
using veskar::SquelchWindow;
using veskar::TransmitterWindow;

using Options = toolkit::ControlArray<toolkit::OptionButton>;

// The two buffers lie 0x40 apart. ChannelByteOf picks between them, so a test names the radio kind
// and not an address.
constexpr std::uint16_t kTestBufferA = 0xF200;
constexpr std::uint16_t kTestBufferB = 0xF240;
// Bit 7 selects high power and the low bits select the test channel: 0x03 and 0x83 are the same
// frequency, 460.200, at low and at high power.
constexpr std::uint16_t kChannelByte = 11;  // high-power bit and tuning code of the test mode
// Lies outside 0 to 255, so no byte read from the radio can equal it. The rows that carry it
// belong to windows that are no TransmitterWindow, and the tests skip the comparison for those.
constexpr int kNotChecked = -1;

// Mobiles and portables share the first branch. The results are 0xF20B for them and 0xF24B for a
// repeater.
std::uint16_t ChannelByteOf(RadioKind kind) {
    return (kind == RadioKind::Repeater ? kTestBufferB : kTestBufferA) + kChannelByte;
}

// Casting a reference throws std::bad_cast when the window is of another class. A table row that
// pairs a window name with the wrong class therefore ends as a failed test and does not go on with
// a null pointer.
template <class Window>
Window& As(ServiceWindow& window) {
    return dynamic_cast<Window&>(window);
}

// The caption of the selected button of the group, "none" when none is.
std::string SelectedOf(const Options& options) {
    // Goes by the indices the array reports, not by 0 to n - 1. The first selected button ends the
    // search, so two selected buttons would not show up here.
    for (const int index : options.Indices()) {
        if (options[index].Value()) {
            return options[index].Text();
        }
    }
    return "none";
}

// The value bars of the bins run upside down: Min is at the top and holds the largest value, for
// example 249 above a bottom of 5. The text therefore states the upper limit that the window set
// from the radio's data.
std::string Top(const toolkit::ScrollBar& bar) {
    return "top " + std::to_string(bar.Min());
}

// On a horizontal bar Min is the left end, so this text states the lower limit, for example "left
// 5".
std::string Left(const toolkit::ScrollBar& bar) {
    return "left " + std::to_string(bar.Min());
}

// The index of the first frame writing `value` at `address` into the radio's memory, -1 when
// none does.
int WriteIndex(const std::vector<radiosim::ReceivedFrame>& frames, std::uint16_t address,
               std::uint8_t value) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const radiosim::ReceivedFrame& frame = frames[i];
        // Frames with a bad checksum do not count as sent. The address test keeps the offset
        // computed below from going under zero, where it would wrap to a huge unsigned number.
        if (!frame.checksumOk || frame.Opcode() != kMemoryWrite || address < frame.Address()) {
            continue;
        }
        const Bytes data = frame.Data();
        // One frame may carry a run of bytes, so the address is looked up inside the frame's data
        // and need not be the address the frame starts at.
        const std::size_t at = address - frame.Address();
        // Both the place and the value must match. A frame that writes another value to the
        // address is passed over, which lets the callers tell the trial value from the restored
        // one.
        if (at < data.size() && data[at] == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The index of the first key frame with the data byte, -1 when none has it.
int KeyIndex(const std::vector<radiosim::ReceivedFrame>& frames, std::uint8_t data) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const radiosim::ReceivedFrame& frame = frames[i];
        // The data must be exactly this one byte. A longer key frame that merely starts with it
        // does not match.
        if (frame.checksumOk && frame.Opcode() == kKeyFrame && frame.Data() == Bytes{data}) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The lines printed after the title and its rule of 76 minus signs. (The head before the title
// carries the time of printing.)
Lines BodyAfterTitle(const std::string& title) {
    const Lines& sent = toolkit::Printer::Instance().SentLines();
    const auto at = std::find(sent.begin(), sent.end(), title);
    // The order of the three tests matters: the title must be found before the line after it may
    // be looked at, and that line must exist before it is read.
    if (at == sent.end() || at + 1 == sent.end() || *(at + 1) != std::string(76, '-')) {
        // A missing title fails the test but still returns the whole report, so the comparison in
        // the caller prints what was really sent.
        ADD_FAILURE() << "no \"" << title << "\" with its rule in the report";
        return sent;
    }
    return Lines(at + 2, sent.end());
}

// Shared base of the parameterized suites below. Each of them starts from a window that has been
// opened and has read its values, and adds only its own table and checks.
class ServiceValuesTest : public ServiceWindowTest {
protected:
    // The radio is read before the window's command is given, and the window's own Read comes
    // last. Only the addresses in `bytes` are set by the row; the others keep the sample's
    // content, so the expected reports contain sample values too.
    ServiceWindow& OpenAndRead(RadioKind kind, const RadioBytes& bytes,
                               const ServiceWindowName& name) {
        ReadServiceRadio(kind, bytes);
        Command(name.command);
        ServiceWindow& window = veskar::Forms().Get<ServiceWindow>(name.name);
        Click(window.cmdRead);
        // These are EXPECT and not ASSERT because the function returns a reference: GoogleTest's
        // ASSERT macros return without a value and compile only in void functions.
        EXPECT_EQ(StatusCode(), "SERVICE");
        EXPECT_TRUE(window.ValuesRead());
        return window;
    }
};

// Read and Print

struct ReadCase {
    const char* name;
    RadioKind kind;
    ServiceWindowName window;
    RadioBytes bytes;
    // A plain function pointer, which a lambda without captures converts to. It collects what the
    // window displays as text, so one comparison covers labels, bar limits and selected buttons.
    Lines (*shown)(ServiceWindow&);
    Lines expected;
    // Also says which class the window must have: the test demands a TransmitterWindow exactly
    // when this is not nullptr.
    const char* frequency;  // lblFreq after Read; nullptr: the window has none
    // An int, so that it can hold kNotChecked beside the byte values.
    int channelByte;        // test buffer byte 11 after Read
    const char* title;
    Lines report;  // after the report head
};

// The windows with bins start on channel 0 (450.000, byte 0x00), the windows with a single or
// coarse value on channel 3 (460.200, byte 0x03). Receiver windows have neither. Rows for both
// product lines pin down the different addresses and codings of the same value.
const ReadCase kReadCases[] = {
    {"PowerMobile",
     RadioKind::Mobile,
     kPowerWindow,
     {{0x2D93, 0}, {0x2D94, 100}, {0x2D9B, 250}},
     [](ServiceWindow& w) {
         // The three bytes cover both limits and the middle: 0 is shown as 5, 250 as 249, and 100
         // stays. High 7 is a sample byte, the sixteenth from 0x2D93: 0x40 + 3 * 15 = 109.
         auto& p = As<PowerCalibrationWindow>(w);
         return Lines{p.Text(),
                      p.lblLow(0).Text(),
                      p.lblLow(1).Text(),
                      p.lblHigh(0).Text(),
                      p.lblHigh(7).Text(),
                      Top(p.vsbHigh(0)),
                      SelectedOf(p.OptBinLow),
                      SelectedOf(p.OptBinHigh)};
     },
     {"Transmit Power Calibration", "5", "100", "249", "109", "top 249", "Low 0", "none"},
     "450.000",
     0x00,
     "Transmit Power Calibration Report",
     {"", "  Point  Low   High     Point     Low     High",
      "    0    005    249       4       076      100",
      "    1    100    091       5       079      103",
      "    2    070    094       6       082      106",
      "    3    073    097       7       085      109"}},
    // Stored 0x13 is the 7-bit reversal of 100; the other bins are the sample's bytes
    // 0x40 + 3 i read through the same reversal.
    {"PowerRepeater",
     RadioKind::Repeater,
     kPowerWindow,
     {{0x2D93, 0x13}},
     [](ServiceWindow& w) {
         // High 7 comes from the sample byte 0x40 + 3 * 15 = 0x6D, binary 1101101, which reversed
         // is 1011011 = 91. Seven bits hold at most 127, hence the top of the bar.
         auto& p = As<PowerCalibrationWindow>(w);
         return Lines{p.Text(), p.lblLow(0).Text(), p.lblHigh(7).Text(), Top(p.vsbLow(0)),
                      SelectedOf(p.OptBinLow)};
     },
     {"Fine Transmit Power Adjustment", "100", "91", "top 127", "Low 0"},
     "450.000",
     0x00,
     "Transmit Power Calibration Report",
     {"", "  Point  Low   High     Point     Low     High",
      "    0    100    013       4       025      019",
      "    1    097    109       5       121      115",
      "    2    049    061       6       037      043",
      "    3    073    067       7       085      091"}},
    // Stored 0x01 and 0x0C read as 64 and 24.
    {"CoarseRepeater",
     RadioKind::Repeater,
     kCoarseWindow,
     {{0x2DA3, 0x01}, {0x2DA4, 0x0C}},
     [](ServiceWindow& w) {
         // In seven bits 0x01 is 0000001, reversed 1000000 = 64, and 0x0C is 0001100, reversed
         // 0011000 = 24. Low is selected after Read, in step with the clear bit 7 of the channel
         // byte 0x03.
         auto& c = As<CoarsePowerWindow>(w);
         return Lines{c.lblLowPower.Text(), c.lblHighPower.Text(),
                      c.OptLow.Value() ? "Low" : (c.OptHigh.Value() ? "High" : "none")};
     },
     {"64", "24", "Low"},
     "460.200",
     0x03,
     "Coarse Transmit Power Adjustment Report",
     {"", "Low Power Relative Value:  64 ", "", "High Power Relative Value:  24 "}},
    // Limit inputs 0x3A and 0x15: limit 63 - 3.
    {"DeviationCalibrationMobile",
     RadioKind::Mobile,
     kDeviationCalibrationWindow,
     {{0x2DA4, 0x3A},
      {0x2DA5, 0x15},
      {0x2DA6, 0},
      {0x2DA7, 60},
      {0x2DA8, 12},
      {0x2DA9, 23},
      {0x2DAA, 34},
      {0x2DAB, 45},
      {0x2DAC, 56},
      {0x2DAD, 33}},
     [](ServiceWindow& w) {
         // The limit follows the larger high hex digit of the two inputs: 3 from 0x3A and 1 from
         // 0x15 give 63 - 3 = 60. Reading the tops of the first and the last bar shows that the
         // limit reaches both ends of the array.
         auto& d = As<DeviationCalibrationWindow>(w);
         return Lines{d.lblBin(0).Text(), d.lblBin(1).Text(), d.lblBin(7).Text(),
                      Top(d.vsbBin(0)),   Top(d.vsbBin(7)),   SelectedOf(d.OptBinDev)};
     },
     {"0", "60", "33", "top 60", "top 60", "Dev 0"},
     "450.000",
     0x00,
     "Transmit Deviation Calibration Report",
     {"", "  Point  Value     Point     Value", "    0     000        4        034",
      "    1     060        5        045", "    2     012        6        056",
      "    3     023        7        033"}},
    // Limit inputs 0x20 and 0x50: limit 63 - 5; the bins from 0x2DA7.
    {"DeviationCalibrationRepeater",
     RadioKind::Repeater,
     kDeviationCalibrationWindow,
     {{0x2DA5, 0x20},
      {0x2DA6, 0x50},
      {0x2DA7, 58},
      {0x2DA8, 1},
      {0x2DA9, 2},
      {0x2DAA, 3},
      {0x2DAB, 4},
      {0x2DAC, 5},
      {0x2DAD, 6},
      {0x2DAE, 7}},
     [](ServiceWindow& w) {
         // Here the high digits are 2 and 5, so the limit is 63 - 5 = 58. Bin 0 holds exactly 58
         // and must be shown unchanged. Inputs and bins lie one address above the mobile's.
         auto& d = As<DeviationCalibrationWindow>(w);
         return Lines{d.lblBin(0).Text(), d.lblBin(7).Text(), Top(d.vsbBin(3))};
     },
     {"58", "7", "top 58"},
     "450.000",
     0x00,
     "Transmit Deviation Calibration Report",
     {"", "  Point  Value     Point     Value", "    0     058        4        004",
      "    1     001        5        005", "    2     002        6        006",
      "    3     003        7        007"}},
    // Limit: the larger of bits 0-2 of 0x3A and 0x15.
    {"DeviationAdjustmentMobile",
     RadioKind::Mobile,
     kDeviationAdjustmentWindow,
     {{0x2DA4, 0x3A}, {0x2DA5, 0x15}, {0x2DAE, 17}},
     [](ServiceWindow& w) {
         // Bits 0-2 of 0x3A are 2 and those of 0x15 are 5, so the left end is 5. The deviation
         // calibration window takes its limit from the high digits of the same two bytes.
         auto& r = As<DeviationAdjustmentWindow>(w);
         return Lines{r.lblRelative.Text(), Left(r.hsbRelative)};
     },
     {"17", "left 5"},
     "460.200",
     0x03,
     "Transmit Deviation Adjustment Report",
     {"", "Relative Value:  17 ", ""}},
    // A limit of 3 makes 3 reachable below the design left end 4.
    {"DeviationAdjustmentRepeater",
     RadioKind::Repeater,
     kDeviationAdjustmentWindow,
     {{0x2DA5, 0x03}, {0x2DA6, 0x01}, {0x2DAF, 3}},
     [](ServiceWindow& w) {
         // The larger of 3 and 1 is 3, and the stored value is 3 as well, so it sits right on the
         // left end and must be shown as it is.
         auto& r = As<DeviationAdjustmentWindow>(w);
         return Lines{r.lblRelative.Text(), Left(r.hsbRelative)};
     },
     {"3", "left 3"},
     "460.200",
     0x03,
     "Transmit Deviation Adjustment Report",
     {"", "Relative Value:  3 ", ""}},
    // 0xE4: bit 7 set over the warp 100; shown 127 - 100.
    {"WarpMobile",
     RadioKind::Mobile,
     kWarpWindow,
     {{0x2DB2, 0xE4}},
     [](ServiceWindow& w) { return Lines{As<FrequencyWarpWindow>(w).lblRelative.Text()}; },
     {"27"},
     "460.200",
     0x03,
     "Transmit Frequency Warp Report",
     {"", "Relative Value:  27 ", ""}},
    {"WarpRepeater",
     RadioKind::Repeater,
     kWarpWindow,
     {{0x2DB3, 15}},
     [](ServiceWindow& w) { return Lines{As<FrequencyWarpWindow>(w).lblRelative.Text()}; },
     {"200"},
     "460.200",
     0x03,
     "Transmit Frequency Warp Report",
     {"", "Relative Value:  200 ", ""}},
    {"BiasPortable",
     RadioKind::Portable,
     kBiasWindow,
     {{0x2DA3, 255}},
     [](ServiceWindow& w) { return Lines{As<PowerBiasWindow>(w).lblRelative.Text()}; },
     {"255"},
     "460.200",
     0x03,
     "Power Bias Adjustment Report",
     {"", "Relative Value:  255 ", ""}},
    {"SquelchMobile",
     RadioKind::Mobile,
     kSquelchWindow,
     {{0x2DB3, 0x0F}},
     [](ServiceWindow& w) {
         // One byte holds both values: the high nibble is for 12.5 KHz, the low nibble for 25 KHz.
         // 0x0F gives 0 and 15, the two ends of the range.
         auto& s = As<SquelchWindow>(w);
         return Lines{s.lblRelative12.Text(), s.lblRelative25.Text()};
     },
     {"0", "15"},
     nullptr,
     kNotChecked,
     "Squelch Adjustment Report",
     {"", "12.5 KHz Relative Value:  0 ", "", "25 KHz Relative Value:  15 ", ""}},
    {"SquelchRepeater",
     RadioKind::Repeater,
     kSquelchWindow,
     {{0x2DB4, 0xC3}},
     [](ServiceWindow& w) {
         // 0xC3 splits into 12 and 3. Two different nibbles would show up a swap of the labels.
         auto& s = As<SquelchWindow>(w);
         return Lines{s.lblRelative12.Text(), s.lblRelative25.Text()};
     },
     {"12", "3"},
     nullptr,
     kNotChecked,
     "Squelch Adjustment Report",
     {"", "12.5 KHz Relative Value:  12 ", "", "25 KHz Relative Value:  3 ", ""}},
    // 0xFF: microphone code 3, deviation code 3.
    {"ReceiveMobile",
     RadioKind::Mobile,
     kReceiveWindow,
     {{0x2DBB, 0xFF}, {0x2DC4, 200}},
     [](ServiceWindow& w) {
         // The captions carry the position of the codes: " 6 dB" includes its leading space, and
         // the comparison is exact. The frame for the repeater gain must be hidden on a mobile.
         auto& r = As<ReceiveLevelsWindow>(w);
         return Lines{r.lblVolume.Text(), SelectedOf(r.optGain), SelectedOf(r.optDev),
                      r.fraRepeaterGain.Visible() ? "gain shown" : "gain hidden"};
     },
     {"200", " 6 dB", "High", "gain hidden"},
     nullptr,
     kNotChecked,
     "Receive Level Set Adjustments Report",
     {"", "Maximum Volume Level:  200 ", "", "QY Deviation: HIGH", "", "Microphone Gain:  6 dB",
      ""}},
    // 0x21: microphone code 1, deviation code 1.
    {"ReceiveRepeater",
     RadioKind::Repeater,
     kReceiveWindow,
     {{0x2DBB, 0x21}, {0x2DC4, 100}, {0x2DB8, 20}},
     [](ServiceWindow& w) {
         // The repeater adds its gain from 0x2DB8, which appears in the window and as an
         // additional line of the report.
         auto& r = As<ReceiveLevelsWindow>(w);
         return Lines{r.lblVolume.Text(), r.lblRepeaterGain.Text(), SelectedOf(r.optGain),
                      SelectedOf(r.optDev),
                      r.fraRepeaterGain.Visible() ? "gain shown" : "gain hidden"};
     },
     {"100", "20", " 0 dB", "Low", "gain shown"},
     nullptr,
     kNotChecked,
     "Receive Level Set Adjustments Report",
     {"", "Maximum Volume Level:  100 ", "", "Repeater Gain Level:  20 ", "", "QY Deviation: LOW",
      "", "Microphone Gain:  0 dB", ""}},
};

class ServiceValuesRead : public ServiceValuesTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ServiceValuesRead, ShowsTheValuesAndLoadsTheFirstTestChannel) {
    const ReadCase& c = GetParam();
    ServiceWindow& window = OpenAndRead(c.kind, c.bytes, c.window);
    EXPECT_EQ(c.shown(window), c.expected);
    // Read has been used, Write has nothing to save until the user changes a value, and Print has
    // values to show.
    EXPECT_FALSE(window.cmdRead.Enabled());
    EXPECT_FALSE(window.cmdWrite.Enabled());
    EXPECT_TRUE(window.cmdPrint.Enabled());
    auto* const transmitter = dynamic_cast<TransmitterWindow*>(&window);
    // An ASSERT, because the block below compares the label with c.frequency, which must not be
    // nullptr there. It also catches a transmitter window whose row names no frequency.
    ASSERT_EQ(transmitter != nullptr, c.frequency != nullptr);
    if (transmitter != nullptr) {
        EXPECT_EQ(transmitter->lblFreq.Text(), c.frequency);
        EXPECT_TRUE(transmitter->cmdTransmit.Enabled());
        // Checks the radio's side as well as the label: Read itself must have put the first test
        // channel into the buffer.
        EXPECT_EQ(RadioByte(ChannelByteOf(c.kind)), c.channelByte);
    }
    // Reading writes nothing into the radio's memory.
    EXPECT_TRUE(FramesOf(kMemoryWrite).empty());
}

TEST_P(ServiceValuesRead, PrintsTheValuesShown) {
    const ReadCase& c = GetParam();
    ServiceWindow& window = OpenAndRead(c.kind, c.bytes, c.window);
    // The capture is in place before Print is clicked and lives to the end of the test, past the
    // check that the PDF was written.
    testsupport::PrintCapture capture{"service.pdf"};
    Click(window.cmdPrint);
    EXPECT_TRUE(capture.PdfWritten());
    // Compares the complete remainder of the report, so an extra or missing blank line fails as
    // well as a wrong value.
    EXPECT_EQ(BodyAfterTitle(c.title), c.report);
}

// The row's name becomes part of the test name. GoogleTest requires these names to be unique
// within the suite and to consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, ServiceValuesRead, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                             return std::string(info.param.name);
                         });

// Test channels chosen with the option buttons

struct ChannelCase {
    const char* name;
    RadioKind kind;
    ServiceWindowName window;
    // Returns the button itself by reference, because the test clicks it and afterwards asks it
    // whether it is selected.
    toolkit::OptionButton& (*option)(ServiceWindow&);
    const char* frequency;  // lblFreq afterwards
    std::uint8_t channelByte;
    bool beeps;  // the selection beeps and ends with "SERVICE" and status 114
};

// The bin number is the channel number, and a high-power button adds bit 7: High 3 gives 0x80 + 3
// = 0x83, Low 3 gives 0x03, and both show 460.200.
const ChannelCase kChannelCases[] = {
    {"PowerHigh3", RadioKind::Mobile, kPowerWindow,
     [](ServiceWindow& w) -> toolkit::OptionButton& {
         return As<PowerCalibrationWindow>(w).OptBinHigh[3];
     },
     "460.200", 0x83, true},
    {"PowerLow3", RadioKind::Mobile, kPowerWindow,
     [](ServiceWindow& w) -> toolkit::OptionButton& {
         return As<PowerCalibrationWindow>(w).OptBinLow[3];
     },
     "460.200", 0x03, true},
    {"RepeaterPowerHigh6", RadioKind::Repeater, kPowerWindow,
     [](ServiceWindow& w) -> toolkit::OptionButton& {
         // Channel 6 with bit 7 set is 0x86. The byte is expected in the repeater's buffer, at
         // 0xF24B.
         return As<PowerCalibrationWindow>(w).OptBinHigh[6];
     },
     "471.000", 0x86, true},
    {"Dev5", RadioKind::Mobile, kDeviationCalibrationWindow,
     [](ServiceWindow& w) -> toolkit::OptionButton& {
         // Deviation bins have no high-power form, so bit 7 stays clear. This is the row where the
         // selection must leave beeps and status alone.
         return As<DeviationCalibrationWindow>(w).OptBinDev[5];
     },
     "467.400", 0x05, false},
    // Channel 11 is the high-power form of channel 3: the frequency text stays.
    {"CoarseHigh", RadioKind::Repeater, kCoarseWindow,
     [](ServiceWindow& w) -> toolkit::OptionButton& { return As<CoarsePowerWindow>(w).OptHigh; },
     "460.200", 0x83, true},
};

class ServiceValuesChannel : public ServiceValuesTest,
                             public testing::WithParamInterface<ChannelCase> {};

TEST_P(ServiceValuesChannel, SelectingLoadsTheTestChannel) {
    const ChannelCase& c = GetParam();
    ServiceWindow& window = OpenAndRead(c.kind, {}, c.window);
    // A marker text: if it is still there after the click, the selection did not touch the status
    // line. Without it an old "SERVICE" left by Read would pass for a new one.
    veskar::frmMainMen().lblStatusCode.SetText("before");
    // Opening and reading may beep too, so only the difference from here on is judged.
    const int beepsBefore = beeps;
    // Drops the frames of the opening and the Read, so the checks for empty lists below speak of
    // the click alone.
    ClearFrames();
    Click(c.option(window));
    EXPECT_TRUE(c.option(window).Value());
    EXPECT_EQ(As<TransmitterWindow>(window).lblFreq.Text(), c.frequency);
    // The channel byte has to change although no memory write may be seen below, so the test
    // channel travels in another kind of frame than the values do.
    EXPECT_EQ(RadioByte(ChannelByteOf(c.kind)), c.channelByte);
    if (c.beeps) {
        EXPECT_EQ(beeps - beepsBefore, 2);
        EXPECT_EQ(StatusCode(), "SERVICE");
    } else {
        EXPECT_EQ(beeps, beepsBefore);
        EXPECT_EQ(StatusCode(), "before");
    }
    // A selection neither writes a value nor keys.
    EXPECT_TRUE(FramesOf(kMemoryWrite).empty());
    EXPECT_TRUE(FramesOf(kKeyFrame).empty());
    // Choosing a channel is no change of a value, so there is still nothing to write.
    EXPECT_FALSE(window.cmdWrite.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Windows, ServiceValuesChannel, testing::ValuesIn(kChannelCases),
                         [](const testing::TestParamInfo<ChannelCase>& info) {
                             return std::string(info.param.name);
                         });

// A user's change, keying with the trial value and writing

// What the user moves: a bar (with a key, or a click on its arrow at the Max end when the key
// is Qt::Key_unknown) or an option button.
struct UserChange {
    toolkit::Control& (*control)(ServiceWindow&);
    // Has no effect when the control is an option button, which is always clicked. Such rows hold
    // Qt::Key_unknown.
    Qt::Key key;
};

struct TrialCase {
    const char* name;
    RadioKind kind;
    ServiceWindowName window;
    RadioBytes bytes;
    UserChange change;
    // After the change: what the window shows (the value's label, the bin or power level
    // selected), the test frequency and byte 11 of the test buffer (nullptr and kNotChecked in
    // the windows without).
    Lines (*shown)(ServiceWindow&);
    // The change must also move the selection to the bin it belongs to, so most transmitter rows
    // list the selected button beside the label.
    Lines shownAfterChange;
    const char* frequency;
    int channelByte;
    // The value's byte in the radio: as read, after one change and after a second (a
    // transmitter window's keying); 0 for the windows that do not key.
    std::uint16_t address;
    // The byte that the first de-keying sends back. It is the value the window holds after Read in
    // stored form, which can differ from the radio's byte: a power bin stored as 0 has 5 here.
    std::uint8_t read;
    std::uint8_t trial;
    // The byte after the same change is made once more, starting from the written value. Page keys
    // move by 10 and arrows by 1, as in 100, 90, 80 or 33, 34, 35.
    std::uint8_t secondTrial;
    // After Write following one change.
    RadioBytes written;
};

// A named function because this row's accessor is short enough to stand outside the table; its bin
// is stored at 0x2D9B + 5 = 0x2DA0.
toolkit::Control& PowerHigh5(ServiceWindow& w) {
    return As<PowerCalibrationWindow>(w).vsbHigh(5);
}

// Bytes are given as the radio stores them, labels as the user sees them, so each row also checks
// the conversion in the writing direction. `written` may name addresses the user did not touch, to
// show what Write sends or keeps beside the changed value.
const TrialCase kTrialCases[] = {
    // The toolkit's keys: Page Down moves toward the bottom (5). The bin read as 0 was shown
    // 5, and 5 is what Write sends for it.
    {"PowerMobile",
     RadioKind::Mobile,
     kPowerWindow,
     {{0x2D93, 0}, {0x2DA0, 100}},
     {PowerHigh5, Qt::Key_PageDown},
     [](ServiceWindow& w) {
         // Moving a high bar selects High 5 and clears the selection among the low buttons, which
         // Read had set to Low 0. The channel byte becomes 0x80 + 5 = 0x85.
         auto& p = As<PowerCalibrationWindow>(w);
         return Lines{p.lblHigh(5).Text(), SelectedOf(p.OptBinHigh), SelectedOf(p.OptBinLow)};
     },
     {"90", "High 5", "none"},
     "467.400",
     0x85,
     0x2DA0,
     100,
     90,
     80,
     {{0x2D93, 5}, {0x2DA0, 90}}},
    // A bin read as 0 is shown and saved as 5: de-keying sends 5.
    {"PowerMobileLimitedBin",
     RadioKind::Mobile,
     kPowerWindow,
     {{0x2D93, 0}},
     {[](ServiceWindow& w) -> toolkit::Control& { return As<PowerCalibrationWindow>(w).vsbLow(0); },
      Qt::Key_PageUp},
     [](ServiceWindow& w) {
         // The steps start from the shown 5 and not from the stored 0: 5 + 10 = 15, then 25.
         auto& p = As<PowerCalibrationWindow>(w);
         return Lines{p.lblLow(0).Text(), SelectedOf(p.OptBinLow)};
     },
     {"15", "Low 0"},
     "450.000",
     0x00,
     0x2D93,
     5,
     15,
     25,
     {{0x2D93, 15}}},
    // 100 stored as 0x13; 110 as 0x3B, 120 as 0x0F.
    {"PowerRepeater",
     RadioKind::Repeater,
     kPowerWindow,
     {{0x2D95, 0x13}},
     {[](ServiceWindow& w) -> toolkit::Control& { return As<PowerCalibrationWindow>(w).vsbLow(2); },
      Qt::Key_PageUp},
     [](ServiceWindow& w) {
         // Low bin 2 lies at 0x2D93 + 2. The step of 10 is made on the shown value and then
         // reversed: 110 is 1101110, stored as 0111011 = 0x3B.
         auto& p = As<PowerCalibrationWindow>(w);
         return Lines{p.lblLow(2).Text(), SelectedOf(p.OptBinLow)};
     },
     {"110", "Low 2"},
     "456.600",
     0x02,
     0x2D95,
     0x13,
     0x3B,
     0x0F,
     {{0x2D95, 0x3B}}},
    // High power 24 (stored 0x0C) to 14 (0x38) and 4 (0x10); the low value goes with it.
    {"CoarseRepeater",
     RadioKind::Repeater,
     kCoarseWindow,
     {{0x2DA3, 0x01}, {0x2DA4, 0x0C}},
     {[](ServiceWindow& w) -> toolkit::Control& { return As<CoarsePowerWindow>(w).hsbHighPower; },
      Qt::Key_PageDown},
     [](ServiceWindow& w) {
         // Read selects Low, and moving the high bar must switch to High, which turns the channel
         // byte from 0x03 into 0x83. 14 is 0001110, stored as 0111000 = 0x38.
         auto& c = As<CoarsePowerWindow>(w);
         return Lines{c.lblLowPower.Text(), c.lblHighPower.Text(),
                      c.OptHigh.Value() ? "High" : (c.OptLow.Value() ? "Low" : "none")};
     },
     {"64", "14", "High"},
     "460.200",
     0x83,
     0x2DA4,
     0x0C,
     0x38,
     0x10,
     {{0x2DA3, 0x01}, {0x2DA4, 0x38}}},
    // Right raises a vertical bar toward its top.
    {"DeviationCalibrationMobile",
     RadioKind::Mobile,
     kDeviationCalibrationWindow,
     {{0x2DA4, 0x3A}, {0x2DA5, 0x15}, {0x2DA6, 10}, {0x2DAD, 33}},
     {[](ServiceWindow& w) -> toolkit::Control& {
          return As<DeviationCalibrationWindow>(w).vsbBin(7);
      },
      Qt::Key_Right},
     [](ServiceWindow& w) {
         // Bin 7 of a mobile lies at 0x2DA6 + 7 = 0x2DAD. The step from 33 to 34 leads toward Min,
         // since the bar's top holds the limit 60.
         auto& d = As<DeviationCalibrationWindow>(w);
         return Lines{d.lblBin(7).Text(), SelectedOf(d.OptBinDev)};
     },
     {"34", "Dev 7"},
     "474.000",
     0x07,
     0x2DAD,
     33,
     34,
     35,
     {{0x2DA6, 10}, {0x2DAD, 34}}},
    {"DeviationCalibrationRepeater",
     RadioKind::Repeater,
     kDeviationCalibrationWindow,
     {{0x2DA5, 0x20}, {0x2DA6, 0x50}, {0x2DA9, 40}},
     {[](ServiceWindow& w) -> toolkit::Control& {
          return As<DeviationCalibrationWindow>(w).vsbBin(2);
      },
      Qt::Key_Down},
     [](ServiceWindow& w) {
         // A repeater's bins start at 0x2DA7, so bin 2 is 0x2DA9. Down lowers the value, 40 to 39.
         auto& d = As<DeviationCalibrationWindow>(w);
         return Lines{d.lblBin(2).Text(), SelectedOf(d.OptBinDev)};
     },
     {"39", "Dev 2"},
     "456.600",
     0x02,
     0x2DA9,
     40,
     39,
     38,
     {{0x2DA9, 39}}},
    // A click on the bar's right arrow.
    {"DeviationAdjustmentMobile",
     RadioKind::Mobile,
     kDeviationAdjustmentWindow,
     {{0x2DA4, 0x3A}, {0x2DA5, 0x15}, {0x2DAE, 17}},
     {[](ServiceWindow& w) -> toolkit::Control& {
          // Max is the right end of this horizontal bar, so its arrow raises the value by one: 17
          // to 18. This row covers the mouse, the other bar rows the keyboard.
          return As<DeviationAdjustmentWindow>(w).hsbRelative;
      },
      Qt::Key_unknown},
     [](ServiceWindow& w) { return Lines{As<DeviationAdjustmentWindow>(w).lblRelative.Text()}; },
     {"18"},
     "460.200",
     0x03,
     0x2DAE,
     17,
     18,
     19,
     {{0x2DAE, 18}}},
    {"DeviationAdjustmentRepeater",
     RadioKind::Repeater,
     kDeviationAdjustmentWindow,
     {{0x2DA5, 0x03}, {0x2DA6, 0x01}, {0x2DAF, 20}},
     {[](ServiceWindow& w) -> toolkit::Control& {
          return As<DeviationAdjustmentWindow>(w).hsbRelative;
      },
      Qt::Key_Left},
     [](ServiceWindow& w) { return Lines{As<DeviationAdjustmentWindow>(w).lblRelative.Text()}; },
     {"19"},
     "460.200",
     0x03,
     0x2DAF,
     20,
     19,
     18,
     {{0x2DAF, 19}}},
    // Shown 27, 37, 47: bytes 100, 90, 80 under the kept bit 7.
    {"WarpMobile",
     RadioKind::Mobile,
     kWarpWindow,
     {{0x2DB2, 0xE4}},
     {[](ServiceWindow& w) -> toolkit::Control& { return As<FrequencyWarpWindow>(w).hsbRelative; },
      Qt::Key_PageUp},
     [](ServiceWindow& w) { return Lines{As<FrequencyWarpWindow>(w).lblRelative.Text()}; },
     {"37"},
     "460.200",
     0x03,
     0x2DB2,
     0xE4,
     0xDA,
     0xD0,
     {{0x2DB2, 0xDA}}},
    // Shown 200, 201, 202: bytes 15, 14, 13; Write also puts the low nibble of 14 into bits 1-4
    // of the first warp register (0xE1 to 0xFD) and its high nibble into the second.
    {"WarpRepeater",
     RadioKind::Repeater,
     kWarpWindow,
     {{0x2DB3, 15}},
     {[](ServiceWindow& w) -> toolkit::Control& { return As<FrequencyWarpWindow>(w).hsbRelative; },
      Qt::Key_Right},
     [](ServiceWindow& w) { return Lines{As<FrequencyWarpWindow>(w).lblRelative.Text()}; },
     {"201"},
     "460.200",
     0x03,
     0x2DB3,
     15,
     14,
     13,
     {{0x2DB3, 14}, {0xF110, 0xFD}, {0xF111, 0x61}, {0xF130, 0x40}}},
    // The toolkit's keys: Page Up moves toward the left end.
    {"BiasPortable",
     RadioKind::Portable,
     kBiasWindow,
     {{0x2DA3, 100}},
     {[](ServiceWindow& w) -> toolkit::Control& { return As<PowerBiasWindow>(w).hsbRelative; },
      Qt::Key_PageUp},
     [](ServiceWindow& w) { return Lines{As<PowerBiasWindow>(w).lblRelative.Text()}; },
     {"90"},
     "460.200",
     0x03,
     0x2DA3,
     100,
     90,
     80,
     {{0x2DA3, 90}}},
    {"SquelchMobile",
     RadioKind::Mobile,
     kSquelchWindow,
     {{0x2DB3, 0xC3}},
     {[](ServiceWindow& w) -> toolkit::Control& { return As<SquelchWindow>(w).hsbRelative12; },
      Qt::Key_PageUp},
     [](ServiceWindow& w) {
         // 12 + 10 would not fit the nibble. The bar stops at 15, so Write stores 0xF3 and the 25
         // KHz value 3 in the low nibble stays.
         auto& s = As<SquelchWindow>(w);
         return Lines{s.lblRelative12.Text(), s.lblRelative25.Text()};
     },
     {"15", "3"},
     nullptr,
     kNotChecked,
     0,
     0,
     0,
     0,
     {{0x2DB3, 0xF3}}},
    {"SquelchRepeater",
     RadioKind::Repeater,
     kSquelchWindow,
     {{0x2DB4, 0xC3}},
     {[](ServiceWindow& w) -> toolkit::Control& { return As<SquelchWindow>(w).hsbRelative25; },
      Qt::Key_Right},
     [](ServiceWindow& w) {
         // The opposite half of the byte changes here: the low nibble goes from 3 to 4 and the
         // high nibble C stays, giving 0xC4.
         auto& s = As<SquelchWindow>(w);
         return Lines{s.lblRelative12.Text(), s.lblRelative25.Text()};
     },
     {"12", "4"},
     nullptr,
     kNotChecked,
     0,
     0,
     0,
     0,
     {{0x2DB4, 0xC4}}},
    // Microphone code 1 into bits 0-1; the deviation code 3 stays; 0x2DB8 (a repeater's gain)
    // keeps the sample's byte.
    {"ReceiveMobile",
     RadioKind::Mobile,
     kReceiveWindow,
     {{0x2DBB, 0xFF}, {0x2DC4, 200}},
     {[](ServiceWindow& w) -> toolkit::Control& { return As<ReceiveLevelsWindow>(w).optGain[1]; },
      Qt::Key_unknown},
     [](ServiceWindow& w) {
         // 0xFF with its two lowest bits replaced by 01 is 0xFD. The sample's byte at 0x2DB8 is
         // 0x40 + 3 * 37 = 0xAF, counted from 0x2D93.
         auto& r = As<ReceiveLevelsWindow>(w);
         return Lines{SelectedOf(r.optGain), SelectedOf(r.optDev)};
     },
     {" 0 dB", "High"},
     nullptr,
     kNotChecked,
     0,
     0,
     0,
     0,
     {{0x2DBB, 0xFD}, {0x2DC4, 200}, {0x2DB8, 0xAF}}},
    {"ReceiveRepeater",
     RadioKind::Repeater,
     kReceiveWindow,
     {{0x2DBB, 0x21}, {0x2DC4, 100}, {0x2DB8, 20}},
     {[](ServiceWindow& w) -> toolkit::Control& {
          return As<ReceiveLevelsWindow>(w).hsbRepeaterGain;
      },
      Qt::Key_PageDown},
     [](ServiceWindow& w) {
         // Page Down takes the gain from 20 to 10. Write must leave the volume and the code byte
         // as they were read.
         auto& r = As<ReceiveLevelsWindow>(w);
         return Lines{r.lblRepeaterGain.Text(), r.lblVolume.Text()};
     },
     {"10", "100"},
     nullptr,
     kNotChecked,
     0,
     0,
     0,
     0,
     {{0x2DBB, 0x21}, {0x2DC4, 100}, {0x2DB8, 10}}},
};

class ServiceValuesTrial : public ServiceValuesTest, public testing::WithParamInterface<TrialCase> {
protected:
    // Makes the row's one user action. It can be called again after a Write, and then moves on
    // from the value reached before.
    void Change(ServiceWindow& window) {
        toolkit::Control& control = GetParam().change.control(window);
        // The pointer cast yields nullptr for anything but an option button. The reference cast
        // further down throws if the control is no scroll bar either, so a row with another kind
        // of control fails.
        if (auto* const option = dynamic_cast<toolkit::OptionButton*>(&control)) {
            Click(*option);
            return;
        }
        auto& bar = dynamic_cast<toolkit::ScrollBar&>(control);
        if (GetParam().change.key != Qt::Key_unknown) {
            PressKey(bar, GetParam().change.key);
            return;
        }
        // The arrow at the bar's Max end.
        const QPoint arrow = bar.orientation() == Qt::Horizontal
                                 ? QPoint(bar.width() - 3, bar.height() / 2)
                                 : QPoint(bar.width() / 2, bar.height() - 3);
        // Three pixels from the edge lie inside the arrow button. A click further in could hit the
        // track and move the bar by a page.
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, arrow);
        // Lets the events caused by the click be handled before the caller looks at the window.
        Settle();
    }

    // Transmit twice: the trial value then the key frame, the byte to restore then the de-key
    // frame.
    void KeyAndDeKey(TransmitterWindow& window, std::uint8_t trial, std::uint8_t restored) {
        const TrialCase& c = GetParam();
        // The indices found below count from this point, so they give the order of the frames
        // within this one click.
        ClearFrames();
        Click(window.cmdTransmit);
        std::vector<radiosim::ReceivedFrame> frames = Frames();
        const int trialAt = WriteIndex(frames, c.address, trial);
        const int keyAt = KeyIndex(frames, kKeyOn);
        EXPECT_GE(trialAt, 0) << "the trial value was not sent";
        // The order is the point: the radio must hold the trial value before it transmits. A
        // missing key frame gives -1 and fails here too.
        EXPECT_GT(keyAt, trialAt) << "the key frame did not follow the trial value";
        EXPECT_TRUE(Keyed());
        // While keyed, the radio's memory holds the trial value although nothing has been saved
        // yet.
        EXPECT_EQ(RadioByte(c.address), trial);
        EXPECT_EQ(window.cmdTransmit.Text(), "&On");
        EXPECT_EQ(StatusCode(), "SERVICE");

        // Starts a new count. Otherwise a frame from the keying could be taken for one of the
        // de-keying.
        ClearFrames();
        Click(window.cmdTransmit);
        frames = Frames();
        const int restoredAt = WriteIndex(frames, c.address, restored);
        const int deKeyAt = KeyIndex(frames, kKeyOff);
        EXPECT_GE(restoredAt, 0) << "the saved value was not sent";
        // The saved byte goes back while the radio is still keyed, and the de-key frame comes
        // after it.
        EXPECT_GT(deKeyAt, restoredAt) << "the de-key frame did not follow the saved value";
        EXPECT_FALSE(Keyed());
        EXPECT_EQ(RadioByte(c.address), restored);
        EXPECT_EQ(window.cmdTransmit.Text(), "&Off");
        // With the saved byte back in place the alignment data must add up to zero again, so the
        // radio is left with a valid checksum.
        EXPECT_EQ(AlignmentSum(), 0);
    }
};

TEST_P(ServiceValuesTrial, ChangeEnablesWriteAndSelectsItsBin) {
    const TrialCase& c = GetParam();
    ServiceWindow& window = OpenAndRead(c.kind, c.bytes, c.window);
    // Read has produced frames of its own. From here the list shows only what the change causes.
    ClearFrames();
    Change(window);
    EXPECT_TRUE(window.cmdWrite.Enabled());
    EXPECT_EQ(c.shown(window), c.shownAfterChange);
    // Receiver windows have no test channel and no frequency label, and their rows hold nullptr
    // and kNotChecked, so these checks are skipped.
    if (auto* const transmitter = dynamic_cast<TransmitterWindow*>(&window)) {
        EXPECT_EQ(transmitter->lblFreq.Text(), c.frequency);
        EXPECT_EQ(RadioByte(ChannelByteOf(c.kind)), c.channelByte);
        EXPECT_FALSE(Keyed());
    }
    // A change alone sends no value.
    EXPECT_TRUE(FramesOf(kMemoryWrite).empty());
}

TEST_P(ServiceValuesTrial, WriteLeavesTheValuesShownInTheRadio) {
    const TrialCase& c = GetParam();
    ServiceWindow& window = OpenAndRead(c.kind, c.bytes, c.window);
    Change(window);
    ClearFrames();
    Click(window.cmdWrite);
    EXPECT_EQ(StatusCode(), "SERVICE");
    // Write clears the pending change, so the button is off until the next one.
    EXPECT_FALSE(window.cmdWrite.Enabled());
    // Goes through the listed addresses only, changed ones as well as those that must have kept
    // their value.
    for (const auto& [address, value] : c.written) {
        EXPECT_EQ(RadioByte(address), value) << "at " << std::hex << address;
    }
    // New values alter the sums, so Write has to bring both the alignment checksum and the
    // radio-wide one back to zero.
    EXPECT_EQ(AlignmentSum(), 0);
    EXPECT_EQ(RadioWideSum(), 0);
    EXPECT_FALSE(Keyed());
}

// A suite of its own, because it can run only on the rows that key. It inherits Change and
// KeyAndDeKey, while the TEST_P cases of the base are not repeated for it.
class ServiceValuesTransmit : public ServiceValuesTrial {};

TEST_P(ServiceValuesTransmit, KeysWithTheTrialValueAndDeKeysWithTheSavedOne) {
    const TrialCase& c = GetParam();
    auto& window = As<TransmitterWindow>(OpenAndRead(c.kind, c.bytes, c.window));
    Change(window);
    // The first de-keying restores the value held since Read. In the PowerMobile row 90 is sent
    // for keying and 100 for de-keying.
    KeyAndDeKey(window, c.trial, c.read);
    // Trying a value does not save it: the user's change is still pending after the transmitter is
    // off.
    EXPECT_TRUE(window.cmdWrite.Enabled());

    // After a Write the byte written is the one restored.
    Click(window.cmdWrite);
    // An ASSERT, since the second round makes sense only if the written byte has really become the
    // saved one.
    ASSERT_EQ(RadioByte(c.address), c.trial);
    Change(window);
    // The saved value has moved on: with the PowerMobile row 80 is now sent for keying and 90 for
    // de-keying. A window that kept the byte from Read would send 100 and fail.
    KeyAndDeKey(window, c.secondTrial, c.trial);
    EXPECT_TRUE(window.cmdWrite.Enabled());
}

std::vector<TrialCase> TransmitterCases() {
    std::vector<TrialCase> cases;
    for (const TrialCase& c : kTrialCases) {
        // Address 0 marks the receiver windows, which have no Transmit button. Without this filter
        // the cast to TransmitterWindow would throw for them.
        if (c.address != 0) {
            cases.push_back(c);
        }
    }
    return cases;
}

// Shared by both suites over this table, so a row has the same name in each of them.
const auto kTrialName = [](const testing::TestParamInfo<TrialCase>& info) {
    return std::string(info.param.name);
};

INSTANTIATE_TEST_SUITE_P(Windows, ServiceValuesTrial, testing::ValuesIn(kTrialCases), kTrialName);
INSTANTIATE_TEST_SUITE_P(Windows, ServiceValuesTransmit, testing::ValuesIn(TransmitterCases()),
                         kTrialName);

// Keys on the value bars

struct KeyCase {
    const char* name;
    RadioKind kind;
    ServiceWindowName window;
    RadioBytes bytes;
    toolkit::ScrollBar& (*bar)(ServiceWindow&);
    // Given as the window shows it, not as stored: a warp byte of 100 stands as 27, a repeater's
    // power byte 0x0F as 120.
    int before;  // the bar's value after Read
    Qt::Key key;
    int after;
};

// The low power bars answer to the vertical handler, where Page Up, Up and Right raise the value.
toolkit::ScrollBar& PowerLow0(ServiceWindow& w) {
    return As<PowerCalibrationWindow>(w).vsbLow(0);
}
// The high power bars keep the toolkit's own keys. Right therefore lowers the value here, 100 to
// 99, while it raises the low bar beside it from 100 to 101.
toolkit::ScrollBar& PowerHigh0(ServiceWindow& w) {
    return As<PowerCalibrationWindow>(w).vsbHigh(0);
}
toolkit::ScrollBar& Squelch12(ServiceWindow& w) {
    return As<SquelchWindow>(w).hsbRelative12;
}
// Another bar with the toolkit's own keys: Page Up leads to the left end and so lowers the bias
// from 100 to 90, the reverse of the squelch and warp bars.
toolkit::ScrollBar& Bias(ServiceWindow& w) {
    return As<PowerBiasWindow>(w).hsbRelative;
}
toolkit::ScrollBar& DeviationBin0(ServiceWindow& w) {
    return As<DeviationCalibrationWindow>(w).vsbBin(0);
}
// The bar carries the shown value, so raising it lowers the byte: from 27 to 37 the byte goes from
// 100 to 90.
toolkit::ScrollBar& Warp(ServiceWindow& w) {
    return As<FrequencyWarpWindow>(w).hsbRelative;
}

// The high digits 3 and 1 give the limit 63 - 3 = 60. Bin 0 holds 55, less than a page of 10 below
// it, so Page Up has to stop early.
const RadioBytes kDeviationLimit60{{0x2DA4, 0x3A}, {0x2DA5, 0x15}, {0x2DA6, 55}};

// Each row presses one key once. Where the full step would pass the end, the bar must stop on the
// end and not ignore the key: 245 + 10 ends at 249, 10 - 10 at 5. The other rows fix the direction
// and the step of 10 or 1.
const KeyCase kKeyCases[] = {
    // The vertical handler: the increases stop at the top (Min), the decreases at the bottom.
    {"PowerLowPageUpStopsAtTop",
     RadioKind::Mobile,
     kPowerWindow,
     {{0x2D93, 245}},
     PowerLow0,
     245,
     Qt::Key_PageUp,
     249},
    {"PowerLowRightRaises",
     RadioKind::Mobile,
     kPowerWindow,
     {{0x2D93, 100}},
     PowerLow0,
     100,
     Qt::Key_Right,
     101},
    {"PowerLowLeftLowers",
     RadioKind::Mobile,
     kPowerWindow,
     {{0x2D93, 100}},
     PowerLow0,
     100,
     Qt::Key_Left,
     99},
    {"PowerLowPageDownStopsAtBottom",
     RadioKind::Mobile,
     kPowerWindow,
     {{0x2D93, 10}},
     PowerLow0,
     10,
     Qt::Key_PageDown,
     5},
    // Stored 0x0F is 120.
    {"RepeaterPowerLowPageUpStopsAt127",
     RadioKind::Repeater,
     kPowerWindow,
     {{0x2D93, 0x0F}},
     PowerLow0,
     120,
     Qt::Key_PageUp,
     127},
    {"DeviationPageUpStopsAtLimit", RadioKind::Mobile, kDeviationCalibrationWindow,
     kDeviationLimit60, DeviationBin0, 55, Qt::Key_PageUp, 60},
    // The horizontal handler: the increases stop at Max.
    {"SquelchPageUpStopsAt15",
     RadioKind::Mobile,
     kSquelchWindow,
     {{0x2DB3, 0xC4}},
     Squelch12,
     12,
     Qt::Key_PageUp,
     15},
    {"SquelchUpRaises",
     RadioKind::Mobile,
     kSquelchWindow,
     {{0x2DB3, 0xC4}},
     Squelch12,
     12,
     Qt::Key_Up,
     13},
    {"SquelchPageDownLowers",
     RadioKind::Mobile,
     kSquelchWindow,
     {{0x2DB3, 0xC4}},
     Squelch12,
     12,
     Qt::Key_PageDown,
     2},
    {"WarpPageUpRaisesTheShownValue",
     RadioKind::Mobile,
     kWarpWindow,
     {{0x2DB2, 100}},
     Warp,
     27,
     Qt::Key_PageUp,
     37},
    // The toolkit's own keys: Page Up, Up and Left toward Min, Page Down, Down and Right toward
    // Max.
    {"PowerHighPageUpTowardTop",
     RadioKind::Mobile,
     kPowerWindow,
     {{0x2D9B, 100}},
     PowerHigh0,
     100,
     Qt::Key_PageUp,
     110},
    {"PowerHighRightTowardBottom",
     RadioKind::Mobile,
     kPowerWindow,
     {{0x2D9B, 100}},
     PowerHigh0,
     100,
     Qt::Key_Right,
     99},
    {"BiasPageUpTowardLeft",
     RadioKind::Portable,
     kBiasWindow,
     {{0x2DA3, 100}},
     Bias,
     100,
     Qt::Key_PageUp,
     90},
    {"BiasRightTowardRight",
     RadioKind::Portable,
     kBiasWindow,
     {{0x2DA3, 100}},
     Bias,
     100,
     Qt::Key_Right,
     101},
};

class ServiceValuesKeys : public ServiceValuesTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(ServiceValuesKeys, MoveTheBar) {
    const KeyCase& c = GetParam();
    ServiceWindow& window = OpenAndRead(c.kind, c.bytes, c.window);
    toolkit::ScrollBar& bar = c.bar(window);
    // An ASSERT, because a wrong start value would make the result after the key meaningless.
    ASSERT_EQ(bar.Value(), c.before);
    PressKey(bar, c.key);
    EXPECT_EQ(bar.Value(), c.after);
    // The value differs from the one read in each row, also where the bar stopped at its end, so
    // Write must be offered.
    EXPECT_TRUE(window.cmdWrite.Enabled());
}

// The suite prefix is "Bars", as the rows concern single scroll bars and not whole windows.
INSTANTIATE_TEST_SUITE_P(Bars, ServiceValuesKeys, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace service_test
