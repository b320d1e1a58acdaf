// The program's windows by name. A window loads when it is first referred to (Load runs, the
// window stays hidden) and again when referred to after it was unloaded; the loaded windows
// can be walked in the order they were loaded.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/window.h"

namespace toolkit {

class WindowSet {
public:
    using Factory = std::function<std::unique_ptr<Window>()>;

    WindowSet() = default;
    // Destroys the windows still loaded, without their unload events.
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    // Names a window and says how to build it.
    void Define(const std::string& name, Factory factory);

    // The loaded window of that name, loaded first when needed. Throws std::out_of_range for
    // a name never defined.
    Window& Get(const std::string& name);
    template <class T>
    T& Get(const std::string& name) {
        return dynamic_cast<T&>(Get(name));
    }

    bool IsDefined(const std::string& name) const { return factories_.contains(name); }
    bool IsLoaded(const std::string& name) const;
    std::vector<Window*> Loaded() const;

private:
    Window* Find(const std::string& name) const;
    void Release(Window& window);

    std::map<std::string, Factory> factories_;
    std::vector<std::unique_ptr<Window>> loaded_;  // in load order
};

}  // namespace toolkit
