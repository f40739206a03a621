#include "Shotmark/list/SubtitleSearch.h"

#include "Platform/Regex.h"
#include "Platform/Text.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace Shotmark {

namespace {

struct SearchedLine {
    MatchField field;
    std::string_view text;
};

std::vector<SearchedLine> linesToSearch(const SubtitleEntry& entry, const SubtitleSearch::Options& options) {
    std::vector<SearchedLine> lines;
    if (options.isFreeBurnMode || options.fieldFilter == FieldFilter::allLines) {
        for (std::size_t i = 0; i < entry.lines.size(); ++i)
            lines.push_back({MatchField::line(static_cast<std::int64_t>(i)), entry.lines[i]});
        return lines;
    }
    const std::string_view first = entry.lines.empty() ? std::string_view() : entry.lines[0];
    const std::string_view second = entry.lines.size() < 2 ? std::string_view() : entry.lines[1];
    if (options.fieldFilter != FieldFilter::line2) lines.push_back({MatchField::line1(), first});
    if (options.fieldFilter != FieldFilter::line1) lines.push_back({MatchField::line2(), second});
    return lines;
}

void appendMatches(Platform::Regex::Scanner& scanner, const SubtitleEntry& entry, std::int64_t entryIndex,
                   const SearchedLine& line, std::vector<SubtitleMatch>& out) {
    if (line.text.empty()) return;
    for (const auto& found : scanner.allMatches(line.text)) {
        if (found.begin > found.end || found.end > line.text.size()) continue;
        const auto matched = line.text.substr(found.begin, found.end - found.begin);
        SubtitleMatch match;
        match.entryID = entry.id;
        match.entryIndex = entryIndex;
        match.field = line.field;
        match.range = {found.begin, found.end};
        match.matchedText = std::string(matched);
        match.characterOffset =
            static_cast<std::int64_t>(Platform::Text::graphemeCount(line.text.substr(0, found.begin)));
        match.characterLength = static_cast<std::int64_t>(Platform::Text::graphemeCount(matched));
        out.push_back(std::move(match));
    }
}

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

// The match's subtitle: where the search saw it when it is still there, else looked up by id.
SubtitleEntry* entryOf(const SubtitleMatch& match, std::vector<SubtitleEntry>& entries) {
    const auto hint = static_cast<std::size_t>(match.entryIndex);
    if (match.entryIndex >= 0 && hint < entries.size() && entries[hint].id == match.entryID)
        return &entries[hint];
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const SubtitleEntry& candidate) {
        return candidate.id == match.entryID;
    });
    return found == entries.end() ? nullptr : &*found;
}

bool isPatternSyntax(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || c == ' ') return false;
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return !alphanumeric && byte > 0x20;
}

} // namespace

std::string SubtitleSearch::escapedPattern(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        if (isPatternSyntax(c)) out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

Platform::Result<std::vector<SubtitleMatch>, Platform::Error>
SubtitleSearch::findMatches(std::string_view searchText, const std::vector<SubtitleEntry>& entries,
                            const Options& options, const std::set<Platform::Uuid>& selectedIDs) {
    std::vector<SubtitleMatch> matches;
    if (searchText.empty()) return matches;
    std::string pattern = options.useRegex ? std::string(searchText) : escapedPattern(searchText);
    if (options.wholeWord) pattern = "\\b" + pattern + "\\b";
    auto compiled = Platform::Regex::compile(pattern, {.caseInsensitive = !options.caseSensitive});
    if (!compiled) return Platform::fail(compiled.error());
    Platform::Regex::Scanner scanner(*compiled);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const auto& entry = entries[index];
        if (options.scope == SearchScope::selection && !selectedIDs.contains(entry.id)) continue;
        for (const auto& line : linesToSearch(entry, options))
            appendMatches(scanner, entry, static_cast<std::int64_t>(index), line, matches);
    }
    return matches;
}

void SubtitleSearch::replace(const SubtitleMatch& match, std::string_view replacement,
                             std::vector<SubtitleEntry>& entries) {
    auto* entry = entryOf(match, entries);
    if (!entry) return;
    auto text = lineText(*entry, match.field);
    if (!text) return;
    const auto& range = match.range;
    if (range.begin <= range.end && range.end <= text->size() &&
        std::string_view(*text).substr(range.begin, range.end - range.begin) == match.matchedText)
        text->replace(range.begin, range.end - range.begin, replacement);
    storeLine(*entry, match.field, std::move(*text));
}

std::vector<SubtitleEntry> SubtitleSearch::replaceAll(const std::vector<SubtitleMatch>& matches,
                                                      std::string_view replacement,
                                                      std::vector<SubtitleEntry> entries) {
    std::map<std::pair<Platform::Uuid, MatchField>, std::vector<const SubtitleMatch*>> groups;
    for (const auto& match : matches)
        groups[{match.entryID, match.field}].push_back(&match);
    for (auto& [key, group] : groups) {
        std::stable_sort(group.begin(), group.end(), [](const SubtitleMatch* a, const SubtitleMatch* b) {
            return a->characterOffset > b->characterOffset;
        });
        for (const auto* match : group)
            replace(*match, replacement, entries);
    }
    return entries;
}

} // namespace Shotmark
