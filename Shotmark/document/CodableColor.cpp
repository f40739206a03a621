/*
 * Writes a colour as four named numbers and reads them back unclamped, so 1.2 stays 1.2.
 */
#include "Shotmark/document/CodableColor.h"

#include "Platform/Json.h"

namespace Shotmark {

using Platform::Json;

void to_json(nlohmann::ordered_json& json, const CodableColor& color) {
    json = nlohmann::ordered_json{
        {"red", color.red}, {"green", color.green}, {"blue", color.blue}, {"opacity", color.opacity}};
}

void from_json(const nlohmann::json& json, CodableColor& color) {
    color.red = Json::required<double>(json, "red");
    color.green = Json::required<double>(json, "green");
    color.blue = Json::required<double>(json, "blue");
    // Required like the others, although a new colour starts with an opacity of 1.
    color.opacity = Json::required<double>(json, "opacity");
}

} // namespace Shotmark
