// The external accessory tab: the configuration presets through "Acc External", the rules
// between the pins, the power-up delay and the arrangement of the pin table per radio kind.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "radio_wide_fixture.h"
#include "toolkit/geometry.h"

namespace radio_wide_test {
namespace {

using veskar::RadioWideWindow;

// The status text expected when a typed delay is refused; an accepted one leaves the single space
// of kCleared instead, so both outcomes are compared as exact strings.
constexpr const char* kDelayRange = "Valid Range is:  0.1 - 4.2";
constexpr const char* kCleared = " ";

bool IsRepeater(Model model) {
    return model == Model::Repeater146;
}

// Where a pin's setting lies: function in bits 3-0, direction 7, debounce 5, level 6.
int PinByte(int pin) {
    // The offsets do not follow the pin numbers, and pin 10 lies apart at 25. A number not listed
    // lands on pin 14, so callers pass only 4, 6, 8, 9, 10, 12 and 14.
    switch (pin) {
        case 4:
            return 31;
        case 6:
            return 26;
        case 8:
            return 28;
        case 9:
            return 27;
        case 10:
            return 25;
        case 12:
            return 29;
        default:
            return 30;  // pin 14
    }
}
constexpr std::uint8_t kFunctionBits = 0x0F;
constexpr std::uint8_t kOutputBit = 0x80;
constexpr std::uint8_t kDebounceBit = 0x20;
constexpr std::uint8_t kHighBit = 0x40;
// The four parts make 0xEF; bit 4 stays out of every comparison made through this mask.
constexpr std::uint8_t kPinBits = kFunctionBits | kOutputBit | kDebounceBit | kHighBit;

// The configuration code (bits 3-0) and "Acc Custom" (bit 7) share a byte.
int ConfigByte(Model model) {
    return IsRepeater(model) ? 23 : 24;
}
constexpr std::uint8_t kCustomBit = 0x80;
// Offsets shift with the kind: 24 is the mobile's configuration but the repeater's delay, and 25
// is the mobile's delay but the repeater's pin 10. Take the offset from the model unless a test is
// fixed to one kind.
int DelayByte(Model model) {
    return IsRepeater(model) ? 24 : 25;
}

// Names a column of the pin table, so that the cases further down can address a control as column
// and pin without having a window yet.
enum class Column { Function, Direction, Debounce, Level };

toolkit::ComboBox& Function(RadioWideWindow& w, int pin) {
    switch (pin) {
        case 4:
            return w.cbo4Function;
        case 6:
            return w.cbo6Function;
        case 8:
            return w.cbo8Function;
        case 9:
            return w.cbo9Function;
        case 10:
            return w.cbo10Function;
        case 12:
            return w.cbo12Function;
        default:
            return w.cbo14Function;
    }
}

// The pin's direction, a combo for pins 08, 12 and 14, a fixed box for the others.
toolkit::Control& Direction(RadioWideWindow& w, int pin) {
    switch (pin) {
        case 4:
            return w.txt4Direction;
        case 6:
            return w.txt6Direction;
        case 8:
            return w.cbo8Direction;
        case 9:
            return w.txt9Direction;
        case 10:
            return w.txt10Direction;
        case 12:
            return w.cbo12Direction;
        default:
            return w.cbo14Direction;
    }
}

// Pin 04's debounce is a fixed box.
toolkit::Control& Debounce(RadioWideWindow& w, int pin) {
    // The array runs 06, 08, 09, 12, 14 and then 10, not in pin order. Pin 04 has no element,
    // which puts each index one below the same pin's index in Level.
    switch (pin) {
        case 4:
            return w.txt4Debounce;
        case 6:
            return w.cboDebounce[0];
        case 8:
            return w.cboDebounce[1];
        case 9:
            return w.cboDebounce[2];
        case 12:
            return w.cboDebounce[3];
        case 14:
            return w.cboDebounce[4];
        default:
            return w.cboDebounce[5];  // pin 10
    }
}

toolkit::ComboBox& Level(RadioWideWindow& w, int pin) {
    // Pin 04 does have a level combo, so it takes index 0 and the rest follow one higher than in
    // Debounce: pin 12 is element 4 here and element 3 there. Pin 10 again comes last.
    switch (pin) {
        case 4:
            return w.cboActLevel[0];
        case 6:
            return w.cboActLevel[1];
        case 8:
            return w.cboActLevel[2];
        case 9:
            return w.cboActLevel[3];
        case 12:
            return w.cboActLevel[4];
        case 14:
            return w.cboActLevel[5];
        default:
            return w.cboActLevel[6];  // pin 10
    }
}

// Returns the common base class because a direction or debounce may be a fixed box; that is enough
// for reading text, enabled state and position. Choosing an entry needs ComboOf.
toolkit::Control& ControlOf(RadioWideWindow& w, Column column, int pin) {
    switch (column) {
        case Column::Function:
            return Function(w, pin);
        case Column::Direction:
            return Direction(w, pin);
        case Column::Debounce:
            return Debounce(w, pin);
        default:
            return Level(w, pin);
    }
}

toolkit::ComboBox& ComboOf(RadioWideWindow& w, Column column, int pin) {
    // The reference cast throws std::bad_cast when the cell is not a combo, so a step aimed at a
    // fixed box such as pin 06's direction fails its test instead of being passed over.
    return dynamic_cast<toolkit::ComboBox&>(ControlOf(w, column, pin));
}

// Pins set by hand, none as a preset has them: every input pin on its own function with the
// level high, pin 08 an input, pin 04 "External Alarm"; repeater pin 10 "Repeater Knockdown"
// with debounce on and level high.
std::vector<fixtures::RadioWideByte> HandSetPins(Model model, std::uint8_t configCode) {
    // Each byte joins a function code with flag bits: 0x43 for pin 06 is function 3 plus the level
    // bit 0x40, with direction and debounce clear, thus an input with debounce off. Callers pass
    // configCode with bit 7 clear, so "Acc Custom" starts as "No".
    std::vector<fixtures::RadioWideByte> bytes = {
        {ConfigByte(model), configCode},
        {26, 0x43},
        {27, 0x41},
        {28, 0x42},
        {29, 0x40},
        {30, 0x44},
        {31, 0x01},
    };
    // Only a repeater keeps pin 10 in byte 25; on a mobile the same write would set the power-up
    // delay. 0x69 is function 9 with debounce 0x20 and level 0x40.
    if (IsRepeater(model)) {
        bytes.push_back({25, 0x69});
    }
    return bytes;
}

// What a pin shows and holds under its bits.
struct PinState {
    int pin;
    const char* function;
    const char* direction;
    const char* debounce;
    const char* level;
    // Holds the value after masking, so for pin 04 it carries no direction or debounce bit even
    // though the texts say "Output" and "Off".
    std::uint8_t bits;
};

class AccessoryTab : public RadioWideTest {
protected:
    RadioWideWindow& OpenOnTab(Model model, std::vector<fixtures::RadioWideByte> bytes) {
        // Loads a new image on each call, which lets a loop run case after case without one case's
        // edits reaching the next.
        RadioWideWindow& w = OpenRadioWide(RadioWideImage(model, std::move(bytes)));
        w.sstbRadwide.SetTab(1);
        Settle();
        return w;
    }

