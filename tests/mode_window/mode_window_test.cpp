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
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/quendal_api.h"
#include "shell/scan_form.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/activation.h"
#include "toolkit/geometry.h"

namespace mode_test {
namespace {

using veskar::ModeWindow;

// Bits of a mode record: the byte, the mask, the value under the mask.
struct Bits {
    // Index of the byte within the record, counted from 0. Run reads it through at(), so an offset
    // past the end of the record throws instead of reading stray memory.
    int offset;
    // The bits of the byte that belong to the field. Several entries may name the same byte, and
    // Run then joins their masks.
    std::uint8_t mask;
    // The value in its place in the byte, not shifted down: bits 0x30 all set are written 0x30,
    // not 3. A value with bits outside the mask can never match. For the entries in `derived` it
    // is not read.
    std::uint8_t value;
};

// The bits a frequency store writes: the word, and beside it the receive clock-spur flag or the
// transmit tuning-range code (their values are the engine's to derive).
const std::vector<Bits> kRxWord = {{1, 0xFF, 0}, {2, 0xFF, 0}, {3, 0xFF, 0}, {12, 0x40, 0}};
// Byte 11 is shared with the power (0x80), the companding (0x40) and other fields, so the mask
// stops at the low three bits. A frequency store that disturbed one of the neighbours would then
// fail the comparison in Run.
const std::vector<Bits> kTxWord = {{4, 0xFF, 0}, {5, 0xFF, 0}, {6, 0xFF, 0}, {11, 0x07, 0}};

// Status texts and box lines the window shows.
constexpr const char* kAddedFive = "Added mode #5 to the list.";
constexpr const char* kDeleteSuccessful = "Delete Successful";
// The \r characters are the line breaks of the box and part of the comparison, so a break that
// moves fails the test just as a changed word does.
constexpr const char* kTalkaroundWarning =
    "An Option Button is set to TalkAround\rand you do not have enough memory to add\rTalkAround. "
    "You need to remove TalkAround\ras an Option Button choice.";
constexpr const char* kTalkaroundNotEncoded =
    "Talkaround could not be encoded into the codeplug.\rTry another RX frequency or disable "
    "Talkaround.";

// One edit: on `mode`, `edit` changes a control as the user does; the record then holds
// `writes` and differs nowhere else but in the bits of `derived`; after the window has shown
// another mode and this one again, `shows` holds.
struct BindingCase {
    // Names the case in the failure trace. The portable test also compares it with "cboAlias
    // chosen" to drop that case, so that label has to stay the same in both places.
    std::string control;
    // Mode number counted from 1. It picks the starting state as well: a case that clears a bit
    // has to run on a mode whose record has the bit set.
    int mode;
    // May leave the focus in the control it changed, because Run moves the focus away before it
    // reads the record.
    std::function<void(ModeWindow&)> edit;
    // Fields whose exact new value is known. Left empty when the edit stores just an engine-made
    // word, as with the frequencies.
    std::vector<Bits> writes;
    // Bits that are allowed to change but whose value is not checked. Keep these masks as narrow
    // as possible, since a change inside them goes unnoticed here.
    std::vector<Bits> derived;
    // Runs after the controls were filled with another mode in between, so it proves that the
    // record is read back and not that the control simply kept what the user entered.
    std::function<void(const ModeWindow&)> shows;
};

// Runs tables of edits against the mode record. The case lists are built by static functions per
// radio kind, the tests join them and add their own, and Run checks the bytes written, the bytes
// left alone, the unsaved mark and the display after a reload.
class ModeWindowBindings : public ModeWindowTest {
protected:
    // Each case on the image freshly loaded; `prepare` runs between the load and the opening.
    void Run(const ModeImage& image, const std::vector<BindingCase>& cases,
             const std::function<void()>& prepare = {}) {
        // Every case starts from its own load of the image, so the order of the table does not
        // matter and an edit cannot lean on an earlier one.
        for (const BindingCase& c : cases) {
            SCOPED_TRACE(c.control);
            LoadImage(image);
            if (prepare) {
                // Has to come after the load, which would replace what it sets, and before the
                // opening, so that the window is set up from the changed data.
                prepare();
            }
            ModeWindow& window = ReopenMode();
            ClickTab(c.mode);
            // A fatal check returns from Run itself, so the remaining cases of the table are
            // skipped as well, not just this one.
            ASSERT_EQ(window.txtActivePers.Text(), std::to_string(c.mode));
            // Taken once the window is open and on the right tab, so that just the edit lies
            // between the two snapshots.
            const std::vector<std::uint8_t> before = ModeRecord(c.mode);
            // Without a clean start the check for the unsaved mark after the edit would pass even
            // if the edit marked nothing.
            ASSERT_TRUE(veskar::bCodeplugSaved);
            c.edit(window);
            // A control that commits when it is left is left before the record is read.
            Focus(window.txtActivePers);
            EXPECT_FALSE(veskar::bCodeplugSaved) << "the edit marks the data unsaved";

            const std::vector<std::uint8_t> after = ModeRecord(c.mode);
            // One mask per byte of the record, collecting the bits this case accounts for. Bytes
            // no entry names keep 0 and are compared in full.
            std::vector<int> field(after.size(), 0);
            for (const Bits& bits : c.writes) {
                EXPECT_EQ(after.at(bits.offset) & bits.mask, bits.value) << "byte " << bits.offset;
                // Joined with OR because a byte can appear more than once. Choosing "DQY" on
                // receive lists byte 12 with 0x2C, 0x13 and 0x80, which gives 0xBF and leaves bit
                // 0x40 to be compared with its old value.
                field.at(bits.offset) |= bits.mask;
            }
            for (const Bits& bits : c.derived) {
                field.at(bits.offset) |= bits.mask;
            }
            for (std::size_t i = 0; i < after.size(); ++i) {
                // Compares what lies outside the collected mask. With 0x07 collected for byte 11
                // the inverse is 0xF8, so its upper five bits must be as before. The 0xFF trims
                // the inverted int back to one byte.
                EXPECT_EQ(after[i] & ~field[i] & 0xFF, before[i] & ~field[i] & 0xFF)
                    << "byte " << i << " outside the field";
            }

            // Moving between modes stores nothing; the controls show the record again.
            veskar::bCodeplugSaved = true;
            // Goes by way of a different mode so that the controls are really filled anew: mode 1
            // passes through 2, any other through 1. The image therefore needs at least two modes.
            ClickTab(c.mode == 1 ? 2 : 1);
            ClickTab(c.mode);
            EXPECT_TRUE(veskar::bCodeplugSaved) << "moving marks nothing";
            // Showing the mode again must not write either: a control that stored its value while
            // being filled would alter the record here even if the flag stayed set.
            EXPECT_EQ(ModeRecord(c.mode), after);
            c.shows(window);
        }
    }

