// The editor windows by name.
#include <memory>

#include "editors/import_file_window.h"
#include "editors/mode_window.h"
#include "editors/phone_list_window.h"
#include "editors/print_mode_window.h"
#include "editors/radio_wide_window.h"
#include "editors/scan_window.h"
#include "editors/signalling_window.h"
#include "editors/synthesizer_window.h"
#include "shell/forms.h"

namespace veskar {

// Each entry pairs a name with a factory that builds a new window on every call. The names are
// lookup keys used elsewhere: the import routine asks for "frmSig" and the Mode window's Shift+F2
// rule for "frmSynSel", so a changed string must change in those places too.
void DefineEditorForms() {
    DefineChildForm("frmMode", [] { return std::make_unique<ModeWindow>(); });
    DefineChildForm("frmSynSel", [] { return std::make_unique<SynthesizerWindow>(); });
    DefineChildForm("frmPrintMode", [] { return std::make_unique<PrintModeWindow>(); });
    DefineChildForm("frmRadWide", [] { return std::make_unique<RadioWideWindow>(); });
    DefineChildForm("frmScan", [] { return std::make_unique<ScanWindow>(); });
    DefineChildForm("frmSig", [] { return std::make_unique<SignallingWindow>(); });
    DefineChildForm("frmPhoneList", [] { return std::make_unique<PhoneListWindow>(); });
    // The import window is registered through DefineTopForm, unlike the seven child forms above.
    DefineTopForm("frmImpFile", [] { return std::make_unique<ImportFileWindow>(); });
}

}  // namespace veskar
