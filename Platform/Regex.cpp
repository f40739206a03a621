/*
 * Compiles ICU patterns and runs them over UTF-8 text, reporting matches as byte offsets. Copies
 * of a Regex share one Compiled, which holds the pattern and a pool of idle matchers. A search
 * borrows a matcher through Utf8Matcher, which points it at the text and gives it back on leaving
 * scope. Replacements copy the text between matches and expand the template at each one. Scanner
 * keeps a matcher of its own instead, because its limit and callback stay set on that matcher.
 */
#include "Platform/Regex.h"

#include "Platform/Log.h"
#include "Platform/Text.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

#include <cctype>
#include <cstdlib>
#include <mutex>

namespace Platform {

namespace {

// Matchers of finished calls, for the next calls to take up again: making one costs more than most
// searches over a line of subtitle text.
class MatcherPool {
public:
    // Hands out the matcher returned last, or makes one if none is idle. The pattern must be the
    // one this pool belongs to, because an idle matcher stays tied to the pattern that made it.
    std::unique_ptr<icu::RegexMatcher> take(const icu::RegexPattern& pattern) {
        {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                auto matcher = std::move(idle_.back());
                idle_.pop_back();
                return matcher;
            }
        }
        // Made outside the lock, so other threads can use the pool meanwhile.
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::RegexMatcher>(pattern.matcher(status));
    }

    void give(std::unique_ptr<icu::RegexMatcher> matcher) {
        // Let go of the searched text, which its caller may free.
        static const icu::UnicodeString nothing;
        // The matcher refers to this string rather than copying it, which is why the string is
        // static. The reset comes before the matcher is stored, so no idle one still points at a
        // caller's text.
        matcher->reset(nothing);
        std::lock_guard lock(mutex_);
        // When the pool is full, the matcher is not stored and is freed with the parameter: if ten
        // come back to an empty pool, eight stay.
        if (idle_.size() < maxIdle) idle_.push_back(std::move(matcher));
    }

private:
    // Enough for the threads that search with one expression at the same time.
    static constexpr std::size_t maxIdle = 8;
    std::mutex mutex_;
    std::vector<std::unique_ptr<icu::RegexMatcher>> idle_;
};

} // namespace

struct Regex::Compiled {
    explicit Compiled(std::unique_ptr<icu::RegexPattern> compiled) : pattern(std::move(compiled)) {}

    std::unique_ptr<icu::RegexPattern> pattern;
    // Mutable because searches reach Compiled through a pointer to const. Declared after the
    // pattern, so the idle matchers are destroyed before the pattern they refer to.
    mutable MatcherPool matchers;
};

namespace {

uint32_t flagsOf(const Regex::Options& options) {
    uint32_t flags = 0;
    if (options.caseInsensitive) flags |= UREGEX_CASE_INSENSITIVE;
    if (options.multiline) flags |= UREGEX_MULTILINE;
    if (options.dotAll) flags |= UREGEX_DOTALL;
    return flags;
}

// The pattern is converted to UTF-16 for ICU, while searched texts stay in UTF-8. Failure is
// reported only through `status`, which both callers check before they use the result.
std::unique_ptr<icu::RegexPattern> compilePattern(std::string_view pattern, const Regex::Options& options,
                                                  UParseError& where, UErrorCode& status) {
    const auto text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size())));
    return std::unique_ptr<icu::RegexPattern>(
        icu::RegexPattern::compile(text, flagsOf(options), where, status));
}

// A search the engine gave up (its backtracking stack is full) finds nothing more; the log tells that
// apart from a text without a match.
bool foundOrLogged(bool found, UErrorCode status, const std::string& pattern, std::size_t textSize) {
    if (U_FAILURE(status))
        Log::warning("Regex", std::string("gave up on a text of ") + std::to_string(textSize) + " bytes (" +
                                  u_errorName(status) +
                                  "), matches after that point are missing: " + pattern);
    // A failure counts as no match, which ends the callers' find loops and leaves them with the
    // matches found so far.
    return found && U_SUCCESS(status);
}

// A matcher over the UTF-8 text itself, so every offset ICU reports is a byte offset.
class Utf8Matcher {
public:
    // The text is not copied: it must outlive this object.
    Utf8Matcher(const icu::RegexPattern& pattern, MatcherPool& pool, std::string_view text)
        : pool_(pool), matcher_(pool.take(pattern)), textSize_(text.size()) {
        UErrorCode status = U_ZERO_ERROR;
        utext_ = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
        matcher_->reset(utext_);
    }
    ~Utf8Matcher() {
        // The matcher goes back first, since give() detaches it from utext_, which can then be
        // closed.
        pool_.give(std::move(matcher_));
        utext_close(utext_);
    }
    Utf8Matcher(const Utf8Matcher&) = delete;
    Utf8Matcher& operator=(const Utf8Matcher&) = delete;

    // The next match from where the last one ended, `from` for the first.
    bool find(const std::string& pattern, std::optional<std::size_t> from = std::nullopt) {
        UErrorCode status = U_ZERO_ERROR;
        const bool found =
            from ? matcher_->find(static_cast<int64_t>(*from), status) : matcher_->find(status);
        return foundOrLogged(found, status, pattern, textSize_);
    }

