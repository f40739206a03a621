#pragma once

namespace Shotmark {

// The start and end of one subtitle, in seconds, held apart from the subtitle during a drag.
struct EntryTimes {
    double start = 0.0;
    double end = 0.0;

    bool operator==(const EntryTimes&) const = default;
};

} // namespace Shotmark
