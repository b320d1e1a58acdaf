// The Signalling window's set-up, the tabs of the systems, binding and storing a system, Add,
// Delete, Reset, the type change and leaving.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "editors/signalling_window.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"
#include "shell/utility.h"
#include "toolkit/posted_work.h"

namespace veskar {
namespace {

// Signalling field identifiers.
namespace sig {
// Loads the radio's signalling systems into a tabbed window and writes edits back through the
// codeplug calls, one system at a time. nCurSystem, counted from 1, picks the system that field
// loads and stores address, so pending edits have to be stored before it moves. Activation leads
// through the set-up to the tabs and then to the controls of the current system; adding, deleting,
// resetting and changing the type go back through that same load. bLoading and bEventsOn hold off
// the window's own handlers while code fills the controls. Once bRefused is set, leaving stores
// nothing and a posted call unloads the window.
constexpr std::int16_t kType = 2;
constexpr std::int16_t kAccess = 3;
constexpr std::int16_t kDeaccess = 4;
constexpr std::int16_t kToneA = 6;
constexpr std::int16_t kCallFormat = 10;
constexpr std::int16_t kSignallingSquelch = 11;
constexpr std::int16_t kPttDisables = 12;
constexpr std::int16_t kCallType = 13;
constexpr std::int16_t kKnockdown = 14;
constexpr std::int16_t kHorn = 15;
constexpr std::int16_t kHornDelay = 16;
constexpr std::int16_t kHornDuration = 17;
constexpr std::int16_t kSidetone = 21;
constexpr std::int16_t kShortSidetone = 22;
constexpr std::int16_t kPretime = 23;
constexpr std::int16_t kToneDuration = 24;
constexpr std::int16_t kToneInterval = 25;
constexpr std::int16_t kHoldTime = 26;
constexpr std::int16_t kPauseDuration = 27;
constexpr std::int16_t kAutoMonitor = 28;
constexpr std::int16_t kOverrideBcl = 29;
// Generic byte i uses field 30 + i. At the maximum length of 63 the last index is 61, which is
// field 91, so the range ends just below kHangTime.
constexpr std::int16_t kFirstGenericByte = 30;
constexpr std::int16_t kHangTime = 92;
constexpr std::int16_t kAlertToneReset = 93;
constexpr std::int16_t kConversationReset = 94;
constexpr std::int16_t kQyRequired = 95;
}  // namespace sig

// RadioInfo queries, areas and list results.
constexpr std::int16_t kSystemCountQuery = 3;
constexpr std::int16_t kTypeCodeQuery = 4;
constexpr std::int16_t kSystemArea = 4;
constexpr std::int16_t kSignallingHeader = 2;
constexpr std::int16_t kZTag = 0x5A;  // entries of 22 bytes
constexpr std::int16_t kDefaultLength = 22;
constexpr std::int16_t kMaximumLength = 63;

// Status texts.
constexpr std::int16_t kAtMaximum = 16;
constexpr std::int16_t kCodeplugFull = 120;
constexpr std::int16_t kAddSuccessful = 121;
constexpr std::int16_t kDeleteSuccessful = 122;
constexpr std::int16_t kInvalidType = 124;

constexpr int kPlainBox = 0;

namespace type {
constexpr std::string_view kZvrk = "ZVRK";
constexpr std::string_view kGeneric = "Generic";
constexpr std::string_view kHwk = "HWK-5846";
constexpr std::string_view kDtmf = "DTMF/PHONE";
}  // namespace type

constexpr struct {
    std::int32_t code;
    std::string_view name;
} kTypeCodes[] = {
    {'+', type::kZvrk},
    {'-', type::kGeneric},
    {'.', type::kHwk},
    {')', type::kDtmf},
};

// An unknown code gives an empty view, which LoadInfo2Tabs takes as the sign to put in a default
// type.
std::string_view TypeOfCode(std::int32_t code) {
    for (const auto& entry : kTypeCodes) {
        if (entry.code == code) {
            return entry.name;
        }
    }
    return {};
}

constexpr std::int16_t kRadioWideKind = 3;
constexpr std::uint8_t kSelectableHLCode = 0x0B;

void ShowTruvo1Box(int flags) {
    ShowMessageBox("Your Radio is configured to a TRUVO1", "option board.  You can only select",
                   "this type on System #1. Refer to the",
                   "help for restrictions on Signalling Types.", flags, kWarningTitle);
}

}  // namespace

std::int16_t SignallingWindow::ProfileHandle() const {
    return HandleArgument(txtProfile);
}

// Pads the number to two digits: "ZVRK" and system 4 give "ZVRK (04)".
std::string SignallingWindow::TabCaptionOf(std::string_view type, int system) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", system);
    return std::string(type) + " (" + number + ")";
}

