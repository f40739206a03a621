#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <vector>

namespace Shotmark {

// Moves every subtitle by the window's pending time offset, after a snapshot, in one undo step.
class TimeShiftCommand {
public:
    explicit TimeShiftCommand(CommandContext& context) : context_(context) {}

    // Starts stay at or after 0, every subtitle lasts at least 1 ms, and with media loaded every end
    // stays within it. The offset returns to 0.
    void applyTimeShift();

private:
    std::vector<SubtitleEntry> shiftedEntries(double offset) const;

    CommandContext& context_;
};

} // namespace Shotmark
