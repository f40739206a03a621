#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineEntries.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Shotmark {

// The decisions of the timeline toolbar, apart from its widgets: gain steps, the cut-safety chip, the
// snap menu, what the selection section shows and the SME speaker list.
namespace TimelineToolbarRules {

inline constexpr double gainStep = 1.5;
inline constexpr double minimumGain = 1.0;
inline constexpr double maximumGain = 16.0;

// A gain button moves the gain by one step within its bounds, and never against its own direction:
// the wheel may have left the gain below the buttons' lower bound, where "reduce" must not raise it.
double reducedGain(double gain);
double boostedGain(double gain);

struct CutSafetyChip {
    bool active = false;
    // The hover text's key; "timeline.enableCutSafety " takes the safety frames as its argument.
    std::string tooltipKey;
    bool showsNavigation = false;
};
// The chip is available only when the safety distance lies beyond the tolerance.
CutSafetyChip cutSafetyChip(const ATAAProfile& profile, long long issueCount);

// Choosing a mode in the snap menu always leaves snapping on.
void chooseSnapMode(TimelineDragState& dragState, TimelineDragState::SnapMode mode);
const char* snapModeLabel(TimelineDragState::SnapMode mode);

// What the selection section shows of the selected subtitles.
struct SelectionFacts {
    std::size_t count = 0;
    bool allItalic = false;
    bool allDialog = false;
    bool allLocked = false;
    // The characters of every line of every selected subtitle, line breaks not counted.
    std::size_t characterCount = 0;
    // The first selected subtitle in the lane's order; none without a selection.
    std::optional<SubtitleEntry> first;

    bool operator==(const SelectionFacts&) const = default;
};
// The subtitles at `places` (ascending) of `entries`, each visited once and none copied but the first.
SelectionFacts selectionFacts(const TimelineEntries& entries, std::span<const std::size_t> places);

} // namespace TimelineToolbarRules

} // namespace Shotmark
