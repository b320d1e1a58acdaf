/*
 * Fills a list widget with the chain of folders down to the current path followed by its
 * subfolders, indenting each level by two blanks. SetPath and Open check that a folder is readable
 * before handing it to Show, which replaces the path, the subfolder names and the items together.
 * Each item carries its full path as data, so opening one does not depend on its indented text.
 */
#include "toolkit/dir_list.h"

#include <stdexcept>

#include <QDir>

#include "toolkit/directory.h"
#include "toolkit/focus.h"

namespace toolkit {
namespace {

constexpr int kPathRole = Qt::UserRole;

QString ChildPath(const QString& folder, const QString& name) {
    // The root already ends in a slash, so "/" and "usr" give "/usr" and not "//usr".
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The folder and its parents, the root first.
QStringList Chain(const QString& folder) {
    QStringList chain;
    for (QString path = folder; !path.isEmpty();) {
        chain.push_front(path);
        if (path == QStringLiteral("/")) {
            break;
        }
        const qsizetype slash = path.lastIndexOf(u'/');
        // For "/usr/lib" the chain is "/", "/usr", "/usr/lib"; a slash at position 0 means the
        // parent is the root.
        path = slash > 0 ? path.left(slash) : QStringLiteral("/");
    }
    return chain;
}

void AddItem(QListWidget& list, const QString& text, int depth, const QString& path) {
    auto* const item = new QListWidgetItem(QString(depth * 2, u' ') + text, &list);  // owned
    item->setData(kPathRole, path);
}

}  // namespace

DirList::DirList(Control& parent)
    : QListWidget(&parent.Widget()), Control(*this, platform::ControlKind::ComboBox, &parent) {
    FocusTracker::Instance().Watch(*this, *this);
    connect(this, &QListWidget::itemActivated,
            [this](const QListWidgetItem* item) { Open(*item); });
    const QString start = QDir::currentPath();
    try {
        RequireReadableFolder(start);
        Show(start, Subfolders(start));
    } catch (const PathError&) {
        Show(QStringLiteral("/"), Subfolders(QStringLiteral("/")));
    }
}

std::string DirList::Path() const {
    return PathToBytes(path_);
}

void DirList::SetPath(std::string_view path) {
    const QString folder = CleanPath(PathFromBytes(path));
    RequireReadableFolder(folder);
    Show(folder, Subfolders(folder));
}

std::string DirList::Entry(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("folder list entry " + std::to_string(index));
    }
    return PathToBytes(ChildPath(path_, subfolders_[index]));
}

void DirList::Show(const QString& folder, const QStringList& subfolders) {
    // Compared before path_ is overwritten. In the constructor path_ is still empty, so Change is
    // raised before anyone can have connected to it.
    const bool changed = folder != path_;
    path_ = folder;
    subfolders_ = subfolders;

    clear();
    const QStringList chain = Chain(folder);
    for (int depth = 0; depth < chain.size(); ++depth) {
        const QString& path = chain[depth];
        AddItem(*this, depth == 0 ? path : path.mid(path.lastIndexOf(u'/') + 1), depth, path);
    }
    setCurrentRow(static_cast<int>(chain.size()) - 1);
    for (const QString& name : subfolders) {
        AddItem(*this, name, static_cast<int>(chain.size()), ChildPath(folder, name));
    }
    // Comes last so that a handler sees the new path and entries; reopening the same folder
    // refreshes the list without raising Change.
    if (changed) {
        Change();
    }
}

void DirList::Open(const QListWidgetItem& item) {
    const QString folder = item.data(kPathRole).toString();
    try {
        RequireReadableFolder(folder);
        Show(folder, Subfolders(folder));  // the item goes with the old entries
    } catch (const PathError&) {
        // A folder the user cannot open leaves the list as it was.
    }
}

}  // namespace toolkit
