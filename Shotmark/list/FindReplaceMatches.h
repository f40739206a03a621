#pragma once

#include "Shotmark/list/SubtitleMatch.h"
#include "Shotmark/list/SubtitleSearch.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Shotmark {

// The matches a search keeps for the find bar: the first `kept` of them, each placed in characters
// counted on from the end of the previous match of its line, so a line's characters are counted once
// however many matches it holds.
class FindReplaceMatches {
public:
    static constexpr std::size_t kept = 1000;

    // Takes one match; false once one more than `kept` was met.
    bool add(const SubtitleSearch::Line& line, std::size_t begin, std::size_t end);

    const std::vector<SubtitleMatch>& matches() const { return matches_; }
    std::vector<SubtitleMatch> take() { return std::move(matches_); }
    // True when the search met more matches than it kept.
    bool hasMore() const { return hasMore_; }
    // The bytes whose characters were counted.
    std::size_t bytesCounted() const { return bytesCounted_; }

private:
    std::int64_t characterCount(std::string_view text);

    std::vector<SubtitleMatch> matches_;
    bool hasMore_ = false;
    std::size_t bytesCounted_ = 0;
    // The line being searched and where its previous match ended, in bytes and characters.
    std::size_t lineEntry_ = SIZE_MAX;
    MatchField lineField_ = MatchField::line1();
    std::size_t lineEnd_ = 0;
    std::int64_t lineEndOffset_ = 0;
};

} // namespace Shotmark
