#pragma once

// The timeline's data snapshot, shared by the drawing and the drag engine.

#include "Shotmark/norms/ATAAIssue.h"
#include "Shotmark/norms/SortedCutPoints.h"
#include "Shotmark/timeline/BlockSpanIndex.h"
#include "Shotmark/timeline/TimelineEntries.h"

#include "Platform/Uuid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Shotmark {

// What the timeline draws, made once per change of the document and never per frame: the
// subtitles, the validation levels and the cut points, each with a revision that rises whenever that
// part is replaced. Copies share their parts; a change makes a new snapshot that keeps the parts it
// does not touch.
class TimelineSnapshot {
public:
    using Levels = std::unordered_map<Platform::Uuid, ATAAIssue::Level>;

    TimelineSnapshot();

    TimelineSnapshot withEntries(SharedEntries entries) const;
    // `overall` is each subtitle's level, `text` the level of its text findings; subtitles without
    // findings are absent. The same snapshot when both are as they were; the sums are made anew only
    // for the subtitles whose level changed.
    TimelineSnapshot withLevels(const Levels& overall, const Levels& text) const;
    // Sorted here; times that are not finite are left out.
    TimelineSnapshot withCutPoints(std::vector<double> cutPoints) const;

    const TimelineEntries& entries() const { return *entries_; }
    const std::shared_ptr<const TimelineEntries>& sharedEntries() const { return entries_; }
    const std::vector<double>& cutPoints() const { return cuts_->times(); }
    const SortedCutPoints& sortedCutPoints() const { return *cuts_; }
    std::optional<ATAAIssue::Level> level(Platform::Uuid id) const;
    std::optional<ATAAIssue::Level> textLevel(Platform::Uuid id) const;
    // The subtitles with their levels, summed up for drawing many at once.
    const BlockSpanIndex& blockSpans() const { return *spans_; }

    std::uint64_t entriesRevision() const { return entriesRevision_; }
    std::uint64_t levelsRevision() const { return levelsRevision_; }
    std::uint64_t cutsRevision() const { return cutsRevision_; }

private:
    // The sums with the levels `overall`, which differ from this snapshot's for the ids `changed`.
    std::shared_ptr<const BlockSpanIndex> spansWithLevels(const std::vector<Platform::Uuid>& changed,
                                                          const Levels& overall) const;

    struct LevelMaps {
        Levels overall;
        Levels text;
    };

    std::shared_ptr<const TimelineEntries> entries_;
    std::shared_ptr<const LevelMaps> levels_;
    std::shared_ptr<const SortedCutPoints> cuts_;
    std::shared_ptr<const BlockSpanIndex> spans_;
    std::uint64_t entriesRevision_ = 0;
    std::uint64_t levelsRevision_ = 0;
    std::uint64_t cutsRevision_ = 0;
};

} // namespace Shotmark
