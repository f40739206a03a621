/*
 * Gives the file extension for the bytes of a dropped media item from its MIME type. The type is
 * first reduced to a bare lower-case form, then compared for equality with a fixed table, so the
 * result is either an entry of that table or nothing.
 */
#include "Shotmark/commands/DroppedMediaType.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Shotmark {

namespace {

// Keys must be lower case and free of spaces and parameters, since the lookup compares them with
// the output of essence().
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> extensions{{
    {"video/mp4", "mp4"},      {"video/quicktime", "mov"}, {"video/x-matroska", "mkv"},
    {"video/webm", "webm"},    {"video/x-msvideo", "avi"}, {"video/mpeg", "mpg"},
    {"video/mp2t", "ts"},      {"video/x-m4v", "m4v"},     {"video/3gpp", "3gp"},
    {"video/ogg", "ogv"},      {"audio/wav", "wav"},       {"audio/x-wav", "wav"},
    {"audio/vnd.wave", "wav"}, {"audio/aiff", "aiff"},     {"audio/x-aiff", "aiff"},
    {"audio/mpeg", "mp3"},     {"audio/aac", "aac"},       {"audio/mp4", "m4a"},
    {"audio/x-m4a", "m4a"},    {"audio/flac", "flac"},     {"audio/x-flac", "flac"},
    {"audio/ogg", "ogg"},      {"audio/opus", "opus"},     {"audio/x-opus+ogg", "opus"},
}};

// "Video/MP4; codecs=x" is cut at the semicolon and lowered to "video/mp4". Without a semicolon
// find() gives npos and the whole text is kept.
std::string essence(std::string_view mimeType) {
    mimeType = mimeType.substr(0, mimeType.find(';'));
    std::string type;
    for (const char c : mimeType)
        if (!std::isspace(static_cast<unsigned char>(c)))
            type += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return type;
}

} // namespace

std::optional<std::string> DroppedMediaType::extension(std::string_view mimeType) {
    const std::string type = essence(mimeType);
    const auto found = std::find_if(extensions.begin(), extensions.end(),
                                    [&](const auto& entry) { return entry.first == type; });
    if (found == extensions.end()) return std::nullopt;
    return std::string(found->second);
}

} // namespace Shotmark
