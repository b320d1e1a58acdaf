// A folder list: the folders from the root down to the path, then the path's subfolders. The
// user opens a folder by double-clicking it or pressing Enter on it. Change follows every change
// of the path, by the user or the program.
#pragma once

#include <QListWidget>
#include <QStringList>

#include "toolkit/control.h"

namespace toolkit {

class DirList final : public QListWidget, public Control {
public:
    explicit DirList(Control& parent);  // starts at the current directory

    std::string Path() const;
    // Throws PathError, keeping the list as it was, when the folder cannot be read.
    void SetPath(std::string_view path);

    // The subfolders of the path, as full paths.
    int Count() const { return static_cast<int>(subfolders_.size()); }
    std::string Entry(int index) const;  // throws std::out_of_range

    // The text is the path; the engine's text message does not change it.
    std::string Text() const override { return Path(); }
    void SetText(std::string_view /*text*/) override {}

    Event<> Change;

private:
    // Shows a folder that was found readable; raises Change when it is a new path.
    void Show(const QString& folder, const QStringList& subfolders);
    void Open(const QListWidgetItem& item);

    QString path_;
    QStringList subfolders_;
};

}  // namespace toolkit
