// Loads libquendal.so from beside the test program and binds its exports by name, as the
// program does.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class EngineLibrary {
public:
    static EngineLibrary& Get() {
        static EngineLibrary library;
        return library;
    }

    template <class Function>
    Function* Bind(const char* name) const {
        void* symbol = handle_ != nullptr ? dlsym(handle_, name) : nullptr;
        EXPECT_NE(symbol, nullptr) << name;
        return reinterpret_cast<Function*>(symbol);
    }

    bool loaded() const { return handle_ != nullptr; }

private:
    EngineLibrary() {
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
        const std::string path = (self.parent_path() / "libquendal.so").string();
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
            ADD_FAILURE() << dlerror();
        }
    }
    void* handle_ = nullptr;
};

// Binds one export to a variable of the same name in the test's scope.
#define BIND(name) auto* const name = EngineLibrary::Get().Bind<decltype(::name)>(#name)