    // Types the text and then gives the focus to the mode number, which is what makes the box
    // commit. Static, so that the case lambdas can call it without holding the fixture.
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
        // The byte with the two system references differs by kind. A repeater keeps the value of
        // txtTot in the whole of byte 14, so its references are in byte 15. On the other kinds
        // byte 14 is divided into 0x07, 0x38 and, for the phone system, 0xC0.
        const int references = info.kind == RadioKind::Repeater ? 15 : 14;
        // The receive bits expected for "DQY" depend on the band: they differ in bit 0x20. The
        // case checks them under 0x2C, so it also requires bit 0x04 to end up clear.
        const std::uint8_t rxDqy = info.uhf ? 0x08 : 0x28;
        // Carries the spun text from the edit to the later check. Both lambdas outlive this
        // function and are copied along with their cases, so they share one string on the heap; a
        // reference to a local would dangle.
        const auto rxSpun = std::make_shared<std::string>();
        const auto txSpun = std::make_shared<std::string>();
        // The frequency before the spin. Comparing with it catches a spin button that does
        // nothing, which a check of the text against itself would let through.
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
                 // The text is taken from the box right after the spin instead of being written
                 // down here, so the case does not depend on the size of the step.
                 SpinUp(w.spnRXFreq);
                 *rxSpun = w.txtFreq[0].Text();
             },
             {},
             kRxWord,
             [rxSpun, rxBefore](const ModeWindow& w) {
                 // Two separate facts: the spin moved the frequency, and the frequency it moved to
                 // was stored, since this runs after the mode was shown afresh.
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
                 // Spun down where the receive side is spun up, so the two cases together cover
                 // both directions.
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
                 // A type chosen for receive is carried over to transmit. That is why the case
                 // expects writes to the transmit bits 0x13 of byte 12 and to bytes 9 and 10 as
                 // well as to the receive fields.
                 EXPECT_EQ(w.cboSquelchType[0].Text(), "DQY");
                 EXPECT_EQ(w.cboSquelchType[1].Text(), "DQY");
             }},
            {"cboSquelchType(1) chosen",
             1,
             [](ModeWindow& w) { Choose(w.cboSquelchType[1], "INV.DQY"); },
             {{12, 0x13, 0x13}, {9, 0xFF, 0}, {10, 0xFF, 0}},
             {},
             [](const ModeWindow& w) {
                 // The link runs one way: a type chosen for transmit leaves receive at carrier
                 // squelch. The transmit bits under 0x13 are 0x02 for "DQY" and 0x13 for
                 // "INV.DQY".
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
                 // The code is read as an octal number and stored high byte first: 131 is 64 + 24
                 // + 1 = 89, or 0x59, hence 0x00 and 0x59. The transmit side takes the code too,
                 // and its type bits become 0x02, the value that plain "DQY" has.
                 EXPECT_EQ(w.cboSquelchCode[0].Text(), "131");
                 EXPECT_EQ(w.cboSquelchCode[1].Text(), "131");
             }},
            {"cboSquelchCode(1) chosen",
             3,
             [](ModeWindow& w) { Choose(w.cboSquelchCode[1], "131"); },
             {{9, 0xFF, 0x00}, {10, 0xFF, 0x59}},
             {},
             [](const ModeWindow& w) {
                 // A transmit code stays on its own side: bytes 9 and 10 change, while receive
                 // keeps the 023 it started with.
                 EXPECT_EQ(w.cboSquelchCode[1].Text(), "131");
                 EXPECT_EQ(w.cboSquelchCode[0].Text(), "023");
             }},
            // Mode 1 refers to the highest two systems; the selective reference takes either.
            {"cboSigSysNum(0) chosen",
             1,
             [kind = info.kind](ModeWindow& w) {
                 // The number must differ from the one mode 1 already refers to, or the choice
                 // would change nothing. It is stored as it is in the low three bits of the byte.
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
                 // Choosing this spacing switches companding on by itself, so one click writes to
                 // two bytes: 0x08 in byte 13 and 0x40 in byte 11.
                 EXPECT_TRUE(w.optChanSp0[0].Value());
                 EXPECT_EQ(w.chkCompanding.Value(), 1);
             }},
            {"optChanSp0(1) clicked",
             3,
             [](ModeWindow& w) { Click(w.optChanSp0[1]); },
             {{13, 0x08, 0x00}, {11, 0x40, 0x00}},
             {},
             [](const ModeWindow& w) {
                 // The way back clears both bits. It runs on mode 3 because that mode starts with
                 // both of them set; on mode 1 there would be nothing to clear.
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
                 // Two check boxes stand for the same bit, 0x80 of byte 12, and the receive
                 // squelch decides which one is visible. With carrier squelch it is this one; mode
                 // 2, which has a receive code, shows chkBusyChan instead.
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
                 // Byte 0 holds 0x40 as the mark for an alias and the alias number less one below
                 // it. Alias 3 has moved down to place 2 by the time it is stored, so the byte is
                 // 0x40 + 1 = 0x41, yet the name shown is still that of the fixture's alias 3.
                 EXPECT_TRUE(w.optLCD[1].Value());
                 EXPECT_EQ(w.cboAlias.Text(), AliasName(kind, 3));
             }},
        };
    }
};

