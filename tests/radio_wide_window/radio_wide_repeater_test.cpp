// The Radio Wide window on a repeater: its general options, the operation-mode and power-up
// rules, and the CWID record that "CWID Signalling" adds and removes, with the record and the
// radio-wide bytes read back through the engine's exports.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>

#include "radio_wide_fixture.h"
#include "shell/quendal_api.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace radio_wide_test {
namespace {

using veskar::RadioWideWindow;

// Drives the window as a user would, with clicks, keys and focus changes, then compares what the
// controls show with the bits held in the codeplug in memory. RepeaterTest builds a repeater image
// and opens the window on it. RepeaterControls runs tables of independent controls through one
// shared loop, and the rules that tie several controls together have tests of their own. The order
// matters: load the image, open the window, click tab 2 before using its controls, make the edit,
// move the focus away, and only then read the stored bytes.
constexpr Model kRepeater = Model::Repeater146;

// Repeater radio-wide bytes.
constexpr int kEnableButtonByte = 5;
constexpr int kOptButtonByte = 6;
// Several controls share this byte, so tests mask it before comparing. For example 0x61 is
// courtesy beep (0x40), AND/STD mute (0x20) and operation mode 1, with the power-up bit 0x80 and
// the duplex bit 0x08 clear.
constexpr int kOptionsByte = 8;  // power-up, courtesy, mute, duplex, operation mode
// The value 0x33 reads as CWID flag (0x20), on-hook (0x10) and a hang time of 3 seconds in the low
// three bits. The layouts without CWID use 0x03, which keeps the hang time and clears the other
// two.
constexpr int kCwidByte = 9;     // CWID flag, on-hook, hang time
constexpr int kAudioByte = 12;   // audio mode, handset, speaker mute
constexpr int kPolarityByte = 13;
constexpr int kPin10Byte = 25;
constexpr int kOptionBoardByte = 32;

constexpr std::uint8_t kPowerUpMonitor = 0x80;
constexpr std::uint8_t kFullDuplex = 0x08;
// The low three bits hold the mode number itself, equal to the index in ecOptRadioOpMode. The
// tests use 0, the base station, to 4.
constexpr std::uint8_t kOperationMask = 0x07;
constexpr std::uint8_t kCwidFlag = 0x20;
constexpr std::uint8_t kFlatAudio = 0x80;
constexpr std::uint8_t kSpeakerMute = 0x10;

// Mode record byte 12 bit 7: the busy-channel bit.
constexpr int kBusyByte = 12;
// This bit lives in each mode's own record, read with ModeByte. The offset 12 is therefore not the
// radio-wide byte 12 that kAudioByte names.
constexpr std::uint8_t kBusyBit = 0x80;

// The entry length of a mobile's signalling systems.
constexpr std::int16_t kLongestSystem = 63;

// The CWID record: the option byte, then 12 text bytes from byte 2.
constexpr int kCwidRecordKind = 9;
// Byte 0 holds the options and the text starts at byte 2, so the third character of the text is
// record byte 4.
constexpr int kCwidTextByte = 2;
constexpr int kCwidTextLength = 12;
// In bits this is 1111 0010: 15 minutes (0x80), interruptible (0x40), 1500 Hz (0x30), speaker
// unmuted (0x08 clear), QY strip off (0x04 clear) and operation code 2. The sample's code 3 shows
// the same operation text as this code 2.
constexpr std::uint8_t kCwidDefaults = 0xF2;
// A blank identification is twelve spaces, not an empty string. The parentheses matter: with
// braces the two values would be taken as a list of two characters.
const std::string kBlankCwid(kCwidTextLength, ' ');
// The builder's record: "WXY123 ID     ".
constexpr std::uint8_t kSampleCwidOptions = 'W';
// Twelve characters, trailing spaces included, because the record's whole text field is compared.
// The builder's first two characters, W and X, fall in bytes 0 and 1 and so are not part of the
// text.
constexpr const char* kSampleCwidText = "Y123 ID     ";

constexpr const char* kAddSuccessful = "Add Successful";
constexpr const char* kDeleteSuccessful = "Delete Successful";
constexpr const char* kCodeplugFull = "Codeplug is Full.";
constexpr const char* kInvalidKey = "Invalid Key Entered.";

// Returns the caption of the first button that is on, walking the group's own indices rather than
// assuming they run from 0. With no button on it gives "none", so a lost selection fails as a
// readable text mismatch.
std::string Selected(const toolkit::ControlArray<toolkit::OptionButton>& group) {
    for (const int i : group.Indices()) {
        if (group[i].Value()) {
            return group[i].Text();
        }
    }
    return "none";
}

// The caption is part of the result, so one comparison checks both the wording of the box and its
// state.
std::string Checked(const toolkit::CheckBox& box) {
    return box.Text() + (box.Value() != 0 ? ": on" : ": off");
}

// A byte of the CWID record, bit by bit through the exports.
int CwidRecordByte(int offset) {
    // The export tests one mask at a time, so the byte is put together from eight calls with masks
    // 0x01 to 0x80. A nonzero answer counts as a set bit, whatever its size.
    int value = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (veskar::DecipherBitCP(static_cast<std::int16_t>(offset),
                                  static_cast<std::int16_t>(1 << bit), 0, kCwidRecordKind) != 0) {
            value |= 1 << bit;
        }
    }
    return value;
}

