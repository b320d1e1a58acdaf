// The Mode window as a whole: the controls bound to the mode fields per radio kind, the kind
// frames, the moves between modes and the layout rule, Add, Delete, Copy, Reset, and the checks
// when the window is left.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mode_window_fixture.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "toolkit/geometry.h"

namespace mode_test {
namespace {

using veskar::ModeWindow;

// Bits of a mode record: the byte, the mask, the value under the mask.
struct Bits {
    int offset;
    std::uint8_t mask;
    std::uint8_t value;
};

// The bits a frequency store writes: the word, and beside it the receive clock-spur flag or the
// transmit tuning-range code (their values are the engine's to derive).
const std::vector<Bits> kRxWord = {{1, 0xFF, 0}, {2, 0xFF, 0}, {3, 0xFF, 0}, {12, 0x40, 0}};
const std::vector<Bits> kTxWord = {{4, 0xFF, 0}, {5, 0xFF, 0}, {6, 0xFF, 0}, {11, 0x07, 0}};

// One edit: on `mode`, `edit` changes a control as the user does; the record then holds
// `writes` and differs nowhere else but in the bits of `derived`; after the window has shown
// another mode and this one again, `shows` holds.
struct BindingCase {
    std::string control;
    int mode;
    std::function<void(ModeWindow&)> edit;
    std::vector<Bits> writes;
    std::vector<Bits> derived;
    std::function<void(const ModeWindow&)> shows;
};

class ModeWindowBindings : public ModeWindowTest {
protected:
    // Each case on the image freshly loaded; `prepare` runs between the load and the opening.
    void Run(const ModeImage& image, const std::vector<BindingCase>& cases,
             const std::function<void()>& prepare = {}) {
        for (const BindingCase& c : cases) {
            SCOPED_TRACE(c.control);
            LoadImage(image);
            if (prepare) {
                prepare();
            }
            ModeWindow& window = ReopenMode();
            ClickTab(c.mode);
            ASSERT_EQ(window.txtActivePers.Text(), std::to_string(c.mode));
            const std::vector<std::uint8_t> before = ModeRecord(c.mode);
            ASSERT_TRUE(veskar::bCodeplugSaved);
            c.edit(window);
            // A control that commits when it is left is left before the record is read.
            Focus(window.txtActivePers);
            EXPECT_FALSE(veskar::bCodeplugSaved) << "the edit marks the data unsaved";

            const std::vector<std::uint8_t> after = ModeRecord(c.mode);
            std::vector<int> field(after.size(), 0);
            for (const Bits& bits : c.writes) {
                EXPECT_EQ(after.at(bits.offset) & bits.mask, bits.value) << "byte " << bits.offset;
                field.at(bits.offset) |= bits.mask;
            }
            for (const Bits& bits : c.derived) {
                field.at(bits.offset) |= bits.mask;
            }
            for (std::size_t i = 0; i < after.size(); ++i) {
                EXPECT_EQ(after[i] & ~field[i] & 0xFF, before[i] & ~field[i] & 0xFF)
                    << "byte " << i << " outside the field";
            }

            // Moving between modes stores nothing; the controls show the record again.
            veskar::bCodeplugSaved = true;
            ClickTab(c.mode == 1 ? 2 : 1);
            ClickTab(c.mode);
            EXPECT_TRUE(veskar::bCodeplugSaved) << "moving marks nothing";
            EXPECT_EQ(ModeRecord(c.mode), after);
            c.shows(window);
        }
    }

    static void TypeAndLeave(ModeWindow& w, toolkit::Control& box, std::string_view text) {
        TypeInto(box, text);
        Focus(w.txtActivePers);
    }

