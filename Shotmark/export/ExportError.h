#pragma once

#include "Platform/Error.h"

#include <string>

namespace Shotmark {

// An export failure by localisation key, with a detail for the log.
inline Platform::Error exportError(const char* key, std::string detail = {}) {
    return Platform::Error{key, {}, std::move(detail)};
}

} // namespace Shotmark
