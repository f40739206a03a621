#pragma once

#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleHAlignment.h"

#include <pugixml.hpp>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// Reads the p elements of a TTML document. Never fails: what it cannot use it skips.
class TTMLParser {
public:
    // The frame and tick rates a document declares on its root, for frame and tick times.
    struct TimeBase {
        double frameRate = 30.0;  // ttp:frameRate
        double multiplier = 1.0;  // ttp:frameRateMultiplier
        std::optional<double> tickRate;

        double effectiveFrameRate() const { return frameRate * multiplier; }
        // Without a declared tick rate, ticks count frames when a frame rate is declared, else seconds.
        double effectiveTickRate(bool frameRateDeclared) const;
    };

    // Real documents nest a few elements deep; a document nested deeper reads as nothing, since its
    // prefixed attributes would be resolved through ever more ancestors.
    static constexpr std::size_t maxElementDepth = 100;

    static std::vector<SubtitleEntry> parse(std::string_view text);
    // Clock times, offsets in h, m, s, ms, f (frames) and t (ticks), and "hh:mm:ss:ff" frame time codes.
    static std::optional<double> parseTime(std::string_view text);
    static std::optional<double> parseTime(std::string_view text, const TimeBase& timeBase, bool frameRateDeclared);
    static std::vector<std::string> extractLines(const pugi::xml_node& paragraph);
    // Italic by its own style attributes, those of its spans, or a referenced style of the document
    // whose font style is italic.
    static bool isItalic(const pugi::xml_node& paragraph);
    static bool isItalic(const pugi::xml_node& paragraph, const std::set<std::string, std::less<>>& italicStyles);
    // The xml:id of every style element whose tts:fontStyle is "italic".
    static std::set<std::string, std::less<>> italicStyles(const pugi::xml_node& document);
    static SubtitleHAlignment textAlignment(const pugi::xml_node& paragraph);
    static std::optional<CodableColor> color(const pugi::xml_node& paragraph);
    static std::optional<CodableColor> parseColor(std::string_view text);
};

} // namespace Shotmark
