// A file list: the files of a folder whose names match a pattern (file_pattern.h), sorted
// without regard to case. Click follows the user choosing a file, DblClick the user
// double-clicking one; choosing a file from code raises neither.
#pragma once

#include <QListWidget>
#include <QStringList>

#include "toolkit/control.h"

namespace toolkit {

class FileList final : public QListWidget, public Control {
public:
    explicit FileList(Control& parent);  // the current directory, pattern "*.*"

    std::string Path() const;
    // Throws PathError, keeping the list as it was, when the folder cannot be read.
    void SetPath(std::string_view path);
    std::string Pattern() const;
    void SetPattern(std::string_view pattern);  // lists the folder again; may throw PathError
    void Refresh();                             // the same

    int Count() const { return static_cast<int>(names_.size()); }
    std::string Entry(int index) const;  // a file name; throws std::out_of_range

    // The chosen file: its index (-1 none) and name (empty when none).
    int ListIndex() const;
    void SetListIndex(int index);  // -1 clears the choice; throws std::out_of_range
    std::string FileName() const;

    // The text is the chosen file's name; the engine's text message does not change it.
    std::string Text() const override { return FileName(); }
    void SetText(std::string_view /*text*/) override {}

    Event<> Click;
    Event<> DblClick;

private:
    void List(const QString& folder, const QString& pattern);

    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    QStringList names_;
    int quiet_ = 0;  // choices made by code
};

}  // namespace toolkit
