// The common dialog: the file-save dialog, the printer set-up dialog and opening a help file.
//
// The save and set-up dialogs are shown by replaceable handlers (the defaults show Qt's
// dialogs), so that a test can answer them. The save dialog's answer is completed here: a
// name without a folder is taken in the start folder, a name without an extension gets the
// default extension, and with the overwrite-prompt flag an existing file must be confirmed
// (No shows the dialog again). A cancelled dialog returns false, or throws DialogCancelled
// when CancelError is set.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>

#include "toolkit/control.h"

class QPrinter;

namespace toolkit {

class DialogCancelled : public std::runtime_error {
public:
    DialogCancelled() : std::runtime_error("dialog cancelled") {}
};

inline constexpr int kDialogOverwritePrompt = 0x02;  // save: confirm replacing a file
inline constexpr int kDialogPrintSetup = 0x40;       // printer: set-up rather than print
inline constexpr int kHelpContents = 9;              // help: open a file on its contents

struct FileFilter {
    std::string description;
    std::string pattern;
};
// "description|pattern|description|pattern..." (a description without a pattern is dropped).
std::vector<FileFilter> ParseFileFilters(std::string_view filter);

struct SaveRequest {
    QWidget* owner;  // the window the dialog belongs to
    std::string title;
    std::vector<FileFilter> filters;
    int filterIndex;       // 1-based, within the filters
    std::string folder;    // start folder (empty: the current directory)
    std::string fileName;  // proposed name
};
struct SaveAnswer {
    std::string fileName;  // as given: it may lack the folder or the extension
    int filterIndex;
};
// nullopt: cancelled.
using SaveDialogHandler = std::function<std::optional<SaveAnswer>(const SaveRequest&)>;
SaveDialogHandler SetSaveDialogHandler(SaveDialogHandler handler);  // empty: the default

// Changes the printer's settings; false when cancelled.
using PrinterSetupHandler = std::function<bool(QPrinter& printer, QWidget* owner)>;
PrinterSetupHandler SetPrinterSetupHandler(PrinterSetupHandler handler);  // empty: the default

class CommonDialog final : public QObject {
public:
    // Lives as long as the window or frame it is created in.
    explicit CommonDialog(Control& parent);

    const std::string& DialogTitle() const { return title_; }
    void SetDialogTitle(std::string_view title) { title_ = title; }
    const std::string& Filter() const { return filter_; }
    void SetFilter(std::string_view filter) { filter_ = filter; }
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int index) { filterIndex_ = index; }
    const std::string& InitDir() const { return initDir_; }
    void SetInitDir(std::string_view folder) { initDir_ = folder; }
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(std::string_view extension) { defaultExt_ = extension; }
    int Flags() const { return flags_; }
    void SetFlags(int flags) { flags_ = flags; }
    bool CancelError() const { return cancelError_; }
    void SetCancelError(bool raise) { cancelError_ = raise; }
    // The proposed name before the save dialog, the chosen file's full path after it.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string_view name) { fileName_ = name; }

    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(std::string_view file) { helpFile_ = file; }
    int HelpCommand() const { return helpCommand_; }
    void SetHelpCommand(int command) { helpCommand_ = command; }

    bool ShowSave();
    // The printer set-up dialog for the program's printer (printer.h).
    bool ShowPrinter();
    // Opens the help file on its contents (help.h); false when it is missing. The help command
    // must be kHelpContents (std::invalid_argument otherwise).
    bool ShowHelp();

private:
    bool Cancelled() const;
    // Whether the user lets an existing file be replaced.
    bool MayReplace(const std::string& path) const;
    QWidget* OwnerWindow() const;

    platform::Hwnd owner_;
    std::string title_;
    std::string filter_;
    int filterIndex_ = 1;
    std::string initDir_;
    std::string defaultExt_;
    int flags_ = 0;
    bool cancelError_ = false;
    std::string fileName_;
    std::string helpFile_;
    int helpCommand_ = 0;
};

}  // namespace toolkit
