/*
 * Drives the section bar without a window: positions in points go in, and the callbacks record the
 * seeks and the section lists that come out. Each test makes its own fixture, whose bar gets its
 * sections, duration and width before the first gesture. The reports are not fed back through
 * `setInputs`, so the bar's inputs stay as the fixture set them unless a test replaces them.
 */
#include "Shotmark/timeline/SectionBarEditor.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

using Status = WorkSection::Status;

// A 1000 pt bar over 100 s (10 pt a second) with sections A at 10–20 s and B at 30–40 s, B first in
// the project's order.
struct BarFixture {
    WorkSection a{Platform::Uuid::random(), "A", 10, 20, Status::todo};
    WorkSection b{Platform::Uuid::random(), "B", 30, 40, Status::done};
    std::vector<std::vector<WorkSection>> reports;
    std::vector<double> seeks;
    // The callbacks write to `reports` and `seeks` through `this`, so those are declared before
    // the bar and the fixture has to stay where it was made.
    SectionBarEditor bar{
        {.onSeek = [this](double t) { seeks.push_back(t); },
         .onSectionsChanged = [this](const std::vector<WorkSection>& list) { reports.push_back(list); }}};

    explicit BarFixture(double currentTime = 0, double duration = 100) {
        bar.setInputs({.sections = {b, a}, .duration = duration, .currentTime = currentTime});
        bar.setWidth(1000);
    }
    void drag(double from, double to, bool command = false) {
        // Goes halfway first, so a bar that added up the offsets of successive steps, each
        // measured from the start of the drag, would end in the wrong place.
        bar.dragChanged(from, from + (to - from) / 2, command);
        bar.dragChanged(from, to, command);
        bar.dragEnded(from, to);
    }
    // A's and B's times in the last report.
    std::pair<double, double> times(const WorkSection& section) const {
        // Needs at least one report, so callers check the count first. The -1 pair for a section
        // not found matches no expected time.
        for (const auto& s : reports.back())
            if (s.id == section.id) return {s.timeStart, s.timeEnd};
        return {-1, -1};
    }
};

} // namespace

TEST(SectionBarEditor, FindsSectionsAndEdges) {
    BarFixture fixture;
    auto& bar = fixture.bar;
    EXPECT_EQ(bar.sectionAt(100)->id, fixture.a.id) << "both ends count";
    EXPECT_EQ(bar.sectionAt(200)->id, fixture.a.id);
    EXPECT_EQ(bar.sectionAt(250), nullptr);
    // 105 lies 5 pt inside A's leading edge at 100 and 195 lies 5 pt inside its trailing edge at
    // 200, so 5 pt is within reach and 8 pt is not.
    EXPECT_TRUE(bar.edgeAt(105)->isLeading);
    EXPECT_FALSE(bar.edgeAt(108)) << "8 pt is too far";
    EXPECT_FALSE(bar.edgeAt(195)->isLeading);

    // Touching sections: the shared edge belongs to the one first in the project's order.
    WorkSection c{Platform::Uuid::random(), "C", 20, 30, Status::todo};
    // The width set by the fixture still applies, so A's end and C's start at 20 s both fall on
    // 200 pt.
    bar.setInputs({.sections = {fixture.a, c}, .duration = 100});
    EXPECT_EQ(bar.edgeAt(200)->sectionID, fixture.a.id);
    bar.setInputs({.sections = {c, fixture.a}, .duration = 100});
    EXPECT_EQ(bar.edgeAt(200)->sectionID, c.id);
    EXPECT_TRUE(bar.edgeAt(200)->isLeading);
}

