#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/norms/NormsTolerance.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace Shotmark::Testing {

// The faults that a command changing times made of its own, each in words; empty when it made none.
// The lists before and after are both in start order, as the project keeps them; subtitles are
// matched by id.
class TimingFixFaults {
public:
    TimingFixFaults(const ATAAProfile& profile, double mediaEnd) : profile_(profile), mediaEnd_(mediaEnd) {}

    std::vector<std::string> of(const std::vector<SubtitleEntry>& before,
                                const std::vector<SubtitleEntry>& after) const {
        std::vector<std::string> found;
        if (before.size() != after.size()) return {"the number of subtitles changed"};
        std::unordered_map<Platform::Uuid, const SubtitleEntry*> old;
        for (const auto& entry : before)
            old.emplace(entry.id, &entry);
        for (const auto& entry : after)
            addOwnFaults(*old.at(entry.id), entry, found);
        addOrderFaults(before, after, found);
        for (const bool top : {false, true})
            addSpacingFaults(before, after, top, found);
        return found;
    }

    // The times, and the lines where they changed too.
    static std::string change(const SubtitleEntry& before, const SubtitleEntry& after) {
        const auto lines = before.lines == after.lines ? "" : " " + linesOf(before) + " -> " + linesOf(after);
        return timesOf(before) + " -> " + timesOf(after) + lines;
    }

private:
    enum class Spacing { fine, gapTooShort, overlap };

    static std::string linesOf(const SubtitleEntry& entry) {
        std::string text;
        for (const auto& line : entry.lines)
            text += "[" + line + "]";
        return text;
    }
    static std::string timesOf(const SubtitleEntry& entry) {
        std::ostringstream text;
        text.precision(10);
        text << "(" << entry.timeStart << ", " << entry.timeEnd << ")";
        return text.str();
    }
    void addOwnFaults(const SubtitleEntry& before, const SubtitleEntry& after,
                      std::vector<std::string>& found) const {
        const bool moved = before.timeStart != after.timeStart || before.timeEnd != after.timeEnd;
        if (moved && !(after.timeEnd > after.timeStart))
            found.push_back("made zero-length or inverted: " + change(before, after));
        if (before.isCascadeLocked && before.timeStart != after.timeStart)
            found.push_back("a locked subtitle's start moved: " + change(before, after));
        const bool wasInside = before.timeEnd <= mediaEnd_ + normsTimeTolerance;
        if (mediaEnd_ > 0 && wasInside && after.timeEnd > mediaEnd_ + normsTimeTolerance)
            found.push_back("pushed past the media's end: " + change(before, after));
    }

    // Each subtitle starts no earlier than any that started before it did: walked in the old order,
    // one group of equal starts at a time.
    static void addOrderFaults(const std::vector<SubtitleEntry>& before,
                               const std::vector<SubtitleEntry>& after, std::vector<std::string>& found) {
        std::unordered_map<Platform::Uuid, const SubtitleEntry*> now;
        for (const auto& entry : after)
            now.emplace(entry.id, &entry);
        double latestOfEarlierGroups = -std::numeric_limits<double>::infinity();
        double latestOfGroup = latestOfEarlierGroups;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (i > 0 && before[i].timeStart != before[i - 1].timeStart)
                latestOfEarlierGroups = std::max(latestOfEarlierGroups, latestOfGroup);
            const auto& moved = *now.at(before[i].id);
            if (moved.timeStart < latestOfEarlierGroups)
                found.push_back("out of order: " + change(before[i], moved));
            latestOfGroup = std::max(latestOfGroup, moved.timeStart);
        }
    }

    // Where a subtitle shows on one half of the screen in one of the lists: its place there and its times.
    struct Shown {
        std::size_t place;
        double start;
        double end;
    };

    // The spacing of two subtitles as the list shows them: from the end of the one that comes first to
    // the start of the other.
    Spacing spacing(const Shown& one, const Shown& other) const {
        const auto& [first, second] = one.place < other.place ? std::pair(one, other) : std::pair(other, one);
        const double gap = second.start - first.end;
        if (gap < -normsTimeTolerance) return Spacing::overlap;
        const double minimumGap = static_cast<double>(profile_.minGapFrames) / profile_.fps;
        return gap < minimumGap - normsTimeTolerance ? Spacing::gapTooShort : Spacing::fine;
    }

    static std::vector<Shown> shownOnHalf(const std::vector<SubtitleEntry>& entries, bool top,
                                          const std::unordered_map<Platform::Uuid, std::size_t>& keys) {
        std::vector<Shown> shown(keys.size());
        for (std::size_t place = 0; place < entries.size(); ++place) {
            const auto& entry = entries[place];
            if (entry.isTopPlaced() == top)
                shown[keys.at(entry.id)] = {place, entry.timeStart, entry.timeEnd};
        }
        return shown;
    }

    // Every two subtitles on one half of the screen spaced no worse than they were, whichever of them is
    // nearest to the other.
    void addSpacingFaults(const std::vector<SubtitleEntry>& before, const std::vector<SubtitleEntry>& after,
                          bool top, std::vector<std::string>& found) const {
        std::unordered_map<Platform::Uuid, std::size_t> keys;
        for (const auto& entry : before)
            if (entry.isTopPlaced() == top) keys.emplace(entry.id, keys.size());
        const auto was = shownOnHalf(before, top, keys);
        const auto now = shownOnHalf(after, top, keys);
        for (std::size_t i = 0; i < was.size(); ++i) {
            for (std::size_t j = i + 1; j < was.size(); ++j) {
                if (spacing(now[i], now[j]) > spacing(was[i], was[j]))
                    found.push_back(
                        "new overlap or short gap: " + change(before[was[i].place], after[now[i].place]) +
                        " and " + change(before[was[j].place], after[now[j].place]));
            }
        }
    }

    const ATAAProfile& profile_;
    double mediaEnd_;
};

} // namespace Shotmark::Testing
