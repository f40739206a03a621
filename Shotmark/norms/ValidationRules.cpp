/*
 * Converts the rules to and from JSON field by field. The two functions are a pair that nlohmann
 * finds by argument type: the store's assignment to ordered_json runs the writer, and its
 * get<ValidationRules>() runs the reader. A new field has to be added to both, or it is lost on
 * saving or makes the saved record unreadable.
 */
#include "Shotmark/norms/ValidationRules.h"

#include "Platform/Json.h"

namespace Shotmark {

using Platform::Json;

void to_json(nlohmann::ordered_json& json, const ValidationRules& rules) {
    // Replaces whatever the target held. ordered_json keeps the keys in the order listed, though
    // the store's later conversion to plain json sorts them by name.
    json = nlohmann::ordered_json{
        {"checkDuration", rules.checkDuration},
        {"checkCPS", rules.checkCPS},
        {"checkGap", rules.checkGap},
        {"checkLineLength", rules.checkLineLength},
        {"checkFrenchQuotes", rules.checkFrenchQuotes},
        {"checkForbiddenChars", rules.checkForbiddenChars},
        {"checkThreeDots", rules.checkThreeDots},
        {"checkCaSansCedille", rules.checkCaSansCedille},
        {"checkLowercaseAfterPunct", rules.checkLowercaseAfterPunct},
        {"checkHangingWord", rules.checkHangingWord},
        {"checkDialogDash", rules.checkDialogDash},
        {"checkAntiPyramidal", rules.checkAntiPyramidal},
        {"antiPyramidalThreshold", rules.antiPyramidalThreshold},
        {"antiPyramidalStrongThreshold", rules.antiPyramidalStrongThreshold},
        {"checkUnbalanced", rules.checkUnbalanced},
        {"unbalancedRatio", rules.unbalancedRatio},
    };
}

// Fields are filled in order, so a failing key leaves the earlier ones already overwritten. The
// store's get<ValidationRules>() reads into a fresh object, which a failure discards whole: a
// record lacking just unbalancedRatio yields the defaults for every field.
void from_json(const nlohmann::json& json, ValidationRules& rules) {
    Json::requireObject(json, "validationRules");
    rules.checkDuration = Json::required<bool>(json, "checkDuration");
    rules.checkCPS = Json::required<bool>(json, "checkCPS");
    rules.checkGap = Json::required<bool>(json, "checkGap");
    rules.checkLineLength = Json::required<bool>(json, "checkLineLength");
    rules.checkFrenchQuotes = Json::required<bool>(json, "checkFrenchQuotes");
    rules.checkForbiddenChars = Json::required<bool>(json, "checkForbiddenChars");
    rules.checkThreeDots = Json::required<bool>(json, "checkThreeDots");
    rules.checkCaSansCedille = Json::required<bool>(json, "checkCaSansCedille");
    rules.checkLowercaseAfterPunct = Json::required<bool>(json, "checkLowercaseAfterPunct");
    rules.checkHangingWord = Json::required<bool>(json, "checkHangingWord");
    rules.checkDialogDash = Json::required<bool>(json, "checkDialogDash");
    rules.checkAntiPyramidal = Json::required<bool>(json, "checkAntiPyramidal");
    rules.antiPyramidalThreshold = Json::required<std::int64_t>(json, "antiPyramidalThreshold");
    rules.antiPyramidalStrongThreshold = Json::required<std::int64_t>(json, "antiPyramidalStrongThreshold");
    rules.checkUnbalanced = Json::required<bool>(json, "checkUnbalanced");
    rules.unbalancedRatio = Json::required<double>(json, "unbalancedRatio");
}

} // namespace Shotmark
