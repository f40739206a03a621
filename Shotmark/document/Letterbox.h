#pragma once

namespace Shotmark {

// Black bars measured on a video, as fractions of the picture height.
struct Letterbox {
    double bottom = 0.0;
    double top = 0.0;

    bool operator==(const Letterbox&) const = default;
};

} // namespace Shotmark
