/*
 * Saves a widget's picture as a PNG, creating the target folder first, and returns false before
 * touching the disk unless the environment variable is exactly 1.
 */
#include "snapshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace toolkit_test {

std::string SnapshotFolder() {
    return VESKAR_SNAPSHOT_DIR;
}

bool SaveSnapshot(QWidget& widget, const std::string& name) {
    if (qgetenv("VESKAR_SNAPSHOTS") != "1") {
        return false;
    }
    const QDir folder(QString::fromStdString(SnapshotFolder()));
    if (!folder.mkpath(QStringLiteral("."))) {
        return false;
    }
    const QString file = folder.filePath(QString::fromStdString(name) + QStringLiteral(".png"));
    return widget.grab().save(file, "PNG");
}

}  // namespace toolkit_test
