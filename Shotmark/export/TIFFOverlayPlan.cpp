/*
 * Decides which subtitles share a picture and what each file is called, without drawing anything.
 * Subtitles whose overlay text is empty are dropped in both modes. Composite mode works on a
 * sorted copy and gathers overlapping subtitles in one pass; the other mode keeps the caller's
 * order.
 */
#include "Shotmark/export/TIFFOverlayPlan.h"

#include "Shotmark/export/OverlayText.h"

#include "FramewrightCore/TimecodeFormatter.h"

#include <algorithm>
#include <cstdio>

namespace Shotmark {

namespace {

TIFFOverlayPicture groupPicture(std::vector<SubtitleEntry> group) {
    const SubtitleEntry& first = group.front();
    const double end = std::max(first.timeEnd, group.back().timeEnd);
    // The name must be made before the return moves the group away, since `first` refers into it.
    std::string name = tiffOverlayFileName(first.position, first.timeStart, end);
    return TIFFOverlayPicture{std::move(group), std::move(name)};
}

// A subtitle that starts before the running end of the group joins it; one that starts at or after it
// opens a new group.
std::vector<TIFFOverlayPicture> overlappingGroups(std::vector<SubtitleEntry> sorted) {
    // Stable, so subtitles with equal starts keep their given order, which is also the order they
    // are drawn in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const SubtitleEntry& a, const SubtitleEntry& b) {
        return a.timeStart < b.timeStart;
    });
    std::vector<TIFFOverlayPicture> pictures;
    std::vector<SubtitleEntry> group;
    double groupEnd = -1;
    for (auto& entry : sorted) {
        if (overlayText(entry).empty()) continue;
        // Spans 0–2, 1–4, 3–5 and 5–6 give two groups: the end runs from 2 to 4 to 5, and 5 is not
        // before 5.
        if (entry.timeStart < groupEnd) {
            groupEnd = std::max(groupEnd, entry.timeEnd);
            group.push_back(std::move(entry));
            continue;
        }
        if (!group.empty()) pictures.push_back(groupPicture(std::move(group)));
        groupEnd = entry.timeEnd;
        group = {std::move(entry)};
    }
    // The loop closes a group only when the next one opens, so the last is still pending here.
    if (!group.empty()) pictures.push_back(groupPicture(std::move(group)));
    return pictures;
}

} // namespace

std::string tiffOverlayFileName(std::int64_t position, double start, double end) {
    char number[32];
    // Pads to at least three digits: 7 becomes 007, while 1234 stays whole.
    std::snprintf(number, sizeof number, "%03lld", static_cast<long long>(position));
    return "Overlay_" + std::string(number) + "_" +
           FramewrightCore::TimecodeFormatter::fileNameTimestamp(start) + "_" +
           FramewrightCore::TimecodeFormatter::fileNameTimestamp(end) + ".tiff";
}

std::vector<TIFFOverlayPicture> planTIFFOverlays(const std::vector<SubtitleEntry>& entries, bool composite) {
    if (composite) return overlappingGroups(entries);
    std::vector<TIFFOverlayPicture> pictures;
    for (const auto& entry : entries) {
        if (overlayText(entry).empty()) continue;
        pictures.push_back({{entry}, tiffOverlayFileName(entry.position, entry.timeStart, entry.timeEnd)});
    }
    return pictures;
}

} // namespace Shotmark
