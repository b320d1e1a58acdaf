// The Signalling window's entry rules, driven as the technician drives them: key filters,
// ranges, spins, the access codes, the ZVRK cross-field rules and the Generic length, with the
// systems read back through the engine's exports.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "editors/box_value.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "signalling_fixture.h"

namespace signalling_test {
namespace {

using veskar::SignallingWindow;
using Strings = std::vector<std::string>;

// Status line texts, compared whole. In these tests the first two answer a refused key, kNotValid
// a bad key in Num of Bytes or a malformed access code, kFromList a key in a combo, and
// kInvalidData an entry that is no number.
constexpr const char* kInvalidKey = "Invalid Key Entered.";
constexpr const char* kOutOfRange = "Value Out Of Range.";
constexpr const char* kNotValid = "Not A Valid Entry.";
constexpr const char* kFromList = "Click On Arrow to select from the list.";
constexpr const char* kInvalidData = "Invalid Data Entered";

// Keys of the key strings: Backspace, Enter, Delete and Shift+Delete.
constexpr char kBack = '\b';
constexpr char kEnterKey = '\r';
constexpr char kDel = '\x7f';
constexpr char kShiftDel = '\x1f';

// Record bytes.
constexpr int kPretimeByte = 3;
constexpr int kToneDurationByte = 16;
constexpr int kZvrkOptionsByte = 5;  // signalling squelch 0x04, mobile "PTT Disables" 0x02
constexpr std::uint8_t kSquelchBit = 0x04;
constexpr std::uint8_t kMobilePttBit = 0x02;
constexpr int kToneByte = 8;  // two bytes per tone, A to D

using ControlOf = std::function<toolkit::Control&(SignallingWindow&)>;

// The fixture of the entry rules. Keys, Retype and Spin calls change the text of a box; Leave,
// ShowSystem or CloseWindow then take the focus away, which makes the window check and commit it.
// StatusText and SystemRecord show the outcome.
class SignallingEntryRules : public SignallingTest {
protected:
    // DTMF/PHONE, ZVRK and Generic systems (a repeater: one ZVRK system).
    SignallingWindow& Open(Model model = Model::Mobile150, std::uint8_t tag = 0, int modes = 4) {
        // The order of the types gives the system numbers used below: 1 is DTMF/PHONE, 2 is ZVRK
        // and 3 is Generic, while a repeater has its ZVRK system as number 1. With the tag left at
        // 0, the Generic length reads 63.
        const bool repeater = model == Model::Repeater146;
        return OpenSignalling(
            SignallingSample{model,
                             repeater ? std::vector<std::uint8_t>{kZvrk}
                                      : std::vector<std::uint8_t>{kDtmf, kZvrk, kGeneric},
                             true,
                             tag,
                             {},
                             modes});
    }

    // Clicks the tab of system n (from 1).
    void ShowSystem(int system) {
        // Tab rectangles count from 0 and must be mapped from the dialog to its tab area. The
        // click also commits the focused box and stores the system being left, so the tests use a
        // move to another tab and back as a store and a reload.
        toolkit::TabDialog& tabs = signalling().tabSystem;
        QWidget& area = tabs.TabArea();
        QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier,
                          area.mapFrom(&tabs, tabs.TabRect(system - 1).center()));
        Settle();
    }

    // Keys to the control holding the focus: characters, or kBack, kEnterKey, kDel, kShiftDel.
    static void Keys(std::string_view keys) {
        // The keys go out one at a time, so the filter judges each against the text left by the
        // keys before it.
        for (const char key : keys) {
            switch (key) {
                case kBack:
                    PressKey(Qt::Key_Backspace);
                    break;
                case kEnterKey:
                    PressKey(Qt::Key_Return);
                    break;
                case kDel:
                    PressKey(Qt::Key_Delete);
                    break;
                case kShiftDel:
                    PressKey(Qt::Key_Delete, Qt::ShiftModifier);
                    break;
                default:
                    Type(std::string(1, key));
            }
        }
    }

    // Focus to the box, its text selected and erased, then the text typed.
    static void Retype(toolkit::Control& box, std::string_view text) {
        // TypeInto with no text focuses the box and selects its content, so a single Backspace
        // erases it whatever its length. The new text is not committed until the focus moves or
        // the window closes. The Generic byte boxes refuse Backspace and cannot be emptied this
        // way.
        TypeInto(box, "");
        PressKey(Qt::Key_Backspace);
        Type(text);
    }

    // Closes the window from its control menu; false when it stayed loaded.
    bool CloseWindow() {
        // The result is read before Settle runs the pending events. Closing counts as leaving: the
        // focused box is committed and the system stored.
        const bool closed = signalling().close();
        Settle();
        return closed;
    }

    // Moves the focus to a control that commits nothing.
    void Leave() { Focus(signalling().cmdPrint); }

