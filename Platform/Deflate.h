#pragma once

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <string>
#include <string_view>

namespace Platform {

// Raw DEFLATE streams (RFC 1951, zlib window bits -15), as the project file stores them.
class Deflate {
public:
    static constexpr int defaultLevel = 1;

    // Whole-buffer compression; level 1 (fastest) to 12 (smallest).
    static std::string compress(std::string_view bytes, int level = defaultLevel);
    // Fails on a corrupt or truncated stream, or when the output would exceed `maxOutputBytes`. The
    // returned text keeps spare capacity past its end (room a parser may read ahead into).
    static Result<std::string, Error> inflate(std::string_view compressed, std::size_t maxOutputBytes);
};

} // namespace Platform
