#pragma once

#include "Shotmark/document/SubtitleEntry.h"

namespace Shotmark {

// The start and end of one subtitle, in seconds, held apart from the subtitle during a drag.
struct EntryTimes {
    double start = 0.0;
    double end = 0.0;

    static EntryTimes of(const SubtitleEntry& entry) { return {entry.timeStart, entry.timeEnd}; }

    bool operator==(const EntryTimes&) const = default;
};

} // namespace Shotmark
