// The Signalling window's DTMF/PHONE timer boxes with their ranges and spin buttons, the
// transmit tone duration choice, and the ZVRK tone boxes.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "editors/box_value.h"
#include "editors/signalling_window.h"
#include "shell/utility.h"

namespace veskar {
namespace {

constexpr int kBackspace = 8;
// Both arrow values are key codes for KeyUp; as characters, 38 and 40 would be "&" and "(".
constexpr int kUpKey = 38;
constexpr int kDownKey = 40;

// Status texts.
constexpr std::int16_t kValueOutOfRange = 20;
constexpr std::int16_t kValidRange = 80;
constexpr std::int16_t kInvalidKey = 118;
constexpr std::int16_t kInvalidData = 125;

// A timer box: its field, range and spin step, entered as decimal numbers.
struct TimerBox {
    // Pointers to members let one constant table serve any window object; ConnectTimerRules()
    // resolves them with this->*.
    toolkit::TextBox SignallingWindow::*box;
    toolkit::SpinButton SignallingWindow::*spin;
    std::int16_t field;
    double low;
    double high;
    double step;
    // Must cover the step: 0.0165 needs 4, since with fewer decimals a spin would round part of
    // the step away.
    int decimals;  // of the step
};

constexpr TimerBox kTimers[] = {
    {&SignallingWindow::txtDPHPretime, &SignallingWindow::spbDPHPretime, 23, 0.5, 4.2, 0.0165, 4},
    {&SignallingWindow::txtPauseDur, &SignallingWindow::spbPauseDur, 27, 0, 4.2, 0.0165, 4},
    {&SignallingWindow::txtPhHangTime, &SignallingWindow::spbPhHangTime, 92, 0.066, 16.83, 0.066,
     3},
    {&SignallingWindow::txtTxHoldTime, &SignallingWindow::spbTxHoldTime, 26, 49.5, 4191, 16.5, 1},
    {&SignallingWindow::txtTxToneDur, &SignallingWindow::spbTxToneDur, 24, 66, 4191, 16.5, 1},
    {&SignallingWindow::txtTxToneInt, &SignallingWindow::spbTxToneInt, 25, 49.5, 4191, 16.5, 1},
};

// The tones take consecutive fields in the order A to D, so tone A is field 6 and tone D field 9.
constexpr std::int16_t kFirstToneField = 6;
constexpr int kLowestTone = 288;
constexpr int kHighestTone = 3062;
constexpr double kShortestToneDuration = 66;

// Key filter of the timer and tone boxes: at most 4 digits before a point, 10 characters.
void FilterTimerKey(std::string_view text, int& key) {
    constexpr std::size_t kLongest = 10;
    constexpr std::size_t kWholeDigits = 4;
    ClearStatusMessage();
    // Judges the key by the text before it is inserted. After "4191" another digit is refused but
    // a point is taken, and behind the point digits go on up to the full length.
    const bool hasPoint = text.find('.') != std::string_view::npos;
    std::int16_t refusal = 0;
    if (text.size() >= kLongest) {
        // A full box still takes Backspace, or the user couldn't shorten the text.
        refusal = key == kBackspace ? 0 : kValueOutOfRange;
    } else if (key == '.') {
        refusal = hasPoint ? kInvalidKey : 0;
    } else if (key >= '0' && key <= '9') {
        refusal = text.size() >= kWholeDigits && !hasPoint ? kValueOutOfRange : 0;
    } else if (key != kBackspace) {
        refusal = kInvalidKey;
    }
    if (refusal != 0) {
        key = 0;
        ShowStatusMessageNow(refusal);
    }
}

// The value at the given decimals in its shortest form: "4.1835", "0.5", "4191".
std::string ShortestText(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string shown = text;
    // Zeros may go only behind a point: "4191.0" shrinks to "4191", but a whole "660" would turn
    // into "66".
    if (shown.find('.') != std::string::npos) {
        shown.erase(shown.find_last_not_of('0') + 1);
        if (shown.back() == '.') {
            shown.pop_back();
        }
    }
    // A tiny negative value rounds to "-0.0000" and is trimmed to "-0", which is shown as "0".
    return shown == "-0" ? "0" : shown;
}

// A spin of a timer: past either end it wraps to the other; a text that is no number gives
// the end the spin moves away from.
std::string SpunText(const std::string& text, const TimerBox& timer, bool up) {
    // For the pretime, up from 4.2 gives 0.5 and down from 0.5 gives 4.2, while up from 0.5 gives
    // 0.5165. An empty or unreadable text counts as no number: up starts at the low end, down at
    // the high end.
    const std::optional<double> value = BoxValue(text);
    double next = 0;
    if (up) {
        next = !value || *value >= timer.high ? timer.low : *value + timer.step;
    } else {
        next = !value || *value <= timer.low ? timer.high : *value - timer.step;
    }
    return ShortestText(next, timer.decimals);
}

}  // namespace

void SignallingWindow::ConnectTimerRules() {
    // The handlers keep references to the table entry and the box. Both outlive this function, as
    // the table is static and the boxes belong to the window.
    for (const TimerBox& timer : kTimers) {
        toolkit::TextBox& box = this->*timer.box;
        toolkit::SpinButton& spin = this->*timer.spin;
        leaveCommit_.Track(
            box, [this, &box] { sTextOnEntry = box.Text(); },
            [this, &box, &timer] {
                const std::string text = box.Text();
                const std::optional<double> value = BoxValue(text);
                // A text that is no number is reported as invalid data; an empty box falls through
                // to the range message. Both put the text from entry back and store nothing.
                if (!text.empty() && !value) {
                    ShowStatusMessageNow(kInvalidData);
                    box.SetText(sTextOnEntry);
                } else if (!value || *value < timer.low || *value > timer.high) {
                    ShowStatusRange(kValidRange, static_cast<float>(timer.low),
                                    static_cast<float>(timer.high));
                    box.SetText(sTextOnEntry);
                } else {
                    // Shown again as the library keeps it, at its step.
                    Store(timer.field, box);
                    Bind(timer.field, box);
                }
            });
        box.Change.Connect([this] { MarkModified(); });
        box.KeyPress.Connect([&box](int& key) { FilterTimerKey(box.Text(), key); });
        const auto spun = [&box, &timer](bool up) {
            ClearStatusMessage();
            box.SetText(SpunText(box.Text(), timer, up));
        };
        // The lambda is copied into each handler, so it stays usable after this pass of the loop
        // has ended.
        spin.SpinUp.Connect([spun] { spun(true); });
        spin.SpinDown.Connect([spun] { spun(false); });
        // The pretime box alone also steps with the arrow keys, once per release, because the
        // handler listens to KeyUp.
        if (timer.box == &SignallingWindow::txtDPHPretime) {
            box.KeyUp.Connect([spun](int key, int) {
                if (key == kUpKey || key == kDownKey) {
                    spun(key == kUpKey);
                }
            });
        }
    }

    optTxTone.Click.Connect([this](int index) {
        // While the flag is off, a Click of the option leaves the duration and its enabling alone.
        if (bToneEventsOn) {
            OnToneDurationChoice(index);
        }
    });
}

void SignallingWindow::OnToneDurationChoice(int index) {
    const bool duration = index == 0;
    if (duration) {
        // Guards against bringing back a 0, which would mean continuous tone again. If the box
        // already showed "0" when continuous was chosen, the return gives "66"; a remembered
        // "82.5" comes back unchanged.
        if (BoxValue(sLastToneDuration).value_or(0) < kShortestToneDuration) {
            sLastToneDuration = ShortestText(kShortestToneDuration, 0);
        }
        txtTxToneDur.SetText(sLastToneDuration);
    } else {
        // A duration of 0 is continuous tone.
        sLastToneDuration = txtTxToneDur.Text();
        txtTxToneDur.SetText("0");
    }
    txtTxToneDur.SetEnabled(duration);
    spbTxToneDur.SetEnabled(duration);
}

void SignallingWindow::ConnectToneRules() {
    toolkit::TextBox* const tones[] = {&txtZVRK_ID_A, &txtZVRK_ID_B, &txtZVRK_ID_C, &txtZVRK_ID_D};
    for (int i = 0; i < 4; ++i) {
        toolkit::TextBox& box = *tones[i];
        const auto field = static_cast<std::int16_t>(kFirstToneField + i);
        leaveCommit_.Track(
            box, [this, &box] { sTextOnEntry = box.Text(); },
            [this, &box, field] {
                const std::string text = box.Text();
                const std::optional<double> value = BoxValue(text);
                if (!text.empty() && !value) {
                    ShowStatusMessageNow(kInvalidData);
                    box.SetText(sTextOnEntry);
                } else if (!value || std::lround(*value) == 0) {
                    ShowStatusRange(kValidRange, kLowestTone, kHighestTone);
                    box.SetText(sTextOnEntry);
                } else if (!CheckValueRange(static_cast<std::int32_t>(std::lround(*value)),
                                            kLowestTone, kHighestTone)) {
                    box.SetText(sTextOnEntry);
                } else {
                    // The engine reads the bound box.
                    StoreTone(field);
                }
            });
        // Changes are marked on key presses, not on Change as for the timers, so tones set by code
        // don't mark the window; OnCallFormatClick() does so itself.
        box.KeyPress.Connect([this, &box](int& key) {
            FilterTimerKey(box.Text(), key);
            MarkModified();
        });
    }
}

}  // namespace veskar
