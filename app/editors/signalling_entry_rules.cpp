// The Signalling window's entry rules: the combos, the check boxes, the ZVRK cross-field rules,
// the access codes, the Generic length and byte boxes, and the commit of a pending edit.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "editors/box_value.h"
#include "editors/signalling_window.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"

namespace veskar {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
// This is a key code as KeyDown reports it. In KeyPress, which reports characters, 46 would be the
// point, so the two kinds of constant must not be mixed.
constexpr int kDeleteKey = 46;

// Status texts.
constexpr std::int16_t kNotValidEntry = 23;
constexpr std::int16_t kChooseFromList = 117;
constexpr std::int16_t kInvalidKey = 118;

constexpr std::int16_t kSignallingHeader = 2;
constexpr int kAccessDigits = 8;
constexpr int kLowestLength = 2;
constexpr int kHighestLength = 63;
// Lengths from 2 to 63 are accepted, but GenericLengthLeave() raises those below this one: an
// entry of 10 becomes 22.
constexpr int kShortestLength = 22;

constexpr std::string_view kNoTone = "0.00000";
constexpr std::string_view kToneC = "1076.8";
constexpr std::string_view kToneD = "1476.3";

// The call formats and the tone boxes they use.
struct CallFormat {
    std::string_view name;
    bool toneC;
    bool toneD;
};
constexpr CallFormat kCallFormats[] = {
    {"A-B", false, false},
    {"A-B/A-C", true, false},
    {"A-B/C-B", true, false},
    {"A-B/LongB", false, false},
    {"A-B/LongC", true, false},
    {"A-B/A-C/LongC", true, false},
    {"A-B/LongB/LongC", true, false},
    {"A-B/A-C/LongB/LongC", true, false},
    {"A-B/A-D/C-D", true, true},
};

// Matches the whole name exactly. An empty or unknown text gives nullptr, and the callers then
// leave the tone boxes as they are.
const CallFormat* FindCallFormat(std::string_view name) {
    for (const CallFormat& format : kCallFormats) {
        if (format.name == name) {
            return &format;
        }
    }
    return nullptr;
}

namespace call_type {
// These texts are both the list entries and the keys of the comparisons below, so a changed
// spelling must also fit whatever text the combo is given elsewhere.
constexpr std::string_view kAlert = "Call Alert";
constexpr std::string_view kAlertVoice = "Call Alert w/ Voice";
constexpr std::string_view kSelCall = "Voice SelCall";
constexpr std::string_view kAlertAlarm = "Call Alert & Alarm";
constexpr std::string_view kAlertVoiceAlarm = "Call Alert w/ Voice & Alarm";
constexpr std::string_view kSelCallAlarm = "SelCall & Alarm";
}  // namespace call_type

// Any other text, an empty one included, counts as off.
bool IsHornOn(std::string_view horn) {
    return horn == "Permanent" || horn == "Selectable";
}

// The range test comes before the cast because a larger code could turn into an allowed character:
// 321 cut to eight bits is 65, an "A".
bool IsAccessKey(int key) {
    constexpr std::string_view kKeys = "#*-0123456789ABD";
    return key == kBackspace ||
           (key > 0 && key < 128 && kKeys.find(static_cast<char>(key)) != std::string_view::npos);
}

// Takes capitals only; the KeyPress handler of the byte boxes turns "a" to "f" into capitals
// before asking.
bool IsHexDigit(int key) {
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'F');
}

}  // namespace

void SignallingWindow::ConnectEntryRules() {
    ConnectComboRules();
    ConnectCheckRules();
    ConnectAccessRules();
    ConnectGenericRules();
    ConnectTimerRules();
    ConnectToneRules();
}

// Reaches the boxes registered with leaveCommit_: the access codes, the length, the timers and the
// tones. The combos, check boxes and byte boxes act in their own events and have no leave step to
// run.
void SignallingWindow::CommitFocusedEdit() {
    leaveCommit_.CommitPending();
}

// Combos: chosen from their lists only.

