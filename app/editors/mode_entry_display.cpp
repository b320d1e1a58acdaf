// The Mode window's display choice and alias (mobile and portable) and the portable's scan or
// conventional channel type.
#include <initializer_list>
#include <string>

#include "editors/events_held.h"
#include "editors/mode_entry_keys.h"
#include "editors/mode_window.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/geometry.h"

namespace veskar {
namespace {

using namespace entry_keys;
using namespace mode_field;

constexpr std::int16_t kModeKind = 3;  // the alias calls' kind for a mode
constexpr int kModeNumberShown = 0;    // optLCD(0) "Mode #"
constexpr int kScanType = 0;           // optChanType(0) "Scan"
constexpr int kConventionalType = 1;   // optChanType(1) "Conventional"
constexpr int kNoConventional = -1;
constexpr std::int32_t kNoScanMode = 0;
constexpr std::int32_t kScanByOptionButton = 255;
constexpr int kWarningFlags = 256;

}  // namespace

void ModeWindow::ConnectDisplayRules() {
    optLCD.Click.Connect([this](int index) {
        if (bEventsOn) {
            OnDisplayChoiceClick(index);
        }
    });
    cboAlias.KeyPress.Connect([this](int& key) { OnAliasKeyPress(key); });
    cboAlias.Click.Connect([this] {
        if (bEventsOn) {
            ChooseAlias();
        }
    });
    cboAlias.GotFocus.Connect([this] {
        OnCommittingGotFocus(cboAlias);
        Rebind(kAlias, cboAlias);
    });
    TrackCommitOnLeave(cboAlias);
    fraLCDDisp.MouseMove.Connect([this](int, int, int, int) {
        if (!cboAlias.Text().empty()) {
            CommitAlias();
        }
    });
    optChanType.Click.Connect([this](int index) {
        if (bEventsOn) {
            OnChannelTypeClick(index);
        }
    });
}

void ModeWindow::OnDisplayChoiceClick(int index) {
    Store(kDisplayChoice, fraLCDDisp);
    if (index == kModeNumberShown) {
        cboAlias.SetVisible(false);
        DelAliasInput(kModeKind, cboAlias.Handle(), nCurMode);
    } else {
        cboAlias.SetVisible(true);
        cboAlias.SetFocus();  // nothing happens when it cannot take the focus
    }
}

void ModeWindow::OnAliasKeyPress(int& key) {
    bAliasTyped = true;
    nLastTypedField = kAlias;
    key = Upper(key);
    const bool accepted = (key >= ' ' && key <= 'z') || key == kBackspace || key == kCopy ||
                          key == kPaste || key == kEnter;
    if (!accepted) {
        key = 0;
        return;
    }
    // The alias entry length: 8 characters on a mobile, 6 on a portable.
    if (key != kBackspace && static_cast<std::int32_t>(cboAlias.Text().size()) >= RadioInfo(7, 1)) {
        key = 0;
    }
}

void ModeWindow::ChooseAlias() {
    bAliasTyped = false;
    if (cboAlias.Text().empty()) {
        // "Mode #" is selected first: the Click logic stores the choice the frame shows.
        SelectQuietly(optLCD[kModeNumberShown]);
        OnDisplayChoiceClick(kModeNumberShown);
        return;
    }
    DirectAliasInput(kModeKind, cboAlias.Handle(), nCurMode);
    Rebind(kAlias, cboAlias);
    // An alias that could not be created leaves the mode showing its number.
    {
        const EventsHeld held{bEventsOn};
        Rebind(kDisplayChoice, fraLCDDisp);
    }
    if (optLCD[kModeNumberShown].Value()) {
        cboAlias.SetVisible(false);
    }
}

void ModeWindow::CommitAlias() {
    if (toolkit::ShownInWindow(cboAlias) && (bAliasTyped || cboAlias.Text().empty())) {
        ChooseAlias();
    }
    nLastTypedField = 0;
}

void ModeWindow::ApplyPortableChannelType(bool isScan) {
    if (isScan) {
        fraChanType.SetVisible(true);
        SelectQuietly(optChanType[kScanType]);
        ShowChannelControls(false);
        return;
    }
    SelectQuietly(optChanType[kConventionalType]);
    ShowChannelControls(true);
    if (RadioInfo(12, 1) > 2) {
        fraChanType.SetVisible(true);
        fraPhoneSigSys.SetVisible(true);
    } else {
        fraChanType.SetVisible(false);
        for (int side = 0; side < 2; ++side) {
            lblSigSysNum[side].SetVisible(false);
            cboSigSysNum[side].SetVisible(false);
        }
        // The busy-channel frame takes the place of the phone-system frame.
        const int top = toolkit::Top(fraPhoneSigSys);
        if (toolkit::Top(fraBCLXSC) != top) {
            toolkit::SetTop(fraBCLXSC, top);
        }
    }
    if (!bPortable0E) {
        fraLCDDisp.SetVisible(true);
    }
    for (toolkit::Control* const control :
         std::initializer_list<toolkit::Control*>{&chkRSSI, &cboBatterySaver, &lblBatterySaver}) {
        control->SetVisible(true);
    }
    ApplyTxInhibitRule(false);
    ApplyBusyChannelRule(false);
}

void ModeWindow::OnChannelTypeClick(int index) {
    if (index == kScanType) {
        ChooseScanChannel();
    } else if (index == kConventionalType && txtFreq[0].Text() == entry_texts::kScan) {
        ChooseConventionalChannel();
    }
}

void ModeWindow::ChooseScanChannel() {
    const std::int32_t scanMode = RadioInfo(2, 1) > 1 ? RadioInfo(8, 1) : kNoConventional;
    if (scanMode == kNoScanMode || scanMode == nCurMode) {
        RadioInfo(9, nCurMode);
        txtFreq[0].SetText(entry_texts::kScan);
        Store(kRxFrequency, txtFreq[0]);
        // The scan mode receives on carrier squelch: the receive type is stored as the box
        // now shows it (storing the transmit type here would clear the transmit code).
        cboSquelchType[0].SetText(entry_texts::kCarrier);
        Store(kRxSquelchType, cboSquelchType[0]);
        txtFreq[1].SetText(entry_texts::kBlank);
        optLCD[kModeNumberShown].SetValue(true);  // its Click stores 33 and releases the alias
        cboBatterySaver.SetText(entry_texts::kOff);
        Store(kBatterySaver, cboBatterySaver);
        ShowChannelControls(false);
        return;
    }
    if (scanMode == kNoConventional) {
        ShowMessageBox("Conventional channel not exist.", "You must have one CONVENTIONAL channel.",
                       " ", " ", kWarningFlags, kWarningTitle);
    } else if (scanMode == kScanByOptionButton) {
        ShowMessageBox("Scan already exist ",
                       "You must deactivate scan from Radio-Wide Option Button.", " ", " ",
                       kWarningFlags, kWarningTitle);
    } else {
        const std::string number = std::to_string(scanMode);
        ShowMessageBox("Scan : Channel " + number, "You must delete scan channel " + number + ".",
                       " ", " ", kWarningFlags, kWarningTitle);
    }
    SelectQuietly(optChanType[kConventionalType]);
}

void ModeWindow::ChooseConventionalChannel() {
    RadioInfo(10, nCurMode);
    LoadModeControls();
    ShowChannelControls(true);
    // The band's lower limit in whole megahertz: "444 - 474 MHz" gives "444.00000".
    const std::string frequency = sFrequencyRange.substr(0, 3) + ".00000";
    txtFreq[0].SetText(frequency);
    txtFreq[1].SetText(frequency);
    Store(kRxFrequency, txtFreq[0]);
    Store(kTxFrequency, txtFreq[1]);
}

}  // namespace veskar
