#pragma once

#include "Shotmark/norms/ValidationRules.h"

#include "Platform/Defaults.h"
#include "Platform/Signal.h"

namespace Shotmark {

// The app-wide validation rules, kept in the user defaults under "validationRules". Observers hear
// of a change only when the rules really differ; every assignment saves. Main thread only.
class ValidationRulesStore {
public:
    static constexpr const char* defaultsKey = "validationRules";

    // A missing or unreadable stored record gives the default rules and is left alone until the next save.
    explicit ValidationRulesStore(Platform::Defaults& defaults = Platform::Defaults::standard());
    ValidationRulesStore(const ValidationRulesStore&) = delete;
    ValidationRulesStore& operator=(const ValidationRulesStore&) = delete;

    // The app's store, created on first use on the standard defaults.
    static ValidationRulesStore& shared();

    const ValidationRules& rules() const { return rules_; }
    void setRules(const ValidationRules& rules);
    void resetToDefaults();
    // Writes the current rules; rules that have no JSON form (a non-finite ratio) are not written.
    void save() const;

    Platform::Signal<>& changed() { return changed_; }

private:
    Platform::Defaults& defaults_;
    ValidationRules rules_;
    Platform::Signal<> changed_;
};

} // namespace Shotmark