    // The line is read back after clearing, so the tests compare with whatever a cleared line
    // shows and do not assume an empty text.
    static std::string Cleared() {
        veskar::ClearStatusMessage();
        return StatusText();
    }
    static std::string Range(std::string_view range) {
        return "Valid Range is:  " + std::string(range);
    }
    // A running count. A test takes it before and after, and an equal value means that nothing was
    // written to the codeplug in between.
    static std::uint32_t Changes() { return veskar::CodeplugChangeCount(); }
};

// Keys into one control: its text and the status line afterwards (empty: cleared).
struct KeyCase {
    const char* what;
    int system;
    // A function and not a reference, so that the control is looked up in the window that is open
    // when the case runs.
    ControlOf control;
    bool erase;  // the text selected and erased first (else the keys replace the selection)
    std::string keys;
    std::string text;
    std::string status;
};

TEST_F(SignallingEntryRules, KeyFiltersAcceptReplaceAndRefuseKeys) {
    Open(Model::Portable150);
    // The return type has to be spelled out: without it the lambda would return the box by value
    // and not a reference to the one in the window.
    const ControlOf interval = [](SignallingWindow& w) -> toolkit::Control& {
        return w.txtTxToneInt;
    };
    const ControlOf tone = [](SignallingWindow& w) -> toolkit::Control& { return w.txtZVRK_ID_A; };
    const ControlOf access = [](SignallingWindow& w) -> toolkit::Control& { return w.txtAccess; };
    const ControlOf byte = [](SignallingWindow& w) -> toolkit::Control& { return w.txtGenByte(0); };
    const ControlOf length = [](SignallingWindow& w) -> toolkit::Control& { return w.txtSigBytes; };
    // The order matters for the Generic byte: the refused g and the refused Backspace expect the
    // "1F" typed by the case before them. The timer cases fix two limits, four digits before the
    // point and ten characters in all: "1234.56789" has ten, so one more digit or point is refused
    // while Backspace still works.
    const std::vector<KeyCase> cases = {
        {"timer: a fifth whole digit", 1, interval, true, "12345", "1234", kOutOfRange},
        {"timer: digits after a point", 1, interval, true, "1234.5", "1234.5", ""},
        {"timer: a second point", 1, interval, true, "1.2.", "1.2", kInvalidKey},
        {"timer: a letter", 1, interval, true, "12a", "12", kInvalidKey},
        {"timer: a sign", 1, interval, true, "-", "", kInvalidKey},
        {"timer: Backspace", 1, interval, true, "12\b3", "13", ""},
        {"timer: ten characters are the most", 1, interval, true, "1234.567891", "1234.56789",
         kOutOfRange},
        {"timer: Backspace at ten characters", 1, interval, true, "1234.56789\b", "1234.5678", ""},
        {"timer: a point at ten characters", 1, interval, true, "1234.56789.", "1234.56789",
         kOutOfRange},
        {"tone: the same filter", 2, tone, true, "12345", "1234", kOutOfRange},
        {"tone: a letter", 2, tone, true, "1x", "1", kInvalidKey},
        {"tone: a point and digits", 2, tone, true, "1076.8", "1076.8", ""},
        {"access: phone digits", 1, access, true, "#*-09ABD", "#*-09ABD", ""},
        {"access: C refused", 1, access, true, "12C", "12", kInvalidKey},
        {"access: lower case refused", 1, access, true, "1a", "1", kInvalidKey},
        {"access: Backspace", 1, access, true, "12\b", "1", ""},
        {"Generic byte: upper-case hex", 3, byte, false, "AF", "AF", ""},
        {"Generic byte: lower case becomes upper", 3, byte, false, "1f", "1F", ""},
        {"Generic byte: g refused", 3, byte, false, "g", "1F", kInvalidKey},
        {"Generic byte: Backspace refused", 3, byte, false, "\b", "1F", kInvalidKey},
        {"Generic byte: emptied", 3, byte, false, "\x7f", "00", ""},
        {"Num of Bytes: digits", 3, length, true, "3", "3", ""},
        {"Num of Bytes: one point", 3, length, true, "2.", "2.", ""},
        {"Num of Bytes: a letter", 3, length, true, "2x", "2", kNotValid},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShowSystem(c.system);
        toolkit::Control& control = c.control(signalling());
        // Leaving the previous control may post its own status first.
        Focus(control);
        // Taken after the focus has moved, so a message from the control just left cannot be
        // mistaken for the answer to the keys.
        const std::string cleared = Cleared();
        if (c.erase) {
            Retype(control, "");
        } else {
            // The text stays selected, and the first accepted key replaces it.
            TypeInto(control, "");
        }
        const int beepsBefore = beeps;
        Keys(c.keys);
        EXPECT_EQ(control.Text(), c.text);
        EXPECT_EQ(StatusText(), c.status.empty() ? cleared : c.status);
        // A beep goes with a refused key and must be absent for an accepted one, so both
        // directions are checked.
        EXPECT_EQ(beeps > beepsBefore, !c.status.empty());
    }
}

// The four combos change through their lists alone. Typing, Backspace, Delete and Shift+Delete
// must leave the text as it was and point the user to the arrow.
TEST_F(SignallingEntryRules, CombosTakeNoTypingNorDelete) {
    SignallingWindow& window = Open();
    ShowSystem(2);
    struct {
        const char* name;
        toolkit::ComboBox& combo;
    } const combos[] = {
        {"type", window.cboType},
        {"call format", window.cboCallFormat},
        {"call type", window.cboZVRKCallType},
        {"horn", window.cboZVHornLight},
    };
    for (const auto& c : combos) {
        SCOPED_TRACE(c.name);
        const std::string shown = c.combo.Text();
        for (const std::string_view key : {"x", "1", "\b", "\x7f", "\x1f"}) {
            // Traced by its code, because several of the keys are control characters that would
            // not be readable in a failure message.
            SCOPED_TRACE(static_cast<int>(key[0]));
            Focus(c.combo);
            // The type combo posts the same text as it gets the focus, so the line is cleared
            // between focus and key. Otherwise the check could pass without the key being handled.
            Cleared();
            Keys(key);
            EXPECT_EQ(c.combo.Text(), shown);
            EXPECT_EQ(StatusText(), kFromList);
        }
        // An emptied text goes back to the one the combo had when it got the focus.
        c.combo.SetText("");
        EXPECT_EQ(c.combo.Text(), shown);
    }
    // Neither the refused keys nor the restored texts may count as an edit.
    EXPECT_FALSE(window.cmdReset.Enabled());

    // The type combo names its rule as it gets the focus; the horn clears the status line.
    Focus(window.cboCallFormat);
    Cleared();
    Focus(window.cboType);
    EXPECT_EQ(StatusText(), kFromList);
    Focus(window.cboZVHornLight);
    EXPECT_EQ(StatusText(), Cleared());
}

TEST_F(SignallingEntryRules, NumOfBytesMovesOnWithEnter) {
    SignallingWindow& window = Open();
    ShowSystem(3);
    Focus(window.txtSigBytes);
    Keys("\r");
    // The test asks that the focus has left the box and leaves open which control gets it.
    EXPECT_NE(QApplication::focusWidget(), &window.txtSigBytes);
    EXPECT_EQ(window.txtSigBytes.Text(), "63");
}

// A timer: its range ends, an accepted entry and how the library keeps it.
struct TimerCase {
    const char* name;
    ControlOf box;
    // The index of the timer's byte in the system record.
    int offset;
    const char* low;
    const char* high;
    // Null when the range starts at 0: a value below it would need a sign, and the key filter
    // refuses that.
    const char* below;
    const char* above;
    const char* range;
    const char* typed;
    // The timer is kept as a count of steps. The step of the pretime is 0.0165, so "1" gives 60.6,
    // is stored as 61 and is shown as 61 * 0.0165 = 1.0065.
    std::uint8_t raw;
    const char* shown;
};

// Each timer goes through three stages: entries that must be refused, the two ends of its range,
// and an entry between two steps. The others round to the nearest count as well: at a step of
// 16.5, 300 gives 18.18, is stored as 18 and is shown as 297.
TEST_F(SignallingEntryRules, TimersCheckTheirRangeStoreAndShowTheStep) {
    SignallingWindow& window = Open(Model::Portable150);
    const TimerCase cases[] = {
        {"pretime", [](SignallingWindow& w) -> toolkit::Control& { return w.txtDPHPretime; }, 3,
         "0.5", "4.2", "0.49", "4.21", "0.5 - 4.2", "1", 61, "1.00650"},
        {"pause", [](SignallingWindow& w) -> toolkit::Control& { return w.txtPauseDur; }, 2, "0",
         "4.2", nullptr, "4.2001", "0 - 4.2", "2", 121, "1.99650"},
        {"hang time", [](SignallingWindow& w) -> toolkit::Control& { return w.txtPhHangTime; }, 20,
         "0.066", "16.83", "0.065", "16.831", "0.066 - 16.83", "1", 15, "0.99000"},
        {"hold time", [](SignallingWindow& w) -> toolkit::Control& { return w.txtTxHoldTime; }, 18,
         "49.5", "4191", "49.4", "4191.1", "49.5 - 4191", "100", 6, "99.00000"},
        {"tone duration", [](SignallingWindow& w) -> toolkit::Control& { return w.txtTxToneDur; },
         16, "66", "4191", "65.9", "4192", "66 - 4191", "300", 18, "297.00000"},
        {"tone interval", [](SignallingWindow& w) -> toolkit::Control& { return w.txtTxToneInt; },
         17, "49.5", "4191", "49", "4200", "49.5 - 4191", "100", 6, "99.00000"},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::Control& box = c.box(window);
        // The text before any typing, which a refused entry must bring back.
        const std::string entry = box.Text();
        const std::vector<std::uint8_t> before = SystemRecord(1);
        struct Refused {
            const char* text;
            std::string status;
        };
        // A lone point passes the key filter but is no number, so it gets another message than a
        // value outside the range. An empty box counts as out of range.
        std::vector<Refused> refused = {
            {c.above, Range(c.range)}, {"", Range(c.range)}, {".", kInvalidData}};
        if (c.below != nullptr) {
            refused.push_back({c.below, Range(c.range)});
        }
        for (const Refused& r : refused) {
            SCOPED_TRACE(r.text);
            Retype(box, r.text);
            Leave();
            EXPECT_EQ(box.Text(), entry);
            EXPECT_EQ(StatusText(), r.status);
        }
        // Checked once after the refused entries, before the accepted ones below change the
        // record.
        EXPECT_EQ(SystemRecord(1), before);

        for (const char* const end : {c.low, c.high}) {
            SCOPED_TRACE(end);
            Retype(box, end);
            Leave();
            // The first 15 characters are the fixed part of the range message. The test asks for
            // its absence and not for an exact status.
            EXPECT_NE(StatusText().substr(0, 15), "Valid Range is:");
        }
        Retype(box, c.typed);
        Leave();
        EXPECT_EQ(SystemRecord(1)[static_cast<std::size_t>(c.offset)], c.raw);
        EXPECT_EQ(box.Text(), c.shown);
    }
}

TEST_F(SignallingEntryRules, SpinsStepAndWrapAtBothEnds) {
    SignallingWindow& window = Open(Model::Portable150);
    // A spin adds or takes one step without rounding to the library's count first: 1 becomes
    // 1.0165, and 100 less 16.5 is 83.5. At an end it wraps to the other one. From a text that is
    // no number, up gives the low end and down the high end.
    const struct {
        const char* name;
        toolkit::TextBox& box;
        toolkit::SpinButton& spin;
        const char* from;
        bool up;
        const char* to;
    } cases[] = {
        {"pretime up", window.txtDPHPretime, window.spbDPHPretime, "1", true, "1.0165"},
        {"pretime up at the top", window.txtDPHPretime, window.spbDPHPretime, "4.2", true, "0.5"},
        {"pretime down at the bottom", window.txtDPHPretime, window.spbDPHPretime, "0.5", false,
         "4.2"},
        {"pretime down", window.txtDPHPretime, window.spbDPHPretime, "4.2", false, "4.1835"},
        {"pretime up from no number", window.txtDPHPretime, window.spbDPHPretime, ".", true, "0.5"},
        {"pause down at 0", window.txtPauseDur, window.spbPauseDur, "0", false, "4.2"},
        {"pause down to 0", window.txtPauseDur, window.spbPauseDur, "0.0165", false, "0"},
        {"hang time up at the top", window.txtPhHangTime, window.spbPhHangTime, "16.83", true,
         "0.066"},
        {"hang time down", window.txtPhHangTime, window.spbPhHangTime, "1", false, "0.934"},
        {"hold time down at the bottom", window.txtTxHoldTime, window.spbTxHoldTime, "49.5", false,
         "4191"},
        {"hold time up", window.txtTxHoldTime, window.spbTxHoldTime, "49.5", true, "66"},
        {"tone duration up at the top", window.txtTxToneDur, window.spbTxToneDur, "4191", true,
         "66"},
        {"tone duration down from no number", window.txtTxToneDur, window.spbTxToneDur, "", false,
         "4191"},
        {"tone interval down", window.txtTxToneInt, window.spbTxToneInt, "100", false, "83.5"},
    };
    const std::vector<std::uint8_t> stored = SystemRecord(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetText goes past the key filter and commits nothing, so the spin starts from exactly
        // this text, even "." or an empty one.
        c.box.SetText(c.from);
        Cleared();
        if (c.up) {
            SpinUp(c.spin);
        } else {
            SpinDown(c.spin);
        }
        EXPECT_EQ(c.box.Text(), c.to);
    }
    // A spin changes the text only: the system is marked, nothing is stored yet.
    EXPECT_EQ(SystemRecord(1), stored);
    EXPECT_TRUE(window.cmdReset.Enabled());

    // A typed entry is checked and shown at the library's step before the spin steps it.
    Retype(window.txtDPHPretime, "1");
    // The typed 1 is first stored as 61 steps and shown as 1.0065; one step more gives 1.023.
    SpinUp(window.spbDPHPretime);
    EXPECT_EQ(window.txtDPHPretime.Text(), "1.023");
    // The record still holds 61 and not 62, because the step changed the text alone.
    EXPECT_EQ(SystemRecord(1)[kPretimeByte], 61);
}

// Up at 4.2 wraps to 0.5, the first Down wraps back, and the second takes one step of 0.0165 off.
// The arrow keys thus follow the same wrapping as the spin.
TEST_F(SignallingEntryRules, PretimeTakesTheUpAndDownKeysAsItsSpin) {
    SignallingWindow& window = Open();
    Retype(window.txtDPHPretime, "4.2");
    PressKey(Qt::Key_Up);
    EXPECT_EQ(window.txtDPHPretime.Text(), "0.5");
    PressKey(Qt::Key_Down);
    EXPECT_EQ(window.txtDPHPretime.Text(), "4.2");
    PressKey(Qt::Key_Down);
    EXPECT_EQ(window.txtDPHPretime.Text(), "4.1835");
    // The other timers keep the arrows for the caret.
    Retype(window.txtPauseDur, "1");
    PressKey(Qt::Key_Up);
    EXPECT_EQ(window.txtPauseDur.Text(), "1");
}

// Tone boxes differ from the other fields in when they store: leaving the box writes the record
// while its system is still shown, so no tab change comes before the record is read.
TEST_F(SignallingEntryRules, ToneBoxesTake288To3062AndStoreAtOnce) {
    SignallingWindow& window = Open();
    ShowSystem(2);
    toolkit::TextBox& tone = window.txtZVRK_ID_B;
    const std::string entry = tone.Text();
    const std::vector<std::uint8_t> before = SystemRecord(2);
    const std::string range = Range("288 - 3062");
    const struct {
        const char* text;
        std::string status;
    } refused[] = {
        {"287", range}, {"3063", range}, {"0.4", range}, {"", range}, {".", kInvalidData},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        Retype(tone, r.text);
        Leave();
        EXPECT_EQ(tone.Text(), entry);
        EXPECT_EQ(StatusText(), r.status);
    }
    EXPECT_EQ(SystemRecord(2), before);

    const std::string cleared = Cleared();
    for (const double accepted : {288.0, 3062.0, 1000.0}) {
        SCOPED_TRACE(accepted);
        Retype(tone, std::to_string(static_cast<int>(accepted)));
        Leave();
        // Shown again as the library keeps it, at its nearest tone.
        EXPECT_NEAR(veskar::BoxValue(tone.Text()).value_or(0), accepted, accepted / 100);
        EXPECT_EQ(StatusText(), cleared);
    }
    const std::vector<std::uint8_t> stored = SystemRecord(2);
    // Two bytes belong to a tone, so those of tone B are at 10 and 11, right after tone A.
    EXPECT_NE(std::vector(stored.begin() + kToneByte + 2, stored.begin() + kToneByte + 4),
              std::vector(before.begin() + kToneByte + 2, before.begin() + kToneByte + 4));
    // Going to another system and back loads the box from the record, and the text must be the
    // same as before.
    const std::string shown = tone.Text();
    ShowSystem(1);
    ShowSystem(2);
    EXPECT_EQ(tone.Text(), shown);
}

TEST_F(SignallingEntryRules, AccessCodesArePaddedOrRefusedOnLeavingAndOnAMouseRelease) {
    SignallingWindow& window = Open();
    const std::string entry = window.txtAccess.Text();
    // A short code is filled up with '-' to eight characters. A '-' typed before a digit, at the
    // start or in the middle, leaves a gap that padding cannot make, and the code is refused.
    const struct {
        const char* typed;
        const char* shown;
        bool refused;
    } cases[] = {
        {"12", "12------", false},       {"*", "*-------", false}, {"#0ABD*", "#0ABD*--", false},
        {"12345678", "12345678", false}, {"1-2", nullptr, true},   {"-1", nullptr, true},
    };
    for (const bool mouse : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (mouse ? " (mouse)" : " (leaving)"));
            // Both ways start from the same code, so a refusal has a known text to go back to.
            window.txtAccess.SetText(entry);
            Retype(window.txtAccess, c.typed);
            Cleared();
            if (mouse) {
                // A click inside the box keeps the focus there, so the check must come from the
                // mouse release and not from leaving.
                QTest::mouseClick(&window.txtAccess, Qt::LeftButton);
                Settle();
            } else {
                Leave();
            }
            EXPECT_EQ(window.txtAccess.Text(), c.refused ? entry : c.shown);
            EXPECT_EQ(StatusText(), c.refused ? kNotValid : Cleared());
        }
    }
    // The code is stored with the system.
    Retype(window.txtDeaccess, "9");
    ShowSystem(2);
    ShowSystem(1);
    EXPECT_EQ(window.txtDeaccess.Text(), "9-------");
}

