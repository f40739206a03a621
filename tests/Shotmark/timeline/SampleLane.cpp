/*
 * Builds a timeline from index arithmetic, so the same count gives the same times and texts on
 * each run. The constructor that takes a count generates subtitles and hands them to the other
 * one, which derives the duration from the last subtitle, and from the duration the cuts and the
 * waveform. `frame` then describes one view of the result through pointers to the lane's members,
 * so the lane must outlive its frames.
 */
#include "SampleLane.h"

#include <cmath>
#include <string>

namespace TimelineTesting {

namespace {

const char* const phrases[] = {"On se retrouve demain ?", "Je ne sais pas.",
                               "Tu as vu l'heure ?",      "Il pleut depuis ce matin,",
                               "et personne ne répond.",  "Attends-moi !",
                               "C'est la dernière fois.", "Où étais-tu passé ?",
                               "Rien, laisse tomber.",    "Le train part à huit heures."};

std::vector<Shotmark::SubtitleEntry> sampleEntries(int count) {
    std::vector<Shotmark::SubtitleEntry> entries;
    double t = 1.0;
    for (int i = 0; i < count; ++i) {
        Shotmark::SubtitleEntry entry;
        entry.position = i + 1;
        entry.timeStart = t;
        // Lengths cycle through 1.2, 1.65, 2.1, 2.55 and 3 s.
        entry.timeEnd = t + 1.2 + (i % 5) * 0.45;
        entry.lines = {phrases[i % 10]};
        // 7i + 3 is odd when i is even and even when i is odd, so the second line never repeats
        // the first: i = 2 takes phrases 2 and 7.
        if (i % 3 != 0) entry.lines.push_back(phrases[(i * 7 + 3) % 10]);
        entry.isItalic = i % 11 == 4;
        entry.isDialog = i % 13 == 6;
        // Every ninth subtitle is a caption at the top, overlapping the one before.
        if (i % 9 == 8) {
            entry.verticalPosition = 2;
            // The end was set before and stays, so the caption lasts 1 s longer. Starts still
            // ascend, since the one before began at least 1.2 + 0.25 s earlier.
            entry.timeStart -= 1.0;
        }
        t = entry.timeEnd + 0.25 + (i % 4) * 0.3;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The product of sines stays within -1 and 1, so `syllables` runs from 0 to 1 and a level from
// 0.05 to 0.65. For the last 1.5 s of each 7 s the factor 0.15 keeps it at 0.14 or less, as a
// pause.
std::vector<float> speechLevels(double duration, int perSecond) {
    std::vector<float> levels(static_cast<std::size_t>(duration * perSecond));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double t = static_cast<double>(i) / perSecond;
        const double syllables = 0.5 + 0.5 * std::sin(t * 9.0) * std::sin(t * 2.3);
        const double phrase = std::fmod(t, 7.0) < 5.5 ? 1.0 : 0.15;
        levels[i] = static_cast<float>(0.05 + 0.6 * phrase * std::abs(syllables));
    }
    return levels;
}

} // namespace

std::vector<Shotmark::SubtitleEntry> denseEntries(int count, double seconds) {
    std::vector<Shotmark::SubtitleEntry> entries;
    for (int i = 0; i < count; ++i) {
        // `seconds` is a double, so the division keeps fractions: 1000 subtitles over 10 s start
        // 10 ms apart.
        const double start = 1.0 + seconds * i / count;
        auto entry = Shotmark::SubtitleEntry::blank(i + 1, start, start + 0.002);
        entry.lines = {phrases[i % 10]};
        entries.push_back(std::move(entry));
    }
    return entries;
}

SampleLane::SampleLane(int count, double textScale) : SampleLane(sampleEntries(count), textScale) {}

// Needs at least five subtitles, because the fifth becomes the selection.
SampleLane::SampleLane(std::vector<Shotmark::SubtitleEntry> entries, double textScale)
    : textCache(textScale) {
    duration = entries.back().timeEnd + 5.0;
    std::vector<double> cuts;
    // Cuts stand from 3.1 to just under 5.1 s apart: 2.3, 5.7, 10.5 and so on.
    for (double c = 2.3; c < duration; c += 3.1 + std::fmod(c, 2.0))
        cuts.push_back(c);
    Shotmark::TimelineSnapshot::Levels overall;
    Shotmark::TimelineSnapshot::Levels text;
    using Level = Shotmark::ATAAIssue::Level;
    // The first match wins: subtitle 31 fits both the error and the warning test and becomes an
    // error. The text levels are chosen on their own, so a subtitle can have one without an
    // overall level.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i % 7 == 3)
            overall[entries[i].id] = Level::error;
        else if (i % 5 == 1)
            overall[entries[i].id] = Level::warning;
        else if (i % 11 == 2)
            overall[entries[i].id] = Level::info;
        if (i % 6 == 1) text[entries[i].id] = i % 12 == 1 ? Level::error : Level::warning;
    }
    // `entries` is moved away here, so the duration and the levels, which read it, have to be
    // worked out before.
    data = Shotmark::TimelineSnapshot()
               .withEntries(std::move(entries))
               .withCutPoints(std::move(cuts))
               .withLevels(std::move(overall), std::move(text));
    textCache.update(data.entries(), 1);
    selection = Shotmark::LaneSelection({data.entries()[4].id}, data.entries());
    profile.fps = 25;
    profile.cutSafetyEnabled = true;
    profile.cutToleranceFrames = 2;
    profile.cutSafetyFrames = 6;
    samples = speechLevels(duration, 50);
}

Shotmark::LaneFrame SampleLane::frame(double width, double height, double pixelsPerSecond,
                                      double scrollOffset) const {
    Shotmark::LaneFrame frame;
    frame.width = width;
    frame.height = height;
    frame.viewWidth = width;
    frame.pixelsPerSecond = pixelsPerSecond;
    frame.canvasWidth = duration * pixelsPerSecond;
    frame.scrollOffset = scrollOffset;
    frame.duration = duration;
    frame.fps = 25;
    frame.data = &data;
    frame.profile = &profile;
    frame.textCache = &textCache;
    frame.selection = &selection;
    frame.samples = samples;
    frame.waveformDuration = duration;
    frame.loopRegion = FramewrightCore::LoopRegion{12.0, 16.5};
    frame.loopEnabled = true;
    // The duration runs 5 s past the last subtitle, so the video ends 2 s after that subtitle and
    // 3 s before the timeline does.
    frame.videoDuration = duration - 3.0;
    return frame;
}

} // namespace TimelineTesting