// Passes the control's handle rather than a value. The control is filled by the time the call
// returns, and LoadSystemControls relies on that when it reads the type and the tone duration
// straight after binding them.
std::int16_t SignallingWindow::Bind(std::int16_t field, const toolkit::Control& control) {
    return InitSigFld(field, control.Handle(), nCurSystem);
}

// The text is copied into a local first, so that the pointer from c_str() stays valid through the
// call.
std::int16_t SignallingWindow::Store(std::int16_t field, const toolkit::Control& control) {
    const std::string text = control.Text();
    return EncipherSigInfo(field, text.c_str(), 0, nCurSystem);
}

// A check box travels in the numeric argument, with a blank as its text; Store does the reverse
// and passes 0 as the number.
std::int16_t SignallingWindow::StoreCheck(std::int16_t field, const toolkit::CheckBox& box) {
    return EncipherSigInfo(field, " ", static_cast<std::int16_t>(box.Value()), nCurSystem);
}

// Sends only the field number with a blank and a zero; what the tone box shows is not read here.
std::int16_t SignallingWindow::StoreTone(std::int16_t field) {
    return EncipherSigInfo(field, " ", 0, nCurSystem);
}

// Turns the header byte into an entry length, with 0 meaning that it is unusable. The tag 0x5A
// stands for 22 and has to be tested first, because as a number it lies above the maximum.
// Otherwise 30 gives 30, while 1 and 70 both give 0.
std::int16_t SignallingWindow::HeaderGenericLength() {
    const std::int16_t tag = GetHDByteCP(0, kSignallingHeader);
    if (tag == kZTag) {
        return kDefaultLength;
    }
    return tag >= 2 && tag <= kMaximumLength ? tag : 0;
}

void SignallingWindow::RefuseCodeplug() {
    // Set before the message box opens, so that a leave during or after it stores nothing from a
    // half-loaded window.
    bRefused = true;
    bModified = false;
    ShowMessageBox("A codeplug error has been encountered. You will",
                   "not be allowed to access the Signalling Window.", " ", " ", kPlainBox, "Error");
    // The window goes once the event that found the error has ended.
    toolkit::PostedWork::Instance().Post([] {
        // The window may have been closed before the posted call runs, so it is looked up by name
        // again instead of being captured.
        if (Forms().IsLoaded("frmSig")) {
            Forms().Get("frmSig").UnloadWindow();
        }
    });
}

// Opening and leaving.

void SignallingWindow::OnActivate() {
    // Read on every activation, even when the set-up is skipped, since the type limits and the
    // generic length depend on it.
    bTruvo2 = DecipherBitCP(32, 0x40, 0, kRadioWideKind) != 0 ? 1 : 0;
    // A return to a window that was only deactivated must not run the set-up again, as that would
    // go back to system 1 and drop the edits in the controls.
    if (!bWasDeactivated) {
        InitSigForm();
    }
}

