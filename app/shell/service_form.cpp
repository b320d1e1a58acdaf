#include "shell/service_form.h"

#include "shell/forms.h"

namespace veskar {
namespace {

template <class Action>
void ForEachServiceForm(Action action) {
    for (toolkit::Window* const window : Forms().Loaded()) {
        if (auto* const service = dynamic_cast<ServiceForm*>(window);
            service != nullptr && service->Loaded()) {
            action(*service);
        }
    }
}

}  // namespace

void ReturnServiceFormsToFresh() {
    ForEachServiceForm([](ServiceForm& form) { form.ReturnToFresh(); });
}

void DeKeyServiceForms() {
    ForEachServiceForm([](ServiceForm& form) { form.DeKeyBeforeEnd(); });
}

}  // namespace veskar
