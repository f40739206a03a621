#include "Shotmark/timeline/LaneHitTester.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// A lane of 120 pt at 100 pt per second, unscrolled: the block band runs from y 31 to 115.
struct HitFixture {
    std::vector<SubtitleEntry> entries;
    TimelineEntries::IdSet split;
    TimelineDragState::VisualTimes live;

    LaneHitTester tester() const { return {entries, split, live, 100.0, 0.0, 120.0}; }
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
    split.split = {top, bottom};
    // Rows of 39.5 pt: the upper from 31, the lower from 75.5.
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
