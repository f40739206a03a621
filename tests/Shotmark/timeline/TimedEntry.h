#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstdint>
#include <random>
#include <vector>

namespace TimelineTesting {

// A subtitle with only its times and its row set.
inline Shotmark::SubtitleEntry timedEntry(double start, double end, std::uint8_t verticalPosition = 0) {
    Shotmark::SubtitleEntry entry;
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.verticalPosition = verticalPosition;
    return entry;
}

// `count` subtitles a second apart lasting from half a second to three, one in three placed at the
// top: many overlap one of the other group.
inline std::vector<Shotmark::SubtitleEntry> crowdedEntries(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> length(0.5, 3.0);
    std::vector<Shotmark::SubtitleEntry> entries;
    for (int i = 0; i < count; ++i) {
        const double start = i * 1.0;
        entries.push_back(timedEntry(start, start + length(random), random() % 3 == 0 ? 3 : 0));
    }
    return entries;
}

} // namespace TimelineTesting
