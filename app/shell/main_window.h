// The main window frmMainMen: the multiple-document frame with the menus, the tool bar with the
// five editor buttons, the identity boxes, the status bar with the status line and the clock,
// and ProcessCommand, through which every menu item and tool button opens a window or starts a
// radio operation. Its Load runs the program's start-up.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "toolkit/common_dialog.h"
#include "toolkit/label.h"
#include "toolkit/mdi_frame.h"
#include "toolkit/menu.h"
#include "toolkit/picture_box.h"
#include "toolkit/shape.h"
#include "toolkit/text_box.h"
#include "toolkit/three_d_button.h"
#include "toolkit/timer.h"

namespace veskar {

inline constexpr std::string_view kMainCaption = "TAVRINEL Belmor 8630 Series Vortequel";
inline constexpr std::string_view kVersionText = "Version R02.00.00";
inline constexpr std::string_view kWelcomeText = "Welcome to the Belmor VTQ!";

// Minimum free-resource percentages of the commands.
inline constexpr std::int16_t kResourcesAllowed = 15;
inline constexpr std::int16_t kRadioWideResourcesAllowed = 35;

class MainWindow : public toolkit::MdiFrame {
public:
    MainWindow();
    ~MainWindow() override;

    // Opens the window or runs the operation of a command code, when the free resources are
    // all above resourceAllowed percent; otherwise shows the low-resources box.
    virtual void ProcessCommand(std::int16_t& command, std::int16_t& resourceAllowed);
    // Restores the menus after the Blank Board Initialization window closes.
    void enableWindows();

    // The session manager is ending the session: the windows close as at a system shutdown.
    void SessionEnding();

    // Prints the alignment summary (the service module's routine, AlignmentSummaryRoutine).
    std::function<void()> printAlignmentSummary;

    // Tool bar.
    toolkit::PictureBox picToolBar{*this};
    std::array<toolkit::Shape, 5> shpIcon{toolkit::Shape{picToolBar}, toolkit::Shape{picToolBar},
                                          toolkit::Shape{picToolBar}, toolkit::Shape{picToolBar},
                                          toolkit::Shape{picToolBar}};
    toolkit::ThreeDButton sscGetSave{picToolBar};
    toolkit::ThreeDButton sscRadioWide{picToolBar};
    toolkit::ThreeDButton sscMode{picToolBar};
    toolkit::ThreeDButton sscSignalling{picToolBar};
    toolkit::ThreeDButton sscPhone{picToolBar};
    toolkit::Label lblGetSave{picToolBar};
    toolkit::Label lblRadioWide{picToolBar};
    toolkit::Label lblMode{picToolBar};
    toolkit::Label lblSignalling{picToolBar};
    toolkit::Label lblPhone{picToolBar};
    toolkit::TextBox txtProduct{picToolBar};
    toolkit::TextBox txtModel{picToolBar};
    toolkit::TextBox txtSerial{picToolBar};

    // Status bar.
    toolkit::PictureBox picStatusBar{*this};
    toolkit::Label lblVersion{picStatusBar};
    toolkit::PictureBox picStatusCode{static_cast<toolkit::Control&>(picStatusBar)};
    toolkit::Label lblStatusCode{picStatusCode};
    toolkit::TextBox txtStatusMessage{picStatusBar};
    toolkit::PictureBox picSystemTime{static_cast<toolkit::Control&>(picStatusBar)};
    toolkit::Label lblTime{picSystemTime};
    toolkit::Timer tmrSystemTime{*this};

    toolkit::CommonDialog CommonDialog1{*this};  // help files
    toolkit::CommonDialog CommonDialog2{*this};  // printer set-up

    // Menus (before their items, which go first).
    toolkit::Menu mnuFile{MenuBar()};
    toolkit::Menu mnuView{MenuBar()};
    toolkit::Menu mnuRadio{MenuBar()};
    toolkit::Menu mnuService{MenuBar()};
    toolkit::Menu mnuHelp{MenuBar()};

    toolkit::MenuItem mnuReadArchiveFile{mnuFile};
    toolkit::MenuItem mnuSaveArchiveFile{mnuFile};
    toolkit::MenuItem mnuPrintSetup{mnuFile};
    toolkit::MenuItem mnuExit{mnuFile};

    toolkit::MenuItem mnuToolBar{mnuView};
    toolkit::MenuItem mnuStatusBar{mnuView};
    toolkit::MenuItem mnuConfig{mnuView};
    toolkit::MenuItem mnuGetSave{mnuView};
    toolkit::MenuItem mnuRadioWide{mnuView};
    toolkit::MenuItem mnuMode{mnuView};
    toolkit::MenuItem mnuViewSignalling{mnuView};
    toolkit::MenuItem mnuPhoneList{mnuView};

    toolkit::MenuItem mnuReadRadio{mnuRadio};
    toolkit::MenuItem mnuProgramRadio{mnuRadio};

    toolkit::MenuItem mnuTransmitPowerCalibration{mnuService};
    toolkit::MenuItem mnuCoarseTransmitPowerAdjustment{mnuService};
    toolkit::MenuItem mnuReceiveLevelSetAdjustment{mnuService};
    toolkit::MenuItem mnuTransmitDeviationAdjustment{mnuService};
    toolkit::MenuItem mnuTransmitFrequencyWarp{mnuService};
    toolkit::MenuItem mnuSquelchAdjustment{mnuService};
    toolkit::MenuItem mnutransmitDeviationCalibration{mnuService};
    toolkit::MenuItem mnuPowerBiasAdjustment{mnuService};
    toolkit::MenuItem mnuBlankBoardInitialization{mnuService};
    toolkit::MenuItem mnuPrintAlignmentSummary{mnuService};

    toolkit::MenuItem mnuBasic{mnuHelp};
    toolkit::MenuItem mnuScanning{mnuHelp};
    toolkit::MenuItem mnuAccessory{mnuHelp};
    toolkit::MenuItem mnuSignalling{mnuHelp};
    toolkit::MenuItem mnuFunctions{mnuHelp};
    toolkit::MenuItem mnuServiceFeatures{mnuHelp};
    toolkit::MenuItem mnuAppendices{mnuHelp};
    toolkit::MenuItem mnuGlossary{mnuHelp};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolBar();
    void BuildStatusBar();
    void BuildMenus();
    void ConnectEvents();

    void StartUp();
    void Tick();
    void ShowHint(const toolkit::Label* hint);
    void OpenHelp(std::string_view file, bool hourglass);
    void OnRadioRead();
    void OnRadioProgram();
    void Exit();
    void OnQueryUnload(bool& cancel, toolkit::CloseReason reason);
    // The command with the main window's own threshold.
    void Command(std::int16_t code, std::int16_t resourceAllowed = kResourcesAllowed);

    bool keptOnScreen_ = false;  // once active, with its borders known (startup.cpp)
};

}  // namespace veskar
