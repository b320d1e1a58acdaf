// The drive list of a window that chooses a file, and the folder list it moves: a drive the user
// chooses moves the folder list to it; a drive that cannot be read is named in a box and the
// drive list goes back to the drive it showed before.
#pragma once

#include <string>

#include "toolkit/dir_list.h"
#include "toolkit/drive_list.h"

namespace veskar {

class DriveChoice {
public:
    DriveChoice(toolkit::DriveList& drives, toolkit::DirList& folders);

    // The drive shown now is the one to go back to (the drive list's GotFocus, a folder the
    // window showed).
    void Remember();
    // The drive list's Change.
    void OnChange();
    // The drive list on the drive holding a folder the window shows itself, the folder list left
    // alone; throws toolkit::PathError, changing nothing, when that drive cannot be read.
    void ShowDriveOf(const std::string& folder);

private:
    toolkit::DriveList& drives_;
    toolkit::DirList& folders_;
    std::string remembered_;
    bool quiet_ = false;  // the drive list is being set here: its Change moves nothing
};

}  // namespace veskar
