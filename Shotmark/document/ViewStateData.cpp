/*
 * Converts view state to and from JSON by running a generic lambda over visitFields, so both
 * directions share one list of keys.
 */
#include "Shotmark/document/ViewStateData.h"

#include "Platform/Json.h"

namespace Shotmark {

void to_json(nlohmann::ordered_json& json, const ViewStateData& state) {
    json = nlohmann::ordered_json::object();
    ViewStateData::visitFields(state, [&json](const char* key, const auto& field) {
        if (field) json[key] = *field;
    });
}

void from_json(const nlohmann::json& json, ViewStateData& state) {
    ViewStateData::visitFields(state, [&json](const char* key, auto& field) {
        // Every field is assigned, so values the state held before don't survive a read.
        field = Platform::Json::optional<typename std::decay_t<decltype(field)>::value_type>(json, key);
    });
}

} // namespace Shotmark
