// The repeater's general options and its CWID record.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "editors/events_held.h"
#include "editors/mode_entry_keys.h"
#include "editors/radio_wide_window.h"
#include "platform/system.h"
#include "shell/quendal_api.h"
#include "shell/utility.h"

namespace veskar {
namespace {

// Ties the repeater's controls to numbered fields and keeps the fields that depend on one another
// in step. BindRepeaterOptions links the controls to their fields and then settles visibility and
// the CWID tab from the values they show; the handlers connected by ConnectRepeaterRules store
// later changes. Most handlers first test bEventsOn, which code clears for a moment when it
// changes a control itself and then stores the result explicitly. The CWID record exists only
// while its check box is on, so that box adds or deletes the record as well as storing a flag, and
// the CWID fields are bound only once a record is there.
constexpr int kDeleteKey = 46;  // KeyDown number of Delete

using namespace entry_keys;

// Radio-wide fields of the repeater.
constexpr std::int16_t kHandset = 9;
constexpr std::int16_t kOptionBoardType = 11;
constexpr std::int16_t kPowerUpMode = 13;
constexpr std::int16_t kPin10Function = 87;
constexpr std::int16_t kCourtesyBeep = 100;
constexpr std::int16_t kOperationMode = 101;
constexpr std::int16_t kCwidSignalling = 102;
constexpr std::int16_t kOnHook = 103;
constexpr std::int16_t kRepeaterAudioMode = 105;
constexpr std::int16_t kSpeakerMute = 108;
constexpr std::int16_t kHangTime = 113;
constexpr std::int16_t kMuteType = 115;
constexpr std::int16_t kOptButton = 161;
constexpr std::int16_t kBaseStationAudioMode = 166;
constexpr std::int16_t kFlatAudioPolarity = 167;
constexpr std::int16_t kEnableButton = 168;

// Fields of the CWID record.
constexpr std::int16_t kCwidInterval = 200;
constexpr std::int16_t kCwidInterruptible = 201;
constexpr std::int16_t kCwidTone = 202;
constexpr std::int16_t kCwidSpeaker = 203;
constexpr std::int16_t kCwidStrip = 204;
constexpr std::int16_t kCwidOperation = 205;
constexpr std::int16_t kCwidText = 206;

// The busy-channel bit of a mode record (EncipherBit kind 4).
constexpr std::int16_t kBusyChannelBit = 16;
constexpr std::int16_t kModeBits = 4;

// The area number goes to AddSystem and DelSystem, the copy number below to Cache. They are equal
// but belong to different calls, so one can't stand in for the other.
constexpr std::int16_t kCwidArea = 8;
constexpr std::int16_t kCwidCopy = 8;          // Cache type of the CWID record
constexpr std::int16_t kCwidRecordCount = 13;  // RadioInfo query
// A result of AddSystem that is handled as a refusal, next to kImageFull.
constexpr std::int16_t kMaximumReached = 512;

// Status messages.
constexpr std::int16_t kAtMinimum = 5;
constexpr std::int16_t kAtMaximum = 16;
constexpr std::int16_t kInvalidKey = 118;
constexpr std::int16_t kCodeplugFull = 120;
constexpr std::int16_t kAddSuccessful = 121;
constexpr std::int16_t kDeleteSuccessful = 122;

constexpr int kCwidTab = 2;
constexpr std::int16_t kRepeaterRowShift = 360;

constexpr std::string_view kBaseStationPin10 = "Null";
constexpr std::string_view kRepeaterPin10 = "Repeater Knockdown";
// The text of a CWID record without an identification.
constexpr std::string_view kBlankCwid = "            ";

// Lower-case letters fail this test. Typed text passes because OnCwidKeyPress raises it to upper
// case first.
constexpr bool IsCwidCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '/';
}

// Only the field number varies between calls; no control or value is passed. BindCwidFields is
// where a field number is paired with its control's handle.
void StoreCwid(std::int16_t field) {
    EncipherCWIDInfo(field, 0, 0, 0);
}

// Runs `change` with the window's events held off.
template <class Change>
void WithEventsHeld(bool& eventsOn, Change&& change) {
    // The guard needs a name: an unnamed temporary would be destroyed at the end of its own
    // statement, before `change` runs. As a local it lasts until the function is left, even by an
    // exception.
    const EventsHeld held{eventsOn};
    change();
}

}  // namespace

