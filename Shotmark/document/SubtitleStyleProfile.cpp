/*
 * Reads and writes subtitle styles as JSON and supplies the default style and the built-in
 * templates. Decoding takes each field from its key or from a fresh default style, and accepts two
 * older forms: a vertical margin in pixels and a style without a background switch. Encoding
 * writes the current keys, so an older style takes the new form once it is saved again. The
 * default style and the template list are shared by const reference.
 */
#include "Shotmark/document/SubtitleStyleProfile.h"

#include "Platform/Json.h"

#include <cmath>

namespace Shotmark {

using Platform::Json;

namespace {

constexpr double legacyPictureHeight = 600.0;
// Opacity above which a background counts as switched on when the style has no switch of its own.
// The test is strict, so 0.01 itself counts as off.
constexpr double visibleBackgroundOpacity = 0.01;

// The percentage key wins when both are present. The pixel margin becomes a share of the 600-pixel
// picture, rounded to a whole percent: 20 pixels give 20 / 600 * 100 = 3.33, so 3. A value under
// the percentage key is returned unrounded, so 3.5 stays 3.5.
double decodeVerticalMarginPercent(const nlohmann::json& json, double fallback) {
    if (auto percent = Json::optional<double>(json, "verticalMarginPercent")) return *percent;
    if (auto pixels = Json::optional<double>(json, "verticalMargin"))
        return std::round(*pixels / legacyPictureHeight * 100.0);
    return fallback;
}

} // namespace

const SubtitleStyleProfile& SubtitleStyleProfile::defaultStyle() {
    static const SubtitleStyleProfile style;
    return style;
}

namespace {

// Equal red, green and blue, from 0 for black to 1 for white. Two templates divide an 8-bit level
// by 255 to get there: 210 / 255 is about 0.82.
CodableColor grey(double level, double opacity = 1.0) {
    return CodableColor{level, level, level, opacity};
}

// Designated initializers must follow the declaration order of SubtitleStyleProfile. Members left
// out here take the header's initializers, so a new default for the font family, outline switch,
// outline colour or letterbox compensation changes the templates too.
std::vector<SubtitleStyleProfile> makeBuiltInTemplates() {
    using Weight = CodableFontWeight;
    const CodableColor clear{0, 0, 0, 0};
    // Every template uses the system font, a black outline and letterbox compensation: the defaults.
    return {
        {.name = "Cin\u00e9ma",
         .fontSize = 20,
         .fontWeight = Weight::semibold,
         .textColor = grey(210.0 / 255.0),
         .backgroundEnabled = true,
         .backgroundColor = grey(0, 0.6),
         .horizontalPadding = 14,
         .verticalPadding = 7,
         .cornerRadius = 4,
         .outlineWidth = 1.5,
         .verticalMarginPercent = 2,
         .topMarginPercent = 10,
         .lineSpacing = 2},
        {.name = "Netflix",
         .fontSize = 22,
         .fontWeight = Weight::bold,
         .textColor = grey(220.0 / 255.0),
         .backgroundEnabled = false,
         .backgroundColor = clear,
         .horizontalPadding = 12,
         .verticalPadding = 6,
         .cornerRadius = 4,
         .outlineWidth = 2,
         .verticalMarginPercent = 3.5,
         .topMarginPercent = 8,
         .lineSpacing = 4},
        {.name = "YouTube",
         .fontSize = 20,
         .fontWeight = Weight::medium,
         .textColor = grey(1),
         .backgroundEnabled = true,
         .backgroundColor = grey(0.05, 0.75),
         .horizontalPadding = 10,
         .verticalPadding = 5,
         .cornerRadius = 4,
         .outlineWidth = 1.5,
         .verticalMarginPercent = 2.5,
         .topMarginPercent = 10,
         .lineSpacing = 2},
        {.name = "DVD / Blu-ray",
         .fontSize = 22,
         .fontWeight = Weight::bold,
         .textColor = {1, 1, 0, 1},
         .backgroundEnabled = false,
         .backgroundColor = clear,
         .horizontalPadding = 12,
         .verticalPadding = 6,
         .cornerRadius = 4,
         .outlineWidth = 2,
         .verticalMarginPercent = 2.5,
         .topMarginPercent = 10,
         .lineSpacing = 3},
        {.name = "Arte / TV FR",
         .fontSize = 19,
         .fontWeight = Weight::medium,
         .textColor = grey(1),
         .backgroundEnabled = true,
         .backgroundColor = grey(0, 0.7),
         .horizontalPadding = 16,
         .verticalPadding = 5,
         .cornerRadius = 2,
         .outlineWidth = 1.5,
         .verticalMarginPercent = 4,
         .topMarginPercent = 10,
         .lineSpacing = 2},
        {.name = "Broadcast (EBU)",
         .fontSize = 20,
         .fontWeight = Weight::bold,
         .textColor = grey(1),
         .backgroundEnabled = true,
         .backgroundColor = grey(0, 0.85),
         .horizontalPadding = 14,
         .verticalPadding = 6,
         .cornerRadius = 0,
         .outlineWidth = 1.5,
         .verticalMarginPercent = 1.5,
         .topMarginPercent = 10,
         .lineSpacing = 2},
        {.name = "Minimal",
         .fontSize = 16,
         .fontWeight = Weight::regular,
         .textColor = grey(1, 0.9),
         .backgroundEnabled = true,
         .backgroundColor = grey(0, 0.4),
         .horizontalPadding = 10,
         .verticalPadding = 4,
         .cornerRadius = 3,
         .outlineWidth = 1.5,
         .verticalMarginPercent = 1,
         .topMarginPercent = 10,
         .lineSpacing = 2},
    };
}

} // namespace

const std::vector<SubtitleStyleProfile>& SubtitleStyleProfile::builtInTemplates() {
    static const std::vector<SubtitleStyleProfile> templates = makeBuiltInTemplates();
    return templates;
}

void to_json(nlohmann::ordered_json& json, const SubtitleStyleProfile& style) {
    // Drops whatever the value held; ordered_json then keeps the keys in the order they are
    // assigned below.
    json = nlohmann::ordered_json::object();
    json["name"] = style.name;
    json["fontFamily"] = style.fontFamily;
    json["fontSize"] = style.fontSize;
    json["fontWeight"] = style.fontWeight;
    json["textColor"] = style.textColor;
    json["backgroundEnabled"] = style.backgroundEnabled;
    json["backgroundColor"] = style.backgroundColor;
    json["horizontalPadding"] = style.horizontalPadding;
    json["verticalPadding"] = style.verticalPadding;
    json["cornerRadius"] = style.cornerRadius;
    json["outlineEnabled"] = style.outlineEnabled;
    json["outlineColor"] = style.outlineColor;
    json["outlineWidth"] = style.outlineWidth;
    // The older pixel key is not written, so a saved style decodes through the percentage branch
    // and keeps its fraction.
    json["verticalMarginPercent"] = style.verticalMarginPercent;
    json["topMarginPercent"] = style.topMarginPercent;
    json["compensateLetterbox"] = style.compensateLetterbox;
    json["lineSpacing"] = style.lineSpacing;
}

void from_json(const nlohmann::json& json, SubtitleStyleProfile& style) {
    // Fallbacks come from a new style, not from the one passed in, so decoding into a filled style
    // leaves no old values behind.
    const SubtitleStyleProfile defaults;
    style.name = Json::optional(json, "name", defaults.name);
    style.fontFamily = Json::optional(json, "fontFamily", defaults.fontFamily);
    style.fontSize = Json::optional(json, "fontSize", defaults.fontSize);
    style.fontWeight = Json::optional(json, "fontWeight", defaults.fontWeight);
    style.textColor = Json::optional(json, "textColor", defaults.textColor);
    // Must be decoded before the switch below, which falls back to this colour's opacity.
    style.backgroundColor = Json::optional(json, "backgroundColor", defaults.backgroundColor);
    // An explicit switch wins. Without one, opacity 0.6 turns the background on and 0 turns it
    // off. With both keys absent the default colour's 0.6 applies, so the background comes out on
    // although the in-memory default is off.
    style.backgroundEnabled =
        Json::optional(json, "backgroundEnabled", style.backgroundColor.opacity > visibleBackgroundOpacity);
    style.horizontalPadding = Json::optional(json, "horizontalPadding", defaults.horizontalPadding);
    style.verticalPadding = Json::optional(json, "verticalPadding", defaults.verticalPadding);
    style.cornerRadius = Json::optional(json, "cornerRadius", defaults.cornerRadius);
    style.outlineEnabled = Json::optional(json, "outlineEnabled", true);
    style.outlineColor = Json::optional(json, "outlineColor", defaults.outlineColor);
    style.outlineWidth = Json::optional(json, "outlineWidth", defaults.outlineWidth);
    style.verticalMarginPercent = decodeVerticalMarginPercent(json, defaults.verticalMarginPercent);
    style.topMarginPercent = Json::optional(json, "topMarginPercent", defaults.topMarginPercent);
    style.compensateLetterbox = Json::optional(json, "compensateLetterbox", defaults.compensateLetterbox);
    style.lineSpacing = Json::optional(json, "lineSpacing", defaults.lineSpacing);
}

} // namespace Shotmark