// Reads the full fixed length with no trimming, so trailing spaces stay in the result. Tests that
// care only about the typed part compare a prefix.
std::string CwidRecordText() {
    std::string text;
    for (int i = 0; i < kCwidTextLength; ++i) {
        text += static_cast<char>(CwidRecordByte(kCwidTextByte + i));
    }
    return text;
}

// A repeater of 15 modes and 4 systems with neither CWID flag nor record.
fixtures::SampleLayout FullRepeaterLayout() {
    // The flag and the record are separate things and both have to be absent: 0x03 clears the flag
    // bit in the radio-wide byte, and layout.cwid keeps the record out of the image. The large
    // mode count is what later leaves too little room for a new record.
    fixtures::SampleLayout layout = RadioWideLayout(kRepeater, {{kCwidByte, 0x03}}, 15);
    layout.cwid = false;
    layout.systems = 4;
    return layout;
}

class RepeaterTest : public RadioWideTest {
protected:
    // Each call loads a newly built image, so edits made through an earlier window do not carry
    // over. Bytes given here replace the sample's at their offsets.
    RadioWideWindow& Open(std::vector<fixtures::RadioWideByte> bytes = {}, int modes = 4) {
        return OpenRadioWide(RadioWideImage(kRepeater, std::move(bytes), modes));
    }
    RadioWideWindow& Open(const fixtures::SampleLayout& layout) {
        return OpenRadioWide(mode_test::FromLayout(kRepeater, layout));
    }
    // Without a CWID record and with its flag clear.
    RadioWideWindow& OpenWithoutCwid() {
        fixtures::SampleLayout layout = RadioWideLayout(kRepeater, {{kCwidByte, 0x03}});
        layout.cwid = false;
        return Open(layout);
    }

    // Clicks a tab of the window.
    void ClickTab(int tab) {
        toolkit::TabDialog& tabs = radioWide().sstbRadwide;
        QWidget& area = tabs.TabArea();
        // TabRect is in the dialog's coordinates, but the click goes to the inner tab area, so the
        // centre is mapped from one to the other. Without the mapping the click could land on
        // another tab or miss them all.
        QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier,
                          area.mapFrom(&tabs, tabs.TabRect(tab).center()));
        Settle();
    }

    // Collects the masked bit of every mode, numbered from 1. An entry is 0 or 0x80, so a test can
    // compare the whole list with a vector of one repeated value and catch a single mode left
    // behind.
    static std::vector<int> BusyBits() {
        std::vector<int> bits;
        for (int m = 1; m <= ModeCount(); ++m) {
            bits.push_back(ModeByte(m, kBusyByte) & kBusyBit);
        }
        return bits;
    }
};

