#include "Shotmark/commands/PasteBuilder.h"

#include "Shotmark/commands/CopiedSubtitles.h"
#include "Shotmark/document/ProjectFileLimits.h"

#include "Platform/Uuid.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace Shotmark::PasteBuilder {

namespace {

using Status = PasteOutcome::Status;

void shift(SubtitleEntry& entry, double by) {
    entry.timeStart += by;
    entry.timeEnd += by;
}

// The program's own data as subtitles; none unless it decodes to at least one.
std::optional<std::vector<SubtitleEntry>> copiedEntries(const std::optional<std::string>& data) {
    if (!data) return std::nullopt;
    auto entries = CopiedSubtitles::decode(*data);
    if (!entries || entries->empty()) return std::nullopt;
    return entries;
}

// Each pasted subtitle keeps the minimum gap after the one before it: after the subtitle before the
// insertion point for the whole block, then one by one within it.
void keepGaps(std::vector<SubtitleEntry>& block, const std::vector<SubtitleEntry>& entries, std::size_t index,
              double gap) {
    if (index > 0) {
        const double earliest = entries[index - 1].timeEnd + gap;
        const double late = earliest - block.front().timeStart;
        if (late > 0) {
            for (SubtitleEntry& entry : block)
                shift(entry, late);
        }
    }
    for (std::size_t k = 1; k < block.size(); ++k) {
        const double earliest = block[k - 1].timeEnd + gap;
        if (block[k].timeStart < earliest) shift(block[k], earliest - block[k].timeStart);
    }
}

PasteOutcome pastedSubtitles(const PasteRequest& request, std::vector<SubtitleEntry> entries,
                             const std::stop_token& stop) {
    auto block = copiedEntries(request.copiedData);
    if (!block || stop.stop_requested()) return {};
    if (block->size() > room(entries.size())) return {Status::tooLarge, {}, {}};
    *block = copiesAt(std::move(*block), request.playhead);
    const std::size_t index = insertionIndex(entries, block->front().timeStart);
    keepGaps(*block, entries, index, request.gap);
    auto selection = idsOf(*block);
    return {Status::pasted, IndexedEntries(withBlock(std::move(entries), *block, index)),
            std::move(selection)};
}

std::vector<std::size_t> indicesOf(const std::vector<SubtitleEntry>& entries,
                                   const std::set<Platform::Uuid>& ids) {
    std::vector<std::size_t> indices;
    if (ids.empty()) return indices;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (ids.contains(entries[index].id)) indices.push_back(index);
    }
    return indices;
}

// The line pairs of a text paste: from the program's own data when it holds subtitles, else from the
// plain text. None when they would be more than `maxPairs`.
std::optional<std::vector<LinePair>> pastedPairs(const PasteRequest& request, std::size_t maxPairs) {
    if (const auto copied = copiedEntries(request.copiedData)) {
        if (copied->size() > maxPairs) return std::nullopt;
        std::vector<LinePair> pairs;
        pairs.reserve(copied->size());
        for (const SubtitleEntry& entry : *copied)
            pairs.push_back({entry.line1(), entry.line2()});
        return pairs;
    }
    if (!request.text || request.text->empty()) return std::vector<LinePair>{};
    return splitPastedText(*request.text, maxPairs);
}

// New subtitles for the pairs left over, one after the other behind the subtitle at `after`, each
// where it fits between its neighbours with the minimum gap; a pair without room is dropped and the
// next one tries behind the following subtitle. The list is rebuilt once: inserting one by one moved
// every later subtitle each time.
void appendPairs(std::vector<SubtitleEntry>& entries, std::size_t after, const PasteRequest& request,
                 std::vector<LinePair>::const_iterator first, std::vector<LinePair>::const_iterator last) {
    if (after >= entries.size()) return;
    std::vector<SubtitleEntry> result;
    result.reserve(entries.size() + static_cast<std::size_t>(last - first));
    std::move(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(after + 1),
              std::back_inserter(result));
    std::size_t next = after + 1;
    for (auto pair = first; pair != last; ++pair) {
        const double start = result.back().timeEnd + request.gap;
        const double nextStart =
            next < entries.size() ? entries[next].timeStart : std::numeric_limits<double>::infinity();
        const double end = std::min(nextStart - request.gap, start + 2.0);
        if (end <= start + request.minimumDuration) {
            if (next >= entries.size()) break;
            result.push_back(std::move(entries[next++]));
            continue;
        }
        SubtitleEntry entry = SubtitleEntry::blank(0, start, end);
        entry.lines = pair->line2.empty() ? std::vector<std::string>{pair->line1}
                                          : std::vector<std::string>{pair->line1, pair->line2};
        result.push_back(std::move(entry));
    }
    std::move(entries.begin() + static_cast<std::ptrdiff_t>(next), entries.end(), std::back_inserter(result));
    entries = std::move(result);
}

