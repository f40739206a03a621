/*
 * Steps through the matches of the last search, words the bar's status and gives a card its ranges
 * to highlight. Moves go through setCurrentMatchIndex, so listeners hear of them only when the
 * index differs. The matches and the index are set separately and can disagree for a while;
 * currentMatch() therefore checks the range on each call.
 */
#include "Shotmark/list/FindReplaceState.h"

#include "Platform/Localizer.h"

namespace Shotmark {

std::optional<SubtitleMatch> FindReplaceState::currentMatch() const {
    const auto count = static_cast<std::int64_t>(matches_.size());
    if (currentMatchIndex_ < 0 || currentMatchIndex_ >= count) return std::nullopt;
    return matches_[static_cast<std::size_t>(currentMatchIndex_)];
}

void FindReplaceState::nextMatch() {
    if (matches_.empty()) return;
    const auto count = static_cast<std::int64_t>(matches_.size());
    // % keeps the sign of its left side, so count is added before the last % to bring a negative
    // index into range too. With 3 matches, index 2 gives 3 % 3 = 0.
    setCurrentMatchIndex(((currentMatchIndex_ + 1) % count + count) % count);
}

void FindReplaceState::previousMatch() {
    if (matches_.empty()) return;
    const auto count = static_cast<std::int64_t>(matches_.size());
    // From index 0 of 3 matches, -1 % 3 is -1, and adding 3 gives 2, the last match.
    setCurrentMatchIndex(((currentMatchIndex_ - 1) % count + count) % count);
}

void FindReplaceState::clampCurrentIndex() {
    const auto count = static_cast<std::int64_t>(matches_.size());
    // An empty list brings any index back to 0; a negative one over a nonempty list is left alone.
    if ((count > 0 && currentMatchIndex_ >= count) || (count == 0 && currentMatchIndex_ != 0))
        setCurrentMatchIndex(0);
}

std::string FindReplaceState::statusText() const {
    using Outcome = FindReplaceOutcome;
    if (searchText_.empty()) return {};
    // A pattern error hides whatever the outcome and the matches say until it is cleared.
    if (regexError_) return *regexError_;
    const auto count = static_cast<std::int64_t>(matches_.size());
    switch (outcome_) {
    case Outcome::searching:
        return Platform::Localizer::text("find.searching");
    case Outcome::replacing:
        return Platform::Localizer::text("find.replacing");
    case Outcome::replaceStopped:
        return Platform::Localizer::text("find.replaceStopped");
    case Outcome::replaceTooCostly:
        return Platform::Localizer::text("find.replaceTooCostly");
    case Outcome::replaceTooLarge:
        return Platform::Localizer::text("find.replaceTooLarge");
    case Outcome::givenUp:
        return count == 0 ? Platform::Localizer::text("find.givenUp")
                          : Platform::Localizer::format("find.givenUpAfter %lld %lld", currentMatchIndex_ + 1,
                                                        count);
    case Outcome::stopped:
        return count == 0 ? Platform::Localizer::text("find.stopped")
                          : Platform::Localizer::format("find.stoppedAfter %lld %lld", currentMatchIndex_ + 1,
                                                        count);
    case Outcome::moreThanKept:
        return Platform::Localizer::format("find.matchCountMore %lld %lld", currentMatchIndex_ + 1, count);
    case Outcome::complete:
        break;
    }
    if (count > 0)
        return Platform::Localizer::format("find.matchCount %lld %lld", currentMatchIndex_ + 1, count);
    // Reached only when the outcome is complete and there are no matches: a stored count, even 0,
    // is told as a replacement rather than as no results.
    if (!lastReplaceCount_) return Platform::Localizer::text("find.noResults");
    return Platform::Localizer::format("find.replaced %lld", *lastReplaceCount_);
}

void FindReplaceState::applyQuickFix(QuickFixPreset preset) {
    // Each setter notifies on its own, so a listener can see the new pattern while the switches
    // still hold their old values.
    setSearchText(std::string(searchPattern(preset)));
    setReplaceText(std::string(replacement(preset)));
    setUseRegex(usesRegex(preset));
    setCaseSensitive(usesRegex(preset));
    setWholeWord(false);
    setShowReplace(true);
}

std::vector<HighlightRange> FindReplaceState::highlightRanges(Platform::Uuid entryID,
                                                              const MatchField& field) const {
    const auto current = currentMatch();
    std::vector<HighlightRange> ranges;
    for (const auto& match : matches_) {
        if (match.entryID != entryID || !(match.field == field)) continue;
        // The current match is told by its id; when the index lies outside the list, no range is
        // flagged.
        ranges.push_back({match.characterOffset, match.characterLength, current && current->id == match.id});
    }
    return ranges;
}

EntryRowData::FindHighlights FindReplaceState::highlights(const SubtitleEntry& entry) const {
    EntryRowData::FindHighlights found;
    if (matches_.empty()) return found;
    // Each call walks the whole list of matches, so one card costs a walk per line plus two.
    found.line1 = highlightRanges(entry.id, MatchField::line1());
    found.line2 = highlightRanges(entry.id, MatchField::line2());
    for (std::size_t i = 0; i < entry.lines.size(); ++i)
        found.lines.push_back(highlightRanges(entry.id, MatchField::line(static_cast<std::int64_t>(i))));
    return found;
}

} // namespace Shotmark