void SignallingWindow::InitSigForm() {
    SetStatusCode("SIGNALLING");
    frmMainMen().txtStatusMessage.SetText(" ");
    bRefused = false;

    nGenericLength = kDefaultLength;
    GenericByteCount = 42;
    // Only here does the header decide the length; a repeater or a board with bTruvo2 at 0 keeps
    // 22.
    if (!bRepeater && bTruvo2 == 1) {
        nGenericLength = HeaderGenericLength();
        if (nGenericLength == 0) {
            // A tag of 0 or 1 gives no entry length: the codeplug is damaged.
            nGenericLength = kDefaultLength;
            RefuseCodeplug();
            return;
        }
        // Two per data byte, and one less data byte than the length: 22 gives 42, the default
        // above, and 30 gives 58.
        GenericByteCount = static_cast<std::int16_t>((nGenericLength - 1) * 2);
    }

    if (bPortable) {
        fraZVHornLight.SetVisible(false);
    }
    if (bRepeater) {
        fraZVHornLight.SetText("External Alarm");
        chkZVKnockdown.SetVisible(true);
    }
    if (bMobile || bRepeater) {
        for (toolkit::Control* const control : std::initializer_list<toolkit::Control*>{
                 &lblTxHoldTime, &txtTxHoldTime, &spbTxHoldTime, &lblPhHangTime, &txtPhHangTime,
                 &spbPhHangTime}) {
            control->SetVisible(false);
        }
    }

    nSystems = static_cast<std::int16_t>(RadioInfo(kSystemCountQuery, 0));
    nCurSystem = 1;
    LoadInfo2Tabs();
}

// Rebuilds the tabs from nSystems and then loads nCurSystem, so both must be set before the call.
// Events stay off meanwhile, because SetTab would otherwise run OnTabClick, which stores and loads
// by itself. The two refusing returns leave them off, as the window is about to be unloaded.
void SignallingWindow::LoadInfo2Tabs() {
    bEventsOn = false;
    if (nSystems == 0) {
        tabSystem.SetTabVisible(0, true);
        for (int tab = 1; tab < kMaxSystems; ++tab) {
            tabSystem.SetTabVisible(tab, false);
        }
        tabSystem.SetTab(0);
        tabSystem.SetTabCaption(0, "None");
        picInitialState.SetVisible(true);
        fraSysType.SetVisible(false);
        HideTypeFrame();
    }
    if (nSystems > kMaxSystems) {
        ShowMessageBox("Sorry, VTQ cannot handle more than 7 systems.", " ", " ", " ", kPlainBox,
                       "");
        bRefused = true;
        toolkit::PostedWork::Instance().Post([] {
            if (Forms().IsLoaded("frmSig")) {
                Forms().Get("frmSig").UnloadWindow();
            }
        });
        return;
    }
    for (int tab = 0; tab < kMaxSystems; ++tab) {
        // With no systems the tabs were arranged above, and this test keeps the first one,
        // captioned "None", from being hidden again.
        if (nSystems > 0) {
            tabSystem.SetTabVisible(tab, tab < nSystems);
        }
    }
    for (std::int16_t i = 1; i <= nSystems; ++i) {
        std::string_view name = TypeOfCode(RadioInfo(kTypeCodeQuery, i));
        // Outside a repeater, system 2 becomes DTMF/PHONE and system 5 ZVRK; on a repeater every
        // position becomes ZVRK.
        if (name.empty()) {
            // An unknown type code gets the default type of its position.
            name = !bRepeater && i <= 3 ? type::kDtmf : type::kZvrk;
            // A string_view does not promise a terminating null, so a string is made for the call
            // that takes a C string.
            const std::string text(name);
            SetDefaultSigFields(text.c_str(), i);
            SetDefaultSigFields(text.c_str(), i);
        }
        tabSystem.SetTabCaption(i - 1, TabCaptionOf(name, i));
    }
    lblMaxSig.SetText(std::to_string(nSystems));
    if (nCurSystem == 0) {
        lblActiveSys.SetText("0");
    }
    if (nSystems > 0) {
        picInitialState.SetVisible(false);
        fraSysType.SetVisible(true);
        tabSystem.SetTab(nCurSystem - 1);
        LoadSystemControls();
        if (bRefused) {
            return;
        }
        // Taken once the system has loaded without a refusal; this is the state OnReset goes back
        // to.
        Cache(kSystemArea, nCurSystem);
    }
    bEventsOn = true;
    UpdateSystemButtons();
}

void SignallingWindow::HideTypeFrame() {
    for (toolkit::Frame* const frame :
         {&fraSigSysZVRK, &fraSigSysGen, &fraSigSysDTMFPH, &fraSigSysHWK}) {
        if (frame->Visible()) {
            frame->SetVisible(false);
            // The byte count frame is shown only along with the generic frame, so it is hidden
            // with it too.
            if (frame == &fraSigSysGen) {
                fraSigBytes.SetVisible(false);
            }
        }
    }
}

