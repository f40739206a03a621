/*
 * Sends synthetic mouse events to a lane widget and checks what comes out: seeks, selection,
 * subtitle times, cut points and undo steps. An event goes to the lane, which answers through
 * callbacks; the fixture records the answer or edits the project, and for edits to subtitles or
 * selection hands the new state back with refresh. A test that changes the project directly has to
 * call refresh itself. Work queued by the undo manager waits on a manual scheduler, so runDue must
 * run before undo state is checked.
 */
#include "Shotmark/timeline/CombinedTimelineLane.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include "Platform/Clock.h"
#include "Platform/Localizer.h"
#include "Platform/Scheduler.h"
#include "Platform/UndoManager.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

constexpr double laneHeight = 120;
constexpr double blockY = 50;  // upper half of the block band
constexpr double lowerY = 100; // lower half

// A window in miniature: a project of three subtitles (1–3 s, 5–7 s, 10–12 s) on a 20 s timeline,
// its undo coordinator, and a lane wired the way the window wires it.
class LaneTest : public ::testing::Test {
protected:
    LaneTest() {
        std::vector<SubtitleEntry> entries;
        // The first pair is spelled out so that the braced list has a type to deduce. The number
        // passed to blank is taken before each push, so it runs 1, 2, 3.
        for (const auto& [start, end] : {std::pair{1.0, 3.0}, {5.0, 7.0}, {10.0, 12.0}})
            entries.push_back(
                SubtitleEntry::blank(static_cast<std::int64_t>(entries.size() + 1), start, end));
        project->setEntries(entries);
        coordinator.setProject(project);
        coordinator.setUndoManager(undoManager);
        dragState.setAtaaLock(false);
        layout.setDuration(20);
        layout.setViewWidth(1000);
        layout.setZoomLevel(layout.maxZoom());

        LaneCallbacks callbacks;
        callbacks.onSeek = [this](double t) { seeks.push_back(t); };
        callbacks.onEntriesChanged = [this](const std::vector<SubtitleEntry>& changed) {
            project->replaceEntriesByID(changed);
            refresh();
        };
        callbacks.onSelectionChanged = [this](const std::set<Platform::Uuid>& ids) {
            selection = ids;
            refresh();
        };
        // This copies the handler as it stands, so it has to come after the assignment above.
        callbacks.onMarqueeSelectionChanged = callbacks.onSelectionChanged;
        // Both whole lists are registered with the coordinator, so undo can put back the old one
        // without working out which cut was added.
        callbacks.cutActions.onAddCutPoint = [this](double t) {
            const auto before = project->cutPoints();
            auto after = before;
            after.push_back(t);
            project->setCutPoints(after);
            coordinator.registerCutPointsChange("undo.addCut", before, after);
        };
        // Only records the times. The project gains no subtitle, so the place drawn on is still
        // empty for the next gesture.
        callbacks.entryActions.onCreateEntry = [this](double start, double end) {
            created.emplace_back(start, end);
        };
        lane = std::make_unique<CombinedTimelineLane>(layout, dragState, &coordinator, callbacks);
        lane->resize(1000, static_cast<int>(laneHeight));
        refresh();
    }

    void refresh() {
        LaneGestures::Inputs inputs;
        // The selection the lane reported comes back to it here, so that the next Shift or Command
        // click starts from it.
        inputs.selectedIDs = selection;
        inputs.duration = 20;
        inputs.videoDuration = 20;
        lane->setData(TimelineSnapshot().withEntries(project->entries()).withCutPoints(project->cutPoints()),
                      std::move(inputs));
    }

