#pragma once

#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/CodableFontWeight.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Shotmark {

// How subtitle text is drawn over a picture. Lengths are points of a reference picture whose
// shorter side is 720 pixels; margins are percentages of the picture height.
struct SubtitleStyleProfile {
    std::string name = "Personnalis\u00e9";
    std::string fontFamily = "system"; // "system" is the platform's system font
    double fontSize = 42;
    CodableFontWeight fontWeight = CodableFontWeight::semibold;
    CodableColor textColor{1, 1, 1, 1};
    bool backgroundEnabled = false;
    CodableColor backgroundColor{0, 0, 0, 0.6};
    double horizontalPadding = 12;
    double verticalPadding = 6;
    double cornerRadius = 4;
    bool outlineEnabled = true;
    CodableColor outlineColor{0, 0, 0, 1};
    double outlineWidth = 1.5;
    double verticalMarginPercent = 2;
    double topMarginPercent = 10;
    bool compensateLetterbox = true;
    double lineSpacing = 2;

    static const SubtitleStyleProfile& defaultStyle();
    // The seven templates the appearance settings offer, "Cinéma" first and "Minimal" last.
    static const std::vector<SubtitleStyleProfile>& builtInTemplates();

    bool operator==(const SubtitleStyleProfile&) const = default;
};

// Writes all seventeen keys.
void to_json(nlohmann::ordered_json& json, const SubtitleStyleProfile& style);
// Absent keys take the defaults, with the older "verticalMargin" (pixels of a 600-pixel picture) and
// a background switch inferred from the background opacity.
void from_json(const nlohmann::json& json, SubtitleStyleProfile& style);

} // namespace Shotmark