// Fills the window from the stored fields of nCurSystem. The type is bound first, because its text
// chooses which other fields are bound and which frame appears. bLoading keeps these changes from
// counting as edits or as a new choice of type. An unknown type ends in a refusal, so callers test
// bRefused before going on.
void SignallingWindow::LoadSystemControls() {
    bLoading = true;
    HideTypeFrame();
    Bind(sig::kType, cboType);
    if (!bRepeater) {
        // No HWK-5846 on these radios, and DTMF/PHONE for systems 1 to 3 only.
        if (cboType.Count() > 2) {
            cboType.RemoveItem(2);
        }
        // The first removal moves the fourth entry down to index 2, so the same index now takes
        // out DTMF/PHONE. The count test keeps the first two entries in the list.
        if (nCurSystem >= 4 && cboType.Count() > 2) {
            cboType.RemoveItem(2);
        }
    }
    const std::string shown = cboType.Text();
    if (shown == type::kZvrk) {
        for (const std::int16_t field :
             {sig::kToneA, std::int16_t{7}, std::int16_t{8}, std::int16_t{9}}) {
            toolkit::TextBox* const tones[] = {&txtZVRK_ID_A, &txtZVRK_ID_B, &txtZVRK_ID_C,
                                               &txtZVRK_ID_D};
            // The field number less 6 is the box index: field 8 gives 2, the ID C box.
            Bind(field, *tones[field - sig::kToneA]);
        }
        Bind(sig::kCallFormat, cboCallFormat);
        Bind(sig::kCallType, cboZVRKCallType);
        Bind(sig::kSignallingSquelch, chkZVSigSq);
        Bind(sig::kPttDisables, chkZVPTTDisSigSq);
        Bind(sig::kAlertToneReset, chkAlertToneReset);
        Bind(sig::kConversationReset, chkConversationReset);
        Bind(sig::kQyRequired, chkZVQYRequired);
        if (bRepeater) {
            Bind(sig::kKnockdown, chkZVKnockdown);
        }
        if (bMobile || bRepeater) {
            Bind(sig::kHorn, cboZVHornLight);
            Bind(sig::kHornDelay, cboZVHLDelay);
            Bind(sig::kHornDuration, cboZVHLDur);
            bool selectable = false;
            // One match among offsets 5 to 7 is enough. The list then keeps "Selectable" and loses
            // "Permanent"; without a match it is the other way round.
            for (std::int16_t offset = 5; offset <= 7; ++offset) {
                selectable =
                    selectable || GetByteCP(offset, 0, kRadioWideKind) == kSelectableHLCode;
            }
            const std::string_view dropped = selectable ? "Permanent" : "Selectable";
            // A negative index means that the entry is not in the list, and then nothing is
            // removed.
            if (const std::int16_t at = FindListItem(dropped, cboZVHornLight); at >= 0) {
                cboZVHornLight.RemoveItem(at);
            }
            if (cboZVHornLight.Text() == "No") {
                // StoreSystemFields looks at this enabled state and leaves out the delay and
                // duration while they are off.
                cboZVHLDelay.SetEnabled(false);
                cboZVHLDur.SetEnabled(false);
            } else {
                SetZvrkCallTypes(false);
                cboZVHLDelay.SetEnabled(true);
                cboZVHLDur.SetEnabled(true);
            }
        }
        if (bRepeater && cboZVRKCallType.Count() > 0) {
            // The first call type is selected before the entries after it are removed, so the text
            // shown never refers to a removed entry. Of three entries only the first remains; a
            // shorter list stops the loop early.
            cboZVRKCallType.SetText(cboZVRKCallType.Item(0));
            for (int k = 0; k < 2 && cboZVRKCallType.Count() > 1; ++k) {
                cboZVRKCallType.RemoveItem(1);
            }
        }
        EnableZvrkToneBoxes();
        UpdateZvrkCallOptions();
        fraSigSysZVRK.SetVisible(true);
    } else if (shown == type::kGeneric) {
        fraSigSysGen.SetVisible(true);
        if (bTruvo2 == 1 && !bRepeater) {
            fraSigBytes.SetVisible(true);
            // Must come before Setup_Generic, which reads the length back from this box.
            txtSigBytes.SetText(std::to_string(nGenericLength));
        }
        Setup_Generic();
        // Binds one box per data byte, with the same bound as the store: a length of 22 covers
        // fields 30 to 50.
        for (int i = 0; i <= nGenericLength - 2; ++i) {
            Bind(static_cast<std::int16_t>(sig::kFirstGenericByte + i), txtGenByte(i));
        }
    } else if (shown == type::kHwk) {
        fraSigSysHWK.SetVisible(true);
    } else if (shown == type::kDtmf) {
        Bind(sig::kAccess, txtAccess);
        Bind(sig::kDeaccess, txtDeaccess);
        Bind(sig::kSidetone, chkSidetone);
        Bind(sig::kShortSidetone, chkShortSidetone);
        Bind(sig::kAutoMonitor, chkAutoMon);
        Bind(sig::kOverrideBcl, chkOverrideBCL);
        Bind(sig::kPretime, txtDPHPretime);
        // Held off while the duration and its option button are set together, so that setting one
        // does not count as the user changing the other.
        bToneEventsOn = false;
        Bind(sig::kToneDuration, txtTxToneDur);
        // atof gives 0 for empty or non-numeric text as well, so such a duration also selects the
        // second option and locks the duration box and its spinner.
        const bool continuous = std::atof(txtTxToneDur.Text().c_str()) == 0.0;
        optTxTone[continuous ? 1 : 0].SetValue(true);
        txtTxToneDur.SetEnabled(!continuous);
        spbTxToneDur.SetEnabled(!continuous);
        bToneEventsOn = true;
        Bind(sig::kToneInterval, txtTxToneInt);
        if (!bMobile) {
            Bind(sig::kHoldTime, txtTxHoldTime);
            Bind(sig::kHangTime, txtPhHangTime);
        }
        Bind(sig::kPauseDuration, txtPauseDur);
        fraSigSysDTMFPH.SetVisible(true);
    } else {
        ShowStatusMessage(kInvalidType);
        // Cleared before the early return too, or MarkModified and OnTypeClick would go on
        // ignoring the user.
        bLoading = false;
        RefuseCodeplug();
        return;
    }
    bLoading = false;
    lblActiveSys.SetText(std::to_string(nCurSystem));
    lblSysNum.SetText(std::to_string(nCurSystem));
}

