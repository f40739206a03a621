/*
 * Builds the benchmarks' subtitle list on the first call and returns that same list afterwards, so
 * its cost is paid once.
 */
#include "BenchSubtitles.h"

#include <string>

namespace Bench {

const std::vector<Shotmark::SubtitleEntry>& manySubtitles() {
    static const auto made = [] {
        std::vector<Shotmark::SubtitleEntry> entries;
        entries.reserve(subtitleCount);
        for (int index = 0; index < subtitleCount; ++index) {
            Shotmark::SubtitleEntry entry;
            entry.position = index + 1;
            // Index 3 runs from 7.5 s to 9.5 s, leaving half a second before the next.
            entry.timeStart = index * 2.5;
            entry.timeEnd = index * 2.5 + 2.0;
            entry.lines = {"Où est passée la réplique n° " + std::to_string(index) + " ?", "Là, derrière l'écran."};
            entry.isItalic = index % 7 == 0;
            entry.verticalPosition = index % 11 == 0 ? 2 : 0;
            entries.push_back(std::move(entry));
        }
        return entries;
    }();
    return made;
}

} // namespace Bench
