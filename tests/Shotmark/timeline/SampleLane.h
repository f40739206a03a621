#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/timeline/BlockTextCache.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/TimelineSnapshot.h"

#include <vector>

namespace TimelineTesting {

// A realistic timeline: `count` subtitles of one or two lines over their programme, some top
// placed and overlapping, a cut every few seconds, issues of every level, a waveform of speech-like
// bursts and a loop.
struct SampleLane {
    explicit SampleLane(int count, double textScale = 1.0);
    // These subtitles, with cuts, issues, a waveform and a loop over them as above.
    SampleLane(std::vector<Shotmark::SubtitleEntry> entries, double textScale);

    // The lane seen over `width` × `height` points at `pixelsPerSecond`, scrolled to `scrollOffset`.
    Shotmark::LaneFrame frame(double width, double height, double pixelsPerSecond, double scrollOffset) const;

    Shotmark::TimelineSnapshot data;
    Shotmark::ATAAProfile profile;
    std::vector<float> samples;
    Shotmark::LaneSelection selection;
    Shotmark::BlockTextCache textCache;
    double duration = 0;
};

// `count` subtitles of 2 ms each spread evenly over `seconds` from the first second on, as a document
// of timed spans imports.
std::vector<Shotmark::SubtitleEntry> denseEntries(int count, double seconds);

} // namespace TimelineTesting
