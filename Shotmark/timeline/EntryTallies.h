#pragma once

#include "Shotmark/document/SharedEntries.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Shotmark {

// The words and the speakers of a subtitle list, as the timeline's status and toolbar show them,
// counted per change of the list: a list published right after the one counted is counted again only
// at its changed places.
class EntryTallies {
public:
    void follow(const SharedEntries& entries);

    std::int64_t words() const { return words_; }
    // The speakers of all subtitles, empty names left out, each spelling once, in byte order.
    std::vector<std::string> speakers() const;
    // The subtitles the last `follow` looked at.
    std::size_t visited() const { return visited_; }

private:
    // Adds the subtitle's words and speaker to the tallies (`sign` 1) or takes them out (-1).
    void count(const SubtitleEntry& entry, int sign);

    SharedEntries counted_;
    std::int64_t words_ = 0;
    // Each speaker with how many subtitles name it.
    std::map<std::string, std::size_t> speakers_;
    std::size_t visited_ = 0;
};

} // namespace Shotmark
