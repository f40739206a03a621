#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <string>
#include <utility>
#include <vector>

namespace AITestSupport {

// A subtitle with the given times and lines, everything else at its default.
inline Shotmark::SubtitleEntry timedSubtitle(double start, double end, std::vector<std::string> lines) {
    Shotmark::SubtitleEntry entry;
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.lines = std::move(lines);
    return entry;
}

} // namespace AITestSupport
