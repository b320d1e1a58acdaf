// The archive list frmArchiveList ("Read Archive File"): the modal choice of an archive file in
// the drive, folder and file lists or by a typed name, with a preview of the file's information
// record. OK keeps the chosen file's image in the shared state, or, for the Blank Board
// Initialization window, clones its tuning values into the connected radio.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/drive_choice.h"
#include "shell/message_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/dir_list.h"
#include "toolkit/drive_list.h"
#include "toolkit/file_list.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace veskar {

inline constexpr std::string_view kArchiveListCaption = "Read Archive File";

void DefineArchiveListForms();

// The fault of a CheckArchiveImage code (55 the version, any other non-zero code a checksum or
// layout fault).
CodeplugFault CodeplugFaultOf(std::int16_t code);

class ArchiveListWindow final : public toolkit::Window {
public:
    ArchiveListWindow();

    // The full path of the file last chosen in the list.
    std::string FilePathName;

    toolkit::Label lblFileName{*this};
    toolkit::TextBox txtFileName{*this};
    toolkit::FileList filSource{*this};
    toolkit::Label lblDirectories{*this};
    toolkit::Label lblDirName{*this};
    toolkit::DirList dirSource{*this};
    toolkit::Label lblFileTypes{*this};
    toolkit::ComboBox cboFileTypes{*this, toolkit::ComboBox::Style::ListOnly};
    toolkit::Label lblDrives{*this};
    toolkit::DriveList drvTarget{*this};

    toolkit::Frame fraArcInfo{*this};
    toolkit::Label lblModelCaption{fraArcInfo};
    toolkit::Label lblModel{fraArcInfo};
    toolkit::Label lblCustomerCaption{fraArcInfo};
    toolkit::Label lblCustomerID{fraArcInfo};
    toolkit::Label lblDateCaption{fraArcInfo};
    toolkit::Label lblDate{fraArcInfo};
    // Why the chosen file cannot be confirmed (hidden while there is nothing to say).
    toolkit::Label lblRefusal{fraArcInfo};

    toolkit::CommandButton cmdOK{*this};
    toolkit::CommandButton cmdCancel{*this};

private:
    void Layout();
    void ConnectEvents();

    void OnLoad();
    // Selects the file type entry of the loaded radio's kind and lists its files.
    void SelectFileType();
    void ApplyFileType();
    // The drive, folder and file lists and lblDirName on a folder; false when it cannot be read.
    bool ShowFolder(const std::string& folder);

    void OnFolderChange();
    void OnFileClick();
    void OnFileDoubleClick();
    void OnFileNameChange();
    // A typed name with folders: moves the lists to its folder and gives the name part; false
    // when the folder cannot be opened.
    bool FollowTypedFolder(std::string& typed);
    void ReadArchiveInfo();
    void ShowRecord(bool shown);
    void Refuse(std::string_view why);

    void OnOK();
    void OnCancel();
    void CloneTuningValues();

    DriveChoice drive_{drvTarget, dirSource};
    std::string chosenName_;     // the file name of FilePathName
    bool nameFromList_ = false;  // the coming change of txtFileName is a list click's
};

}  // namespace veskar
