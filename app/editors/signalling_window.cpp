// The Signalling window's controls: captions, limits, places in twips, and the window's own
// events.
#include "editors/signalling_window.h"

#include "shell/control_sizes.h"
#include "toolkit/geometry.h"

namespace veskar {
namespace {

using namespace control_size;

using toolkit::Place;

constexpr int kClientWidth = 9600;
constexpr int kClientHeight = 6240;
constexpr int kTabsHeight = 5400;

// The type frames lie at the same place over the tabs.
constexpr int kTypeFrameLeft = 120;
// fraSysType ends at 960 + 700 = 1660, so the type frames start just below it; 1680 + 3600 = 5280
// keeps them above the status bar at 5400.
constexpr int kTypeFrameTop = 1680;
constexpr int kTypeFrameWidth = 9360;
constexpr int kTypeFrameHeight = 3600;

// Generic byte boxes: rows of 8 on the byte tabs, 24, 24 and 14 of them.
constexpr int kBytesPerRow = 8;
// Three rows of 8 fill a tab. The constructor picks a box's page with this number and
// PlaceControls its place on the page, so both follow a change here, but the tab captions do not.
constexpr int kBytesPerTab = 24;

}  // namespace

// The byte boxes come first, as BuildControls loops over them and txtGenByte, which PlaceControls
// calls, throws for an index genericBytes_ does not hold. The events are connected last, so
// captions, sizes and visibility are set before the handlers connected here can run.
SignallingWindow::SignallingWindow() {
    SetText(kSignallingCaption);
    for (int i = 0; i < kGenericBoxes; ++i) {
        // Dividing picks the page: boxes 0 to 23 go on page 0, 24 to 47 on page 1 and 48 to 61 on
        // page 2.
        genericBytes_.push_back(
            std::make_unique<toolkit::TextBox>(ssTabGeneric.Page(i / kBytesPerTab)));
    }
    BuildControls();
    PlaceControls();
    ConnectWindowEvents();
    ConnectEntryRules();
}

// Members are destroyed in reverse order of declaration, so genericBytes_ deletes its boxes before
// ssTabGeneric, on whose pages they were created, goes.
SignallingWindow::~SignallingWindow() = default;

// Sets captions, entry lengths and what is hidden at the start; it fills in no system's values and
// leaves positions to PlaceControls.
void SignallingWindow::BuildControls() {
    lblInitialState[0].SetText("No Signalling System has been defined.");
    lblInitialState[1].SetText("Click ADD button to define a system.");

    fraSystem.SetText("System");
    fraType.SetText("Type");
    fraSigBytes.SetText("Num of Bytes");
    txtSigBytes.SetMaxLength(2);

    fraSigSysZVRK.SetText("ZVRK");
    fraZVRKID.SetText("ID");
    const char* const toneNames[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        lblZVRKID[static_cast<std::size_t>(i)].SetText(toneNames[i]);
    }
    fraCallFormat.SetText("Call Format");
    fraCallType.SetText("CallType");
    chkZVSigSq.SetText("Signalling Squelch");
    chkZVPTTDisSigSq.SetText("PTT Disables Signalling SQC");
    chkAlertToneReset.SetText("Auto Alert Tone Reset");
    chkConversationReset.SetText("Auto Conversation Reset");
    chkZVQYRequired.SetText("QY/DQY Required");
    chkZVKnockdown.SetText("ZVRK Repeater Knockdown");
    // Hidden at first, yet PlaceControls still gives it the sixth option row, so it can be shown
    // without moving the others.
    chkZVKnockdown.SetVisible(false);
    fraZVHornLight.SetText("Horn/Lights");
    lblZVHLDelay.SetText("Delay (s)");
    lblZVHLDur.SetText("Duration (s)");

    fraSigSysGen.SetText("Generic");
    // The captions count bytes from 1 while the boxes count from 0: box 24, the first on page 1,
    // is byte 25.
    ssTabGeneric.SetTabCaption(0, "Bytes (1-24)");
    ssTabGeneric.SetTabCaption(1, "Bytes (25-48)");
    ssTabGeneric.SetTabCaption(2, "Bytes (49-62)");
    for (const auto& box : genericBytes_) {
        box->SetMaxLength(2);
    }
    cmdImpfile.SetText("Import File");

    fraSigSysDTMFPH.SetText("DTMF/PHONE");
    fraAccess.SetText("Access");
    fraDeaccess.SetText("Deaccess");
    txtAccess.SetMaxLength(8);
    txtDeaccess.SetMaxLength(8);
    chkSidetone.SetText("Sidetone");
    chkShortSidetone.SetText("Short Sidetone");
    chkAutoMon.SetText("Auto Monitor");
    chkOverrideBCL.SetText("Do Not Override BCL");
    fraTxToneDur.SetText("Tx Tone Duration");
    optTxTone[0].SetText("Duration (ms)");
    optTxTone[1].SetText("Continuous");
    lblDPHPretime.SetText("Pretime (s)");
    lblTxToneInt.SetText("Tx Tone Interval (ms)");
    lblTxHoldTime.SetText("Tx Hold Time (ms)");
    lblPhHangTime.SetText("Phone Hang Time (s)");
    lblPauseDur.SetText("Pause Duration (s)");

    fraSigSysHWK.SetText("HWK-5846");
    lblHWK.SetText("This type offers no settings to edit.");

    lblOf.SetText("of");
    cmdClose.SetText("&Close");
    cmdAdd.SetText("&Add");
    cmdDelete.SetText("&Delete");
    cmdReset.SetText("&Reset");
    cmdPrint.SetText("&Print");
    PushHelp1.SetText("&Help");
    PushHelp1.SetDestination("SIGNAL,IDH_CONTENTS,");

    // The four type frames share one rectangle, so two visible at once would cover each other.
    // They start hidden, together with the type row and the Generic length, as no system is bound
    // yet.
    for (toolkit::Frame* const frame : {&fraSigSysZVRK, &fraSigSysGen, &fraSigSysDTMFPH,
                                        &fraSigSysHWK, &fraSysType, &fraSigBytes}) {
        frame->SetVisible(false);
    }
    txtProfile.SetVisible(false);
}

// Positions are relative to the parent control, so a control inside a frame counts from the
// frame's corner, not the window's.
void SignallingWindow::PlaceControls() {
    // Qt measures widgets in pixels, so the twips are converted here, while Place takes them as
    // they are. The size is a minimum only: the window can grow, but nothing here moves the
    // controls then.
    setMinimumSize(kClientWidth / toolkit::kTwipsPerPixel, kClientHeight / toolkit::kTwipsPerPixel);
    resize(minimumSize());
    Place(tabSystem, 0, 0, kClientWidth, kTabsHeight);

    Place(picInitialState, 240, 600, 6000, 800);
    Place(lblInitialState[0], 120, 120, 5700, kLabelHeight);
    Place(lblInitialState[1], 120, 420, 5700, kLabelHeight);

    Place(fraSysType, 120, 960, kTypeFrameWidth, 700);
    Place(fraSystem, 120, 60, 1400, 600);
    Place(lblSysNum, 120, 270, 1100, kLabelHeight);
    Place(fraType, 1640, 60, 2800, 600);
    Place(cboType, 120, 240, 2560, kComboHeight);
    Place(fraSigBytes, 4560, 60, 1600, 600);
    Place(txtSigBytes, 120, 250, 600, kBoxHeight);

    for (toolkit::Frame* const frame :
         {&fraSigSysZVRK, &fraSigSysGen, &fraSigSysDTMFPH, &fraSigSysHWK}) {
        Place(*frame, kTypeFrameLeft, kTypeFrameTop, kTypeFrameWidth, kTypeFrameHeight);
    }

    // ZVRK: the tones, the call format and type, the options, the horn and lights.
    Place(fraZVRKID, 120, 240, 2400, 1640);
    // The order must match the captions A to D that BuildControls gives lblZVRKID, as label and
    // box are paired by index.
    toolkit::TextBox* const tones[] = {&txtZVRK_ID_A, &txtZVRK_ID_B, &txtZVRK_ID_C, &txtZVRK_ID_D};
    for (int i = 0; i < 4; ++i) {
        // Rows are 330 apart, so D lies at 300 + 3 * 330 = 1290 in a frame 1640 high. The label
        // sits 30 lower than its box.
        const int top = 300 + i * 330;
        Place(lblZVRKID[static_cast<std::size_t>(i)], 120, top + 30, 300, kLabelHeight);
        Place(*tones[i], 480, top, 1500, kBoxHeight);
    }
    Place(fraCallFormat, 2640, 240, 2800, 620);
    Place(cboCallFormat, 120, 220, 2560, kComboHeight);
    Place(fraCallType, 2640, 940, 2800, 620);
    Place(cboZVRKCallType, 120, 220, 2560, kComboHeight);
    toolkit::CheckBox* const options[] = {&chkZVSigSq,        &chkZVPTTDisSigSq,
                                          &chkAlertToneReset, &chkConversationReset,
                                          &chkZVQYRequired,   &chkZVKnockdown};
    for (int i = 0; i < 6; ++i) {
        Place(*options[i], 5640, 300 + i * 300, 3600, kButtonHeight);
    }
    Place(fraZVHornLight, 120, 2040, 5320, 1000);
    Place(cboZVHornLight, 120, 260, 1800, kComboHeight);
    Place(lblZVHLDelay, 2100, 290, 1300, kLabelHeight);
    Place(cboZVHLDelay, 3480, 260, 1200, kComboHeight);
    Place(lblZVHLDur, 2100, 630, 1300, kLabelHeight);
    Place(cboZVHLDur, 3480, 600, 1200, kComboHeight);

    // Generic.
    Place(ssTabGeneric, 120, 240, 7000, 1800);
    for (int i = 0; i < kGenericBoxes; ++i) {
        // Box 37 has place 37 % 24 = 13 on its tab: column 13 % 8 = 5 and row 13 / 8 = 1, so left
        // is 160 + 5 * 840 = 4360 and top is 200 + 420 = 620.
        const int onTab = i % kBytesPerTab;
        Place(txtGenByte(i), 160 + (onTab % kBytesPerRow) * 840, 200 + (onTab / kBytesPerRow) * 420,
              600, kBoxHeight);
    }
    Place(cmdImpfile, 7400, 300, 1700, kCommandHeight);

    // DTMF/PHONE: the codes and options across the top, the timers in two columns below.
    Place(fraAccess, 120, 240, 2200, 620);
    Place(txtAccess, 120, 240, 1960, kBoxHeight);
    Place(fraDeaccess, 2440, 240, 2200, 620);
    Place(txtDeaccess, 120, 240, 1960, kBoxHeight);
    Place(chkSidetone, 4800, 300, 2100, kButtonHeight);
    Place(chkShortSidetone, 4800, 600, 2100, kButtonHeight);
    Place(chkAutoMon, 7000, 300, 2200, kButtonHeight);
    Place(chkOverrideBCL, 7000, 600, 2200, kButtonHeight);
    // Each row ties a timer's label, box and spin button to one place; a left of 120 or 4800
    // chooses the column. A further timer needs only a row here to be placed.
    const struct {
        toolkit::Label* label;
        toolkit::TextBox* box;
        toolkit::SpinButton* spin;
        int left;
        int top;
    } timers[] = {
        {&lblDPHPretime, &txtDPHPretime, &spbDPHPretime, 120, 1080},
        {&lblTxToneInt, &txtTxToneInt, &spbTxToneInt, 120, 1440},
        {&lblTxHoldTime, &txtTxHoldTime, &spbTxHoldTime, 120, 1800},
        {&lblPauseDur, &txtPauseDur, &spbPauseDur, 4800, 1080},
        {&lblPhHangTime, &txtPhHangTime, &spbPhHangTime, 4800, 1440},
    };
    for (const auto& timer : timers) {
        Place(*timer.label, timer.left, timer.top + 30, 2200, kLabelHeight);
        Place(*timer.box, timer.left + 2280, timer.top, 1200, kBoxHeight);
        // The spin button follows the box after a gap of 30: 2280 + 1200 + 30 = 3510.
        Place(*timer.spin, timer.left + 3510, timer.top, kSpinWidth, kBoxHeight);
    }
    Place(fraTxToneDur, 120, 2220, 4560, 900);
    Place(optTxTone[0], 120, 260, 1900, kButtonHeight);
    Place(optTxTone[1], 120, 560, 1900, kButtonHeight);
    Place(txtTxToneDur, 2160, 250, 1200, kBoxHeight);
    Place(spbTxToneDur, 3390, 250, kSpinWidth, kBoxHeight);

    Place(lblHWK, 120, 300, 6000, kLabelHeight);

    // The status bar below the tabs.
    Place(picStatusBar, 0, kTabsHeight, kClientWidth, kClientHeight - kTabsHeight);
    Place(lblActiveSys, 120, 300, 300, kLabelHeight);
    Place(lblOf, 450, 300, 300, kLabelHeight);
    Place(lblMaxSig, 780, 300, 300, kLabelHeight);
    toolkit::Control* const buttons[] = {&cmdClose, &cmdAdd,   &cmdDelete,
                                         &cmdReset, &cmdPrint, &PushHelp1};
    for (int i = 0; i < 6; ++i) {
        Place(*buttons[i], 1320 + i * 1360, 230, 1260, kCommandHeight);
    }
}

// Connects the events of the window, the tabs and the command buttons; the rules for editing
// follow in ConnectEntryRules.
void SignallingWindow::ConnectWindowEvents() {
    Load.Connect([this] { Move(0, 0); });
    Activate.Connect([this] { OnActivate(); });
    Deactivate.Connect([this] {
        // Set before leaving, so the flag is already true while LeaveSignallingWindow runs.
        bWasDeactivated = true;
        LeaveSignallingWindow();
    });
    // Both arguments are ignored, so this handler does not cancel the unload through the bool.
    QueryUnload.Connect([this](bool&, toolkit::CloseReason) { OnQueryUnload(); });

    tabSystem.Click.Connect([this](int) { OnTabClick(); });
    cmdClose.Click.Connect([this] { OnClose(); });
    cmdAdd.Click.Connect([this] { OnAdd(); });
    cmdDelete.Click.Connect([this] { OnDelete(); });
    cmdReset.Click.Connect([this] { OnReset(); });
    cmdPrint.Click.Connect([this] { OnPrint(); });
    cmdImpfile.Click.Connect([this] { OnImport(); });
}

}  // namespace veskar
