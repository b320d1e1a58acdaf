// The Mode window's entry rules, driven through the window as the user drives it, with the
// records read back through the engine's exports.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mode_window_fixture.h"
#include "shell/forms.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/control.h"

namespace mode_test {
namespace {

using veskar::ModeWindow;

constexpr const char* kInvalidKey = "Invalid Key Entered.";

// Bytes of a mode record.
constexpr int kDisplayByte = 0;
constexpr int kPowerByte = 11;  // power, Q-Vorn, battery saver or local, tone flag
constexpr int kSquelchByte = 12;
constexpr int kOptionsByte = 13;  // spacing, auto power, front end
constexpr int kTimeOutByte = 14;  // repeater
constexpr int kReferencesByte = 14;

// The status line as a refused key leaves it.
struct KeyCase {
    const char* what;
    std::function<toolkit::Control&(ModeWindow&)> control;
    int modeShown;
    std::string keys;  // '\b' presses Backspace
    std::string text;  // the control's text afterwards
    std::string status;
};

class EntryRulesTest : public ModeWindowTest {
protected:
    ModeWindow& Open(Model model, int modes = 4) { return OpenMode(BuildModeImage(model, modes)); }

    // A 3-byte frequency word of a mode (offset 1 receive, 4 transmit).
    static std::uint32_t Word(int modeNumber, int offset) {
        return static_cast<std::uint32_t>(ModeByte(modeNumber, offset)) << 16 |
               static_cast<std::uint32_t>(ModeByte(modeNumber, offset + 1)) << 8 |
               ModeByte(modeNumber, offset + 2);
    }

    // Focus to the control, all its text selected, then the keys.
    static void TypeKeys(toolkit::Control& control, std::string_view keys) {
        TypeInto(control, "");
        for (const char key : keys) {
            if (key == '\b') {
                PressKey(Qt::Key_Backspace);
            } else {
                Type(std::string(1, key));
            }
        }
    }

    // Moves the focus to a control that commits nothing.
    void Leave() { Focus(mode().chkCompanding); }

    // The last box's text and caption.
    std::string LastBoxText() const { return boxes.empty() ? std::string() : boxes.back().text; }
    std::string LastBoxCaption() const {
        return boxes.empty() ? std::string() : boxes.back().caption;
    }

    void RunKeyCases(const std::vector<KeyCase>& cases) {
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(c.what);
            if (mode().txtActivePers.Text() != std::to_string(c.modeShown)) {
                ClickTab(c.modeShown);
            }
            // Leaving the previous control may post its own status first.
            Focus(c.control(mode()));
            veskar::ClearStatusMessage();
            const std::string cleared = StatusText();
            TypeKeys(c.control(mode()), c.keys);
            EXPECT_EQ(c.control(mode()).Text(), c.text);
            EXPECT_EQ(StatusText(), c.status.empty() ? cleared : c.status);
        }
    }

