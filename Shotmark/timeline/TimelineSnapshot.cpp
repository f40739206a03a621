#include "Shotmark/timeline/TimelineSnapshot.h"

namespace Shotmark {

namespace {

std::optional<ATAAIssue::Level> lookUp(const TimelineSnapshot::Levels& levels, Platform::Uuid id) {
    const auto found = levels.find(id);
    if (found == levels.end()) return std::nullopt;
    return found->second;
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
        next.spans_ = std::make_shared<const BlockSpanIndex>(*next.entries_, levels_->overall);
    } else if (!touched->empty()) {
        auto spans = std::make_shared<BlockSpanIndex>(*spans_);
        spans->refresh(*next.entries_, *touched, levels_->overall);
        next.spans_ = std::move(spans);
    }
    ++next.entriesRevision_;
    return next;
}

TimelineSnapshot TimelineSnapshot::withLevels(Levels overall, Levels text) const {
    TimelineSnapshot next = *this;
    next.levels_ = std::make_shared<const LevelMaps>(LevelMaps{std::move(overall), std::move(text)});
    next.spans_ = std::make_shared<const BlockSpanIndex>(*entries_, next.levels_->overall);
    ++next.levelsRevision_;
    return next;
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