TEST(SectionBarEditor, EdgeAndBodyDragsStayWithinTheirBounds) {
    struct Case {
        const char* name;
        double from;
        double to;
        double playhead;
        bool movesA; // else B
        double start;
        double end;
    };
    // Times are points over 10, and limits and snapping apply after the shift. Dragging 200 to 242
    // puts the edge at 24.2 s, 3 pt from the playhead at 24.5, so it snaps; a playhead at 0 is
    // just as near to 0.3 s but does not attract. Moving A by -2.5 s gives 7.5 to 17.5, and its
    // start snaps to 8, which carries the end to 18. Moving it by 25 s would pass into B, so it
    // stops at 20 to 30.
    const Case cases[] = {
        {"leading edge out", 100, 50, 0, true, 5, 20},
        {"leading edge stops 0.5 s before the end", 100, 250, 0, true, 19.5, 20},
        {"leading edge stops at the neighbour", 300, 150, 0, false, 20, 40},
        {"trailing edge stops at the neighbour", 200, 350, 0, true, 10, 30},
        {"trailing edge stops 0.5 s after the start", 200, 50, 0, true, 10, 10.5},
        {"trailing edge of the last stops at the duration", 400, 1200, 0, false, 30, 100},
        {"trailing edge snaps to the playhead", 200, 242, 24.5, true, 10, 24.5},
        {"no snap to a playhead at 0", 100, 3, 0, true, 0.3, 20},
        {"move keeps the length", 150, 200, 0, true, 15, 25},
        {"move stops at the next section", 150, 400, 0, true, 20, 30},
        {"move stops at 0", 150, -100, 0, true, 0, 10},
        {"move stops at the duration", 350, 1200, 0, false, 90, 100},
        {"move snaps its start", 150, 125, 8, true, 8, 18},
        {"move snaps its end", 150, 175, 23, true, 13, 23},
    };
    for (const auto& c : cases) {
        BarFixture fixture(c.playhead);
        fixture.drag(c.from, c.to);
        // Two changes and one end give a single report: nothing is reported while the drag is
        // under way.
        ASSERT_EQ(fixture.reports.size(), 1u) << c.name;
        const auto& moved = c.movesA ? fixture.a : fixture.b;
        const auto& other = c.movesA ? fixture.b : fixture.a;
        const auto [start, end] = fixture.times(moved);
        EXPECT_NEAR(start, c.start, 1e-9) << c.name;
        EXPECT_NEAR(end, c.end, 1e-9) << c.name;
        // Compared exactly, because the section that was not dragged must keep its times
        // untouched.
        EXPECT_EQ(fixture.times(other), std::pair(other.timeStart, other.timeEnd)) << c.name;
        EXPECT_EQ(fixture.reports.back()[0].id, fixture.b.id) << c.name << ": the project's order is kept";
        EXPECT_FALSE(fixture.bar.dragMode() || fixture.bar.activeDrag()) << c.name;
    }
}

TEST(SectionBarEditor, CommandDragCreatesATrimmedSectionAndOpensItsRename) {
    struct Case {
        const char* name;
        double from;
        double to;
        double start; // < 0: nothing created
        double end;
    };
    // The shortest accepted length lies above 0.8 s and at most at 1.2 s. A drag from 50 to 150
    // covers 5 to 15 s and is cut at A's start to 5 to 10; one from 150 to 250 covers 15 to 25 s
    // and keeps only what follows A's end, 20 to 25. From 900 to 1300 the end is held at 100 s.
    const Case cases[] = {
        {"0.8 s is too short", 500, 508, -1, -1},
        {"1.2 s", 500, 512, 50, 51.2},
        {"right to left", 512, 500, 50, 51.2},
        {"across a section from its left ends where it starts", 50, 150, 5, 10},
        {"from inside a section starts where it ends", 150, 250, 20, 25},
        {"inside a section creates nothing", 120, 180, -1, -1},
        {"clamped to the bar", 900, 1300, 90, 100},
    };
    for (const auto& c : cases) {
        BarFixture fixture;
        fixture.drag(c.from, c.to, true);
        if (c.start < 0) {
            EXPECT_TRUE(fixture.reports.empty()) << c.name;
            EXPECT_FALSE(fixture.bar.renamingID()) << c.name;
            continue;
        }
        ASSERT_EQ(fixture.reports.size(), 1u) << c.name;
        const auto& list = fixture.reports.back();
        ASSERT_EQ(list.size(), 3u) << c.name;
        // Creating a section puts the list in time order, unlike an edge or body drag, which
        // leaves B in front of A.
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const auto& x, const auto& y) {
            return x.timeStart < y.timeStart;
        })) << c.name;
        // The bar makes the new id itself, so the section is found by ruling out the two known
        // ones.
        const auto created = std::find_if(list.begin(), list.end(), [&](const auto& s) {
            return s.id != fixture.a.id && s.id != fixture.b.id;
        });
        EXPECT_NEAR(created->timeStart, c.start, 1e-9) << c.name;
        EXPECT_NEAR(created->timeEnd, c.end, 1e-9) << c.name;
        EXPECT_EQ(created->title, "Section 3") << c.name;
        EXPECT_EQ(created->status, Status::todo) << c.name;
        EXPECT_EQ(fixture.bar.renamingID(), created->id) << c.name;
        EXPECT_EQ(fixture.bar.renameText(), "Section 3") << c.name;
    }
}