void SignallingWindow::ConnectComboRules() {
    // Typing is refused and an emptied combo gets its text back, so the shown text comes from the
    // list or from code. sTextOnEntry is shared with the access, timer and tone boxes and holds
    // the text of whichever was entered last.
    for (toolkit::ComboBox* const combo : {&cboType, &cboCallFormat, &cboZVRKCallType,
                                           &cboZVHornLight, &cboZVHLDelay, &cboZVHLDur}) {
        combo->GotFocus.Connect([this, combo] {
            sTextOnEntry = combo->Text();
            if (combo == &cboType) {
                ShowStatusMessage(kChooseFromList);
            } else if (combo == &cboZVHornLight) {
                ClearStatusMessage();
            }
        });
        combo->Change.Connect([this, combo] {
            if (combo->Text().empty()) {
                combo->SetText(sTextOnEntry);
            }
        });
        // A key set to 0 is dropped.
        combo->KeyPress.Connect([](int& key) {
            key = 0;
            ShowStatusMessageNow(kChooseFromList);
        });
        // Delete is no character and does not arrive through KeyPress, so it needs its own refusal
        // here.
        combo->KeyDown.Connect([](int& key, int) {
            if (key == kDeleteKey) {
                key = 0;
                ShowStatusMessageNow(kChooseFromList);
            }
        });
    }
    cboType.Click.Connect([this] { OnTypeClick(); });
    cboCallFormat.Click.Connect([this] { OnCallFormatClick(); });
    cboZVRKCallType.Click.Connect([this] {
        UpdateZvrkCallOptions();
        MarkModified();
    });
    cboZVHornLight.Click.Connect([this] { OnHornClick(); });
    cboZVHLDelay.Click.Connect([this] { MarkModified(); });
    cboZVHLDur.Click.Connect([this] { MarkModified(); });
}

void SignallingWindow::OnCallFormatClick() {
    // Choosing the format shown is no change: tones C and D stay.
    if (cboCallFormat.Text() == cboCallFormat.TextBeforeChoice()) {
        return;
    }
    frmMainMen().txtStatusMessage.SetText(" ");
    SetZvrkToneDefaults();
    MarkModified();
}

void SignallingWindow::OnHornClick() {
    // Choosing the entry already shown ends here, since going on would rebuild the call type list
    // and could change the chosen type.
    if (cboZVHornLight.Text() == cboZVHornLight.TextBeforeChoice()) {
        return;
    }
    ClearStatusMessage();
    const bool on = IsHornOn(cboZVHornLight.Text());
    cboZVHLDelay.SetEnabled(on);
    cboZVHLDur.SetEnabled(on);
    // With the horn on, the list holds the call types with an alarm; with it off, the plain ones.
    SetZvrkCallTypes(!on);
    MarkModified();
}

// ZVRK.

void SignallingWindow::EnableZvrkToneBoxes() {
    // Sets the enabling alone and keeps the tone texts, unlike SetZvrkToneDefaults(), which
    // overwrites them. Use this one where the present tones must survive.
    if (const CallFormat* const format = FindCallFormat(cboCallFormat.Text())) {
        txtZVRK_ID_C.SetEnabled(format->toneC);
        txtZVRK_ID_D.SetEnabled(format->toneD);
    }
}

void SignallingWindow::SetZvrkToneDefaults() {
    // "A-B/A-C", for example, enables tone C with 1076.8 and disables tone D with 0.00000. Tones
    // typed before are lost, which is why OnCallFormatClick() first makes sure that the format has
    // changed.
    if (const CallFormat* const format = FindCallFormat(cboCallFormat.Text())) {
        txtZVRK_ID_C.SetEnabled(format->toneC);
        txtZVRK_ID_D.SetEnabled(format->toneD);
        txtZVRK_ID_C.SetText(format->toneC ? kToneC : kNoTone);
        txtZVRK_ID_D.SetText(format->toneD ? kToneD : kNoTone);
    }
}