    void send(QEvent::Type type, QPointF at, Qt::KeyboardModifiers keys = {},
              Qt::MouseButton button = Qt::LeftButton) {
        // Qt reports the buttons still down after the event, so a release has none, while a move
        // names no button of its own but still shows the one held.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, lane->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, keys);
        QApplication::sendEvent(lane.get(), &event);
    }
    // Press, three moves to `to`, release; the undo manager closes its group after the event.
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers keys = {}) {
        send(QEvent::MouseButtonPress, from, keys);
        // The moves land at one third, two thirds and the whole way, so the last move is already
        // at the release point.
        for (int step = 1; step <= 3; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 3.0, keys);
        send(QEvent::MouseButtonRelease, to, keys);
        scheduler.runDue();
    }
    // Still sends the three moves, all at one point, so a click here also shows that moves without
    // distance do not count as a drag.
    void click(QPointF at, Qt::KeyboardModifiers keys = {}) { drag(at, at, keys); }
    double x(double seconds) const { return layout.x(seconds); }
    // The index is a place in the project's current list, so after a reorder the same number can
    // mean another subtitle.
    const SubtitleEntry& entry(std::size_t index) const { return project->entries()[index]; }

    // Members are built in this order: the scheduler needs the clock, and the undo manager and
    // coordinator need the scheduler.
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    UndoCoordinator coordinator{scheduler};
    TimelineLayoutState layout;
    TimelineDragState dragState;
    // Declared after the layout, drag state and coordinator it is given, so it is destroyed before
    // them.
    std::unique_ptr<CombinedTimelineLane> lane;

    std::vector<double> seeks;
    std::set<Platform::Uuid> selection;
    std::vector<std::pair<double, double>> created;
};

} // namespace

TEST_F(LaneTest, OneDragIsOneMoveStepThatUndoes) {
    const double shift = 1.0;
    // The 5–7 s block is held at its middle and moved by one second, so it should land on 6–8 s.
    drag({x(6.0), blockY}, {x(6.0 + shift), blockY});
    EXPECT_NEAR(entry(1).timeStart, 6.0, 0.05);
    EXPECT_NEAR(entry(1).timeEnd, 8.0, 0.05);
    EXPECT_EQ(undoManager->undoActionName(), Platform::Localizer::text("undo.moveSubtitle"));
    EXPECT_TRUE(seeks.empty());

    undoManager->undo();
    scheduler.runDue();
    EXPECT_DOUBLE_EQ(entry(1).timeStart, 5.0);
    EXPECT_FALSE(undoManager->canUndo()); // the moves made one step, not three
}

// A top-placed subtitle dragged past the start of a lower one: the project puts its list in order
// again, and undo and redo put back the times and the order.
TEST_F(LaneTest, ADragPastTheOtherRowKeepsTheListInOrderAndUndoes) {
    auto entries = project->entries();
    SubtitleEntry top = SubtitleEntry::blank(4, 12.5, 13.5);
    top.verticalPosition = 3;
    // 12.5 s is later than the other starts, so adding at the end keeps the list in time order.
    entries.push_back(top);
    project->setEntries(entries);
    refresh();
    const auto before = project->entries();
    // Three seconds to the left puts the subtitle at 9.5–10.5 s, ahead of the one starting at 10
    // s, so its place goes from 3 to 2.
    drag({x(13.0), blockY}, {x(10.0), blockY});
    ASSERT_EQ(project->entries().size(), 4u);
    EXPECT_EQ(entry(2).id, top.id);
    EXPECT_NEAR(entry(2).timeStart, 9.5, 0.05);
    EXPECT_EQ(entry(2).position, 3);
    // The lookup by id has to follow the new order as well as the list itself.
    EXPECT_EQ(project->indexOf(top.id), 2u);

    undoManager->undo();
    scheduler.runDue();
    EXPECT_EQ(project->entries(), before);
    EXPECT_EQ(project->indexOf(top.id), 3u);
    undoManager->redo();
    scheduler.runDue();
    EXPECT_EQ(entry(2).id, top.id);
}

TEST_F(LaneTest, ResizeFromEachEdgeMovesThatEdgeOnly) {
    struct Case {
        double grab;
        double to;
        const char* step;
        double start;
        double end;
    };
    // Each grab is 2 px inside the block's edge, and the target carries the same offset, so the
    // edge travels exactly half a second.
    const Case cases[] = {
        {x(5.0) + 2, x(4.5) + 2, "undo.modifyIn", 4.5, 7.0},
        {x(7.0) - 2, x(7.5) - 2, "undo.modifyOut", 5.0, 7.5},
    };
    for (const auto& c : cases) {
        drag({c.grab, blockY}, {c.to, blockY});
        EXPECT_NEAR(entry(1).timeStart, c.start, 0.05) << c.step;
        EXPECT_NEAR(entry(1).timeEnd, c.end, 0.05) << c.step;
        EXPECT_EQ(undoManager->undoActionName(), Platform::Localizer::text(c.step));
        // Puts the subtitle back to 5–7 s, and the refresh below shows that to the lane, so the
        // second case does not start from the first one's result.
        undoManager->undo();
        scheduler.runDue();
        refresh();
    }
}

