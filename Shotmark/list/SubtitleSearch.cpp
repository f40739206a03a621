/*
 * Compiles the search text into a pattern, walks the subtitles with it and hands each match to a
 * sink. The walk's state decides everything: run goes on only while it is searching, and
 * searchLine moves it on when a sink has enough or the engine ends early. During a scan the engine
 * calls back into onEngineTick, which counts the work against the line's and the walk's shares and
 * watches the stop token. Replacing is separate: it needs no walk, only a match and the subtitle
 * to change, and checks the text again first.
 */
#include "Shotmark/list/SubtitleSearch.h"

#include "Platform/Regex.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace Shotmark {

namespace {

// The line a match addresses, or none when the subtitle no longer has it.
std::optional<std::string> lineText(const SubtitleEntry& entry, const MatchField& field) {
    switch (field.kind()) {
    case MatchField::Kind::line:
        if (field.index() < 0 || static_cast<std::size_t>(field.index()) >= entry.lines.size())
            return std::nullopt;
        return entry.lines[static_cast<std::size_t>(field.index())];
    case MatchField::Kind::line1:
        return entry.line1();
    case MatchField::Kind::line2:
        return entry.line2();
    }
    return std::nullopt;
}

// The index is not checked here: call it only after lineText has found the line in the same entry.
void storeLine(SubtitleEntry& entry, const MatchField& field, std::string text) {
    switch (field.kind()) {
    case MatchField::Kind::line:
        entry.lines[static_cast<std::size_t>(field.index())] = std::move(text);
        break;
    case MatchField::Kind::line1:
        entry.setLine1(text);
        break;
    case MatchField::Kind::line2:
        entry.setLine2(text);
        break;
    }
}

// True for bytes between the space and 0x80 that are neither letters nor digits. A backslash
// before a letter or digit could give it a meaning, as in "\d", and one inside a multi-byte UTF-8
// character would break it.
bool isPatternSyntax(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || c == ' ') return false;
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return !alphanumeric && byte > 0x20;
}

} // namespace