void RadioWideWindow::ConnectRepeaterRules() {
    struct FrameStore {
        toolkit::ControlArray<toolkit::OptionButton>* buttons;
        const toolkit::Frame* frame;
        std::int16_t field;
    };
    for (const FrameStore& entry :
         {FrameStore{&ecOptMute, &ecFraMute, kMuteType},
          FrameStore{&ecOptBSAudioMode, &ecFraBSAudioMode, kBaseStationAudioMode},
          FrameStore{&ecOptAuMode, &ecFraAudioMute, kRepeaterAudioMode}}) {
        // `entry` is captured by copy because the list it comes from is gone once the loop ends,
        // while the handler runs much later. The pointers inside the copy still lead to the
        // window's controls.
        entry.buttons->Click.Connect([this, entry](int) {
            if (bEventsOn) {
                Store(entry.field, *entry.frame);
            }
        });
    }
    // Kept out of the table above because this choice also decides whether the speaker mute can be
    // used.
    ecOptPowerUp.Click.Connect([this](int index) {
        if (bEventsOn) {
            OnPowerUpClick(index);
        }
    });
    ecOptRadioOpMode.Click.Connect([this](int index) {
        if (bEventsOn) {
            // The settings that depend on the mode are changed and stored first, the mode itself
            // last.
            ApplyOperationMode(index);
            Store(kOperationMode, ecFraOpMode);
        }
    });

    struct CheckStore {
        toolkit::CheckBox* box;
        std::int16_t field;
    };
    for (const CheckStore& entry :
         {CheckStore{&chkHandset[1], kHandset}, CheckStore{&chkOverCourTone, kCourtesyBeep},
          CheckStore{&chkPermOnHook, kOnHook}, CheckStore{&chkIntSpkrMute, kSpeakerMute},
          CheckStore{&chkDqyPolarity, kFlatAudioPolarity}}) {
        entry.box->Click.Connect([this, entry] {
            if (bEventsOn) {
                StoreCheck(entry.field, *entry.box);
            }
        });
    }
    // Not in the check box table, since this click must add or delete a whole record besides
    // storing its flag.
    chkConWaveID.Click.Connect([this] {
        if (bEventsOn) {
            OnCwidClick();
        }
    });

    struct ComboStore {
        toolkit::ComboBox* combo;
        std::int16_t field;
    };
    for (const ComboStore& entry :
         {ComboStore{&ecCboRepHangTime, kHangTime}, ComboStore{&ecCboOptBut, kOptButton},
          ComboStore{&cboRptEnButton, kEnableButton}}) {
        entry.combo->Click.Connect([this, entry] {
            if (bEventsOn) {
                Store(entry.field, *entry.combo);
            }
        });
    }
    // The entry is only chosen, never typed.
    cboRptEnButton.KeyPress.Connect([](int& key) {
        // Clearing the key through the reference discards the keystroke, so every typed character
        // is refused with a beep.
        key = 0;
        platform::Beep();
    });
    cboRptEnButton.KeyDown.Connect([](int& key, int /*shift*/) {
        // Only Delete is stopped here; other keys, such as the arrows, pass unchanged, so the list
        // can still be used from the keyboard.
        if (key == kDeleteKey) {
            key = 0;
            platform::Beep();
        }
    });
    cboOptBoard[1].Click.Connect([this] { Store(kOptionBoardType, cboOptBoard[1]); });

    // The CWID record.
    for (const auto& [buttons, field] :
         {std::pair{&ecOptCWIDRate, kCwidInterval}, std::pair{&ecOptLocMute, kCwidSpeaker}}) {
        // The button's index is ignored: the whole group shares one field, and StoreCwid needs
        // just that number.
        buttons->Click.Connect([this, field](int) {
            if (bEventsOn) {
                StoreCwid(field);
            }
        });
    }
    for (const int index : ecOptLocMute.Indices()) {
        leaveCommit_.Track(ecOptLocMute[index], {}, [] { StoreCwid(kCwidSpeaker); });
    }
    for (const auto& [box, field] :
         {std::pair{&chkInterrupt, kCwidInterruptible}, std::pair{&chkQYStrip, kCwidStrip}}) {
        box->Click.Connect([this, field] {
            if (bEventsOn) {
                StoreCwid(field);
            }
        });
    }
    for (const auto& [combo, field] :
         {std::pair{&ecCboCWIDFreq, kCwidTone}, std::pair{&ecCboCWIDOp, kCwidOperation}}) {
        combo->Click.Connect([this, field] {
            if (bEventsOn) {
                StoreCwid(field);
            }
        });
    }
    ecTxtCWID.KeyPress.Connect([this](int& key) { OnCwidKeyPress(key); });
    leaveCommit_.Track(
        ecTxtCWID,
        [this] {
            // The blanks stand for "no identification" and are taken out so that typing starts in
            // an empty box. CwidLostFocus puts them back if nothing was entered.
            if (ecTxtCWID.Text() == kBlankCwid) {
                ecTxtCWID.SetText("");
            }
        },
        [this] { CwidLostFocus(); });
}

