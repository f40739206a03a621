// Drags where the norm's limits cross: neighbours at the minimum duration with no gaps, equal starts,
// neighbours already overlapping, with the lock on and off.
#include "DragFixture.h"

#include "Shotmark/timeline/TimelineRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace Shotmark;
using Shotmark::Testing::DragFixture;
using Shotmark::Testing::f;
using Shotmark::Testing::noMediaEnd;

namespace {

constexpr double crossedPixelsPerSecond = 100.0;

enum class CrossedGesture { leftEdge, rightEdge, move, cascade };

const char* crossedGestureName(CrossedGesture gesture) {
    switch (gesture) {
    case CrossedGesture::leftEdge:
        return "left edge";
    case CrossedGesture::rightEdge:
        return "right edge";
    case CrossedGesture::move:
        return "move";
    case CrossedGesture::cascade:
        return "cascade";
    }
    return "";
}

bool crossedOverlap(const SubtitleEntry& a, const SubtitleEntry& b) {
    return timelineRow(a) == timelineRow(b) && a.timeStart < b.timeEnd && b.timeStart < a.timeEnd;
}

class CrossedLimitsDragTest : public DragFixture {
protected:
    // Drags subtitle `place` as the lane does, by `shift` seconds, and lets go; checks what holds for
    // every drag and writes the landing into `entries`.
    void drag(std::size_t place, CrossedGesture gesture, double shift) {
        const auto before = entries;
        const auto id = entries[place].id;
        state.setCascadeMode(gesture == CrossedGesture::cascade);
        const auto kind = gesture == CrossedGesture::leftEdge    ? HitResult::Kind::leftHandle
                          : gesture == CrossedGesture::rightEdge ? HitResult::Kind::rightHandle
                                                                 : HitResult::Kind::body;
        state.beginPress({kind, id}, data(), {id}, {0, 0});
        if (kind == HitResult::Kind::body)
            state.updateDrag({10, 0}, {10, 0}, noMediaEnd, crossedPixelsPerSecond);
        const double dx = shift * crossedPixelsPerSecond;
        state.updateDrag({dx, 0}, {dx, 0}, noMediaEnd, crossedPixelsPerSecond);
        const auto live = listOf(*state.liveEntries());
        const auto shown = state.visualDragTimes();
        const auto release = state.endDrag();
        ASSERT_TRUE(release.changes);
        for (std::size_t k = 0; k < release.changes->after.size(); ++k) {
            const auto& landed = release.changes->after[k];
            const auto at = std::find_if(entries.begin(), entries.end(),
                                         [&](const SubtitleEntry& e) { return e.id == landed.id; });
            ASSERT_NE(at, entries.end());
            // Undo puts back exactly what was there.
            EXPECT_EQ(release.changes->before[k], *at);
            *at = landed;
        }
        const double halfFrame = state.ataaLock() ? 0.5 / state.profile().fps + 1e-9 : 0.0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "subtitle " << i);
            EXPECT_EQ(EntryTimes::of(entries[i]), EntryTimes::of(live[i]))
                << "landing differs from the live list";
            if (before[i].timeStart < before[i].timeEnd) {
                EXPECT_LT(entries[i].timeStart, entries[i].timeEnd) << "ends before it starts";
            }
            for (std::size_t j = i + 1; j < entries.size(); ++j) {
                if (!crossedOverlap(before[i], before[j])) {
                    EXPECT_FALSE(crossedOverlap(entries[i], entries[j])) << "newly overlaps " << j;
                }
            }
            if (const auto preview = shown.find(entries[i].id); preview != shown.end()) {
                EXPECT_NEAR(preview->second.start, entries[i].timeStart, halfFrame) << "previewed elsewhere";
                EXPECT_NEAR(preview->second.end, entries[i].timeEnd, halfFrame) << "previewed elsewhere";
            }
        }
        // An edge drag moves its own edge alone.
        if (gesture == CrossedGesture::leftEdge) {
            EXPECT_EQ(entries[place].timeEnd, before[place].timeEnd);
        }
        if (gesture == CrossedGesture::rightEdge) {
            EXPECT_EQ(entries[place].timeStart, before[place].timeStart);
        }
    }

    std::string describe() const {
        std::ostringstream text;
        for (const auto& e : entries)
            text << e.timeStart << "-" << e.timeEnd << (timelineRow(e) == TimelineRow::upper ? "^ " : " ");
        return text.str();
    }
};

struct CrossedCase {
    CrossedGesture gesture;
    double shift;
};

const std::vector<CrossedCase> everyCrossedGesture{
    {CrossedGesture::leftEdge, -0.5},  {CrossedGesture::leftEdge, 0.5}, {CrossedGesture::rightEdge, 0.5},
    {CrossedGesture::rightEdge, -0.5}, {CrossedGesture::move, -0.5},    {CrossedGesture::move, 0.5},
    {CrossedGesture::cascade, -0.5},   {CrossedGesture::cascade, 0.5}};

// Three subtitles at the minimum duration with no gaps: with the lock on, no rule lets the middle one
// grow, shrink or move, so each plain drag leaves it where it was; with the lock off it may not
// shrink nor overlap, so it stays there too.
TEST_F(CrossedLimitsDragTest, PackedAtTheMinimumTheMiddleSubtitleKeepsItsPlace) {
    for (const bool lock : {true, false}) {
        for (const auto& [gesture, shift] : everyCrossedGesture) {
            SCOPED_TRACE(testing::Message()
                         << crossedGestureName(gesture) << " " << shift << " lock " << lock);
            state.setAtaaLock(lock);
            entries = {entry(f(32), f(48)), entry(f(48), f(64)), entry(f(64), f(80))};
            drag(1, gesture, shift);
            if (gesture != CrossedGesture::cascade) {
                EXPECT_EQ(times(1), (EntryTimes{f(48), f(64)})) << describe();
            }
        }
    }
}

