// The printed alignment summary: its sections for each kind of radio, the two calibration
// windows whose bars it fills, and the ways it ends without printing.
#include <initializer_list>

#include <gtest/gtest.h>

#include "print_capture.h"
#include "service/deviation_calibration_window.h"
#include "service/power_calibration_window.h"
#include "service_window_fixture.h"
#include "shell/main_window.h"
#include "toolkit/printer.h"

namespace service_test {
namespace {

using veskar::DeviationCalibrationWindow;
using veskar::PowerCalibrationWindow;

constexpr const char* kTitle = "Alignment Summary";
constexpr int kAnswerNo = 7;

// The alignment block in range and the receive levels: 0x2DBB microphone (bits 0-1) and
// deviation (bits 5-6) codes, volume 0x2DC4; line B's repeater gain 0x2DB8.
RadioBytes LineABytes(std::uint8_t receiveCodes) {
    RadioBytes bytes = AlignmentInRange(RadioKind::Mobile);
    bytes.insert(bytes.end(), {{0x2DBB, receiveCodes}, {0x2DC4, 200}});
    return bytes;
}

RadioBytes LineBBytes() {
    RadioBytes bytes = AlignmentInRange(RadioKind::Repeater);
    bytes.insert(bytes.end(), {{0x2DB8, 20}, {0x2DBB, 0x22}, {0x2DC4, 100}});
    return bytes;
}

Lines Joined(std::initializer_list<Lines> parts) {
    Lines lines;
    for (const Lines& part : parts) {
        lines.insert(lines.end(), part.begin(), part.end());
    }
    return lines;
}

const Lines kLineAPowerTable = {
    "  Point  Low   High     Point     Low     High",
    "    0    005    249       4       040      130",
    "    1    010    100       5       050      140",
    "    2    020    110       6       060      150",
    "    3    030    120       7       070      160",
};

// The deviation bins 1 to 8, the same on both lines.
const Lines kDeviationTable = {
    "Transmit Deviation Calibration",    "  Point  Value     Point     Value",
    "    0     001        4        005", "    1     002        5        006",
    "    2     003        6        007", "    3     004        7        008",
};

class AlignmentSummary : public ServiceWindowTest {
protected:
    void SetUp() override {
        ServiceWindowTest::SetUp();
        ASSERT_TRUE(capture.valid());
    }

    // Service > Print Alignment Summary.
    void PrintSummary() {
        veskar::frmMainMen().mnuPrintAlignmentSummary.Action().trigger();
        Settle();
    }