    // Closes the window and opens it again: it shows what the codeplug holds.
    RadioWideWindow& Reopened() {
        Click(radioWide().cmdClose);
        Settle();
        // Goes through ReopenRadioWide, which loads no image, so the edits made before closing are
        // what the window has to show. OpenOnTab here would overwrite them.
        RadioWideWindow& w = ReopenRadioWide();
        w.sstbRadwide.SetTab(1);
        Settle();
        return w;
    }

    // Reads the flag from the codeplug, not from txtAccCustom, so that tests can check the stored
    // bit and the shown text separately.
    static bool Custom(Model model) { return (RadioWideByte(ConfigByte(model)) & kCustomBit) != 0; }
    static std::uint8_t Pin(int pin) { return RadioWideByte(PinByte(pin)); }

    // Checks each pin twice, as the four texts on screen and as the bits in the codeplug, so a
    // change that reaches only one of them is noticed.
    static void ExpectPins(RadioWideWindow& w, const std::vector<PinState>& pins) {
        for (const PinState& p : pins) {
            SCOPED_TRACE("pin " + std::to_string(p.pin));
            EXPECT_EQ(Function(w, p.pin).Text(), p.function);
            EXPECT_EQ(Direction(w, p.pin).Text(), p.direction);
            EXPECT_EQ(Debounce(w, p.pin).Text(), p.debounce);
            EXPECT_EQ(Level(w, p.pin).Text(), p.level);
            // Pin 04's direction and debounce are fixed boxes, so bits 7 and 5 are left out and
            // 0x4F remains. That is why kPin4High shows "Output" and yet expects 0x40, not 0xC0.
            const std::uint8_t mask = p.pin == 4 ? kFunctionBits | kHighBit : kPinBits;
            EXPECT_EQ(RadioWideByte(PinByte(p.pin)) & mask, p.bits);
            // Just these three pins have a direction combo, so only for them does the enabled
            // state of the debounce depend on a choice.
            if (p.pin == 8 || p.pin == 12 || p.pin == 14) {
                // An output pin has no debounce to set.
                EXPECT_EQ(Debounce(w, p.pin).Enabled(), std::string(p.direction) == "Input");
            }
        }
    }
};

struct PresetCase {
    Model model;
    const char* config;
    std::uint8_t code;
    // The start must be another configuration than the one chosen, since choosing the one already
    // shown applies no preset.
    const char* startConfig;
    std::uint8_t startCode;
    std::vector<PinState> pins;  // the six pins with a choice of function
};

// The resting state of an input pin, all compared bits zero; the preset tables name only what
// departs from it.
PinState Quiet(int pin) {
    return {pin, "Null", "Input", "Off", "Low", 0x00};
}
// Direction and debounce are the same in each preset because pin 04 shows them in fixed boxes;
// only function and level vary.
PinState Pin4(const char* function, const char* level, std::uint8_t bits) {
    return {4, function, "Output", "Off", level, bits};
}
const PinState kPin4High = Pin4("Null", "High", 0x40);
const PinState kPin8Output = {8, "Null", "Output", "Off", "Low", 0x80};
// A function code is read together with the direction: code 2 is "QY/DQY - CSQ Detect" on this
// output pin (0x80 + 2), but "I/O Hook" on the input pin of kPin14IoHook (0x20 + 2).
const PinState kPin8QyCsq = {8, "QY/DQY - CSQ Detect", "Output", "Off", "Low", 0x82};
const PinState kPin14CsqOut = {14, "CSQ Detect", "Output", "Off", "Low", 0x83};
const PinState kPin14IoHook = {14, "I/O Hook", "Input", "On", "Low", 0x22};
const PinState kPin14NullOn = {14, "Null", "Input", "On", "Low", 0x20};

// Codes belong to a kind, not to a name: "Phone Patch" is 3 on a mobile and 9 on a repeater, while
// 8 is "Public Address" on one and "SmartTrunk II" on the other. The mobile's "General I/O" must
// stay first, because another test takes it by index 0.
std::vector<PresetCase> PresetCases() {
    const Model m = Model::Mobile150;
    const Model r = Model::Repeater146;
    const PinState kPin4Csq = Pin4("CSQ Detect", "High", 0x43);
    // clang-format off
    return {
        {m, "General I/O", 1, "Remote", 2,
         {kPin4High, Quiet(6), kPin8Output, Quiet(9), Quiet(12), Quiet(14)}},
        {m, "Remote", 2, "Phone Patch", 3,
         {kPin4High, Quiet(6), kPin8Output, Quiet(9), Quiet(12), kPin14IoHook}},
        {m, "Phone Patch", 3, "Public Address", 8,
         {kPin4High, Quiet(6), kPin8QyCsq, Quiet(9), Quiet(12), kPin14CsqOut}},
        {m, "Public Address", 8, "General I/O", 1,
         {kPin4High, Quiet(6), Quiet(8), Quiet(9), Quiet(12),
          {14, "Public Address", "Input", "On", "Low", 0x24}}},
        {r, "General I/O", 1, "Phone Patch", 9,
         {kPin4High, Quiet(6), kPin8Output, Quiet(9), Quiet(12), Quiet(14)}},
        {r, "Remote", 2, "General I/O", 1,
         {kPin4High, Quiet(6), kPin8Output, Quiet(9), Quiet(12), kPin14IoHook}},
        {r, "ZR310", 3, "Remote", 2,
         {kPin4Csq, Quiet(6), Quiet(8), Quiet(9), Quiet(12), kPin14NullOn}},
        {r, "ZR340", 4, "ZR310", 3,
         {kPin4Csq, Quiet(6), Quiet(8), Quiet(9),
          {12, "QY/DQY - CSQ Detect", "Output", "Off", "Low", 0x82}, kPin14NullOn}},
        {r, "I20R", 5, "ZR340", 4,
         {kPin4High, Quiet(6), kPin8QyCsq, Quiet(9), Quiet(12), kPin14NullOn}},
        {r, "I750R", 6, "I20R", 5,
         {Pin4("CSQ Detect", "Low", 0x03), Quiet(6), kPin8QyCsq, Quiet(9), Quiet(12),
          {14, "QY/DQY strip", "Input", "On", "Low", 0x25}}},
        {r, "TRA100R", 7, "I750R", 6,
         {kPin4High, Quiet(6), kPin8QyCsq, Quiet(9), Quiet(12), kPin14IoHook}},
        {r, "SmartTrunk II", 8, "TRA100R", 7,
         {kPin4High, Quiet(6), Quiet(8), Quiet(9), Quiet(12), Quiet(14)}},
        {r, "Phone Patch", 9, "SmartTrunk II", 8,
         {kPin4High, Quiet(6), kPin8QyCsq, Quiet(9), Quiet(12), kPin14CsqOut}},
    };
    // clang-format on
}

TEST_F(AccessoryTab, EachConfigurationShowsAndHoldsItsPreset) {
    for (const PresetCase& c : PresetCases()) {
        SCOPED_TRACE(std::string(IsRepeater(c.model) ? "repeater " : "mobile ") + c.config);
        // Starting from hand-set pins means the preset has to write its values, not just find them
        // there: pin 09, for one, must go from 0x41 to 0x00.
        RadioWideWindow& w = OpenOnTab(c.model, HandSetPins(c.model, c.startCode));
        ASSERT_EQ(w.cboAccExternal.Text(), c.startConfig);
        Choose(w.cboAccExternal, c.config);

        EXPECT_EQ(RadioWideByte(ConfigByte(c.model)) & 0x0F, c.code);
        ExpectPins(w, c.pins);
        // A preset is no pin set by hand.
        EXPECT_EQ(w.txtAccCustom.Text(), "No");
        EXPECT_FALSE(Custom(c.model));
        // The hand-set 0x69 becomes 0x09: the preset clears debounce 0x20 and level 0x40 and
        // leaves function 9. The pin lists have no entry for pin 10, hence the separate check.
        if (IsRepeater(c.model)) {
            // Pin 10 keeps its function; its debounce and level go off and low.
            EXPECT_EQ(w.cbo10Function.Text(), "Repeater Knockdown");
            EXPECT_EQ(w.cboDebounce[5].Text(), "Off");
            EXPECT_EQ(w.cboActLevel[6].Text(), "Low");
            EXPECT_EQ(Pin(10) & kPinBits, 0x09);
        }
        // The window is built up again from the codeplug, so this pass shows that the stored bits
        // also read back as the same texts.
        RadioWideWindow& again = Reopened();
        EXPECT_EQ(again.cboAccExternal.Text(), c.config);
        ExpectPins(again, c.pins);
    }
}

TEST_F(AccessoryTab, AConfigurationChosenAgainAfterAnotherAppliesItsPresetAgain) {
    RadioWideWindow& w = OpenOnTab(Model::Mobile150, HandSetPins(Model::Mobile150, 1));
    Choose(w.cboAccExternal, "Phone Patch");
    // Makes sure the other preset really took effect; otherwise the return to "General I/O" would
    // prove nothing.
    ASSERT_EQ(w.cbo14Function.Text(), "CSQ Detect");
    Choose(w.cboAccExternal, "General I/O");

    EXPECT_EQ(RadioWideByte(24) & 0x0F, 1);
    ExpectPins(w, PresetCases()[0].pins);
}

TEST_F(AccessoryTab, ChoosingTheShownConfigurationKeepsPinsSetByHand) {
    for (const Model model : {Model::Mobile150, Model::Repeater146}) {
        SCOPED_TRACE(IsRepeater(model) ? "repeater" : "mobile");
        RadioWideWindow& w = OpenOnTab(model, HandSetPins(model, 2));
        ASSERT_EQ(w.cboAccExternal.Text(), "Remote");
        // Element 1 is pin 06, whose byte goes from 0x43 to 0x03. This edit is what a wrongly
        // applied preset would wipe out along with the other hand-set pins.
        Choose(w.cboActLevel[1], "Low");
        ASSERT_EQ(Pin(6) & kHighBit, 0);
        Choose(w.cboAccExternal, "Remote");

        EXPECT_EQ(w.cboActLevel[1].Text(), "Low");
        // Function code 1 on an input pin has a different name per kind, although the stored byte
        // is 0x41 in both.
        EXPECT_EQ(w.cbo9Function.Text(), IsRepeater(model) ? "Page PTT" : "External PTT");
        EXPECT_EQ(w.txtAccCustom.Text(), "Yes");
        EXPECT_TRUE(Custom(model));
        // Runs parallel to the pins array below, entry by entry, so the two must be reordered
        // together. Only the first value differs from HandSetPins, by its cleared level bit.
        const std::vector<std::uint8_t> held = {0x03, 0x41, 0x42, 0x40, 0x44, 0x01};
        const int pins[] = {6, 9, 8, 12, 14, 4};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Pin(pins[i]) & kPinBits, held[static_cast<std::size_t>(i)])
                << "pin " << pins[i];
        }
    }
}