void SignallingWindow::Setup_Generic() {
    // The boxes in use: the length in the box on a second-generation board (not a repeater),
    // else the length in force.
    int length = nGenericLength;
    if (bTruvo2 == 0) {
        length = kDefaultLength;
    } else if (!bRepeater) {
        length = std::atoi(txtSigBytes.Text().c_str());
    }
    // Text that is not a number reads as 0 and becomes 2, which leaves one box enabled; anything
    // above 63 is cut to 63.
    length = std::clamp(length, 2, static_cast<int>(kMaximumLength));
    for (int i = 0; i < kGenericBoxes; ++i) {
        txtGenByte(i).SetEnabled(i <= length - 2);
    }
    // The tabs follow the length in force, not the one typed in the box. Lengths up to 25, or 24
    // data bytes, need one tab, 26 to 49 need two and longer ones three.
    const int tabs = bTruvo2 == 0 || nGenericLength <= 25 ? 1 : nGenericLength <= 49 ? 2 : 3;
    for (int tab = 0; tab < 3; ++tab) {
        ssTabGeneric.SetTabVisible(tab, tab < tabs);
    }
}

// Writes the controls back to nCurSystem, mirroring LoadSystemControls branch by branch; a field
// added to one needs its partner in the other. The type goes first, as it does in the load. A
// completed store ends by clearing bModified and disabling Reset.
void SignallingWindow::StoreSystemFields() {
    Store(sig::kType, cboType);
    const std::string shown = cboType.Text();
    // A disabled option does not apply to the chosen settings, so it is unticked and stored as 0
    // instead of keeping an old tick.
    const auto clearDisabled = [](toolkit::CheckBox& box) {
        if (!box.Enabled()) {
            box.SetValue(0);
        }
    };
    if (shown == type::kHwk) {
        // Nothing of it is edited.
    } else if (shown == type::kGeneric) {
        for (int i = 0; i <= nGenericLength - 2; ++i) {
            Store(static_cast<std::int16_t>(sig::kFirstGenericByte + i), txtGenByte(i));
        }
    } else if (shown == type::kZvrk) {
        StoreTone(sig::kToneA);
        StoreTone(7);
        // IDs C and D are stored only while their boxes are enabled; A and B are stored each time.
        if (txtZVRK_ID_C.Enabled()) {
            StoreTone(8);
        }
        if (txtZVRK_ID_D.Enabled()) {
            StoreTone(9);
        }
        Store(sig::kCallFormat, cboCallFormat);
        Store(sig::kCallType, cboZVRKCallType);
        StoreCheck(sig::kSignallingSquelch, chkZVSigSq);
        clearDisabled(chkZVPTTDisSigSq);
        StoreCheck(sig::kPttDisables, chkZVPTTDisSigSq);
        clearDisabled(chkAlertToneReset);
        StoreCheck(sig::kAlertToneReset, chkAlertToneReset);
        clearDisabled(chkConversationReset);
        StoreCheck(sig::kConversationReset, chkConversationReset);
        StoreCheck(sig::kQyRequired, chkZVQYRequired);
        if (bRepeater) {
            StoreCheck(sig::kKnockdown, chkZVKnockdown);
        }
        if (bMobile || bRepeater) {
            // The enabled state stems from the horn setting: with "No" chosen at load, the stored
            // delay and duration are left as they were.
            if (cboZVHLDelay.Enabled()) {
                Store(sig::kHornDelay, cboZVHLDelay);
            }
            if (cboZVHLDur.Enabled()) {
                Store(sig::kHornDuration, cboZVHLDur);
            }
            Store(sig::kHorn, cboZVHornLight);
        }
    } else if (shown == type::kDtmf) {
        Store(sig::kAccess, txtAccess);
        Store(sig::kDeaccess, txtDeaccess);
        StoreCheck(sig::kSidetone, chkSidetone);
        StoreCheck(sig::kShortSidetone, chkShortSidetone);
        StoreCheck(sig::kAutoMonitor, chkAutoMon);
        StoreCheck(sig::kOverrideBcl, chkOverrideBCL);
        for (const auto& [field, box] : {std::pair{sig::kPretime, &txtDPHPretime},
                                         std::pair{sig::kToneDuration, &txtTxToneDur},
                                         std::pair{sig::kToneInterval, &txtTxToneInt},
                                         std::pair{sig::kPauseDuration, &txtPauseDur}}) {
            Store(field, *box);
        }
        if (!bMobile) {
            Store(sig::kHoldTime, txtTxHoldTime);
            Store(sig::kHangTime, txtPhHangTime);
        }
    } else {
        ShowMessageBox("Sorry, VTQ cannot accept an Invalid Signalling Type.", " ", " ", " ",
                       kPlainBox, "");
        ShowMessageBox("A codeplug error has been encountered. You will",
                       "not be allowed to access the Signalling Window.",
                       "Sorry, VTQ cannot accept an Invalid Signalling Type.", " ", kPlainBox,
                       "Error");
        bRefused = true;
        bModified = false;
        toolkit::PostedWork::Instance().Post([] {
            if (Forms().IsLoaded("frmSig")) {
                Forms().Get("frmSig").UnloadWindow();
            }
        });
        return;
    }
    UpdateSystemButtons();
}

