#pragma once

#include <atomic>
#include <mutex>

namespace Platform {

// A shared library opened on its first use rather than when the program starts, so that start-up
// neither loads it nor the many libraries it pulls in. Its functions are imported one by one
// (LazyImport.h). Thread-safe. A library or function that cannot be found ends the process with a
// log line, as the dynamic loader would have done at start-up.
class LazyLibrary {
public:
    // `soname`: the name the dynamic loader knows, e.g. "libz.so.1".
    constexpr explicit LazyLibrary(const char* soname) : soname_(soname) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // The address of one of the library's functions; opens the library the first time.
    void* symbol(const char* name);
    // Whether the library has been opened in this process.
    bool isLoaded() const { return loaded_.load(std::memory_order_acquire); }
    // Opens the library now, e.g. on a worker while the user is still looking at a window.
    void load();

private:
    [[noreturn]] void fail(const char* what, const char* name) const;

    const char* soname_;
    std::once_flag opened_;
    void* handle_ = nullptr;
    std::atomic<bool> loaded_{false};
};

} // namespace Platform
