#pragma once

#include "Platform/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Shotmark {

// Cuts one face out of a TrueType/OpenType collection as a standalone single-face font.
class TTCExtractor {
public:
    enum class ExtractError { notTTC, faceOutOfBounds, truncated };

    struct Entry {
        std::uint32_t tag = 0;
        std::uint32_t checksum = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };

    static Platform::Result<std::string, ExtractError> extract(std::string_view collection, std::uint32_t faceIndex);
    // A plain description for logs and error details.
    static std::string_view describe(ExtractError error);
};

} // namespace Shotmark
