/*
 * Builds the subtitle a suggestion would become and validates exactly that entry, so both
 * functions agree on its lines and times.
 */
#include "Shotmark/ai/ProposalCheck.h"

namespace Shotmark {

SubtitleEntry ProposalCheck::proposedEntry(const RewriteSuggestion& suggestion) {
    SubtitleEntry entry;
    entry.position = suggestion.original.position;
    entry.timeStart = suggestion.original.timeStart;
    entry.timeEnd = suggestion.original.timeEnd;
    entry.isItalic = suggestion.original.isItalic;
    entry.isDialog = suggestion.original.isDialog;
    entry.lines = {suggestion.line1};
    // A one-line proposal must hold one line, not a second empty one.
    if (!suggestion.line2.empty()) entry.lines.push_back(suggestion.line2);
    return entry;
}

ATAAValidation ProposalCheck::validation(const RewriteSuggestion& suggestion, const ATAAProfile& profile) {
    // The first false keeps the extended checks off even when the profile enables them.
    return ATAAValidation::validateEntry(proposedEntry(suggestion), nullptr, nullptr, profile, false, false,
                                         std::nullopt, SortedCutPoints{});
}

} // namespace Shotmark
