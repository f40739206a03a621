#include "Shotmark/timeline/RulerScale.h"

#include "Shotmark/timeline/TimelineFrameRate.h"

#include "FramewrightCore/TimecodeFormatter.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

constexpr double minimumFrameTickSpacing = 6.0;

} // namespace

RulerScale RulerScale::choose(double visibleSpan, double fps, double pixelsPerSecond) {
    RulerScale scale;
    scale.fps = TimelineFrameRate::usable(fps);
    const double frame = 1.0 / scale.fps;
    if (visibleSpan >= 25.0) {
        scale.minorStep = 1.0;
        scale.majorStep = 5.0;
    } else if (visibleSpan >= 13.0) {
        scale.minorStep = 0.5;
        scale.majorStep = 2.0;
    } else {
        scale.minorStep = frame * pixelsPerSecond < minimumFrameTickSpacing ? 0.25 : frame;
        scale.majorStep = 1.0;
    }
    scale.frameMode = std::abs(scale.minorStep - frame) < 1e-9;
    return scale;
}

bool RulerScale::isHalfSecondFrame(std::int64_t frame) const {
    const auto framesPerSecond = static_cast<std::int64_t>(std::round(fps));
    return frame % framesPerSecond == framesPerSecond / 2;
}

std::string RulerScale::label(double seconds) {
    return FramewrightCore::TimecodeFormatter::shortTime(std::max(seconds, 0.0));
}

} // namespace Shotmark
