/*
 * Loads the rules from the defaults once, at construction, and from then on treats the copy in
 * memory as the truth. A change passes through setRules, which compares, assigns, saves and only
 * then signals.
 */
#include "Shotmark/norms/ValidationRulesStore.h"

#include "Platform/Json.h"

namespace Shotmark {

namespace {

ValidationRules storedRules(const Platform::Defaults& defaults) {
    const auto stored = defaults.value(ValidationRulesStore::defaultsKey);
    if (!stored) return {};
    try {
        return stored->get<ValidationRules>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

} // namespace

ValidationRulesStore::ValidationRulesStore(Platform::Defaults& defaults)
    : defaults_(defaults), rules_(storedRules(defaults)) {}

ValidationRulesStore& ValidationRulesStore::shared() {
    static ValidationRulesStore store;
    return store;
}

void ValidationRulesStore::setRules(const ValidationRules& rules) {
    // Compared before the assignment overwrites the old value; a NaN ratio equals nothing, so
    // setting one always signals.
    const bool differs = rules != rules_;
    rules_ = rules;
    save();
    if (differs) changed_.emit();
}

void ValidationRulesStore::resetToDefaults() {
    setRules(ValidationRules{});
}

void ValidationRulesStore::save() const {
    const nlohmann::ordered_json encoded = rules_;
    if (Platform::Json::findNonFinite(encoded)) return;
    defaults_.set(defaultsKey, nlohmann::json(encoded));
}

} // namespace Shotmark
