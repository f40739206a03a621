#include "FramewrightCore/LoopRegion.h"

namespace FramewrightCore {

void to_json(nlohmann::ordered_json& json, const LoopRegion& region) {
    json = nlohmann::ordered_json::object();
    json["start"] = JsonFields::finiteNumber(region.start, "start");
    json["end"] = JsonFields::finiteNumber(region.end, "end");
}

} // namespace FramewrightCore
