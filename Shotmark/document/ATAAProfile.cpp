/*
 * Supplies the two built-in norms profiles, compares profiles and converts them to and from JSON.
 * The struct's default values serve twice: as the second built-in profile and as the fallback for
 * keys absent from a file. A change to a default therefore alters both that profile and how older,
 * incomplete files are read.
 */
#include "Shotmark/document/ATAAProfile.h"

#include "Platform/Json.h"
#include "Platform/Text.h"

namespace Shotmark {

using Platform::Json;

namespace {

// Fields not set here keep the struct defaults, among them fps at 24. At that rate the 20-frame
// minimum lasts about 0.83 s, the 2-frame gap about 0.08 s and the 12-frame cut margin 0.5 s.
ATAAProfile makeNetflix() {
    ATAAProfile profile;
    profile.name = "Netflix";
    profile.maxCharsPerLine = 42;
    profile.maxCPS = 17.0;
    profile.minDurationFrames = 20;
    profile.maxDuration = 7.0;
    profile.minGapFrames = 2;
    profile.cutSafetyFrames = 12;
    profile.cutSafetyEnabled = true;
    profile.cutSafetyCheckOut = false;
    return profile;
}

} // namespace

const std::vector<ATAAProfile>& ATAAProfile::builtInProfiles() {
    // The accessors below pick profiles by position, 0 and 1, so this order must not change.
    static const std::vector<ATAAProfile> profiles{makeNetflix(), ATAAProfile()};
    return profiles;
}

const ATAAProfile& ATAAProfile::netflix() {
    return builtInProfiles()[0];
}

const ATAAProfile& ATAAProfile::cinemaFR() {
    return builtInProfiles()[1];
}

// Compares bytes, so "netflix" in lower case is not a built-in name, although reading a profile of
// that name still applies the rule at the end of from_json.
bool ATAAProfile::isBuiltInName() const {
    for (const auto& builtIn : builtInProfiles())
        if (builtIn.name == name) return true;
    return false;
}

// The fields are listed by hand, so a new setting has to be added here, whereas the defaulted
// operator== picks it up by itself. Doubles are compared exactly, with no tolerance.
bool ATAAProfile::hasSameSettings(const ATAAProfile& other) const {
    return maxCharsPerLine == other.maxCharsPerLine && maxCPS == other.maxCPS && minCPS == other.minCPS &&
           fps == other.fps && minDurationFrames == other.minDurationFrames &&
           maxDuration == other.maxDuration && minGapFrames == other.minGapFrames &&
           cutSafetyFrames == other.cutSafetyFrames && cutToleranceFrames == other.cutToleranceFrames &&
           cutSafetyEnabled == other.cutSafetyEnabled && cutSafetyCheckOut == other.cutSafetyCheckOut;
}

void to_json(nlohmann::ordered_json& json, const ATAAProfile& profile) {
    // A list made only of string-keyed pairs becomes a JSON object, and ordered_json keeps the
    // keys in the order written here.
    json = nlohmann::ordered_json{
        {"name", profile.name},
        {"maxCharsPerLine", profile.maxCharsPerLine},
        {"maxCPS", profile.maxCPS},
        {"minCPS", profile.minCPS},
        {"fps", profile.fps},
        {"minDurationFrames", profile.minDurationFrames},
        {"maxDuration", profile.maxDuration},
        {"minGapFrames", profile.minGapFrames},
        {"cutSafetyFrames", profile.cutSafetyFrames},
        {"cutToleranceFrames", profile.cutToleranceFrames},
        {"cutSafetyEnabled", profile.cutSafetyEnabled},
        {"language", profile.language},
        {"cutSafetyCheckOut", profile.cutSafetyCheckOut},
        {"smeEnabled", profile.smeEnabled},
        {"smeSpeakerEnabled", profile.smeSpeakerEnabled},
        {"smeExtendedEnabled", profile.smeExtendedEnabled},
    };
}

void from_json(const nlohmann::json& json, ATAAProfile& profile) {
    // Fallbacks come from a fresh profile, not from what the caller's object held before.
    const ATAAProfile defaults;
    profile.name = Json::optional(json, "name", defaults.name);
    profile.maxCharsPerLine = Json::optional(json, "maxCharsPerLine", defaults.maxCharsPerLine);
    profile.maxCPS = Json::optional(json, "maxCPS", defaults.maxCPS);
    profile.minCPS = Json::optional(json, "minCPS", defaults.minCPS);
    profile.fps = Json::optional(json, "fps", defaults.fps);
    profile.minDurationFrames = Json::optional(json, "minDurationFrames", defaults.minDurationFrames);
    profile.maxDuration = Json::optional(json, "maxDuration", defaults.maxDuration);
    profile.minGapFrames = Json::optional(json, "minGapFrames", defaults.minGapFrames);
    profile.cutSafetyFrames = Json::optional(json, "cutSafetyFrames", defaults.cutSafetyFrames);
    profile.cutToleranceFrames = Json::optional(json, "cutToleranceFrames", defaults.cutToleranceFrames);
    profile.cutSafetyEnabled = Json::optional(json, "cutSafetyEnabled", defaults.cutSafetyEnabled);
    profile.cutSafetyCheckOut = Json::optional(json, "cutSafetyCheckOut", defaults.cutSafetyCheckOut);
    profile.language = Json::optional(json, "language", defaults.language);
    profile.smeEnabled = Json::optional(json, "smeEnabled", defaults.smeEnabled);
    profile.smeSpeakerEnabled = Json::optional(json, "smeSpeakerEnabled", defaults.smeSpeakerEnabled);
    profile.smeExtendedEnabled = Json::optional(json, "smeExtendedEnabled", defaults.smeExtendedEnabled);
    // Runs after the reads because it needs the name and must override the stored flag: a profile
    // called "My Netflix FR" saved with true comes back with false.
    if (Platform::Text::lower(profile.name).find("netflix") != std::string::npos)
        profile.cutSafetyCheckOut = false;
}

} // namespace Shotmark
