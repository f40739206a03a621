#pragma once

#include "Shotmark/analysis/GrayImage.h"

#include <filesystem>
#include <optional>
#include <stop_token>
#include <vector>

namespace Shotmark {

// Measures the black bars above and below the picture of a movie from five frames spread over it.
// `detect` blocks while it decodes, so callers run it on a worker thread.
class LetterboxDetector {
public:
    // Bar heights as fractions of the picture height.
    struct Bars {
        double bottom = 0;
        double top = 0;
        bool operator==(const Bars&) const = default;
    };

    static constexpr double sampleFractions[] = {0.15, 0.3, 0.5, 0.7, 0.85};
    static constexpr std::uint8_t darkestVisible = 20;

    // The medians over the frames that could be decoded; none when no frame could be, or on a stop
    // request.
    static std::optional<Bars> detect(const std::filesystem::path& movie, std::stop_token stop = {});
    // One upright, full-range grey frame. A black frame, or bars covering more than 70 % of the
    // height, measure as no bars.
    static Bars barFractions(const GrayImage& image);
    static double median(std::vector<double> values);
};

} // namespace Shotmark
