#pragma once

#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleHAlignment.h"
#include "Shotmark/formats/TTMLReadEffort.h"
#include "Shotmark/formats/TTMLStyles.h"

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// Reads the p elements of a TTML document. Never fails: what it cannot use it skips.
class TTMLParser {
public:
    // The frame and tick rates a document declares on its root, for frame and tick times.
    struct TimeBase {
        double frameRate = 30.0; // ttp:frameRate
        double multiplier = 1.0; // ttp:frameRateMultiplier
        std::optional<double> tickRate;

        double effectiveFrameRate() const { return frameRate * multiplier; }
        // Without a declared tick rate, ticks count frames when a frame rate is declared, else seconds.
        double effectiveTickRate(bool frameRateDeclared) const;
    };

    // Real documents nest a few elements deep; a document nested deeper reads as nothing, since its
    // elements are walked by recursion.
    static constexpr std::size_t maxElementDepth = 100;

    static std::vector<SubtitleEntry> parse(std::string_view text);
    // The same, adding the work done to `effort`.
    static std::vector<SubtitleEntry> parse(std::string_view text, TTMLReadEffort& effort);
    // Clock times, offsets in h, m, s, ms, f (frames) and t (ticks), and "hh:mm:ss:ff": real hours,
    // minutes and seconds and then frames at the effective frame rate (the media time base).
    static std::optional<double> parseTime(std::string_view text);
    static std::optional<double> parseTime(std::string_view text, const TimeBase& timeBase,
                                           bool frameRateDeclared);
    // By the text alignment the paragraph computes.
    static SubtitleHAlignment textAlignment(const pugi::xml_node& paragraph, const TTMLStyles& styles);
    // By the colour the paragraph sets itself.
    static std::optional<CodableColor> color(const pugi::xml_node& paragraph, const TTMLStyles& styles);
    static std::optional<CodableColor> parseColor(std::string_view text);
};

} // namespace Shotmark