// One control: what it shows of the sample, then the user's edit and the bits it stores.
enum class Record { RadioWide, Cwid };
// A row has two halves: shown and expected are compared before edit runs, and record, offset, mask
// and stored describe the bits afterwards. The value in stored is already in its bit position, so
// a set 0x80 bit is written 0x80, not 1. Most rows start from a set bit and clear it, or change a
// field to another code, so an edit that stores nothing fails.
struct ControlCase {
    const char* name;
    std::function<std::string(RadioWideWindow&)> shown;
    std::string expected;
    std::function<void(RepeaterTest&, RadioWideWindow&)> edit;
    Record record;
    int offset;
    std::uint8_t mask;
    std::uint8_t stored;
};

// Runs table rows independently of each other: the window is reopened on the same image for every
// row, so one row's edit cannot hide or cause a failure in the next.
class RepeaterControls : public RepeaterTest {
protected:
    void Run(const std::vector<fixtures::RadioWideByte>& bytes,
             const std::vector<ControlCase>& cases) {
        const ModeImage image = RadioWideImage(kRepeater, bytes);
        for (const ControlCase& c : cases) {
            SCOPED_TRACE(c.name);
            RadioWideWindow& window = OpenRadioWide(image);
            if (c.record == Record::Cwid) {
                ClickTab(2);
            }
            EXPECT_EQ(c.shown(window), c.expected);
            c.edit(*this, window);
            // Leaving the control comes before the read because a text box is written to the
            // record when it loses the focus. Reading first would still find the old text.
            Focus(window.cmdClose);
            const int byte =
                c.record == Record::Cwid ? CwidRecordByte(c.offset) : RadioWideByte(c.offset);
            EXPECT_EQ(byte & c.mask, c.stored);
        }
    }
};

using W = RadioWideWindow;
using T = RepeaterTest;

// The starting bytes give every listed control a value that its edit then changes. For on-hook,
// 0x33 has bit 0x10 set, the click clears it, and the masked result must be 0. The mask keeps the
// hang time and the CWID flag in the same byte out of that comparison, while hang time is checked
// by its own row as 3 becoming 6.
TEST_F(RepeaterControls, GeneralOptionsShowAndStoreTheirBits) {
    // Standard power-up, courtesy beep, AND/STD, uni-directional; CWID, on-hook, 3 s hang time;
    // flat audio, handset, speaker mute; polarity; Repeater Enable, Mon; simple selcall board.
    const std::vector<fixtures::RadioWideByte> bytes = {
        {kOptionsByte, 0x61},    {kCwidByte, 0x33},         {kAudioByte, 0xB0},
        {kPolarityByte, 0x01},   {kEnableButtonByte, 0x05}, {kOptButtonByte, 0x03},
        {kOptionBoardByte, 0x01}};
    const Record rw = Record::RadioWide;
    const std::vector<ControlCase> cases = {
        {"power-up mode", [](W& w) { return Selected(w.ecOptPowerUp); }, "Standard",
         [](T& t, W& w) { t.Click(w.ecOptPowerUp[1]); }, rw, kOptionsByte, 0x80, 0x80},
        {"courtesy beep", [](W& w) { return Checked(w.chkOverCourTone); }, "Courtesy Over Beep: on",
         [](T& t, W& w) { t.Click(w.chkOverCourTone); }, rw, kOptionsByte, 0x40, 0x00},
        {"mute type", [](W& w) { return Selected(w.ecOptMute); }, "AND/STD",
         [](T& t, W& w) { t.Click(w.ecOptMute[0]); }, rw, kOptionsByte, 0x20, 0x00},
        {"operation mode", [](W& w) { return Selected(w.ecOptRadioOpMode); },
         "Uni-Directional Repeater", [](T& t, W& w) { t.Click(w.ecOptRadioOpMode[3]); }, rw,
         kOptionsByte, kOperationMask, 0x03},
        {"repeater audio mode", [](W& w) { return Selected(w.ecOptAuMode); }, "Flat",
         [](T& t, W& w) { t.Click(w.ecOptAuMode[0]); }, rw, kAudioByte, 0x80, 0x00},
        {"on-hook", [](W& w) { return Checked(w.chkPermOnHook); }, "Permanent On-Hook: on",
         [](T& t, W& w) { t.Click(w.chkPermOnHook); }, rw, kCwidByte, 0x10, 0x00},
        {"hang time", [](W& w) { return w.ecCboRepHangTime.Text(); }, "3 Sec",
         [](T& t, W& w) { t.Choose(w.ecCboRepHangTime, "6 Sec"); }, rw, kCwidByte, 0x07, 0x06},
        {"handset", [](W& w) { return Checked(w.chkHandset[1]); }, "Handset Enable: on",
         [](T& t, W& w) { t.Click(w.chkHandset[1]); }, rw, kAudioByte, 0x20, 0x00},
        {"speaker mute", [](W& w) { return Checked(w.chkIntSpkrMute); },
         "Internal Speaker Mute: on", [](T& t, W& w) { t.Click(w.chkIntSpkrMute); }, rw, kAudioByte,
         kSpeakerMute, 0x00},
        {"polarity", [](W& w) { return Checked(w.chkDqyPolarity); }, "Flat Tx DQY Polarity: on",
         [](T& t, W& w) { t.Click(w.chkDqyPolarity); }, rw, kPolarityByte, 0x01, 0x00},
        {"RPT EN button", [](W& w) { return w.cboRptEnButton.Text(); }, "Repeater Enable",
         [](T& t, W& w) { t.Choose(w.cboRptEnButton, "Null"); }, rw, kEnableButtonByte, 0xFF, 0x00},
        {"OPT button", [](W& w) { return w.ecCboOptBut.Text(); }, "Mon",
         [](T& t, W& w) { t.Choose(w.ecCboOptBut, "Channel Up"); }, rw, kOptButtonByte, 0xFF, 0x0C},
        {"option board", [](W& w) { return w.cboOptBoard[1].Text(); }, "Simple SelCall",
         [](T& t, W& w) { t.Choose(w.cboOptBoard[1], "None"); }, rw, kOptionBoardByte, 0x03, 0x00},
    };
    Run(bytes, cases);
}

