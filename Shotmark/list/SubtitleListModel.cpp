/*
 * Answers what a subtitle list shows and allows, from one snapshot of inputs that stays as given.
 * The constructor indexes the live entries by id, and the row, gap and drop queries read that
 * snapshot, preferring live times over stored ones where a live entry exists. Speaker counts are
 * the one part filled late: const calls write them on first use, or continueFrom carries them over
 * from the model shown before, which must still be intact at that moment.
 */
#include "Shotmark/list/SubtitleListModel.h"

#include "Shotmark/list/EntryEdits.h"
#include "Shotmark/list/FindReplaceState.h"

#include <algorithm>

namespace Shotmark {

SubtitleListModel::SubtitleListModel(Inputs inputs) : inputs_(std::move(inputs)) {
    if (inputs_.liveEntries)
        for (std::size_t i = 0; i < inputs_.liveEntries->size(); ++i)
            liveIndex_[(*inputs_.liveEntries)[i].id] = i;
}

// A speaker whose uses reach zero is erased, because listSpeakers takes the map's keys as the
// known speakers. With a count of 2, one removal leaves 1 and the name stays; the next removal
// drops it. Removing a name that is not in the map does nothing.
void SubtitleListModel::count(SpeakerCounts& counts, const std::string& speaker, bool adding) {
    if (speaker.empty()) return;
    if (adding) {
        ++counts[speaker];
        return;
    }
    const auto found = counts.find(speaker);
    if (found != counts.end() && --found->second == 0) counts.erase(found);
}

void SubtitleListModel::continueFrom(const SubtitleListModel& earlier) {
    const auto changed = inputs_.entries.changedSince(earlier.inputs_.entries);
    // Without a list of changes, or without earlier counts, nothing is carried over and
    // knownSpeakers counts the whole list when asked.
    if (!changed || !earlier.speakerCounts_) return;
    auto counts = *earlier.speakerCounts_;
    // A changed place is read in both lists. If place 3 goes from Ann, used once, to Ben, Ann is
    // erased and Ben gains one.
    for (const auto place : *changed) {
        count(counts, earlier.inputs_.entries[place].speaker, false);
        count(counts, inputs_.entries[place].speaker, true);
    }
    speakerCounts_ = std::move(counts);
    listSpeakers();
}

void SubtitleListModel::listSpeakers() const {
    knownSpeakers_.clear();
    for (const auto& [speaker, uses] : *speakerCounts_)
        knownSpeakers_.push_back(speaker);
}

const std::vector<std::string>& SubtitleListModel::knownSpeakers() const {
    // The presence of the counts marks the work as done, not a filled name list, so a list without
    // speakers is not scanned again.
    if (speakerCounts_) return knownSpeakers_;
    speakerCounts_.emplace();
    for (const auto& entry : inputs_.entries)
        count(*speakerCounts_, entry.speaker, true);
    listSpeakers();
    return knownSpeakers_;
}

std::optional<std::size_t> SubtitleListModel::nextInSameZone(const std::vector<SubtitleEntry>& entries,
                                                             std::size_t index) {
    // Adding to the index rather than subtracting from the size keeps an empty list from wrapping
    // below zero.
    if (index + 1 >= entries.size()) return std::nullopt;
    const bool top = EntryEdits::isTopZone(entries[index].verticalPosition);
    // The immediate neighbour alone decides: for top, bottom, top, the first row has no next one,
    // although a later subtitle shares its zone.
    if (EntryEdits::isTopZone(entries[index + 1].verticalPosition) != top) return std::nullopt;
    return index + 1;
}

bool SubtitleListModel::hasAIReview(const std::optional<AIReviewResults>& results, Platform::Uuid id) {
    if (!results) return false;
    return std::any_of(results->issues.begin(), results->issues.end(), [&](const AIReviewIssue& issue) {
        return issue.entryID == id && !results->dismissed.contains(issue.id);
    });
}

// Null when no drag is under way or the id is not among the live entries. The pointer leads into
// this model's inputs.
const SubtitleEntry* SubtitleListModel::liveEntry(Platform::Uuid id) const {
    const auto found = liveIndex_.find(id);
    return found == liveIndex_.end() ? nullptr : &(*inputs_.liveEntries)[found->second];
}

bool SubtitleListModel::isSelected(std::size_t index) const {
    return index < count() && inputs_.selectedIDs.contains(inputs_.entries[index].id);
}

std::optional<int> SubtitleListModel::focusedLine(std::size_t index) const {
    const auto& request = inputs_.focusRequest;
    if (!request || request->index != static_cast<std::int64_t>(index)) return std::nullopt;
    if (request->field == "L1") return 1;
    if (request->field == "L2") return 2;
    return std::nullopt;
}

std::optional<double> SubtitleListModel::gap(std::size_t index) const {
    if (index >= count()) return std::nullopt;
    const auto& entry = inputs_.entries[index];
    const auto* live = liveEntry(entry.id);
    // The gap is negative on overlap: an end of 4.0 and a next start of 3.5 give -0.5. Zones come
    // from the stored entries even while times are live.
    const double end = live ? live->timeEnd : entry.timeEnd;
    const auto next = nextInSameZone(inputs_.entries.list(), index);
    if (!next) return std::nullopt;
    const auto* liveNext = liveEntry(inputs_.entries[*next].id);
    return (liveNext ? liveNext->timeStart : inputs_.entries[*next].timeStart) - end;
}

EntryRowData SubtitleListModel::rowData(std::size_t index) const {
    EntryRowData data;
    if (index >= count()) return data;
    const auto& entry = inputs_.entries[index];
    data.entry = entry;
    if (const auto next = nextInSameZone(inputs_.entries.list(), index)) {
        const auto* liveNext = liveEntry(inputs_.entries[*next].id);
        data.nextEntryStart = liveNext ? liveNext->timeStart : inputs_.entries[*next].timeStart;
    }
    data.isSelected = isSelected(index);
    data.editMode = inputs_.editMode;
    data.isFreeBurnMode = inputs_.isFreeBurnMode;
    data.profile = inputs_.profile;
    if (inputs_.validations)
        if (const auto found = inputs_.validations->find(entry.id); found != inputs_.validations->end())
            data.validation = found->second;
    data.hasAIReview = hasAIReview(inputs_.aiReview, entry.id);
    data.knownSpeakers = knownSpeakers();
    data.speakerColorMap = inputs_.speakerColorMap;
    // The entry copied above keeps its stored times; the live end travels beside it and stays
    // unset when there is no live entry.
    if (const auto* live = liveEntry(entry.id)) data.liveTimeEnd = live->timeEnd;
    if (inputs_.findReplace) data.findHighlights = inputs_.findReplace->highlights(entry);
    return data;
}

std::vector<SubtitleEntry> SubtitleListModel::dragPayload(Platform::Uuid id) const {
    const auto& selected = inputs_.selectedIDs;
    const bool wholeSelection = selected.contains(id) && selected.size() >= 2;
    std::vector<SubtitleEntry> payload;
    // Walking the list instead of the selection gives list order. An id that is not in the list
    // yields an empty payload.
    for (const auto& entry : inputs_.entries)
        if (wholeSelection ? selected.contains(entry.id) : entry.id == id) payload.push_back(entry);
    return payload;
}

SubtitleListModel::DropOutcome SubtitleListModel::dropOutcome(const std::vector<SubtitleEntry>& dropped,
                                                              Platform::Uuid target) const {
    // This test must come first, since all_of below is true for an empty drop and would answer
    // nothing.
    if (dropped.empty()) return DropOutcome::refused;
    const auto inList = [this](Platform::Uuid id) {
        return std::any_of(inputs_.entries.begin(), inputs_.entries.end(),
                           [&](const SubtitleEntry& entry) { return entry.id == id; });
    };
    if (dropped.size() == 1 && dropped.front().id != target && inList(dropped.front().id))
        return DropOutcome::swap;
    // Dropping A and B on A is an insert, because B differs from the target. A single subtitle
    // that is not in the list also falls through to insert.
    if (std::all_of(dropped.begin(), dropped.end(),
                    [&](const SubtitleEntry& entry) { return entry.id == target; }))
        return DropOutcome::nothing;
    return DropOutcome::insert;
}

} // namespace Shotmark
