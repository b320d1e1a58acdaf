// What the Get/Save window sets for the loaded codeplug: the identity texts and boxes, the
// program's menus, tool buttons and buttons, and the editor windows it closes.
#include <array>
#include <string>
#include <string_view>

#include <QColor>

#include "shell/forms.h"
#include "shell/get_save_window.h"
#include "shell/main_window.h"
#include "shell/quendal_api.h"
#include "shell/scan_form.h"
#include "shell/shared_state.h"
#include "shell/utility.h"

namespace veskar {
namespace {

const QColor kAvailable(0, 255, 0);
const QColor kUnavailable(255, 0, 0);

// The editors the tool bar opens, with their frame and View item.
struct Editor {
    // Pointers to members keep the table constant and free of any window; SetAvailable applies
    // them to the main window it is given.
    toolkit::ThreeDButton MainWindow::*button;
    std::size_t frame;  // index into shpIcon
    toolkit::MenuItem MainWindow::*item;
};

constexpr Editor kRadioWide{&MainWindow::sscRadioWide, 1, &MainWindow::mnuRadioWide};
constexpr Editor kMode{&MainWindow::sscMode, 2, &MainWindow::mnuMode};
constexpr Editor kSignalling{&MainWindow::sscSignalling, 3, &MainWindow::mnuViewSignalling};
constexpr Editor kPhone{&MainWindow::sscPhone, 4, &MainWindow::mnuPhoneList};

// Button, frame colour and View item change together here. Setting one of them elsewhere would let
// the tool bar and the menu disagree.
void SetAvailable(MainWindow& main, const Editor& editor, bool available) {
    (main.*editor.button).SetEnabled(available);
    main.shpIcon[editor.frame].SetFillColor(available ? kAvailable : kUnavailable);
    (main.*editor.item).SetEnabled(available);
}

// The Service menu items whose Enabled follows EnableServiceMenu.
constexpr toolkit::MenuItem MainWindow::*kServiceItems[] = {
    &MainWindow::mnuBlankBoardInitialization,    &MainWindow::mnuCoarseTransmitPowerAdjustment,
    &MainWindow::mnuTransmitPowerCalibration,    &MainWindow::mnuReceiveLevelSetAdjustment,
    &MainWindow::mnuTransmitDeviationAdjustment, &MainWindow::mnuTransmitFrequencyWarp,
    &MainWindow::mnuSquelchAdjustment,           &MainWindow::mnutransmitDeviationCalibration,
    &MainWindow::mnuPrintAlignmentSummary,       &MainWindow::mnuPowerBiasAdjustment,
};

// The Service menu's items that differ by radio kind.
struct ServiceByKind {
    // Decides both whether the item is enabled and whether it is visible, as coarse does for its
    // own item.
    bool powerBias;
    bool coarse;
    const char* powerCaption;
};

constexpr ServiceByKind kMobileService{false, false, "Transmit Power Calibration"};
constexpr ServiceByKind kPortableService{true, false, "Transmit Power Calibration"};
// A repeater adjusts power in two stages, so the coarse item appears and the shared calibration
// item is captioned as the fine one.
constexpr ServiceByKind kRepeaterService{false, true, "Fine Transmit Power Adjustment"};

// Writes every property that differs between kinds, so nothing is left over from a radio of
// another kind. It runs after EnableServiceMenu when a codeplug is read and overrides it for the
// two items named here.
void SetServiceByKind(MainWindow& main, const ServiceByKind& service) {
    main.mnuPowerBiasAdjustment.SetEnabled(service.powerBias);
    main.mnuPowerBiasAdjustment.SetVisible(service.powerBias);
    main.mnuCoarseTransmitPowerAdjustment.SetEnabled(service.coarse);
    main.mnuCoarseTransmitPowerAdjustment.SetVisible(service.coarse);
    main.mnuTransmitPowerCalibration.SetCaption(service.powerCaption);
}

// The editor windows CloseAllForms unloads.
constexpr std::string_view kEditorForms[] = {"frmMode", "frmSig", "frmRadWide", "frmPhoneList",
                                             "frmScan"};

bool IsEditorForm(const std::string& name) {
    for (const std::string_view editor : kEditorForms) {
        if (name == editor) {
            return true;
        }
    }
    return false;
}

// The identity variables, in the order of the identity boxes.
std::array<std::string*, 5> IdentityTexts() {
    // Entry i belongs to box i of RadioBoxes and ArchiveBoxes. Changing the order in one place
    // only would put, say, the modes into the watts box.
    return {&sModelNumber, &sModelName, &sFrequencyRange, &sModes, &sWatts};
}

}  // namespace

// The unknown model number is what marks the program as empty for ResetAllFunctions. The other
// four texts and all the boxes become a single space, while sSerialNumber is left alone.
void GetSaveWindow::Initialize_Vars() {
    sModelNumber = kUnknownModelNumber;
    MainWindow& main = frmMainMen();
    main.txtProduct.SetText("Belmor");
    main.txtModel.SetText("Model");
    main.txtSerial.SetText("Serial");
    for (std::string* text : {&sModelName, &sFrequencyRange, &sModes, &sWatts}) {
        *text = " ";
    }
    for (toolkit::TextBox* box : RadioBoxes()) {
        box->SetText(" ");
    }
    for (toolkit::TextBox* box : ArchiveBoxes()) {
        box->SetText(" ");
    }
}

// The flag names the tab written to, not the source. After an archive is read the radio boxes are
// filled, and after a radio is read the archive boxes are.
void GetSaveWindow::ShowIdentityTexts(bool radio) {
    const IdentityBoxes boxes = radio ? RadioBoxes() : ArchiveBoxes();
    const auto texts = IdentityTexts();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->SetText(*texts[i]);
    }
}

