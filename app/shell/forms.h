// The program's windows by name.
//
// Each window module defines its windows once, before the main window loads, in a function
// that DefineProgramForms calls, e.g.
//     DefineChildForm("frmGetSave", [] { return std::make_unique<GetSaveWindow>(); });
// A child form opens inside the main window's client area; a top-level form (the splash, the
// modal dialogs) opens on its own. Windows load when first referred to:
//     Forms().Get<GetSaveForm>("frmGetSave").ReadRadioCodeplug();
// A name never defined makes Get throw std::out_of_range.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/window_set.h"

namespace veskar {

class MainWindow;

toolkit::WindowSet& Forms();
// The main window, loaded (and started) on first reference.
MainWindow& frmMainMen();

void DefineChildForm(const std::string& name, toolkit::WindowSet::Factory factory);
void DefineTopForm(const std::string& name, toolkit::WindowSet::Factory factory);

// Defines every window of the program.
void DefineProgramForms();
// The main window and the splash window.
void DefineShellForms();

// The window of that name, loaded when needed; nullptr when the program has no such window
// (a build without the module that defines it).
toolkit::Window* FindForm(const std::string& name);
template <class Form>
Form* FindForm(const std::string& name) {
    return dynamic_cast<Form*>(FindForm(name));
}

// Drops every window without its unload events, and every definition: at the program's end
// (before the application object goes) and in tests.
void ResetForms();

}  // namespace veskar
