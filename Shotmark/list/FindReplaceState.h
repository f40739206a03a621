#pragma once

#include "Shotmark/list/EntryRowData.h"
#include "Shotmark/list/FieldFilter.h"
#include "Shotmark/list/FindReplaceOutcome.h"
#include "Shotmark/list/HighlightRange.h"
#include "Shotmark/list/MatchField.h"
#include "Shotmark/list/QuickFixPreset.h"
#include "Shotmark/list/SearchScope.h"
#include "Shotmark/list/SubtitleMatch.h"

#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// What the find and replace bar of one window shows and edits, and the matches of the last search.
// Every setter stores silently when the value is unchanged and notifies `changed()` otherwise.
// Main thread only.
class FindReplaceState {
public:
    enum class Field {
        searchText,
        replaceText,
        isVisible,
        showReplace,
        caseSensitive,
        wholeWord,
        useRegex,
        scope,
        fieldFilter,
        matches,
        currentMatchIndex,
        regexError,
        lastReplaceCount,
        outcome,
    };

    FindReplaceState() = default;
    FindReplaceState(const FindReplaceState&) = delete;
    FindReplaceState& operator=(const FindReplaceState&) = delete;

    Platform::Signal<Field>& changed() { return changed_; }

    const std::string& searchText() const { return searchText_; }
    void setSearchText(std::string text) { assign(searchText_, std::move(text), Field::searchText); }
    const std::string& replaceText() const { return replaceText_; }
    void setReplaceText(std::string text) { assign(replaceText_, std::move(text), Field::replaceText); }
    bool isVisible() const { return isVisible_; }
    void setIsVisible(bool visible) { assign(isVisible_, visible, Field::isVisible); }
    bool showReplace() const { return showReplace_; }
    void setShowReplace(bool show) { assign(showReplace_, show, Field::showReplace); }
    bool caseSensitive() const { return caseSensitive_; }
    void setCaseSensitive(bool on) { assign(caseSensitive_, on, Field::caseSensitive); }
    bool wholeWord() const { return wholeWord_; }
    void setWholeWord(bool on) { assign(wholeWord_, on, Field::wholeWord); }
    bool useRegex() const { return useRegex_; }
    void setUseRegex(bool on) { assign(useRegex_, on, Field::useRegex); }
    SearchScope scope() const { return scope_; }
    void setScope(SearchScope scope) { assign(scope_, scope, Field::scope); }
    FieldFilter fieldFilter() const { return fieldFilter_; }
    void setFieldFilter(FieldFilter filter) { assign(fieldFilter_, filter, Field::fieldFilter); }
    const std::vector<SubtitleMatch>& matches() const { return matches_; }
    void setMatches(std::vector<SubtitleMatch> matches) {
        assign(matches_, std::move(matches), Field::matches);
    }
    std::int64_t currentMatchIndex() const { return currentMatchIndex_; }
    void setCurrentMatchIndex(std::int64_t index) {
        assign(currentMatchIndex_, index, Field::currentMatchIndex);
    }
    const std::optional<std::string>& regexError() const { return regexError_; }
    void setRegexError(std::optional<std::string> error) {
        assign(regexError_, std::move(error), Field::regexError);
    }
    const std::optional<std::int64_t>& lastReplaceCount() const { return lastReplaceCount_; }
    void setLastReplaceCount(std::optional<std::int64_t> count) {
        assign(lastReplaceCount_, count, Field::lastReplaceCount);
    }

    FindReplaceOutcome outcome() const { return outcome_; }
    void setOutcome(FindReplaceOutcome outcome) { assign(outcome_, outcome, Field::outcome); }

    // The match at the current index, when the index lies inside the list.
    std::optional<SubtitleMatch> currentMatch() const;
    // Forward and backward with wrap-around; nothing without matches.
    void nextMatch();
    void previousMatch();
    // An index past the end of the list goes back to 0.
    void clampCurrentIndex();
    // The text beside the search field: empty, the pattern error, "n of m" (with "m+" when there are
    // more), a search still running, given up or stopped, no result, or the number replaced by the last
    // replace-all.
    std::string statusText() const;
    // Loads a preset into the two fields and the switches and shows the replace row; searches nothing.
    void applyQuickFix(QuickFixPreset preset);
    // The matches in one line of one subtitle, the current one flagged.
    std::vector<HighlightRange> highlightRanges(Platform::Uuid entryID, const MatchField& field) const;
    // The ranges of every line of `entry`, as its card shows them.
    EntryRowData::FindHighlights highlights(const SubtitleEntry& entry) const;

private:
    template <class T> void assign(T& stored, T value, Field which) {
        if (stored == value) return;
        stored = std::move(value);
        changed_.emit(which);
    }

    Platform::Signal<Field> changed_;
    std::string searchText_;
    std::string replaceText_;
    bool isVisible_ = false;
    bool showReplace_ = false;
    bool caseSensitive_ = false;
    bool wholeWord_ = false;
    bool useRegex_ = false;
    SearchScope scope_ = SearchScope::all;
    FieldFilter fieldFilter_ = FieldFilter::both;
    std::vector<SubtitleMatch> matches_;
    std::int64_t currentMatchIndex_ = 0;
    std::optional<std::string> regexError_;
    std::optional<std::int64_t> lastReplaceCount_;
    FindReplaceOutcome outcome_ = FindReplaceOutcome::complete;
};

} // namespace Shotmark