// The engine writes its texts straight into the boxes through their handles, so callers read the
// result from the boxes afterwards.
void GetSaveWindow::DefineRadioIn(const IdentityBoxes& boxes, std::int16_t form) {
    DefineRadio(boxes[0]->Handle(), boxes[1]->Handle(), boxes[2]->Handle(), boxes[3]->Handle(),
                boxes[4]->Handle(), form);
}

// DefineRadioIn must have filled these boxes first. The serial number has no box here and comes
// from the engine.
void GetSaveWindow::TakeIdentity(const IdentityBoxes& boxes) {
    sSerialNumber = GetCodeplugSerial();
    const auto texts = IdentityTexts();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        *texts[i] = boxes[i]->Text();
    }
}

void GetSaveWindow::EnableServiceMenu(bool enabled) {
    MainWindow& main = frmMainMen();
    main.mnuService.SetEnabled(enabled);
    // The items are set as well as the menu, since CheckRadio may open the menu again for a single
    // item.
    for (toolkit::MenuItem MainWindow::*item : kServiceItems) {
        (main.*item).SetEnabled(enabled);
    }
}

void GetSaveWindow::ResetAllFunctions() {
    MainWindow& main = frmMainMen();
    // The model number alone decides whether a codeplug counts as loaded.
    const bool loaded = sModelNumber != kUnknownModelNumber;

    main.mnuSaveArchiveFile.SetEnabled(loaded);
    main.mnuProgramRadio.SetEnabled(loaded);
    SetAvailable(main, kRadioWide, loaded);
    SetAvailable(main, kMode, loaded);
    for (toolkit::ThreeDButton* button : {&cmdClone, &cmdProgram, &cmdSaveArchive}) {
        button->SetEnabled(loaded);
    }
    // Returns before the radio kind flags are looked at, because they may still describe an
    // earlier codeplug. bCodeplugSaved is left as it was too.
    if (!loaded) {
        SetAvailable(main, kSignalling, false);
        SetAvailable(main, kPhone, false);
        return;
    }

    // For example, a bPortable0E radio with sModes "16" gets signalling and phone; with any other
    // text there it gets neither, unless another flag allows it. The comparison is exact, so
    // padding would fail it.
    const bool fullPortable = bPortable0D || (bPortable0E && sModes == "16");
    const bool signalling = bMobile || bRepeater || fullPortable;
    SetAvailable(main, kSignalling, signalling);
    // A repeater has signalling but no phone list, so frame 3 turns green and frame 4 red.
    SetAvailable(main, kPhone, signalling && !bRepeater);

    if (bMobile) {
        SetServiceByKind(main, kMobileService);
    } else if (bPortable) {
        SetServiceByKind(main, kPortableService);
    } else if (bRepeater) {
        SetServiceByKind(main, kRepeaterService);
    }
    bCodeplugSaved = false;
}

// Unloads only the windows listed in kEditorForms, so the Get/Save window that calls this stays
// open.
void GetSaveWindow::CloseAllForms() {
    bRadioWideActive = false;
    for (toolkit::Window* const window : Forms().Loaded()) {
        // The set's windows are fetched once before the loop, so each is asked again whether it is
        // still loaded.
        if (window->Loaded() && IsEditorForm(window->Name())) {
            // The codeplug the window shows goes: a short scan list holds nothing back.
            if (auto* const scan = dynamic_cast<ScanForm*>(window)) {
                scan->ReleaseScanList();
            }
            window->UnloadWindow();
        }
    }
}

// Option indices start at 0 and port numbers at 1: COM3 is index 2 and gives CommPort 3. With no
// option chosen CommPort keeps its value.
void GetSaveWindow::TakeCommPort() {
    for (const int index : optCom.Indices()) {
        if (optCom[index].Value()) {
            CommPort = static_cast<std::int16_t>(index + 1);
            return;
        }
    }
}

}  // namespace veskar
