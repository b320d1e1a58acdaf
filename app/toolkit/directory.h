// Reading the file system for the drive, folder and file lists. Paths are byte strings in the
// file system's own encoding with '/' separators: absolute, cleaned, without a trailing '/'
// except for the root.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <QString>
#include <QStringList>

namespace toolkit {

// A folder or drive that cannot be read; the list that was asked keeps what it showed.
class PathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString PathFromBytes(std::string_view path);
std::string PathToBytes(const QString& path);

// The absolute, cleaned form of a path (relative paths start at the current directory).
QString CleanPath(const QString& path);

// Throws PathError unless the path names a folder that can be listed.
void RequireReadableFolder(const QString& folder);

// Names of the folder's subfolders and of its files matching a pattern (file_pattern.h),
// sorted without regard to case. Hidden entries are left out.
QStringList Subfolders(const QString& folder);
QStringList MatchingFiles(const QString& folder, QStringView pattern);

// The mount points, "/" first; just "/" when they cannot be listed.
QStringList MountPoints();
// The mount point holding a path: the longest mount point that is the path or one of its parents.
QString MountPointOf(const QStringList& mountPoints, const QString& path);

}  // namespace toolkit
