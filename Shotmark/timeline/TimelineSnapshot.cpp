/*
 * Builds each new timeline snapshot from the one before, copying shared pointers and replacing the
 * parts that changed. The block sums depend on both the entries and the overall levels, so
 * withEntries and withLevels each keep, refresh or rebuild them. Parts are shared between
 * snapshots and stay const; a refresh therefore works on a copy.
 */
#include "Shotmark/timeline/TimelineSnapshot.h"

#include <algorithm>

namespace Shotmark {

namespace {

std::optional<ATAAIssue::Level> lookUp(const TimelineSnapshot::Levels& levels, Platform::Uuid id) {
    const auto found = levels.find(id);
    if (found == levels.end()) return std::nullopt;
    return found->second;
}

// The ids whose level differs between the two, those gone included.
std::vector<Platform::Uuid> changedIds(const TimelineSnapshot::Levels& before,
                                       const TimelineSnapshot::Levels& now) {
    std::vector<Platform::Uuid> ids;
    std::size_t kept = 0;
    for (const auto& [id, level] : now) {
        const auto found = before.find(id);
        if (found != before.end()) ++kept;
        if (found == before.end() || found->second != level) ids.push_back(id);
    }
    // kept counts the ids found in both maps; if it equals the old size, none has gone and the
    // second pass is skipped. Old {a, b} and new {b, c} keep one of two, so a is added here.
    if (kept < before.size())
        for (const auto& [id, level] : before)
            if (!now.contains(id)) ids.push_back(id);
    return ids;
}

} // namespace

TimelineSnapshot::TimelineSnapshot()
    : entries_(std::make_shared<const TimelineEntries>()), levels_(std::make_shared<const LevelMaps>()),
      cuts_(std::make_shared<const SortedCutPoints>()), spans_(std::make_shared<const BlockSpanIndex>()) {}

TimelineSnapshot TimelineSnapshot::withEntries(SharedEntries entries) const {
    TimelineSnapshot next = *this;
    std::optional<std::vector<std::size_t>> touched;
    next.entries_ = std::make_shared<const TimelineEntries>(std::move(entries), *entries_, *spans_, touched);
    // The sums read only what the entries' lookups read, besides the levels.
    if (!touched) {
        // No list of touched places means a full rebuild; an empty list keeps the old sums, and a
        // filled one refreshes those places on a copy.
        next.spans_ = std::make_shared<const BlockSpanIndex>(*next.entries_, levels_->overall);
    } else if (!touched->empty()) {
        auto spans = std::make_shared<BlockSpanIndex>(*spans_);
        spans->refresh(*next.entries_, *touched, levels_->overall);
        next.spans_ = std::move(spans);
    }
    // Rises even when no place was touched, because the entries object itself is new.
    ++next.entriesRevision_;
    return next;
}

TimelineSnapshot TimelineSnapshot::withLevels(const Levels& overall, const Levels& text) const {
    const auto changed = changedIds(levels_->overall, overall);
    // Returning the same snapshot also leaves the revision as it was.
    if (changed.empty() && text == levels_->text) return *this;
    TimelineSnapshot next = *this;
    next.levels_ = std::make_shared<const LevelMaps>(LevelMaps{overall, text});
    // A change in the text levels alone keeps the sums, which are built from the overall levels.
    if (!changed.empty()) next.spans_ = spansWithLevels(changed, next.levels_->overall);
    ++next.levelsRevision_;
    return next;
}

std::shared_ptr<const BlockSpanIndex>
TimelineSnapshot::spansWithLevels(const std::vector<Platform::Uuid>& changed, const Levels& overall) const {
    std::vector<std::size_t> places;
    // Ids with a level but no subtitle in the entries are skipped.
    for (const auto& id : changed)
        if (const auto place = entries_->indexOf(id)) places.push_back(*place);
    if (TimelineEntries::isWholeList(places.size(), entries_->size()))
        return std::make_shared<const BlockSpanIndex>(*entries_, overall);
    // The changed ids come in hash map order, so their places are put in ascending order for the
    // refresh.
    std::sort(places.begin(), places.end());
    auto spans = std::make_shared<BlockSpanIndex>(*spans_);
    spans->refresh(*entries_, places, overall);
    return spans;
}

TimelineSnapshot TimelineSnapshot::withCutPoints(std::vector<double> cutPoints) const {
    TimelineSnapshot next = *this;
    next.cuts_ = std::make_shared<const SortedCutPoints>(std::move(cutPoints));
    ++next.cutsRevision_;
    return next;
}

std::optional<ATAAIssue::Level> TimelineSnapshot::level(Platform::Uuid id) const {
    return lookUp(levels_->overall, id);
}

std::optional<ATAAIssue::Level> TimelineSnapshot::textLevel(Platform::Uuid id) const {
    return lookUp(levels_->text, id);
}

} // namespace Shotmark
