#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Shotmark {

// The norms profile every subtitle is checked and timed against. Defaults are the built-in
// "Cinéma FR" values. Frame counts become seconds through `fps`.
struct ATAAProfile {
    std::string name = "Cin\u00e9ma FR";
    std::int64_t maxCharsPerLine = 40;
    double maxCPS = 15.0;
    double minCPS = 4.0;
    double fps = 24.0;
    std::int64_t minDurationFrames = 16;
    double maxDuration = 5.0;
    std::int64_t minGapFrames = 4;
    std::int64_t cutSafetyFrames = 3;
    std::int64_t cutToleranceFrames = 2;
    bool cutSafetyEnabled = false;
    std::string language = "fr-FR";
    bool cutSafetyCheckOut = true;
    bool smeEnabled = false;
    bool smeSpeakerEnabled = true;
    bool smeExtendedEnabled = false;

    // "Netflix" first, then "Cinéma FR"; made once.
    static const std::vector<ATAAProfile>& builtInProfiles();
    static const ATAAProfile& netflix();
    static const ATAAProfile& cinemaFR();

    // The name is one of the built-in names (exact text).
    bool isBuiltInName() const;
    // Equal in the eleven timing and cut settings; name, language and the SME switches are ignored.
    bool hasSameSettings(const ATAAProfile& other) const;

    bool operator==(const ATAAProfile&) const = default;
};

// Writes all sixteen keys.
void to_json(nlohmann::ordered_json& json, const ATAAProfile& profile);
// Absent keys take the "Cinéma FR" values; a name containing "netflix" in any case never checks
// the out edge against cuts.
void from_json(const nlohmann::json& json, ATAAProfile& profile);

} // namespace Shotmark
