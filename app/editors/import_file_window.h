// The Import Generic File window frmImpFile, and the routine that reads a *.FRE file into the
// Signalling window's Generic byte boxes.
#pragma once

#include <string>

#include "toolkit/window.h"

namespace veskar {

class ImportFileWindow final : public toolkit::Window {
public:
    ImportFileWindow();
    ~ImportFileWindow() override;

    std::string FilePathName;
};

// Reads the file and writes its bytes, as two hexadecimal digits each, into txtGenByte(0) to
// txtGenByte(GenericByteCount / 2 - 1) of the Signalling window; failures go to the status line.
void ImportGenericFile(const std::string& fileName);

}  // namespace veskar
