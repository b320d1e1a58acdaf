/*
 * Offers the mount points, read once at construction, as the entries of a combo box. A choice by
 * the user and one by SetDrive take the same path: the index changes, and NoteDrive compares the
 * new text with drive_.
 */
#include "toolkit/drive_list.h"

#include <stdexcept>
#include <string>

#include "toolkit/directory.h"
#include "toolkit/focus.h"

namespace toolkit {

DriveList::DriveList(Control& parent)
    : QComboBox(&parent.Widget()),
      Control(*this, platform::ControlKind::ComboBox, &parent),
      mountPoints_(MountPoints()) {
    setEditable(false);
    addItems(mountPoints_);
    // Set before the connection below, so filling the list raises no Change.
    drive_ = currentText();
    FocusTracker::Instance().Watch(*this, *this);
    connect(this, &QComboBox::currentIndexChanged, [this] { NoteDrive(); });
}

std::string DriveList::Drive() const {
    return PathToBytes(drive_);
}

void DriveList::SetDrive(std::string_view path) {
    const QString drive = MountPointOf(mountPoints_, CleanPath(PathFromBytes(path)));
    RequireReadableFolder(drive);
    setCurrentIndex(static_cast<int>(mountPoints_.indexOf(drive)));
}

std::string DriveList::Entry(int index) const {
    if (index < 0 || index >= count()) {
        throw std::out_of_range("drive list entry " + std::to_string(index));
    }
    return PathToBytes(itemText(index));
}

void DriveList::NoteDrive() {
    const QString drive = currentText();
    if (drive == drive_) {
        return;
    }
    // Stored before the event, so a handler that calls Drive() gets the new drive.
    drive_ = drive;
    Change();
}

}  // namespace toolkit