// The audio mode group is visible only in base-station operation, so it cannot share the table
// above, whose image is a uni-directional repeater. The byte 0x08 gives full duplex with mode bits
// 0. The text joins the selected caption with the visibility of both frames, so either one being
// wrong fails the row.
TEST_F(RepeaterControls, BaseStationAudioModeShowsAndStoresItsBit) {
    const std::vector<fixtures::RadioWideByte> bytes = {{kOptionsByte, kFullDuplex}};
    const std::vector<ControlCase> cases = {
        {"base station audio mode",
         [](W& w) {
             return Selected(w.ecOptBSAudioMode) +
                    (w.ecFraBSAudioMode.Visible() && !w.ecFraAudioMute.Visible() ? " shown"
                                                                                 : " hidden");
         },
         "Full Duplex shown", [](T& t, W& w) { t.Click(w.ecOptBSAudioMode[0]); }, Record::RadioWide,
         kOptionsByte, kFullDuplex, 0x00},
    };
    Run(bytes, cases);
}

// The options byte is 'W', 0x57, or 0101 0111 in bits. Choosing 1500 Hz turns the 0x30 field from
// 0x10 into 0x30, and choosing "Always" turns the low two bits from 3 into 1. The identification
// row types "KB9" and looks at its third character, so the text must land at the right offset and
// not merely change.
TEST_F(RepeaterControls, CwidRecordShowsAndStoresItsBits) {
    // The sample's record: options 'W' (10 minutes, interruptible, 1000 Hz, unmuted, QY strip,
    // operation code 3), text "Y123 ID     ".
    const Record cwid = Record::Cwid;
    const std::vector<ControlCase> cases = {
        {"interval", [](W& w) { return Selected(w.ecOptCWIDRate); }, "10 Minutes",
         [](T& t, W& w) { t.Click(w.ecOptCWIDRate[1]); }, cwid, 0, 0x80, 0x80},
        {"interruptible", [](W& w) { return Checked(w.chkInterrupt); }, "Interruptible by PTT: on",
         [](T& t, W& w) { t.Click(w.chkInterrupt); }, cwid, 0, 0x40, 0x00},
        {"frequency", [](W& w) { return w.ecCboCWIDFreq.Text(); }, "1000 Hz",
         [](T& t, W& w) { t.Choose(w.ecCboCWIDFreq, "1500 Hz"); }, cwid, 0, 0x30, 0x30},
        {"internal speaker", [](W& w) { return Selected(w.ecOptLocMute); }, "Unmuted",
         [](T& t, W& w) { t.Click(w.ecOptLocMute[1]); }, cwid, 0, 0x08, 0x08},
        {"QY strip", [](W& w) { return Checked(w.chkQYStrip); }, "QY Strip: on",
         [](T& t, W& w) { t.Click(w.chkQYStrip); }, cwid, 0, 0x04, 0x00},
        {"operation", [](W& w) { return w.ecCboCWIDOp.Text(); }, "Only w/Rep Activity",
         [](T& t, W& w) { t.Choose(w.ecCboCWIDOp, "Always"); }, cwid, 0, 0x03, 0x01},
        {"identification", [](W& w) { return w.ecTxtCWID.Text(); }, kSampleCwidText,
         [](T& t, W& w) { t.TypeInto(w.ecTxtCWID, "KB9"); }, cwid, kCwidTextByte + 2, 0xFF, '9'},
    };
    Run({}, cases);
}