TEST_F(LaneTest, DoubleClickInTheRulerAddsAFrameRoundedCutAndNothingElse) {
    // The events follow the order Qt uses for a double click: a full click, then the double click
    // in place of a second press, then its release.
    const QPointF at{x(4.013), 10};
    send(QEvent::MouseButtonPress, at);
    send(QEvent::MouseButtonRelease, at);
    send(QEvent::MouseButtonDblClick, at);
    send(QEvent::MouseButtonRelease, at);
    scheduler.runDue();
    ASSERT_EQ(project->cutPoints().size(), 1u);
    // 4.013 s goes to the nearest frame, at 4.0 s.
    EXPECT_DOUBLE_EQ(project->cutPoints()[0], 4.0);
    // The fixture registers this step under the bare key, so the key is compared and not its
    // localized text.
    EXPECT_EQ(undoManager->undoActionName(), "undo.addCut");
    EXPECT_EQ(seeks.size(), 1u); // the first click's seek only
}

TEST_F(LaneTest, ClicksSelectWithShiftRangesAndCommandToggles) {
    click({x(2.0), blockY});
    EXPECT_EQ(selection, std::set{entry(0).id});
    click({x(11.0), blockY}, Qt::ShiftModifier);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(selection, (std::set{entry(0).id, entry(1).id, entry(2).id}));
    // Qt reports the Command key on macOS as ControlModifier. The middle subtitle is already
    // selected, so the toggle takes it out.
    click({x(6.0), blockY}, Qt::ControlModifier);
    EXPECT_EQ(selection, (std::set{entry(0).id, entry(2).id}));
    click({x(6.0), blockY}, Qt::ShiftModifier | Qt::ControlModifier); // shift wins
    EXPECT_EQ(selection, (std::set{entry(0).id, entry(1).id, entry(2).id}));
}

TEST_F(LaneTest, MarqueeSelectsWhatItTouchesAndAClickClears) {
    // Starts in the gap between 3 and 5 s and ends inside the 10–12 s block, which is selected
    // although it is only partly covered.
    drag({x(4.0), blockY}, {x(10.5), blockY + 10});
    EXPECT_EQ(selection, (std::set{entry(1).id, entry(2).id}));
    // Command held by the release (not the press, which would draw a subtitle) adds to the selection.
    send(QEvent::MouseButtonPress, {x(0.5), blockY});
    send(QEvent::MouseMove, {x(1.5), blockY + 10});
    send(QEvent::MouseButtonRelease, {x(1.5), blockY + 10}, Qt::ControlModifier);
    EXPECT_EQ(selection, (std::set{entry(0).id, entry(1).id, entry(2).id}));
    // 4.0 s lies between two blocks, so this click hits empty lane.
    click({x(4.0), blockY});
    EXPECT_TRUE(selection.empty());
}

TEST_F(LaneTest, CommandDragOnEmptyLaneDrawsASubtitleInOrder) {
    // Drawn from right to left in the free space between 7 and 10 s; the callback must still get
    // the earlier time first.
    drag({x(9.0), lowerY}, {x(8.0), lowerY}, Qt::ControlModifier);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_NEAR(created[0].first, 8.0, 0.01);
    EXPECT_NEAR(created[0].second, 9.0, 0.01);
    click({x(9.0), lowerY}, Qt::ControlModifier); // under one frame: dropped
    EXPECT_EQ(created.size(), 1u);
}

TEST_F(LaneTest, RulerPressSeeksAtOnceAndLowerHalfPans) {
    // With the view scrolled, the seek is right only if the lane adds the offset back when it
    // turns the pointer's x into a time.
    layout.setScrollOffset(100);
    send(QEvent::MouseButtonPress, {x(3.0), 10});
    // Checked before the release, since the seek belongs to the press.
    ASSERT_EQ(seeks.size(), 1u);
    EXPECT_NEAR(seeks[0], 3.0, 1e-9);
    send(QEvent::MouseButtonRelease, {x(3.0), 10});

    // The content follows the pointer: 50 px to the left raises the offset from 100 to 150.
    drag({500, lowerY}, {450, lowerY});
    EXPECT_DOUBLE_EQ(layout.scrollOffset(), 150);
}

