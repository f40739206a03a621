/*
 * Turns codec codes into display names and carries a metadata record to and from JSON. Both name
 * lookups share one table search, which falls back on the code's own text. Writing and reading
 * spell the same keys separately, so a key changed on one side alone loses that field when a
 * written record is read back.
 */
#include "FramewrightCore/MediaMetadata.h"

#include "FramewrightCore/FourCharCode.h"
#include "Platform/Json.h"
#include "Platform/Text.h"

#include <limits>
#include <utility>

namespace FramewrightCore {

namespace {

using CodecName = std::pair<std::uint32_t, const char*>;

constexpr CodecName kVideoCodecNames[] = {
    {fourCharCode("apco"), "ProRes 422 Proxy"},
    {fourCharCode("apcs"), "ProRes 422 LT"},
    {fourCharCode("apcn"), "ProRes 422"},
    {fourCharCode("apch"), "ProRes 422 HQ"},
    {fourCharCode("ap4h"), "ProRes 4444"},
    {fourCharCode("ap4x"), "ProRes 4444 XQ"},
    {fourCharCode("avc1"), "H.264"},
    {fourCharCode("hvc1"), "H.265 / HEVC"},
    {fourCharCode("jpeg"), "MJPEG"},
    {fourCharCode("mp4v"), "MPEG-4"},
};

// Keys are compared as whole codes, so the space in "aac " and the dot in ".mp3" count.
constexpr CodecName kAudioCodecNames[] = {
    {fourCharCode(".mp3"), "MP3"},    {fourCharCode("aac "), "AAC"},  {fourCharCode("ac-3"), "AC-3"},
    {fourCharCode("ec-3"), "E-AC-3"}, {fourCharCode("alac"), "ALAC"}, {fourCharCode("flac"), "FLAC"},
    {fourCharCode("lpcm"), "PCM"},
};

// The code's bytes as ASCII trimmed of spaces and tabs, or "?" when one is not ASCII.
std::string asciiCodeText(std::uint32_t code) {
    std::string text;
    // Takes the most significant byte first: 0x76703039 gives 76, 70, 30, 39 in hex, the text
    // "vp09".
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto byte = static_cast<unsigned char>(code >> shift);
        if (byte > 127) return "?";
        text.push_back(static_cast<char>(byte));
    }
    return std::string(Platform::Text::trimCharacters(text, " \t"));
}

template <class Table> std::string codecName(const Table& table, std::uint32_t code) {
    for (const auto& [known, name] : table)
        if (known == code) return name;
    return asciiCodeText(code);
}

// An empty optional adds no key, not even a null; a zero or an empty string is present and is
// written.
template <class T>
void putIfPresent(nlohmann::ordered_json& json, const char* key, const std::optional<T>& value) {
    if (value) json[key] = *value;
}

template <class Integer>
std::optional<Integer> optionalInteger(const nlohmann::json& json, std::string_view key) {
    // Read at 64 bits first, so that a number too large for the field is refused, not wrapped: a
    // width of 3000000000 fits here but not in a 32-bit int, and throws.
    const auto value = Platform::Json::optional<std::int64_t>(json, key);
    if (!value) return std::nullopt;
    if (!std::in_range<Integer>(*value))
        throw Platform::Json::DecodeError(std::string(key) + " is out of range");
    return static_cast<Integer>(*value);
}

} // namespace

std::string MediaMetadata::videoCodecName(std::uint32_t code) {
    return codecName(kVideoCodecNames, code);
}

std::string MediaMetadata::audioCodecName(std::uint32_t code) {
    return codecName(kAudioCodecNames, code);
}

void to_json(nlohmann::ordered_json& json, const MediaMetadata& metadata) {
    // Starts from an empty object, so that a record with no fields becomes {} rather than null;
    // ordered_json then keeps the keys in the order of the calls below.
    json = nlohmann::ordered_json::object();
    putIfPresent(json, "duration", metadata.duration);
    putIfPresent(json, "fps", metadata.fps);
    putIfPresent(json, "videoTimescale", metadata.videoTimescale);
    putIfPresent(json, "width", metadata.width);
    putIfPresent(json, "height", metadata.height);
    putIfPresent(json, "videoCodec", metadata.videoCodec);
    putIfPresent(json, "sampleRate", metadata.sampleRate);
    putIfPresent(json, "channels", metadata.channels);
    putIfPresent(json, "bitDepth", metadata.bitDepth);
    putIfPresent(json, "audioCodec", metadata.audioCodec);
    putIfPresent(json, "fileName", metadata.fileName);
    putIfPresent(json, "fileSize", metadata.fileSize);
}

void from_json(const nlohmann::json& json, MediaMetadata& metadata) {
    using Platform::Json;
    Json::requireObject(json, "media metadata");
    // A missing key clears what the field held, while fields not kept in JSON, such as frameTimes,
    // stay as they were. When a key throws, the fields before it are already changed.
    metadata.duration = Json::optional<double>(json, "duration");
    metadata.fps = Json::optional<double>(json, "fps");
    metadata.videoTimescale = optionalInteger<std::int32_t>(json, "videoTimescale");
    metadata.width = optionalInteger<int>(json, "width");
    metadata.height = optionalInteger<int>(json, "height");
    metadata.videoCodec = Json::optional<std::string>(json, "videoCodec");
    metadata.sampleRate = Json::optional<double>(json, "sampleRate");
    metadata.channels = optionalInteger<int>(json, "channels");
    metadata.bitDepth = optionalInteger<int>(json, "bitDepth");
    metadata.audioCodec = Json::optional<std::string>(json, "audioCodec");
    metadata.fileName = Json::optional<std::string>(json, "fileName");
    metadata.fileSize = Json::optional<std::int64_t>(json, "fileSize");
}

} // namespace FramewrightCore