TEST_F(ModeWindowBindings, MobileControlsWriteTheirFields) {
    ModeImage image = BuildModeImage(Model::Mobile150, 4);
    WithOptionBoard(image, 1);
    // The two frequencies have to be ones the window accepts exactly as typed, because the cases
    // expect the same text back. They also have to differ from those of mode 1.
    std::vector<BindingCase> cases = CommonCases(Model::Mobile150, "151.02500", "155.02500");
    // The loop keeps the returned vector alive until it ends, so its elements may be moved out
    // rather than copied.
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
             // Mode 2 starts with the bit set, so the click clears it. The visible box is the
             // counterpart of the transmit inhibit case on mode 1.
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
             // The top two bits of byte 0 go to zero when the number is shown. The lower six are
             // listed as derived because the case does not fix what the window puts there. The
             // alias combo is hidden in this state.
             EXPECT_TRUE(w.optLCD[0].Value());
             EXPECT_FALSE(w.cboAlias.Visible());
         }},
        // Mode 2 shows its number; typing an alias that exists refers to it.
        {"optLCD(1) clicked, cboAlias typed",
         2,
         [](ModeWindow& w) {
             // The click has to come first: the alias combo is out of sight as long as the mode
             // shows its number. The typed text is committed when Run moves the focus away.
             Click(w.optLCD[1]);
             TypeInto(w.cboAlias, AliasName(RadioKind::Mobile, 2));
         },
         {{0, 0xFF, 0x41}},
         {},
         [](const ModeWindow& w) {
             // Alias 2 is stored as 0x40 + 1 = 0x41. The name is already in the list, so no new
             // alias is made and the mode just refers to the one that is there.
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
            // The filter goes by the label alone. If the label in MobilePortableCases changed, the
            // case would come through and try to choose in a combo that cannot be seen.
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
             // The order matters: the busy box takes no click until the saver is off. The case
             // therefore owns both fields, 0x30 of byte 11 and 0x80 of byte 12.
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
    // Run on its own because the image now has an option button for the power. Such a button
    // switches the power choices off, so the optPwr case of the list above has no place on this
    // image.
    Run(image, {{"chkRSSI clicked",
                 1,
                 [](ModeWindow& w) { Click(w.chkRSSI); },
                 {{13, 0x10, 0x10}},
                 {},
                 [](const ModeWindow& w) { EXPECT_EQ(w.chkRSSI.Value(), 1); }}});
}

TEST_F(ModeWindowBindings, RepeaterControlsWriteTheirFields) {
    const ModeImage image = BuildModeImage(Model::Repeater444, 4);
    // The repeater works in a different band, so it needs its own pair of frequencies. CommonCases
    // takes the other differences from the model information.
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
             // The key acts while a frequency box has the focus, and the frame it reveals must be
             // visible before one of its buttons can be clicked, so the three steps cannot be
             // swapped.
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

// Status texts and box lines the window shows.
class ModeWindowKinds : public ModeWindowTest {};

TEST_F(ModeWindowKinds, ShowTheFramesOfTheirKind) {
    // One row per control with one column per radio kind. The loop below picks the column through
    // a pointer to member, so a new kind needs a new flag here and an entry in `kinds`.
    struct Shown {
        const char* control;
        bool mobile, portable, portable2, repeater;
    };
    // Two rows are false throughout for want of a trigger: fraRXFESelect waits for Shift+F3 in a
    // frequency box, and cmdScan waits for a mode that is the scan mode, which these images do not
    // have.
    const Shown shown[] = {
        {"fraLCDDisp", true, false, false, false},
        {"fraPhoneSigSys", true, true, false, false},
        {"fraLocDist", true, false, false, false},
        {"fraPortable", false, true, true, false},
        {"fraChanType", false, true, false, false},
        {"fraEchoDisplay", false, false, false, true},
        {"fraTot", false, false, false, true},
        {"fraRXFESelect", false, false, false, false},
        {"chkSimpleSelcall", true, true, true, false},
        {"cboSigSysNum(0)", true, true, false, true},
        {"cmdScan", false, false, false, false},
    };
    // Finds a control of the given window by its row name. The table is built per call because the
    // controls belong to the window, and a new one may be open for each kind.
    const auto control = [](ModeWindow& w, std::string_view name) -> toolkit::Control& {
        const std::pair<const char*, toolkit::Control*> controls[] = {
            {"fraLCDDisp", &w.fraLCDDisp},
            {"fraPhoneSigSys", &w.fraPhoneSigSys},
            {"fraLocDist", &w.fraLocDist},
            {"fraPortable", &w.fraPortable},
            {"fraChanType", &w.fraChanType},
            {"fraEchoDisplay", &w.fraEchoDisplay},
            {"fraTot", &w.fraTot},
            {"fraRXFESelect", &w.fraRXFESelect},
            {"chkSimpleSelcall", &w.chkSimpleSelcall},
            {"cboSigSysNum(0)", &w.cboSigSysNum[0]},
            {"cmdScan", &w.cmdScan}};
        for (const auto& [n, c] : controls) {
            if (n == name) {
                return *c;
            }
        }
        // A row whose name is missing from this table stops the test instead of being passed over,
        // so a control cannot drop out of the check unnoticed.
        throw std::out_of_range(std::string(name));
    };
    const struct {
        Model model;
        int modes;
        // Chooses the column of `shown` that applies to this kind.
        bool Shown::*expected;
    } kinds[] = {{Model::Mobile150, 4, &Shown::mobile},
                 {Model::Portable150, 4, &Shown::portable},
                 {Model::Portable2Mode150, 2, &Shown::portable2},
                 {Model::Repeater444, 4, &Shown::repeater}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(InfoOf(kind.model).modelNumber);
        ModeWindow& window = OpenMode(BuildModeImage(kind.model, kind.modes));
        for (const Shown& s : shown) {
            // The member access binds tighter than .*, so this reads as s.*(kind.expected): the
            // flag of this row in the column of this kind.
            EXPECT_EQ(control(window, s.control).Visible(), s.*kind.expected) << s.control;
        }
        if (kind.model == Model::Portable2Mode150) {
            // The check boxes take the place of the phone system.
            EXPECT_EQ(toolkit::Top(window.fraBCLXSC), toolkit::Top(window.fraPhoneSigSys));
        }
    }
}

TEST_F(ModeWindowKinds, OptionButtonsHoldingAChoiceSwitchItsControlsOff) {
    // Mobile: local or distance, and the power.
    ModeImage mobile = BuildModeImage(Model::Mobile150, 4);
    // A pointer, not a reference, because the test opens the window several times and has to
    // follow it to the new one.
    ModeWindow* window = &OpenMode(mobile);
    EXPECT_TRUE(window->fraLocDist.Enabled());
    EXPECT_TRUE(window->optLocDX[0].Enabled());
    EXPECT_TRUE(window->fraPower.Enabled());
    EXPECT_TRUE(window->optPwr[1].Enabled());
    // The automatic power adjustment works the opposite way to the power choices: it is closed
    // while they are open and opens once an option button holds the power, as the second half
    // shows.
    EXPECT_FALSE(window->chkRSSI.Enabled());

    // The buttons are put into the image, so the window has to be opened again to see them. The
    // two choices sit on different buttons and both take effect.
    WithOptionButton(mobile, kLocalDistance, 1);
    WithOptionButton(mobile, kHiLowPower, 2);
    window = &OpenMode(mobile);
    EXPECT_FALSE(window->fraLocDist.Enabled());
    EXPECT_FALSE(window->optLocDX[0].Enabled());
    EXPECT_FALSE(window->optLocDX[1].Enabled());
    EXPECT_FALSE(window->fraPower.Enabled());
    EXPECT_FALSE(window->optPwr[0].Enabled());
    EXPECT_FALSE(window->optPwr[1].Enabled());
    EXPECT_TRUE(window->chkRSSI.Enabled());

    // Repeater: the busy boxes only while it works as a base station.
    LoadImage(BuildModeImage(Model::Repeater444, 4));
    // Any value other than the base station one would do as a start; 0, which is set further down,
    // is the value that opens the boxes.
    veskar::EncipherBit(101, 0, 3, 2);
    window = &ReopenMode();
    EXPECT_FALSE(window->chkTXInhibit.Enabled());
    EXPECT_FALSE(window->chkBusyChan.Enabled());
    veskar::EncipherBit(101, 0, 3, 0);
    // Moving to another mode is enough to have the setting looked at again. The window stays open,
    // so this covers a change made elsewhere while it is in use.
    ClickTab(2);
    EXPECT_TRUE(window->chkTXInhibit.Enabled());
    EXPECT_TRUE(window->chkBusyChan.Enabled());
}

class ModeWindowMoves : public ModeWindowTest {};

TEST_F(ModeWindowMoves, PageKeysStepThroughTheModesAndWrapAround) {
    ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 16));
    const struct {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {{2, Qt::Key_PageDown, 3},
                 {16, Qt::Key_PageDown, 1},
                 {1, Qt::Key_PageUp, 16},
                 {16, Qt::Key_PageUp, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // Tabs count from 0 and modes from 1, so mode 16 is tab 15. Setting the tab directly keeps
        // the starting point independent of the keys under test.
        window.tabPers.SetTab(c.from - 1);
        Settle();
        ASSERT_EQ(window.txtActivePers.Text(), std::to_string(c.from));
        // Set by hand so that the check at the end of the pass speaks for this one key press.
        veskar::bCodeplugSaved = true;
        // The key goes to whatever has the focus, and the mode number box is the one that names
        // the page keys in its hint.
        Focus(window.txtActivePers);
        PressKey(c.key);
        EXPECT_EQ(window.txtActivePers.Text(), std::to_string(c.to));
        EXPECT_EQ(window.tabPers.Tab(), c.to - 1);
        EXPECT_EQ(RxText(), KnownMode(Model::Mobile150, c.to).rx);
        EXPECT_TRUE(veskar::bCodeplugSaved);
    }
}

TEST_F(ModeWindowMoves, TheModeNumberTakesNoTypingAndNamesThePageKeys) {
    ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 4));
    // The box can be reached by the mouse but not with the Tab key.
    EXPECT_EQ(window.txtActivePers.focusPolicy(), Qt::ClickFocus);
    Focus(window.txtActivePers);
    EXPECT_EQ(StatusText(), "Use PageUp/PageDown for Previous/Next Mode.");
    // 3 is the number of an existing mode, so a box that accepted typing would show it here or
    // even move to that mode.
    Type("3");
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(window.txtActivePers.Text(), "1");
    EXPECT_EQ(RxText(), KnownMode(Model::Mobile150, 1).rx);
}

