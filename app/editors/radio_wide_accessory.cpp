// The external accessory tab: the accessory configuration, the audio options and the pin table.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

#include "editors/box_value.h"
#include "editors/events_held.h"
#include "editors/radio_wide_window.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/geometry.h"

namespace veskar {
namespace {

// Radio-wide field identifiers of the tab.
namespace rw {
// The numbers from here on go to Bind and Store together with the control that shows the field, so
// both calls must name the same pair or a value would be read from one field and written to
// another.
constexpr std::int16_t kAccExternal = 24;
constexpr std::int16_t kRxAudio = 25;
constexpr std::int16_t kExtMic = 26;
constexpr std::int16_t kAccCustom = 27;
constexpr std::int16_t kPowerDelay = 28;
constexpr std::int16_t kTxFlatAudio = 29;
constexpr std::int16_t kPin04Function = 30;
constexpr std::int16_t kPin06Function = 31;
constexpr std::int16_t kPin09Function = 32;
constexpr std::int16_t kPin08Function = 33;
constexpr std::int16_t kPin12Function = 34;
constexpr std::int16_t kPin14Function = 35;
constexpr std::int16_t kPin08Direction = 36;
constexpr std::int16_t kPin12Direction = 37;
constexpr std::int16_t kPin14Direction = 38;
constexpr std::int16_t kPin10Function = 87;
constexpr std::int16_t kPagePttTxAudio = 106;
constexpr std::int16_t kRxAudioMute = 165;
}  // namespace rw

// Debounce fields of cboDebounce(0..5) and active-level fields of cboActLevel(0..6).
constexpr std::array<std::int16_t, 6> kDebounceFields = {39, 41, 40, 42, 43, 89};
// Indexed by control, not sorted by field: cboActLevel[2] goes with field 47 and cboActLevel[3]
// with field 46. Sorting the list would exchange the fields of two boxes.
constexpr std::array<std::int16_t, 7> kLevelFields = {44, 45, 47, 46, 48, 49, 90};
// The debounce fields of pins 08, 12 and 14, the pins that take channel steering.
constexpr std::array<std::int16_t, 3> kSteeredDebounceFields = {41, 42, 43};

constexpr std::int16_t kTabIndex = 1;
constexpr int kRowStep = 360;

constexpr std::int16_t kValidRange = 80;
constexpr float kLowestDelay = 0.1F;
constexpr float kHighestDelay = 4.2F;
// The delay in tenths of a second.
constexpr long kLowestTenths = 1;
// These two limits are kLowestDelay and kHighestDelay times ten. The spin button counts with them
// and the typed text is checked against the float pair, so both pairs must change together.
constexpr long kHighestTenths = 42;

// Engine list texts the rules compare with.
namespace entry {
constexpr std::string_view kNull = "Null";
constexpr std::string_view kInput = "Input";
constexpr std::string_view kOutput = "Output";
constexpr std::string_view kOn = "On";
constexpr std::string_view kOff = "Off";
constexpr std::string_view kPagePtt = "Page PTT";
constexpr std::string_view kYes = "Yes";
// Compared as a prefix in CheckPinFunction, so any longer entry that begins with these words
// counts too; the other texts must match an entry in full.
constexpr std::string_view kChannelSteering = "Channel steering";
}  // namespace entry

// Builds the text from whole tenths, so it has exactly one decimal and a point as separator: 42
// gives "4.2" and 5 gives "0.5". Expects a value of zero or more, because the remainder of a
// negative number would carry its own minus sign.
std::string TenthsText(long tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// A pin with a choice of function: 04, 06, 08, 09, 12, 14 (the order of sPinFunctionText).
struct FunctionPin {
    toolkit::ComboBox* function;
    // The control whose text tells "Input" or "Output": a text box on pins 04, 06 and 09, and the
    // same combo box as directionChoice on pins 08, 12 and 14.
    const toolkit::Control* direction;
    toolkit::ComboBox* directionChoice;  // pins 08, 12, 14
    std::int16_t functionField;
    std::int16_t debounceField;  // 0: none (pin 04)
    std::int16_t directionField;
    toolkit::ComboBox* debounce;  // pin 04: none
};

// Returns pointers to the window's own controls, so the result may be copied into event handlers
// that live as long as the window. The position in the array is also the index into
// sPinFunctionText, and each debounceField must be the kDebounceFields entry of the box in
// debounce.
std::array<FunctionPin, 6> FunctionPins(RadioWideWindow& w) {
    return {{
        {&w.cbo4Function, &w.txt4Direction, nullptr, rw::kPin04Function, 0, 0, nullptr},
        {&w.cbo6Function, &w.txt6Direction, nullptr, rw::kPin06Function, 39, 0, &w.cboDebounce[0]},
        {&w.cbo8Function, &w.cbo8Direction, &w.cbo8Direction, rw::kPin08Function, 41,
         rw::kPin08Direction, &w.cboDebounce[1]},
        {&w.cbo9Function, &w.txt9Direction, nullptr, rw::kPin09Function, 40, 0, &w.cboDebounce[2]},
        {&w.cbo12Function, &w.cbo12Direction, &w.cbo12Direction, rw::kPin12Function, 42,
         rw::kPin12Direction, &w.cboDebounce[3]},
        {&w.cbo14Function, &w.cbo14Direction, &w.cbo14Direction, rw::kPin14Function, 43,
         rw::kPin14Direction, &w.cboDebounce[4]},
    }};
}

}  // namespace

void RadioWideWindow::ConnectAccessoryRules() {
    cboAccExternal.Click.Connect([this] {
        // The engine applies the configuration's preset to the pins: the table shows it again.
        if (bEventsOn && cboAccExternal.Text() != cboAccExternal.TextBeforeChoice()) {
            // The new configuration is stored before the pins are bound, since the bind has to
            // show what the engine made of it.
            Store(rw::kAccExternal, cboAccExternal);
            BindAccessoryPins();
        }
    });
    // With whileBound set, a Click stores while bEventsOn is true; the entries with false store
    // whatever bEventsOn says. The table is local, so the handlers below capture their row by
    // copy.
    const struct {
        toolkit::ComboBox* combo;
        std::int16_t field;
        bool whileBound;
    } stores[] = {
        {&cboRxAudio, rw::kRxAudio, true},
        {&cboRXAudioMute, rw::kRxAudioMute, true},
        {&cboExtMic, rw::kExtMic, true},
        {&cboTxFlatAudioInp, rw::kTxFlatAudio, true},
        {&cboPagePttTxAud, rw::kPagePttTxAudio, false},
        {&cbo10Function, rw::kPin10Function, false},
    };
    for (const auto& store : stores) {
        store.combo->Click.Connect([this, store] {
            if (bEventsOn || !store.whileBound) {
                Store(store.field, *store.combo);
            }
        });
    }

    const std::array<FunctionPin, 6> pins = FunctionPins(*this);
    for (std::size_t p = 0; p < pins.size(); ++p) {
        const FunctionPin pin = pins[p];
        pin.function->DropDown.Connect(
            [this, p, pin] { sPinFunctionText[p] = pin.function->Text(); });
        // Captures the whole array by value because the rule compares this pin with the other five
        // after this method has returned.
        pin.function->Click.Connect([this, p, pins] {
            if (!bEventsOn) {
                return;
            }
            const FunctionPin& own = pins[p];
            // One of the six pins is skipped, so exactly five slots are filled: for p = 1 (pin 06)
            // they hold pins 04, 08, 09, 12 and 14.
            std::array<toolkit::ComboBox*, 5> others{};
            std::size_t o = 0;
            for (std::size_t q = 0; q < pins.size(); ++q) {
                if (q != p) {
                    others[o++] = pins[q].function;
                }
            }
            // Taken again at the Click, so the comparison also works for a choice made without
            // dropping the list down first.
            sPinFunctionText[p] = own.function->TextBeforeChoice();
            CheckPinFunction(*own.function, others, sPinFunctionText[p], *own.direction,
                             own.functionField, own.debounceField);
        });
        if (pin.directionChoice == nullptr) {
            continue;
        }
        toolkit::ComboBox& direction = *pin.directionChoice;
        // The engine shows the pin's function from the other list when the direction changes.
        direction.DropDown.Connect([this, p, pin] { sPinFunctionText[p] = pin.function->Text(); });
        direction.Click.Connect([this, pin] {
            if (!bEventsOn) {
                return;
            }
            toolkit::ComboBox& choice = *pin.directionChoice;
            // An output pin keeps no debounce: a box that reads "On" is turned off and stored
            // before the direction itself. The pointer needs no null test, since the pins with a
            // direction choice, 08, 12 and 14, have a debounce box.
            if (choice.Text() == entry::kOutput && pin.debounce->Text() == entry::kOn) {
                pin.debounce->SetText(entry::kOff);
                Store(pin.debounceField, *pin.debounce);
            }
            // Choosing the direction already shown neither marks the configuration as custom nor
            // stores the direction.
            if (choice.Text() != choice.TextBeforeChoice()) {
                MarkAccessoryCustom();
                Store(pin.directionField, choice);
            }
        });
    }

    // Shared by the debounce and active-level boxes, which have no rule beyond storing a real
    // change. The box is held by reference and belongs to the window, so the handler can use it
    // after this method returns.
    const auto changeStores = [this](toolkit::ComboBox& combo, std::int16_t field) {
        combo.Click.Connect([this, &combo, field] {
            if (bEventsOn && combo.Text() != combo.TextBeforeChoice()) {
                MarkAccessoryCustom();
                Store(field, combo);
            }
        });
    };
    for (std::size_t i = 0; i < cboDebounce.size(); ++i) {
        changeStores(cboDebounce[i], kDebounceFields[i]);
    }
    for (std::size_t i = 0; i < cboActLevel.size(); ++i) {
        changeStores(cboActLevel[i], kLevelFields[i]);
    }

    // On entry the text is remembered, on leaving it is checked and stored. sTextOnEntry is shared
    // with the other text boxes and the protocol list, so it holds the fallback of one control at
    // a time.
    leaveCommit_.Track(
        TxtPowerDelay, [this] { sTextOnEntry = TxtPowerDelay.Text(); },
        [this] { PowerDelayLostFocus(); });
    TxtPowerDelay.KeyPress.Connect([this](int& key) {
        if (key != '\r') {
            FilterDecimalKey(key, TxtPowerDelay.Text());
        }
    });
    SpnPowerDelay.SpinUp.Connect([this] { OnPowerDelaySpin(true); });
    SpnPowerDelay.SpinDown.Connect([this] { OnPowerDelaySpin(false); });
}

// Lays out the tab for the kind of radio, then fills it. AccessoryRowShift must be set before the
// call; BindMobileOptions sets it to 0 for mobiles.
void RadioWideWindow::ArrangeAccessoryTab() {
    sstbRadwide.SetTabCaption(kTabIndex, "External &Accessories");
    sstbRadwide.SetTabEnabled(kTabIndex, true);

    // Pin 12's row takes pin 10's place moved by the shift, pin 14's the row below it: on a
    // mobile the table has no gap where pin 10 would be.
    const std::array<const toolkit::Control*, 5> pin10 = {
        &lblPins[6], &cbo10Function, &txt10Direction, &cboDebounce[5], &cboActLevel[6]};
    const std::array<std::array<toolkit::Control*, 5>, 2> moved = {{
        {&lblPins[4], &cbo12Function, &cbo12Direction, &cboDebounce[3], &cboActLevel[4]},
        {&lblPins[5], &cbo14Function, &cbo14Direction, &cboDebounce[4], &cboActLevel[5]},
    }};
    for (std::size_t row = 0; row < moved.size(); ++row) {
        for (std::size_t column = 0; column < pin10.size(); ++column) {
            // The position is worked out from pin 10's controls, which this loop does not move, so
            // repeating it at each activation gives the same layout. With pin 10 at 3000 and no
            // shift, pin 12 lands at 3000 and pin 14 at 3360.
            toolkit::SetTop(*moved[row][column], toolkit::Top(*pin10[column]) + AccessoryRowShift +
                                                     static_cast<int>(row) * kRowStep);
        }
    }

    ShowRepeaterAccessoryRows(bRepeater);
    BindAccessoryPins();
}

// On a radio that is no repeater this hides pin 10's row, which would otherwise lie under the row
// of pin 12 when the shift is 0.
void RadioWideWindow::ShowRepeaterAccessoryRows(bool show) {
    for (toolkit::Control* const control : std::initializer_list<toolkit::Control*>{
             &lblRXAudioMute, &cboRXAudioMute, &lblPagePttTxAud, &cboPagePttTxAud, &fraCWIDconfig,
             &lblPins[6], &cbo10Function, &txt10Direction, &cboDebounce[5], &cboActLevel[6]}) {
        control->SetVisible(show);
    }
}

// Used both when the tab is arranged and after a new accessory configuration. In the second case
// bEventsOn is true on entry, is held off during the binds and comes back true when held goes out
// of scope.
void RadioWideWindow::BindAccessoryPins() {
    // What the engine shows while binding stores nothing. The events come back as they were:
    // at activation the window turns them on once everything is bound.
    const EventsHeld held{bEventsOn};
    // The directions stand before the functions because the list a pin's function is shown from
    // depends on its direction; binding a function first could show it from the wrong list.
    const struct {
        std::int16_t field;
        const toolkit::Control* control;
    } bindings[] = {
        {rw::kAccExternal, &cboAccExternal},
        {rw::kRxAudio, &cboRxAudio},
        {rw::kExtMic, &cboExtMic},
        {rw::kPowerDelay, &TxtPowerDelay},
        {rw::kTxFlatAudio, &cboTxFlatAudioInp},
        {kDebounceFields[0], &cboDebounce[0]},
        {kDebounceFields[1], &cboDebounce[1]},
        {kDebounceFields[2], &cboDebounce[2]},
        {kDebounceFields[3], &cboDebounce[3]},
        {kDebounceFields[4], &cboDebounce[4]},
        {rw::kPin08Direction, &cbo8Direction},
        {rw::kPin12Direction, &cbo12Direction},
        {rw::kPin14Direction, &cbo14Direction},
        {kLevelFields[0], &cboActLevel[0]},
        {kLevelFields[1], &cboActLevel[1]},
        {kLevelFields[2], &cboActLevel[2]},
        {kLevelFields[3], &cboActLevel[3]},
        {kLevelFields[4], &cboActLevel[4]},
        {kLevelFields[5], &cboActLevel[5]},
        {rw::kPin04Function, &cbo4Function},
        {rw::kPin06Function, &cbo6Function},
        {rw::kPin08Function, &cbo8Function},
        {rw::kPin09Function, &cbo9Function},
        {rw::kPin12Function, &cbo12Function},
        {rw::kPin14Function, &cbo14Function},
    };
    for (const auto& binding : bindings) {
        Bind(binding.field, *binding.control);
        if (binding.field == rw::kPowerDelay) {
            // The text is rewritten with one decimal, so a delay shown as "2" becomes "2.0". Text
            // that is no number is left as it is.
            if (const std::optional<double> value = BoxValue(TxtPowerDelay.Text())) {
                TxtPowerDelay.SetText(TenthsText(std::lround(*value * 10)));
            }
        }
    }
    // These fields belong to the rows ShowRepeaterAccessoryRows shows for repeaters; on a mobile
    // their controls are hidden and stay unbound.
    if (bRepeater) {
        Bind(rw::kRxAudioMute, cboRXAudioMute);
        Bind(rw::kPagePttTxAudio, cboPagePttTxAud);
        Bind(kDebounceFields[5], cboDebounce[5]);
        Bind(kLevelFields[6], cboActLevel[6]);
        Bind(rw::kPin10Function, cbo10Function);
    }
    Bind(rw::kAccCustom, txtAccCustom);
}

// Applies the rules of a newly chosen pin function in order: mark the configuration custom, put
// back a function already taken, set the debounce that the resulting function needs, then store.
// The caller passes the text before the choice as remembered and a debounceField of 0 for a pin
// without debounce.
void RadioWideWindow::CheckPinFunction(toolkit::ComboBox& function,
                                       const std::array<toolkit::ComboBox*, 5>& others,
                                       const std::string& remembered,
                                       const toolkit::Control& direction,
                                       std::int16_t functionField, std::int16_t debounceField) {
    if (function.Text() == remembered) {
        return;
    }
    MarkAccessoryCustom();

    // Two input pins never share a function other than "Null"; output pins may.
    const std::string chosen = function.Text();
    // Any other pin with the same text counts here, whatever its own direction; the direction of
    // the pin being changed is tested below.
    const bool taken = std::any_of(others.begin(), others.end(),
                                   [&](const toolkit::ComboBox* o) { return o->Text() == chosen; });
    if (direction.Text() == entry::kInput && chosen != entry::kNull && taken) {
        // The earlier function may be missing from the current list; the first entry is then
        // selected, so the box never keeps the refused choice.
        const std::int16_t at = FindListItem(remembered, function);
        function.SetSelection(at >= 0 ? at : 0);
    }

    const auto* const debounceAt =
        std::find(kDebounceFields.begin(), kDebounceFields.end(), debounceField);
    // The position in kDebounceFields is the index of the box: field 42 stands at position 3 and
    // gives cboDebounce[3]. Field 0 (pin 04) gives a null pointer and skips the debounce rules.
    toolkit::ComboBox* const debounce =
        debounceField != 0 && debounceAt != kDebounceFields.end()
            ? &cboDebounce[static_cast<std::size_t>(debounceAt - kDebounceFields.begin())]
            : nullptr;
    const bool steered = std::find(kSteeredDebounceFields.begin(), kSteeredDebounceFields.end(),
                                   debounceField) != kSteeredDebounceFields.end();
    // Read again because the choice may have been put back above; the debounce rules must follow
    // the function the pin now has, not the refused one.
    const std::string shown = function.Text();
    if (debounce != nullptr) {
        if (shown == entry::kPagePtt) {
            // "Page PTT" turns debounce on but leaves the box usable, while channel steering below
            // also locks it.
            debounce->SetText(entry::kOn);
            Store(debounceField, *debounce);
        } else if (steered &&
                   shown.compare(0, entry::kChannelSteering.size(), entry::kChannelSteering) == 0) {
            debounce->SetText(entry::kOn);
            debounce->SetEnabled(false);
            Store(debounceField, *debounce);
        }
    }
    // Stores the function the box ends up with, which after a refusal is the earlier one or the
    // first entry.
    Store(functionField, function);
}

// Called for each change to a single pin, so the codeplug records that the table no longer is a
// plain preset. Choosing a configuration in cboAccExternal does not come through here.
void RadioWideWindow::MarkAccessoryCustom() {
    txtAccCustom.SetText(entry::kYes);
    Store(rw::kAccCustom, txtAccCustom);
}

// Ends with a stored value on each path: accepted text is rounded to tenths ("1.26" becomes
// "1.3"), and unreadable or out-of-range text gives way to the text from entry.
void RadioWideWindow::PowerDelayLostFocus() {
    const std::optional<double> value = BoxValue(TxtPowerDelay.Text());
    if (!value) {
        ShowStatusRange(kValidRange, kLowestDelay, kHighestDelay);
        TxtPowerDelay.SetText(sTextOnEntry);
    } else if (CheckSingleRange(static_cast<float>(*value), kLowestDelay, kHighestDelay)) {
        TxtPowerDelay.SetText(TenthsText(std::lround(*value * 10)));
        ClearStatusMessage();
    } else {
        TxtPowerDelay.SetText(sTextOnEntry);
    }
    // The committed text becomes the new fallback, so a later bad entry or spin goes back to it
    // and not to an older one.
    sTextOnEntry = TxtPowerDelay.Text();
    Store(rw::kPowerDelay, TxtPowerDelay);
}

// Steps by a tenth and wraps at the ends: up from 4.2 gives 0.1, down from 0.1 gives 4.2. A value
// beyond a limit wraps as well, so 9.0 spun up also gives 0.1.
void RadioWideWindow::OnPowerDelaySpin(bool up) {
    std::optional<double> value = BoxValue(TxtPowerDelay.Text());
    if (!value) {
        ShowStatusRange(kValidRange, kLowestDelay, kHighestDelay);
        TxtPowerDelay.SetText(sTextOnEntry);
        // The spin goes on from the remembered text; if that is no number either, nothing is
        // stepped or stored.
        value = BoxValue(sTextOnEntry);
        if (!value) {
            return;
        }
    }
    // Counting in whole tenths keeps the limit tests exact; adding 0.1 to a double again and again
    // would drift away from 4.2.
    long tenths = std::lround(*value * 10);
    if (up) {
        tenths = tenths >= kHighestTenths ? kLowestTenths : tenths + 1;
    } else {
        tenths = tenths <= kLowestTenths ? kHighestTenths : tenths - 1;
    }
    TxtPowerDelay.SetText(TenthsText(tenths));
    sTextOnEntry = TxtPowerDelay.Text();
    Store(rw::kPowerDelay, TxtPowerDelay);
}

}  // namespace veskar