// Puts the window in its unedited state. It runs after a load of the tabs, after a store and at a
// reset, so Reset is available only while there are unstored changes.
void SignallingWindow::UpdateSystemButtons() {
    cmdDelete.SetEnabled(nSystems > 0);
    cmdImpfile.SetEnabled(true);
    cmdReset.SetEnabled(false);
    bModified = false;
}

// Changes made by LoadSystemControls itself are ignored here; otherwise merely showing a system
// would mark it as edited.
void SignallingWindow::MarkModified() {
    if (bLoading) {
        return;
    }
    cmdReset.SetEnabled(true);
    bModified = true;
}

void SignallingWindow::LeaveSignallingWindow() {
    SetStatusCode(" ");
    frmMainMen().txtStatusMessage.SetText(" ");
    // After a refusal the controls may be half filled, so nothing is committed or stored from
    // them.
    if (bRefused) {
        return;
    }
    // What the focused box shows is checked and stored first.
    CommitFocusedEdit();
    // Tested after the commit, because committing the focused box can itself set the flag.
    if (bModified) {
        StoreSystemFields();
    }
}

bool SignallingWindow::CommitPendingEdit() {
    if (!bRefused) {
        CommitFocusedEdit();
        if (bModified) {
            StoreSystemFields();
        }
    }
    return true;
}

