#pragma once

#include "Shotmark/list/FieldFilter.h"
#include "Shotmark/list/MatchField.h"
#include "Shotmark/list/SearchScope.h"
#include "Shotmark/list/SubtitleMatch.h"

#include "Shotmark/document/SharedEntries.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Error.h"
#include "Platform/Regex.h"
#include "Platform/Result.h"
#include "Platform/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// One walk of a search over a subtitle list, subtitle by subtitle, line by line, left to right. The
// list is immutable, so the walk may run on a worker while the window goes on. Its limits count the
// work done, never the clock, so one pattern over one list always ends the same way: a line the engine
// gives up on (past its share of steps or its backtracking stack) ends the walk as given up, and a
// walk whose pattern works too hard for the bytes it looked at stops. A raised stop token ends it at
// the next subtitle or the engine's next tick. One thread at a time.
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

    // One line of one subtitle as the walk meets it.
    struct Line {
        std::size_t entryIndex = 0;
        const SubtitleEntry* entry = nullptr;
        MatchField field = MatchField::line1();
        std::string_view text;
    };

    // The work done so far, counted as it goes: the lines searched to their end, the bytes of the lines
    // searched (the one under way included) and the engine's ticks.
    struct Effort {
        std::size_t lines = 0;
        std::size_t bytes = 0;
        std::int64_t engineTicks = 0;
    };

    enum class State { searching, finished, givenUp, stopped };

    // Receives each match of a line (byte offsets); false ends the walk as finished.
    using MatchSink = std::function<bool(const Line& line, std::size_t begin, std::size_t end)>;
    // Called after each line searched to its end.
    using LineSink = std::function<void(const Line& line)>;

    // The engine's work is counted in its ticks of 10,000 backtracking steps. One line may take
    // `ticksPerLine` and one more for every `bytesPerTick` of its bytes, so that a long line has room
    // in step with its length; past that the engine gives up on it. The whole walk may take
    // `ticksInAll` and one more for every `bytesPerTick` bytes it looked at; past that it stops. A
    // pattern that does not backtrack works a few steps a byte, far below either share. The engine
    // counts a line's steps from zero, so a line's last part of a tick is not counted: at most one
    // tick's work a line beyond what the walk counted.
    static constexpr std::int64_t ticksPerLine = 50;
    static constexpr std::int64_t ticksInAll = 2000;
    static constexpr std::size_t bytesPerTick = 100;

    // A walk over `entries` (kept alive by the walk), or an error for a pattern that does not compile.
    // An empty search text finds nothing.
    static Platform::Result<std::unique_ptr<SubtitleSearch>, Platform::Error>
    start(std::string_view searchText, SharedEntries entries, const Options& options,
          std::set<Platform::Uuid> selectedIDs = {});

    SubtitleSearch(const SubtitleSearch&) = delete;
    SubtitleSearch& operator=(const SubtitleSearch&) = delete;
    ~SubtitleSearch();

    // The whole walk, from the first subtitle; a raised `stop` ends it as stopped.
    State run(const MatchSink& onMatch, const LineSink& onLineEnd = {}, std::stop_token stop = {});

    State state() const { return state_; }
    const Effort& effort() const { return effort_; }
    const SharedEntries& entries() const { return entries_; }

    // Replaces the match's text in its subtitle, inserted literally ("$1" stays "$1"). Another
    // subtitle, a line that is gone or a text that changed since the search replaces nothing.
    static void replace(const SubtitleMatch& match, std::string_view replacement, SubtitleEntry& entry);

    // The text with every pattern metacharacter escaped, so that it matches itself.
    static std::string escapedPattern(std::string_view text);

private:
    SubtitleSearch(const Platform::Regex& regex, SharedEntries entries, const Options& options,
                   std::set<Platform::Uuid> selectedIDs);

    bool onEngineTick();
    bool isWalkOverItsShare() const;
    // Searches one line; false when the walk ends with it.
    bool searchLine(const Line& line, const MatchSink& onMatch, const LineSink& onLineEnd);
    std::vector<Line> linesOf(std::size_t entryIndex) const;

    SharedEntries entries_;
    Options options_;
    std::set<Platform::Uuid> selectedIDs_;
    std::stop_token stop_;
    // The line being searched: the ticks it may take, those it took, and whether it went past them.
    std::int64_t lineTickShare_ = 0;
    std::int64_t lineTicks_ = 0;
    bool lineOverItsShare_ = false;
    std::unique_ptr<Platform::Regex::Scanner> scanner_;
    State state_ = State::searching;
    Effort effort_;
};

} // namespace Shotmark
