// frmBlankBoardInitialization ("Blank Board Initialization"): turns a blank replacement board
// into a radio. At its first activation it checks that the connected board is blank, shows the
// model its factory data name and the board's panel number; the technician types the radio's
// 10-character serial number, whose first three characters are fixed by the radio kind, and
// Write gives it to the board. A repeater board can then take the tuning values of the old
// board from an archive (Clone, through the archive list).
//
// Every library result is examined: a verification that fails on the link and a failed Write
// end with "ERROR" and status 35; the board then counts as unwritten. A written board's window
// that really closes asks for the reread and restores the main window's menus.
#pragma once

#include <array>
#include <string>

#include "toolkit/command_button.h"
#include "toolkit/frame.h"
#include "toolkit/help_button.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace veskar {

inline constexpr std::string_view kBlankBoardCaption = "Blank Board Initialization";

class BlankBoardWindow final : public toolkit::Window {
public:
    BlankBoardWindow();

    bool BoardVerified() const { return bBoardVerified; }
    bool BoardWritten() const { return bBoardWritten; }
    bool CloneDone() const { return bCloneDone; }

    toolkit::Frame fraModelNumber{*this};
    toolkit::TextBox txtModelNumber{fraModelNumber};
    toolkit::Frame fraModelName{*this};
    toolkit::TextBox txtModelName{fraModelName};
    toolkit::Frame fraFrequencyRange{*this};
    toolkit::TextBox txtFrequencyRange{fraFrequencyRange};
    toolkit::Frame fraModes{*this};
    toolkit::TextBox txtModes{fraModes};
    toolkit::Frame fraWatts{*this};
    toolkit::TextBox txtWatts{fraWatts};
    toolkit::Frame fraPanelNumber{*this};
    toolkit::TextBox txtPanelNumber{fraPanelNumber};
    toolkit::Frame fraSerialNumber{*this};
    toolkit::TextBox txtSerialNumber{fraSerialNumber};
    toolkit::Frame fraWrite{*this};
    toolkit::CommandButton cmdWrite{fraWrite};
    toolkit::Frame fraClone{*this};
    toolkit::CommandButton cmdClone{fraClone};
    toolkit::CommandButton cmdPrint{*this};
    toolkit::CommandButton cmdClose{*this};
    toolkit::HelpButton PushHelp1{*this};

private:
    void Layout();
    std::array<toolkit::TextBox*, 5> IdentityBoxes();

    void OnActivate();
    void CheckBoard();
    void OnSerialKeyPress(int& code);
    void OnSerialKeyDown(int& key, int shift);
    // The serial number's text the edit would give: `length` characters from `start` replaced
    // by `inserted`.
    std::string EditedSerial(int start, int length, std::string_view inserted) const;
    // Every character fits its position's rule for the board's kind.
    bool SerialFits(std::string_view serial) const;
    static void DropKey(int& code);

    void OnWrite();
    // The length box when the serial number is not 10 characters long; false then.
    bool SerialLengthRight();
    // Writes the serial number into the board; false when it failed.
    bool WriteSerialNumber();
    void OnClone();
    void OnUnload(bool& cancel);
    void OnPrint();

    // Write (while the board is unwritten), Close, Print and the serial and panel boxes
    // enabled; or those and Clone disabled and the five identity boxes emptied.
    void EnableBoardControls(bool enabled);

    bool bBoardVerified = false;
    bool bBoardWritten = false;
    bool bCloneDone = false;
};

}  // namespace veskar
