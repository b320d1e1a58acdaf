/*
 * Walks the loaded windows, picks out the service windows by their dynamic type and applies one
 * action to each, and also holds the single alignment summary routine that is set and fetched
 * through this file.
 */
#include "shell/service_form.h"

#include <utility>

#include "shell/forms.h"

namespace veskar {
namespace {

std::function<void()>& SummaryRoutine() {
    // Created on the first call, so it can be set at any stage of start-up. Until then it is
    // empty, and calling an empty std::function throws.
    static std::function<void()> routine;
    return routine;
}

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

void SetAlignmentSummaryRoutine(std::function<void()> routine) {
    SummaryRoutine() = std::move(routine);
}

const std::function<void()>& AlignmentSummaryRoutine() {
    return SummaryRoutine();
}

}  // namespace veskar
