/*
 * Works out toolbar decisions from plain values, without touching a widget. The gain, chip, label
 * and selection functions return their result and change nothing; chooseSnapMode() is the
 * exception and writes to the drag state it is given.
 */
#include "Shotmark/timeline/TimelineToolbarRules.h"

#include <algorithm>

namespace Shotmark::TimelineToolbarRules {

double reducedGain(double gain) {
    // From 2.25 the steps are 1.5, then 1.0. A gain of 0.5 comes back unchanged, as the clamp
    // would lift it to 1.0.
    return gain <= minimumGain ? gain : std::max(gain / gainStep, minimumGain);
}

double boostedGain(double gain) {
    return gain >= maximumGain ? gain : std::min(gain * gainStep, maximumGain);
}

CutSafetyChip cutSafetyChip(const ATAAProfile& profile, long long issueCount) {
    // The safety distance must exceed the tolerance by at least two frames: with a tolerance of 2,
    // a distance of 3 is unavailable and 4 is available.
    const bool available = profile.cutToleranceFrames + 1 < profile.cutSafetyFrames;
    CutSafetyChip chip;
    chip.active = available && profile.cutSafetyEnabled;
    chip.tooltipKey = !available                 ? "timeline.cutSafetyUnavailable"
                      : profile.cutSafetyEnabled ? "timeline.disableCutSafety"
                                                 : "timeline.enableCutSafety ";
    chip.showsNavigation = chip.active && issueCount >= 1;
    return chip;
}

void chooseSnapMode(TimelineDragState& dragState, TimelineDragState::SnapMode mode) {
    // The mode is set before snapping is switched on, so snapping never starts with the previous
    // mode.
    if (dragState.snapMode() != mode) dragState.setSnapMode(mode);
    if (!dragState.snapEnabled()) dragState.setSnapEnabled(true);
}

const char* snapModeLabel(TimelineDragState::SnapMode mode) {
    switch (mode) {
    case TimelineDragState::SnapMode::snapIn:
        return "IN";
    case TimelineDragState::SnapMode::snapOut:
        return "OUT";
    case TimelineDragState::SnapMode::snapBoth:
        return "IN+OUT";
    }
    return "IN+OUT";
}

SelectionFacts selectionFacts(const TimelineEntries& entries, std::span<const std::size_t> places) {
    SelectionFacts facts;
    facts.count = places.size();
    if (places.empty()) return facts;
    facts.first = entries[places.front()];
    // The flags start true and one differing entry clears them. The early return above keeps an
    // empty selection from reporting them as true.
    facts.allItalic = true;
    facts.allDialog = true;
    facts.allLocked = true;
    for (const std::size_t place : places) {
        const SubtitleEntry& entry = entries[place];
        facts.allItalic = facts.allItalic && entry.isItalic;
        facts.allDialog = facts.allDialog && entry.isDialog;
        facts.allLocked = facts.allLocked && entry.isCascadeLocked;
        facts.characterCount += entry.characterCount();
    }
    return facts;
}

} // namespace Shotmark::TimelineToolbarRules
