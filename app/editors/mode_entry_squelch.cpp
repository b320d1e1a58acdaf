// The Mode window's squelch rules (the transmit side follows the receive side), the mouse moves
// that commit them, and the battery saver, channel spacing and automatic power boxes.
#include <string>

#include "editors/mode_entry_keys.h"
#include "editors/mode_window.h"
#include "shell/message_box.h"

namespace veskar {
namespace {

using namespace entry_keys;
using namespace mode_field;

constexpr std::int16_t TypeField(int side) {
    return side == 0 ? kRxSquelchType : kTxSquelchType;
}
constexpr std::int16_t CodeField(int side) {
    return side == 0 ? kRxSquelchCode : kTxSquelchCode;
}

}  // namespace

void ModeWindow::ConnectSquelchRules() {
    for (int side = 0; side < 2; ++side) {
        cboSquelchType[side].Click.Connect([this, side] {
            if (bEventsOn) {
                OnSquelchTypeClick(side);
            }
        });
        // Chosen from the list only.
        cboSquelchType[side].KeyPress.Connect([](int& key) {
            if (key != kEnter && key != kBackspace && key != kCopy && key != kPaste) {
                key = 0;
            }
        });
        toolkit::ComboBox& code = cboSquelchCode[side];
        code.KeyPress.Connect([this, side](int& key) { OnSquelchCodeKeyPress(side, key); });
        code.Click.Connect([this, side] {
            if (bEventsOn) {
                SquelchCodeLostFocus(side);
            }
        });
        code.GotFocus.Connect([this, &code] { OnCommittingGotFocus(code); });
        TrackCommitOnLeave(code);
    }
    fraRX.MouseMove.Connect([this](int, int, int, int) { OnReceiveFrameMouseMove(); });
    fraTX.MouseMove.Connect([this](int, int, int, int) { SquelchCodeLostFocus(1); });
    tabPers.MouseMove.Connect([this](int, int, int, int) { OnTabsMouseMove(); });

    cboBatterySaver.Click.Connect([this] {
        if (bEventsOn) {
            OnBatterySaverClick();
        }
    });
    optChanSp0.Click.Connect([this](int index) {
        if (bEventsOn) {
            OnChannelSpacingClick(index);
        }
    });
    chkRSSI.Click.Connect([this] {
        if (bEventsOn) {
            OnAutoPowerClick();
        }
    });
}

void ModeWindow::OnSquelchTypeClick(int side) {
    if (side == 1) {
        Store(kTxSquelchType, cboSquelchType[1]);
        Rebind(kTxSquelchCode, cboSquelchCode[1]);
        return;
    }
    Store(kRxSquelchType, cboSquelchType[0]);
    Rebind(kRxSquelchCode, cboSquelchCode[0]);
    Rebind(kTxInhibit, chkTXInhibit);
    Rebind(kBusyChannel, chkBusyChan);
    if (txtFreq[1].Text() != entry_texts::kBlank) {
        bRxCodeTyped = true;
        cboSquelchType[1].SetText(cboSquelchType[0].Text());
        Store(kTxSquelchType, cboSquelchType[1]);
        Rebind(kTxSquelchCode, cboSquelchCode[1]);
    }
    // Both boxes of the busy-channel bit end cleared; their Click stores 29 and 16.
    chkTXInhibit.SetValue(0);
    chkBusyChan.SetValue(0);
    Store(kBusyChannel, chkBusyChan);
}

void ModeWindow::OnSquelchCodeKeyPress(int side, int& key) {
    const std::string type = cboSquelchType[side].Text();
    if (type == entry_texts::kCarrier) {
        key = 0;
        return;
    }
    key = Upper(key);
    if ((key >= 'A' && key <= 'Z') || IsDigit(key)) {
        if (side == 0) {
            bRxCodeTyped = true;
        }
    } else if (key == '.') {
        if (type != entry_texts::kTone) {
            key = 0;
        }
    } else if (key != kBackspace && key != kEnter && key != kCopy && key != kPaste) {
        key = 0;
    }
}

void ModeWindow::SquelchCodeLostFocus(int side) {
    if (side == 1) {
        Store(kTxSquelchCode, cboSquelchCode[1]);
        return;
    }
    Store(kRxSquelchCode, cboSquelchCode[0]);
    if (txtFreq[1].Text() != entry_texts::kBlank) {
        cboSquelchType[1].SetText(cboSquelchType[0].Text());
        Store(kTxSquelchType, cboSquelchType[1]);
        cboSquelchCode[1].SetText(cboSquelchCode[0].Text());
        Store(kTxSquelchCode, cboSquelchCode[1]);
    }
}

void ModeWindow::OnReceiveFrameMouseMove() {
    Store(kRxSquelchCode, cboSquelchCode[0]);
    if (bRxCodeTyped && txtFreq[1].Text() != entry_texts::kBlank) {
        cboSquelchCode[1].SetText(cboSquelchCode[0].Text());
        Store(kTxSquelchCode, cboSquelchCode[1]);
        bRxCodeTyped = false;
    }
}

void ModeWindow::OnTabsMouseMove() {
    // A tone squelch left without a code falls back to carrier squelch. The engine shows a
    // default tone for a tone squelch without one, so a box without a code is one whose code
    // was erased (or that reads "Blank").
    for (int side = 0; side < 2; ++side) {
        const std::string code = cboSquelchCode[side].Text();
        if (cboSquelchType[side].Text() == entry_texts::kTone &&
            (code == entry_texts::kBlank || code.find_first_not_of(' ') == std::string::npos)) {
            cboSquelchType[side].SetText(entry_texts::kCarrier);
            Store(TypeField(side), cboSquelchType[side]);
            Rebind(CodeField(side), cboSquelchCode[side]);
            if (side == 0) {
                // The receive type decides which box shows the busy-channel bit.
                Rebind(kTxInhibit, chkTXInhibit);
                Rebind(kBusyChannel, chkBusyChan);
            }
        }
    }
}

void ModeWindow::OnBatterySaverClick() {
    Store(kBatterySaver, cboBatterySaver);
    ApplyTxInhibitRule(true);
    ApplyBusyChannelRule(true);
}

void ModeWindow::OnChannelSpacingClick(int index) {
    Store(kChannelSpacing, fraChanSp);
    // 12.5 kHz (element 0) takes "Q-Vorn"; 20/25/30 kHz leaves it off.
    chkCompanding.SetValue(index == 0 ? 1 : 0);
    Store(kCompanding, chkCompanding);
}

void ModeWindow::OnAutoPowerClick() {
    if (optPwr[0].Enabled() && chkRSSI.Value() == 1) {
        // The power is chosen per mode: the box is undone (its Click stores 35 cleared).
        chkRSSI.SetValue(0);
        ShowMessageBox("Radio-Wide Option Button must be 'Power High/Low'.", " ", " ", " ", kOkOnly,
                       kWarningTitle);
        return;
    }
    Store(kAutoPower, chkRSSI);
}

}  // namespace veskar