// Two subtitles with equal starts, as a file may hold them: the later one's start moves right
// alone, and never before the one it follows.
TEST_F(CrossedLimitsDragTest, EqualStartsTheLaterStartMovesAloneAndNeverBeforeTheOther) {
    struct Case {
        bool lock;
        double shift;
        EntryTimes expected;
    };
    for (const auto& [lock, shift, expected] :
         {Case{false, 0.3, {2.3, 3.5}}, Case{true, 0.3, {f(55), 3.5}}, Case{false, -0.3, {2.0, 3.5}},
          Case{true, -0.3, {2.0, 3.5}}, Case{true, 2.0, {f(68), 3.5}}}) {
        SCOPED_TRACE(testing::Message() << shift << " lock " << lock);
        state.setAtaaLock(lock);
        entries = {entry(2.0, 4.0), entry(2.0, 3.5)};
        drag(1, CrossedGesture::leftEdge, shift);
        EXPECT_EQ(times(1), expected);
        EXPECT_EQ(times(0), (EntryTimes{2.0, 4.0}));
    }
    for (const bool lock : {true, false}) {
        for (const auto& [gesture, shift] : everyCrossedGesture) {
            for (const std::size_t place : {0u, 1u}) {
                SCOPED_TRACE(testing::Message() << crossedGestureName(gesture) << " " << shift << " of "
                                                << place << " lock " << lock);
                state.setAtaaLock(lock);
                entries = {entry(2.0, 4.0), entry(2.0, 3.5), entry(5.0, 6.0)};
                drag(place, gesture, shift);
            }
        }
    }
}

// A subtitle already overlapping its previous neighbour: it may leave it, never go further into it,
// and never overlap the next one, which it did not.
TEST_F(CrossedLimitsDragTest, AlreadyOverlappingASubtitleGoesNoFurtherIntoItNorIntoTheOther) {
    struct Case {
        bool lock;
        CrossedGesture gesture;
        double shift;
        EntryTimes expected;
    };
    for (const auto& [lock, gesture, shift, expected] :
         {Case{true, CrossedGesture::leftEdge, -0.5, {2.5, 4.5}},
          Case{false, CrossedGesture::leftEdge, -0.5, {2.5, 4.5}},
          Case{true, CrossedGesture::leftEdge, 0.5, {3.0, 4.5}},
          Case{true, CrossedGesture::rightEdge, 3.0, {2.5, f(140)}},
          Case{false, CrossedGesture::rightEdge, 3.0, {2.5, 6.0}},
          Case{true, CrossedGesture::move, -0.5, {f(76), 4.5}},
          Case{false, CrossedGesture::move, -0.5, {2.5, 4.5}},
          Case{false, CrossedGesture::move, 3.0, {4.0, 6.0}}}) {
        SCOPED_TRACE(testing::Message() << crossedGestureName(gesture) << " " << shift << " lock " << lock);
        state.setAtaaLock(lock);
        entries = {entry(1, 3), entry(2.5, 4.5), entry(6, 8)};
        drag(1, gesture, shift);
        EXPECT_EQ(times(1), expected) << describe();
    }
}

// Where there is room the rules still hold the dragged edge as before.
TEST_F(CrossedLimitsDragTest, WithRoomTheEdgeStopsWhereTheFirstRuleHolds) {
    entries = {entry(f(32), f(48)), entry(f(60), f(80)), entry(f(100), f(120))};
    drag(1, CrossedGesture::leftEdge, -1.0);
    EXPECT_EQ(times(1), (EntryTimes{f(52), f(80)}));
    drag(1, CrossedGesture::rightEdge, 1.0);
    EXPECT_EQ(times(1), (EntryTimes{f(52), f(96)}));
    drag(1, CrossedGesture::leftEdge, 2.0);
    EXPECT_EQ(times(1), (EntryTimes{f(80), f(96)}));
}

// Lists of a few subtitles close together, at random, in both rows, some too short or overlapping:
// every gesture, lock on and off, lands where it previews, never ends before it starts and never
// overlaps what it did not.
TEST_F(CrossedLimitsDragTest, RandomCrowdedListsKeepEveryRule) {
    std::mt19937 random(78);
    std::uniform_int_distribution<int> frames(0, 30);
    std::uniform_int_distribution<int> rows(0, 4);
    std::uniform_real_distribution<double> shifts(-1.5, 1.5);
    for (int round = 0; round < 400; ++round) {
        const bool lock = round % 2 == 0;
        state.setAtaaLock(lock);
        entries.clear();
        int start = 24;
        for (int k = 0; k < 5; ++k) {
            start += frames(random) - 6;
            const int length = 4 + frames(random);
            const auto row = static_cast<std::uint8_t>(rows(random) == 0 ? 1 : 0);
            entries.push_back(entry(f(start), f(start + length), row));
            start += length;
        }
        std::stable_sort(entries.begin(), entries.end(), [](const SubtitleEntry& a, const SubtitleEntry& b) {
            return a.timeStart < b.timeStart;
        });
        const auto gesture = static_cast<CrossedGesture>(round % 4);
        const std::size_t place = static_cast<std::size_t>(round / 4) % entries.size();
        const double shift = shifts(random);
        SCOPED_TRACE(testing::Message()
                     << "round " << round << ": " << crossedGestureName(gesture) << " of " << place << " by "
                     << shift << " lock " << lock << " in " << describe());
        drag(place, gesture, shift);
    }
}

} // namespace
