#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Shotmark {

// One entry of a provider's model catalogue.
struct AIModel {
    std::string id;   // what requests send as "model"
    std::string name; // the label of the model picker

    bool operator==(const AIModel&) const = default;
};

void to_json(nlohmann::json& json, const AIModel& model);
void from_json(const nlohmann::json& json, AIModel& model);

} // namespace Shotmark
