#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Shotmark {

// The video and audio MIME types a drop may carry as bytes, and the file extension a copy of them
// gets: always one of ours, never a part of the type as it came.
class DroppedMediaType {
public:
    // "mp4" for "video/mp4" (parameters and case ignored); none for a type not in the table.
    static std::optional<std::string> extension(std::string_view mimeType);
};

} // namespace Shotmark
