#pragma once

#include "FramewrightCore/MediaMetadata.h"

#include "Platform/Uuid.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Shotmark {

// An extra audio file attached to the project.
struct AudioSource {
    Platform::Uuid id = Platform::Uuid::random();
    std::string name; // display name
    std::string path; // absolute file-system path
    std::optional<FramewrightCore::MediaMetadata> metadata;

    bool operator==(const AudioSource&) const = default;
};

// "metadata" only when present; "id", "name" and "path" required when reading.
void to_json(nlohmann::ordered_json& json, const AudioSource& source);
void from_json(const nlohmann::json& json, AudioSource& source);

} // namespace Shotmark