// Changing the operation mode reaches beyond its own bits: it swaps the two audio frames, resets
// the audio choice of the frame that appears, sets the function of pin 10 and rewrites the busy
// bit of all modes. The image starts with both audio bits set, 0x08 and 0x80, so each reset to the
// first choice can be seen in the stored byte.
TEST_F(RepeaterTest, OperationModeSetsAudioFramePin10AndEveryModesBusyBit) {
    struct Case {
        int mode;
        bool baseStation;
        const char* pin10;
        std::uint8_t pin10Code;
        std::uint8_t busy;
    };
    const Case cases[] = {
        {0, true, "Null", 0x00, kBusyBit},         {1, false, "Repeater Knockdown", 0x09, 0},
        {2, false, "Repeater Knockdown", 0x09, 0}, {3, false, "Repeater Knockdown", 0x09, 0},
        {4, false, "Repeater Knockdown", 0x09, 0},
    };
    // Bi-directional with full duplex and flat audio, 6 modes.
    const ModeImage image = RadioWideImage(
        kRepeater, {{kOptionsByte, kFullDuplex | 0x02}, {kAudioByte, kFlatAudio}}, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        RadioWideWindow& window = OpenRadioWide(image);
        EXPECT_TRUE(window.ecFraAudioMute.Visible());
        EXPECT_FALSE(window.ecFraBSAudioMode.Visible());
        // First the other kind of mode, so that every bit has to change.
        Click(window.ecOptRadioOpMode[c.baseStation ? 1 : 0]);
        // Proves the opposite state before the real click. For mode 0 all six bits are first 0 and
        // must become 0x80; for modes 1 to 4 they are first 0x80 and must become 0.
        ASSERT_EQ(BusyBits(), std::vector<int>(6, c.baseStation ? 0 : kBusyBit));
        Click(window.ecOptRadioOpMode[c.mode]);

        EXPECT_EQ(RadioWideByte(kOptionsByte) & kOperationMask, c.mode);
        EXPECT_EQ(window.ecFraBSAudioMode.Visible(), c.baseStation);
        EXPECT_EQ(window.ecFraAudioMute.Visible(), !c.baseStation);
        if (c.baseStation) {
            EXPECT_TRUE(window.ecOptBSAudioMode[0].Value());
            EXPECT_EQ(RadioWideByte(kOptionsByte) & kFullDuplex, 0);
        } else {
            EXPECT_TRUE(window.ecOptAuMode[0].Value());
            EXPECT_EQ(RadioWideByte(kAudioByte) & kFlatAudio, 0);
        }
        EXPECT_EQ(window.cbo10Function.Text(), c.pin10);
        // Only the low four bits are compared with the function code, which is 0x09 for "Repeater
        // Knockdown" and 0 for "Null".
        EXPECT_EQ(RadioWideByte(kPin10Byte) & 0x0F, c.pin10Code);
        EXPECT_EQ(BusyBits(), std::vector<int>(6, c.busy));
    }
}

