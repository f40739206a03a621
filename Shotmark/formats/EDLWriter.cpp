#include "Shotmark/formats/EDLWriter.h"

#include "FramewrightCore/TimecodeFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Shotmark {

std::string EDLWriter::timecode(double seconds, double frameRate) {
    return FramewrightCore::TimecodeFormatter::frameTimecode(seconds, frameRate);
}

// Readers take the first event for the programme's start, not a cut: it runs from the start to the
// first cut, so that every cut opens an event of its own and comes back.
std::string EDLWriter::make(std::vector<double> cutPoints, std::string_view title, double frameRate) {
    std::erase_if(cutPoints, [](double cut) { return !std::isfinite(cut); });
    std::sort(cutPoints.begin(), cutPoints.end());
    const double rate = std::isfinite(frameRate) ? std::max(frameRate, 1.0) : 1.0;
    std::string text = "TITLE: " + std::string(title) + "\nFCM: NON-DROP FRAME\n\n";
    if (cutPoints.empty()) return text;
    cutPoints.insert(cutPoints.begin(), 0.0);
    for (std::size_t index = 0; index < cutPoints.size(); ++index) {
        const double in = cutPoints[index];
        const double out = index + 1 < cutPoints.size() ? cutPoints[index + 1] : in + 1.0 / rate;
        char number[24];
        std::snprintf(number, sizeof number, "%03zu", index + 1);
        const std::string range = timecode(in, rate) + ' ' + timecode(out, rate);
        text += std::string(number) + "  001      V     C        " + range + ' ' + range + '\n';
    }
    return text;
}

} // namespace Shotmark
