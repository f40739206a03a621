#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// A CMX-style edit decision list of the cut points: the programme's start to the first cut, then one
// event from each cut to the next.
class EDLWriter {
public:
    static std::string make(std::vector<double> cutPoints, std::string_view title, double frameRate);
    // "HH:MM:SS:FF", non-drop: the frame count at the real rate, round(rate) frames to a labelled second.
    static std::string timecode(double seconds, double frameRate);
};

} // namespace Shotmark