TEST_F(ModeWindowMoves, AModeWithoutATransmitFrequencyShowsItsTransmitSideOff) {
    ModeImage image = BuildModeImage(Model::Mobile150, 4);
    // The list counts from 0, so at(1) is mode 2.
    image.modes.at(1).tx = "Blank";
    ModeWindow& window = OpenMode(image);
    const std::vector<toolkit::Control*> transmit = {
        &window.lblSquelchType[1], &window.cboSquelchType[1], &window.lblSquelchCode[1],
        &window.cboSquelchCode[1], &window.lblSigSysNum[1],   &window.cboSigSysNum[1],
        &window.fraPhoneSigSys,    &window.cboPhoneSysNum,    &window.lblPhoneSys};
    // The order crosses the blank mode twice. That shows the controls being switched off, back on
    // for mode 3, off again, and on once more for mode 1; a window that only ever switched them
    // off would fail at mode 3.
    for (const int shown : {2, 3, 2, 1}) {
        ClickTab(shown);
        const bool on = shown != 2;
        SCOPED_TRACE("mode " + std::to_string(shown));
        EXPECT_EQ(TxText(), on ? KnownMode(Model::Mobile150, shown).tx : "Blank");
        for (const toolkit::Control* control : transmit) {
            EXPECT_EQ(control->Enabled(), on);
        }
    }
}

TEST_F(ModeWindowMoves, AnotherTabCommitsTheFrequencyTypedFirst) {
    // By the mouse (the click takes the focus) and by the program (no focus moves).
    const struct {
        // The two ways differ in what triggers the commit. A click on the tabs takes the focus out
        // of the box, while a change by the program does not, so the tab change itself has to
        // store the text.
        const char* how;
        bool click;
    } cases[] = {{"clicked", true}, {"selected", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 4));
        TypeInto(window.txtFreq[0], "151.02500");
        if (c.click) {
            ClickTab(2);
        } else {
            // Tab 1 is mode 2, the same target as the click.
            window.tabPers.SetTab(1);
            Settle();
        }
        EXPECT_EQ(window.txtActivePers.Text(), "2");
        // The typed text must land in mode 1. If the commit came after the change of mode, it
        // would be written to mode 2 and show up here.
        EXPECT_EQ(RxText(), KnownMode(Model::Mobile150, 2).rx);
        EXPECT_FALSE(veskar::bCodeplugSaved);
        ClickTab(1);
        EXPECT_EQ(RxText(), "151.02500");
    }
}

class ModeWindowAdd : public ModeWindowTest {
protected:
    // Tabs stand eight to a row, and each further row moves the parts below it by 300: 340, 640
    // and 940 for the top of the mode frame, 4800, 5100 and 5400 for the height of the tabs. The
    // info frame begins where the tabs end, and the left edge stays at 120.
    void ExpectLayout(int personalityTop, int tabHeight, int infoTop) {
        EXPECT_EQ(toolkit::Top(mode().fraPersonality), personalityTop);
        EXPECT_EQ(toolkit::Height(mode().tabPers), tabHeight);
        EXPECT_EQ(toolkit::Top(mode().fraInfo), infoTop);
        EXPECT_EQ(toolkit::Left(mode().fraPersonality), 120);
    }
};

TEST_F(ModeWindowAdd, ShowsTheNewModeACopyOfModeOne) {
    ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 4));
    // Tab 4 is the fifth mode. It exists from the start but stays hidden until there is a mode for
    // it.
    EXPECT_FALSE(window.tabPers.TabVisible(4));
    Click(window.cmdAddPers);
    EXPECT_EQ(ModeCount(), 5);
    EXPECT_EQ(window.TotPers, 5);
    EXPECT_EQ(window.lblMaxPers.Text(), "5");
    EXPECT_TRUE(window.tabPers.TabVisible(4));
    EXPECT_EQ(window.tabPers.Tab(), 4);
    EXPECT_EQ(window.txtActivePers.Text(), "5");
    EXPECT_EQ(StatusText(), kAddedFive);
    EXPECT_EQ(RxText(), KnownMode(Model::Mobile150, 1).rx);
    EXPECT_EQ(TxText(), KnownMode(Model::Mobile150, 1).tx);
    EXPECT_FALSE(veskar::bCodeplugSaved);
    // The image has room and no option button for talkaround, so adding raises no box at all.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ModeWindowAdd, RefusedAtTheMaximumAndWithAFullImage) {
    const struct {
        const char* name;
        ModeImage image;
        int modes;
        const char* status;
        const char* box;
    } cases[] = {
        {"maximum", BuildModeImage(Model::Mobile136, 24), 24, "Adjustment At MAXIMUM Value.",
         "You have reached the maximum number of modes\rallowed. No new modes will be added."},
        {"full", NearlyFullImage(Model::Mobile150, 8), 8, "Codeplug is Full.",
         "You do not have enough space to add any more\rpersonalities. To free up space you can "
         "delete\rfrom the phone list, alias list, or signalling\rsystems. Also, removing "
         "Talkaround can free up space."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModeWindow& window = OpenMode(c.image);
        boxes.clear();
        std::vector<std::string> statusAtBox;
        // The status line is recorded while the box is up, because the text is meant to accompany
        // the box and may be gone once it is answered.
        onBox = [&](const platform::MessageBoxRequest&) { statusAtBox.push_back(StatusText()); };
        Click(window.cmdAddPers);
        // The hook refers to a string list local to this pass, so it has to be removed before the
        // list goes out of scope.
        onBox = nullptr;
        EXPECT_EQ(ModeCount(), c.modes);
        EXPECT_EQ(window.lblMaxPers.Text(), std::to_string(c.modes));
        EXPECT_EQ(window.txtActivePers.Text(), "1");
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(BoxText(0), c.box);
        EXPECT_EQ(boxes[0].caption, "Warning");
        EXPECT_EQ(statusAtBox, std::vector<std::string>{c.status});
    }
}

TEST_F(ModeWindowAdd, TheLayoutFollowsTheTabRowsTheModesNeed) {
    OpenMode(BuildModeImage(Model::Mobile150, 8));
    ExpectLayout(340, 4800, 4800);
    // Eight modes fill the first row exactly; the ninth starts a second one.
    Click(mode().cmdAddPers);
    ExpectLayout(640, 5100, 5100);

    OpenMode(BuildModeImage(Model::Mobile150, 16));
    ExpectLayout(640, 5100, 5100);
    // Sixteen modes still fit in two rows, and the seventeenth needs a third.
    Click(mode().cmdAddPers);
    ExpectLayout(940, 5400, 5400);

    // Back below 9 by a deletion.
    OpenMode(BuildModeImage(Model::Mobile150, 9));
    // 6 is the answer Yes. Going from 9 modes to 8 gives the second row up again, so the layout
    // must shrink as well as grow.
    answers = {6};
    Click(mode().cmdDelPers);
    ExpectLayout(340, 4800, 4800);
}

