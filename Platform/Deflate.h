#pragma once

#include "Platform/ByteBuffer.h"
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
    // Fails on a corrupt or truncated stream ("error.corruptFile"), or when the output would exceed
    // `maxOutputBytes` ("error.fileTooLarge"): a caller that knows the inflated size passes it here.
    // The output goes once into one buffer of that bound (or of what the input can inflate to at
    // most, when smaller), never cleared, grown or restarted, so a compression bomb costs no more
    // than the bound. `padding` more bytes of room follow the output.
    static Result<ByteBuffer, Error> inflate(std::string_view compressed, std::size_t maxOutputBytes,
                                             std::size_t padding = 0);
};

} // namespace Platform
