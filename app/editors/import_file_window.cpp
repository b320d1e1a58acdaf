#include "editors/import_file_window.h"

namespace veskar {

ImportFileWindow::ImportFileWindow() = default;
ImportFileWindow::~ImportFileWindow() = default;

void ImportGenericFile(const std::string&) {}

}  // namespace veskar
