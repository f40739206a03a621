#include "Shotmark/timeline/BlockFigures.h"

namespace Shotmark {

namespace {

// Far above the reading speed: more than this many characters per second over the maximum.
constexpr double farOverSpeed = 4.0;

BlockFigures::Tone speedToneOf(double speed, const ATAAProfile& profile) {
    if (speed > profile.maxCPS + farOverSpeed) return BlockFigures::Tone::farOver;
    if (speed > profile.maxCPS) return BlockFigures::Tone::over;
    return BlockFigures::Tone::plain;
}

// Two full lines are the limit; from 1.7 lines on the count is getting long.
BlockFigures::Tone countToneOf(std::size_t characters, const ATAAProfile& profile) {
    const auto count = static_cast<std::int64_t>(characters);
    if (count > 2 * profile.maxCharsPerLine) return BlockFigures::Tone::farOver;
    if (count > static_cast<std::int64_t>(1.7 * static_cast<double>(profile.maxCharsPerLine)))
        return BlockFigures::Tone::over;
    return BlockFigures::Tone::plain;
}

} // namespace

BlockFigures BlockFigures::of(const SubtitleEntry& entry, const ATAAProfile& profile, bool ataaLock) {
    BlockFigures figures;
    figures.duration = entry.timeEnd - entry.timeStart;
    figures.characters = entry.characterCount();
    figures.readingSpeed =
        figures.duration > 0 ? static_cast<double>(figures.characters) / figures.duration : 0.0;
    if (ataaLock) {
        figures.speedTone = speedToneOf(figures.readingSpeed, profile);
        figures.countTone = countToneOf(figures.characters, profile);
    }
    return figures;
}

} // namespace Shotmark
