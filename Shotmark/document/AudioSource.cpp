/*
 * Saves an attached audio file's identity, path and optional metadata as JSON and restores them.
 */
#include "Shotmark/document/AudioSource.h"

#include "Platform/Json.h"

namespace Shotmark {

using Platform::Json;

void to_json(nlohmann::ordered_json& json, const AudioSource& source) {
    json = nlohmann::ordered_json::object();
    json["id"] = source.id.string();
    json["name"] = source.name;
    json["path"] = source.path;
    if (source.metadata) json["metadata"] = *source.metadata;
}

void from_json(const nlohmann::json& json, AudioSource& source) {
    // The stored id replaces the random one a new AudioSource starts with, so the source keeps its
    // identity across saves.
    source.id = Json::required<Platform::Uuid>(json, "id");
    source.name = Json::required<std::string>(json, "name");
    source.path = Json::required<std::string>(json, "path");
    source.metadata = Json::optional<FramewrightCore::MediaMetadata>(json, "metadata");
}

} // namespace Shotmark
