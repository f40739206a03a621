#pragma once

#include <nlohmann/json.hpp>

namespace FramewrightCore {

// The playback loop, in seconds from the start of the media. No relation between start and end is
// enforced here; users of the value apply their own limits.
struct LoopRegion {
    double start = 0;
    double end = 0;

    bool operator==(const LoopRegion&) const = default;
};

// {"start": ..., "end": ...} in that order.
void to_json(nlohmann::ordered_json& json, const LoopRegion& region);
// Both keys are required numbers; other keys are ignored. Throws Platform::Json::DecodeError otherwise.
void from_json(const nlohmann::json& json, LoopRegion& region);

} // namespace FramewrightCore