TEST_F(SignallingEntryRules, ContinuousToneAndBackBringTheDurationAgain) {
    SignallingWindow& window = Open();
    // Index 0 is the timed tone and index 1 the continuous one. The test depends on starting with
    // the timed one.
    ASSERT_TRUE(window.optTxTone[0].Value());
    Retype(window.txtTxToneDur, "300");
    // The click first takes the focus from the duration box, which commits 300 as 297. The text
    // then becomes 0, while the window keeps 297 for the way back.
    Click(window.optTxTone[1]);
    EXPECT_EQ(window.txtTxToneDur.Text(), "0");
    EXPECT_FALSE(window.txtTxToneDur.Enabled());
    EXPECT_FALSE(window.spbTxToneDur.Enabled());
    Click(window.optTxTone[0]);
    EXPECT_EQ(window.txtTxToneDur.Text(), "297.00000");
    EXPECT_TRUE(window.txtTxToneDur.Enabled());
    EXPECT_TRUE(window.spbTxToneDur.Enabled());

    // Continuous is stored as 0. Opened again, the window remembers no duration: it comes
    // back as 66, the shortest.
    Click(window.optTxTone[1]);
    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(SystemRecord(1)[kToneDurationByte], 0);
    SignallingWindow& again = ReopenSignalling();
    EXPECT_TRUE(again.optTxTone[1].Value());
    EXPECT_FALSE(again.txtTxToneDur.Enabled());
    Click(again.optTxTone[0]);
    EXPECT_EQ(again.txtTxToneDur.Text(), "66");
    EXPECT_TRUE(again.txtTxToneDur.Enabled());
    ShowSystem(2);
    // The 66 shown is 4 steps of 16.5, stored when the move to system 2 leaves the first system.
    EXPECT_EQ(SystemRecord(1)[kToneDurationByte], 4);
}