    // A point of the widget where no child control lies (frames raise MouseMove only there).
    static QPoint FreePoint(const QWidget& widget) {
        for (int y = 1; y < widget.height(); y += 2) {
            for (int x = 1; x < widget.width(); x += 2) {
                if (widget.childAt(x, y) == nullptr) {
                    return {x, y};
                }
            }
        }
        ADD_FAILURE() << "no free point";
        return {};
    }
};

// A 150 - 174 MHz portable with the kind byte 0x0D, which shows the display-choice frame.
ModeImage PortableWithDisplay(int modes = 4) {
    ModeImage image = BuildModeImage(Model::Portable150, modes);
    image.image[10] = 0x0D;
    image.image[11] = 0x0C;
    fixtures::FixChecksum(image.image, 0, 19, 18);
    return image;
}

TEST_F(EntryRulesTest, MobileKeysPerControl) {
    Open(Model::Mobile150);
    RunKeyCases({
        {"frequency: digits, point and shifted digits",
         [](ModeWindow& w) -> toolkit::Control& { return w.txtFreq[0]; }, 1, "15!.5", "15!.5", ""},
        {"frequency: letters refused",
         [](ModeWindow& w) -> toolkit::Control& { return w.txtFreq[0]; }, 1, "1x5", "15",
         kInvalidKey},
        {"receive frequency: B refused",
         [](ModeWindow& w) -> toolkit::Control& { return w.txtFreq[0]; }, 1, "1B5", "15",
         kInvalidKey},
        {"frequency: Backspace", [](ModeWindow& w) -> toolkit::Control& { return w.txtFreq[1]; }, 1,
         "156\b", "15", ""},
        {"squelch type: typing refused",
         [](ModeWindow& w) -> toolkit::Control& { return w.cboSquelchType[0]; }, 1, "T", "CSQ", ""},
        {"squelch type: Backspace",
         [](ModeWindow& w) -> toolkit::Control& { return w.cboSquelchType[1]; }, 1, "\b", "", ""},
        {"carrier squelch code: every key refused",
         [](ModeWindow& w) -> toolkit::Control& { return w.cboSquelchCode[0]; }, 1, "1Z", "", ""},
        {"tone code: upper case and a point",
         [](ModeWindow& w) -> toolkit::Control& { return w.cboSquelchCode[0]; }, 2, "1z.", "1Z.",
         ""},
        {"digital code: no point, no sign",
         [](ModeWindow& w) -> toolkit::Control& { return w.cboSquelchCode[1]; }, 3, "1.#2", "12",
         ""},
        {"signalling system: typing refused",
         [](ModeWindow& w) -> toolkit::Control& { return w.cboSigSysNum[0]; }, 1, "a", "ZVRK, #2",
         ""},
        {"signalling system: Backspace",
         [](ModeWindow& w) -> toolkit::Control& { return w.cboSigSysNum[1]; }, 1, "\b", "", ""},
        {"phone system: every key refused",
         [](ModeWindow& w) -> toolkit::Control& { return w.cboPhoneSysNum; }, 1, "a\b",
         "DTMF/Phone, #1", ""},
        {"alias: upper case, space to z",
         [](ModeWindow& w) -> toolkit::Control& { return w.cboAlias; }, 1, "\bab~ c", "AB C", ""},
        {"alias: 8 characters on a mobile, Backspace still deletes",
         [](ModeWindow& w) -> toolkit::Control& { return w.cboAlias; }, 1, "\bABCDEFGHIJ\bK",
         "ABCDEFGK", ""},
    });
}

TEST_F(EntryRulesTest, PortableAndRepeaterKeysPerControl) {
    OpenMode(PortableWithDisplay());
    RunKeyCases({
        {"battery saver: every key refused",
         [](ModeWindow& w) -> toolkit::Control& { return w.cboBatterySaver; }, 1, "S\b", "Off", ""},
        {"alias: 6 characters on a portable, Backspace still deletes",
         [](ModeWindow& w) -> toolkit::Control& { return w.cboAlias; }, 1, "\bABCDEFGH\bX",
         "ABCDEX", ""},
    });

    Open(Model::Repeater444);
    RunKeyCases({
        {"LED alias: digits", [](ModeWindow& w) -> toolkit::Control& { return w.txtChanAlias; }, 1,
         "4", "4", ""},
        {"LED alias: other keys refused",
         [](ModeWindow& w) -> toolkit::Control& { return w.txtChanAlias; }, 1, "1a", "1",
         kInvalidKey},
        {"time-out: digits and one point",
         [](ModeWindow& w) -> toolkit::Control& { return w.txtTot; }, 1, "1.2", "1.2", ""},
        {"time-out: a letter or a second point",
         [](ModeWindow& w) -> toolkit::Control& { return w.txtTot; }, 1, "1.a", "1.",
         "Not A Valid Entry."},
    });
}

// The "B" key in the transmit box of a 136 - 160 MHz portable whose mode has carrier squelch
// and the battery saver off.
TEST_F(EntryRulesTest, BlankTransmitFrequencyClearsTheTransmitSide) {
    ModeImage image = BuildModeImage(Model::Portable136);
    SetModeByte(image, 1, kSquelchByte, 0x80);  // TX inhibit on busy
    ModeWindow& w = OpenMode(image);
    ASSERT_EQ(w.chkTXInhibit.Value(), 1);
    ASSERT_TRUE(w.chkTXInhibit.Enabled());

    TypeInto(w.txtFreq[1], "b");
    EXPECT_EQ(TxText(), "bBlank");
    EXPECT_EQ(w.cboSquelchType[1].Text(), "CSQ");
    EXPECT_EQ(w.cboSquelchCode[1].Text(), "");
    Leave();

    EXPECT_EQ(TxText(), "Blank");
    EXPECT_EQ(Word(1, 4), 0xFFFFFFu);
    EXPECT_EQ(w.cboSigSysNum[1].Text(), "None, #0");
    EXPECT_EQ(w.cboPhoneSysNum.Text(), "None, #0");
    EXPECT_EQ(ModeByte(1, kReferencesByte), 0x02);  // only the selective-signalling system
    for (toolkit::Control* const control : std::initializer_list<toolkit::Control*>{
             &w.cboSquelchType[1], &w.cboSquelchCode[1], &w.cboSigSysNum[1], &w.cboPhoneSysNum,
             &w.fraPower, &w.optPwr[0], &w.optPwr[1]}) {
        EXPECT_FALSE(control->Enabled());
    }
    EXPECT_EQ(w.chkTXInhibit.Value(), 0);
    EXPECT_FALSE(w.chkTXInhibit.Enabled());
    EXPECT_EQ(ModeByte(1, kSquelchByte) & 0x80, 0);
    EXPECT_FALSE(veskar::bCodeplugSaved);
}

TEST_F(EntryRulesTest, TransmitSquelchFollowsTheReceiveSquelch) {
    ModeImage image = BuildModeImage(Model::Mobile150);
    SetModeByte(image, 1, kSquelchByte, 0x80);
    image.modes[3].tx = "Blank";
    ModeWindow& w = OpenMode(image);

    // A new receive type is copied to the transmit side; the busy-channel boxes end cleared.
    Choose(w.cboSquelchType[0], "TQY");
    EXPECT_EQ(w.cboSquelchType[1].Text(), "TQY");
    EXPECT_EQ(w.chkBusyChan.Value(), 0);
    EXPECT_EQ(w.chkTXInhibit.Value(), 0);
    EXPECT_EQ(ModeByte(1, kSquelchByte) & 0x2C, 0x04);
    EXPECT_EQ(ModeByte(1, kSquelchByte) & 0x13, 0x01);
    EXPECT_EQ(ModeByte(1, kSquelchByte) & 0x80, 0);

    // A receive code chosen from the list is the transmit code too; re-binding shows both.
    Choose(w.cboSquelchCode[0], "151.4 5Z ");
    EXPECT_EQ(w.cboSquelchCode[1].Text(), "151.4 5Z");
    ClickTab(2);
    ClickTab(1);
    EXPECT_EQ(w.cboSquelchCode[0].Text(), "151.4 5Z");
    EXPECT_EQ(w.cboSquelchCode[1].Text(), "151.4 5Z");

    // A typed receive code goes over when the mouse leaves over the receive frame.
    ClickTab(3);
    TypeInto(w.cboSquelchCode[0], "047");
    MoveMouseOver(w.fraRX, FreePoint(w.fraRX));
    EXPECT_EQ(w.cboSquelchCode[1].Text(), "047");
    EXPECT_EQ(ModeByte(3, 7) << 8 | ModeByte(3, 8), 0x27);  // octal 047
    EXPECT_EQ(ModeByte(3, 9) << 8 | ModeByte(3, 10), 0x27);

    // Without a transmit frequency the transmit side stays as it is.
    ClickTab(4);
    ASSERT_EQ(TxText(), "Blank");
    const std::uint8_t transmitType = ModeByte(4, kSquelchByte) & 0x13;
    Choose(w.cboSquelchType[0], "CSQ");
    EXPECT_EQ(w.cboSquelchType[1].Text(), "TQY");
    EXPECT_EQ(ModeByte(4, kSquelchByte) & 0x13, transmitType);
    EXPECT_EQ(ModeByte(4, kSquelchByte) & 0x2C, 0);
}

TEST_F(EntryRulesTest, ToneSquelchWithoutCodeFallsBackToCarrierOverTheTabs) {
    ModeWindow& w = Open(Model::Mobile150);
    ClickTab(2);  // TQY / TQY
    // A tone with its code stays.
    MoveMouseOver(w.tabPers.TabArea());
    EXPECT_EQ(w.cboSquelchType[0].Text(), "TQY");
    EXPECT_EQ(w.cboSquelchType[1].Text(), "TQY");

    TypeKeys(w.cboSquelchCode[0], "\b");
    MoveMouseOver(w.tabPers.TabArea());
    EXPECT_EQ(w.cboSquelchType[0].Text(), "CSQ");
    EXPECT_EQ(ModeByte(2, kSquelchByte) & 0x2C, 0);
    EXPECT_EQ(ModeByte(2, kSquelchByte) & 0x13, 0x01);  // the transmit side kept its code
    // The receive type decides which box shows the busy-channel bit.
    EXPECT_TRUE(toolkit::ShownInWindow(w.chkTXInhibit));
    EXPECT_FALSE(toolkit::ShownInWindow(w.chkBusyChan));

    ClickTab(4);  // INV.DQY / TQY
    TypeKeys(w.cboSquelchCode[1], "\b");
    MoveMouseOver(w.tabPers.TabArea());
    EXPECT_EQ(w.cboSquelchType[1].Text(), "CSQ");
    EXPECT_EQ(ModeByte(4, kSquelchByte) & 0x13, 0);
    EXPECT_EQ(w.cboSquelchType[0].Text(), "INV.DQY");
}

TEST_F(EntryRulesTest, BatterySaverRulesForBusyLockoutAndTransmitInhibit) {
    ModeWindow& w = Open(Model::Portable150);

    // Mode 1: carrier squelch, saver off: "TX Inhibit on Busy" may be set until a saver is on.
    Click(w.chkTXInhibit);
    ASSERT_EQ(ModeByte(1, kSquelchByte) & 0x80, 0x80);
    Choose(w.cboBatterySaver, "Medium");
    EXPECT_FALSE(w.chkTXInhibit.Enabled());
    EXPECT_EQ(w.chkTXInhibit.Value(), 0);
    EXPECT_EQ(ModeByte(1, kSquelchByte) & 0x80, 0);
    EXPECT_EQ(ModeByte(1, kPowerByte) & 0x30, 0x20);

    // Mode 2: tone squelch, saver short, busy lockout set: shown disabled but kept.
    ClickTab(2);
    EXPECT_FALSE(w.chkBusyChan.Enabled());
    EXPECT_EQ(ModeByte(2, kSquelchByte) & 0x80, 0x80);
    Choose(w.cboBatterySaver, "Off");
    EXPECT_TRUE(w.chkBusyChan.Enabled());
    EXPECT_EQ(ModeByte(2, kSquelchByte) & 0x80, 0x80);
    Choose(w.cboBatterySaver, "Long");
    EXPECT_FALSE(w.chkBusyChan.Enabled());
    EXPECT_EQ(w.chkBusyChan.Value(), 0);
    EXPECT_EQ(ModeByte(2, kSquelchByte) & 0x80, 0);
    EXPECT_EQ(ModeByte(2, kPowerByte) & 0x30, 0x30);
}

TEST_F(EntryRulesTest, NarrowSpacingChecksQVorn) {
    ModeWindow& w = Open(Model::Mobile150);
    ASSERT_EQ(w.chkCompanding.Value(), 0);
    Click(w.optChanSp0[0]);  // 12.5 kHz
    EXPECT_EQ(w.chkCompanding.Value(), 1);
    EXPECT_EQ(ModeByte(1, kOptionsByte) & 0x08, 0x08);
    EXPECT_EQ(ModeByte(1, kPowerByte) & 0x40, 0x40);
    Click(w.optChanSp0[1]);  // 20/25/30 kHz
    EXPECT_EQ(w.chkCompanding.Value(), 0);
    EXPECT_EQ(ModeByte(1, kOptionsByte) & 0x08, 0);
    EXPECT_EQ(ModeByte(1, kPowerByte) & 0x40, 0);
}

TEST_F(EntryRulesTest, AutoPowerNeedsTheHighLowOptionButton) {
    // The power chosen per mode: checking the box is undone with the box.
    ModeWindow& w = Open(Model::Portable150);
    ASSERT_TRUE(w.optPwr[0].Enabled());
    w.chkRSSI.SetValue(1);
    Settle();
    EXPECT_EQ(LastBoxText(), "Radio-Wide Option Button must be 'Power High/Low'.");
    EXPECT_EQ(LastBoxCaption(), "Warning");
    EXPECT_EQ(w.chkRSSI.Value(), 0);
    EXPECT_EQ(ModeByte(1, kOptionsByte) & 0x10, 0);

    // An option button switches the power: the box is stored.
    ModeImage image = BuildModeImage(Model::Portable150);
    WithOptionButton(image, kHiLowPower);
    ModeWindow& hiLow = OpenMode(image);
    ASSERT_TRUE(hiLow.chkRSSI.Enabled());
    const std::size_t shown = boxes.size();
    Click(hiLow.chkRSSI);
    EXPECT_EQ(boxes.size(), shown);
    EXPECT_EQ(ModeByte(1, kOptionsByte) & 0x10, 0x10);
}

TEST_F(EntryRulesTest, AliasPaths) {
    ModeWindow& w = Open(Model::Mobile150);  // aliases DISPATCH (mode 1), FIRE (mode 3), BASE
    ASSERT_EQ(veskar::RadioInfo(6, 1), 3);

    // A new name for a mode without an alias adds an alias.
    ClickTab(2);
    Click(w.optLCD[1]);
    EXPECT_TRUE(toolkit::ShownInWindow(w.cboAlias));
    TypeInto(w.cboAlias, "north");
    Leave();
    EXPECT_EQ(veskar::RadioInfo(6, 1), 4);
    EXPECT_EQ(ModeByte(2, kDisplayByte), 0x40 | 3);
    EXPECT_EQ(w.cboAlias.Text(), "NORTH");

    // A new name for an alias the mode owns alone renames it.
    ClickTab(3);
    const std::size_t before = boxes.size();
    TypeInto(w.cboAlias, "WATER");
    Leave();
    ASSERT_EQ(boxes.size(), before + 1);
    EXPECT_EQ(LastBoxText(), "Replacing Alias 'FIRE' with 'WATER'!");
    EXPECT_EQ(LastBoxCaption(), "Alias for Mode # 3");
    EXPECT_EQ(veskar::RadioInfo(6, 1), 4);
    EXPECT_EQ(ModeByte(3, kDisplayByte), 0x40 | 1);

    // A known name shares its alias; the one this mode leaves, used by nobody, is deleted.
    Choose(w.cboAlias, "DISPATCH");
    EXPECT_EQ(LastBoxText(), "Deleting alias from Alias list.");
    EXPECT_EQ(LastBoxCaption(), "Alias for Mode # 3");
    EXPECT_EQ(veskar::RadioInfo(6, 1), 3);
    EXPECT_EQ(ModeByte(3, kDisplayByte), 0x40 | 0);
    EXPECT_EQ(ModeByte(1, kDisplayByte), 0x40 | 0);

    // A new name for a shared alias adds one; the other mode keeps the old. (A name of the
    // full length takes no key but Backspace, even over a selection.)
    TypeKeys(w.cboAlias, "EAST");
    EXPECT_EQ(w.cboAlias.Text(), "DISPATCH");
    TypeKeys(w.cboAlias, "\bEAST");
    Leave();
    EXPECT_EQ(veskar::RadioInfo(6, 1), 4);
    EXPECT_EQ(ModeByte(3, kDisplayByte), 0x40 | 3);
    EXPECT_EQ(ModeByte(1, kDisplayByte), 0x40 | 0);

    // An empty alias goes back to the mode number; the alias nobody else uses goes.
    TypeKeys(w.cboAlias, "\b");
    Leave();
    EXPECT_EQ(LastBoxText(), "Deleting alias from Alias list.");
    EXPECT_EQ(veskar::RadioInfo(6, 1), 3);
    EXPECT_TRUE(w.optLCD[0].Value());
    EXPECT_FALSE(toolkit::ShownInWindow(w.cboAlias));
    EXPECT_EQ(ModeByte(3, kDisplayByte), 3);
    EXPECT_EQ(ModeByte(1, kDisplayByte), 0x40 | 0);
    EXPECT_FALSE(veskar::bCodeplugSaved);
}

TEST_F(EntryRulesTest, AliasOutOfResourceLeavesTheModeOnItsNumber) {
    ModeWindow& w = OpenMode(NearlyFullImage(Model::Mobile150, 5));
    const std::int32_t aliases = veskar::RadioInfo(6, 1);
    ClickTab(2);
    Click(w.optLCD[1]);
    TypeInto(w.cboAlias, "NORTH");
    Leave();
    EXPECT_EQ(LastBoxCaption(), "Out of Resource");
    EXPECT_EQ(veskar::RadioInfo(6, 1), aliases);
    EXPECT_TRUE(w.optLCD[0].Value());
    EXPECT_FALSE(toolkit::ShownInWindow(w.cboAlias));
    EXPECT_EQ(ModeByte(2, kDisplayByte), 2);
}

TEST_F(EntryRulesTest, ChannelTypeRefusals) {
    struct Refusal {
        const char* what;
        std::function<void(ModeImage&)> prepare;
        int modes;
        int modeShown;
        std::string box;
    };
    const std::vector<Refusal> refusals = {
        {"one mode", [](ModeImage&) {}, 1, 1,
         "Conventional channel not exist.\rYou must have one CONVENTIONAL channel."},
        {"another scan mode", [](ModeImage& image) { WithScanMarker(image, 5); }, 6, 2,
         "Scan : Channel 5\rYou must delete scan channel 5."},
        {"scanning by option button",
         [](ModeImage& image) { WithOptionButton(image, kScanNuisanceDelete); }, 4, 1,
         "Scan already exist \rYou must deactivate scan from Radio-Wide Option Button."},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        ModeImage image = BuildModeImage(Model::Portable150, r.modes);
        r.prepare(image);
        ModeWindow& w = OpenMode(image);
        if (r.modeShown != 1) {
            ClickTab(r.modeShown);
        }
        const std::string receive = RxText();
        const std::uint32_t word = Word(r.modeShown, 1);
        Click(w.optChanType[0]);
        EXPECT_EQ(LastBoxText(), r.box);
        EXPECT_EQ(LastBoxCaption(), "Warning");
        EXPECT_TRUE(w.optChanType[1].Value());
        EXPECT_EQ(RxText(), receive);
        EXPECT_EQ(Word(r.modeShown, 1), word);
    }
}

TEST_F(EntryRulesTest, ScanAndBackToConventional) {
    ModeWindow& w = Open(Model::Portable150);
    ClickTab(2);  // TQY / TQY, battery saver short
    const std::uint16_t transmitCode =
        static_cast<std::uint16_t>(ModeByte(2, 9) << 8 | ModeByte(2, 10));
    Click(w.optChanType[0]);
    EXPECT_EQ(ScanMode(), 2);
    EXPECT_EQ(RxText(), "Scan");
    EXPECT_EQ(TxText(), "Blank");
    EXPECT_EQ(Word(2, 1), 0xEEEEEEu);
    EXPECT_EQ(w.cboBatterySaver.Text(), "Off");
    EXPECT_EQ(ModeByte(2, kPowerByte) & 0x30, 0);
    EXPECT_TRUE(toolkit::ShownInWindow(w.cmdScan));
    EXPECT_FALSE(toolkit::ShownInWindow(w.fraRX));
    // The scan mode receives on carrier squelch; the transmit squelch keeps its code.
    EXPECT_EQ(ModeByte(2, kSquelchByte) & 0x2C, 0);
    EXPECT_EQ(ModeByte(2, 9) << 8 | ModeByte(2, 10), transmitCode);

    Click(w.optChanType[1]);
    EXPECT_EQ(ScanMode(), 0);
    EXPECT_EQ(RxText(), "150.00000");
    EXPECT_EQ(TxText(), "150.00000");
    EXPECT_FALSE(toolkit::ShownInWindow(w.cmdScan));
    EXPECT_TRUE(toolkit::ShownInWindow(w.fraRX));
    ClickTab(1);
    ClickTab(2);
    EXPECT_EQ(RxText(), "150.00000");
    EXPECT_EQ(TxText(), "150.00000");
}

TEST_F(EntryRulesTest, RepeaterFrontEndFollowsTheReceiveFrequency) {
    struct Preset {
        const char* receive;
        int option;
        std::uint8_t code;
    };
    const Preset presets[] = {{"453.99375", 0, 0x01},
                              {"454.00000", 1, 0x02},
                              {"464.00000", 1, 0x02},
                              {"464.00625", 2, 0x04}};
    ModeWindow& w = Open(Model::Repeater444);
    for (const Preset& p : presets) {
        SCOPED_TRACE(p.receive);
        TypeInto(w.txtFreq[0], p.receive);
        Leave();
        EXPECT_EQ(RxText(), p.receive);
        EXPECT_TRUE(w.optRXFESelect[p.option].Value());
        EXPECT_EQ(ModeByte(1, kOptionsByte) & 0x07, p.code);
    }
}

TEST_F(EntryRulesTest, TimeOutRangeNotANumberAndSpin) {
    struct Entry {
        std::string keys;
        std::string text;
        std::string status;
        int stored;
    };
    const std::vector<Entry> entries = {
        {"300", "30", "Valid Range is:  0 - 255", 30},
        {".", "30", "Invalid Data Entered", 30},
        {"2.5", "30", "Invalid Data Entered", 30},
        {"\b", "30", "Valid Range is:  0 - 255", 30},
        {"200", "200", "", 200},
        {"007", "007", "", 7},
    };
    ModeWindow& w = Open(Model::Repeater444);  // mode 1: time-out 30
    ASSERT_EQ(w.txtTot.Text(), "30");
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.keys);
        TypeInto(w.txtTot, "30");
        Leave();
        veskar::ClearStatusMessage();
        const std::string cleared = StatusText();
        TypeKeys(w.txtTot, e.keys);
        Leave();
        EXPECT_EQ(w.txtTot.Text(), e.text);
        EXPECT_EQ(StatusText(), e.status.empty() ? cleared : e.status);
        EXPECT_EQ(ModeByte(1, kTimeOutByte), e.stored);
    }

    // A text longer than the box takes by typing, set in it: "12.5" is no whole number.
    Focus(w.txtTot);
    w.txtTot.SetText("12.5");
    Leave();
    EXPECT_EQ(w.txtTot.Text(), "007");
    EXPECT_EQ(StatusText(), "Invalid Data Entered");
    EXPECT_EQ(ModeByte(1, kTimeOutByte), 7);

    // The spin wraps at both ends.
    TypeInto(w.txtTot, "0");
    SpinDown(w.spnTot);
    EXPECT_EQ(w.txtTot.Text(), "255");
    EXPECT_EQ(ModeByte(1, kTimeOutByte), 255);
    SpinUp(w.spnTot);
    EXPECT_EQ(w.txtTot.Text(), "0");
    EXPECT_EQ(ModeByte(1, kTimeOutByte), 0);
    SpinUp(w.spnTot);
    EXPECT_EQ(w.txtTot.Text(), "1");
    SpinDown(w.spnTot);
    EXPECT_EQ(w.txtTot.Text(), "0");
}