std::string SubtitleSearch::escapedPattern(std::string_view text) {
    std::string out;
    // Room for the worst case, a backslash before each byte. "a.b?" becomes "a\.b\?".
    out.reserve(text.size() * 2);
    for (const char c : text) {
        if (isPatternSyntax(c)) out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

Platform::Result<std::unique_ptr<SubtitleSearch>, Platform::Error>
SubtitleSearch::start(std::string_view searchText, SharedEntries entries, const Options& options,
                      std::set<Platform::Uuid> selectedIDs) {
    std::string pattern = options.useRegex ? std::string(searchText) : escapedPattern(searchText);
    if (options.wholeWord && !pattern.empty()) pattern = "\\b" + pattern + "\\b";
    auto compiled = Platform::Regex::compile(pattern, {.caseInsensitive = !options.caseSensitive});
    if (!compiled) return Platform::fail(compiled.error());
    auto search = std::unique_ptr<SubtitleSearch>(
        new SubtitleSearch(*compiled, std::move(entries), options, std::move(selectedIDs)));
    // An empty pattern would match at every position. Finished from the start, run skips its loop
    // and reports no match.
    if (searchText.empty()) search->state_ = State::finished;
    return search;
}

// The tick callback holds `this`, so the object must stay at one address; start hands it out by
// pointer and copying is deleted.
SubtitleSearch::SubtitleSearch(const Platform::Regex& regex, SharedEntries entries, const Options& options,
                               std::set<Platform::Uuid> selectedIDs)
    : entries_(std::move(entries)), options_(options), selectedIDs_(std::move(selectedIDs)) {
    // The line's share is kept by `onEngineTick`, which also tells a given-up line from a stop.
    scanner_ = std::make_unique<Platform::Regex::Scanner>(
        regex, Platform::Regex::Scanner::Limits{.onTick = [this] { return onEngineTick(); }});
}

SubtitleSearch::~SubtitleSearch() = default;

bool SubtitleSearch::onEngineTick() {
    ++effort_.engineTicks;
    // Set before the other two limits are looked at, because searchLine reads it afterwards to
    // learn which limit ended the scan.
    lineOverItsShare_ = ++lineTicks_ > lineTickShare_;
    return !lineOverItsShare_ && !isWalkOverItsShare() && !stop_.stop_requested();
}

// The bytes of the line being searched count as looked at.
bool SubtitleSearch::isWalkOverItsShare() const {
    // After 5,000 bytes the walk may have used 2000 + 50 = 2050 ticks; the next one ends it.
    return effort_.engineTicks > ticksInAll + static_cast<std::int64_t>(effort_.bytes / bytesPerTick);
}

std::vector<SubtitleSearch::Line> SubtitleSearch::linesOf(std::size_t entryIndex) const {
    const auto& entry = entries_[entryIndex];
    std::vector<Line> lines;
    const auto add = [&](MatchField field, std::string_view text) {
        // Each line points into entries_ and copies no text, so it must not outlive the walk.
        lines.push_back({.entryIndex = entryIndex, .entry = &entry, .field = field, .text = text});
    };
    if (options_.isFreeBurnMode || options_.fieldFilter == FieldFilter::allLines) {
        for (std::size_t i = 0; i < entry.lines.size(); ++i)
            add(MatchField::line(static_cast<std::int64_t>(i)), entry.lines[i]);
        return lines;
    }
    // A missing line becomes an empty text, which searchLine passes over.
    const std::string_view first = entry.lines.empty() ? std::string_view() : entry.lines[0];
    const std::string_view second = entry.lines.size() < 2 ? std::string_view() : entry.lines[1];
    // Each test rules out the opposite filter, so `both` lets the two lines through.
    if (options_.fieldFilter != FieldFilter::line2) add(MatchField::line1(), first);
    if (options_.fieldFilter != FieldFilter::line1) add(MatchField::line2(), second);
    return lines;
}

bool SubtitleSearch::searchLine(const Line& line, const MatchSink& onMatch, const LineSink& onLineEnd) {
    // Not counted as work and not reported to onLineEnd; even a pattern that matches empty text
    // finds nothing here.
    if (line.text.empty()) return true;
    bool enough = false;
    // Added before the scan, since the ticks during it are measured against these bytes.
    effort_.bytes += line.text.size();
    // A line of 250 bytes gets 50 + 2 = 52 ticks.
    lineTickShare_ = ticksPerLine + static_cast<std::int64_t>(line.text.size() / bytesPerTick);
    lineTicks_ = 0;
    lineOverItsShare_ = false;
    const auto outcome = scanner_->scan(line.text, [&](std::size_t begin, std::size_t end) {
        enough = !onMatch(line, begin, end);
        return !enough;
    });
    ++effort_.lines;
    // Comes before the outcome: a scan cut short by the sink is a finished walk, whatever the
    // engine reports.
    if (enough) {
        state_ = State::finished;
        return false;
    }
    switch (outcome) {
    case Platform::RegexOutcome::finished:
        if (onLineEnd) onLineEnd(line);
        return true;
    case Platform::RegexOutcome::givenUp:
        state_ = State::givenUp;
        return false;
    case Platform::RegexOutcome::stopped:
        // The engine reports the same outcome for each refusal in onEngineTick. Only a line past
        // its own share counts as given up; the walk's share and the stop token both end as
        // stopped.
        state_ = lineOverItsShare_ ? State::givenUp : State::stopped;
        return false;
    }
    return false;
}

// The state is not reset, so running a walk that has ended returns the same result at once.
SubtitleSearch::State SubtitleSearch::run(const MatchSink& onMatch, const LineSink& onLineEnd,
                                          std::stop_token stop) {
    stop_ = std::move(stop);
    for (std::size_t index = 0; state_ == State::searching; ++index) {
        // Checked before the stop token, so a stop raised after the last subtitle still ends as
        // finished.
        if (index >= entries_.size()) {
            state_ = State::finished;
            break;
        }
        if (stop_.stop_requested()) {
            state_ = State::stopped;
            break;
        }
        if (options_.scope == SearchScope::selection && !selectedIDs_.contains(entries_[index].id)) continue;
        // The break leaves only this subtitle's lines; the outer loop ends through the state
        // searchLine has set.
        for (const auto& line : linesOf(index))
            if (!searchLine(line, onMatch, onLineEnd)) break;
    }
    return state_;
}

void SubtitleSearch::replace(const SubtitleMatch& match, std::string_view replacement, SubtitleEntry& entry) {
    if (entry.id != match.entryID) return;
    auto text = lineText(entry, match.field);
    if (!text) return;
    const auto& range = match.range;
    // The order matters: the bounds are checked before substr uses them. Offsets belong to the
    // text as searched, so replace several matches in a line from right to left. In "no no",
    // turning the first into "yes" moves the second, and its range 3 to 5 then reads " n" and is
    // left alone.
    if (range.begin <= range.end && range.end <= text->size() &&
        std::string_view(*text).substr(range.begin, range.end - range.begin) == match.matchedText)
        text->replace(range.begin, range.end - range.begin, replacement);
    storeLine(entry, match.field, std::move(*text));
}

} // namespace Shotmark