TEST_F(ModeWindowAdd, ARepeatersTenthModeTakesItsNumberAsLedAlias) {
    ModeWindow& window = OpenMode(BuildModeImage(Model::Repeater444, 8));
    // Two additions lead from 8 to 10, the first number with two digits.
    Click(window.cmdAddPers);
    Click(window.cmdAddPers);
    EXPECT_EQ(window.txtActivePers.Text(), "10");
    EXPECT_EQ(window.txtChanAlias.Text(), "10");
    // The two digits are stored as two half bytes: 10 becomes 0x10, not 0x0A. In the same way "07"
    // typed into the box is stored as 0x07.
    EXPECT_EQ(ModeByte(10, 0), 0x10);
}

class ModeWindowDelete : public ModeWindowTest {};

TEST_F(ModeWindowDelete, ShowsTheModeThatTakesThePlace) {
    const struct {
        int deleted;
        const char* shown;
        int shownContent;  // the fixture's mode now shown
        bool alias;        // the deleted mode showed its own alias, which goes with it
    } cases[] = {{1, "1", 2, true}, {3, "2", 2, true}, {2, "1", 1, false}};
    // After a deletion the window shows the number before the deleted one, but never less than 1.
    // Deleting 3 shows 2 and deleting 2 shows 1. Deleting 1 stays on 1, where the former mode 2
    // has moved up, so its content is expected there.
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.deleted));
        ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 3));
        ClickTab(c.deleted);
        boxes.clear();
        // Just the question needs an answer of its own. The alias notice that may follow is
        // counted in the boxes but has nothing to decide.
        answers = {6};
        Click(window.cmdDelPers);
        // Fatal, because the checks that follow index the boxes. Mode 2 shows its number and not
        // an alias, so its deletion raises the question alone.
        ASSERT_EQ(boxes.size(), c.alias ? 2U : 1U);
        if (c.alias) {
            EXPECT_EQ(BoxText(1), "Deleting alias from Alias list.");
        }
        EXPECT_EQ(BoxText(0),
                  "Deleting Mode " + std::to_string(c.deleted) + "\rDo you want to continue ?");
        EXPECT_EQ(boxes[0].caption, "Warning");
        EXPECT_EQ(ModeCount(), 2);
        EXPECT_EQ(window.TotPers, 2);
        EXPECT_EQ(window.lblMaxPers.Text(), "2");
        EXPECT_FALSE(window.tabPers.TabVisible(2));
        EXPECT_EQ(window.txtActivePers.Text(), c.shown);
        EXPECT_EQ(window.tabPers.Tab(), std::stoi(c.shown) - 1);
        EXPECT_EQ(RxText(), KnownMode(Model::Mobile150, c.shownContent).rx);
        EXPECT_EQ(StatusText(), kDeleteSuccessful);
        EXPECT_FALSE(veskar::bCodeplugSaved);
    }
}

TEST_F(ModeWindowDelete, NoKeepsTheModeAndTheLastModeStays) {
    ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 3));
    // 7 is the answer No. The mode must stay and the data must not be marked as changed.
    answers = {7};
    Click(window.cmdDelPers);
    EXPECT_EQ(ModeCount(), 3);
    EXPECT_EQ(window.lblMaxPers.Text(), "3");
    EXPECT_TRUE(veskar::bCodeplugSaved);

    ModeWindow& single = OpenMode(BuildModeImage(Model::Mobile150, 1));
    boxes.clear();
    // With a single mode there is nothing to ask: the refusal comes before the question and
    // appears in the status line alone.
    Click(single.cmdDelPers);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ModeCount(), 1);
    EXPECT_EQ(StatusText(), "Adjustment At MINIMUM Value.");
}

TEST_F(ModeWindowDelete, TheLastConventionalModeBesideTheScanModeStays) {
    ModeImage image = BuildModeImage(Model::Portable2Mode150, 2);
    WithScanMarker(image, 2);
    // Tried from both modes, since deleting either would leave the radio without a proper pair:
    // the refusal does not depend on which of the two is shown.
    for (const int shown : {1, 2}) {
        SCOPED_TRACE("on mode " + std::to_string(shown));
        ModeWindow& window = OpenMode(image);
        ASSERT_EQ(ScanMode(), 2);
        ClickTab(shown);
        boxes.clear();
        Click(window.cmdDelPers);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(ModeCount(), 2);
        EXPECT_EQ(StatusText(), "Can not delete the last conventional channel.");
    }

    // Scanning switched by an option button: the scan mode is no obstacle.
    WithOptionButton(image, kScanNuisanceDelete);
    ModeWindow& window = OpenMode(image);
    // 255 stands for scanning under the control of an option button. It is not a mode number, so
    // the marker in mode 2 no longer keeps mode 1 from being deleted.
    ASSERT_EQ(ScanMode(), 255);
    answers = {6};
    Click(window.cmdDelPers);
    EXPECT_EQ(ModeCount(), 1);
    EXPECT_EQ(StatusText(), kDeleteSuccessful);
}

class ModeWindowCopy : public ModeWindowTest {
protected:
    // Copy, then the two numbers typed.
    void StartCopy(std::string_view from, std::string_view to) {
        Click(mode().cmdCopy);
        EXPECT_TRUE(mode().fraCopyMode.Visible());
        // The rest of the window is locked while the numbers are asked for, so the mode cannot be
        // edited or changed halfway through a copy.
        EXPECT_FALSE(mode().fraInfo.Enabled());
        for (const auto& [box, text] :
             {std::pair{&mode().txtFrom, from}, std::pair{&mode().txtTo, to}}) {
            TypeInto(*box, text);
            if (text.empty()) {
                // An empty text means that the box has to end up empty, so whatever number it held
                // is removed by the key.
                PressKey(Qt::Key_Backspace);
            }
        }
    }
};

TEST_F(ModeWindowCopy, CopiesAModeOverAnother) {
    ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 3));
    ClickTab(3);
    Click(window.cmdCopy);
    // The source is filled in with the mode shown, which is why mode 3 is opened first: a fixed
    // default of 1 would be noticed.
    EXPECT_EQ(window.txtFrom.Text(), "3");
    EXPECT_EQ(window.txtFrom.MaxLength(), 2);
    EXPECT_EQ(window.txtTo.MaxLength(), 2);
    Click(window.cmdCancel);

    // Onto the mode shown: it shows the copy.
    StartCopy("1", "3");
    Click(window.cmdOK);
    EXPECT_EQ(StatusText(), "Copy Successful");
    EXPECT_FALSE(window.fraCopyMode.Visible());
    EXPECT_TRUE(window.fraInfo.Enabled());
    EXPECT_EQ(window.txtActivePers.Text(), "3");
    EXPECT_EQ(RxText(), KnownMode(Model::Mobile150, 1).rx);
    // The system reference has to come along too, so the copy is more than the two frequencies.
    EXPECT_EQ(window.cboSigSysNum[0].Text(), SystemText(RadioKind::Mobile, 2));
    EXPECT_FALSE(veskar::bCodeplugSaved);

    // Onto another mode: the mode shown stays as it is.
    StartCopy("2", "1");
    Click(window.cmdOK);
    // Mode 3 holds its own copy of the old mode 1. Overwriting mode 1 afterwards does not reach
    // it, so the text here is still the one from the first copy.
    EXPECT_EQ(RxText(), KnownMode(Model::Mobile150, 1).rx);
    ClickTab(1);
    EXPECT_EQ(RxText(), KnownMode(Model::Mobile150, 2).rx);
    EXPECT_EQ(window.cboSquelchType[0].Text(), "TQY");
}