// The rule works in one direction only. The second power-up mode clears the mute and disables its
// box; going back to the first enables the box again but does not restore the check, so the user
// has to set it anew.
TEST_F(RepeaterTest, SecondPowerUpModeUnchecksAndDisablesSpeakerMute) {
    RadioWideWindow& window = Open({{kAudioByte, kSpeakerMute}});
    ASSERT_NE(window.chkIntSpkrMute.Value(), 0);

    Click(window.ecOptPowerUp[1]);
    EXPECT_EQ(window.chkIntSpkrMute.Value(), 0);
    EXPECT_FALSE(window.chkIntSpkrMute.Enabled());
    EXPECT_EQ(RadioWideByte(kAudioByte) & kSpeakerMute, 0);
    EXPECT_EQ(RadioWideByte(kOptionsByte) & kPowerUpMonitor, kPowerUpMonitor);

    Click(window.ecOptPowerUp[0]);
    EXPECT_TRUE(window.chkIntSpkrMute.Enabled());
    EXPECT_EQ(window.chkIntSpkrMute.Value(), 0);
    EXPECT_EQ(RadioWideByte(kOptionsByte) & kPowerUpMonitor, 0);
}

// The list can be changed by choosing but not by typing. Letters, digits and the editing keys all
// leave both the text and the stored 0x05 alone.
TEST_F(RepeaterTest, RptEnButtonTakesNoTypedKey) {
    RadioWideWindow& window = Open({{kEnableButtonByte, 0x05}});
    Focus(window.cboRptEnButton);
    const int beepsBefore = beeps;
    Type("n1");
    PressKey(Qt::Key_Home);
    PressKey(Qt::Key_Delete);
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(window.cboRptEnButton.Text(), "Repeater Enable");
    // Five keys are pressed but four beeps are expected, so the count is not one beep for each
    // key.
    EXPECT_EQ(beeps, beepsBefore + 4);
    Focus(window.cmdClose);
    EXPECT_EQ(RadioWideByte(kEnableButtonByte), 0x05);
}

// One click has to do several things together: add a single record, set the flag, fill in the
// defaults and enable the tab. Record and tab are both checked, because the tab must show the new
// values without the window being reopened.
TEST_F(RepeaterTest, CheckingCwidAddsTheRecordWithItsDefaults) {
    RadioWideWindow& window = OpenWithoutCwid();
    ASSERT_EQ(window.chkConWaveID.Value(), 0);
    EXPECT_FALSE(window.sstbRadwide.TabEnabled(2));

    Click(window.chkConWaveID);
    EXPECT_EQ(CwidRecords(), 1);
    EXPECT_EQ(RadioWideByte(kCwidByte) & kCwidFlag, kCwidFlag);
    EXPECT_EQ(CwidRecordByte(0), kCwidDefaults);
    EXPECT_EQ(CwidRecordText(), kBlankCwid);
    EXPECT_EQ(window.sstbRadwide.TabCaption(2), "C&WID");
    EXPECT_TRUE(window.sstbRadwide.TabEnabled(2));
    EXPECT_EQ(StatusText(), kAddSuccessful);
    // The tab shows the defaults.
    EXPECT_EQ(Selected(window.ecOptCWIDRate), "15 Minutes");
    EXPECT_EQ(window.ecCboCWIDFreq.Text(), "1500 Hz");
    EXPECT_EQ(window.ecCboCWIDOp.Text(), "Only w/Rep Activity");
    EXPECT_EQ(window.ecTxtCWID.Text(), kBlankCwid);
}

// The counterpart of adding: flag and record go together, and the tab is disabled so that nobody
// edits a record that is gone. The count of one beforehand makes the later zero meaningful.
TEST_F(RepeaterTest, UncheckingCwidRemovesTheRecord) {
    RadioWideWindow& window = Open();
    ASSERT_NE(window.chkConWaveID.Value(), 0);
    ASSERT_EQ(CwidRecords(), 1);
    EXPECT_TRUE(window.sstbRadwide.TabEnabled(2));
    EXPECT_EQ(window.sstbRadwide.TabCaption(2), "C&WID Signalling");

    Click(window.chkConWaveID);
    EXPECT_EQ(CwidRecords(), 0);
    EXPECT_EQ(RadioWideByte(kCwidByte) & kCwidFlag, 0);
    EXPECT_FALSE(window.sstbRadwide.TabEnabled(2));
    EXPECT_EQ(StatusText(), kDeleteSuccessful);
}

