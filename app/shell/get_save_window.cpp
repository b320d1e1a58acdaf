// The Get/Save window's controls, their layout, its events and its activation.
#include "shell/get_save_window.h"

#include <memory>
#include <span>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSizePolicy>
#include <QVBoxLayout>

#include "shell/forms.h"
#include "shell/quendal_api.h"
#include "shell/shared_state.h"

namespace veskar {
namespace {

// A minimum, so the boxes may grow with the window.
constexpr int kIdentityBoxWidth = 150;

// A label that keeps its place in the layout while hidden.
void HideKeepingPlace(toolkit::Label& label) {
    QSizePolicy policy = label.sizePolicy();
    // Without this the layout would close the gap of a hidden hint, and the rows would shift each
    // time the mouse moved over a button.
    policy.setRetainSizeWhenHidden(true);
    label.setSizePolicy(policy);
    label.SetVisible(false);
}

// A captioned frame holding one identity box.
using HintedButton = std::pair<toolkit::ThreeDButton*, toolkit::Label*>;

// The buttons side by side in row 1 from the column given, each with its hidden hint below.
void PlaceHintedButtons(QGridLayout& grid, int column, std::span<const HintedButton> buttons) {
    // The column is a local copy counted up per button. The radio tab starts at 1 and gets Read,
    // Program and Clone in columns 1, 2 and 3; the archive tab starts at 0.
    for (const auto& [button, hint] : buttons) {
        button->setMinimumHeight(32);
        grid.addWidget(button, 1, column);
        hint->setAlignment(Qt::AlignHCenter);
        HideKeepingPlace(*hint);
        grid.addWidget(hint, 2, column);
        ++column;
    }
}

void PlaceIdentityBox(toolkit::Frame& frame, toolkit::TextBox& box, const char* caption) {
    frame.SetText(caption);
    auto* const layout = new QVBoxLayout(&frame);  // owned by the frame
    layout->setContentsMargins(6, 2, 6, 4);
    // Makes the box a child of the frame. Qt deletes the children a widget still has, and both are
    // members of the window, so the box must be destroyed before its frame.
    layout->addWidget(&box);
    box.setMinimumWidth(kIdentityBoxWidth);
}

// In the order of RadioBoxes and ArchiveBoxes, since PlaceIdentityFrames pairs them by index.
constexpr const char* kIdentityCaptions[] = {"Model Number", "Model Name", "Frequency Range",
                                             "Modes", "Watts"};

// The five identity frames of one information frame, in a grid of two columns.
void PlaceIdentityFrames(toolkit::Frame& outer, const std::array<toolkit::Frame*, 5>& frames,
                         const std::array<toolkit::TextBox*, 5>& boxes) {
    auto* const grid = new QGridLayout(&outer);  // owned by the frame
    // Fills the grid row by row: index 3 lands in row 1, column 1, and index 4 alone in row 2,
    // column 0.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        PlaceIdentityBox(*frames[i], *boxes[i], kIdentityCaptions[i]);
        grid->addWidget(frames[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
}

}  // namespace

// Only registers the factory; the window is built when its name is first fetched.
void DefineGetSaveForms() {
    DefineChildForm("frmGetSave", [] { return std::make_unique<GetSaveWindow>(); });
}

// Builds the tabs before connecting their events, so that setting starting values cannot run a
// handler. Clearing chkAdvanceIO, for instance, does not reach ConfigureLinkSpeed and the port.
GetSaveWindow::GetSaveWindow() {
    SetText(kGetSaveCaption);

    auto* const layout = new QVBoxLayout(this);  // owned by the window
    // The stretch gives all spare height to the tabs and keeps the close row at the bottom.
    layout->addWidget(&tabGetSave, 1);
    auto* const closeRow = new QHBoxLayout;  // owned by the window's layout
    layout->addLayout(closeRow);
    closeRow->addStretch(1);
    closeRow->addWidget(&cmdClose);
    cmdClose.SetText("Clos&e");

    BuildRadioTab();
    BuildArchiveTab();
    BuildReservedTabs();
    ConnectEvents();
    WireArchiveTab();
}

// The order is shared with IdentityTexts, with the captions and with the handles DefineRadioIn
// passes to the engine, so it can only be changed in all of them together.
GetSaveWindow::IdentityBoxes GetSaveWindow::RadioBoxes() {
    return {&txtModelNumber, &txtModelName, &txtFrequencyRange, &txtModes, &txtWatts};
}

GetSaveWindow::IdentityBoxes GetSaveWindow::ArchiveBoxes() {
    return {&txtArcModelNumber, &txtArcModelName, &txtArcFrequencyRange, &txtArcModes,
            &txtArcWatts};
}

void GetSaveWindow::BuildRadioTab() {
    tabGetSave.SetTabCaption(kRadioTab, "Read/Program/Clone Radio");
    auto* const page = new QVBoxLayout(&tabGetSave.Page(kRadioTab));  // owned by the page
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(&fraReadRadio);
    fraReadRadio.setFrameShape(QFrame::NoFrame);

    frmPort.SetText("Serial Port");
    auto* const ports = new QVBoxLayout(&frmPort);  // owned by the frame
    // Options are loaded under indices 0 to 3 and captioned COM1 to COM4, so an index is always
    // the port number less one. OnActivate and TakeCommPort depend on that.
    for (int i = 0; i < 4; ++i) {
        toolkit::OptionButton& port = optCom.Load(i);
        port.SetText("COM" + std::to_string(i + 1));
        ports->addWidget(&port);
    }

    Frame1.SetText("Radio Information");
    PlaceIdentityFrames(Frame1,
                        {&fraModelNumber, &fraModelName, &fraFrequencyRange, &fraModes, &fraWatts},
                        RadioBoxes());

    cmdReadRadio.SetText("&Read");
    cmdProgram.SetText("&Program");
    cmdClone.SetText("&Clone");
    chkAdvanceIO.SetText("Advanced Read/Program/Clone");
    chkAdvanceIO.SetValue(0);
    lblReadRadio.SetText("Click to read radio");
    lblProgramRadio.SetText("Click to program radio");
    lblCloneRadio.SetText("Click to clone radio");

    auto* const grid = new QGridLayout(&fraReadRadio);  // owned by the panel
    grid->addWidget(&frmPort, 0, 0);
    // Spans columns 1 to 3, the same ones the three buttons take in the row below.
    grid->addWidget(&Frame1, 0, 1, 1, 3);
    PlaceHintedButtons(*grid, 1,
                       {{{&cmdReadRadio, &lblReadRadio},
                         {&cmdProgram, &lblProgramRadio},
                         {&cmdClone, &lblCloneRadio}}});
    grid->addWidget(&chkAdvanceIO, 3, 1, 1, 3);
    // Row 4 is empty and takes the spare height, which keeps the controls at the top.
    grid->setRowStretch(4, 1);
}

void GetSaveWindow::BuildArchiveTab() {
    tabGetSave.SetTabCaption(kArchiveTab, "Read/Save Archive File");
    auto* const page = new QVBoxLayout(&tabGetSave.Page(kArchiveTab));  // owned by the page
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(&fraReadSaveArchive);
    fraReadSaveArchive.setFrameShape(QFrame::NoFrame);

    fraArchiveInfo.SetText("Archive Information");
    PlaceIdentityFrames(
        fraArchiveInfo,
        {&fraArcModelNumber, &fraArcModelName, &fraArcFrequencyRange, &fraArcModes, &fraArcWatts},
        ArchiveBoxes());

    cmdReadArchive.SetText("&Read");
    cmdSaveArchive.SetText("&Save");
    lblReadArchive.SetText("Click to read archive file");
    lblSaveArchive.SetText(" Click to save archive file");

    fraCustomerID.SetText("Customer ID");
    cmdOK.SetText("&OK");
    cmdCancel.SetText("&Cancel");
    auto* const customer = new QGridLayout(&fraCustomerID);  // owned by the frame
    customer->addWidget(&txtCustomerID, 0, 0, 1, 2);
    customer->addWidget(&cmdOK, 1, 0);
    customer->addWidget(&cmdCancel, 1, 1);
    QSizePolicy policy = fraCustomerID.sizePolicy();
    // The frame is hidden until a save starts; keeping its space stops the buttons beside it from
    // moving when it appears.
    policy.setRetainSizeWhenHidden(true);
    fraCustomerID.setSizePolicy(policy);
    fraCustomerID.SetVisible(false);

    dlgArchive.SetDialogTitle("Save Archive File");
    dlgArchive.SetDefaultExt("arc");
    // SaveArchiveFile answers a false result from ShowSave and an exception with the same aborted
    // status, so a cancelled dialog is covered either way.
    dlgArchive.SetCancelError(true);

    auto* const grid = new QGridLayout(&fraReadSaveArchive);  // owned by the panel
    grid->addWidget(&fraArchiveInfo, 0, 0, 1, 3);
    PlaceHintedButtons(*grid, 0,
                       {{{&cmdReadArchive, &lblReadArchive}, {&cmdSaveArchive, &lblSaveArchive}}});
    // Spans rows 1 and 2 in column 2, to the right of both buttons and their hints.
    grid->addWidget(&fraCustomerID, 1, 2, 2, 1);
    grid->setRowStretch(3, 1);
}

void GetSaveWindow::BuildReservedTabs() {
    // These tabs cannot be opened by the user. Their pages hold the text boxes whose handles the
    // engine works with, so the boxes must exist although nobody looks at them.
    for (const int tab : {kReservedTab2, kReservedTab3}) {
        tabGetSave.SetTabCaption(tab, "Reserved");
        tabGetSave.SetTabEnabled(tab, false);
    }
    auto* const second = new QVBoxLayout(&tabGetSave.Page(kReservedTab2));  // owned by the page
    second->addWidget(&txtOriginalCP);
    second->addWidget(&txtAssembleCP);
    auto* const third = new QVBoxLayout(&tabGetSave.Page(kReservedTab3));  // owned by the page
    third->addWidget(&txtRadioProfile);
}

void GetSaveWindow::ConnectEvents() {
    Load.Connect([this] { Move(0, 0); });
    Activate.Connect([this] { OnActivate(); });
    // Read and Program start as soon as the mouse button goes down, while Clone waits for a
    // complete click.
    cmdReadRadio.MouseDown.Connect([this](int, int, int, int) { OnReadRadioMouseDown(); });
    cmdProgram.MouseDown.Connect([this](int, int, int, int) { OnProgramMouseDown(); });
    cmdClone.Click.Connect([this] { OnCloneClick(); });
    chkAdvanceIO.Click.Connect([this] { ConfigureLinkSpeed(); });
    cmdClose.Click.Connect([this] { UnloadWindow(); });

    const std::pair<toolkit::ThreeDButton*, const toolkit::Label*> hints[] = {
        {&cmdReadRadio, &lblReadRadio},
        {&cmdProgram, &lblProgramRadio},
        {&cmdClone, &lblCloneRadio}};
    for (const auto& [button, hint] : hints) {
        // The label pointer is copied into the handler, because the hints array is gone once this
        // method returns.
        button->MouseMove.Connect([this, hint = hint](int, int, int, int) { ShowRadioHint(hint); });
    }
    // Moving onto the bare panel clears the hint of the button just left.
    fraReadRadio.MouseMove.Connect([this](int, int, int, int) { ShowRadioHint(nullptr); });
}

void GetSaveWindow::ShowRadioHint(const toolkit::Label* hint) {
    // At most one label matches, and nullptr matches none, which hides all three.
    for (toolkit::Label* label : {&lblReadRadio, &lblProgramRadio, &lblCloneRadio}) {
        label->SetVisible(label == hint);
    }
}

void GetSaveWindow::OnReadRadioMouseDown() {
    cmdReadRadio.SetMousePointer(toolkit::Pointer::Hourglass);
    ReadRadioCodeplug();
    cmdReadRadio.SetMousePointer(toolkit::Pointer::Default);
}

void GetSaveWindow::OnProgramMouseDown() {
    cmdProgram.SetMousePointer(toolkit::Pointer::Hourglass);
    ProgramRadioCodeplug();
    cmdProgram.SetMousePointer(toolkit::Pointer::Default);
}

// Brings the window in line with the shared state each time it is activated: port, identity texts,
// archive folder, link speed and the tab in front.
void GetSaveWindow::OnActivate() {
    // CommPort 2 selects index 1. A port without an option, such as 0, leaves the choice
    // unchanged.
    if (optCom.Contains(CommPort - 1)) {
        optCom[CommPort - 1].SetValue(true);
    }
    // Both tabs are filled from the same variables, so they show the same codeplug whichever way
    // it was loaded.
    ShowIdentityTexts(true);
    ShowIdentityTexts(false);
    dlgArchive.SetInitDir(sArchivePath);
    ConfigureLinkSpeed();
    // Both reserved tabs are brought to the front in turn and disabled afterwards; the SetTab
    // further down then leaves a usable tab in front.
    for (const int tab : {kReservedTab3, kReservedTab2}) {
        tabGetSave.SetTab(tab);
        tabGetSave.SetTabCaption(tab, "Reserved");
    }
    for (const int tab : {kReservedTab3, kReservedTab2}) {
        tabGetSave.SetTabEnabled(tab, false);
    }
    // A request to go straight to saving an archive. It is cleared before use, so the next
    // activation opens the radio tab again.
    if (bSaveArchivePending) {
        bSaveArchivePending = false;
        tabGetSave.SetTab(kArchiveTab);
        StartArchiveSave();
    } else {
        tabGetSave.SetTab(kRadioTab);
    }
    ResetAllFunctions();
}

// The two settings change as a pair: checked gives 0 with 9600 baud, unchecked gives 1 with 1200.
// It runs on each activation as well as on each click, so the port follows the check box even if
// it was never touched.
void GetSaveWindow::ConfigureLinkSpeed() {
    constexpr std::int16_t kSkipSpeedSwitch = 6;
    constexpr std::int16_t kDataBaud = 4;
    if (chkAdvanceIO.Value() != 0) {
        ConfigurePort(kSkipSpeedSwitch, 0);
        ConfigurePort(kDataBaud, 9600);
    } else {
        ConfigurePort(kSkipSpeedSwitch, 1);
        ConfigurePort(kDataBaud, 1200);
    }
}

}  // namespace veskar
