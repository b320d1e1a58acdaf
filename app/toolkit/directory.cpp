/*
 * Converts paths between bytes and Qt strings and answers questions about folders: whether one can
 * be read, what it contains and which mount point a path lies under. Both listings go through
 * Entries, so subfolders and files share one sort order. Listing itself reports no failure, so a
 * caller that needs an error runs RequireReadableFolder first.
 */
#include "toolkit/directory.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include "toolkit/file_pattern.h"

namespace toolkit {
namespace {

bool LessIgnoringCase(const QString& a, const QString& b) {
    // Names equal but for case are ordered by plain comparison, so "a" and "A" have a fixed order
    // and identical strings end up adjacent after sorting.
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

// Names of the folder's entries of one type that keep() lets through, sorted. The names come from
// one pass over the listing; keep() sees names only, so nothing is looked up per entry.
template <class Keep>
QStringList Entries(const QString& folder, QDir::Filters filters, Keep keep) {
    QStringList names;
    QDirIterator entries(folder, filters | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString name = entries.fileName();
        if (keep(name)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

bool IsInside(const QString& path, const QString& folder) {
    if (folder == QStringLiteral("/")) {
        return path.startsWith(u'/');
    }
    // The slash test keeps "/mnt/database" out of "/mnt/data". The index is valid because a path
    // that starts with the folder and differs from it is longer.
    return path == folder || (path.startsWith(folder) && path[folder.size()] == u'/');
}

}  // namespace

QString PathFromBytes(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathToBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString CleanPath(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

void RequireReadableFolder(const QString& folder) {
    const QFileInfo info(folder);
    // On a folder the execute permission is what allows entering it; read permission alone only
    // lists names.
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable()) {
        throw PathError("cannot read folder " + PathToBytes(folder));
    }
}

QStringList Subfolders(const QString& folder) {
    return Entries(folder, QDir::Dirs, [](const QString&) { return true; });
}

QStringList MatchingFiles(const QString& folder, QStringView pattern) {
    return Entries(folder, QDir::Files,
                   [pattern](const QString& name) { return MatchesFilePattern(name, pattern); });
}

QStringList MountPoints() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && root != QStringLiteral("/") &&
            QFileInfo(root).isDir()) {
            roots.push_back(QDir::cleanPath(root));
        }
    }
    std::sort(roots.begin(), roots.end(), LessIgnoringCase);
    // std::unique drops only neighbouring duplicates, so it has to follow the sort; the root was
    // skipped above and is put first afterwards.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    roots.push_front(QStringLiteral("/"));
    return roots;
}

QString MountPointOf(const QStringList& mountPoints, const QString& path) {
    QString best = QStringLiteral("/");
    for (const QString& root : mountPoints) {
        // The longest match wins: with "/mnt" and "/mnt/usb", the path "/mnt/usb/a" gives
        // "/mnt/usb".
        if (root.size() > best.size() && IsInside(path, root)) {
            best = root;
        }
    }
    return best;
}

}  // namespace toolkit
