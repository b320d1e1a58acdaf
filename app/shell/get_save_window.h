// The Get/Save window frmGetSave: reading, programming and cloning the radio (tab 0) and reading
// and saving archive files (tab 1). Tabs 2 and 3 are switched off; their text boxes only
// receive the engine's text output. The archive tab's routines are in get_save_archive.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shell/get_save_form.h"
#include "toolkit/check_box.h"
#include "toolkit/command_button.h"
#include "toolkit/common_dialog.h"
#include "toolkit/control_array.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/option_button.h"
#include "toolkit/picture_box.h"
#include "toolkit/tab_dialog.h"
#include "toolkit/text_box.h"
#include "toolkit/three_d_button.h"

namespace veskar {

inline constexpr std::string_view kGetSaveCaption = "Get/Save Codeplug";
// The model number of a codeplug whose model is not identified.
inline constexpr std::string_view kUnknownModelNumber = "Unknown     ";

// The tabs of tabGetSave.
inline constexpr int kRadioTab = 0;
inline constexpr int kArchiveTab = 1;
inline constexpr int kReservedTab2 = 2;
inline constexpr int kReservedTab3 = 3;

void DefineGetSaveForms();

class GetSaveWindow final : public GetSaveForm {
public:
    GetSaveWindow();

    void Initialize_Vars() override;
    void ResetAllFunctions() override;
    std::int16_t CheckArchiveFile() override;  // get_save_archive.cpp
    std::int16_t CheckRadio() override;
    void ReadRadioCodeplug() override;
    void ReadArchiveFile() override;  // get_save_archive.cpp
    void SaveArchiveFile() override;  // get_save_archive.cpp
    void ProgramRadioCodeplug() override;
    void CloseAllForms() override;

    toolkit::TabDialog tabGetSave{*this, 4};
    toolkit::CommandButton cmdClose{*this};

    // Tab 0 "Read/Program/Clone Radio".
    toolkit::PictureBox fraReadRadio{tabGetSave.Page(kRadioTab)};
    toolkit::Frame frmPort{fraReadRadio};
    toolkit::ControlArray<toolkit::OptionButton> optCom{frmPort, "optCom"};
    toolkit::Frame Frame1{fraReadRadio};
    toolkit::Frame fraModelNumber{static_cast<toolkit::Control&>(Frame1)};
    toolkit::TextBox txtModelNumber{fraModelNumber};
    toolkit::Frame fraModelName{static_cast<toolkit::Control&>(Frame1)};
    toolkit::TextBox txtModelName{fraModelName};
    toolkit::Frame fraFrequencyRange{static_cast<toolkit::Control&>(Frame1)};
    toolkit::TextBox txtFrequencyRange{fraFrequencyRange};
    toolkit::Frame fraModes{static_cast<toolkit::Control&>(Frame1)};
    toolkit::TextBox txtModes{fraModes};
    toolkit::Frame fraWatts{static_cast<toolkit::Control&>(Frame1)};
    toolkit::TextBox txtWatts{fraWatts};
    toolkit::ThreeDButton cmdReadRadio{fraReadRadio};
    toolkit::ThreeDButton cmdProgram{fraReadRadio};
    toolkit::ThreeDButton cmdClone{fraReadRadio};
    toolkit::CheckBox chkAdvanceIO{fraReadRadio};
    toolkit::Label lblReadRadio{fraReadRadio};
    toolkit::Label lblProgramRadio{fraReadRadio};
    toolkit::Label lblCloneRadio{fraReadRadio};

