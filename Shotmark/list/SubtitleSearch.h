#pragma once

#include "Shotmark/list/FieldFilter.h"
#include "Shotmark/list/SearchScope.h"
#include "Shotmark/list/SubtitleMatch.h"

#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Error.h"
#include "Platform/Result.h"
#include "Platform/Uuid.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// Find and replace over plain subtitle values, on ICU regular expressions. Stateless.
class SubtitleSearch {
public:
    struct Options {
        bool caseSensitive = false;
        bool wholeWord = false;
        bool useRegex = false;
        FieldFilter fieldFilter = FieldFilter::both;
        SearchScope scope = SearchScope::all;
        // Free-burn projects search every line, addressed by index, whatever the filter.
        bool isFreeBurnMode = false;
    };

    // Every match, subtitle by subtitle, line by line, left to right. An empty search text finds
    // nothing; a pattern that does not compile is an error and finds nothing.
    static Platform::Result<std::vector<SubtitleMatch>, Platform::Error>
    findMatches(std::string_view searchText, const std::vector<SubtitleEntry>& entries,
                const Options& options, const std::set<Platform::Uuid>& selectedIDs = {});

    // Replaces the match's text, inserted literally ("$1" stays "$1"). A match whose subtitle or line
    // is gone, or whose text changed since the search, replaces nothing.
    static void replace(const SubtitleMatch& match, std::string_view replacement,
                        std::vector<SubtitleEntry>& entries);
    // Every match, each line from its end towards its start so the ranges still to do stay valid.
    static std::vector<SubtitleEntry> replaceAll(const std::vector<SubtitleMatch>& matches,
                                                 std::string_view replacement,
                                                 std::vector<SubtitleEntry> entries);

    // The text with every pattern metacharacter escaped, so that it matches itself.
    static std::string escapedPattern(std::string_view text);
};

} // namespace Shotmark