TEST_F(SignallingEntryRules, CallFormatsEnableTonesCAndDAndGiveTheirDefaults) {
    SignallingWindow& window = Open();
    ShowSystem(2);
    // Tone C is enabled in the formats that name a C, and tone D in the first one alone. Choosing
    // a format gives an enabled tone its default and sets a disabled one to zero.
    const struct {
        const char* format;
        bool c;
        bool d;
        const char* cText;
        const char* dText;
    } cases[] = {
        {"A-B/A-D/C-D", true, true, "1076.8", "1476.3"},
        {"A-B", false, false, "0.00000", "0.00000"},
        {"A-B/A-C", true, false, "1076.8", "0.00000"},
        {"A-B/C-B", true, false, "1076.8", "0.00000"},
        {"A-B/LongB", false, false, "0.00000", "0.00000"},
        {"A-B/LongC", true, false, "1076.8", "0.00000"},
        {"A-B/A-C/LongC", true, false, "1076.8", "0.00000"},
        {"A-B/LongB/LongC", true, false, "1076.8", "0.00000"},
        {"A-B/A-C/LongB/LongC", true, false, "1076.8", "0.00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        Choose(window.cboCallFormat, c.format);
        EXPECT_EQ(window.txtZVRK_ID_C.Enabled(), c.c);
        EXPECT_EQ(window.txtZVRK_ID_D.Enabled(), c.d);
        EXPECT_EQ(window.txtZVRK_ID_C.Text(), c.cText);
        EXPECT_EQ(window.txtZVRK_ID_D.Text(), c.dText);
    }
    EXPECT_TRUE(window.cmdReset.Enabled());

    // Choosing the format shown again keeps the tones typed since.
    Choose(window.cboCallFormat, "A-B/A-D/C-D");
    Retype(window.txtZVRK_ID_C, "2000");
    Retype(window.txtZVRK_ID_D, "2500");
    // Leaving commits tone D and shows it as the library keeps it. The texts are read after that,
    // so they can be compared with the reloaded ones.
    Leave();
    const std::string c = window.txtZVRK_ID_C.Text();
    const std::string d = window.txtZVRK_ID_D.Text();
    Choose(window.cboCallFormat, "A-B/A-D/C-D");
    EXPECT_EQ(window.txtZVRK_ID_C.Text(), c);
    EXPECT_EQ(window.txtZVRK_ID_D.Text(), d);

    // Loading the stored system runs no format rule: its tones come back.
    ShowSystem(1);
    ShowSystem(2);
    EXPECT_EQ(window.cboCallFormat.Text(), "A-B/A-D/C-D");
    EXPECT_EQ(window.txtZVRK_ID_C.Text(), c);
    EXPECT_EQ(window.txtZVRK_ID_D.Text(), d);
}

// Loading fills the same controls a user edits, so it must not set off their rules or mark the
// system. The test walks through the systems and boxes without typing, then checks the mark, the
// change count, the record and the saved flag.
TEST_F(SignallingEntryRules, LoadingAndMovingBetweenSystemsWithoutAnEditStoreNothing) {
    SignallingWindow& window = Open();
    const std::uint32_t changes = Changes();
    const std::vector<std::uint8_t> zvrk = SystemRecord(2);
    ShowSystem(2);
    // Tones C and D of a format that does not use them stay as the record holds them.
    EXPECT_EQ(window.cboCallFormat.Text(), "A-B/LongB");
    EXPECT_FALSE(window.txtZVRK_ID_C.Enabled());
    // Choosing this format by hand would set both tones to zero. Loading must not, or looking at a
    // system would change its record.
    EXPECT_NE(window.txtZVRK_ID_C.Text(), "0.00000");
    EXPECT_NE(window.txtZVRK_ID_D.Text(), "0.00000");
    ShowSystem(3);
    // Passing through the boxes changes nothing either.
    for (toolkit::Control* const box : {static_cast<toolkit::Control*>(&window.txtSigBytes),
                                        static_cast<toolkit::Control*>(&window.txtGenByte(0))}) {
        // Focus and leave run the commit check with the text unchanged, which must neither store
        // it nor mark the system.
        Focus(*box);
        Leave();
    }
    ShowSystem(1);
    for (toolkit::Control* const box :
         {&window.txtAccess, &window.txtDeaccess, &window.txtDPHPretime, &window.txtTxToneDur}) {
        Focus(*box);
        Leave();
    }
    ShowSystem(2);
    Focus(window.txtZVRK_ID_B);
    Leave();
    EXPECT_FALSE(window.cmdReset.Enabled());
    EXPECT_EQ(Changes(), changes);
    EXPECT_EQ(SystemRecord(2), zvrk);
    EXPECT_TRUE(veskar::bCodeplugSaved);
}

TEST_F(SignallingEntryRules, CheckBoxesMarkTheSystemModified) {
    SignallingWindow& repeater = Open(Model::Repeater146);
    for (toolkit::CheckBox* const box : {&repeater.chkZVQYRequired, &repeater.chkZVKnockdown}) {
        ASSERT_FALSE(repeater.cmdReset.Enabled());
        Click(*box);
        EXPECT_TRUE(repeater.cmdReset.Enabled());
        // The reply is queued before the click so that it is there when the reset asks. The next
        // round then begins by asserting that the button is disabled again.
        answers.push_back(6);
        Click(repeater.cmdReset);
    }
    Click(repeater.cmdClose);

    SignallingWindow& mobile = Open();
    for (toolkit::CheckBox* const box : {&mobile.chkSidetone, &mobile.chkShortSidetone,
                                         &mobile.chkAutoMon, &mobile.chkOverrideBCL}) {
        ASSERT_FALSE(mobile.cmdReset.Enabled());
        Click(*box);
        EXPECT_TRUE(mobile.cmdReset.Enabled());
        // Leaving the system stores the change and clears the mark, so the next box starts from an
        // unmodified system.
        ShowSystem(2);
        ShowSystem(1);
    }
}

TEST_F(SignallingEntryRules, CallTypesEnableTheirOptionBoxes) {
    SignallingWindow& window = Open();
    ShowSystem(2);
    ASSERT_EQ(window.chkZVSigSq.Value(), 0);
    // The alert reset goes with the two Call Alert types and the conversation reset with the one
    // that has voice. PTT Disables needs both Voice SelCall and signalling squelch.
    const struct {
        const char* callType;
        bool squelch;
        bool alert;
        bool conversation;
        bool ptt;
    } cases[] = {
        {"Call Alert w/ Voice", false, true, true, false},
        {"Call Alert", false, true, false, false},
        {"Voice SelCall", false, false, false, false},
        {"Call Alert", true, true, false, false},
        {"Voice SelCall", true, false, false, true},
        {"Call Alert w/ Voice", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.callType) + (c.squelch ? ", squelch" : ""));
        // A click toggles the check box, so it is sent when the present state differs from the one
        // the case needs.
        if ((window.chkZVSigSq.Value() != 0) != c.squelch) {
            Click(window.chkZVSigSq);
        }
        Choose(window.cboZVRKCallType, c.callType);
        EXPECT_EQ(window.chkAlertToneReset.Enabled(), c.alert);
        EXPECT_EQ(window.chkConversationReset.Enabled(), c.conversation);
        EXPECT_EQ(window.chkZVPTTDisSigSq.Enabled(), c.ptt);
    }
    EXPECT_TRUE(window.cmdReset.Enabled());

    // The repeater's one call type leaves the alert reset disabled.
    Click(window.cmdClose);
    SignallingWindow& repeater = Open(Model::Repeater146);
    Choose(repeater.cboZVRKCallType, "Call Alert");
    EXPECT_FALSE(repeater.chkAlertToneReset.Enabled());
    EXPECT_FALSE(repeater.chkConversationReset.Enabled());
}