// One choice of the user's in the pin table.
struct Step {
    Column column;
    int pin;
    const char* text;
};

// What a control then shows.
struct Shown {
    Column column;
    int pin;
    const char* text;
    bool enabled = true;
};

// Bits of a pin's byte afterwards.
struct Held {
    int pin;
    std::uint8_t mask;
    std::uint8_t value;
};

struct RuleCase {
    const char* name;
    Model model;
    std::vector<Step> steps;
    std::vector<Shown> shows;
    std::vector<Held> holds;
    // Stays true even where a function is refused or a value is chosen back, as the cases expect
    // "Yes" there too. It is false only for cases whose single step picks what is already shown.
    bool custom = true;  // "Acc Custom" reads "Yes" afterwards
};

// Pins as HandSetPins leaves them. Mobile: 04 "External Alarm", 06 "Rx Audio Mute", 08 "I/O
// Hook" (input), 09 "External PTT", 12 "Null", 14 "Public Address". Repeater: 06 "Rx Audio
// Mute", 08 "I/O Hook", 09 "Page PTT", 12 "Null", 14 "Tx Audio Mute".
std::vector<RuleCase> RuleCases() {
    const Model m = Model::Mobile150;
    const Model r = Model::Repeater146;
    const Column F = Column::Function;
    const Column D = Column::Direction;
    const Column B = Column::Debounce;
    const Column L = Column::Level;
    // Steps build on each other within a case. In the second one pin 09 goes to "Null" and frees
    // code 1, pin 06 takes "External PTT", and "I/O Hook" is then refused because pin 08 holds it;
    // pin 06 returns to "External PTT", not to its first function. Expected bytes are sums:
    // "Channel steering 2" is code 0x0C, and with the debounce bit 0x20 pin 12 holds 0x2C. Pin 06
    // with "Channel steering 0" gets no debounce bit and holds 0x0A.
    return {
        {"an input pin takes no function of another pin",
         m,
         {{F, 6, "External PTT"}},
         {{F, 6, "Rx Audio Mute"}, {F, 9, "External PTT"}},
         {{6, kFunctionBits, 3}, {9, kFunctionBits, 1}}},
        {"a refused function goes back to the one chosen just before",
         m,
         {{F, 9, "Null"}, {F, 6, "External PTT"}, {F, 6, "I/O Hook"}},
         {{F, 6, "External PTT"}, {F, 8, "I/O Hook"}},
         {{6, kFunctionBits, 1}, {8, kFunctionBits, 2}}},
        {"input pins share \"Null\"",
         m,
         {{F, 14, "Null"}},
         {{F, 14, "Null"}, {F, 12, "Null"}},
         {{14, kFunctionBits, 0}}},
        {"an output pin may take another pin's function",
         m,
         {{D, 8, "Output"}, {F, 8, "External Alarm"}},
         {{F, 8, "External Alarm"}, {F, 4, "External Alarm"}},
         {{8, kFunctionBits | kOutputBit, 0x81}}},
        {"the function shown again is no change", m, {{F, 6, "Rx Audio Mute"}}, {}, {}, false},
        {"Page PTT held by pin 09 is refused",
         r,
         {{F, 6, "Page PTT"}},
         {{F, 6, "Rx Audio Mute"}, {B, 6, "Off"}},
         {{6, kFunctionBits | kDebounceBit, 0x03}}},
        {"Page PTT turns the pin's debounce on",
         r,
         {{F, 9, "Null"}, {F, 9, "Page PTT"}},
         {{F, 9, "Page PTT"}, {B, 9, "On"}},
         {{9, kFunctionBits | kDebounceBit, 0x21}}},
        {"Page PTT on a pin once it is free",
         r,
         {{F, 9, "Null"}, {F, 6, "Page PTT"}},
         {{F, 6, "Page PTT"}, {B, 6, "On"}},
         {{6, kFunctionBits | kDebounceBit, 0x21}}},
        {"channel steering on pin 12 turns its debounce on and locks it",
         r,
         {{F, 12, "Channel steering 2"}},
         {{F, 12, "Channel steering 2"}, {B, 12, "On", false}},
         {{12, kFunctionBits | kDebounceBit, 0x2C}}},
        {"channel steering on pin 06 leaves its debounce",
         r,
         {{F, 6, "Channel steering 0"}},
         {{B, 6, "Off", true}},
         {{6, kFunctionBits | kDebounceBit, 0x0A}}},
        {"an output pin's debounce goes off",
         m,
         {{B, 14, "On"}, {D, 14, "Output"}},
         {{B, 14, "Off", false}, {D, 14, "Output"}},
         {{14, kOutputBit | kDebounceBit, kOutputBit}}},
        {"a direction chosen back in the same visit",
         m,
         {{D, 12, "Output"}, {D, 12, "Input"}},
         {{D, 12, "Input"}},
         {{12, kOutputBit, 0}}},
        {"the direction shown again is no change", m, {{D, 8, "Input"}}, {}, {}, false},
        {"a repeater's input pin takes the repeater functions",
         r,
         {{D, 12, "Output"}, {D, 12, "Input"}, {F, 12, "QY/DQY strip"}},
         {{F, 12, "QY/DQY strip"}},
         {{12, kFunctionBits | kOutputBit, 0x05}}},
        {"debounce", m, {{B, 9, "On"}}, {{B, 9, "On"}}, {{9, kDebounceBit, kDebounceBit}}},
        {"level", m, {{L, 4, "High"}}, {{L, 4, "High"}}, {{4, kHighBit, kHighBit}}},
        {"a level chosen back in the same visit",
         m,
         {{L, 6, "Low"}, {L, 6, "High"}},
         {{L, 6, "High"}},
         {{6, kHighBit, kHighBit}}},
        {"pin 10's debounce and level",
         r,
         {{B, 10, "Off"}, {L, 10, "Low"}},
         {{B, 10, "Off"}, {L, 10, "Low"}},
         {{10, kDebounceBit | kHighBit, 0}}},
        {"the level shown again is no change", m, {{L, 9, "High"}}, {}, {}, false},
    };
}

