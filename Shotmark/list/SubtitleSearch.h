#pragma once

#include "Shotmark/list/FieldFilter.h"
#include "Shotmark/list/MatchField.h"
#include "Shotmark/list/SearchScope.h"
#include "Shotmark/list/SubtitleMatch.h"

#include "Shotmark/document/SharedEntries.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Clock.h"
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
// list is immutable, so the walk may run on a worker while the window goes on. It stops once the
// engine has worked for about two seconds, or at the engine's next tick after its stop token is
// raised. A pattern the engine gives up on (a line past its time limit or its backtracking stack)
// ends the walk there. One thread at a time.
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

    // The work done so far, counted as it goes.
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

    // The engine's ticks (10,000 backtracking steps, up to a millisecond) that one line may take
    // before the engine gives up on it, and that the whole walk may take before it stops.
    static constexpr std::int32_t ticksPerLine = 50;
    static constexpr std::int64_t ticksInAll = 2000;
    // Ticks vary with the pattern, so the clock bounds them too: the engine gives up on a line after
    // this long, and the walk stops after that long, whatever the engine counted.
    static constexpr double secondsPerLine = 0.03;
    static constexpr double secondsInAll = 2.0;

    // A walk over `entries` (kept alive by the walk), or an error for a pattern that does not compile.
    // An empty search text finds nothing.
    static Platform::Result<std::unique_ptr<SubtitleSearch>, Platform::Error>
    start(std::string_view searchText, SharedEntries entries, const Options& options,
          std::set<Platform::Uuid> selectedIDs = {}, Platform::Clock& clock = Platform::Clock::shared());

    SubtitleSearch(const SubtitleSearch&) = delete;
    SubtitleSearch& operator=(const SubtitleSearch&) = delete;
    ~SubtitleSearch();

    // The whole walk, from the first subtitle; a raised `stop` ends it as stopped.
    State run(const MatchSink& onMatch, const LineSink& onLineEnd = {}, std::stop_token stop = {});

    State state() const { return state_; }
    // The walk's own limits, its time since it started and its stop token, which also bound the work
    // that follows the walk on its thread.
    bool mustStop() const;
    const Effort& effort() const { return effort_; }
    const SharedEntries& entries() const { return entries_; }

    // Replaces the match's text in its subtitle, inserted literally ("$1" stays "$1"). Another
    // subtitle, a line that is gone or a text that changed since the search replaces nothing.
    static void replace(const SubtitleMatch& match, std::string_view replacement, SubtitleEntry& entry);

    // The text with every pattern metacharacter escaped, so that it matches itself.
    static std::string escapedPattern(std::string_view text);

private:
    SubtitleSearch(const Platform::Regex& regex, SharedEntries entries, const Options& options,
                   std::set<Platform::Uuid> selectedIDs, Platform::Clock& clock);

    bool onEngineTick();
    // Searches one line; false when the walk ends with it.
    bool searchLine(const Line& line, const MatchSink& onMatch, const LineSink& onLineEnd);
    std::vector<Line> linesOf(std::size_t entryIndex) const;

    SharedEntries entries_;
    Options options_;
    std::set<Platform::Uuid> selectedIDs_;
    Platform::Clock& clock_;
    std::stop_token stop_;
    double startTime_ = 0;
    double lineStartTime_ = 0;
    bool lineOverTime_ = false;
    std::unique_ptr<Platform::Regex::Scanner> scanner_;
    State state_ = State::searching;
    Effort effort_;
};

} // namespace Shotmark
