#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstdint>

namespace TimelineTesting {

// A subtitle with only its times and its row set.
inline Shotmark::SubtitleEntry timedEntry(double start, double end, std::uint8_t verticalPosition = 0) {
    Shotmark::SubtitleEntry entry;
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.verticalPosition = verticalPosition;
    return entry;
}

} // namespace TimelineTesting
