#pragma once

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct RegexOptions {
    bool caseInsensitive = false;
    bool multiline = false; // ^ and $ at line ends
    bool dotAll = false;    // . matches line ends
};

// How a search of one text ended.
enum class RegexOutcome {
    finished, // every match was seen
    givenUp,  // the engine gave up: the text took more than its time limit or its backtracking stack
    stopped,  // the caller stopped it
};

// An ICU regular expression (ICU syntax), compiled once and shared between threads; every call
// makes its own matcher. Offsets are UTF-8 byte offsets into the searched text.
class Regex {
public:
    using Options = RegexOptions;

    struct Match {
        std::size_t begin = 0;
        std::size_t end = 0;
        // Byte ranges of the capture groups (group 0 is the whole match); absent when a group did not take
        // part.
        std::vector<std::optional<std::pair<std::size_t, std::size_t>>> groups;

        std::string_view group(std::string_view text, std::size_t index) const;
    };

    // For patterns written in the source: one that fails to compile stops the program naming the
    // file that holds it (a programming error, never user input).
    explicit Regex(std::string_view pattern, Options options = {}, const char* sourceFile = __builtin_FILE());
    // For patterns typed by the user: a failure is an error value ("error.invalidRegex").
    static Result<Regex, Error> compile(std::string_view pattern, Options options = {});

    bool search(std::string_view text) const;    // matches anywhere
    bool fullMatch(std::string_view text) const; // matches the whole text
    std::optional<Match> firstMatch(std::string_view text, std::size_t from = 0) const;
    std::vector<Match> allMatches(std::string_view text) const;
    std::size_t countMatches(std::string_view text) const;
    // ICU replacement syntax ($1, \$).
    std::string replaceAll(std::string_view text, std::string_view replacement) const;
    std::string replaceFirst(std::string_view text, std::string_view replacement) const;
    std::string replaceAll(std::string_view text,
                           const std::function<std::string(const Match&)>& replacer) const;

    const std::string& pattern() const { return pattern_; }

    // One matcher reused over many texts in turn (a search over a whole project): cheaper than a
    // call of allMatches per text, and bounded for patterns a user types. Only the whole match is
    // reported. Not shared between threads.
    class Scanner {
    public:
        struct Limits {
            // The engine's work on one text, in ticks of about 10,000 backtracking steps; 0 for none.
            std::int32_t ticksPerText = 0;
            // Called at every tick of the engine; false stops the search.
            std::function<bool()> onTick;
        };
        // Receives each match (byte offsets) left to right; false stops the search.
        using MatchSink = std::function<bool(std::size_t begin, std::size_t end)>;

        Scanner(const Regex& regex, Limits limits);
        ~Scanner();
        Scanner(const Scanner&) = delete;
        Scanner& operator=(const Scanner&) = delete;
        RegexOutcome scan(std::string_view text, const MatchSink& onMatch);

    private:
        struct State;
        std::unique_ptr<State> state_;
    };

private:
    struct Compiled;
    Regex(std::string pattern, std::shared_ptr<const Compiled> compiled);

    std::string pattern_;
    std::shared_ptr<const Compiled> compiled_;
};

} // namespace Platform