// Sets which check boxes the shown call type allows, and leaves their values alone. On a repeater
// the alert tone reset is disabled for the alert types without voice.
void SignallingWindow::UpdateZvrkCallOptions() {
    using namespace call_type;
    const std::string shown = cboZVRKCallType.Text();
    if (shown == kAlert || shown == kAlertAlarm) {
        chkAlertToneReset.SetEnabled(!bRepeater);
        chkConversationReset.SetEnabled(false);
        chkZVPTTDisSigSq.SetEnabled(false);
    } else if (shown == kAlertVoice || shown == kAlertVoiceAlarm) {
        chkAlertToneReset.SetEnabled(true);
        chkConversationReset.SetEnabled(true);
        chkZVPTTDisSigSq.SetEnabled(false);
    } else {
        chkAlertToneReset.SetEnabled(false);
        chkConversationReset.SetEnabled(false);
        // With signalling squelch unchecked, the PTT box keeps its present state;
        // OnSignallingSquelchClick() sets it when the squelch box changes.
        if (chkZVSigSq.Value() != 0) {
            chkZVPTTDisSigSq.SetEnabled(true);
        }
    }
}

void SignallingWindow::SetZvrkCallTypes(bool plain) {
    using namespace call_type;
    // On a repeater both the list and the choice stay as they are.
    if (bRepeater) {
        return;
    }
    // The text must be read before Clear() empties the list, since the new choice is derived from
    // it.
    const std::string shown = cboZVRKCallType.Text();
    cboZVRKCallType.Clear();
    std::string_view text;
    if (plain) {
        for (const std::string_view entry : {kAlert, kAlertVoice, kSelCall}) {
            cboZVRKCallType.AddItem(entry);
        }
        // Carries the choice over to its plain counterpart: "Call Alert & Alarm" becomes "Call
        // Alert" and the voice form likewise. Any other text becomes "Voice SelCall".
        text = shown == kAlertAlarm ? kAlert : shown == kAlertVoiceAlarm ? kAlertVoice : kSelCall;
    } else {
        for (const std::string_view entry : {kAlertAlarm, kAlertVoiceAlarm, kSelCallAlarm}) {
            cboZVRKCallType.AddItem(entry);
        }
        text = shown == kAlert        ? kAlertAlarm
               : shown == kAlertVoice ? kAlertVoiceAlarm
                                      : kSelCallAlarm;
    }
    cboZVRKCallType.SetText(text);
}

void SignallingWindow::OnSignallingSquelchClick() {
    // The engine's fill of a loaded system also raises Click: the enabling follows it, the
    // status line is the user's.
    if (!bLoading) {
        ClearStatusMessage();
    }
    const std::string callType = cboZVRKCallType.Text();
    // The PTT box needs both conditions: squelch checked and one of the two SelCall types. With
    // "Call Alert" shown it stays disabled even when squelch is checked.
    chkZVPTTDisSigSq.SetEnabled(chkZVSigSq.Value() != 0 && (callType == call_type::kSelCall ||
                                                            callType == call_type::kSelCallAlarm));
    MarkModified();
}

void SignallingWindow::ConnectCheckRules() {
    // chkZVSigSq is missing from this list because its own handler marks the change as well as
    // setting the PTT box.
    for (toolkit::CheckBox* const box :
         {&chkSidetone, &chkShortSidetone, &chkAutoMon, &chkOverrideBCL, &chkZVPTTDisSigSq,
          &chkAlertToneReset, &chkConversationReset, &chkZVKnockdown, &chkZVQYRequired}) {
        box->Click.Connect([this] { MarkModified(); });
    }
    chkZVSigSq.Click.Connect([this] { OnSignallingSquelchClick(); });
    for (toolkit::CheckBox* const box : {&chkZVSigSq, &chkZVPTTDisSigSq}) {
        box->GotFocus.Connect([] { ClearStatusMessage(); });
    }
}

// DTMF/PHONE access and deaccess codes: 8 phone digits, padded with "-".

void SignallingWindow::CheckAccessCode(toolkit::TextBox& box) {
    // Works on a copy, so the box keeps its text until the code has passed. "123" becomes
    // "123-----" and an empty box eight dashes; a longer text isn't cut but goes to the check as
    // it is.
    std::string padded = box.Text();
    if (padded.size() < kAccessDigits) {
        padded.resize(kAccessDigits, '-');
    }
    if (!ValidPhoneDigits(padded, kAccessDigits)) {
        ShowStatusMessageNow(kNotValidEntry);
        box.SetText(sTextOnEntry);
        return;
    }
    // A code that is already complete isn't written again.
    if (padded != box.Text()) {
        box.SetText(padded);
    }
}