// The pairs go into the selected subtitles in list order (one pair into the first only); the pairs
// beyond the selection become new subtitles, so they count against the room left. A paste that
// changes nothing is nothing to land.
PasteOutcome pastedText(const PasteRequest& request, std::vector<SubtitleEntry> entries,
                        const std::stop_token& stop) {
    const auto selected = indicesOf(entries, request.selection);
    if (selected.empty()) return {};
    const auto pairs = pastedPairs(request, room(entries.size()) + selected.size());
    if (!pairs) return {Status::tooLarge, {}, {}};
    if (pairs->empty() || stop.stop_requested()) return {};
    const std::size_t written = pairs->size() == 1 ? 1 : std::min(selected.size(), pairs->size());
    bool changed = false;
    for (std::size_t k = 0; k < written; ++k) {
        SubtitleEntry& entry = entries[selected[k]];
        const auto lines = entry.lines;
        entry.setLine1((*pairs)[k].line1);
        entry.setLine2((*pairs)[k].line2);
        changed = changed || entry.lines != lines;
    }
    const std::size_t count = entries.size();
    if (pairs->size() > written)
        appendPairs(entries, selected.back(), request, pairs->begin() + static_cast<std::ptrdiff_t>(written),
                    pairs->end());
    if (!changed && entries.size() == count) return {};
    return {Status::pasted, IndexedEntries(std::move(entries)), std::nullopt};
}

} // namespace

PasteOutcome build(const PasteRequest& request, std::vector<SubtitleEntry> entries,
                   const std::stop_token& stop) {
    PasteOutcome outcome;
    switch (request.kind) {
    case PasteRequest::Kind::subtitles:
        outcome = pastedSubtitles(request, std::move(entries), stop);
        break;
    case PasteRequest::Kind::text:
        outcome = pastedText(request, std::move(entries), stop);
        break;
    }
    // What the project could not save is never made.
    if (outcome.status == Status::pasted && !request.besideList.fitsInFileWith(outcome.entries.entries()))
        return {Status::tooLarge, {}, {}};
    return outcome;
}

std::size_t room(std::size_t count) {
    return ProjectFileLimits::maxSubtitles - std::min(count, ProjectFileLimits::maxSubtitles);
}

std::vector<SubtitleEntry> copiesAt(std::vector<SubtitleEntry> block, double start) {
    if (block.empty()) return block;
    const double by = start - block.front().timeStart;
    for (SubtitleEntry& entry : block) {
        entry.id = Platform::Uuid::random();
        shift(entry, by);
    }
    return block;
}

std::size_t insertionIndex(const std::vector<SubtitleEntry>& entries, double time) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [time](const SubtitleEntry& entry) { return entry.timeStart >= time; });
    return static_cast<std::size_t>(found - entries.begin());
}

std::vector<SubtitleEntry> withBlock(std::vector<SubtitleEntry> entries,
                                     const std::vector<SubtitleEntry>& block, std::size_t index) {
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(std::min(index, entries.size())),
                   block.begin(), block.end());
    return entries;
}

std::set<Platform::Uuid> idsOf(const std::vector<SubtitleEntry>& block) {
    std::set<Platform::Uuid> ids;
    for (const SubtitleEntry& entry : block)
        ids.insert(entry.id);
    return ids;
}

} // namespace Shotmark::PasteBuilder