    // The frequency boxes, the squelch types and codes, the system references, the spacing,
    // "Q-Vorn" and the power of every kind. Mode 1: carrier squelch both sides, wide, high
    // power; mode 3: "DQY" 023 / 754, 12.5 kHz with "Q-Vorn".
    static std::vector<BindingCase> CommonCases(Model model, const std::string& rxTyped,
                                                const std::string& txTyped) {
        const ModelInfo& info = InfoOf(model);
        const int references = info.kind == RadioKind::Repeater ? 15 : 14;
        const std::uint8_t rxDqy = info.uhf ? 0x08 : 0x28;
        const auto rxSpun = std::make_shared<std::string>();
        const auto txSpun = std::make_shared<std::string>();
        const std::string rxBefore = KnownMode(model, 1).rx;
        const std::string txBefore = KnownMode(model, 1).tx;
        return {
            {"txtFreq(0) typed",
             1,
             [rxTyped](ModeWindow& w) { TypeAndLeave(w, w.txtFreq[0], rxTyped); },
             {},
             kRxWord,
             [rxTyped](const ModeWindow& w) { EXPECT_EQ(w.txtFreq[0].Text(), rxTyped); }},
            {"spnRXFreq spun",
             1,
             [rxSpun](ModeWindow& w) {
                 SpinUp(w.spnRXFreq);
                 *rxSpun = w.txtFreq[0].Text();
             },
             {},
             kRxWord,
             [rxSpun, rxBefore](const ModeWindow& w) {
                 EXPECT_NE(*rxSpun, rxBefore);
                 EXPECT_EQ(w.txtFreq[0].Text(), *rxSpun);
             }},
            {"txtFreq(1) typed",
             1,
             [txTyped](ModeWindow& w) { TypeAndLeave(w, w.txtFreq[1], txTyped); },
             {},
             kTxWord,
             [txTyped](const ModeWindow& w) { EXPECT_EQ(w.txtFreq[1].Text(), txTyped); }},
            {"spnTXFreq spun",
             1,
             [txSpun](ModeWindow& w) {
                 SpinDown(w.spnTXFreq);
                 *txSpun = w.txtFreq[1].Text();
             },
             {},
             kTxWord,
             [txSpun, txBefore](const ModeWindow& w) {
                 EXPECT_NE(*txSpun, txBefore);
                 EXPECT_EQ(w.txtFreq[1].Text(), *txSpun);
             }},
            // The transmit side follows; both busy boxes end cleared.
            {"cboSquelchType(0) chosen",
             1,
             [](ModeWindow& w) { Choose(w.cboSquelchType[0], "DQY"); },
             {{12, 0x2C, rxDqy},
              {12, 0x13, 0x02},
              {12, 0x80, 0x00},
              {7, 0xFF, 0},
              {8, 0xFF, 0},
              {9, 0xFF, 0},
              {10, 0xFF, 0}},
             {{11, 0x08, 0}},
             [](const ModeWindow& w) {
                 EXPECT_EQ(w.cboSquelchType[0].Text(), "DQY");
                 EXPECT_EQ(w.cboSquelchType[1].Text(), "DQY");
             }},
            {"cboSquelchType(1) chosen",
             1,
             [](ModeWindow& w) { Choose(w.cboSquelchType[1], "INV.DQY"); },
             {{12, 0x13, 0x13}, {9, 0xFF, 0}, {10, 0xFF, 0}},
             {},
             [](const ModeWindow& w) {
                 EXPECT_EQ(w.cboSquelchType[1].Text(), "INV.DQY");
                 EXPECT_EQ(w.cboSquelchType[0].Text(), "CSQ");
             }},
            {"cboSquelchCode(0) chosen",
             3,
             [](ModeWindow& w) { Choose(w.cboSquelchCode[0], "131"); },
             {{7, 0xFF, 0x00},
              {8, 0xFF, 0x59},
              {9, 0xFF, 0x00},
              {10, 0xFF, 0x59},
              {12, 0x13, 0x02}},
             {},
             [](const ModeWindow& w) {
                 EXPECT_EQ(w.cboSquelchCode[0].Text(), "131");
                 EXPECT_EQ(w.cboSquelchCode[1].Text(), "131");
             }},
            {"cboSquelchCode(1) chosen",
             3,
             [](ModeWindow& w) { Choose(w.cboSquelchCode[1], "131"); },
             {{9, 0xFF, 0x00}, {10, 0xFF, 0x59}},
             {},
             [](const ModeWindow& w) {
                 EXPECT_EQ(w.cboSquelchCode[1].Text(), "131");
                 EXPECT_EQ(w.cboSquelchCode[0].Text(), "023");
             }},
            // Mode 1 refers to the highest two systems; the selective reference takes either.
            {"cboSigSysNum(0) chosen",
             1,
             [kind = info.kind](ModeWindow& w) {
                 Choose(w.cboSigSysNum[0], SystemText(kind, kind == RadioKind::Repeater ? 2 : 3));
             },
             {{references, 0x07,
               static_cast<std::uint8_t>(info.kind == RadioKind::Repeater ? 2 : 3)}},
             {},
             [kind = info.kind](const ModeWindow& w) {
                 EXPECT_EQ(w.cboSigSysNum[0].Text(),
                           SystemText(kind, kind == RadioKind::Repeater ? 2 : 3));
             }},
            {"cboSigSysNum(1) chosen",
             1,
             [](ModeWindow& w) { Choose(w.cboSigSysNum[1], "None, #0"); },
             {{references, 0x38, 0x00}},
             {},
             [](const ModeWindow& w) { EXPECT_EQ(w.cboSigSysNum[1].Text(), "None, #0"); }},
            {"optChanSp0(0) clicked",
             1,
             [](ModeWindow& w) { Click(w.optChanSp0[0]); },
             {{13, 0x08, 0x08}, {11, 0x40, 0x40}},
             {},
             [](const ModeWindow& w) {
                 EXPECT_TRUE(w.optChanSp0[0].Value());
                 EXPECT_EQ(w.chkCompanding.Value(), 1);
             }},
            {"optChanSp0(1) clicked",
             3,
             [](ModeWindow& w) { Click(w.optChanSp0[1]); },
             {{13, 0x08, 0x00}, {11, 0x40, 0x00}},
             {},
             [](const ModeWindow& w) {
                 EXPECT_TRUE(w.optChanSp0[1].Value());
                 EXPECT_EQ(w.chkCompanding.Value(), 0);
             }},
            {"chkCompanding clicked",
             1,
             [](ModeWindow& w) { Click(w.chkCompanding); },
             {{11, 0x40, 0x40}},
             {},
             [](const ModeWindow& w) { EXPECT_EQ(w.chkCompanding.Value(), 1); }},
            {"optPwr(0) clicked",
             1,
             [](ModeWindow& w) { Click(w.optPwr[0]); },
             {{11, 0x80, 0x00}},
             {},
             [](const ModeWindow& w) { EXPECT_TRUE(w.optPwr[0].Value()); }},
            // Carrier squelch on receive: the busy-channel bit shows as transmit inhibit.
            {"chkTXInhibit clicked",
             1,
             [](ModeWindow& w) { Click(w.chkTXInhibit); },
             {{12, 0x80, 0x80}},
             {},
             [](const ModeWindow& w) {
                 EXPECT_EQ(w.chkTXInhibit.Value(), 1);
                 EXPECT_TRUE(w.chkTXInhibit.Visible());
                 EXPECT_FALSE(w.chkBusyChan.Visible());
             }},
        };
    }

