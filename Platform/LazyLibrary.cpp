/*
 * Opens the library once, whichever caller comes first, and resolves names against the handle kept
 * from then on.
 */
#include "Platform/LazyLibrary.h"

#include "Platform/Log.h"

#include <cstdlib>
#include <string>

#include <dlfcn.h>

namespace Platform {

void LazyLibrary::load() {
    std::call_once(opened_, [this] {
        handle_ = dlopen(soname_, RTLD_LAZY | RTLD_LOCAL);
        if (handle_ == nullptr) fail("cannot load", soname_);
        // Set after the handle is known, so isLoaded() never reports a library still being opened.
        loaded_.store(true, std::memory_order_release);
    });
}

void* LazyLibrary::symbol(const char* name) {
    load();
    void* address = dlsym(handle_, name);
    if (address == nullptr) fail("cannot find", name);
    return address;
}

void LazyLibrary::fail(const char* what, const char* name) const {
    // Read first, since later calls could replace the loader's message.
    const char* reason = dlerror();
    Log::error("library", std::string(what) + " " + name + " (" + soname_ + "): " + (reason ? reason : ""));
    std::abort();
}

} // namespace Platform
