#pragma once

#include "Platform/LazyLibrary.h"

#include <atomic>

namespace Platform {

// One function of a LazyLibrary, looked up on its first call and remembered.
template <typename Function>
class LazyImport;

template <typename Result, typename... Arguments>
class LazyImport<Result (*)(Arguments...)> {
public:
    using Function = Result (*)(Arguments...);

    constexpr LazyImport(LazyLibrary& library, const char* name) : library_(library), name_(name) {}
    LazyImport(const LazyImport&) = delete;
    LazyImport& operator=(const LazyImport&) = delete;

    // Stands in for the library's function: same signature, calls the real one.
    template <const LazyImport& import>
    static Result call(Arguments... arguments) {
        return import.function()(arguments...);
    }

private:
    Function function() const {
        void* known = address_.load(std::memory_order_acquire);
        if (known == nullptr) {
            known = library_.symbol(name_);
            address_.store(known, std::memory_order_release);
        }
        return reinterpret_cast<Function>(known);
    }

    LazyLibrary& library_;
    const char* name_;
    mutable std::atomic<void*> address_{nullptr};
};

} // namespace Platform

// Defines `function` (declared by the library's header) in this program as a stand-in that opens
// `library` on the first call: the program then links without the library, and the dynamic loader
// leaves it out at start-up. The symbol is a GNU indirect function whose resolver only names the
// stand-in, so it is safe to run before this program's own relocations. Once per function in the
// whole program, at global scope. The header's attributes on the function (unused result, malloc)
// do not change how it is called, so the stand-in drops them.
#define PLATFORM_LAZY_IMPORT(library, function)                                                             \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wignored-attributes\"") namespace {    \
    constinit Platform::LazyImport<decltype(&function)> lazyImport_##function{library, #function};         \
    }                                                                                                       \
    _Pragma("GCC diagnostic pop") extern "C" decltype(&function) lazyImportResolver_##function() {           \
        return &decltype(lazyImport_##function)::call<lazyImport_##function>;                               \
    }                                                                                                       \
    extern "C" decltype(function) function __attribute__((ifunc("lazyImportResolver_" #function)));