TEST_F(AccessoryTab, PinRulesAndAccCustom) {
    for (const RuleCase& c : RuleCases()) {
        SCOPED_TRACE(c.name);
        // Code 1 leaves bit 7 clear, and the assertion below confirms the "No" from which the
        // custom flag is judged.
        RadioWideWindow& w = OpenOnTab(c.model, HandSetPins(c.model, 1));
        ASSERT_EQ(w.txtAccCustom.Text(), "No");
        for (const Step& step : c.steps) {
            Choose(ComboOf(w, step.column, step.pin), step.text);
        }
        for (const Shown& shown : c.shows) {
            const toolkit::Control& control = ControlOf(w, shown.column, shown.pin);
            EXPECT_EQ(control.Text(), shown.text) << "pin " << shown.pin;
            // The enabled state is compared for each listed control, so a row that omits it still
            // demands an enabled one. Only debounces that are locked or belong to an output pin
            // expect false.
            EXPECT_EQ(control.Enabled(), shown.enabled) << "pin " << shown.pin;
        }
        for (const Held& held : c.holds) {
            EXPECT_EQ(Pin(held.pin) & held.mask, held.value) << "pin " << held.pin;
        }
        // The text and the stored bit are held to the same expectation, so the box cannot say
        // "Yes" over a codeplug that says otherwise.
        EXPECT_EQ(w.txtAccCustom.Text(), c.custom ? "Yes" : "No");
        EXPECT_EQ(Custom(c.model), c.custom);
    }
}