TEST_F(ModeWindowCopy, RefusesNumbersOutsideTheModesAndCancels) {
    // Two kinds of refusal: a number that is not one of the 3 modes gets the valid range, and a
    // text that gives no number, "." or nothing, gets the other message. Both boxes are covered,
    // source and target.
    const struct {
        const char* from;
        const char* to;
        const char* status;
    } refused[] = {{"1", "4", "Valid Range is:  1 - 3"},
                   {"0", "2", "Valid Range is:  1 - 3"},
                   {".", "2", "Not A Valid Entry."},
                   {"1", "", "Not A Valid Entry."}};
    ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 3));
    // Mode 2 is the target of two of the refused copies, so its record is the one that would show
    // a copy made in spite of the refusal.
    const std::vector<std::uint8_t> second = ModeRecord(2);
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        StartCopy(c.from, c.to);
        Click(window.cmdOK);
        EXPECT_EQ(StatusText(), c.status);
        // A refusal leaves the frame open for another try, with the rest of the window still
        // locked. Cancel is what brings the window back.
        EXPECT_TRUE(window.fraCopyMode.Visible());
        EXPECT_FALSE(window.fraInfo.Enabled());
        Click(window.cmdCancel);
        EXPECT_EQ(StatusText(), "Operation Was Aborted.");
        EXPECT_FALSE(window.fraCopyMode.Visible());
        EXPECT_TRUE(window.fraInfo.Enabled());
    }
    EXPECT_EQ(ModeRecord(2), second);
    EXPECT_TRUE(veskar::bCodeplugSaved);
}

class ModeWindowReset : public ModeWindowTest {};

TEST_F(ModeWindowReset, RestoresEveryFieldOfTheModeAsShown) {
    ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 4));
    ClickTab(2);
    // The state that Reset has to bring back: the record as it was when the mode came up.
    const std::vector<std::uint8_t> shown = ModeRecord(2);
    TypeInto(window.txtFreq[0], "151.55000");
    TypeInto(window.txtFreq[1], "155.52500");
    Choose(window.cboSquelchType[0], "DQY");
    Click(window.optPwr[1]);
    Click(window.optChanSp0[0]);
    Click(window.optLocDX[1]);
    Choose(window.cboSigSysNum[0], "None, #0");
    // Stores whatever is still waiting in a control, so that the record is fully changed before
    // Reset is clicked.
    Focus(window.txtActivePers);
    // Guards the test itself: if the edits had stored nothing, the comparison after Reset would
    // hold without Reset doing anything.
    ASSERT_NE(ModeRecord(2), shown);

    Click(window.cmdReset);
    EXPECT_EQ(ModeRecord(2), shown);
    const ModeContent content = KnownMode(Model::Mobile150, 2);
    EXPECT_EQ(RxText(), content.rx);
    EXPECT_EQ(TxText(), content.tx);
    EXPECT_EQ(window.cboSquelchType[0].Text(), "TQY");
    EXPECT_EQ(window.cboSquelchCode[0].Text(), SquelchCodeText(content.rxSquelch));
    EXPECT_EQ(window.cboSquelchType[1].Text(), "TQY");
    EXPECT_TRUE(window.optPwr[0].Value());
    EXPECT_TRUE(window.optChanSp0[1].Value());
    EXPECT_TRUE(window.optLocDX[0].Value());
    // No step above clicks this box. Choosing "DQY" on receive cleared it on the way, so Reset has
    // to undo side effects as well as direct edits.
    EXPECT_EQ(window.chkBusyChan.Value(), 1);
    EXPECT_EQ(window.cboSigSysNum[0].Text(), SystemText(RadioKind::Mobile, 3));
    EXPECT_EQ(window.txtActivePers.Text(), "2");
}

class ModeWindowLeaving : public ModeWindowTest {
protected:
    // The scan settings are program-wide variables that outlive the window. They go back to 0 here
    // so that the next test does not get a warning caused by this one.
    void TearDown() override {
        veskar::ScanPriorityChannel = 0;
        veskar::ScanHomeChannel = 0;
        veskar::ScanModeCount = 0;
        ModeWindowTest::TearDown();
    }

    // A mobile whose mode 1 gives no talkaround entry, with an option button set to talkaround:
    // every talkaround pass ends in the "not encoded" box.
    static ModeImage TalkaroundFails(int modes = 4) {
        ModeImage image = BuildModeImage(Model::Mobile150, modes);
        WithOptionButton(image, kTalkaround, 1);
        WithUnderivableTalkaround(image, 1);
        return image;
    }

    // Deletes the last mode (answering Yes), then forgets the boxes so far.
    void DeleteLastMode() {
        // The highest number goes, so no other mode is renumbered and the image of 4 ends up with
        // 3.
        ClickTab(ModeCount());
        answers = {6};
        Click(mode().cmdDelPers);
        boxes.clear();
    }

    // The captions in the order in which the boxes came up, which lets a test check the number,
    // the kind and the sequence of the boxes in one comparison.
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& box : boxes) {
            captions.push_back(box.caption);
        }
        return captions;
    }
};

