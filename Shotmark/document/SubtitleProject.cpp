#include "Shotmark/document/SubtitleProject.h"

#include <algorithm>
#include <utility>

namespace Shotmark {

namespace {

using Order = IndexedEntries;

} // namespace

Platform::Connection SubtitleProject::observe(Field field, std::function<void()> callback) {
    return changed_.connect([field, callback = std::move(callback)](Field changed) {
        if (changed == field) callback();
    });
}

std::vector<Platform::Uuid> SubtitleProject::entryIds() const {
    std::vector<Platform::Uuid> ids;
    ids.reserve(entries_.size());
    for (const auto& entry : entries_)
        ids.push_back(entry.id);
    return ids;
}

bool SubtitleProject::holdsIds(const std::vector<Platform::Uuid>& ids) const {
    return std::equal(ids.begin(), ids.end(), entries_.begin(), entries_.end(),
                      [](Platform::Uuid id, const SubtitleEntry& entry) { return id == entry.id; });
}

// The list was in order before the subtitle at `index` changed, so its neighbours tell.
bool SubtitleProject::startIsInOrderAt(std::size_t index) const {
    const double start = entries_[index].timeStart;
    if (index > 0 && start < entries_[index - 1].timeStart) return false;
    return index + 1 >= entries_.size() || !(entries_[index + 1].timeStart < start);
}

// A given list is always numbered from 1: readers and restores may hand over positions of 0 or gaps.
// An out-of-order list is numbered by the sort instead, after it has been put in order.
void SubtitleProject::setEntries(std::vector<SubtitleEntry> entries) {
    const auto previousIds = entryIds();
    if (Order::startsAreInOrder(entries)) Order::numberFromOne(entries);
    const bool same = entries == entries_;
    entries_ = std::move(entries);
    entriesDidChange(previousIds);
    if (!same) changed_.emit(Field::entries);
}

// The published copies go with their lists: the one handed back keeps the copy the views share now.
IndexedEntries SubtitleProject::exchangeEntries(IndexedEntries entries) {
    IndexedEntries previous;
    previous.published_ = sharedEntries_.published();
    previous.entries_ = std::exchange(entries_, std::move(entries.entries_));
    previous.index_ = std::exchange(indexByID_, std::move(entries.index_));
    if (entries.published_)
        sharedEntries_.adopt(std::move(*entries.published_));
    else
        sharedEntries_.listChanged(true);
    changed_.emit(Field::indexByID);
    changed_.emit(Field::entries);
    return previous;
}

void SubtitleProject::modifyEntries(const std::function<void(std::vector<SubtitleEntry>&)>& change) {
    const auto previousIds = entryIds();
    change(entries_);
    entriesDidChange(previousIds);
    changed_.emit(Field::entries);
}

// One subtitle changed: only its place is checked against its neighbours, and the shared list copies
// only that subtitle, whatever the length of the list.
void SubtitleProject::modifyEntry(std::size_t index, const std::function<void(SubtitleEntry&)>& change) {
    auto& entry = entries_.at(index);
    const auto id = entry.id;
    change(entry);
    const bool idChanged = entry.id != id;
    if (idChanged)
        sharedEntries_.listChanged(true);
    else
        sharedEntries_.entryChanged(index);
    const bool sorted = !isSortingEntries_ && !startIsInOrderAt(index);
    if (sorted) sortAndRenumber();
    if (idChanged || sorted) rebuildIndex();
    changed_.emit(Field::entries);
}

void SubtitleProject::replaceEntriesByID(const std::vector<SubtitleEntry>& changed) {
    std::vector<std::size_t> places;
    for (const auto& entry : changed) {
        const auto index = indexOf(entry.id);
        if (!index) continue;
        entries_[*index] = entry;
        sharedEntries_.entryChanged(*index);
        places.push_back(*index);
    }
    if (places.empty()) return;
    const bool sorted =
        !isSortingEntries_ && !std::all_of(places.begin(), places.end(),
                                           [this](std::size_t place) { return startIsInOrderAt(place); });
    if (sorted) {
        sortAndRenumber();
        rebuildIndex();
    }
    changed_.emit(Field::entries);
}

void SubtitleProject::insertEntry(std::size_t index, SubtitleEntry entry) {
    modifyEntries([&](std::vector<SubtitleEntry>& entries) {
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(std::min(index, entries.size())),
                       std::move(entry));
    });
}

// The list invariant: sorted by start time (stable, renumbered when a sort was needed), and an
// index from id to place (the last place for a repeated id).
const SharedEntries& SubtitleProject::sharedEntries() const {
    return sharedEntries_.current(entries_);
}

void SubtitleProject::entriesDidChange(const std::vector<Platform::Uuid>& previousIds) {
    sharedEntries_.listChanged(!holdsIds(previousIds));
    if (!isSortingEntries_ && !Order::startsAreInOrder(entries_)) sortAndRenumber();
    if (!holdsIds(previousIds)) rebuildIndex();
}

// The sort and the renumbering notify observers of the list once, between the raising and the
// lowering of the sorting flag.
void SubtitleProject::sortAndRenumber() {
    assign(isSortingEntries_, true, Field::isSortingEntries);
    Order::sortByStart(entries_);
    Order::numberFromOne(entries_);
    sharedEntries_.listChanged(true);
    changed_.emit(Field::entries);
    assign(isSortingEntries_, false, Field::isSortingEntries);
}

void SubtitleProject::rebuildIndex() {
    assign(indexByID_, Order::indexOf(entries_), Field::indexByID);
}

std::optional<std::size_t> SubtitleProject::indexOf(Platform::Uuid id) const {
    const auto found = indexByID_.find(id);
    if (found == indexByID_.end() || found->second < 0 ||
        static_cast<std::size_t>(found->second) >= entries_.size())
        return std::nullopt;
    return static_cast<std::size_t>(found->second);
}

std::optional<SubtitleEntry> SubtitleProject::entry(Platform::Uuid id) const {
    if (const auto index = indexOf(id)) return entries_[*index];
    return std::nullopt;
}

std::optional<AudioSource> SubtitleProject::activeAudioSource() const {
    if (!activeAudioSourceID_) return std::nullopt;
    for (const auto& source : audioSources_)
        if (source.id == *activeAudioSourceID_) return source;
    return std::nullopt;
}

} // namespace Shotmark