TEST(SectionBarEditor, PlainDragOnEmptySpaceAndAnythingWithoutDurationDoNothing) {
    BarFixture fixture;
    // 500 pt is past B's end at 400, and the tap at 250 falls in the gap between A and B, so
    // neither touches a section.
    fixture.drag(500, 600);
    fixture.bar.tap(250);
    EXPECT_TRUE(fixture.reports.empty());
    EXPECT_TRUE(fixture.seeks.empty());

    // With a duration of 0 no point can be turned into a time, so even positions that would hit a
    // section, such as 150, have no effect.
    BarFixture empty(0, 0);
    empty.drag(150, 200);
    empty.drag(500, 700, true);
    empty.bar.tap(150);
    EXPECT_TRUE(empty.reports.empty());
    EXPECT_TRUE(empty.seeks.empty());
    EXPECT_EQ(empty.bar.sectionAt(0), nullptr);
}

TEST(SectionBarEditor, ClickSeeksAndHoverSetsTheCursor) {
    BarFixture fixture;
    fixture.bar.tap(150);
    // The click falls at 15 s, but the seek goes to the start of the section under it.
    EXPECT_EQ(fixture.seeks, std::vector<double>{10});

    struct Case {
        double x;
        bool command;
        PointerCursor cursor;
    };
    // 102 is 2 pt from A's edge, 150 is in its body and 600 is empty. With the command key held,
    // the crosshair takes precedence over the open hand.
    for (const auto& c :
         {Case{102, false, PointerCursor::resizeLeftRight}, Case{150, false, PointerCursor::openHand},
          Case{150, true, PointerCursor::crosshair}, Case{600, false, PointerCursor::arrow}}) {
        fixture.bar.hover(c.x, c.command);
        EXPECT_EQ(fixture.bar.cursor(), c.cursor) << c.x;
    }
    fixture.bar.hover(150, false);
    EXPECT_EQ(fixture.bar.hoveredSectionID(), fixture.a.id);
    // No position means that the pointer has left the bar, which clears the hover and restores the
    // arrow.
    fixture.bar.hover(std::nullopt, false);
    EXPECT_FALSE(fixture.bar.hoveredSectionID());
    EXPECT_EQ(fixture.bar.cursor(), PointerCursor::arrow);
}

TEST(SectionBarEditor, StatusRenameAndDelete) {
    BarFixture fixture;
    auto& bar = fixture.bar;
    bar.setStatus(fixture.a.id, Status::reviewed);
    ASSERT_EQ(fixture.reports.size(), 1u);
    // A is at index 1 because the inputs list B first.
    EXPECT_EQ(fixture.reports.back()[1].status, Status::reviewed);
    EXPECT_EQ(fixture.reports.back()[0], fixture.b);

    bar.beginRename(fixture.a.id);
    EXPECT_EQ(bar.renameText(), "A");
    bar.setRenameText(" \t ");
    bar.commitRename();
    EXPECT_FALSE(bar.renamingID());
    EXPECT_EQ(fixture.reports.size(), 1u) << "a blank title keeps the old one";

    bar.beginRename(fixture.a.id);
    bar.setRenameText("  Acte 1 ");
    bar.commitRename();
    EXPECT_EQ(fixture.reports.back()[1].title, "  Acte 1 ") << "stored as typed";

    bar.beginRename(fixture.a.id);
    bar.cancelRename();
    // The cancelled rename leaves nothing to commit, so the count stays at 2: the status change
    // and the one rename.
    bar.commitRename();
    EXPECT_EQ(fixture.reports.size(), 2u);

    bar.deleteSection(fixture.b.id);
    // A is expected with its first title and status, since the deletion starts from the bar's
    // inputs and not from the earlier reports.
    EXPECT_EQ(fixture.reports.back(), std::vector<WorkSection>{fixture.a});

    bar.setStatus(Platform::Uuid::random(), Status::done);
    EXPECT_EQ(fixture.reports.size(), 3u) << "a section no longer there is left alone";
}