// The click must be undone completely when the record does not fit. The record's size is taken as
// the difference between two layouts that differ only in cwid, so the test follows the builder
// instead of repeating a number.
TEST_F(RepeaterTest, CwidRefusedOnAFullImageLeavesNeitherFlagNorRecord) {
    // A repeater's image takes 22-byte systems only; with the longest systems (a mobile's)
    // its 15 modes and 4 systems leave less room than the CWID record takes.
    const fixtures::SampleLayout layout = FullRepeaterLayout();
    fixtures::SampleLayout withCwid = layout;
    withCwid.cwid = true;
    const int cwidBytes =
        static_cast<int>(fixtures::LayoutBytes(withCwid) - fixtures::LayoutBytes(layout));
    LoadImage(mode_test::FromLayout(kRepeater, layout));
    const int used = veskar::ChangeBlkLngth(kLongestSystem);
    ASSERT_LE(used, static_cast<int>(fixtures::kImageSize));
    // The two assertions bracket the case: the image fits as it is, and would not fit with the
    // record added. Without them a change to the sample could turn this into an ordinary add.
    ASSERT_GT(used + cwidBytes, static_cast<int>(fixtures::kImageSize));
    RadioWideWindow& window = ReopenRadioWide();
    const int beepsBefore = beeps;

    Click(window.chkConWaveID);
    // The box is unchecked without the rule running again (that would report the removal).
    EXPECT_EQ(StatusText(), kCodeplugFull);
    EXPECT_EQ(beeps, beepsBefore + 1);
    EXPECT_EQ(window.chkConWaveID.Value(), 0);
    EXPECT_EQ(RadioWideByte(kCwidByte) & kCwidFlag, 0);
    EXPECT_EQ(CwidRecords(), 0);
    EXPECT_FALSE(window.sstbRadwide.TabEnabled(2));
}

// Opening the window is enough to settle the contradiction. The test clicks nothing, yet the flag
// is already clear in memory and no record has been made up to match it.
TEST_F(RepeaterTest, CwidFlagWithoutRecordShowsAndStoresCleared) {
    RadioWideWindow& window = Open(fixtures::WithCwidFlagAndNoRecord(RadioWideLayout(kRepeater)));
    EXPECT_EQ(window.chkConWaveID.Value(), 0);
    EXPECT_EQ(RadioWideByte(kCwidByte) & kCwidFlag, 0);
    EXPECT_EQ(CwidRecords(), 0);
    EXPECT_FALSE(window.sstbRadwide.TabEnabled(2));
}

