#pragma once

#include <nlohmann/json.hpp>

namespace Shotmark {

// A colour of four components from 0 to 1; no range is enforced.
struct CodableColor {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double opacity = 1.0;

    bool operator==(const CodableColor&) const = default;
};

void to_json(nlohmann::ordered_json& json, const CodableColor& color);
// All four keys are required.
void from_json(const nlohmann::json& json, CodableColor& color);

} // namespace Shotmark
