// The repeater's boxes in the Mode window: the time-out number and the LED alias.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "editors/mode_entry_keys.h"
#include "editors/mode_window.h"
#include "shell/utility.h"

namespace veskar {
namespace {

using namespace entry_keys;
using namespace mode_field;

constexpr std::int16_t kValidRange = 80;
constexpr std::int16_t kInvalidData = 125;
constexpr std::int16_t kInvalidKey = 118;
constexpr std::int32_t kLowestTimeOut = 0;
constexpr std::int32_t kHighestTimeOut = 255;

// A whole number of digits only; "12.5", "." and "" are none.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
    // A sign is no digit, so "-5" is refused and a result is never negative.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        // "99999999999" comes back as 256, so TimeOutLostFocus treats it as a number out of range
        // and not as invalid data.
        return kHighestTimeOut + 1;  // too long for 32 bits: out of range all the same
    }
    return value;
}

}  // namespace

void ModeWindow::ConnectRepeaterRules() {
    txtTot.GotFocus.Connect([this] {
        // The text to go back to when the entry is refused on leaving.
        sTextOnEntry = txtTot.Text();
        OnCommittingGotFocus(txtTot);
    });
    txtTot.KeyPress.Connect([this](int& key) { OnTimeOutKeyPress(key); });
    TrackCommitOnLeave(txtTot);
    spnTot.SpinUp.Connect([this] { OnTimeOutSpin(true); });
    spnTot.SpinDown.Connect([this] { OnTimeOutSpin(false); });

    txtChanAlias.GotFocus.Connect([this] { OnCommittingGotFocus(txtChanAlias); });
    txtChanAlias.KeyPress.Connect([this](int& key) { OnLedAliasKeyPress(key); });
    TrackCommitOnLeave(txtChanAlias);
}

void ModeWindow::OnTimeOutKeyPress(int& key) {
    nLastTypedField = kTimeOut;
    FilterDecimalKey(key, txtTot.Text());
}

// Accepts a whole number from 0 to 255 and stores it; any other text is replaced by the last good
// one, with nothing stored. An empty box shows the allowed range, and a text such as "12.5" the
// invalid-data message.
bool ModeWindow::TimeOutLostFocus() {
    const std::string text = txtTot.Text();
    bool accepted = false;
    if (text.empty()) {
        ShowStatusRange(kValidRange, static_cast<float>(kLowestTimeOut),
                        static_cast<float>(kHighestTimeOut));
    } else if (const std::optional<std::int32_t> value = WholeNumber(text); !value) {
        ShowStatusMessageNow(kInvalidData);
    } else {
        accepted = CheckValueRange(*value, kLowestTimeOut, kHighestTimeOut);
    }
    if (accepted) {
        Store(kTimeOut, txtTot);
    } else {
        txtTot.SetText(sTextOnEntry);
    }
    nLastTypedField = 0;
    // A later refusal goes back to this text: after 90 is accepted, typing 300 brings back 90 and
    // not the value from before it.
    sTextOnEntry = txtTot.Text();
    return accepted;
}

void ModeWindow::OnTimeOutSpin(bool up) {
    ClearStatusMessage();
    const std::optional<std::int32_t> value = WholeNumber(txtTot.Text());
    std::int32_t next = 0;
    if (up) {
        // The steps wrap: up from 255 gives 0, and down from 0 gives 255. A text that is no number
        // starts at 0 going up and at 255 going down.
        next = !value || *value >= kHighestTimeOut ? kLowestTimeOut : *value + 1;
    } else {
        next = !value || *value <= kLowestTimeOut ? kHighestTimeOut : *value - 1;
    }
    // The box is set first because Store is handed the control, not the number.
    txtTot.SetText(std::to_string(next));
    Store(kTimeOut, txtTot);
}

void ModeWindow::OnLedAliasKeyPress(int& key) {
    if (IsDigit(key) || key == kBackspace) {
        nLastTypedField = kLedAlias;
    } else {
        // Stricter than the frequency boxes: Ctrl+C, Ctrl+V and Enter are refused here too.
        key = 0;
        ShowStatusMessageNow(kInvalidKey);
    }
}

void ModeWindow::LedAliasLostFocus() {
    // Stored as shown, without the range check and restore that the time-out box has.
    Store(kLedAlias, txtChanAlias);
    nLastTypedField = 0;
}

}  // namespace veskar
