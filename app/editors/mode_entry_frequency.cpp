// The Mode window's frequency boxes: their keys, the synthesizer and front-end shortcuts, the
// commit on leaving, the channel steps and the repeater's front-end preset.
#include <initializer_list>
#include <string>
#include <string_view>

#include "editors/mode_entry_keys.h"
#include "editors/mode_window.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"

namespace veskar {
namespace {

using namespace entry_keys;
using namespace mode_field;

constexpr std::int16_t kInvalidKey = 118;
constexpr std::int16_t kOffRaster = 2;  // a frequency field's result: not stored
constexpr std::int16_t kAutomaticReference = -1;
constexpr std::int16_t kMarkerStored = 1;  // the scan or the blank marker was stored
constexpr int kInvalidFrequencyFlags = 48;

// Side 0 is receive and side 1 is transmit, here and in the txtFreq array.
constexpr std::int16_t FrequencyField(int side) {
    return side == 0 ? kRxFrequency : kTxFrequency;
}
constexpr std::int16_t SynthesizerOf(int side) {
    return FrequencyField(side);
}

// Digits, the point and the shifted digits of the extended entry.
bool IsFrequencyCharacter(int key) {
    // The range test comes before the cast to char, which could otherwise fold a larger code onto
    // a symbol: 289 would narrow to 33, the "!".
    return IsDigit(key) || key == '.' ||
           (key > 0 && key < 128 &&
            std::string_view("!@#$%^&*()").find(static_cast<char>(key)) != std::string_view::npos);
}

// The band's front-end thresholds, compared as texts with the receive box.
struct FrontEndBand {
    std::string_view range;
    std::string_view medium;  // from here up to high: "Medium"
    std::string_view high;    // above this: "High"
};
constexpr FrontEndBand kFrontEndBands[] = {{"444 - 474 MHz", "454.00000", "464.00000"},
                                           {"146 - 174 MHz", "154.00000", "164.00000"}};
constexpr int kFrontEndLow = 0;
constexpr int kFrontEndMedium = 1;
constexpr int kFrontEndHigh = 2;

}  // namespace

void ModeWindow::ConnectFrequencyRules() {
    for (int side = 0; side < 2; ++side) {
        toolkit::TextBox& box = txtFreq[side];
        box.GotFocus.Connect([this, &box] {
            // Kept so that FrequencyLostFocus can tell an edited box from one that was only
            // visited.
            sTextOnEntry = box.Text();
            OnCommittingGotFocus(box);
        });
        TrackCommitOnLeave(box);
        box.KeyPress.Connect([this, side](int& key) { OnFrequencyKeyPress(side, key); });
        box.KeyDown.Connect(
            [this, side](int& key, int shift) { OnFrequencyKeyDown(side, key, shift); });
    }
    spnRXFreq.SpinUp.Connect([this] { OnReceiveStep(true); });
    spnRXFreq.SpinDown.Connect([this] { OnReceiveStep(false); });
    spnTXFreq.SpinUp.Connect([this] { OnTransmitStep(true); });
    spnTXFreq.SpinDown.Connect([this] { OnTransmitStep(false); });
}

// A key is refused by setting it to 0. Keys that edit the text also note the field in
// nLastTypedField.
void ModeWindow::OnFrequencyKeyPress(int side, int& key) {
    const auto typed = static_cast<std::int16_t>(FrequencyField(side));
    if (IsFrequencyCharacter(key) || key == kBackspace || key == kPaste) {
        nLastTypedField = typed;
    } else if (key == 'B' || key == 'b') {
        nLastTypedField = typed;
        // Only the transmit frequency can be blank, so "B" is refused in the receive box.
        if (side == 0) {
            key = 0;
            ShowStatusMessageNow(kInvalidKey);
            return;
        }
        // A blank transmit frequency: carrier squelch, no code. The key itself lands before
        // the new text, which the commit reads as blank.
        txtFreq[1].SetText(entry_texts::kBlank);
        cboSquelchType[1].SetText(entry_texts::kCarrier);
        cboSquelchCode[1].SetText("");
        // The squelch type is stored at once, while the blank frequency itself waits for the
        // commit on leaving.
        Store(kTxSquelchType, cboSquelchType[1]);
    } else if (key != kCopy && key != kEnter) {
        // Ctrl+C and Enter skip this branch and leave nLastTypedField as it was, since neither
        // edits the text.
        key = 0;
        ShowStatusMessageNow(kInvalidKey);
    }
}

void ModeWindow::OnFrequencyKeyDown(int /*side*/, int key, int shift) {
    if ((shift & toolkit::kShiftMask) == 0) {
        return;
    }
    if (key == kShiftF2 && (bMobile || bPortable)) {
        if (CheckFreeResources(kResourcesAllowed)) {
            // Loaded (and set up) only when it is not open; otherwise brought to the front.
            Forms().Get("frmSynSel").Show();
        }
    } else if (key == kShiftF3 && bRepeater) {
        // This only reveals the frame; the option in it is chosen by SetFrontEndPreset whenever a
        // receive frequency is committed.
        fraRXFESelect.SetVisible(true);
    }
}

void ModeWindow::ShowFrequencyError(std::int16_t result, std::string_view label) {
    // Results other than 2 show nothing, so callers can pass on whatever Store returned without
    // testing it first.
    if (result != kOffRaster) {
        return;
    }
    const std::string first =
        std::string(label) + " frequency does not fit an allowed channel spacing.";
    ShowMessageBox(first, "Frequency must be an even multiple of 6.25KHz, 5KHz,", "or 3.75KHz.",
                   " ", kInvalidFrequencyFlags, "Invalid Frequency");
}

// The leave logic of both boxes. It stores the text, adjusts the controls that depend on it and
// shows the stored frequencies again. The result is false only for a frequency that fits no
// channel spacing.
bool ModeWindow::FrequencyLostFocus(int side) {
    // An untouched box is accepted without a store, so passing through it neither resets the
    // synthesizer reference nor rewrites the field.
    if (txtFreq[side].Text() == sTextOnEntry) {
        return true;
    }
    SelSynthesizer(SynthesizerOf(side), kAutomaticReference);
    const std::int16_t result = Store(FrequencyField(side), txtFreq[side]);
    if (side == 0) {
        ShowFrequencyError(result, "RX");
        SetFrontEndPreset(0);
    } else {
        ShowFrequencyError(result, "TX");
        // With "Scan" in the receive box, the transmit and power controls keep the state they
        // have, whatever the transmit box holds.
        const bool receiveScan = txtFreq[0].Text() == entry_texts::kScan;
        // Any text read as no frequency (also an empty one) is stored as the blank marker.
        if (entry_texts::IsBlankTransmit(txtFreq[1].Text()) || result == kMarkerStored) {
            // A blank transmit frequency leaves no signalling system selected, so "None, #0" is
            // shown and stored; mobiles and portables also reset their phone system.
            cboSigSysNum[1].SetText(entry_texts::kNoSystem);
            Store(kGenericSystem, cboSigSysNum[1]);
            if (bMobile || bPortable) {
                cboPhoneSysNum.SetText(entry_texts::kNoSystem);
                Store(kPhoneSystem, cboPhoneSysNum);
            }
            if (!receiveScan) {
                EnableTransmitControls(false);
                fraPower.SetEnabled(false);
                for (const int index : optPwr.Indices()) {
                    optPwr[index].SetEnabled(false);
                }
            }
        } else if (!receiveScan) {
            EnableTransmitControls(true);
            UpdatePowerControls();
        }
    }
    if (fraPortable.Visible() && txtFreq[0].Text() != entry_texts::kScan) {
        ApplyTxInhibitRule(true);
    }
    // Both boxes show the stored frequencies, also the one a refused entry left unchanged.
    Rebind(kRxFrequency, txtFreq[0]);
    // Run a second time because the receive box may just have changed: after a refused entry the
    // earlier call used the typed text, and this one uses the stored frequency. For the transmit
    // side it does nothing.
    SetFrontEndPreset(side);
    Rebind(kTxFrequency, txtFreq[1]);
    nLastTypedField = 0;
    // The shown text becomes the new reference. A commit from a menu keeps the focus in the box,
    // and a later leave without an edit then returns at the first test.
    sTextOnEntry = txtFreq[side].Text();
    return result != kOffRaster;
}

// The step is left to Store, which gets a step field in place of the frequency field. Only a
// refused step needs the stored frequency put back into the box.
void ModeWindow::OnReceiveStep(bool up) {
    SelSynthesizer(SynthesizerOf(0), kAutomaticReference);
    const std::int16_t result = Store(up ? kRxStepUp : kRxStepDown, txtFreq[0]);
    if (result == kOffRaster) {
        ShowFrequencyError(result, "RX");
        Rebind(kRxFrequency, txtFreq[0]);
    }
}

void ModeWindow::OnTransmitStep(bool up) {
    // "Blank" holds no frequency to step from.
    if (txtFreq[1].Text() == entry_texts::kBlank) {
        return;
    }
    SelSynthesizer(SynthesizerOf(1), kAutomaticReference);
    const std::int16_t result = Store(up ? kTxStepUp : kTxStepDown, txtFreq[1]);
    if (result == kOffRaster) {
        ShowFrequencyError(result, "TX");
        Rebind(kTxFrequency, txtFreq[1]);
    }
    // The transmit squelch label stands for the whole group: while it is enabled, the loop has
    // nothing to do.
    if (!up && !lblSquelchType[1].Enabled()) {
        for (toolkit::Control* const control : std::initializer_list<toolkit::Control*>{
                 &lblSquelchType[1], &cboSquelchType[1], &lblSquelchCode[1], &cboSquelchCode[1],
                 &lblSigSysNum[1], &cboSigSysNum[1], &fraPhoneSigSys, &lblBatterySaver,
                 &cboBatterySaver, &chkVOX, &chkTXInhibit}) {
            control->SetEnabled(true);
        }
        OnBatterySaverClick();
    }
}

void ModeWindow::SetFrontEndPreset(int index) {
    // Callers pass the side, so a transmit commit (1) ends here, as does any call on a radio that
    // is no repeater.
    if (!bRepeater || index != 0) {
        return;
    }
    const std::string receive = txtFreq[0].Text();
    for (const FrontEndBand& band : kFrontEndBands) {
        if (sFrequencyRange == band.range) {
            // Text order equals number order here because the values have three digits before the
            // point. In the 444 - 474 band "450.00000" is low, "460.00000" medium, "464.00000"
            // still medium and "464.00500" high.
            const int preset = receive < band.medium  ? kFrontEndLow
                               : receive <= band.high ? kFrontEndMedium
                                                      : kFrontEndHigh;
            optRXFESelect[preset].SetValue(true);
        }
    }
    // When the range matches neither band, the options stay as they are and the choice already
    // shown is stored.
    Store(kFrontEnd, fraRXFESelect);
}

}  // namespace veskar
