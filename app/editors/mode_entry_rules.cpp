// The entry rules of the Mode window: the simple stores, Enter and the list-only key filters,
// the enabling routines and rules the other topics share, and the commit of a pending edit.
#include <initializer_list>
#include <string_view>
#include <utility>

#include "editors/events_held.h"
#include "editors/mode_entry_keys.h"
#include "editors/mode_window.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"

namespace veskar {

using namespace mode_field;
using entry_keys::kBackspace;
using entry_keys::kEnter;

void ModeWindow::ConnectEntryRules() {
    ConnectStoreRules();
    ConnectFrequencyRules();
    ConnectSquelchRules();
    ConnectDisplayRules();
    ConnectRepeaterRules();
}

void ModeWindow::ConnectStoreRules() {
    // Check boxes storing their own field on Click.
    for (const auto& [box, field] :
         {std::pair{&chkBusyChan, kBusyChannel}, std::pair{&chkCompanding, kCompanding},
          std::pair{&chkDyAudioLevel, kDynamicAudio}, std::pair{&chkSimpleSelcall, kSimpleSelcall},
          std::pair{&chkTXInhibit, kTxInhibit}, std::pair{&chkVOX, kVox}}) {
        box->Click.Connect([this, box, field] {
            if (bEventsOn) {
                Store(field, *box);
            }
        });
    }
    optPwr.Click.Connect([this](int) {
        if (bEventsOn) {
            Store(kPower, fraPower);
        }
    });
    optRXFESelect.Click.Connect([this](int) {
        if (bEventsOn) {
            Store(kFrontEnd, fraRXFESelect);
        }
    });
    // Local or distance: stored on the mouse release, and on a choice by keyboard.
    optLocDX.Click.Connect([this](int) {
        if (bEventsOn) {
            Store(kLocalDistance, fraLocDist);
        }
    });
    for (const int index : optLocDX.Indices()) {
        optLocDX[index].MouseUp.Connect(
            [this](int, int, int, int) { Store(kLocalDistance, fraLocDist); });
    }

    // System references: stored on Click; the list is rebuilt whenever the combo gets the focus.
    for (const auto& [combo, field] :
         {std::pair{&cboPhoneSysNum, kPhoneSystem}, std::pair{&cboSigSysNum[0], kSignallingSystem},
          std::pair{&cboSigSysNum[1], kGenericSystem}}) {
        combo->Click.Connect([this, combo, field] {
            if (bEventsOn) {
                Store(field, *combo);
            }
        });
        combo->GotFocus.Connect([this, combo, field] { Rebind(field, *combo); });
    }

    // Enter moves the focus on.
    for (toolkit::CheckBox* const box :
         {&chkBusyChan, &chkCompanding, &chkDyAudioLevel, &chkRSSI, &chkSimpleSelcall, &chkVOX}) {
        box->SetEnterMovesFocus(true);
    }
    for (const toolkit::ControlArray<toolkit::OptionButton>* const options :
         {&optChanSp0, &optLCD, &optPwr, &optChanType}) {
        for (const int index : options->Indices()) {
            (*options)[index].SetEnterMovesFocus(true);
        }
    }
    for (toolkit::ComboBox* const combo :
         {&cboSquelchType[0], &cboSquelchType[1], &cboSquelchCode[0], &cboSquelchCode[1],
          &cboSigSysNum[0], &cboSigSysNum[1], &cboPhoneSysNum, &cboAlias, &cboBatterySaver}) {
        combo->SetEnterMovesFocus(true);
    }
    for (toolkit::TextBox& box : txtFreq) {
        box.SetEnterMovesFocus(true);
    }

    // Combos chosen from their list: typing is refused.
    for (toolkit::ComboBox* const combo : {&cboBatterySaver, &cboPhoneSysNum}) {
        combo->KeyPress.Connect([](int& key) {
            if (key != kEnter) {
                key = 0;
            }
        });
    }
    for (toolkit::ComboBox& combo : cboSigSysNum) {
        combo.KeyPress.Connect([](int& key) {
            if (key != kEnter && key != kBackspace) {
                key = 0;
            }
        });
    }
}

void ModeWindow::EnableTransmitControls(bool enable) {
    for (toolkit::Control* const control : std::initializer_list<toolkit::Control*>{
             &lblSquelchType[1], &cboSquelchType[1], &lblSquelchCode[1], &cboSquelchCode[1],
             &lblSigSysNum[1], &cboSigSysNum[1], &fraPhoneSigSys, &cboPhoneSysNum, &lblPhoneSys}) {
        control->SetEnabled(enable);
    }
}

void ModeWindow::ShowChannelControls(bool show) {
    for (toolkit::Control* const control :
         std::initializer_list<toolkit::Control*>{&fraRX, &fraTX, &chkRSSI, &cboBatterySaver,
                                                  &lblBatterySaver, &fraBCLXSC, &fraChanSp}) {
        control->SetVisible(show);
    }
    fraLCDDisp.SetVisible(show && bPortable0D);
    // A portable of at most 2 modes has no phone-system frame (its place goes to fraBCLXSC).
    fraPhoneSigSys.SetVisible(show && !(bPortable && RadioInfo(12, 1) <= 2));
    cmdScan.SetVisible(!show);
}

void ModeWindow::ApplyTxInhibitRule(bool clearing) {
    // A transmit box the "B" key left ("BBlank") is read as blank: the rule runs as it is left.
    const bool disable = (cboBatterySaver.Text() != entry_texts::kOff ||
                          entry_texts::IsBlankTransmit(txtFreq[1].Text())) &&
                         cboSquelchType[0].Text() == entry_texts::kCarrier;
    chkTXInhibit.SetEnabled(!disable);
    if (disable && clearing) {
        chkTXInhibit.SetValue(0);
        Store(kTxInhibit, chkTXInhibit);
    }
}

void ModeWindow::ApplyBusyChannelRule(bool clearing) {
    const bool disable = cboBatterySaver.Text() != entry_texts::kOff &&
                         cboSquelchType[0].Text() != entry_texts::kCarrier;
    chkBusyChan.SetEnabled(!disable);
    if (disable && clearing) {
        chkBusyChan.SetValue(0);
        Store(kBusyChannel, chkBusyChan);
    }
}

void ModeWindow::SelectQuietly(toolkit::OptionButton& option) {
    const EventsHeld held{bEventsOn};
    option.SetValue(true);
}

// Pending edits. Menus and closing move no focus, so a typed entry would otherwise stay in its
// box uncommitted; the LostFocus that comes later finds it committed and stores nothing more.

void ModeWindow::TrackCommitOnLeave(toolkit::Control& control) {
    control.LostFocus.Connect([this, &control] { OnCommittingLostFocus(control); });
}

void ModeWindow::OnCommittingGotFocus(const toolkit::Control& control) {
    pendingFocus_ = &control;
    committedFocus_ = nullptr;
}

bool ModeWindow::CommittedUnchanged(const toolkit::Control& control) const {
    return committedFocus_ == &control && control.Text() == committedText_;
}

void ModeWindow::OnCommittingLostFocus(const toolkit::Control& control) {
    const bool committed = CommittedUnchanged(control);
    if (pendingFocus_ == &control) {
        pendingFocus_ = nullptr;
    }
    committedFocus_ = nullptr;
    if (!committed) {
        RunLeaveLogic(control);
    }
}

bool ModeWindow::RunLeaveLogic(const toolkit::Control& control) {
    for (int side = 0; side < 2; ++side) {
        if (&control == &txtFreq[side]) {
            return FrequencyLostFocus(side);
        }
        if (&control == &cboSquelchCode[side]) {
            SquelchCodeLostFocus(side);
            return true;
        }
    }
    if (&control == &txtTot) {
        return TimeOutLostFocus();
    }
    if (&control == &txtChanAlias) {
        LedAliasLostFocus();
    } else if (&control == &cboAlias) {
        CommitAlias();
    }
    return true;
}

const toolkit::Control* ModeWindow::TypedFieldControl() const {
    switch (nLastTypedField) {
        case kRxFrequency:
            return &txtFreq[0];
        case kTxFrequency:
            return &txtFreq[1];
        case kAlias:
            return &cboAlias;
        case kLedAlias:
            return &txtChanAlias;
        case kTimeOut:
            return &txtTot;
        default:
            return nullptr;
    }
}

bool ModeWindow::CommitPendingEdit() {
    // The control that has the focus; one that took it without an event is known only by
    // the field typed into.
    const toolkit::Control* const control =
        pendingFocus_ != nullptr ? pendingFocus_ : TypedFieldControl();
    pendingFocus_ = nullptr;
    bool accepted = true;
    if (control != nullptr) {
        accepted = RunLeaveLogic(*control);
        committedFocus_ = control;
        committedText_ = control->Text();
    }
    if (control != &cboAlias) {
        CommitAlias();
    }
    return accepted;
}

}  // namespace veskar