TEST_F(ModeWindowLeaving, FewerModesThanTheScanSettingsWarnAndSkipTheTalkaround) {
    // The deletion leaves 3 modes, so 4 is the first value that no longer fits and 3 the last that
    // does. One row each puts the 4 into the priority, the home channel and the scan list count.
    const struct {
        const char* name;
        std::int16_t priority;
        std::int16_t home;
        std::int32_t scanCount;
        const char* warning;  // empty: no warning, the talkaround pass runs
    } cases[] = {
        {"priority", 4, 0, 0,
         "You have changed the number of personalites.\rThis does not match the selections you "
         "have\rset for Priority or Home Channel. You need\rto verify the settings on the Scan "
         "window."},
        {"home", 0, 4, 0,
         "You have changed the number of personalites.\rThis does not match the selections you "
         "have\rset for Priority or Home Channel. You need\rto verify the settings on the Scan "
         "window."},
        {"scan list", 3, 3, 4,
         "You have changed the number of personalites.\rThis does not match the selections you "
         "have\rset for your scan list. You need to\rverify the settings on the Scan window."},
        {"within", 3, 3, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModeWindow& window = OpenMode(TalkaroundFails());
        veskar::ScanPriorityChannel = c.priority;
        veskar::ScanHomeChannel = c.home;
        veskar::ScanModeCount = c.scanCount;
        DeleteLastMode();
        // False in both kinds of row, since a talkaround warning counts as well. Which check spoke
        // up can be told just from the boxes.
        EXPECT_FALSE(window.Form_Deactivate());
        if (*c.warning != '\0') {
            // The warning brings the Scan Features window to the front.
            EXPECT_FALSE(veskar::bModeActive);
            // The image would add an error and a warning if the talkaround pass ran. A single box
            // therefore shows that the scan warning ended the checks.
            ASSERT_EQ(boxes.size(), 1U);
            EXPECT_EQ(BoxText(0), c.warning);
            EXPECT_EQ(boxes[0].caption, "Warning");
            ASSERT_TRUE(veskar::Forms().IsLoaded(veskar::kScanFormName));
            EXPECT_EQ(toolkit::ActivationTracker::Instance().Active(),
                      &veskar::Forms().Get(veskar::kScanFormName));
            veskar::Forms().Get<veskar::ScanForm>(veskar::kScanFormName).ReleaseScanList();
        } else {
            // With the scan settings in range the checks go on to the talkaround, which fails on
            // this image: first the error for the entry, then the warning about the button.
            EXPECT_EQ(Captions(), (std::vector<std::string>{"Error", "Warning"}));
            // The talkaround warning brings the Radio Wide window to the front.
            EXPECT_TRUE(veskar::bRadioWideActive);
            EXPECT_FALSE(veskar::bModeActive);
        }
    }
}

TEST_F(ModeWindowLeaving, TheTalkaroundEntriesFollowTheModesOrWarn) {
    ModeImage added = BuildModeImage(Model::Mobile150, 4);
    WithOptionButton(added, kTalkaround, 2);
    // The same mode that cannot be encoded, but without an option button for talkaround. Nothing
    // needs the entry then, so leaving must pass without a box.
    ModeImage noButton = BuildModeImage(Model::Mobile150, 4);
    WithUnderivableTalkaround(noButton, 1);
    ModeImage full = NearlyFullImage(Model::Mobile150, 8, false);
    WithOptionButton(full, kTalkaround, 0);
    const struct {
        const char* name;
        ModeImage image;
        bool passes;
        std::vector<std::string> boxes;   // texts
        std::vector<std::string> status;  // as each box shows
    } cases[] = {
        {"added", added, true, {}, {}},
        {"no talkaround button", noButton, true, {}, {}},
        {"not encoded", TalkaroundFails(), false, {kTalkaroundNotEncoded, kTalkaroundWarning}, {}},
        {"full", full, false, {kTalkaroundWarning}, {"Codeplug is Full."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModeWindow& window = OpenMode(c.image);
        boxes.clear();
        std::vector<std::string> status;
        onBox = [&](const platform::MessageBoxRequest& box) {
            // The error box of a failed entry is skipped, so the list holds one status text for
            // each warning and lines up with the expected texts.
            if (box.caption == "Warning") {
                status.push_back(StatusText());
            }
        };
        EXPECT_EQ(window.Form_Deactivate(), c.passes);
        onBox = nullptr;
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            texts.push_back(BoxText(i));
        }
        EXPECT_EQ(texts, c.boxes);
        if (!c.passes) {
            EXPECT_EQ(boxes.back().caption, "Warning");
            EXPECT_TRUE(veskar::bRadioWideActive);
            // An empty list means that the status line is not compared, as in the "not encoded"
            // row. It does not mean that the line has to be empty.
            if (!c.status.empty()) {
                EXPECT_EQ(status, c.status);
            }
        }
    }
}

TEST_F(ModeWindowLeaving, ARepeaterNeverWarns) {
    ModeWindow& window = OpenMode(BuildModeImage(Model::Repeater444, 4));
    // Both values are 4 against the 3 modes left after the deletion, which is enough for a warning
    // on a mobile.
    veskar::ScanPriorityChannel = 4;
    veskar::ScanModeCount = 4;
    DeleteLastMode();
    EXPECT_TRUE(window.Form_Deactivate());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ModeWindowLeaving, AnEntryRefusedAtTheCommitCountsAsAWarning) {
    ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 4));
    TypeInto(window.txtFreq[0], "151.01234");
    // Leaving stores the open box first. The refused entry alone makes the result false: there is
    // one box, about the frequency, and none from the scan or talkaround checks.
    EXPECT_FALSE(window.Form_Deactivate());
    EXPECT_EQ(Captions(), std::vector<std::string>{"Invalid Frequency"});
    // The refused text does not stay in the box; it shows the stored frequency again.
    EXPECT_EQ(RxText(), KnownMode(Model::Mobile150, 1).rx);
}