TEST_F(SignallingEntryRules, SignallingSquelchEnablesPttDisablesOnlyForSelCall) {
    SignallingWindow& window = Open();
    ShowSystem(2);
    ASSERT_EQ(window.cboZVRKCallType.Text(), "Call Alert");
    // The sample starts with the bit set although its call type does not use it. Without that, the
    // cleared bit at the end would prove nothing.
    ASSERT_NE(SystemRecord(2)[kZvrkOptionsByte] & kMobilePttBit, 0);
    Choose(window.cboZVRKCallType, "Voice SelCall");
    Focus(window.chkZVSigSq);
    EXPECT_EQ(StatusText(), Cleared());
    Click(window.chkZVSigSq);
    EXPECT_TRUE(window.chkZVPTTDisSigSq.Enabled());
    Click(window.chkZVSigSq);
    EXPECT_FALSE(window.chkZVPTTDisSigSq.Enabled());

    // With "Call Alert" it stays disabled and is stored cleared.
    Choose(window.cboZVRKCallType, "Call Alert");
    Click(window.chkZVSigSq);
    EXPECT_FALSE(window.chkZVPTTDisSigSq.Enabled());
    // The options byte is written when the system is left, so the record is read after the tab
    // change.
    ShowSystem(1);
    const std::uint8_t options = SystemRecord(2)[kZvrkOptionsByte];
    EXPECT_NE(options & kSquelchBit, 0);
    EXPECT_EQ(options & kMobilePttBit, 0);
}