    testsupport::PrintCapture capture{"summary.pdf"};
};

TEST_F(AlignmentSummary, SectionsForEachKindOfRadio) {
    // Line A's sections up to the squelch, and from the squelch to the receive levels.
    const Lines lineAHead = Joined(
        {{"", "Transmit Power Calibration:"}, kLineAPowerTable, {""}, kDeviationTable, {""}});
    const Lines lineASquelchAndWarp = {"Squelch Adjustment:",
                                       "12.5 KHz Relative Value:  3 ",
                                       "25 KHz Relative Value:  12 ",
                                       "",
                                       "Transmit Frequency Warp:",
                                       "Relative Value:  27 ",
                                       ""};
    const struct {
        const char* name;
        RadioKind kind;
        RadioBytes bytes;
        Lines body;
    } cases[] = {
        {"mobile", RadioKind::Mobile, LineABytes(0x62),
         Joined({lineAHead,
                 lineASquelchAndWarp,
                 {"Receive Level Set Adjustments:", "Maximum Volume Level:  200 ",
                  "QY Deviation: HIGH", "Microphone Gain:  3 dB", "",
                  "Transmit Deviation Adjustment:", "Relative Value:  12 "}})},
        // The power bias section; deviation code 0 has no line.
        {"portable", RadioKind::Portable, LineABytes(0x03),
         Joined({lineAHead,
                 {"Power Bias Adjustment", "Relative Value:  77 ", ""},
                 lineASquelchAndWarp,
                 {"Receive Level Set Adjustments:", "Maximum Volume Level:  200 ",
                  "Microphone Gain:  6 dB", "",
                  "Transmit Deviation Adjustment:", "Relative Value:  12 "}})},
        {"repeater", RadioKind::Repeater, LineBBytes(),
         Joined({{"", "Fine Transmit Power Adjustment:",
                  "  Point  Low   High     Point     Low     High",
                  "    0    005    127       4       040      121",
                  "    1    010    100       5       050      122",
                  "    2    020    110       6       060      123",
                  "    3    030    120       7       070      124", ""},
                 kDeviationTable,
                 {"",
                  "Squelch Adjustment:",
                  "12.5 KHz Relative Value:  3 ",
                  "25 KHz Relative Value:  12 ",
                  "",
                  "Transmit Frequency Warp:",
                  "Relative Value:  200 ",
                  "",
                  "Receive Level Set Adjustments:",
                  "Maximum Volume Level:  100 ",
                  "Repeater Gain Level:  20 ",
                  "QY Deviation: LOW",
                  "Microphone Gain:  3 dB",
                  "",
                  "Coarse Transmit Power Adjustment",
                  "Low Power Value:  33 ",
                  "High Power Value:  44 ",
                  "",
                  "Transmit Deviation Adjustment:",
                  "Relative Value:  9 "}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadServiceRadio(c.kind, c.bytes);
        PrintSummary();
        EXPECT_EQ(ReportBody(kTitle), c.body);
        EXPECT_TRUE(capture.PdfWritten());
        // Nothing was keyed, written or reset.
        EXPECT_TRUE(FramesOf(kKeyFrame).empty());
        EXPECT_TRUE(FramesOf(kMemoryWrite).empty());
        EXPECT_TRUE(FramesOf(kResetFrame).empty());
        EXPECT_EQ(StatusText(), "");
    }
}

TEST_F(AlignmentSummary, NoToTheFirstQuestionReadsAndPrintsNothing) {
    ReadServiceRadio(RadioKind::Mobile, LineABytes(0x62));
    answers = {kAnswerNo};
    PrintSummary();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(BoxText(0), "Do you want to print Alignment Summary?");
    EXPECT_TRUE(Frames().empty());
    EXPECT_FALSE(capture.PdfWritten());
}

TEST_F(AlignmentSummary, ADeviationBinAboveItsBarsTopGivesTheErrorBox) {
    RadioBytes bytes = LineABytes(0x62);
    bytes.emplace_back(0x2DA8, 70);  // bin 2 above the bar's top of 63
    ReadServiceRadio(RadioKind::Mobile, bytes);
    PrintSummary();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(BoxText(2),
              "An error occured while printing.\rPlease check the radio and printer then try "
              "again.");
    EXPECT_EQ(boxes[2].caption, "Error");
    EXPECT_FALSE(capture.PdfWritten());
    EXPECT_EQ(StatusText(), "");
    // The power bins read before stay in their bars.
    auto& power = veskar::Forms().Get<PowerCalibrationWindow>(kPowerWindow.name);
    EXPECT_EQ(power.vsbLow(1).Value(), 10);
}

TEST_F(AlignmentSummary, AFailedReadEndsTheReportAsAFailure) {
    ReadServiceRadio(RadioKind::Mobile, LineABytes(0x62));
    radiosim::Faults silent;
    silent.radioSilent = true;
    radio.sim().SetFaults(silent);
    PrintSummary();
    EXPECT_EQ(StatusCode(), "ERROR");
    EXPECT_EQ(StatusText(), "Radio Communications Failed.");
    EXPECT_FALSE(capture.PdfWritten());
    // Only the first read was tried.
    ASSERT_FALSE(FramesOf(kReadFrame).empty());
    for (const radiosim::ReceivedFrame& frame : FramesOf(kReadFrame)) {
        EXPECT_EQ(frame.Address(), kAlignment);
    }
}

TEST_F(AlignmentSummary, TheCalibrationWindowsAfterwards) {
    ReadServiceRadio(RadioKind::Mobile, LineABytes(0x62));
    // A read power window whose bins then change in the radio.
    auto& power = OpenService<PowerCalibrationWindow>(kPowerWindow);
    Click(power.cmdRead);
    ASSERT_EQ(power.lblHigh(5).Text(), "140");
    const std::uint8_t changed[] = {99};
    radio.sim().SetMemory(0x2D93 + 3, changed);  // low 3
    radio.sim().SetMemory(0x2D9B + 5, changed);  // high 5, the last bar the summary sets
    PrintSummary();
    EXPECT_EQ(power.lblLow(3).Text(), "99");
    EXPECT_EQ(power.lblHigh(5).Text(), "99");
    EXPECT_TRUE(power.cmdWrite.Enabled());
    EXPECT_TRUE(power.OptBinHigh[5].Value());
    EXPECT_EQ(power.lblFreq.Text(), "467.400");
    EXPECT_EQ(RadioByte(0xF200 + 11), 0x85);  // test channel 13: high power, tuning code 5

    // The deviation window was not loaded: the summary loaded it hidden; opened from the menu
    // it shows "***" over the summary's values.
    auto& deviation =
        veskar::Forms().Get<DeviationCalibrationWindow>(kDeviationCalibrationWindow.name);
    EXPECT_FALSE(deviation.isVisible());
    EXPECT_EQ(deviation.vsbBin(7).Value(), 8);
    OpenService<DeviationCalibrationWindow>(kDeviationCalibrationWindow);
    EXPECT_EQ(deviation.lblBin(7).Text(), "***");
    EXPECT_EQ(deviation.vsbBin(7).Value(), 8);
}

TEST_F(AlignmentSummary, AKeyedWindowIsLeftAsItWas) {
    ReadServiceRadio(RadioKind::Mobile, LineABytes(0x62));
    auto& power = OpenService<PowerCalibrationWindow>(kPowerWindow);
    Click(power.cmdRead);
    Click(power.cmdTransmit);
    ASSERT_TRUE(Keyed());
    const std::uint8_t changed[] = {0};
    radio.sim().SetMemory(0x2D93 + 1, changed);  // low 1
    ClearFrames();
    PrintSummary();
    // The table shows what was read (limited), the window what it held.
    EXPECT_EQ(ReportBody(kTitle).at(3), "    0    005    249       4       040      130");
    EXPECT_EQ(ReportBody(kTitle).at(4), "    1    005    100       5       050      140");
    EXPECT_EQ(power.vsbLow(1).Value(), 10);
    EXPECT_TRUE(power.OptBinLow[0].Value());
    EXPECT_TRUE(power.Transmitting());
    EXPECT_TRUE(FramesOf(kKeyFrame).empty());
    EXPECT_TRUE(FramesOf(kWorkingWrite).empty());
    // De-keying sends back the bin it keyed with.
    Click(power.cmdTransmit);
    EXPECT_FALSE(Keyed());
    EXPECT_EQ(RadioByte(0x2D93), 5);
}

}  // namespace
}  // namespace service_test