// Each move draws the drag engine's own live list, never a copy of it, with its half rows as the whole
// list made again would have them: the dragged subtitle moved under a top-placed one shares its time.
TEST_F(LaneTest, AMoveDrawsTheLiveListItselfNotACopy) {
    auto entries = project->entries();
    SubtitleEntry top = SubtitleEntry::blank(4, 8.0, 9.5);
    top.verticalPosition = 3;
    entries.insert(entries.begin() + 2, top);
    project->setEntries(entries);
    refresh();
    struct Drawn {
        double movedStart;
        std::size_t split;
        std::size_t wholeSplit;
    };
    std::vector<Drawn> drawn;
    // Takes the place of the drawing to record what each frame was given: the moved start, the
    // number of split rows, and the same number worked out afresh from the whole live list.
    lane->setPainter([&drawn, this](QPainter&, LaneFrame& frame) {
        // The code below dereferences the live list, which is there during a drag.
        if (!frame.isDragging()) return;
        const auto& live = frame.drawnEntries();
        std::size_t split = 0;
        for (std::size_t place = 0; place < live.size(); ++place)
            split += live.isSplit(place) ? 1 : 0;
        drawn.push_back({live[1].timeStart, split,
                         TimelineEntries::overlappingAcrossGroups(*dragState.liveEntries()).size()});
    });
    const QPointF from{x(6.0), blockY};
    send(QEvent::MouseButtonPress, from);
    // The subtitle starts at 5.5, 7, 6 and 7 s in turn. Only from 7 s (7–9 s) does it overlap the
    // top one at 8–9.5 s, which splits both; at 6–8 s they merely touch. Going back to 1.0 shows
    // that the split marks are cleared again. The start stays before 8 s, so the dragged subtitle
    // keeps place 1.
    for (const double shift : {0.5, 2.0, 1.0, 2.0}) {
        send(QEvent::MouseMove, {x(6.0 + shift), blockY});
        // Grabbing renders the widget at once, so the painter has run before the checks.
        lane->grab();
        ASSERT_TRUE(dragState.liveEntries().has_value());
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back().movedStart, (*dragState.liveEntries())[1].timeStart) << shift;
        EXPECT_EQ(drawn.back().split, drawn.back().wholeSplit) << shift;
        EXPECT_EQ(drawn.back().split, shift > 1.5 ? 2u : 0u) << shift;
    }
    send(QEvent::MouseButtonRelease, {x(8.0), blockY});
    scheduler.runDue();
    EXPECT_NEAR(entry(1).timeStart, 7.0, 0.05);
}

// A picture of a block dragged onto a cut, with the snap guide, for people to look at.
TEST_F(LaneTest, PictureOfADragWithItsSnapGuide) {
    layout.setScrollOffset(400);
    project->setCutPoints({8.0});
    // The project's cuts reach the lane through refresh, while snapping uses the drag state's own
    // list, so both are set.
    dragState.setCutPoints({8.0});
    dragState.setSnapEnabled(true);
    refresh();
    const QPointF from{x(6.0), blockY};
    // A shift of 0.96 s would end the block at 7.96 s, close enough for its end to snap to the cut
    // at 8 s.
    const QPointF to{x(6.96), blockY};
    send(QEvent::MouseButtonPress, from);
    send(QEvent::MouseMove, (from + to) / 2);
    send(QEvent::MouseMove, to);
    ASSERT_TRUE(dragState.snappedTime().has_value());
    EXPECT_DOUBLE_EQ(*dragState.snappedTime(), 8.0);
    const auto path = TestSupport::testOutputDir() / "lane-drag-snap.png";
    ASSERT_TRUE(lane->grab().save(QString::fromStdString(path.string())));
    send(QEvent::MouseButtonRelease, to);
    scheduler.runDue();
    // A snapped edge lands on the cut itself, hence a far tighter tolerance than for the free
    // drags.
    EXPECT_NEAR(entry(1).timeEnd, 8.0, 1e-9);
}
