/*
 * Checks which pictures an overlay export would make and what they are called, without drawing or
 * writing any. planTIFFOverlays() gives a picture for each subtitle with text, or, when its flag
 * is true, one for each group that overlaps in time. The grouping cases compare file names alone,
 * since a name carries the number of the group's first subtitle with the group's start and end.
 */
#include "Shotmark/export/TIFFOverlayPlan.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

SubtitleEntry plannedSubtitle(std::int64_t position, double start, double end, std::string text = "text") {
    SubtitleEntry entry;
    entry.position = position;
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.lines = {std::move(text)};
    return entry;
}

std::vector<std::string> names(const std::vector<TIFFOverlayPicture>& pictures) {
    std::vector<std::string> result;
    for (const auto& picture : pictures)
        result.push_back(picture.fileName);
    return result;
}

} // namespace

TEST(TIFFOverlayPlanTest, FileNamesCarryNumberAndTimes) {
    // 62.5 s is 1 min 2 s and 500 ms. The number is padded to three digits.
    EXPECT_EQ(tiffOverlayFileName(7, 62.5, 65.04), "Overlay_007_00h01m02s500_00h01m05s040.tiff");
    // A longer number keeps its digits, and a start before zero is written as zero.
    EXPECT_EQ(tiffOverlayFileName(1234, -3, 0), "Overlay_1234_00h00m00s000_00h00m00s000.tiff");
}

TEST(TIFFOverlayPlanTest, SeparatePicturesSkipSubtitlesWithoutText) {
    const auto pictures = planTIFFOverlays(
        {plannedSubtitle(1, 0, 1), plannedSubtitle(2, 1, 2, ""), plannedSubtitle(3, 2, 3)}, false);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].entries.front().position, 1);
    EXPECT_EQ(pictures[1].entries.front().position, 3);
}

TEST(TIFFOverlayPlanTest, CompositePicturesGroupSubtitlesOnScreenTogether) {
    struct Case {
        const char* what;
        std::vector<SubtitleEntry> entries;
        std::vector<std::string> expected;
    };
    // In the first case 3 lies before 4, so the second subtitle joins and the end becomes 6; the
    // third starts at 6, not before it. In the third case all three join, and the end is the later
    // of 5 and 3, although the middle one runs to 10.
    const std::vector<Case> cases{
        {"a start at the group's end opens a new group",
         {plannedSubtitle(1, 0, 4), plannedSubtitle(2, 3, 6), plannedSubtitle(3, 6, 8)},
         {"Overlay_001_00h00m00s000_00h00m06s000.tiff", "Overlay_003_00h00m06s000_00h00m08s000.tiff"}},
        {"the first outlasts a later, shorter one",
         {plannedSubtitle(1, 0, 10), plannedSubtitle(2, 1, 3)},
         {"Overlay_001_00h00m00s000_00h00m10s000.tiff"}},
        {"the end is the later of the first and the last, not the longest",
         {plannedSubtitle(1, 0, 5), plannedSubtitle(2, 1, 10), plannedSubtitle(3, 2, 3)},
         {"Overlay_001_00h00m00s000_00h00m05s000.tiff"}},
        {"subtitles are sorted by start and empty ones left out",
         {plannedSubtitle(5, 20, 21), plannedSubtitle(4, 10, 11, ""), plannedSubtitle(3, 0, 1)},
         {"Overlay_003_00h00m00s000_00h00m01s000.tiff", "Overlay_005_00h00m20s000_00h00m21s000.tiff"}},
        {"nothing to draw", {plannedSubtitle(1, 0, 1, "")}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(planTIFFOverlays(c.entries, true)), c.expected) << c.what;

    const auto group = planTIFFOverlays({plannedSubtitle(1, 0, 4), plannedSubtitle(2, 3, 6)}, true);
    // The names above do not show how many subtitles a group holds.
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(group[0].entries.size(), 2u);
}
