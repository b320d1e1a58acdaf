#include "toolkit/window.h"

#include "toolkit/command_button.h"
#include "toolkit/latin1.h"
#include "toolkit/registry.h"

namespace toolkit {

Window::Window() : QWidget(nullptr), Control(*this, platform::ControlKind::Window, nullptr) {
    // Loaded, not shown: the window appears when the program shows it.
    Control::SetVisible(false);
}

std::string Window::Text() const {
    return ToLatin1(windowTitle());
}

void Window::SetText(std::string_view text) {
    setWindowTitle(FromLatin1(text));
}

void Window::SetDefaultButton(CommandButton* button) {
    if (auto* const old =
            dynamic_cast<CommandButton*>(ControlRegistry::Instance().Find(defaultButton_))) {
        old->setDefault(false);
    }
    defaultButton_ = button != nullptr ? button->Handle() : 0;
    if (button != nullptr) {
        button->setDefault(true);
    }
}

void Window::PressDefaultButton() {
    if (auto* const button =
            dynamic_cast<CommandButton*>(ControlRegistry::Instance().Find(defaultButton_))) {
        button->Press();
    }
}

}  // namespace toolkit
