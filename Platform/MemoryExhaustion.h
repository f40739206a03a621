#pragma once

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <new>
#include <stdexcept>
#include <string>

namespace Platform {

// Where reading outside input meets the end of memory: a file too large or too complex for what the
// machine can give is refused like any other bad file, and takes nothing else down with it.
struct MemoryExhaustion {
    // Runs `read`, whose result is a Result with an Error; an allocation that fails within it
    // (std::bad_alloc, or std::length_error for a size beyond any container) becomes a failure
    // under `key`, the system's reason in its detail.
    template <class Read> static auto asFailure(const std::string& key, Read&& read) -> decltype(read()) {
        try {
            return read();
        } catch (const std::bad_alloc& error) {
            return fail(Error{key, {}, std::string("out of memory: ") + error.what()});
        } catch (const std::length_error& error) {
            return fail(Error{key, {}, std::string("too large: ") + error.what()});
        }
    }
};

} // namespace Platform
