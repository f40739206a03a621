#pragma once

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <string>
#include <string_view>

namespace Platform {

// Raw DEFLATE streams (RFC 1951, zlib window bits -15), as the project file stores them.
class Deflate {
public:
    static std::string compress(std::string_view bytes);
    // Fails on a corrupt or truncated stream, or when the output would exceed `maxOutputBytes`.
    static Result<std::string, Error> inflate(std::string_view compressed, std::size_t maxOutputBytes);
};

} // namespace Platform