void RadioWideWindow::BindRepeaterOptions() {
    const struct {
        std::int16_t field;
        const toolkit::Control* control;
    } bindings[] = {
        {kCourtesyBeep, &chkOverCourTone},
        {kSpeakerMute, &chkIntSpkrMute},
        {kHandset, &chkHandset[1]},
        {kCwidSignalling, &chkConWaveID},
        {kOnHook, &chkPermOnHook},
        {kOptButton, &ecCboOptBut},
        {kHangTime, &ecCboRepHangTime},
        {kOptionBoardType, &cboOptBoard[1]},
        {kPowerUpMode, &ecfraPowerUp},
        {kMuteType, &ecFraMute},
        {kOperationMode, &ecFraOpMode},
        {kBaseStationAudioMode, &ecFraBSAudioMode},
        {kRepeaterAudioMode, &ecFraAudioMute},
        {kFlatAudioPolarity, &chkDqyPolarity},
        {kEnableButton, &cboRptEnButton},
    };
    // All bindings come before the decisions below, which read the operation mode and the CWID
    // flag from the controls.
    for (const auto& binding : bindings) {
        Bind(binding.field, *binding.control);
    }

    AccessoryRowShift = kRepeaterRowShift;
    ArrangeAccessoryTab();
    // Only the mode is stored here. ApplyOperationMode is left to a click, because it would reset
    // the audio mode, the pin 10 function and the busy-channel bits of the loaded radio.
    Store(kOperationMode, ecFraOpMode);

    const bool baseStation = ecOptRadioOpMode[0].Value();
    ecFraAudioMute.SetVisible(!baseStation);
    ecFraBSAudioMode.SetVisible(baseStation);

    // Flag and record are reconciled from this count. Flag on with 0 records: the flag is cleared,
    // and the last branch then has nothing to delete. Flag on with 1 record: the fields are bound.
    // Flag off with 1 record: the record is passed to DelSystem.
    const std::int32_t records = RadioInfo(kCwidRecordCount, 0);
    if (chkConWaveID.Value() != 0 && records == 0) {
        // A flag without its record: shown and stored cleared.
        WithEventsHeld(bEventsOn, [this] { chkConWaveID.SetValue(0); });
        StoreCheck(kCwidSignalling, chkConWaveID);
    }
    // The box is read again because the step above may just have cleared it.
    if (chkConWaveID.Value() != 0) {
        BindCwidFields();
        if (!sstbRadwide.TabEnabled(kCwidTab)) {
            sstbRadwide.SetTabEnabled(kCwidTab, true);
        }
        if (sstbRadwide.TabCaption(kCwidTab) != "CWID Signalling") {
            sstbRadwide.SetTabCaption(kCwidTab, "C&WID Signalling");
        }
    } else {
        if (records > 0) {
            DelSystem(1, kCwidArea);
        }
        if (sstbRadwide.TabEnabled(kCwidTab)) {
            sstbRadwide.SetTabEnabled(kCwidTab, false);
        }
    }

    fraEchoGenOpt.SetVisible(true);
    fraRadGenOpt.SetVisible(false);
    fraAdvance.SetVisible(false);
    fraCWIDconfig.SetVisible(true);
    cmdScan.SetVisible(false);
    // Runs last, when the frames and the CWID tab have their final state.
    OnTabChange();
}

// Resets what depends on the operation mode. Index 0, the base station, selects the first base
// station audio mode, sets pin 10 to "Null" and writes 1 to the busy-channel bit of the modes.
// Another index selects the first repeater audio mode, sets pin 10 to "Repeater Knockdown" and
// writes 0. Earlier choices in these fields are overwritten.
void RadioWideWindow::ApplyOperationMode(int index) {
    const bool baseStation = index == 0;
    ecFraAudioMute.SetVisible(!baseStation);
    ecFraBSAudioMode.SetVisible(baseStation);
    if (baseStation) {
        SelectQuietly(ecOptBSAudioMode[0]);
        Store(kBaseStationAudioMode, ecFraBSAudioMode);
    } else {
        SelectQuietly(ecOptAuMode[0]);
        Store(kRepeaterAudioMode, ecFraAudioMute);
    }
    SelectQuietly(cbo10Function, baseStation ? kBaseStationPin10 : kRepeaterPin10);
    Store(kPin10Function, cbo10Function);
    const std::int16_t busyChannel = baseStation ? 1 : 0;
    // Modes are numbered from 1, so ModeCount itself is included. With a count of 0 nothing is
    // written.
    for (std::int32_t mode = 1; mode <= ModeCount; ++mode) {
        EncipherBit(kBusyChannelBit, static_cast<std::int16_t>(mode), kModeBits, busyChannel);
    }
}

