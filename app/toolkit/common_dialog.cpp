/*
 * Runs the save, printer set-up and help dialogs for a CommonDialog, whose fields carry both the
 * input and the result. ShowSave packs the fields into a request, hands it to the installed
 * handler or the Qt one, completes the returned name and loops until a path is accepted or the
 * user cancels. The handlers are process-wide, shared by every CommonDialog. Both cancellable
 * dialogs end in Cancelled(), which picks between returning false and throwing.
 */
#include "toolkit/common_dialog.h"

#include <algorithm>
#include <utility>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/msgbox.h"
#include "toolkit/directory.h"
#include "toolkit/help.h"
#include "toolkit/latin1.h"
#include "toolkit/posted_work.h"
#include "toolkit/printer.h"
#include "toolkit/registry.h"

namespace toolkit {
namespace {

QString QtFilter(const FileFilter& filter) {
    const QString description = FromLatin1(filter.description);
    const QString pattern = FromLatin1(filter.pattern);
    // Qt reads the patterns from the parentheses at the end.
    if (description.endsWith(u'(' + pattern + u')')) {
        // A description "Text (*.txt)" with the pattern "*.txt" passes unchanged, while plain
        // "Text" becomes "Text (*.txt)".
        return description;
    }
    return description + QStringLiteral(" (") + pattern + u')';
}

std::optional<SaveAnswer> ShowQtSaveDialog(const SaveRequest& request) {
    const PostedWork::Hold hold;
    QFileDialog dialog(request.owner, FromLatin1(request.title), PathFromBytes(request.folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // MayReplace asks instead, once the default extension is known; Qt would test the name before
    // completion and the user could be asked twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const FileFilter& filter : request.filters) {
        filters.push_back(QtFilter(filter));
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex is 1-based and ShowSave has already put it in range, so with a filter
        // present this position is valid.
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    }
    if (!request.fileName.empty()) {
        dialog.selectFile(PathFromBytes(request.fileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // An unknown filter gives indexOf -1 and so index 0, which ShowSave ignores, keeping the
    // requested one.
    return SaveAnswer{PathToBytes(dialog.selectedFiles().front()),
                      static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

bool ShowQtPrinterSetup(QPrinter& printer, QWidget* owner) {
    const PostedWork::Hold hold;
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
}

struct DialogHandlers {
    SaveDialogHandler save;
    PrinterSetupHandler printerSetup;
};

DialogHandlers& Handlers() {
    static DialogHandlers handlers;
    return handlers;
}

// The full path of the chosen name: in the start folder unless it names its own, with the
// default extension unless it has one.
QString CompletedName(const QString& name, const QString& folder, QString extension) {
    const QDir base = folder.isEmpty() ? QDir::current() : QDir(folder);
    // absoluteFilePath leaves an absolute name alone, so the base folder matters only for relative
    // names.
    QString path = QDir::cleanPath(base.absoluteFilePath(name));
    if (extension.startsWith(u'.')) {
        extension.remove(0, 1);
    }
    // Only the last path part is tested: "report" with "txt" becomes "report.txt", "report.v2"
    // stays, and a dot in a folder name does not count.
    if (!extension.isEmpty() && !QFileInfo(path).fileName().contains(u'.')) {
        path += u'.' + extension;
    }
    return path;
}

}  // namespace

std::vector<FileFilter> ParseFileFilters(std::string_view filter) {
    std::vector<std::string> parts;
    // Running while start equals the size keeps an empty last part, so "Text|" yields "Text" and
    // an empty pattern. An empty filter yields one part and therefore no pair.
    for (std::size_t start = 0; start <= filter.size();) {
        const std::size_t bar = std::min(filter.find('|', start), filter.size());
        parts.emplace_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<FileFilter> filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        filters.push_back({parts[i], parts[i + 1]});
    }
    return filters;
}

SaveDialogHandler SetSaveDialogHandler(SaveDialogHandler handler) {
    return std::exchange(Handlers().save, std::move(handler));
}

PrinterSetupHandler SetPrinterSetupHandler(PrinterSetupHandler handler) {
    return std::exchange(Handlers().printerSetup, std::move(handler));
}

CommonDialog::CommonDialog(Control& parent) : QObject(&parent.Widget()), owner_(parent.Handle()) {}

QWidget* CommonDialog::OwnerWindow() const {
    // The owner is looked up by handle on each call, so a control no longer registered gives
    // nullptr instead of a dangling pointer.
    Control* const owner = ControlRegistry::Instance().Find(owner_);
    return owner != nullptr ? owner->Widget().window() : nullptr;
}

bool CommonDialog::Cancelled() const {
    if (cancelError_) {
        throw DialogCancelled();
    }
    return false;
}

bool CommonDialog::MayReplace(const std::string& path) const {
    if ((flags_ & kDialogOverwritePrompt) == 0 || !QFileInfo::exists(PathFromBytes(path))) {
        return true;
    }
    const std::string text = path + " already exists.\rDo you want to replace it?";
    const std::string caption = title_.empty() ? "Save As" : title_;
    return platform::MessageBox(owner_, text.c_str(), caption.c_str(),
                                platform::kMbYesNo | platform::kMbIconExclamation) ==
           platform::kIdYes;
}

bool CommonDialog::ShowSave() {
    SaveRequest request{OwnerWindow(), title_,   ParseFileFilters(filter_),
                        filterIndex_,  initDir_, fileName_};
    const int filters = static_cast<int>(request.filters.size());
    if (request.filterIndex < 1 || request.filterIndex > filters) {
        request.filterIndex = 1;
    }
    // A copy, so replacing the handler while its dialog is open does not destroy the one running.
    const SaveDialogHandler handler = Handlers().save ? Handlers().save : ShowQtSaveDialog;
    for (;;) {
        const std::optional<SaveAnswer> answer = handler(request);
        if (!answer || answer->fileName.empty()) {
            return Cancelled();
        }
        const std::string path =
            PathToBytes(CompletedName(PathFromBytes(answer->fileName),
                                      PathFromBytes(request.folder), PathFromBytes(defaultExt_)));
        if (answer->filterIndex >= 1 && answer->filterIndex <= filters) {
            request.filterIndex = answer->filterIndex;
        }
        // The fields change only here, so a cancelled dialog leaves the earlier name and filter
        // index in place.
        if (MayReplace(path)) {
            fileName_ = path;
            filterIndex_ = request.filterIndex;
            return true;
        }
        // After No the dialog proposes the name as the user gave it, with the newly chosen filter.
        request.fileName = answer->fileName;
    }
}

bool CommonDialog::ShowPrinter() {
    const PrinterSetupHandler handler =
        Handlers().printerSetup ? Handlers().printerSetup : ShowQtPrinterSetup;
    return handler(Printer::Instance().Device(), OwnerWindow()) || Cancelled();
}

bool CommonDialog::ShowHelp() {
    if (helpCommand_ != kHelpContents) {
        throw std::invalid_argument("unsupported help command " + std::to_string(helpCommand_));
    }
    return OpenHelp(helpFile_);
}

}  // namespace toolkit
