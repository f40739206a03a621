/*
 * Converts a project record to JSON and back. Writing leaves out optional members that are not
 * set, and reading turns missing ones into nothing, so an unset member stays unset through a save
 * and a load. Most members convert through their own types; the colour map and the Base64 header
 * have helpers for reading. A new member needs a line in both directions under the same key, or it
 * is lost on the way.
 */
#include "Shotmark/document/ProjectFile.h"

#include "Platform/Base64.h"
#include "Platform/Json.h"

namespace Shotmark {

using Platform::Json;

namespace {

template <class T>
void putIfPresent(nlohmann::ordered_json& json, const char* key, const std::optional<T>& value) {
    // Leaves the key out altogether when there is no value, rather than writing null.
    if (value) json[key] = *value;
}

std::optional<std::map<std::string, CodableColor>> decodeColorMap(const nlohmann::json& json) {
    const nlohmann::json* object = Json::optionalMember(json, "speakerColorMap");
    if (object == nullptr) return std::nullopt;
    // Checked before the loop, because items() also walks arrays and would hand out their indexes
    // as speaker names.
    Json::requireObject(*object, "speakerColorMap");
    std::map<std::string, CodableColor> colors;
    for (const auto& [speaker, color] : object->items())
        colors[speaker] = Json::as<CodableColor>(color, speaker);
    // An empty object gives an empty map, which is not the same as no map: it is written out again
    // as an empty object.
    return colors;
}

std::optional<std::string> decodeBytes(const nlohmann::json& json, const char* key) {
    const auto text = Json::optional<std::string>(json, key);
    if (!text) return std::nullopt;
    auto bytes = Platform::Base64::decode(*text);
    // Damaged text fails the whole load with the key named, instead of passing for a project
    // without these bytes.
    if (!bytes) throw Json::DecodeError("\"" + std::string(key) + "\": invalid Base64");
    return bytes;
}

} // namespace

// The ordered JSON type keeps keys as they are inserted, so the order of these lines is the order
// in the file; moving one changes the saved text.
void to_json(nlohmann::ordered_json& json, const ProjectFile& file) {
    json = nlohmann::ordered_json::object();
    json["version"] = file.version;
    putIfPresent(json, "videoPath", file.videoPath);
    json["entries"] = file.entries;
    putIfPresent(json, "ataaProfile", file.ataaProfile);
    putIfPresent(json, "viewState", file.viewState);
    putIfPresent(json, "cutPoints", file.cutPoints);
    putIfPresent(json, "snapshots", file.snapshots);
    putIfPresent(json, "loopRegion", file.loopRegion);
    putIfPresent(json, "loopEnabled", file.loopEnabled);
    putIfPresent(json, "aiReviewResults", file.aiReviewResults);
    putIfPresent(json, "workSections", file.workSections);
    putIfPresent(json, "audioSources", file.audioSources);
    if (file.activeAudioSourceID) json["activeAudioSourceID"] = file.activeAudioSourceID->string();
    putIfPresent(json, "selectedEmbeddedTrackIndex", file.selectedEmbeddedTrackIndex);
    putIfPresent(json, "audioOnlyPath", file.audioOnlyPath);
    putIfPresent(json, "waveformComparisonID", file.waveformComparisonID);
    putIfPresent(json, "speakerColorMap", file.speakerColorMap);
    // Encoded because the header is raw bytes, while a JSON string must be valid UTF-8; a strict
    // dump would throw on others.
    if (file.ebuSTLHeader) json["ebuSTLHeader"] = Platform::Base64::encode(*file.ebuSTLHeader);
    putIfPresent(json, "isFreeBurnMode", file.isFreeBurnMode);
    putIfPresent(json, "subtitleStyle", file.subtitleStyle);
}

// Only the version and the entries must be present. The version is stored as read and selects
// nothing here. A decoding error leaves by exception, with the members before it already assigned,
// so a caller should drop the half-filled record.
void from_json(const nlohmann::json& json, ProjectFile& file) {
    file.version = Json::required<std::int64_t>(json, "version");
    file.videoPath = Json::optional<std::string>(json, "videoPath");
    file.entries = Json::required<std::vector<SubtitleEntry>>(json, "entries");
    file.ataaProfile = Json::optional<ATAAProfile>(json, "ataaProfile");
    file.viewState = Json::optional<ViewStateData>(json, "viewState");
    file.cutPoints = Json::optional<std::vector<double>>(json, "cutPoints");
    file.snapshots = Json::optional<std::vector<ProjectSnapshot>>(json, "snapshots");
    file.loopRegion = Json::optional<FramewrightCore::LoopRegion>(json, "loopRegion");
    file.loopEnabled = Json::optional<bool>(json, "loopEnabled");
    file.aiReviewResults = Json::optional<AIReviewResults>(json, "aiReviewResults");
    file.workSections = Json::optional<std::vector<WorkSection>>(json, "workSections");
    file.audioSources = Json::optional<std::vector<AudioSource>>(json, "audioSources");
    file.activeAudioSourceID = Json::optional<Platform::Uuid>(json, "activeAudioSourceID");
    file.selectedEmbeddedTrackIndex = Json::optional<std::int64_t>(json, "selectedEmbeddedTrackIndex");
    file.audioOnlyPath = Json::optional<std::string>(json, "audioOnlyPath");
    file.waveformComparisonID = Json::optional<std::string>(json, "waveformComparisonID");
    file.speakerColorMap = decodeColorMap(json);
    file.ebuSTLHeader = decodeBytes(json, "ebuSTLHeader");
    file.isFreeBurnMode = Json::optional<bool>(json, "isFreeBurnMode");
    file.subtitleStyle = Json::optional<SubtitleStyleProfile>(json, "subtitleStyle");
}

} // namespace Shotmark