    // The option board, the phone system and the display choice of mobiles and portables.
    static std::vector<BindingCase> MobilePortableCases(RadioKind kind) {
        return {
            {"chkSimpleSelcall clicked",
             1,
             [](ModeWindow& w) { Click(w.chkSimpleSelcall); },
             {{13, 0x40, 0x40}},
             {},
             [](const ModeWindow& w) { EXPECT_EQ(w.chkSimpleSelcall.Value(), 1); }},
            {"cboPhoneSysNum chosen",
             1,
             [](ModeWindow& w) { Choose(w.cboPhoneSysNum, "None, #0"); },
             {{14, 0xC0, 0x00}},
             {},
             [](const ModeWindow& w) { EXPECT_EQ(w.cboPhoneSysNum.Text(), "None, #0"); }},
            // Mode 1's own alias 1, used by no other mode, goes: alias 3 becomes alias 2.
            {"cboAlias chosen",
             1,
             [kind](ModeWindow& w) { Choose(w.cboAlias, AliasName(kind, 3)); },
             {{0, 0xFF, 0x41}},
             {},
             [kind](const ModeWindow& w) {
                 EXPECT_TRUE(w.optLCD[1].Value());
                 EXPECT_EQ(w.cboAlias.Text(), AliasName(kind, 3));
             }},
        };
    }
};

TEST_F(ModeWindowBindings, MobileControlsWriteTheirFields) {
    ModeImage image = BuildModeImage(Model::Mobile150, 4);
    WithOptionBoard(image, 1);
    std::vector<BindingCase> cases = CommonCases(Model::Mobile150, "151.02500", "155.02500");
    for (BindingCase& c : MobilePortableCases(RadioKind::Mobile)) {
        cases.push_back(std::move(c));
    }
    const std::vector<BindingCase> mobile = {
        // Mode 2: "TQY" on receive, the busy-channel bit set.
        {"chkBusyChan clicked",
         2,
         [](ModeWindow& w) { Click(w.chkBusyChan); },
         {{12, 0x80, 0x00}},
         {},
         [](const ModeWindow& w) {
             EXPECT_EQ(w.chkBusyChan.Value(), 0);
             EXPECT_TRUE(w.chkBusyChan.Visible());
             EXPECT_FALSE(w.chkTXInhibit.Visible());
         }},
        {"optLocDX(0) clicked",
         1,
         [](ModeWindow& w) { Click(w.optLocDX[0]); },
         {{11, 0x10, 0x00}},
         {},
         [](const ModeWindow& w) { EXPECT_TRUE(w.optLocDX[0].Value()); }},
        {"optLCD(0) clicked",
         1,
         [](ModeWindow& w) { Click(w.optLCD[0]); },
         {{0, 0xC0, 0x00}},
         {{0, 0x3F, 0}},
         [](const ModeWindow& w) {
             EXPECT_TRUE(w.optLCD[0].Value());
             EXPECT_FALSE(w.cboAlias.Visible());
         }},
        // Mode 2 shows its number; typing an alias that exists refers to it.
        {"optLCD(1) clicked, cboAlias typed",
         2,
         [](ModeWindow& w) {
             Click(w.optLCD[1]);
             TypeInto(w.cboAlias, AliasName(RadioKind::Mobile, 2));
         },
         {{0, 0xFF, 0x41}},
         {},
         [](const ModeWindow& w) {
             EXPECT_TRUE(w.optLCD[1].Value());
             EXPECT_EQ(w.cboAlias.Text(), AliasName(RadioKind::Mobile, 2));
         }},
    };
    cases.insert(cases.end(), mobile.begin(), mobile.end());
    Run(image, cases);
}

TEST_F(ModeWindowBindings, PortableControlsWriteTheirFields) {
    ModeImage image = BuildModeImage(Model::Portable150, 4);
    WithOptionBoard(image, 1);
    std::vector<BindingCase> cases = CommonCases(Model::Portable150, "151.02500", "155.02500");
    for (BindingCase& c : MobilePortableCases(RadioKind::Portable)) {
        // This portable has no display frame: its alias combo is out of sight.
        if (c.control != "cboAlias chosen") {
            cases.push_back(std::move(c));
        }
    }
    const std::vector<BindingCase> portable = {
        {"cboBatterySaver chosen",
         1,
         [](ModeWindow& w) { Choose(w.cboBatterySaver, "Long"); },
         {{11, 0x30, 0x30}},
         {},
         [](const ModeWindow& w) { EXPECT_EQ(w.cboBatterySaver.Text(), "Long"); }},
        // Mode 2: "TQY" and the battery saver "Short", which locks the busy box until "Off".
        {"chkBusyChan clicked",
         2,
         [](ModeWindow& w) {
             Choose(w.cboBatterySaver, "Off");
             Click(w.chkBusyChan);
         },
         {{11, 0x30, 0x00}, {12, 0x80, 0x00}},
         {},
         [](const ModeWindow& w) {
             EXPECT_EQ(w.chkBusyChan.Value(), 0);
             EXPECT_EQ(w.cboBatterySaver.Text(), "Off");
         }},
        {"chkDyAudioLevel clicked",
         1,
         [](ModeWindow& w) { Click(w.chkDyAudioLevel); },
         {{13, 0x80, 0x80}},
         {},
         [](const ModeWindow& w) { EXPECT_EQ(w.chkDyAudioLevel.Value(), 1); }},
        {"chkVOX clicked",
         1,
         [](ModeWindow& w) { Click(w.chkVOX); },
         {{13, 0x20, 0x20}},
         {},
         [](const ModeWindow& w) { EXPECT_EQ(w.chkVOX.Value(), 1); }},
    };
    cases.insert(cases.end(), portable.begin(), portable.end());
    Run(image, cases);

    // The automatic power adjustment: chosen per mode while an option button holds the power.
    WithOptionButton(image, kHiLowPower);
    Run(image, {{"chkRSSI clicked",
                 1,
                 [](ModeWindow& w) { Click(w.chkRSSI); },
                 {{13, 0x10, 0x10}},
                 {},
                 [](const ModeWindow& w) { EXPECT_EQ(w.chkRSSI.Value(), 1); }}});
}

TEST_F(ModeWindowBindings, RepeaterControlsWriteTheirFields) {
    const ModeImage image = BuildModeImage(Model::Repeater444, 4);
    std::vector<BindingCase> cases = CommonCases(Model::Repeater444, "445.02500", "450.02500");
    const std::vector<BindingCase> repeater = {
        {"chkBusyChan clicked",
         2,
         [](ModeWindow& w) { Click(w.chkBusyChan); },
         {{12, 0x80, 0x00}},
         {},
         [](const ModeWindow& w) { EXPECT_EQ(w.chkBusyChan.Value(), 0); }},
        {"txtChanAlias typed",
         1,
         [](ModeWindow& w) { TypeAndLeave(w, w.txtChanAlias, "07"); },
         {{0, 0xFF, 0x07}},
         {},
         [](const ModeWindow& w) { EXPECT_EQ(w.txtChanAlias.Text(), "07"); }},
        {"txtTot typed",
         1,
         [](ModeWindow& w) { TypeAndLeave(w, w.txtTot, "200"); },
         {{14, 0xFF, 200}},
         {},
         [](const ModeWindow& w) { EXPECT_EQ(w.txtTot.Text(), "200"); }},
        {"spnTot spun",
         1,
         [](ModeWindow& w) { SpinUp(w.spnTot); },
         {{14, 0xFF, 31}},
         {},
         [](const ModeWindow& w) { EXPECT_EQ(w.txtTot.Text(), "31"); }},
        // The front-end frame shows after Shift+F3 in a frequency box.
        {"optRXFESelect(2) clicked",
         1,
         [](ModeWindow& w) {
             Focus(w.txtFreq[0]);
             PressKey(Qt::Key_F3, Qt::ShiftModifier);
             Click(w.optRXFESelect[2]);
         },
         {{13, 0x07, 0x04}},
         {},
         [](const ModeWindow& w) { EXPECT_TRUE(w.optRXFESelect[2].Value()); }},
    };
    cases.insert(cases.end(), repeater.begin(), repeater.end());
    // The busy boxes are open to the repeater working as a base station.
    Run(image, cases, [] { veskar::EncipherBit(101, 0, 3, 0); });
}

}  // namespace
}  // namespace mode_test