void SignallingWindow::OnQueryUnload() {
    // Makes the next activation run the full set-up again.
    bWasDeactivated = false;
    // Reads and clears the flag in one step. When OnClose has already done the leaving, it is not
    // done a second time.
    if (std::exchange(bLeftByClose, false)) {
        return;
    }
    LeaveSignallingWindow();
}

void SignallingWindow::OnClose() {
    LeaveSignallingWindow();
    // Set before the unload so that OnQueryUnload finds it. If the unload does not go through, the
    // flag is taken back, and a later unload stores the edits as usual.
    bLeftByClose = true;
    if (!UnloadWindow()) {
        bLeftByClose = false;
    }
}

// The systems.

void SignallingWindow::OnTypeClick() {
    if (bLoading) {
        return;
    }
    const std::string before = cboType.TextBeforeChoice();
    const std::string chosen = cboType.Text();
    // Choosing the type shown is no change.
    if (chosen == before) {
        return;
    }
    ClearStatusMessage();
    // With bTruvo2 at 0 these three types are for system 1 alone. The check comes before anything
    // is stored, so putting the old text back is enough to undo the choice.
    if ((chosen == type::kZvrk || chosen == type::kGeneric || chosen == type::kHwk) &&
        bTruvo2 == 0 && nCurSystem != 1) {
        ShowTruvo1Box(kStopIcon);
        cboType.SetText(before);
        return;
    }
    // Taken before the new type is stored, so that Reset can bring back the former type with its
    // fields.
    Cache(kSystemArea, nCurSystem);
    // The store of the new type lets the engine see the change and clear the modes'
    // references to the system; the defaults follow.
    Store(sig::kType, cboType);
    SetDefaultSigFields(chosen.c_str(), nCurSystem);
    LoadSystemControls();
    if (bRefused) {
        return;
    }
    tabSystem.SetTabCaption(nCurSystem - 1, TabCaptionOf(chosen, nCurSystem));
    // Comes after the load, since bLoading would have made the call do nothing.
    MarkModified();
}

void SignallingWindow::OnTabClick() {
    if (!bEventsOn) {
        return;
    }
    // The edits belong to the system being left. Store addresses nCurSystem, so they must be
    // written before it changes, or they would land in the newly chosen system.
    CommitFocusedEdit();
    if (bModified) {
        StoreSystemFields();
    }
    // Tabs count from 0 and systems from 1, so the third tab is system 3.
    nCurSystem = static_cast<std::int16_t>(tabSystem.Tab() + 1);
    LoadSystemControls();
    if (!bRefused) {
        Cache(kSystemArea, nCurSystem);
    }
}

