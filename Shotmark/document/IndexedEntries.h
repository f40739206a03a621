#pragma once

#include "Shotmark/document/SharedEntries.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Uuid.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Shotmark {

// A subtitle list as the project keeps it: in start-time order (a stable sort), numbered from 1, with
// the index from id to place (the last place for a repeated id). Made on any thread, so that a list
// worked out on a worker reaches the project without being sorted, numbered, indexed or compared
// again on the main thread.
class IndexedEntries {
public:
    using Index = std::unordered_map<Platform::Uuid, std::int64_t>;

    IndexedEntries() = default;
    explicit IndexedEntries(std::vector<SubtitleEntry> entries);

    const std::vector<SubtitleEntry>& entries() const { return entries_; }
    const Index& index() const { return index_; }
    // Makes here the copy of the list that the project shares with its views, which they would
    // otherwise have made on the main thread when they first asked for the new list.
    void publish();

    static bool startsAreInOrder(const std::vector<SubtitleEntry>& entries);
    static void sortByStart(std::vector<SubtitleEntry>& entries);
    static void numberFromOne(std::vector<SubtitleEntry>& entries);
    static Index indexOf(const std::vector<SubtitleEntry>& entries);

private:
    friend class SubtitleProject;

    std::vector<SubtitleEntry> entries_;
    Index index_;
    std::optional<SharedEntries> published_;
};

} // namespace Shotmark
