/*
 * Compares work sections and converts them to and from JSON, using the same five keys in both
 * directions.
 */
#include "Shotmark/document/WorkSection.h"

#include "Shotmark/document/CanonicalText.h"

#include "Platform/Json.h"

namespace Shotmark {

using Platform::Json;

// Times must match exactly, with no tolerance; the title's canonical comparison comes last and
// runs only when everything else is equal.
bool WorkSection::operator==(const WorkSection& other) const {
    return id == other.id && timeStart == other.timeStart && timeEnd == other.timeEnd &&
           status == other.status && canonicallyEqual(title, other.title);
}

void to_json(nlohmann::ordered_json& json, const WorkSection& section) {
    // Drops whatever the value held; ordered_json then keeps the keys in the order they are added.
    json = nlohmann::ordered_json::object();
    json["id"] = section.id.string();
    json["title"] = section.title;
    json["timeStart"] = section.timeStart;
    json["timeEnd"] = section.timeEnd;
    json["status"] = section.status;
}

void from_json(const nlohmann::json& json, WorkSection& section) {
    section.id = Json::required<Platform::Uuid>(json, "id");
    section.title = Json::required<std::string>(json, "title");
    section.timeStart = Json::required<double>(json, "timeStart");
    section.timeEnd = Json::required<double>(json, "timeEnd");
    section.status = Json::required<WorkSection::Status>(json, "status");
}

} // namespace Shotmark
