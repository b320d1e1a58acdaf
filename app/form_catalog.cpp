// Every window of the program, by module. A module adds the call of its Define...Forms here.
#include "editors/mode_window.h"
#include "service/service_forms.h"
#include "shell/archive_list_window.h"
#include "shell/forms.h"
#include "shell/get_save_window.h"

namespace veskar {

void DefineProgramForms() {
    DefineShellForms();
    DefineArchiveListForms();
    DefineGetSaveForms();
    DefineEditorForms();
    DefineServiceForms();
}

}  // namespace veskar
