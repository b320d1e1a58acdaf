/*
 * Builds windows from named factories and owns them while they are loaded. Get finds a window or
 * builds one, installs the release_ callback and raises Load. Unloading comes back through that
 * callback to Release, which hands the window to PostedWork and drops its entry.
 */
#include "toolkit/window_set.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/posted_work.h"

namespace toolkit {

WindowSet::~WindowSet() {
    for (const auto& window : loaded_) {
        // Cuts the way back, so that no window calls into the set while it is being destroyed.
        window->release_ = nullptr;
    }
}

void WindowSet::Define(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

Window* WindowSet::Find(const std::string& name) const {
    const auto it = std::find_if(loaded_.begin(), loaded_.end(),
                                 [&name](const auto& window) { return window->Name() == name; });
    return it != loaded_.end() ? it->get() : nullptr;
}

Window& WindowSet::Get(const std::string& name) {
    if (Window* const window = Find(name)) {
        return *window;
    }
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) {
        throw std::out_of_range("no window named " + name);
    }
    std::unique_ptr<Window> window = factory->second();
    Window& loaded = *window;
    loaded.name_ = name;
    loaded.release_ = [this](Window& unloaded) { Release(unloaded); };
    loaded_.push_back(std::move(window));
    // Raised after the window is named and stored, so a Load handler asking for the same name gets
    // this window instead of building another.
    loaded.Load();
    return loaded;
}

bool WindowSet::IsLoaded(const std::string& name) const {
    return Find(name) != nullptr;
}

// A separate list, so the caller can unload windows while walking it without disturbing the
// iteration.
std::vector<Window*> WindowSet::Loaded() const {
    std::vector<Window*> windows;
    windows.reserve(loaded_.size());
    for (const auto& window : loaded_) {
        windows.push_back(window.get());
    }
    return windows;
}

void WindowSet::Release(Window& window) {
    const auto it = std::find_if(loaded_.begin(), loaded_.end(),
                                 [&window](const auto& loaded) { return loaded.get() == &window; });
    if (it == loaded_.end()) {
        return;
    }
    // Qt owns it from here and destroys it once control is back in the event loop.
    PostedWork::Instance().Delete(*it->release());
    // release() has emptied this entry, so erasing it destroys no window.
    loaded_.erase(it);
}

}  // namespace toolkit
