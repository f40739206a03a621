/*
 * Converts a catalogue entry to and from JSON; reading throws when either field is missing or not
 * a string.
 */
#include "Shotmark/ai/AIModel.h"

#include <nlohmann/json.hpp>

namespace Shotmark {

void to_json(nlohmann::json& json, const AIModel& model) {
    json = {{"id", model.id}, {"name", model.name}};
}

void from_json(const nlohmann::json& json, AIModel& model) {
    json.at("id").get_to(model.id);
    json.at("name").get_to(model.name);
}

} // namespace Shotmark