TEST_F(AccessoryTab, OnlyARepeatersInputPinsOfferPagePttAndChannelSteering) {
    for (const Model model : {Model::Mobile150, Model::Repeater146}) {
        RadioWideWindow& w = OpenOnTab(model, HandSetPins(model, 1));
        // HandSetPins leaves bit 7 clear on these five, so all are inputs when their lists are
        // read. Pins 04 and 10 stay out.
        for (const int pin : {6, 8, 9, 12, 14}) {
            SCOPED_TRACE(std::string(IsRepeater(model) ? "repeater" : "mobile") + " pin " +
                         std::to_string(pin));
            const std::vector<std::string> entries = Entries(Function(w, pin));
            // Compares whole entries, so a longer entry that merely contains the text does not
            // count.
            const auto lists = [&](const char* text) {
                return std::find(entries.begin(), entries.end(), text) != entries.end();
            };
            EXPECT_EQ(lists("Page PTT"), IsRepeater(model));
            EXPECT_EQ(lists("Channel steering 4"), IsRepeater(model));
        }
    }
}

TEST_F(AccessoryTab, AudioOptionsAndPin10AreStored) {
    // Pointers to members let the table name a combo before a window exists; each case applies its
    // pointer to the window it opens. One bit can carry different texts: 0x02 in byte 12 is
    // "Unmuted/Flat" on a mobile and "De-emphasized" on a repeater.
    const struct {
        Model model;
        toolkit::ComboBox RadioWideWindow::*combo;
        const char* text;
        int offset;
        std::uint8_t mask;
        std::uint8_t value;
    } cases[] = {
        {Model::Mobile150, &RadioWideWindow::cboRxAudio, "Unmuted/Flat", 12, 0x02, 0x02},
        {Model::Mobile150, &RadioWideWindow::cboExtMic, "External Mic. Audio", 12, 0x08, 0x08},
        {Model::Mobile150, &RadioWideWindow::cboTxFlatAudioInp, "Post", 12, 0x01, 0x01},
        {Model::Repeater146, &RadioWideWindow::cboRxAudio, "De-emphasized", 12, 0x02, 0x02},
        {Model::Repeater146, &RadioWideWindow::cboRXAudioMute, "Unmuted", 12, 0x04, 0x04},
        {Model::Repeater146, &RadioWideWindow::cboPagePttTxAud, "External Mic Audio", 12, 0x40,
         0x40},
        {Model::Repeater146, &RadioWideWindow::cbo10Function, "Null", 25, 0x0F, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Byte 12 starts at zero, so a bit found set comes from the choice. Pin 10 starts at
        // function 9, so that "Null" has something to clear. For a mobile, byte 25 is the delay,
        // which these cases do not look at.
        RadioWideWindow& w = OpenOnTab(c.model, {{12, 0x00}, {ConfigByte(c.model), 1}, {25, 0x09}});
        Choose(w.*c.combo, c.text);
        EXPECT_EQ(RadioWideByte(c.offset) & c.mask, c.value);
        // None of these choices counts as a pin set by hand, not even pin 10's function, whereas
        // pin 10's debounce and level do turn "Acc Custom" to "Yes" in RuleCases.
        EXPECT_EQ(w.txtAccCustom.Text(), "No");
    }
}

struct DelayCase {
    const char* typed;
    const char* shown;  // after leaving the box
    const char* status;
};

TEST_F(AccessoryTab, PowerUpDelayEntry) {
    // The upper limit matches what a byte of 16.5 ms steps can hold: 255 steps are 4207.5 ms,
    // shown as 4.2, and 4.3 would need about 261. ".25" is rounded up to 0.3. Refused entries, the
    // empty one and a lone "." included, end as 1.0, which is also the value loaded at the start.
    const DelayCase cases[] = {
        {"2", "2.0", kCleared},   {"0.1", "0.1", kCleared},    {"4.2", "4.2", kCleared},
        {".25", "0.3", kCleared}, {"4.3", "1.0", kDelayRange}, {"0", "1.0", kDelayRange},
        {"", "1.0", kDelayRange}, {".", "1.0", kDelayRange},
    };
    for (const Model model : {Model::Mobile150, Model::Repeater146}) {
        for (const DelayCase& c : cases) {
            SCOPED_TRACE(std::string(IsRepeater(model) ? "repeater " : "mobile ") + "\"" + c.typed +
                         "\"");
            // 61 steps of 16.5 ms.
            RadioWideWindow& w = OpenOnTab(model, {{DelayByte(model), 61}});
            ASSERT_EQ(w.TxtPowerDelay.Text(), "1.0");
            // The box's text goes first: the key filter takes one "." in what the box holds.
            TypeInto(w.TxtPowerDelay, "");
            PressKey(Qt::Key_Backspace);
            Type(c.typed);
            // Moving the focus away ends the entry; only then are the range check, the rounding
            // and the status text expected.
            Focus(w.cboRxAudio);
            EXPECT_EQ(w.TxtPowerDelay.Text(), c.shown);
            EXPECT_EQ(StatusText(), c.status);
            // The value passes through whole steps and back, so this also shows that the
            // conversion keeps the shown tenth: 2.0 s is about 121 steps, or 1996.5 ms, which
            // reads 2.0 again.
            EXPECT_EQ(Reopened().TxtPowerDelay.Text(), c.shown) << "as stored";
        }
    }
}

TEST_F(AccessoryTab, PowerUpDelayTakesOnlyDecimalKeysAndEnterLeavesIt) {
    RadioWideWindow& w = OpenOnTab(Model::Mobile150, {{25, 61}});
    TypeInto(w.TxtPowerDelay, "2");
    // The counter keeps running through the test, so only its increase tells that the refused key
    // beeped.
    const int beepsBefore = beeps;
    Type("x");
    EXPECT_EQ(w.TxtPowerDelay.Text(), "2");
    EXPECT_GT(beeps, beepsBefore);
    // Return has to move the focus out of the box, and leaving it turns "2" into "2.0" just as a
    // change of focus does.
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(w.TxtPowerDelay.hasFocus());
    EXPECT_EQ(w.TxtPowerDelay.Text(), "2.0");
    EXPECT_EQ(Reopened().TxtPowerDelay.Text(), "2.0");
}

TEST_F(AccessoryTab, PowerUpDelaySpinsInTenthsAndWraps) {
    // The start values are raw steps: 248 make 4092 ms and show 4.1, 255 make 4207.5 ms and show
    // 4.2, 6 make 99 ms and show 0.1. Going up from 4.2 wraps to 0.1 and going down from 0.1 wraps
    // to 4.2.
    const struct {
        std::uint8_t steps;  // of 16.5 ms
        const char* before;
        bool up;
        const char* after;
    } cases[] = {
        {248, "4.1", true, "4.2"}, {255, "4.2", true, "0.1"}, {6, "0.1", false, "4.2"},
        {61, "1.0", false, "0.9"}, {61, "1.0", true, "1.1"},
    };
    for (const Model model : {Model::Mobile150, Model::Repeater146}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.before) + (c.up ? " up" : " down"));
            RadioWideWindow& w = OpenOnTab(model, {{DelayByte(model), c.steps}});
            ASSERT_EQ(w.TxtPowerDelay.Text(), c.before);
            if (c.up) {
                SpinUp(w.SpnPowerDelay);
            } else {
                SpinDown(w.SpnPowerDelay);
            }
            EXPECT_EQ(w.TxtPowerDelay.Text(), c.after);
            EXPECT_EQ(Reopened().TxtPowerDelay.Text(), c.after) << "as stored";
        }
    }
}

