#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Shotmark {

// Reads cut points from an edit decision list: the record-in time codes of every event but the first.
class EDLReader {
public:
    // Sorted ascending; empty for a frame rate of 0 or less.
    static std::vector<double> readCuts(std::string_view text, double frameRate);
    // "HH:MM:SS:FF" at the frame rate, non-drop: a frame count of round(rate) frames to a labelled
    // second, over the real rate (as EDLWriter writes it); nothing for any other form.
    static std::optional<double> timecodeSeconds(std::string_view text, double frameRate);
};

} // namespace Shotmark
