#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Shotmark {

// Which checks of the validator and of the language packs run, and the numbers that tune the
// line-shape checks. One app-wide setting, independent of the project and its profile.
struct ValidationRules {
    bool checkDuration = true;
    bool checkCPS = true;
    bool checkGap = true;
    bool checkLineLength = true;
    bool checkFrenchQuotes = true;
    bool checkForbiddenChars = true;
    bool checkThreeDots = true;
    bool checkCaSansCedille = true;
    bool checkLowercaseAfterPunct = true;
    bool checkHangingWord = true;
    bool checkDialogDash = true;
    bool checkAntiPyramidal = true;
    std::int64_t antiPyramidalThreshold = 10;
    std::int64_t antiPyramidalStrongThreshold = 15;
    bool checkUnbalanced = true;
    double unbalancedRatio = 3.0;

    bool operator==(const ValidationRules&) const = default;
};

// Writes all sixteen keys.
void to_json(nlohmann::ordered_json& json, const ValidationRules& rules);
// Every key is required with its exact type; other keys are ignored.
void from_json(const nlohmann::json& json, ValidationRules& rules);

} // namespace Shotmark