TEST_F(SignallingEntryRules, TheHornOnAMobileOffersTheAlarmCallTypes) {
    SignallingWindow& window = Open();
    ShowSystem(2);
    ASSERT_EQ(window.cboZVHornLight.Text(), "No");
    EXPECT_FALSE(window.cboZVHLDelay.Enabled());
    // Each plain call type has an alarm partner. Turning the horn on swaps the whole list and
    // keeps the matching choice, and turning it off reverses both.
    const struct {
        const char* plain;
        const char* alarm;
    } cases[] = {
        {"Call Alert w/ Voice", "Call Alert w/ Voice & Alarm"},
        {"Call Alert", "Call Alert & Alarm"},
        {"Voice SelCall", "SelCall & Alarm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        Choose(window.cboZVRKCallType, c.plain);
        Choose(window.cboZVHornLight, "Permanent");
        EXPECT_EQ(window.cboZVRKCallType.Text(), c.alarm);
        EXPECT_EQ(
            Entries(window.cboZVRKCallType),
            (Strings{"Call Alert & Alarm", "Call Alert w/ Voice & Alarm", "SelCall & Alarm"}));
        EXPECT_TRUE(window.cboZVHLDelay.Enabled());
        EXPECT_TRUE(window.cboZVHLDur.Enabled());
        Choose(window.cboZVHornLight, "No");
        EXPECT_EQ(window.cboZVRKCallType.Text(), c.plain);
        EXPECT_EQ(Entries(window.cboZVRKCallType),
                  (Strings{"Call Alert", "Call Alert w/ Voice", "Voice SelCall"}));
        EXPECT_FALSE(window.cboZVHLDelay.Enabled());
        EXPECT_FALSE(window.cboZVHLDur.Enabled());
    }

    // Choosing the horn shown again keeps the alarm call type.
    Choose(window.cboZVRKCallType, "Call Alert");
    Choose(window.cboZVHornLight, "Permanent");
    Choose(window.cboZVHornLight, "Permanent");
    EXPECT_EQ(window.cboZVRKCallType.Text(), "Call Alert & Alarm");
    // The delay is changed as well, then the move away and back stores and reloads the system. The
    // alarm call type must come from the record this time and not from a change of the horn.
    Choose(window.cboZVHLDelay, 1);
    ShowSystem(1);
    ShowSystem(2);
    EXPECT_EQ(window.cboZVHornLight.Text(), "Permanent");
    EXPECT_EQ(window.cboZVRKCallType.Text(), "Call Alert & Alarm");
    EXPECT_TRUE(window.cboZVHLDelay.Enabled());
}

TEST_F(SignallingEntryRules, TheRepeaterShowsExternalAlarmAndThePortableNoHorn) {
    SignallingWindow& repeater = Open(Model::Repeater146);
    EXPECT_EQ(repeater.fraZVHornLight.Text(), "External Alarm");
    EXPECT_TRUE(repeater.fraZVHornLight.isVisible());
    // Chosen explicitly, so the test does not depend on the horn setting the sample has.
    Choose(repeater.cboZVHornLight, "No");
    EXPECT_FALSE(repeater.cboZVHLDelay.Enabled());
    EXPECT_EQ(Entries(repeater.cboZVRKCallType), Strings{"Call Alert"});
    Choose(repeater.cboZVHornLight, "Permanent");
    EXPECT_TRUE(repeater.cboZVHLDelay.Enabled());
    // Unlike a mobile, the repeater has one call type and gets no alarm variants. The horn setting
    // affects the delay box alone here.
    EXPECT_EQ(Entries(repeater.cboZVRKCallType), Strings{"Call Alert"});
    EXPECT_EQ(repeater.cboZVRKCallType.Text(), "Call Alert");
    Click(repeater.cmdClose);

    SignallingWindow& portable = Open(Model::Portable150);
    ShowSystem(2);
    EXPECT_FALSE(portable.fraZVHornLight.isVisible());
}

TEST_F(SignallingEntryRules, NumOfBytesSetsTheGenericLength) {
    SignallingWindow& window = Open();
    ShowSystem(3);
    ASSERT_EQ(window.txtSigBytes.Text(), "63");

    // Below 22: 22 for the box and the length.
    Retype(window.txtSigBytes, "10");
    Leave();
    EXPECT_EQ(window.txtSigBytes.Text(), "22");
    // The length counts the type byte: 22 leaves 21 boxes, index 0 to 20, and 42 hex digits. A tab
    // of the Generic part holds 24 boxes, so one is enough.
    EXPECT_EQ(SystemTag(), 22);
    EXPECT_EQ(SystemRecord(3).size(), 22u);
    EXPECT_EQ(veskar::GenericByteCount, 42);
    EXPECT_TRUE(window.txtGenByte(20).Enabled());
    EXPECT_FALSE(window.txtGenByte(21).Enabled());
    EXPECT_EQ(TabCaptions(window.ssTabGeneric), Strings{"Bytes (1-24)"});

    // Out of range: the length stays.
    Retype(window.txtSigBytes, "64");
    Leave();
    EXPECT_EQ(window.txtSigBytes.Text(), "22");
    EXPECT_EQ(StatusText(), Range("2 - 63"));
    EXPECT_EQ(SystemTag(), 22);

    // A length that fits.
    Retype(window.txtSigBytes, "30");
    Leave();
    EXPECT_EQ(window.txtSigBytes.Text(), "30");
    EXPECT_EQ(SystemTag(), 30);
    // The length is common to the systems, so the records of the other two change size with it,
    // and their types must survive the move.
    for (const int system : {1, 2, 3}) {
        EXPECT_EQ(SystemRecord(system).size(), 30u);
    }
    // Twice 29 boxes. The 25th box needs the second tab.
    EXPECT_EQ(veskar::GenericByteCount, 58);
    EXPECT_TRUE(window.txtGenByte(28).Enabled());
    EXPECT_FALSE(window.txtGenByte(29).Enabled());
    EXPECT_EQ(TabCaptions(window.ssTabGeneric), (Strings{"Bytes (1-24)", "Bytes (25-48)"}));
    EXPECT_EQ(SystemType(2), kZvrk);
}

TEST_F(SignallingEntryRules, ALengthThatDoesNotFitShowsTheSpaceBox) {
    // Twenty-four modes at the short length use up enough of the codeplug that 63 bytes per system
    // no longer fit.
    SignallingWindow& window = Open(Model::Mobile150, 22, 24);
    ShowSystem(3);
    ASSERT_EQ(window.txtSigBytes.Text(), "22");
    // A result other than 0 means that the length does not fit. It is asserted first, so a sample
    // with room to spare fails here and not in the message check.
    ASSERT_NE(veskar::Check_Space(63), 0);
    // The boxes shown so far are counted, so that BoxTexts returns those raised from here on.
    const std::size_t shown = boxes.size();
    Retype(window.txtSigBytes, "63");
    Leave();
    EXPECT_EQ(BoxTexts(shown),
              Strings{"You do not have enough space to extend the signal\rsystem length. To free "
                      "up space you can delete\rfrom the phone list, alias list, or "
                      "personality."});
    EXPECT_EQ(boxes.back().caption, "Warning");
    EXPECT_EQ(window.txtSigBytes.Text(), "22");
    EXPECT_EQ(SystemTag(), 22);
    EXPECT_EQ(SystemRecord(3).size(), 22u);
    EXPECT_FALSE(window.txtGenByte(21).Enabled());
}

TEST_F(SignallingEntryRules, LeavingTheWindowCommitsTheFocusedBoxFirst) {
    SignallingWindow& window = Open();
    const std::uint8_t pretime = SystemRecord(1)[kPretimeByte];
    const std::string shown = window.txtDPHPretime.Text();
    Retype(window.txtDPHPretime, "4.3");
    // An entry out of range does not hold the window open: it is dropped with its message, and the
    // record keeps the old value.
    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(StatusText(), Range("0.5 - 4.2"));
    EXPECT_EQ(SystemRecord(1)[kPretimeByte], pretime);
    SignallingWindow& again = ReopenSignalling();
    EXPECT_EQ(again.txtDPHPretime.Text(), shown);

    // An entry in range is stored at the library's step.
    Retype(again.txtDPHPretime, "2");
    EXPECT_TRUE(CloseWindow());
    // 2 / 0.0165 is 121.2, stored as 121.
    EXPECT_EQ(SystemRecord(1)[kPretimeByte], 121);

    // The Generic length as well.
    SignallingWindow& generic = ReopenSignalling();
    ShowSystem(3);
    Retype(generic.txtSigBytes, "40");
    // The length is still uncommitted when the window closes, so closing must change it before the
    // window is gone.
    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(SystemTag(), 40);
}

// Two systems of one type share the same boxes in the window. An entry committed after the switch
// would go to the wrong system, so the first must get it before the second is loaded.
TEST_F(SignallingEntryRules, TheFocusedBoxIsCommittedToItsOwnSystemWhenAnotherIsShown) {
    for (const std::uint8_t type : {kZvrk, kDtmf}) {
        SCOPED_TRACE(type);
        SignallingWindow& window = OpenSignalling(SignallingSample{Model::Mobile150, {type, type}});
        toolkit::TextBox& box = type == kZvrk ? window.txtZVRK_ID_B : window.txtDPHPretime;
        ShowSystem(2);
        const std::string second = box.Text();
        const std::vector<std::uint8_t> record = SystemRecord(2);
        ShowSystem(1);
        Retype(box, type == kZvrk ? "1000" : "2");
        ShowSystem(2);
        EXPECT_EQ(box.Text(), second);
        // A second leave would expose a commit that was only put off: the text and record of
        // system 2 must still be its own.
        Leave();
        EXPECT_EQ(box.Text(), second);
        EXPECT_FALSE(window.cmdReset.Enabled());
        EXPECT_EQ(SystemRecord(2), record);
        ShowSystem(1);
        // Four characters are compared because the library shows its nearest value: 2 comes back
        // as 121 * 0.0165 = 1.9965, and the tone may have other decimals after 1000.
        EXPECT_EQ(box.Text().substr(0, 4), type == kZvrk ? "1000" : "1.99");
        Click(window.cmdClose);
    }
}

}  // namespace
}  // namespace signalling_test