    bool matchesWhole(const std::string& pattern) {
        UErrorCode status = U_ZERO_ERROR;
        const bool matched = matcher_->matches(status);
        return foundOrLogged(matched, status, pattern, textSize_);
    }

    // Valid only after find() has returned true, as it reads the positions of the matcher's latest
    // match.
    Regex::Match current() {
        UErrorCode status = U_ZERO_ERROR;
        Regex::Match match;
        match.begin = static_cast<std::size_t>(matcher_->start64(status));
        match.end = static_cast<std::size_t>(matcher_->end64(status));
        const int32_t groups = matcher_->groupCount();
        match.groups.reserve(static_cast<std::size_t>(groups) + 1);
        for (int32_t g = 0; g <= groups; ++g) {
            const int64_t begin = matcher_->start64(g, status);
            const int64_t end = matcher_->end64(g, status);
            // ICU reports -1 for a group that took no part. With (a)|(b) on "b", group 1 is absent
            // while groups 0 and 2 are both [0, 1).
            if (begin < 0)
                match.groups.emplace_back(std::nullopt);
            else
                match.groups.emplace_back(
                    std::make_pair(static_cast<std::size_t>(begin), static_cast<std::size_t>(end)));
        }
        return match;
    }

private:
    MatcherPool& pool_;
    UText* utext_ = nullptr;
    std::unique_ptr<icu::RegexMatcher> matcher_;
    std::size_t textSize_ = 0;
};

