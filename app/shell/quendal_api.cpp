/*
 * Loads the engine library on first need, finds its exports by name and watches its change
 * counter. The wrappers call Resolve, which goes through Library and keeps each address in the one
 * shared Binding. Around a writing call, MarkChanges and NoteChanges compare the counter and clear
 * bCodeplugSaved when needed.
 */
#include "shell/quendal_api.h"

#include <dlfcn.h>

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/msgbox.h"
#include "shell/program_end.h"
#include "shell/shared_state.h"

namespace veskar {
namespace {

struct Binding {
    std::string libraryPath;  // empty: the default
    bool loadTried = false;
    void* library = nullptr;
    std::array<bool, kExportCount> lookedUp{};
    std::array<void*, kExportCount> addresses{};
};

Binding& State() {
    static Binding binding;
    return binding;
}

// Shown through the platform's handler, not ShowMessageBox, which itself calls the library.
void Tell(const std::string& text) {
    platform::MessageBox(0, text.c_str(), "Error", platform::kMbIconStop | platform::kMbTaskModal);
}

void* Library() {
    Binding& binding = State();
    if (!binding.loadTried) {
        // Set before the attempt, so a failed load is neither repeated nor reported again. If the
        // end hook returns, later calls just get a null library.
        binding.loadTried = true;
        const std::string path =
            binding.libraryPath.empty() ? DefaultLibraryPath() : binding.libraryPath;
        binding.library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (binding.library == nullptr) {
            // Read right after dlopen, since dlerror gives the latest error and clears it.
            const char* const reason = dlerror();
            Tell("The engine library " + path + " cannot be loaded" +
                 (reason != nullptr ? std::string(":\r") + reason : std::string(".")) +
                 "\rThe program ends.");
            EndProgram(1);
        }
    }
    return binding.library;
}

}  // namespace

std::string DefaultLibraryPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path("libquendal.so") : self.parent_path() / "libquendal.so")
        .string();
}

void ResetEngineBinding(const std::string& libraryPath) {
    // The fresh Binding drops all flags and addresses together; the old library isn't closed.
    State() = Binding{.libraryPath = libraryPath};
}

namespace binding {

void* Resolve(ExportId id) {
    Binding& binding = State();
    const auto index = static_cast<std::size_t>(id);
    if (binding.lookedUp[index]) {
        return binding.addresses[index];
    }
    void* const library = Library();
    if (library == nullptr) {
        return nullptr;  // reported when the load failed
    }
    // Marked even when dlsym finds nothing, so a missing export is reported once and later calls
    // return the stored null.
    binding.lookedUp[index] = true;
    binding.addresses[index] = dlsym(library, ExportOf(id).name);
    if (binding.addresses[index] == nullptr) {
        Tell(std::string("The engine library has no function ") + ExportOf(id).name +
             ".\rThis operation cannot be carried out.");
    }
    return binding.addresses[index];
}

ChangeMark MarkChanges() {
    auto* const count =
        reinterpret_cast<decltype(&::CODEPLUGCHANGECOUNT)>(Resolve(ExportId::CodeplugChangeCount));
    return count != nullptr ? ChangeMark{true, count()} : ChangeMark{false, 0};
}

void NoteChanges(const ChangeMark& before) {
    const ChangeMark after = MarkChanges();
    // A count of 7 before and 8 after clears the flag; 7 and 7 leaves it alone, and nothing here
    // sets it to true. An unreadable counter is treated as a change.
    if (!before.known || !after.known || after.count != before.count) {
        bCodeplugSaved = false;
    }
}

}  // namespace binding
}  // namespace veskar
