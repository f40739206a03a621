#include "Shotmark/timeline/LaneHitTester.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// A lane of 120 pt at 100 pt per second, unscrolled: the block band runs from y 31 to 115.
struct HitFixture {
    std::vector<SubtitleEntry> entries;
    TimelineDragState::VisualTimes live;
    TimelineSnapshot data;

    LaneHitTester tester() {
        data = TimelineSnapshot().withEntries(entries);
        return {entries, data, live, 100.0, 0.0, 120.0};
    }
    Platform::Uuid add(double start, double end, std::uint8_t vertical = 0) {
        auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(entries.size() + 1), start, end);
        entry.verticalPosition = vertical;
        entries.push_back(entry);
        return entries.back().id;
    }
};

} // namespace

TEST(LaneHitTester, HandleZonesFollowTheBlockWidth) {
    struct Case {
        double widthInPoints;
        double offsetInBlock;
        HitResult::Kind expected;
    };
    const Case cases[] = {
        {12, 11.5, HitResult::Kind::leftHandle},  // all left handle
        {16, 9.5, HitResult::Kind::leftHandle},   // left wins where the zones overlap
        {16, 10.5, HitResult::Kind::rightHandle}, // no body
        {40, 10.5, HitResult::Kind::body},        {40, 29.5, HitResult::Kind::body},
        {40, 30.5, HitResult::Kind::rightHandle}, {0, 3.5, HitResult::Kind::leftHandle}, // 4 pt minimum
    };
    for (const auto& c : cases) {
        HitFixture fixture;
        const auto id = fixture.add(1.0, 1.0 + c.widthInPoints / 100.0);
        const auto hit = fixture.tester().hitTest({100.0 + c.offsetInBlock, 60});
        EXPECT_EQ(hit.kind, c.expected) << c.widthInPoints << " pt at " << c.offsetInBlock;
        EXPECT_EQ(hit.id, id);
    }
}

TEST(LaneHitTester, RulerBelowLaneAndMissesHitNothing) {
    HitFixture fixture;
    fixture.add(1.0, 3.0);
    const auto tester = fixture.tester();
    EXPECT_EQ(tester.hitTest({200, 20}).kind, HitResult::Kind::empty);
    EXPECT_EQ(tester.hitTest({200, 121}).kind, HitResult::Kind::empty);
    EXPECT_EQ(tester.hitTest({300, 60}).kind, HitResult::Kind::empty); // half-open right edge
    EXPECT_EQ(tester.hitTest({200, 60}).kind, HitResult::Kind::body);
}

TEST(LaneHitTester, LaterOverlapWinsAndSplitRowsSeparate) {
    HitFixture fixture;
    fixture.add(1.0, 4.0);
    const auto later = fixture.add(2.0, 3.0);
    EXPECT_EQ(fixture.tester().hitTest({250, 60}), HitResult::body(later));

    HitFixture split;
    const auto top = split.add(1.0, 4.0, 5);
    const auto bottom = split.add(2.0, 3.0, 0);
    // Overlapping across the groups, both are drawn in half rows. Rows of 39.5 pt: the upper from 31, the
    // lower from 75.5.
    EXPECT_EQ(split.tester().hitTest({250, 40}), HitResult::body(top));
    EXPECT_EQ(split.tester().hitTest({250, 90}), HitResult::body(bottom));
    EXPECT_EQ(split.tester().hitTest({250, 73}).kind, HitResult::Kind::empty);
}

TEST(LaneHitTester, LiveTimesForHitsStoredTimesForTheMarquee) {
    HitFixture fixture;
    const auto id = fixture.add(1.0, 2.0);
    fixture.live[id] = {5.0, 6.0};
    const auto tester = fixture.tester();
    EXPECT_EQ(tester.hitTest({550, 60}), HitResult::body(id));
    EXPECT_EQ(tester.hitTest({150, 60}).kind, HitResult::Kind::empty);
    EXPECT_EQ(tester.marqueeSelection({140, 40, 20, 20}), std::set{id});
    EXPECT_TRUE(tester.marqueeSelection({540, 40, 20, 20}).empty());
}

// 200,000 subtitles of 2 ms over 38 s under one that lasts the whole time: a press and a marquee look
// at the subtitles near them, not at all of them; a subtitle ending before its start is hit at it.
TEST(LaneHitTester, LooksOnlyNearThePoint) {
    HitFixture fixture;
    const auto whole = fixture.add(0.5, 40.0);
    for (int i = 0; i < 200000; ++i) {
        const double start = 1.0 + 38.0 * i / 200000;
        fixture.add(start, start + 0.002);
    }
    const auto reversed = fixture.add(39.5, 39.0);
    const auto tester = fixture.tester();
    // At 100 points a second a point holds about 50 starts; blocks are drawn at least 4 points wide.
    const auto hit = tester.hitTest({1000.25, 60});
    EXPECT_NE(hit.id, whole);
    EXPECT_EQ(hit.kind, HitResult::Kind::leftHandle);
    EXPECT_LE(tester.lookedAt(), 400u);
    // From 20 s to 20.1 s: the starts in it and in the 4 points before it, and the whole one.
    const auto selected = tester.marqueeSelection({2000, 40, 10, 20});
    EXPECT_GE(selected.size(), 736u);
    EXPECT_LE(selected.size(), 740u);
    EXPECT_TRUE(selected.contains(whole));
    EXPECT_LE(tester.lookedAt(), 900u);
    EXPECT_EQ(tester.hitTest({3951, 60}).id, reversed);
}