void SignallingWindow::OnAdd() {
    if (bRepeater && nSystems == 1) {
        ShowStatusMessageNow(kAtMaximum);
        return;
    }
    // With bTruvo2 at 0 a fourth system is refused, since past the third a new system would be
    // given ZVRK, a type this board takes on system 1 only.
    if (nSystems == 3 && bTruvo2 == 0) {
        ShowTruvo1Box(kPlainBox);
        return;
    }
    CommitFocusedEdit();
    if (bModified) {
        StoreSystemFields();
    }
    // On success the result is the new number of systems. The two failure values are tested first,
    // because it is used as nSystems further down.
    const std::int16_t result = AddSystem(kSystemArea);
    if (result == kImageFull) {
        ShowStatusMessageNow(kCodeplugFull);
        return;
    }
    if (result == 2 * kImageFull) {
        ShowStatusMessageNow(kAtMaximum);
        return;
    }
    AssembleInfo(ProfileHandle());
    AnalysisCP(ProfileHandle());
    ShowStatusMessage(kAddSuccessful);
    if (result == 1) {
        picInitialState.SetVisible(false);
        fraSysType.SetVisible(true);
    }
    nSystems = result;
    if (nSystems > 1) {
        // Selecting the new tab must not run OnTabClick, which would load the system before its
        // default fields have been set.
        bEventsOn = false;
        for (int tab = 0; tab < kMaxSystems; ++tab) {
            tabSystem.SetTabVisible(tab, tab < nSystems);
        }
        tabSystem.SetTab(nSystems - 1);
        bEventsOn = true;
    }
    lblMaxSig.SetText(std::to_string(nSystems));
    // The new system is the last one and becomes the current one before the defaults are loaded
    // and stored.
    nCurSystem = nSystems;
    std::string_view name = type::kZvrk;
    if (!bRepeater && nSystems <= 3) {
        name = type::kDtmf;
    } else if (!bRepeater && bTruvo2 == 0) {
        ShowTruvo1Box(kStopIcon);
    }
    tabSystem.SetTabCaption(nCurSystem - 1, TabCaptionOf(name, nCurSystem));
    const std::string text(name);
    SetDefaultSigFields(text.c_str(), nSystems);
    LoadSystemControls();
    if (bRefused) {
        return;
    }
    // Writes the defaults as the controls show them and only then caches them, so a Reset returns
    // to the stored defaults.
    StoreSystemFields();
    Cache(kSystemArea, nCurSystem);
    if (!fraSysType.Visible()) {
        fraSysType.SetVisible(true);
    }
}

void SignallingWindow::OnDelete() {
    const int answer =
        ShowMessageBox("Do you want to DELETE system number " + std::to_string(nCurSystem) + " ?",
                       " ", " ", " ", kYesNoStop, kWarningTitle);
    if (answer != kAnswerYes) {
        return;
    }
    // The generic length is shared by all systems. When the last Generic one goes, the header and
    // both counts return to the default: length 22, count 42. This runs before DelSystem, while
    // the system numbers still match the loop.
    if (bTruvo2 == 1 && cboType.Text() == type::kGeneric) {
        bool otherGeneric = false;
        for (std::int16_t i = 1; i <= nSystems; ++i) {
            otherGeneric = otherGeneric || (i != nCurSystem && RadioInfo(kTypeCodeQuery, i) == '-');
        }
        if (!otherGeneric) {
            SetHDByteCP(0, kSignallingHeader, kDefaultLength);
            nGenericLength = kDefaultLength;
            GenericByteCount = 42;
            if (!bRepeater) {
                ChangeBlkLngth(kDefaultLength);
            }
        }
    }
    DelSystem(nCurSystem, kSystemArea);
    AssembleInfo(ProfileHandle());
    AnalysisCP(ProfileHandle());
    ShowStatusMessage(kDeleteSuccessful);
    nSystems = static_cast<std::int16_t>(nSystems - 1);
    // Deleting system 3 of 3 moves to system 2, while deleting 2 of 3 stays at 2 and shows the
    // former third. Deleting the only one gives 0, and LoadInfo2Tabs then shows the "None" tab.
    if (nCurSystem > nSystems) {
        nCurSystem = nSystems;
    }
    // Edits of the deleted system are dropped, as its number may now belong to another system.
    bModified = false;
    LoadInfo2Tabs();
}

void SignallingWindow::OnReset() {
    const int answer =
        ShowMessageBox("Do you want to RESET system number " + std::to_string(nCurSystem) + " ?",
                       " ", " ", " ", kYesNoStop, kWarningTitle);
    if (answer != kAnswerYes) {
        return;
    }
    UpdateSystemButtons();
    // Brings back the cached copy before the controls are loaded from it. The caption is set again
    // afterwards, because the cached type can differ from the one on the tab.
    UnCache(kSystemArea, nCurSystem);
    LoadSystemControls();
    if (!bRefused) {
        tabSystem.SetTabCaption(nCurSystem - 1, TabCaptionOf(cboType.Text(), nCurSystem));
    }
}

void SignallingWindow::OnImport() {
    Forms().Get("frmImpFile").ShowModal();
}

}  // namespace veskar
