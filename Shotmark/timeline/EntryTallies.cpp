/*
 * Keeps running word and speaker counts, adjusting them by difference when the new list can name
 * its changes since the counted one and recounting from zero otherwise.
 */
#include "Shotmark/timeline/EntryTallies.h"

#include "Shotmark/export/QCReportStats.h"

namespace Shotmark {

void EntryTallies::follow(const SharedEntries& entries) {
    visited_ = 0;
    if (const auto changed = entries.changedSince(counted_)) {
        for (const std::size_t place : *changed) {
            count(counted_[place], -1);
            count(entries[place], 1);
        }
    } else {
        words_ = 0;
        speakers_.clear();
        for (const auto& entry : entries)
            count(entry, 1);
    }
    // Replaced last, because the loop above subtracts the old subtitles from it.
    counted_ = entries;
}

void EntryTallies::count(const SubtitleEntry& entry, int sign) {
    ++visited_;
    words_ += sign * QCReportGenerator::wordCount(entry);
    if (entry.speaker.empty()) return;
    if (sign > 0) {
        ++speakers_[entry.speaker];
        return;
    }
    const auto found = speakers_.find(entry.speaker);
    // Dropping a speaker at zero keeps speakers() to names still in use: one named by a single
    // subtitle disappears when that subtitle is renamed.
    if (found != speakers_.end() && --found->second == 0) speakers_.erase(found);
}

std::vector<std::string> EntryTallies::speakers() const {
    std::vector<std::string> names;
    names.reserve(speakers_.size());
    for (const auto& [name, subtitles] : speakers_)
        names.push_back(name);
    return names;
}

} // namespace Shotmark