// The pin labels shown, from the top, and the rows' tops.
struct Rows {
    std::vector<std::string> pins;
    std::vector<int> tops;
};

Rows ShownRows(RadioWideWindow& w) {
    std::vector<std::pair<int, std::string>> rows;
    for (const toolkit::Label& label : w.lblPins) {
        if (toolkit::ShownInWindow(label)) {
            rows.emplace_back(toolkit::Top(label), label.Text());
        }
    }
    // Pairs sort by top first, so the result follows the screen from top to bottom whatever order
    // lblPins has; the label text decides only between equal tops.
    std::sort(rows.begin(), rows.end());
    Rows result;
    for (const auto& [top, pin] : rows) {
        result.pins.push_back(pin);
        result.tops.push_back(top);
    }
    return result;
}

TEST_F(AccessoryTab, PinTableRowsPerKind) {
    // The mobile comes again after the repeater, so the table must also shrink from seven rows to
    // six once pin 10 has been shown.
    const struct {
        Model model;
        std::vector<std::string> pins;
    } cases[] = {
        {Model::Mobile150, {"04", "06", "08", "09", "12", "14"}},
        {Model::Repeater146, {"04", "06", "08", "09", "10", "12", "14"}},
        {Model::Mobile150, {"04", "06", "08", "09", "12", "14"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(IsRepeater(c.model) ? "repeater" : "mobile");
        RadioWideWindow& w = OpenOnTab(c.model, {});
        EXPECT_EQ(w.sstbRadwide.TabCaption(1), "External &Accessories");
        EXPECT_TRUE(w.sstbRadwide.TabEnabled(1));
        const Rows rows = ShownRows(w);
        EXPECT_EQ(rows.pins, c.pins);
        // Starts at the second row, as each is measured against the one above. On a mobile the
        // step from pin 09 to pin 12 must be 360 as well, so the hidden pin 10 may leave no gap.
        for (std::size_t i = 1; i < rows.tops.size(); ++i) {
            EXPECT_EQ(rows.tops[i] - rows.tops[i - 1], 360) << "above pin " << rows.pins[i];
        }
        // Every control of a row stands level with the row's function.
        for (const int pin : {4, 6, 8, 9, 10, 12, 14}) {
            // Passes over pin 10 on a mobile, where its row is hidden and has no position worth
            // comparing.
            if (!toolkit::ShownInWindow(Function(w, pin))) {
                continue;
            }
            const int top = toolkit::Top(Function(w, pin));
            for (const Column column : {Column::Direction, Column::Debounce, Column::Level}) {
                const toolkit::Control& control = ControlOf(w, column, pin);
                EXPECT_TRUE(toolkit::ShownInWindow(control)) << "pin " << pin;
                EXPECT_EQ(toolkit::Top(control), top) << "pin " << pin;
            }
        }
        // The element type is spelled out because the list mixes addresses of combos and labels,
        // from which a plain braced list could not deduce one common pointer type.
        for (const toolkit::Control* repeaterOnly : std::initializer_list<const toolkit::Control*>{
                 &w.cboRXAudioMute, &w.lblRXAudioMute, &w.cboPagePttTxAud, &w.lblPagePttTxAud,
                 &w.cbo10Function}) {
            EXPECT_EQ(toolkit::ShownInWindow(*repeaterOnly), IsRepeater(c.model));
        }
        // Arranged again at the next activation, the rows stay where they were.
        EXPECT_EQ(ShownRows(Reopened()).tops, rows.tops);
    }
}

}  // namespace
}  // namespace radio_wide_test
