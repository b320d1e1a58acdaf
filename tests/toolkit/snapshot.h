// Pictures of what window tests show, for looking at: with VESKAR_SNAPSHOTS=1 in the
// environment, SaveSnapshot writes the widget as <build>/snapshots/<name>.png.
#pragma once

#include <string>

class QWidget;

namespace toolkit_test {

// The folder the pictures go to.
std::string SnapshotFolder();

// Writes the picture when the environment asks for it; true when a file was written.
bool SaveSnapshot(QWidget& widget, const std::string& name);

}  // namespace toolkit_test
