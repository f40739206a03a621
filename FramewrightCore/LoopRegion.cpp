/*
 * Writes a loop's two bounds as a JSON object and reads them back, checking for an object first.
 */
#include "FramewrightCore/LoopRegion.h"

#include "Platform/Json.h"

namespace FramewrightCore {

void to_json(nlohmann::ordered_json& json, const LoopRegion& region) {
    // Replaces whatever `json` held, so no earlier keys remain.
    json = nlohmann::ordered_json::object();
    json["start"] = region.start;
    json["end"] = region.end;
}

void from_json(const nlohmann::json& json, LoopRegion& region) {
    Platform::Json::requireObject(json, "loop");
    region.start = Platform::Json::required<double>(json, "start");
    region.end = Platform::Json::required<double>(json, "end");
}

} // namespace FramewrightCore