// Expands $n and \x in an ICU replacement text for one match.
std::string expandReplacement(std::string_view text, std::string_view replacement,
                              const Regex::Match& match) {
    std::string out;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        // The backslash is dropped and the next character is taken literally, so \$ gives a dollar
        // sign. A backslash at the very end is kept as it is.
        if (c == '\\' && i + 1 < replacement.size()) {
            out.push_back(replacement[++i]);
        } else if (c == '$' && i + 1 < replacement.size() &&
                   std::isdigit(static_cast<unsigned char>(replacement[i + 1]))) {
            // Digits are taken as long as the number still names an existing group. With one
            // capture group, groups.size() is 2, so $12 reads 1, refuses 12 and gives group 1
            // followed by a literal 2.
            std::size_t group = 0;
            while (i + 1 < replacement.size() &&
                   std::isdigit(static_cast<unsigned char>(replacement[i + 1])) &&
                   group * 10 + static_cast<std::size_t>(replacement[i + 1] - '0') < match.groups.size()) {
                group = group * 10 + static_cast<std::size_t>(replacement[++i] - '0');
            }
            out += match.group(text, group);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

std::string_view Regex::Match::group(std::string_view text, std::size_t index) const {
    // An unknown index and an absent group both give an empty view. Otherwise the result points
    // into `text`, which must be the text that was searched.
    if (index >= groups.size() || !groups[index]) return {};
    return text.substr(groups[index]->first, groups[index]->second - groups[index]->first);
}

Regex::Regex(std::string pattern, std::shared_ptr<const Compiled> compiled)
    : pattern_(std::move(pattern)), compiled_(std::move(compiled)) {}

Regex::Regex(std::string_view pattern, Options options, const char* sourceFile) : pattern_(pattern) {
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    auto compiled = compilePattern(pattern, options, parseError, status);
    if (U_FAILURE(status)) {
        Log::error("Regex", std::string("invalid regular expression in ") + sourceFile + ": " + pattern_);
        std::abort();
    }
    compiled_ = std::make_shared<const Compiled>(std::move(compiled));
}

Result<Regex, Error> Regex::compile(std::string_view pattern, Options options) {
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    auto compiled = compilePattern(pattern, options, parseError, status);
    // Unlike the constructor, this hands ICU's error name back to the caller in the error's
    // detail.
    if (U_FAILURE(status))
        return fail(Error{"error.invalidRegex", {std::string(pattern)}, u_errorName(status)});
    return Regex(std::string(pattern), std::make_shared<const Compiled>(std::move(compiled)));
}

bool Regex::search(std::string_view text) const {
    Utf8Matcher matcher(*compiled_->pattern, compiled_->matchers, text);
    return matcher.find(pattern_, 0);
}

bool Regex::fullMatch(std::string_view text) const {
    Utf8Matcher matcher(*compiled_->pattern, compiled_->matchers, text);
    return matcher.matchesWhole(pattern_);
}

std::optional<Regex::Match> Regex::firstMatch(std::string_view text, std::size_t from) const {
    // An offset equal to the size is allowed, since an empty match can still be found at the end.
    // The text is not cut at `from`, so offsets count from its beginning.
    if (from > text.size()) return std::nullopt;
    Utf8Matcher matcher(*compiled_->pattern, compiled_->matchers, text);
    if (!matcher.find(pattern_, from)) return std::nullopt;
    return matcher.current();
}

std::vector<Regex::Match> Regex::allMatches(std::string_view text) const {
    std::vector<Match> matches;
    Utf8Matcher matcher(*compiled_->pattern, compiled_->matchers, text);
    // No start is passed, so each find() continues behind the previous match. ICU steps forward
    // after an empty match, so the loop ends even for a pattern such as x*.
    while (matcher.find(pattern_))
        matches.push_back(matcher.current());
    return matches;
}

struct Regex::Scanner::State {
    // Kept alive for the matcher, which reads it, whatever becomes of the Regex.
    std::shared_ptr<const Compiled> compiled;
    std::string pattern;
    Limits limits;
    UText* utext = nullptr;
    // Declared after `compiled`, so it is destroyed while the pattern still exists.
    std::unique_ptr<icu::RegexMatcher> matcher;
};

namespace {

// ICU passes back the address registered in the Scanner constructor. A false result makes the
// running find() fail with U_REGEX_STOPPED_BY_CALLER.
UBool onEngineTick(const void* context, int32_t) {
    const auto& onTick = *static_cast<const std::function<bool()>*>(context);
    return onTick();
}

RegexOutcome outcomeOf(UErrorCode status, const std::string& pattern, std::size_t textSize) {
    if (U_SUCCESS(status)) return RegexOutcome::finished;
    if (status == U_REGEX_STOPPED_BY_CALLER) return RegexOutcome::stopped;
    // Called for its log entry alone. Reaching the tick limit ends up here too, as does a full
    // backtracking stack.
    foundOrLogged(false, status, pattern, textSize);
    return RegexOutcome::givenUp;
}

} // namespace

Regex::Scanner::Scanner(const Regex& regex, Limits limits) : state_(std::make_unique<State>()) {
    state_->compiled = regex.compiled_;
    state_->pattern = regex.pattern_;
    state_->limits = std::move(limits);
    UErrorCode status = U_ZERO_ERROR;
    state_->matcher.reset(regex.compiled_->pattern->matcher(status));
    // Without a matcher the object still exists, but scan() answers givenUp for every text.
    if (!state_->matcher) return;
    state_->matcher->setTimeLimit(state_->limits.ticksPerText, status);
    // ICU keeps only the address of onTick, so the limits are moved into the heap-allocated State
    // first, where that address stays valid.
    if (state_->limits.onTick)
        state_->matcher->setMatchCallback(onEngineTick, &state_->limits.onTick, status);
}

Regex::Scanner::~Scanner() {
    if (state_->utext) utext_close(state_->utext);
}

// Passes matches to `onMatch` as they are found, so those before a stop or a failure have already
// been delivered. A scan that finds nothing still ends as finished.
RegexOutcome Regex::Scanner::scan(std::string_view text, const MatchSink& onMatch) {
    if (!state_->matcher) return RegexOutcome::givenUp;
    UErrorCode status = U_ZERO_ERROR;
    // From the second text on, the UText of the previous one is reopened instead of allocating
    // another.
    state_->utext = utext_openUTF8(state_->utext, text.data(), static_cast<int64_t>(text.size()), &status);
    auto& matcher = *state_->matcher;
    matcher.reset(state_->utext);
    while (matcher.find(status) && U_SUCCESS(status)) {
        const auto begin = static_cast<std::size_t>(matcher.start64(status));
        const auto end = static_cast<std::size_t>(matcher.end64(status));
        if (!onMatch(begin, end)) return RegexOutcome::stopped;
    }
    // The loop ends both when no match is left and when the engine fails; only the status tells
    // them apart.
    return outcomeOf(status, state_->pattern, text.size());
}

std::size_t Regex::countMatches(std::string_view text) const {
    std::size_t count = 0;
    Utf8Matcher matcher(*compiled_->pattern, compiled_->matchers, text);
    while (matcher.find(pattern_))
        ++count;
    return count;
}

// Each match is replaced as it is found: none is kept for later, however many the text holds.
std::string Regex::replaceAll(std::string_view text,
                              const std::function<std::string(const Match&)>& replacer) const {
    std::string out;
    std::size_t copied = 0;
    Utf8Matcher matcher(*compiled_->pattern, compiled_->matchers, text);
    while (matcher.find(pattern_)) {
        const Match match = matcher.current();
        // `copied` marks the end of the previous match. Replacing \d+ with # in "a1b22" appends
        // "a" and #, then "b" and #, leaving `copied` at 5 and an empty rest: "a#b#".
        out.append(text.substr(copied, match.begin - copied));
        out += replacer(match);
        copied = match.end;
    }
    out.append(text.substr(copied));
    return out;
}

std::string Regex::replaceAll(std::string_view text, std::string_view replacement) const {
    // The template is expanded anew for each match, because its group references depend on that
    // match.
    return replaceAll(text, [&](const Match& match) { return expandReplacement(text, replacement, match); });
}

std::string Regex::replaceFirst(std::string_view text, std::string_view replacement) const {
    const auto match = firstMatch(text);
    // Without a match the text comes back unchanged.
    if (!match) return std::string(text);
    std::string out(text.substr(0, match->begin));
    out += expandReplacement(text, replacement, *match);
    out.append(text.substr(match->end));
    return out;
}

} // namespace Platform
