// A drive list: the mount points, "/" first. The drive is the chosen mount point; setting it to
// a path chooses the mount point holding that path. Change follows every change of the drive,
// by the user or the program.
#pragma once

#include <QComboBox>
#include <QStringList>

#include "toolkit/control.h"

namespace toolkit {

class DriveList final : public QComboBox, public Control {
public:
    explicit DriveList(Control& parent);

    std::string Drive() const;
    // Throws PathError, choosing nothing, when the mount point holding the path cannot be read.
    void SetDrive(std::string_view path);

    int Count() const { return count(); }
    std::string Entry(int index) const;  // throws std::out_of_range

    // The text is the drive; the engine's text message does not change it.
    std::string Text() const override { return Drive(); }
    void SetText(std::string_view /*text*/) override {}

    Event<> Change;

private:
    void NoteDrive();

    QStringList mountPoints_;
    QString drive_;
};

}  // namespace toolkit