// Refused characters are dropped one by one and the rest of the typing goes on. In "a.b,c" the
// point and the comma each beep once, leaving "ABC". Spaces and slashes are accepted, and lower
// case is converted without a beep.
TEST_F(RepeaterTest, CwidKeysAreUpperCaseAndRestrictedToTheCwidCharacters) {
    struct Case {
        const char* typed;
        const char* shown;
        int refused;
    };
    const Case cases[] = {
        {"ab/12 z", "AB/12 Z", 0},
        {"WX9", "WX9", 0},
        {"k-9", "K9", 1},
        {"a.b,c", "ABC", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RadioWideWindow& window = Open();
        ClickTab(2);
        // Taken after the tab click, so the comparison for accepted keys is against the status
        // line as it stood just before typing.
        const std::string cleared = StatusText();
        const int beepsBefore = beeps;
        TypeInto(window.ecTxtCWID, c.typed);
        EXPECT_EQ(window.ecTxtCWID.Text(), c.shown);
        EXPECT_EQ(StatusText(), c.refused > 0 ? kInvalidKey : cleared);
        EXPECT_EQ(beeps, beepsBefore + c.refused);
        Focus(window.cmdClose);
        EXPECT_EQ(CwidRecordText().substr(0, std::string(c.shown).size()), c.shown);
    }
}

// The display stops at the first bad character instead of skipping it: "AB-123" shows "AB", not
// "AB123", and "-AB" shows nothing. Typing cannot produce such records, because the box refuses
// those keys, so the text is stored through the engine's exports.
TEST_F(RepeaterTest, CwidTextShowsUpToItsFirstCharacterACwidCannotHold) {
    struct Case {
        const char* record;
        const char* shown;
    };
    const Case cases[] = {
        {"AB-123", "AB"},
        {"W1X/2 ID.9", "W1X/2 ID"},
        {"-AB", ""},
        {"Y123 ID", "Y123 ID"},
    };
    const ModeImage image = RadioWideImage(kRepeater);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        LoadImage(image);
        // The record's text as a radio may hold it, stored from a box of the test's own.
        toolkit::Window host;
        // Declared after its host, so it is destroyed before it. The box has to be alive with its
        // text set when EncipherCWIDInfo stores the record.
        toolkit::TextBox box{host};
        veskar::InitCWIDFld(206, box.Handle());
        box.SetText(c.record);
        veskar::EncipherCWIDInfo(206, 0, 0, 0);
        ASSERT_EQ(CwidRecordText().substr(0, std::string(c.record).size()), c.record);

        // Reopens on the codeplug already in memory. Opening with the image again would load the
        // sample's text over the one just stored.
        RadioWideWindow& window = ReopenRadioWide();
        EXPECT_EQ(window.ecTxtCWID.Text(), c.shown);
    }
}

// Enter counts as leaving the box, so the text is stored without a focus change made by the test.
TEST_F(RepeaterTest, EnterMovesOnFromTheCwidBox) {
    RadioWideWindow& window = Open();
    ClickTab(2);
    TypeInto(window.ecTxtCWID, "AB1");
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(window.ecTxtCWID.hasFocus());
    EXPECT_EQ(CwidRecordText().substr(0, 3), "AB1");
}

// Empty and blank are two views of the same record. Leaving an empty box fills it with twelve
// spaces and stores them; entering it again shows it empty, so typing does not start behind the
// padding.
TEST_F(RepeaterTest, CwidBoxLeftEmptyStoresTwelveSpaces) {
    RadioWideWindow& window = Open();
    ClickTab(2);
    TypeInto(window.ecTxtCWID, "");
    PressKey(Qt::Key_Backspace);
    ASSERT_EQ(window.ecTxtCWID.Text(), "");
    Focus(window.cmdClose);
    EXPECT_EQ(window.ecTxtCWID.Text(), kBlankCwid);
    EXPECT_EQ(CwidRecordText(), kBlankCwid);

    // Twelve spaces show as an empty box while it is edited.
    Focus(window.ecTxtCWID);
    EXPECT_EQ(window.ecTxtCWID.Text(), "");
}

// Changes a combo, an option button and the text, because reset has to bring back both the options
// byte and the text. The first two edits turn 0x57 into 0xF7.
TEST_F(RepeaterTest, ResetOnTheCwidTabRestoresTheRecord) {
    RadioWideWindow& window = Open();
    ClickTab(2);
    Choose(window.ecCboCWIDFreq, "1500 Hz");
    Click(window.ecOptCWIDRate[1]);
    TypeInto(window.ecTxtCWID, "NEW1");
    // Leaving the box stores the new text before the reset. The two assertions that follow show
    // that there really is something to restore.
    Focus(window.cmdClose);
    ASSERT_NE(CwidRecordByte(0), kSampleCwidOptions);
    ASSERT_NE(CwidRecordText(), kSampleCwidText);

    Click(window.cmdReset);
    EXPECT_EQ(CwidRecordByte(0), kSampleCwidOptions);
    EXPECT_EQ(CwidRecordText(), kSampleCwidText);
    EXPECT_EQ(window.ecCboCWIDFreq.Text(), "1000 Hz");
    EXPECT_EQ(Selected(window.ecOptCWIDRate), "10 Minutes");
    EXPECT_EQ(window.ecTxtCWID.Text(), kSampleCwidText);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace radio_wide_test
