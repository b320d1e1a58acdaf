// The main window's controls, their layout and their events.
#include "shell/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/system.h"
#include "shell/service_form.h"
#include "shell/shared_state.h"

namespace veskar {
namespace {

// Builds the main frame and ties its controls to actions. The constructor lays out the tool bar,
// status bar and menus, then connects events; StartUp waits for the Load event. Tables of member
// pointers carry each menu item's look, command code or help file, and loops apply them to this
// window. Menu items and the five tool buttons that open windows both end in Command, with a code
// and a minimum of free resources. Hover hints and the place of the identity boxes depend on event
// handlers and on eventFilter, not on the layout code.
constexpr int kToolBarHeight = 72;
constexpr int kCellWidth = 64;
constexpr int kIdentityWidth = 220;
const QColor kAvailable(0, 255, 0);
const QColor kUnavailable(255, 0, 0);

// Discards every key: the identity boxes and the status line are read-only.
void DiscardKeys(toolkit::TextBox& box, bool beep) {
    // A zeroed key is the sign that the key was handled. Both events are zeroed, but only KeyPress
    // beeps, so a key that raises both sounds once.
    box.KeyPress.Connect([beep](int& key) {
        key = 0;
        if (beep) {
            platform::Beep();
        }
    });
    box.KeyDown.Connect([](int& key, int) { key = 0; });
}

// One row of a menu item's starting state. The item is a pointer to member, so the table can be a
// constant and BuildMenus applies it to the window with this->*. Rows are filled by position: the
// last three values are enabled, visible and checked, in that order.
struct MenuDesign {
    toolkit::MenuItem MainWindow::*item;
    const char* caption;
    int functionKey;
    bool enabled;
    bool visible;
    bool checked;
};

// The Get/Save row reads as function key 3, enabled, visible and unchecked; a key of 0 means no
// shortcut. Only Power Bias Adjustment starts hidden, and enableWindows decides later whether it
// appears. Service items marked enabled still can't be reached at first, because BuildMenus
// disables their whole menu.
constexpr MenuDesign kMenuItems[] = {
    {&MainWindow::mnuReadArchiveFile, "&Read Archive", 0, true, true, false},
    {&MainWindow::mnuSaveArchiveFile, "&Save Archive", 0, false, true, false},
    {&MainWindow::mnuPrintSetup, "P&rint Setup", 0, true, true, false},
    {&MainWindow::mnuExit, "E&xit", 0, true, true, false},
    {&MainWindow::mnuToolBar, "&Tool Bar", 0, true, true, true},
    {&MainWindow::mnuStatusBar, "&Status Bar", 0, true, true, true},
    {&MainWindow::mnuConfig, "Computer Configuration", 9, true, true, false},
    {&MainWindow::mnuGetSave, "Get/Save", 3, true, true, false},
    {&MainWindow::mnuRadioWide, "RadioWide", 2, false, true, false},
    {&MainWindow::mnuMode, "Mode", 5, false, true, false},
    {&MainWindow::mnuViewSignalling, "Signalling", 7, false, true, false},
    {&MainWindow::mnuPhoneList, "Phone List", 6, false, true, false},
    {&MainWindow::mnuReadRadio, "&Read", 0, true, true, false},
    {&MainWindow::mnuProgramRadio, "&Program", 0, false, true, false},
    {&MainWindow::mnuTransmitPowerCalibration, "Transmit Power &Calibration", 0, true, true, false},
    {&MainWindow::mnuCoarseTransmitPowerAdjustment, "Coarse Transmit Power Adjustment", 0, true,
     true, false},
    {&MainWindow::mnuReceiveLevelSetAdjustment, "&Receive Level Set Adjustment", 0, true, true,
     false},
    {&MainWindow::mnuTransmitDeviationAdjustment, "&Transmit Deviation Adjustment", 0, true, true,
     false},
    {&MainWindow::mnuTransmitFrequencyWarp, "Transmit &Frequency Warp", 0, true, true, false},
    {&MainWindow::mnuSquelchAdjustment, "&Squelch Adjustment", 0, true, true, false},
    {&MainWindow::mnutransmitDeviationCalibration, "Transmit &Deviation Calibration", 0, true, true,
     false},
    {&MainWindow::mnuPowerBiasAdjustment, "Power &Bias Adjustment", 0, false, false, false},
    {&MainWindow::mnuBlankBoardInitialization, "&Blank Board Initialization", 0, true, true, false},
    {&MainWindow::mnuPrintAlignmentSummary, "&Print Alignment Summary", 0, true, true, false},
    {&MainWindow::mnuBasic, "&Basic Features", 0, true, true, false},
    {&MainWindow::mnuScanning, "&Scanning Features", 0, true, true, false},
    {&MainWindow::mnuAccessory, "&Accessory Features", 0, true, true, false},
    {&MainWindow::mnuSignalling, "S&ignalling Features", 0, true, true, false},
    {&MainWindow::mnuFunctions, "&VTQ Functions", 0, true, true, false},
    {&MainWindow::mnuServiceFeatures, "S&ervice Features", 0, true, true, false},
    {&MainWindow::mnuAppendices, "A&ppendices", 0, true, true, false},
    {&MainWindow::mnuGlossary, "&Glossary", 0, true, true, false},
};

// Items that send a command with the main window's threshold.
struct CommandItem {
    toolkit::MenuItem MainWindow::*item;
    // Must match a row of kCommands in main_window_commands.cpp; a code without a row opens
    // nothing.
    std::int16_t code;
    // Percentage that the free resources must exceed before the command runs.
    std::int16_t resourceAllowed;
};

// Codes don't follow menu order: Coarse Transmit Power Adjustment is 21, between 6 and 7. The
// Radio menu's Read and Program are left out on purpose, since OnRadioRead and OnRadioProgram have
// work to do before they send 17 and 18.
constexpr CommandItem kCommandItems[] = {
    {&MainWindow::mnuReadArchiveFile, 16, kResourcesAllowed},
    {&MainWindow::mnuSaveArchiveFile, 19, kResourcesAllowed},
    {&MainWindow::mnuConfig, 15, kResourcesAllowed},
    {&MainWindow::mnuGetSave, 1, kResourcesAllowed},
    {&MainWindow::mnuRadioWide, 2, kRadioWideResourcesAllowed},
    {&MainWindow::mnuMode, 3, kResourcesAllowed},
    {&MainWindow::mnuViewSignalling, 4, kResourcesAllowed},
    {&MainWindow::mnuPhoneList, 5, kResourcesAllowed},
    {&MainWindow::mnuTransmitPowerCalibration, 6, kResourcesAllowed},
    {&MainWindow::mnuCoarseTransmitPowerAdjustment, 21, kResourcesAllowed},
    {&MainWindow::mnuReceiveLevelSetAdjustment, 7, kResourcesAllowed},
    {&MainWindow::mnuTransmitDeviationAdjustment, 8, kResourcesAllowed},
    {&MainWindow::mnuTransmitFrequencyWarp, 9, kResourcesAllowed},
    {&MainWindow::mnuSquelchAdjustment, 10, kResourcesAllowed},
    {&MainWindow::mnutransmitDeviationCalibration, 11, kResourcesAllowed},
    {&MainWindow::mnuPowerBiasAdjustment, 13, kResourcesAllowed},
    {&MainWindow::mnuBlankBoardInitialization, 12, kResourcesAllowed},
};

struct HelpItem {
    toolkit::MenuItem MainWindow::*item;
    const char* file;
    // Whether OpenHelp shows the hourglass while it calls up the file.
    bool hourglass;
};

constexpr HelpItem kHelpItems[] = {
    {&MainWindow::mnuBasic, "basic.hlp", true},
    {&MainWindow::mnuScanning, "scan.hlp", true},
    {&MainWindow::mnuAccessory, "acces.hlp", true},
    {&MainWindow::mnuSignalling, "signal.hlp", false},
    {&MainWindow::mnuFunctions, "function.hlp", true},
    {&MainWindow::mnuServiceFeatures, "service.hlp", false},
    {&MainWindow::mnuAppendices, "appen.hlp", true},
    {&MainWindow::mnuGlossary, "glossary.hlp", true},
};

}  // namespace

// The controls are members and exist already, so the build steps only arrange them. The alignment
// summary routine is stored here and tested when its menu item is clicked, so an empty one is
// allowed.
MainWindow::MainWindow() : printAlignmentSummary(AlignmentSummaryRoutine()) {
    SetText(kMainCaption);
    resize(820, 580);
    BuildToolBar();
    BuildStatusBar();
    BuildMenus();
    ConnectEvents();
    Load.Connect([this] { StartUp(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildToolBar() {
    // Relies on the frame's own layout being a QVBoxLayout, as the cast does no check. Index 0
    // puts the tool bar above everything the layout already holds.
    auto* const frame = static_cast<QVBoxLayout*>(layout());
    frame->insertWidget(0, &picToolBar);
    picToolBar.setFixedHeight(kToolBarHeight);
    picToolBar.setFrameShape(QFrame::StyledPanel);
    // The resize events caught this way are what place the identity boxes in eventFilter.
    picToolBar.installEventFilter(this);

    // The order of the rows sets both the position on the bar and the index into shpIcon, so the
    // array needs one shape for each row.
    const struct {
        toolkit::ThreeDButton* button;
        toolkit::Label* hint;
        const char* caption;
        QStyle::StandardPixmap picture;
    } cells[] = {
        {&sscGetSave, &lblGetSave, "Get/Save", QStyle::SP_DialogSaveButton},
        {&sscRadioWide, &lblRadioWide, "Radio Wide", QStyle::SP_ComputerIcon},
        {&sscMode, &lblMode, "Mode", QStyle::SP_FileDialogDetailedView},
        {&sscSignalling, &lblSignalling, "Signalling", QStyle::SP_MediaVolume},
        {&sscPhone, &lblPhone, "Phone", QStyle::SP_DirHomeIcon},
    };
    int index = 0;
    for (const auto& cell : cells) {
        // Cell 2 (Mode) starts at 8 + 2 * 64 = 136. Its shape spans 142 to 190 and its button 146
        // to 186, which leaves a 4-pixel coloured rim. The hint starts at 134 and is 64 wide, so
        // it shares the shape's centre at 166.
        const int left = 8 + index * kCellWidth;
        toolkit::Shape& frameShape = shpIcon[static_cast<std::size_t>(index)];
        frameShape.setGeometry(left + 6, 3, 48, 48);
        // Green goes to Get/Save alone, in step with the loop below that disables the other four
        // buttons. Colour and enabled state are set separately, so a change to one needs the
        // other.
        frameShape.SetFillColor(index == 0 ? kAvailable : kUnavailable);
        cell.button->setGeometry(left + 10, 7, 40, 40);
        cell.button->SetPicture(style()->standardIcon(cell.picture).pixmap(28, 28));
        cell.button->setToolTip(QString());
        cell.hint->SetText(cell.caption);
        cell.hint->setAlignment(Qt::AlignHCenter);
        cell.hint->setGeometry(left - 2, 53, kCellWidth, 16);
        cell.hint->SetVisible(false);
        // Keeps the button in front of the filled shape that surrounds it.
        cell.button->raise();
        ++index;
    }
    for (toolkit::ThreeDButton* button : {&sscRadioWide, &sscMode, &sscSignalling, &sscPhone}) {
        button->SetEnabled(false);
    }
    for (toolkit::TextBox* box : {&txtProduct, &txtModel, &txtSerial}) {
        // Only the size is set here; the position depends on the bar's width and follows with each
        // resize.
        box->resize(kIdentityWidth, 20);
        DiscardKeys(*box, false);
    }
    txtProduct.SetText("Belmor");
    txtModel.SetText("Model");
    txtSerial.SetText("Serial");
}

void MainWindow::BuildStatusBar() {
    auto* const frame = static_cast<QVBoxLayout*>(layout());
    frame->addWidget(&picStatusBar);
    picStatusBar.setFixedHeight(28);
    picStatusBar.setFrameShape(QFrame::StyledPanel);

    auto* const row = new QHBoxLayout(&picStatusBar);  // owned by the status bar
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(&lblVersion);
    row->addWidget(&picStatusCode);
    // The stretch factor of 1 gives the status message all the spare width, while the boxes for
    // the code and the time stay at 96.
    row->addWidget(&txtStatusMessage, 1);
    row->addWidget(&picSystemTime);
    for (toolkit::PictureBox* box : {&picStatusCode, &picSystemTime}) {
        box->setFrameShape(QFrame::Panel);
        box->setFrameShadow(QFrame::Sunken);
        box->setFixedWidth(96);
    }
    auto* const code = new QHBoxLayout(&picStatusCode);  // owned by its picture box
    code->setContentsMargins(2, 0, 2, 0);
    code->addWidget(&lblStatusCode);
    auto* const time = new QHBoxLayout(&picSystemTime);  // owned by its picture box
    time->setContentsMargins(2, 0, 2, 0);
    time->addWidget(&lblTime);
    lblStatusCode.setAlignment(Qt::AlignCenter);
    lblTime.setAlignment(Qt::AlignCenter);
    lblStatusCode.SetText("START");
    txtStatusMessage.SetText(kWelcomeText);
    DiscardKeys(txtStatusMessage, true);
    tmrSystemTime.SetEnabled(false);
}

void MainWindow::BuildMenus() {
    mnuFile.SetCaption("&File");
    mnuView.SetCaption("&View");
    mnuRadio.SetCaption("&Radio");
    mnuService.SetCaption("&Service");
    mnuHelp.SetCaption("&Help");
    // Disables the menu as a whole and leaves the items' own states from kMenuItems untouched, so
    // enabling the menu later brings them back as listed.
    mnuService.SetEnabled(false);
    for (const MenuDesign& design : kMenuItems) {
        toolkit::MenuItem& item = this->*design.item;
        item.SetCaption(design.caption);
        item.SetShortcut({design.functionKey, 0});
        item.SetEnabled(design.enabled);
        item.SetVisible(design.visible);
        item.SetChecked(design.checked);
    }
}

void MainWindow::ConnectEvents() {
    // Each handler keeps its own copy of the row and so needs nothing from the loop once it has
    // ended.
    for (const CommandItem& command : kCommandItems) {
        (this->*command.item).Click.Connect([this, command] {
            Command(command.code, command.resourceAllowed);
        });
    }
    for (const HelpItem& help : kHelpItems) {
        (this->*help.item).Click.Connect([this, help] { OpenHelp(help.file, help.hourglass); });
    }
    mnuExit.Click.Connect([this] { Exit(); });
    mnuReadRadio.Click.Connect([this] { OnRadioRead(); });
    mnuProgramRadio.Click.Connect([this] { OnRadioProgram(); });
    mnuPrintSetup.Click.Connect([this] {
        CommonDialog2.SetFlags(toolkit::kDialogPrintSetup);
        CommonDialog2.ShowPrinter();
    });
    mnuPrintAlignmentSummary.Click.Connect([this] {
        // Calling an empty std::function would throw, so without a routine the click does nothing.
        if (printAlignmentSummary) {
            printAlignmentSummary();
        }
    });
    const std::pair<toolkit::MenuItem*, QWidget*> bars[] = {{&mnuToolBar, &picToolBar},
                                                            {&mnuStatusBar, &picStatusBar}};
    for (const auto& [item, bar] : bars) {
        // The check mark flips first and the bar then follows the new mark, so the two agree after
        // each click even if they differed before.
        item->Click.Connect([item, bar] {
            item->SetChecked(!item->Checked());
            bar->setVisible(item->Checked());
        });
    }

    const std::pair<toolkit::ThreeDButton*, std::int16_t> buttons[] = {
        {&sscGetSave, 1}, {&sscRadioWide, 2}, {&sscMode, 3}, {&sscSignalling, 4}, {&sscPhone, 5}};
    const toolkit::Label* const hints[] = {&lblGetSave, &lblRadioWide, &lblMode, &lblSignalling,
                                           &lblPhone};
    // buttons and hints are matched by index, so a new button needs its label at the same position
    // in both arrays.
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const auto [button, code] = buttons[i];
        // Radio Wide asks for 35 percent and the others for 15, the same limits as in
        // kCommandItems, so a button and its menu item accept or refuse alike.
        const std::int16_t allowed = code == 2 ? kRadioWideResourcesAllowed : kResourcesAllowed;
        // The init capture copies code out of the structured binding, which C++17 does not let a
        // lambda capture by name alone.
        button->Click.Connect([this, code = code, allowed] { Command(code, allowed); });
        button->MouseMove.Connect([this, hint = hints[i]](int, int, int, int) { ShowHint(hint); });
    }
    // Moving onto the bare bar between the buttons hides the last hint.
    picToolBar.MouseMove.Connect([this](int, int, int, int) { ShowHint(nullptr); });
    // Without tracking, Qt reports mouse moves only while a button is held, and a hint would stay
    // up after the pointer left the bar for the client area.
    ClientArea().viewport()->setMouseTracking(true);
    ClientArea().viewport()->installEventFilter(this);

    tmrSystemTime.Tick.Connect([this] { Tick(); });
    QueryUnload.Connect(
        [this](bool& cancel, toolkit::CloseReason reason) { OnQueryUnload(cancel, reason); });
    Unload.Connect([](bool& cancel) {
        // The event loop ends only if no one has refused the unload; a cancelled one leaves the
        // program running.
        if (!cancel) {
            QCoreApplication::quit();
        }
    });
}

void MainWindow::ShowHint(const toolkit::Label* hint) {
    // Shows the given label and hides the rest, so at most one hint is up. A null pointer equals
    // no label's address and therefore hides all five.
    for (toolkit::Label* label :
         {&lblGetSave, &lblRadioWide, &lblMode, &lblSignalling, &lblPhone}) {
        label->SetVisible(label == hint);
    }
}

// Only watches: both events still go on to MdiFrame, whose answer decides whether they are
// consumed.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ClientArea().viewport() && event->type() == QEvent::MouseMove) {
        ShowHint(nullptr);
    } else if (watched == &picToolBar && event->type() == QEvent::Resize) {
        // Keeps the boxes 8 pixels from the right edge: a bar 820 wide gives 820 - 220 - 8 = 592.
        // Rows 22 apart leave 2 pixels between boxes of height 20, and the last ends at 67, inside
        // the bar's 72.
        const int left = picToolBar.width() - kIdentityWidth - 8;
        txtProduct.move(left, 3);
        txtModel.move(left, 25);
        txtSerial.move(left, 47);
    }
    return MdiFrame::eventFilter(watched, event);
}

}  // namespace veskar
