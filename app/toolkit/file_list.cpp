/*
 * Shows the matching files of one folder and reports the user's choices. Each change of folder or
 * pattern goes through List, which replaces path_, pattern_, names_ and the rows together, so a
 * row number is also an index into names_. While quiet_ is above zero, selection changes raise no
 * Click.
 */
#include "toolkit/file_list.h"

#include <stdexcept>

#include <QDir>

#include "toolkit/directory.h"
#include "toolkit/focus.h"

namespace toolkit {

FileList::FileList(Control& parent)
    : QListWidget(&parent.Widget()), Control(*this, platform::ControlKind::ComboBox, &parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    FocusTracker::Instance().Watch(*this, *this);
    connect(this, &QListWidget::itemSelectionChanged, [this] {
        // The signal also comes when the selection is cleared; ListIndex() is -1 then and no Click
        // follows.
        if (quiet_ == 0 && ListIndex() >= 0) {
            Click();
        }
    });
    connect(this, &QListWidget::itemDoubleClicked, [this] { DblClick(); });
    // Starts at the root when the current directory cannot be read; if that fails too, the
    // PathError leaves the constructor.
    try {
        List(QDir::currentPath(), pattern_);
    } catch (const PathError&) {
        List(QStringLiteral("/"), pattern_);
    }
}

std::string FileList::Path() const {
    return PathToBytes(path_);
}

void FileList::SetPath(std::string_view path) {
    List(CleanPath(PathFromBytes(path)), pattern_);
}

std::string FileList::Pattern() const {
    return PathToBytes(pattern_);
}

void FileList::SetPattern(std::string_view pattern) {
    List(path_, PathFromBytes(pattern));
}

void FileList::Refresh() {
    List(path_, pattern_);
}

std::string FileList::Entry(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("file list entry " + std::to_string(index));
    }
    return PathToBytes(names_[index]);
}

int FileList::ListIndex() const {
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : row(chosen.front());
}

void FileList::SetListIndex(int index) {
    if (index < -1 || index >= Count()) {
        throw std::out_of_range("file list index " + std::to_string(index));
    }
    // The selection signal is emitted inside the calls below, so the count has to stay raised
    // around them.
    ++quiet_;
    if (index < 0) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    --quiet_;
}

std::string FileList::FileName() const {
    const int index = ListIndex();
    return index >= 0 ? PathToBytes(names_[index]) : std::string();
}

void FileList::List(const QString& folder, const QString& pattern) {
    // Reads before any member changes, so a PathError from here leaves the old list whole.
    RequireReadableFolder(folder);
    QStringList names = MatchingFiles(folder, pattern);

    ++quiet_;
    path_ = folder;
    pattern_ = pattern;
    names_ = std::move(names);
    clear();
    addItems(names_);
    --quiet_;
}

}  // namespace toolkit