void SignallingWindow::ConnectAccessRules() {
    for (toolkit::TextBox* const box : {&txtAccess, &txtDeaccess}) {
        // The first function runs on entry and saves the text, the second on leaving or on a
        // commit. CheckAccessCode() relies on that saved text when it refuses a code.
        leaveCommit_.Track(
            *box, [this, box] { sTextOnEntry = box->Text(); },
            [this, box] { CheckAccessCode(*box); });
        box->KeyPress.Connect([this](int& key) {
            // Cleared before the key is judged, so that a message about this key remains.
            ClearStatusMessage();
            if (IsAccessKey(key)) {
                MarkModified();
                return;
            }
            key = 0;
            ShowStatusMessageNow(kInvalidKey);
        });
        box->MouseUp.Connect([this, box](int, int, int, int) { CheckAccessCode(*box); });
    }
}

// Generic: the length ("Num of Bytes") and the byte boxes.

void SignallingWindow::GenericLengthLeave() {
    // An empty box takes the length it had on entry and then goes through the same steps as a
    // typed one.
    if (txtSigBytes.Text().empty()) {
        txtSigBytes.SetText(std::to_string(nBytesOnEntry));
    }
    // Fractions are cut off, so 30.7 counts as 30. A text that is no number becomes 0, which lies
    // below the lowest length and is refused.
    int length = static_cast<int>(BoxValue(txtSigBytes.Text()).value_or(0));
    if (!CheckSingleRange(static_cast<float>(length), kLowestLength, kHighestLength)) {
        txtSigBytes.SetText(std::to_string(nBytesOnEntry));
        return;
    }
    // Shorter entries than the first generation's are not kept.
    if (length < kShortestLength) {
        length = kShortestLength;
    }
    txtSigBytes.SetText(std::to_string(length));
    const auto n = static_cast<std::int16_t>(length);
    // The space is checked before anything is changed, so a refused length leaves the stored one
    // as it was. For a length of 30, GenericByteCount becomes (30 - 1) * 2 = 58.
    if (Check_Space(n) == 0) {
        nGenericLength = n;
        GenericByteCount = static_cast<std::int16_t>((n - 1) * 2);
        SetHDByteCP(0, kSignallingHeader, n);
        ChangeBlkLngth(n);
    } else {
        ShowMessageBox("You do not have enough space to extend the signal",
                       "system length. To free up space you can delete",
                       "from the phone list, alias list, or personality.", " ", kOkOnly,
                       kWarningTitle);
        txtSigBytes.SetText(std::to_string(nBytesOnEntry));
    }
    // Runs for an accepted length and for one without enough space. A length out of range has
    // returned above, so its status message isn't cleared here.
    Setup_Generic();
    ClearStatusMessage();
}

void SignallingWindow::ConnectGenericRules() {
    txtSigBytes.SetEnterMovesFocus(true);
    leaveCommit_.Track(
        txtSigBytes,
        [this] {
            nBytesOnEntry = static_cast<std::int16_t>(BoxValue(txtSigBytes.Text()).value_or(0));
        },
        [this] { GenericLengthLeave(); });
    txtSigBytes.KeyPress.Connect([this](int& key) {
        // Enter skips the digit filter because it moves the focus in this box.
        if (key != kEnter) {
            FilterDecimalKey(key, txtSigBytes.Text());
        }
    });
    txtSigBytes.Change.Connect([this] { MarkModified(); });

    for (const auto& byteBox : genericBytes_) {
        // The handlers keep this plain pointer while genericBytes_ owns the box, so a box must not
        // be replaced once it is connected.
        toolkit::TextBox* const box = byteBox.get();
        box->KeyPress.Connect([](int& key) {
            if (key >= 'a' && key <= 'f') {
                key = key - 'a' + 'A';
            }
            if (!IsHexDigit(key)) {
                key = 0;
                ShowStatusMessageNow(kInvalidKey);
            }
        });
        box->Change.Connect([this, box] {
            // An emptied box shows "00", so a byte box isn't left without a value.
            if (box->Text().empty()) {
                box->SetText("00");
            }
            MarkModified();
        });
    }
}

}  // namespace veskar