TEST_F(ModeWindowLeaving, CloseAndTheControlMenuRunTheChecksAProgramUnloadCommitsOnly) {
    const struct {
        const char* how;
        std::function<void()> close;
        // Whether this way of closing is a user leaving the window. The program's own unload still
        // stores the typed text but asks and warns about nothing.
        bool checks;
    } cases[] = {
        {"Close", [this] { Click(mode().cmdClose); }, true},
        {"control menu", [this] { EXPECT_TRUE(CloseFromControlMenu()); }, true},
        {"program", [this] { EXPECT_TRUE(mode().UnloadWindow()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ModeWindow& window = OpenMode(TalkaroundFails());
        ClickTab(2);
        // Left in its box: committed as the window goes.
        TypeInto(window.txtFreq[0], "151.55000");
        boxes.clear();
        c.close();
        EXPECT_FALSE(veskar::Forms().IsLoaded("frmMode"));
        EXPECT_FALSE(veskar::bModeActive);
        const std::vector<std::string> checked = {"Error", "Warning"};
        // The image fails the talkaround pass whenever it is run, so an empty list proves that the
        // checks were left out and not that they had nothing to report.
        EXPECT_EQ(Captions(), c.checks ? checked : std::vector<std::string>());
        // Opened again on the data in memory, without loading the image, so the frequency read
        // next is the one stored as the window closed.
        ReopenMode();
        ClickTab(2);
        EXPECT_EQ(RxText(), "151.55000");
    }
}

class ModeWindowScanMode : public ModeWindowTest {};

TEST_F(ModeWindowScanMode, FollowsTheRecordsAfterEachChangeOfTheModes) {
    // Builds a portable with the given mode marked as the scan mode; 0 leaves the image without
    // one.
    const auto scanOn = [](int number) {
        ModeImage image = BuildModeImage(Model::Portable150, 4);
        if (number > 0) {
            WithScanMarker(image, number);
        }
        return image;
    };
    // The lambdas copy and remove hold the fixture pointer and are themselves copied into the
    // cases, so they stay usable when the loop runs them.
    const auto copy = [this](const char* from, const char* to) {
        Click(mode().cmdCopy);
        TypeInto(mode().txtFrom, from);
        TypeInto(mode().txtTo, to);
        Click(mode().cmdOK);
    };
    const auto remove = [this](int number) {
        ClickTab(number);
        answers = {6};
        Click(mode().cmdDelPers);
    };
    const struct {
        const char* name;
        ModeImage image;
        std::function<void()> change;
        // The number expected after the change, 0 when no scan mode is left. Deleting mode 1 in
        // front of scan mode 3 gives 2, because the marker moves with its record.
        int scanMode;
    } cases[] = {
        {"Reset after Scan", scanOn(0),
         [this] {
             ClickTab(2);
             Click(mode().optChanType[0]);
             // Checks that the click made mode 2 the scan mode, so that the 0 expected later is
             // the work of Reset.
             ASSERT_EQ(ScanMode(), 2);
             Click(mode().cmdReset);
             EXPECT_EQ(RxText(), KnownMode(Model::Portable150, 2).rx);
         },
         0},
        // The new mode copies mode 1 with its marker.
        {"Add with mode 1 the scan mode", scanOn(1),
         [this] {
             Click(mode().cmdAddPers);
             // The copy shows the frequency of the scan mode it was made from. Two records carry
             // the marker now, and the scan mode is still number 1.
             EXPECT_EQ(RxText(), "150.00000");
         },
         1},
        {"Delete of the scan mode", scanOn(3), [=, this] { remove(3); }, 0},
        {"Delete in front of the scan mode", scanOn(3), [=, this] { remove(1); }, 2},
        {"Copy from the scan mode", scanOn(1),
         [=, this] {
             copy("1", "3");
             ClickTab(3);
             // As with Add, the marker is copied with the record, and mode 1 remains the scan
             // mode.
             EXPECT_EQ(RxText(), "150.00000");
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenMode(c.image);
        c.change();
        EXPECT_EQ(ScanMode(), c.scanMode);
        // Scan is open to a conventional mode exactly when no mode is the scan mode.
        ClickTab(c.scanMode == 2 ? 3 : 2);
        // Drops the question asked by a deletion, so that what is counted next comes from the
        // click on Scan.
        boxes.clear();
        Click(mode().optChanType[0]);
        // A box means that the choice was refused because there is a scan mode already. The tab
        // chosen above is 2, or 3 when 2 is the scan mode itself, so the click is always on a
        // conventional mode.
        EXPECT_EQ(boxes.empty(), c.scanMode == 0);
    }
}

class ModeWindowAddStores : public ModeWindowTest {};

TEST_F(ModeWindowAddStores, TheBusyChannelBitFromTheBoxThatShowsIt) {
    const struct {
        const char* box;
        int shown;
        std::uint8_t bit;  // the busy-channel bit after the click
    } cases[] = {{"chkTXInhibit", 1, 0x80}, {"chkBusyChan", 2, 0x00}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 4));
        ClickTab(c.shown);
        // Mode 1 has carrier squelch and shows the bit as transmit inhibit, starting clear; mode 2
        // has a receive code and shows it as busy channel, starting set. The click turns it over
        // in both cases.
        Click(c.shown == 1 ? window.chkTXInhibit : window.chkBusyChan);
        Click(window.cmdAddPers);
        // Read from the mode that was shown when Add was clicked, not from the new one: adding
        // must keep the click just made, whichever of the two boxes it was in.
        EXPECT_EQ(ModeByte(c.shown, 12) & 0x80, c.bit);
        EXPECT_EQ(ModeCount(), 5);
    }
}

TEST_F(ModeWindowAddStores, AResultThatIsNoCountIsReadBack) {
    // The new mode copies mode 1, whose talkaround entry cannot be derived.
    ModeImage image = BuildModeImage(Model::Mobile150, 4);
    WithUnderivableTalkaround(image, 1);
    ModeWindow& window = OpenMode(image);
    Click(window.cmdAddPers);
    // The mode is added although its talkaround entry fails. The window has to find the count of 5
    // in the data, and the number, the tab and the status line below all follow from it.
    EXPECT_EQ(ModeCount(), 5);
    EXPECT_EQ(window.TotPers, 5);
    EXPECT_EQ(window.lblMaxPers.Text(), "5");
    EXPECT_EQ(window.txtActivePers.Text(), "5");
    EXPECT_TRUE(window.tabPers.TabVisible(4));
    EXPECT_EQ(StatusText(), kAddedFive);
}

class ModeWindowEntry : public ModeWindowTest {
protected:
    // These tests set the priority channel and no other scan setting, so it is the one put back.
    void TearDown() override {
        veskar::ScanPriorityChannel = 0;
        ModeWindowTest::TearDown();
    }
};

TEST_F(ModeWindowEntry, OpensAtTheTopLeftAndSetsUpAgainAfterWorkElsewhere) {
    ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 4));
    EXPECT_EQ(window.Left(), 0);
    EXPECT_EQ(window.Top(), 0);
    EXPECT_TRUE(veskar::bModeActive);
    EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "MODE");

    // Leaving after a deletion warns; a return to the window counts the modes afresh.
    veskar::ScanPriorityChannel = 4;
    ClickTab(4);
    answers = {6};
    Click(window.cmdDelPers);
    boxes.clear();
    Command(1);  // the Get/Save window comes to the front
    EXPECT_FALSE(veskar::bModeActive);
    EXPECT_EQ(BoxCaptions(), std::vector<std::string>{"Warning"});
    // Overwrites the code in the main window, so that finding "MODE" there later shows that the
    // return has set it again.
    veskar::SetStatusCode("READ");
    Command(3);
    EXPECT_TRUE(veskar::bModeActive);
    EXPECT_EQ(veskar::frmMainMen().lblStatusCode.Text(), "MODE");
    EXPECT_EQ(window.txtActivePers.Text(), "3");
    boxes.clear();
    // The priority channel is still 4 with 3 modes, yet nothing is reported. The warning depends
    // on modes removed since the window was last entered, and the return has made 3 the new
    // starting count.
    EXPECT_TRUE(window.Form_Deactivate());
    EXPECT_TRUE(boxes.empty());
}

// A Scan Features window standing in for the real one: it counts its loads.
class ScanStandIn final : public veskar::ScanForm {
public:
    void LoadInfo2Tab() override { ++loads; }
    // Static because the form is made by the factory and held by the form list, so the test can
    // read the count without the object. It keeps its value between tests and has to be set to 0
    // before use.
    static inline int loads = 0;
};

TEST_F(ModeWindowEntry, TheScanWindowAWarningOpensRunsTheChecksNoSecondTime) {
    // Has to be in place before the warning asks for the Scan Features window, since that is when
    // the form is made.
    veskar::DefineChildForm(veskar::kScanFormName, [] { return std::make_unique<ScanStandIn>(); });
    ScanStandIn::loads = 0;
    ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 4));
    veskar::ScanPriorityChannel = 4;
    ClickTab(4);
    answers = {6};
    Click(window.cmdDelPers);
    boxes.clear();
    Click(window.cmdClose);
    // Opening the other window takes the front from this one in the middle of closing, which would
    // be a second reason to run the checks. One box and one load show that they ran once.
    EXPECT_EQ(BoxCaptions(), std::vector<std::string>{"Warning"});
    EXPECT_EQ(ScanStandIn::loads, 1);
    EXPECT_TRUE(veskar::Forms().Get(veskar::kScanFormName).isVisible());
    EXPECT_FALSE(veskar::Forms().IsLoaded("frmMode"));
}

TEST_F(ModeWindowEntry, PrintAndScanOpenTheirWindows) {
    ModeWindow& window = OpenMode(BuildModeImage(Model::Mobile150, 4));
    Click(window.cmdPrint);
    // Fatal, so that the form is not asked for by name when it was never loaded.
    ASSERT_TRUE(veskar::Forms().IsLoaded("frmPrintMode"));
    EXPECT_TRUE(veskar::Forms().Get("frmPrintMode").isVisible());

    // Scan shows on a portable's scan mode only.
    ModeImage portable = BuildModeImage(Model::Portable150, 4);
    WithScanMarker(portable, 2);
    ModeWindow& scanning = OpenMode(portable);
    // The portable opens on mode 1, which is conventional. The button appears on moving to mode 2,
    // the one with the marker.
    EXPECT_FALSE(scanning.cmdScan.Visible());
    ClickTab(2);
    ASSERT_TRUE(scanning.cmdScan.Visible());
    Click(scanning.cmdScan);
    ASSERT_TRUE(veskar::Forms().IsLoaded(veskar::kScanFormName));
    EXPECT_TRUE(veskar::Forms().Get(veskar::kScanFormName).isVisible());
    veskar::Forms().Get<veskar::ScanForm>(veskar::kScanFormName).ReleaseScanList();
}

}  // namespace
}  // namespace mode_test
