/*
 * Brings a subtitle list into the project's form in the constructor, whose order matters: sorting
 * moves entries, so numbers and index places can be set only afterwards.
 */
#include "Shotmark/document/IndexedEntries.h"

#include <algorithm>

namespace Shotmark {

IndexedEntries::IndexedEntries(std::vector<SubtitleEntry> entries) : entries_(std::move(entries)) {
    // Tests the order first, since a list already in order needs only one pass and no sort.
    // Entries with equal starts count as in order.
    if (!startsAreInOrder(entries_)) sortByStart(entries_);
    numberFromOne(entries_);
    index_ = indexOf(entries_);
}

void IndexedEntries::publish() {
    // A snapshot of the list as it is now; later changes to the entries need another call.
    published_ = SharedEntries(entries_);
}

bool IndexedEntries::startsAreInOrder(const std::vector<SubtitleEntry>& entries) {
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].timeStart < entries[i - 1].timeStart) return false;
    return true;
}

void IndexedEntries::sortByStart(std::vector<SubtitleEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const SubtitleEntry& a, const SubtitleEntry& b) {
        return a.timeStart < b.timeStart;
    });
}

void IndexedEntries::numberFromOne(std::vector<SubtitleEntry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].position = static_cast<std::int64_t>(i + 1);
}

IndexedEntries::Index IndexedEntries::indexOf(const std::vector<SubtitleEntry>& entries) {
    Index index;
    index.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        index[entries[i].id] = static_cast<std::int64_t>(i);
    return index;
}

} // namespace Shotmark