TEST_F(EntryRulesTest, LedAliasStoredWhenLeft) {
    ModeWindow& w = Open(Model::Repeater444);
    TypeInto(w.txtChanAlias, "42");
    Leave();
    EXPECT_EQ(ModeByte(1, kDisplayByte), 0x42);
    EXPECT_FALSE(veskar::bCodeplugSaved);
}

TEST_F(EntryRulesTest, ShortcutKeysByKind) {
    // Mobile: Shift+F2 opens the synthesizer choice, Shift+F3 does nothing.
    ModeWindow& mobile = Open(Model::Mobile150);
    Focus(mobile.txtFreq[0]);
    PressKey(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_FALSE(mobile.fraRXFESelect.Visible());
    PressKey(Qt::Key_F2);
    EXPECT_FALSE(veskar::Forms().IsLoaded("frmSynSel"));
    Focus(mobile.txtFreq[1]);
    PressKey(Qt::Key_F2, Qt::ShiftModifier);
    ASSERT_TRUE(veskar::Forms().IsLoaded("frmSynSel"));
    EXPECT_TRUE(veskar::Forms().Get("frmSynSel").isVisible());
    veskar::Forms().Get("frmSynSel").UnloadWindow();
    Settle();

    // Repeater: Shift+F3 shows the front-end frame, Shift+F2 does nothing.
    ModeWindow& repeater = Open(Model::Repeater444);
    ASSERT_FALSE(repeater.fraRXFESelect.Visible());
    Focus(repeater.txtFreq[0]);
    PressKey(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(veskar::Forms().IsLoaded("frmSynSel"));
    PressKey(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_TRUE(toolkit::ShownInWindow(repeater.fraRXFESelect));
}

// Restores the allowed channel steps when a test changed them.
class ChannelSteps {
public:
    explicit ChannelSteps(std::int16_t count) { veskar::ChangeChanSpace(count); }
    ~ChannelSteps() { veskar::ChangeChanSpace(3); }
    ChannelSteps(const ChannelSteps&) = delete;
    ChannelSteps& operator=(const ChannelSteps&) = delete;
};

TEST_F(EntryRulesTest, OffRasterFrequencyShowsInvalidFrequency) {
    ModeWindow& w = Open(Model::Mobile150);
    const std::string receive = RxText();
    const std::string transmit = TxText();
    const std::uint32_t receiveWord = Word(1, 1);
    const std::uint32_t transmitWord = Word(1, 4);
    const std::string lines =
        " frequency does not fit an allowed channel spacing.\rFrequency must be an even multiple "
        "of 6.25KHz, 5KHz,\ror 3.75KHz.";

    TypeInto(w.txtFreq[0], "151.0001");
    Leave();
    EXPECT_EQ(LastBoxText(), "RX" + lines);
    EXPECT_EQ(LastBoxCaption(), "Invalid Frequency");
    EXPECT_EQ(boxes.back().style, 48u);
    EXPECT_EQ(RxText(), receive);
    EXPECT_EQ(Word(1, 1), receiveWord);

    TypeInto(w.txtFreq[1], "155.0001");
    Leave();
    EXPECT_EQ(LastBoxText(), "TX" + lines);
    EXPECT_EQ(TxText(), transmit);
    EXPECT_EQ(Word(1, 4), transmitWord);

    // A step that cannot be stored (no channel step allowed) is refused the same way.
    const ChannelSteps none(0);
    const std::size_t shown = boxes.size();
    SpinUp(w.spnRXFreq);
    ASSERT_EQ(boxes.size(), shown + 1);
    EXPECT_EQ(LastBoxText(), "RX" + lines);
    EXPECT_EQ(RxText(), receive);
    EXPECT_EQ(Word(1, 1), receiveWord);
    SpinDown(w.spnTXFreq);
    ASSERT_EQ(boxes.size(), shown + 2);
    EXPECT_EQ(LastBoxText(), "TX" + lines);
    EXPECT_EQ(TxText(), transmit);
    EXPECT_EQ(Word(1, 4), transmitWord);
}

TEST_F(EntryRulesTest, ChannelStepsMoveTheFrequency) {
    ModeWindow& w = Open(Model::Mobile150);  // 151.01250 / 155.00000
    SpinUp(w.spnRXFreq);
    EXPECT_EQ(RxText(), "151.01500");
    SpinDown(w.spnTXFreq);
    EXPECT_EQ(TxText(), "154.99875");
    ClickTab(2);
    ClickTab(1);
    EXPECT_EQ(RxText(), "151.01500");
    EXPECT_EQ(TxText(), "154.99875");
}

// Menus move no focus: the window's deactivation commits what the focused box holds, once.
TEST_F(EntryRulesTest, PendingEditCommittedOnceByDeactivation) {
    ModeWindow& w = Open(Model::Mobile150);
    TypeInto(w.txtFreq[0], "152.5");
    EXPECT_TRUE(w.Form_Deactivate());
    EXPECT_EQ(RxText(), "152.50000");

    TypeInto(w.txtFreq[1], "155.0001");
    const std::size_t shown = boxes.size();
    EXPECT_FALSE(w.Form_Deactivate());
    EXPECT_EQ(boxes.size(), shown + 1);
    EXPECT_EQ(LastBoxCaption(), "Invalid Frequency");
    EXPECT_EQ(TxText(), "155.00000");
    // Leaving the box afterwards, or deactivating again, stores nothing more.
    EXPECT_TRUE(w.Form_Deactivate());
    Leave();
    EXPECT_EQ(boxes.size(), shown + 1);

    // A code committed so is not stored again when its box is left: the copy to the transmit
    // side would write the transmit code over once more.
    ClickTab(3);
    TypeInto(w.cboSquelchCode[0], "047");
    EXPECT_TRUE(w.Form_Deactivate());
    EXPECT_EQ(ModeByte(3, 7) << 8 | ModeByte(3, 8), 0x27);
    const std::uint32_t changes = veskar::CodeplugChangeCount();
    Leave();
    EXPECT_EQ(veskar::CodeplugChangeCount(), changes);

    // A refused time-out is refused at the commit too.
    ModeWindow& repeater = Open(Model::Repeater444);
    TypeInto(repeater.txtTot, "2.5");
    EXPECT_FALSE(repeater.Form_Deactivate());
    EXPECT_EQ(repeater.txtTot.Text(), "30");
    EXPECT_EQ(ModeByte(1, kTimeOutByte), 30);
}

TEST_F(EntryRulesTest, LocalDistanceChosenByKeyboardIsStored) {
    ModeWindow& w = Open(Model::Mobile150);  // mode 1 "Local"
    ASSERT_TRUE(w.optLocDX[1].Value());
    ASSERT_EQ(ModeByte(1, kPowerByte) & 0x10, 0x10);
    Focus(w.optLocDX[0]);
    PressKey(Qt::Key_Space);
    EXPECT_TRUE(w.optLocDX[0].Value());
    EXPECT_EQ(ModeByte(1, kPowerByte) & 0x10, 0);
    Click(w.optLocDX[1]);
    EXPECT_EQ(ModeByte(1, kPowerByte) & 0x10, 0x10);
}

}  // namespace
}  // namespace mode_test
