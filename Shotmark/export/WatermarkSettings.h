#pragma once

#include "Shotmark/document/CodableColor.h"
#include "Shotmark/export/WatermarkPosition.h"

#include <optional>
#include <string>
#include <string_view>

namespace Shotmark {

// The line of text a burned-in export can draw into every frame. Nothing is clamped here: the ranges
// belong to the controls that edit it.
struct WatermarkSettings {
    bool enabled = false;
    std::string text = "FOR REVIEW ONLY \u2014 {date}";
    WatermarkPosition position = WatermarkPosition::tiledDiagonal;
    double opacity = 0.5;
    double fontSize = 28; // reference points
    std::string colorHex = "#FFFFFF";
    double safeAreaMarginPercent = 0; // of the picture height, kept free at the top and bottom

    // True when an export draws it: switched on with some text.
    bool isDrawn() const { return enabled && !text.empty(); }
    // The text with every "{date}" replaced by today's date (medium style, the user's locale), then
    // every "{filename}" by `fileName` (empty when none).
    std::string expandedText(const std::optional<std::string>& fileName) const;
    // As expandedText, with the date text given.
    std::string expandedText(const std::optional<std::string>& fileName, std::string_view date) const;

    // Texts compare under canonical equivalence; a NaN never equals itself.
    bool operator==(const WatermarkSettings& other) const;
};

// An opaque colour from "#RRGGBB" or "RRGGBB" (white space around it allowed); nothing otherwise.
std::optional<CodableColor> colorFromHex(std::string_view text);

} // namespace Shotmark
