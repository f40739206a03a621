#include "Shotmark/commands/ClipboardCommands.h"

#include "Shotmark/commands/CopiedSubtitles.h"
#include "Shotmark/commands/EditingCommands.h"
#include "Shotmark/document/ProjectFileLimits.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace Shotmark {

namespace {

using Platform::Localizer;

void shift(SubtitleEntry& entry, double by) {
    entry.timeStart += by;
    entry.timeEnd += by;
}

void shift(std::vector<SubtitleEntry>& block, double by) {
    for (SubtitleEntry& entry : block)
        shift(entry, by);
}

void giveNewIds(std::vector<SubtitleEntry>& block) {
    for (SubtitleEntry& entry : block)
        entry.id = Platform::Uuid::random();
}

// The first index whose subtitle starts at or after the time.
std::size_t insertionIndex(const std::vector<SubtitleEntry>& entries, double time) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [time](const SubtitleEntry& entry) { return entry.timeStart >= time; });
    return static_cast<std::size_t>(found - entries.begin());
}

std::set<Platform::Uuid> idsOf(const std::vector<SubtitleEntry>& block) {
    std::set<Platform::Uuid> ids;
    for (const SubtitleEntry& entry : block)
        ids.insert(entry.id);
    return ids;
}

} // namespace

bool ClipboardCommands::pasteboardHasSubtitles() const {
    return context_.clipboard.data(CopiedSubtitles::mimeType).has_value();
}

bool ClipboardCommands::pasteboardHasPasteableContent() const {
    return pasteboardHasSubtitles() || context_.clipboard.text().has_value();
}

std::vector<SubtitleEntry> ClipboardCommands::selectedEntries() const {
    std::vector<SubtitleEntry> entries;
    for (std::size_t index : context_.selectedIndices())
        entries.push_back(context_.project.entries()[index]);
    return entries;
}

void ClipboardCommands::copySubtitles() {
    const auto entries = selectedEntries();
    if (entries.empty()) return;
    const auto json = CopiedSubtitles::encode(entries);
    if (!json) return;
    context_.clipboard.setContents({{{CopiedSubtitles::mimeType, *json}}, CopiedSubtitles::text(entries)});
}

void ClipboardCommands::copySubtitlesAsText() {
    const auto entries = selectedEntries();
    if (entries.empty()) return;
    context_.clipboard.setContents({{}, CopiedSubtitles::text(entries)});
}

void ClipboardCommands::cutSubtitles() {
    copySubtitles();
    editing_.deleteSubtitles();
}

std::optional<std::vector<SubtitleEntry>> ClipboardCommands::copiedEntries() const {
    const auto data = context_.clipboard.data(CopiedSubtitles::mimeType);
    if (!data) return std::nullopt;
    auto entries = CopiedSubtitles::decode(*data);
    if (!entries || entries->empty()) return std::nullopt;
    return entries;
}

std::size_t ClipboardCommands::room() const {
    const std::size_t held = context_.project.entries().size();
    return ProjectFileLimits::maxSubtitles - std::min(held, ProjectFileLimits::maxSubtitles);
}

bool ClipboardCommands::fits(std::size_t count) const {
    if (count <= room()) return true;
    context_.notifier.post(Localizer::format("notification.pasteTooLarge %lld", ProjectFileLimits::maxSubtitles),
                           std::nullopt, AppNote::Kind::warning);
    return false;
}

void ClipboardCommands::insertBlock(const std::string& undoKey, const std::vector<SubtitleEntry>& block,
                                    std::size_t index) {
    context_.undo.performEdit(Localizer::text(undoKey), [&] {
        auto entries = context_.project.entries();
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(std::min(index, entries.size())),
                       block.begin(), block.end());
        context_.project.setEntries(std::move(entries));
        context_.project.renumber();
    });
    context_.state.setSelectedIDs(idsOf(block));
}

