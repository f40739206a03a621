#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// A CMX-style edit decision list of the cut points: one event from each cut to the next.
class EDLWriter {
public:
    static std::string make(std::vector<double> cutPoints, std::string_view title, double frameRate);
    // "HH:MM:SS:FF", non-drop.
    static std::string timecode(double seconds, double frameRate);
};

} // namespace Shotmark
