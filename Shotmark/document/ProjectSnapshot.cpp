#include "Shotmark/document/ProjectSnapshot.h"

#include "Platform/Json.h"

namespace Shotmark {

using Platform::Json;

void to_json(nlohmann::ordered_json& json, const ProjectSnapshot& snapshot) {
    json = nlohmann::ordered_json::object();
    json["id"] = snapshot.id.string();
    json["name"] = snapshot.name;
    json["date"] = snapshot.date.secondsSinceReferenceDate;
    json["trigger"] = snapshot.trigger;
    json["entries"] = snapshot.entries;
    json["cutPoints"] = snapshot.cutPoints;
}

void from_json(const nlohmann::json& json, ProjectSnapshot& snapshot) {
    snapshot.id = Json::required<Platform::Uuid>(json, "id");
    snapshot.name = Json::required<std::string>(json, "name");
    snapshot.date = Json::required<Platform::Date>(json, "date");
    snapshot.trigger = Json::required<ProjectSnapshot::SnapshotTrigger>(json, "trigger");
    snapshot.entries = Json::required<std::vector<SubtitleEntry>>(json, "entries");
    snapshot.cutPoints = Json::required<std::vector<double>>(json, "cutPoints");
}

} // namespace Shotmark