// Index 1 forces the speaker mute off and locks its box. Another index only unlocks the box: it
// stays cleared, since the earlier setting isn't remembered.
void RadioWideWindow::OnPowerUpClick(int index) {
    if (index == 1) {
        WithEventsHeld(bEventsOn, [this] { chkIntSpkrMute.SetValue(0); });
        chkIntSpkrMute.SetEnabled(false);
        // The box's own handler was held off during the change, so the cleared value has to be
        // stored here.
        StoreCheck(kSpeakerMute, chkIntSpkrMute);
    } else {
        chkIntSpkrMute.SetEnabled(true);
    }
    Store(kPowerUpMode, ecfraPowerUp);
}

void RadioWideWindow::OnCwidClick() {
    StoreCheck(kCwidSignalling, chkConWaveID);
    const std::int16_t dump = HandleArgument(txtDump);
    if (chkConWaveID.Value() != 0) {
        const std::int16_t added = AddSystem(kCwidArea);
        // Both results mean that no record was added, and they differ only in the message. Leaving
        // early also keeps the binding code below from running without a record.
        if (added == kImageFull || added == kMaximumReached) {
            ShowStatusMessageNow(added == kImageFull ? kCodeplugFull : kAtMaximum);
            // No flag without its record.
            WithEventsHeld(bEventsOn, [this] { chkConWaveID.SetValue(0); });
            StoreCheck(kCwidSignalling, chkConWaveID);
            return;
        }
        // Both calls follow the change to the record area and precede any use of the new record's
        // fields. The delete branch repeats the pair for the same reason: the area has changed.
        AssembleInfo(dump);
        AnalysisCP(dump);
        // The order matters: defaults first, then binding, which also cuts the text to its allowed
        // characters, and storing last.
        SetDefaultCWIDFields();
        BindCwidFields();
        StoreCwidFields();
        sstbRadwide.SetTabCaption(kCwidTab, "C&WID");
        sstbRadwide.SetTabEnabled(kCwidTab, true);
        ShowStatusMessage(kAddSuccessful);
        return;
    }
    if (DelSystem(1, kCwidArea) == kMinimumReached) {
        ShowStatusMessageNow(kAtMinimum);
        return;
    }
    AssembleInfo(dump);
    AnalysisCP(dump);
    sstbRadwide.SetTabEnabled(kCwidTab, false);
    ShowStatusMessage(kDeleteSuccessful);
}

// Call this only when a CWID record exists; both callers make sure of that first.
void RadioWideWindow::BindCwidFields() {
    const struct {
        std::int16_t field;
        const toolkit::Control* control;
    } bindings[] = {
        {kCwidInterval, &ecFraCWIDRate}, {kCwidInterruptible, &chkInterrupt},
        {kCwidTone, &ecCboCWIDFreq},     {kCwidSpeaker, &ecFraCWIDLOC},
        {kCwidStrip, &chkQYStrip},       {kCwidOperation, &ecCboCWIDOp},
        {kCwidText, &ecTxtCWID},
    };
    for (const auto& binding : bindings) {
        InitCWIDFld(binding.field, binding.control->Handle());
    }
    ecTxtCWID.SetText(CleanCwidText(ecTxtCWID.Text()));
    Cache(kCwidCopy, 0);
}

void RadioWideWindow::StoreCwidFields() {
    StoreCwid(kCwidText);
    StoreCwid(kCwidOperation);
    StoreCwid(kCwidTone);
    StoreCheck(kSpeakerMute, chkIntSpkrMute);
    StoreCwid(kCwidStrip);
    StoreCwid(kCwidSpeaker);
    StoreCwid(kCwidInterval);
}

// Keeps the leading run of allowed characters and drops the rest, even if allowed characters
// follow. "AB1?CD" stops at index 3 and gives "AB1"; a text that starts with a lower-case letter
// gives an empty string.
std::string RadioWideWindow::CleanCwidText(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && IsCwidCharacter(text[end])) {
        ++end;
    }
    return std::string(text.substr(0, end));
}

// An empty box is filled with blanks before storing, so the record gets the blank text instead of
// an empty one. The store doesn't depend on bEventsOn.
void RadioWideWindow::CwidLostFocus() {
    if (ecTxtCWID.Text().empty()) {
        ecTxtCWID.SetText(kBlankCwid);
    }
    StoreCwid(kCwidText);
}

void RadioWideWindow::OnCwidKeyPress(int& key) {
    // Raised before the test and written back through the reference, so a typed 'a' is accepted
    // and appears as 'A'. A '-' fails the test and becomes 0, with a message.
    key = Upper(key);
    const bool kept = (key >= 'A' && key <= 'Z') || IsDigit(key) || key == ' ' || key == '/' ||
                      key == kBackspace || key == kCopy || key == kPaste;
    // Enter is kept: the box moves the focus on.
    if (kept || key == kEnter) {
        return;
    }
    key = 0;
    ShowStatusMessageNow(kInvalidKey);
}

}  // namespace veskar