    // Tab 1 "Read/Save Archive File".
    toolkit::PictureBox fraReadSaveArchive{tabGetSave.Page(kArchiveTab)};
    toolkit::Frame fraArchiveInfo{fraReadSaveArchive};
    toolkit::Frame fraArcModelNumber{static_cast<toolkit::Control&>(fraArchiveInfo)};
    toolkit::TextBox txtArcModelNumber{fraArcModelNumber};
    toolkit::Frame fraArcModelName{static_cast<toolkit::Control&>(fraArchiveInfo)};
    toolkit::TextBox txtArcModelName{fraArcModelName};
    toolkit::Frame fraArcFrequencyRange{static_cast<toolkit::Control&>(fraArchiveInfo)};
    toolkit::TextBox txtArcFrequencyRange{fraArcFrequencyRange};
    toolkit::Frame fraArcModes{static_cast<toolkit::Control&>(fraArchiveInfo)};
    toolkit::TextBox txtArcModes{fraArcModes};
    toolkit::Frame fraArcWatts{static_cast<toolkit::Control&>(fraArchiveInfo)};
    toolkit::TextBox txtArcWatts{fraArcWatts};
    toolkit::ThreeDButton cmdReadArchive{fraReadSaveArchive};
    toolkit::ThreeDButton cmdSaveArchive{fraReadSaveArchive};
    toolkit::Label lblReadArchive{fraReadSaveArchive};
    toolkit::Label lblSaveArchive{fraReadSaveArchive};
    toolkit::Frame fraCustomerID{fraReadSaveArchive};
    toolkit::TextBox txtCustomerID{fraCustomerID};
    toolkit::CommandButton cmdOK{fraCustomerID};
    toolkit::CommandButton cmdCancel{fraCustomerID};
    toolkit::CommonDialog dlgArchive{*this};

    // Tabs 2 and 3 "Reserved": targets of the engine's text output.
    toolkit::TextBox txtOriginalCP{tabGetSave.Page(kReservedTab2)};
    toolkit::TextBox txtAssembleCP{tabGetSave.Page(kReservedTab2)};
    toolkit::TextBox txtRadioProfile{tabGetSave.Page(kReservedTab3)};

private:
    // The controls' captions, places and initial states.
    void BuildRadioTab();
    void BuildArchiveTab();
    void BuildReservedTabs();
    void ConnectEvents();
    // The archive tab's events (get_save_archive.cpp).
    void WireArchiveTab();

    void OnActivate();
    void OnReadRadioMouseDown();
    void OnProgramMouseDown();
    void OnCloneClick();
    void ShowRadioHint(const toolkit::Label* hint);

    // The codeplug link's speed from chkAdvanceIO.
    void ConfigureLinkSpeed();
    // The identity variables into the Radio Information boxes (radio) or the Archive
    // Information boxes.
    void ShowIdentityTexts(bool radio);
    // The main window's Service menu and its items.
    void EnableServiceMenu(bool enabled);
    // CommPort from the first checked port button (kept when none is checked).
    void TakeCommPort();
    // SameRadio's mismatch box for codes 1 to 5; false for other codes.
    static bool ShowMismatch(std::int16_t sameRadio);
    // The version and checksum checks of the codeplug in memory, with the box of a refusal;
    // source ("Radio" or "Archive") names where it came from. 0 or the failing code.
    static std::int16_t CheckLoadedCodeplug(std::string_view source);
    // SameRadio with CommPort under the status "Verifying Radio".
    static std::int16_t VerifyRadio();
    // The link-failure question of SameRadio: true for a retry.
    static bool RetryLink();
    void CloneRadioCodeplug();
    // The save start: the customer-ID frame (get_save_archive.cpp).
    void StartArchiveSave();

    // The Radio Information and Archive Information boxes, in identity order.
    using IdentityBoxes = std::array<toolkit::TextBox*, 5>;
    IdentityBoxes RadioBoxes();
    IdentityBoxes ArchiveBoxes();
    // DefineRadio writing the identified model's texts into the boxes (form 1: the alternative
    // model code).
    static void DefineRadioIn(const IdentityBoxes& boxes, std::int16_t form);
    // The serial number from the codeplug and the other identity variables from the boxes.
    static void TakeIdentity(const IdentityBoxes& boxes);
};

}  // namespace veskar
