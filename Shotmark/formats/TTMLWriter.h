#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// A TTML document of the IMSC 1.1 Text Profile, laid out line by line.
class TTMLWriter {
public:
    struct FrameRateParameters {
        int frameRate = 0;
        std::optional<std::string> multiplier;
        std::optional<std::string> dropMode;

        // The rate that readers count frames at: ttp:frameRate × ttp:frameRateMultiplier.
        double effectiveFrameRate() const;
    };

    static std::string make(const std::vector<SubtitleEntry>& entries, std::string_view language,
                            const std::optional<std::string>& title, double frameRate);
    // The same, adding to `leftOutCharacters` the characters of the texts that XML cannot hold.
    static std::string make(const std::vector<SubtitleEntry>& entries, std::string_view language,
                            const std::optional<std::string>& title, double frameRate,
                            std::size_t& leftOutCharacters);
    static FrameRateParameters frameRateParameters(double frameRate);
    // The attribute with its leading blank, or the empty text.
    static std::string originAttribute(const SubtitleEntry& entry);
    static std::string colorAttribute(const SubtitleEntry& entry);

private:
    static std::string paragraph(const SubtitleEntry& entry, double effectiveFrameRate, std::size_t& leftOut);
};

} // namespace Shotmark
