/*
 * Keeps one set of named window factories for the whole program and hands out the windows they
 * make. Definitions must come first: a factory runs when its window is fetched, and a child's
 * factory also fetches the main window to add itself there, so frmMainMen has to be defined before
 * a child is loaded. The lookup helpers turn an undefined name into nullptr instead of an
 * exception.
 */
#include "shell/forms.h"

#include <memory>
#include <utility>

#include "shell/config_window.h"
#include "shell/main_window.h"
#include "shell/scan_form.h"
#include "shell/splash_window.h"

namespace veskar {
namespace {

std::unique_ptr<toolkit::WindowSet>& Set() {
    static auto set = std::make_unique<toolkit::WindowSet>();
    return set;
}

}  // namespace

toolkit::WindowSet& Forms() {
    return *Set();
}

MainWindow& frmMainMen() {
    return Forms().Get<MainWindow>("frmMainMen");
}

void DefineChildForm(const std::string& name, toolkit::WindowSet::Factory factory) {
    Forms().Define(name, [factory = std::move(factory)] {
        std::unique_ptr<toolkit::Window> window = factory();
        frmMainMen().AddChild(*window);
        return window;
    });
}

void DefineTopForm(const std::string& name, toolkit::WindowSet::Factory factory) {
    Forms().Define(name, std::move(factory));
}

void DefineShellForms() {
    DefineTopForm("frmMainMen", [] { return std::make_unique<MainWindow>(); });
    DefineTopForm("frmSplash", [] { return std::make_unique<SplashWindow>(); });
    DefineChildForm("frmConfig", [] { return std::make_unique<ConfigWindow>(); });
}

toolkit::Window* FindForm(const std::string& name) {
    return Forms().IsDefined(name) ? &Forms().Get(name) : nullptr;
}

void ShowScanFeatures() {
    if (auto* const scan = FindForm<ScanForm>(kScanFormName)) {
        scan->Show();
        scan->LoadInfo2Tab();
    }
}

bool ScanFeaturesRefuseUnload() {
    // Asked before Get, which would otherwise load the window just to question it.
    if (!Forms().IsLoaded(kScanFormName)) {
        return false;
    }
    auto* const scan = dynamic_cast<ScanForm*>(&Forms().Get(kScanFormName));
    if (scan == nullptr || !scan->UnloadRefused()) {
        return false;
    }
    scan->Show();
    return true;
}

void ResetForms() {
    // References obtained from Forms() earlier dangle after this.
    Set() = std::make_unique<toolkit::WindowSet>();
}

}  // namespace veskar
