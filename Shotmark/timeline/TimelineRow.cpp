/*
 * Chooses a subtitle's lane row from its top placement alone.
 */
#include "Shotmark/timeline/TimelineRow.h"

namespace Shotmark {

TimelineRow timelineRow(const SubtitleEntry& entry) {
    return entry.isTopPlaced() ? TimelineRow::upper : TimelineRow::lower;
}

} // namespace Shotmark
