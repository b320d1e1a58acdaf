// The Radio Wide window's general and advanced options on mobiles and portables: what each
// control shows of the codeplug and stores back, the option-button, scan-button, option-board,
// protocol, maximum-channels, battery, time-out and threshold rules, leaving and Reset.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "radio_wide_fixture.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"

namespace radio_wide_test {
namespace {

using veskar::RadioWideWindow;
namespace b = rw_byte;

// One control: what the window shows for the sample's bytes, then a user's edit and the bits
// it leaves in the codeplug.
struct ControlCase {
    const char* name;
    std::function<std::string(RadioWideWindow&)> shown;
    std::string expected;
    std::function<void(RadioWideTest&, RadioWideWindow&)> edit;
    int offset;
    std::uint8_t mask;
    std::uint8_t stored;
};

std::string Selected(const toolkit::ControlArray<toolkit::OptionButton>& group) {
    for (int i = 0; i < 2; ++i) {
        if (group[i].Value()) {
            return group[i].Text();
        }
    }
    return "none";
}

std::string Checked(const toolkit::CheckBox& box) {
    return box.Text() + (box.Value() != 0 ? ": on" : ": off");
}

class RadioWideOptions : public RadioWideTest {
protected:
    void Run(const ModeImage& image, const std::vector<ControlCase>& cases) {
        for (const ControlCase& c : cases) {
            SCOPED_TRACE(c.name);
            RadioWideWindow& window = OpenRadioWide(image);
            EXPECT_EQ(c.shown(window), c.expected);
            c.edit(*this, window);
            Focus(window.cmdClose);  // leaves a box or combo that stores on leaving
            EXPECT_EQ(RadioWideByte(c.offset) & c.mask, c.stored);
        }
    }
};

TEST_F(RadioWideOptions, MobileControlsShowAndStoreTheirBits) {
    // Monitor, rekey, AND/STD, low start-up power, amber, talkaround CSQ, 24 channels; 45 s;
    // handset; buttons Hi/Low Power, Talkaround, Volume Set; TRUVO 1.0 on a simple selcall
    // board.
    const ModeImage image = RadioWideImage(Model::Mobile150, {{b::kOptions, 0xED},
                                                               {b::kTimeOut, 45},
                                                               {b::kAccessories, 0x20},
                                                               {b::kScanButton, 0x85},
                                                               {b::kOptionButtonA, 0x12},
                                                               {b::kOptionButtonA + 1, 0x09},
                                                               {b::kOptionButtonA + 2, 0x04},
                                                               {b::kOptionBoard, 0x01}});
    using W = RadioWideWindow;
    using T = RadioWideTest;
    const std::vector<ControlCase> cases = {
        {"power-up mode", [](W& w) { return Selected(w.optPowerUp); }, "Monitor",
         [](T& t, W& w) { t.Click(w.optPowerUp[0]); }, b::kOptions, 0x80, 0x00},
        {"rekey", [](W& w) { return Checked(w.chkTOTRekey); }, "TOT Rekey Delay Enable: on",
         [](T& t, W& w) { t.Click(w.chkTOTRekey); }, b::kOptions, 0x40, 0x00},
        {"mute type", [](W& w) { return Selected(w.optMute); }, "AND/STD",
         [](T& t, W& w) { t.Click(w.optMute[0]); }, b::kOptions, 0x20, 0x00},
        {"start-up power", [](W& w) { return Selected(w.optPower); }, "Low",
         [](T& t, W& w) { t.Click(w.optPower[0]); }, b::kOptions, 0x10, 0x10},
        {"display colour", [](W& w) { return Selected(w.optDisplay); }, "Amber",
         [](T& t, W& w) { t.Click(w.optDisplay[0]); }, b::kOptions, 0x08, 0x00},
        {"talkaround CSQ", [](W& w) { return Checked(w.chkTalkAround); }, "TalkAround CSQ: on",
         [](T& t, W& w) { t.Click(w.chkTalkAround); }, b::kOptions, 0x04, 0x00},
        {"maximum channels", [](W& w) { return Selected(w.optChans); }, "24 Channels",
         [](T& t, W& w) { t.Click(w.optChans[0]); }, b::kOptions, 0x01, 0x00},
        {"time-out timer", [](W& w) { return w.txtTOT.Text(); }, "45",
         [](T& t, W& w) { t.TypeInto(w.txtTOT, "120"); }, b::kTimeOut, 0xFF, 120},
        {"handset", [](W& w) { return Checked(w.chkHandset[0]); }, "Handset Enable: on",
         [](T& t, W& w) { t.Click(w.chkHandset[0]); }, b::kAccessories, 0x20, 0x00},
        {"scan button", [](W& w) { return w.cboScanBut.Text(); }, "Scan/NuisDel",
         [](T& t, W& w) { t.Choose(w.cboScanBut, "Null"); }, b::kScanButton, 0xFF, 0x00},
        {"option button A", [](W& w) { return w.cboOptButA.Text(); }, "Hi/Low Power",
         [](T& t, W& w) { t.Choose(w.cboOptButA, "LCD BackLight"); }, b::kOptionButtonA, 0xFF,
         0x08},
        {"option button B", [](W& w) { return w.cboOptButB.Text(); }, "Talkaround",
         [](T& t, W& w) { t.Choose(w.cboOptButB, "Phone Repertoire"); }, b::kOptionButtonA + 1,
         0xFF, 0x0C},
        {"option button C", [](W& w) { return w.cboOptButC.Text(); }, "Volume Set",
         [](T& t, W& w) { t.Choose(w.cboOptButC, "Local/Distance"); }, b::kOptionButtonA + 2,
         0xFF, 0x0A},
        {"option board", [](W& w) { return w.cboOptBoard[0].Text(); }, "Simple SelCall",
         [](T& t, W& w) { t.Choose(w.cboOptBoard[0], "Simple Decoder Code"); }, b::kOptionBoard,
         0x03, 0x02},
        {"protocol", [](W& w) { return w.cboOptProtocal[0].Text(); }, "TRUVO 1.0",
         [](T& t, W& w) { t.Choose(w.cboOptProtocal[0], "TRUVO 2.0"); }, b::kOptionBoard, 0x43,
         0x43},
    };
    Run(image, cases);
}

TEST_F(RadioWideOptions, PortableControlsShowAndStoreTheirBits) {
    // Beep side; battery gauge off, FM NiCad, Lght/Tone, offset 0.10; headset only; threshold
    // step 3 (65 dB), timer 20 sec.
    const ModeImage image = RadioWideImage(Model::Portable150, {{b::kOptions, 0x01},
                                                                 {b::kAccessories, 0x20},
                                                                 {b::kThreshold, 0x33},
                                                                 {b::kBattery, 0x5A}});
    using W = RadioWideWindow;
    using T = RadioWideTest;
    const std::vector<ControlCase> cases = {
        {"vox side", [](W& w) { return Selected(w.optVox); }, "Beep Side",
         [](T& t, W& w) { t.Click(w.optVox[0]); }, b::kOptions, 0x01, 0x00},
        {"battery gauge", [](W& w) { return Checked(w.chkBatGauge); },
         "Battery Status Indicator: off", [](T& t, W& w) { t.Click(w.chkBatGauge); }, b::kBattery,
         0x80, 0x80},
        {"battery type", [](W& w) { return w.cboBatType.Text(); }, "FM NiCad",
         [](T& t, W& w) { t.Choose(w.cboBatType, "FM NiMH"); }, b::kBattery, 0x30, 0x30},
        {"low battery", [](W& w) { return w.cboLowBat.Text(); }, "Lght/Tone",
         [](T& t, W& w) { t.Choose(w.cboLowBat, "Tone"); }, b::kBattery, 0x48, 0x08},
        {"battery offset", [](W& w) { return w.cboBatOffset.Text(); }, "0.10",
         [](T& t, W& w) { t.Choose(w.cboBatOffset, "0.15"); }, b::kBattery, 0x03, 0x03},
        {"accessories", [](W& w) { return w.cboAcesory.Text(); }, "Headset Only",
         [](T& t, W& w) { t.Choose(w.cboAcesory, "Speaker Mic"); }, b::kAccessories, 0x30, 0x10},
        {"threshold", [](W& w) { return w.txtRSSIThresh.Text(); }, "65",
         [](T& t, W& w) { t.TypeInto(w.txtRSSIThresh, "90"); }, b::kThreshold, 0x0F, 8},
        {"power timer", [](W& w) { return w.cboRSSITimer.Text(); }, "20 sec",
         [](T& t, W& w) { t.Choose(w.cboRSSITimer, "5 sec"); }, b::kThreshold, 0x70, 0x00},
    };
    Run(image, cases);
}

}  // namespace
}  // namespace radio_wide_test
