#include "Shotmark/document/SubtitleStyleProfile.h"

#include "Platform/Json.h"

#include <cmath>

namespace Shotmark {

using Platform::Json;

namespace {

constexpr double legacyPictureHeight = 600.0;
constexpr double visibleBackgroundOpacity = 0.01;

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

void to_json(nlohmann::ordered_json& json, const SubtitleStyleProfile& style) {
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
    json["verticalMarginPercent"] = style.verticalMarginPercent;
    json["topMarginPercent"] = style.topMarginPercent;
    json["compensateLetterbox"] = style.compensateLetterbox;
    json["lineSpacing"] = style.lineSpacing;
}

void from_json(const nlohmann::json& json, SubtitleStyleProfile& style) {
    const SubtitleStyleProfile defaults;
    style.name = Json::optional(json, "name", defaults.name);
    style.fontFamily = Json::optional(json, "fontFamily", defaults.fontFamily);
    style.fontSize = Json::optional(json, "fontSize", defaults.fontSize);
    style.fontWeight = Json::optional(json, "fontWeight", defaults.fontWeight);
    style.textColor = Json::optional(json, "textColor", defaults.textColor);
    style.backgroundColor = Json::optional(json, "backgroundColor", defaults.backgroundColor);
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