void ClipboardCommands::pasteSubtitles() {
    auto block = copiedEntries();
    if (!block || !fits(block->size())) return;
    giveNewIds(*block);
    const double gap = context_.minimumGap();
    shift(*block, context_.player.currentTime() - block->front().timeStart);
    const auto& entries = context_.project.entries();
    const std::size_t index = insertionIndex(entries, block->front().timeStart);
    if (index > 0) {
        const double earliest = entries[index - 1].timeEnd + gap;
        if (block->front().timeStart < earliest) shift(*block, earliest - block->front().timeStart);
    }
    for (std::size_t k = 1; k < block->size(); ++k) {
        const double earliest = (*block)[k - 1].timeEnd + gap;
        if ((*block)[k].timeStart < earliest) shift((*block)[k], earliest - (*block)[k].timeStart);
    }
    insertBlock("undo.pasteSubtitles", *block, index);
}

// Pairs beyond the selection become new subtitles, so they count against the room left.
void ClipboardCommands::pasteText() {
    const std::size_t maxPairs = room() + context_.selectedIndices().size();
    std::vector<LinePair> pairs;
    if (const auto copied = copiedEntries()) {
        for (const SubtitleEntry& entry : *copied)
            pairs.push_back({entry.line1(), entry.line2()});
    } else {
        const auto text = context_.clipboard.text();
        if (!text || text->empty()) return;
        auto split = splitPastedText(*text, maxPairs);
        if (!split) {
            fits(maxPairs + 1);
            return;
        }
        pairs = std::move(*split);
    }
    if (pairs.empty() || (pairs.size() > maxPairs && !fits(pairs.size()))) return;
    applyPastedText(pairs);
}

// New subtitles for the pairs left over, one after the other behind the subtitle at `after`, each
// where it fits between its neighbours with the minimum gap; a pair without room is dropped and the
// next one tries behind the following subtitle. The list is rebuilt once: inserting one by one moved
// every later subtitle each time.
void ClipboardCommands::appendPairs(std::vector<SubtitleEntry>& entries, std::size_t after,
                                    std::vector<LinePair>::const_iterator first,
                                    std::vector<LinePair>::const_iterator last) const {
    if (after >= entries.size()) return;
    const double gap = context_.minimumGap();
    const double minimum = context_.minimumDuration();
    std::vector<SubtitleEntry> result;
    result.reserve(entries.size() + static_cast<std::size_t>(last - first));
    std::move(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(after + 1), std::back_inserter(result));
    std::size_t next = after + 1;
    for (auto pair = first; pair != last; ++pair) {
        const double start = result.back().timeEnd + gap;
        const double nextStart =
            next < entries.size() ? entries[next].timeStart : std::numeric_limits<double>::infinity();
        const double end = std::min(nextStart - gap, start + 2.0);
        if (end <= start + minimum) {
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

void ClipboardCommands::applyPastedText(const std::vector<LinePair>& pairs) {
    const auto selected = context_.selectedIndices();
    if (selected.empty() || pairs.empty()) return;
    context_.undo.performEdit(Localizer::text("undo.pasteText"), [&] {
        auto entries = context_.project.entries();
        const std::size_t written = pairs.size() == 1 ? 1 : std::min(selected.size(), pairs.size());
        for (std::size_t k = 0; k < written; ++k) {
            entries[selected[k]].setLine1(pairs[k].line1);
            entries[selected[k]].setLine2(pairs[k].line2);
        }
        if (pairs.size() > written)
            appendPairs(entries, selected.back(), pairs.begin() + static_cast<std::ptrdiff_t>(written),
                        pairs.end());
        context_.project.setEntries(std::move(entries));
        context_.project.renumber();
    });
}

void ClipboardCommands::insertSubtitles(std::vector<SubtitleEntry> block, Platform::Uuid target) {
    if (block.empty() || !fits(block.size())) return;
    const auto& entries = context_.project.entries();
    const bool fromThisProject = std::any_of(block.begin(), block.end(), [&](const SubtitleEntry& entry) {
        return context_.project.indexOf(entry.id).has_value();
    });
    giveNewIds(block);
    const auto targetIndex = context_.project.indexOf(target);
    std::size_t index = 0;
    if (fromThisProject && targetIndex) {
        shift(block, entries[*targetIndex].timeEnd + context_.minimumGap() - block.front().timeStart);
        index = *targetIndex + 1;
    } else {
        shift(block, context_.player.currentTime() - block.front().timeStart);
        index = fromThisProject ? entries.size() : insertionIndex(entries, block.front().timeStart);
    }
    insertBlock("undo.insertSubtitles", block, index);
}

} // namespace Shotmark
