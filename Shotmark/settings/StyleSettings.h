#pragma once

#include "Shotmark/document/SubtitleStyleProfile.h"
#include "Shotmark/document/WhiteLevelPreset.h"

#include <string>
#include <vector>

namespace Shotmark {

class SubtitleStyleStore;

// How the appearance pane reads and writes the application's subtitle style.
namespace StyleSettings {

// The value of the font picker's system entry, never stored as the localised text.
inline constexpr const char* systemFamily = "system";

// The name of the first built-in template equal to the style in every field, else "" (custom).
std::string presetSelection(const SubtitleStyleProfile& style);
// The template of that name replaces the style; "" or an unknown name changes nothing.
void choosePreset(SubtitleStyleStore& store, const std::string& name);

WhiteLevelPreset whiteLevel(const SubtitleStyleProfile& style);
// Graphic, broadcast and cinema set red, green and blue to their grey and keep the opacity; custom
// changes nothing.
void setWhiteLevel(SubtitleStyleStore& store, WhiteLevelPreset preset);

// The installed font families (fontconfig), sorted by code point after canonical composition, no
// locale rules, with the system entry's text in front.
std::vector<std::string> fontFamilyList(const std::string& systemFontText);
// Sorting of that list, for any set of names.
std::vector<std::string> sortedFamilies(std::vector<std::string> families);

// The preview band's height for a font size: three times the size within 80 and 200 points.
double previewBandHeight(double fontSize);

} // namespace StyleSettings

} // namespace Shotmark
