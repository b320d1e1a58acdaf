// The Import Generic File window frmImpFile: the modal choice of a *.FRE file in the drive,
// folder and file lists, and the routine that reads such a file into the Signalling window's
// Generic byte boxes.
#pragma once

#include <string>
#include <string_view>

#include "shell/drive_choice.h"
#include "toolkit/combo_box.h"
#include "toolkit/command_button.h"
#include "toolkit/dir_list.h"
#include "toolkit/drive_list.h"
#include "toolkit/file_list.h"
#include "toolkit/frame.h"
#include "toolkit/help_button.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace veskar {

inline constexpr std::string_view kImportFileCaption = "Import Generic File";

class ImportFileWindow final : public toolkit::Window {
public:
    ImportFileWindow();
    ~ImportFileWindow() override;

    // The full path of the file chosen in the file list.
    std::string FilePathName;

    toolkit::Frame fraImpFile{*this};
    toolkit::Label Label1{fraImpFile};
    toolkit::TextBox txtFileName{fraImpFile};
    toolkit::FileList filSource{fraImpFile};
    toolkit::Label Label2{fraImpFile};
    toolkit::Label lblDirName{fraImpFile};
    toolkit::DirList dirSource{fraImpFile};
    toolkit::Label Label3{fraImpFile};
    toolkit::DriveList drvTarget{fraImpFile};
    toolkit::Label Label7{fraImpFile};
    toolkit::ComboBox cboFileTypes{fraImpFile, toolkit::ComboBox::Style::ListOnly};
    toolkit::CommandButton cmdOK{fraImpFile};
    toolkit::CommandButton cmdCancel{fraImpFile};
    toolkit::HelpButton PushHelp1{fraImpFile};

private:
    void Layout();
    void ConnectEvents();

    void OnLoad();
    void OnFileTypeClick();
    void OnFolderChange();
    void OnFileClick();
    void OnOK();

    DriveChoice drive_{drvTarget, dirSource};
};

// Reads a *.FRE file, one hexadecimal digit a byte, and writes its digits, two to a box, into
// txtGenByte(0) to txtGenByte(GenericByteCount / 2 - 1) of the Signalling window. A file that
// cannot be read, holds a byte above 15 or more digits than the boxes take changes no box and
// shows status text 116.
void ImportGenericFile(const std::string& fileName);

}  // namespace veskar
