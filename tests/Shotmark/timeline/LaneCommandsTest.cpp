/*
 * Drives a timeline lane with synthetic mouse events and checks what reaches the project, the
 * selection, the undo stack and the focus requests. Events go straight to the widget, its
 * callbacks run the timeline commands, and changes to the project or window state come back
 * through refresh(), which hands the lane a new snapshot. Focus requests depend on a scheduler
 * that the tests advance by hand. Positions are given in seconds and turned into points by the
 * layout.
 */
#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/timeline/CombinedTimelineLane.h"
#include "Shotmark/timeline/TimelineCommands.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineLayoutState.h"

#include "tests/Shotmark/commands/CommandFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace Shotmark::Testing {
namespace {

constexpr double blockY = 60;
constexpr double rulerY = 10;

// The lane wired to a window's commands the way the document window wires it: a project of two
// subtitles (2–6 s with two lines, 8–10 s) and a cut at 7 s on a 20 s timeline, 50 points a second.
class LaneCommandsTest : public CommandFixture {
protected:
    LaneCommandsTest() {
        setEntries({subtitle(2, 6, {"Première", "Seconde"}), subtitle(8, 10, {"Trois"})});
        project.setCutPoints({7.0});
        dragState.setAtaaLock(false);
        layout.setDuration(20);
        layout.setViewWidth(1000);
        lane = std::make_unique<CombinedTimelineLane>(layout, dragState, &undo, timeline.laneCallbacks());
        lane->resize(1000, 120);
        refresh();
        projectConnection = project.changed().connect([this](SubtitleProject::Field) { refresh(); });
        stateConnection = state.changed().connect([this](WindowState::Field) { refresh(); });
    }

    // Rebuilds every input from the project, the window state and `playing`. The duration repeats
    // the 20 s given to the layout, so the two have to change together.
    void refresh() {
        LaneGestures::Inputs inputs;
        inputs.selectedIDs = state.selectedIDs();
        inputs.duration = 20;
        inputs.isPlaying = playing;
        inputs.loopRegion = project.loopRegion();
        inputs.loopEnabled = project.loopEnabled();
        lane->setData(TimelineSnapshot().withEntries(project.entries()).withCutPoints(project.cutPoints()),
                      std::move(inputs));
    }

    // Delivers one event synchronously, so its effects can be checked on return. As in Qt's own
    // events, a move has no button of its own but reports the one held, and a release no longer
    // lists its button as held.
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers keys = {}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, lane->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, keys);
        QApplication::sendEvent(lane.get(), &event);
    }
    // Gives null when the click finds nothing to offer; the two helpers below need a menu that
    // exists.
    QMenu* rightClick(double seconds, double y = blockY) {
        send(QEvent::MouseButtonPress, {layout.x(seconds), y}, Qt::RightButton);
        send(QEvent::MouseButtonRelease, {layout.x(seconds), y}, Qt::RightButton);
        return lane->cutMenu();
    }
    static QStringList actionNames(QMenu* menu) {
        QStringList names;
        for (QAction* action : menu->actions())
            names << action->objectName();
        return names;
    }
    static QAction* action(QMenu* menu, const char* name) { return menu->findChild<QAction*>(name); }

    TimelineCommands timeline{commands, scheduler, {}};
    TimelineLayoutState layout;
    TimelineDragState dragState;
    std::unique_ptr<CombinedTimelineLane> lane;
    // No signal reports this one, so refresh() must follow a change.
    bool playing = false;
    // Declared after the lane and so destroyed before it; their handlers call refresh(), which
    // uses the lane.
    Platform::Connection projectConnection;
    Platform::Connection stateConnection;
};

// At 7.3 s the pointer is 0.3 × 50 = 15 points from the cut and at 7.5 s it is 25, on either side
// of the reach.
TEST_F(LaneCommandsTest, TheCutMenuRemovesTheNearestCutAsOneStep) {
    // 20 points reach 0.4 s at 50 points a second.
    QMenu* menu = rightClick(7.3, rulerY);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(actionNames(menu), QStringList{"removeCutAction"});
    EXPECT_EQ(action(menu, "removeCutAction")->text(), "contextMenu.removeCutAt 00:00:07:00");
    action(menu, "removeCutAction")->trigger();
    EXPECT_TRUE(project.cutPoints().empty());
    EXPECT_EQ(undoName(), "undo.removeCut");
    endEvent();
    undo.undo();
    EXPECT_EQ(project.cutPoints(), std::vector<double>{7.0});
    // Too far from the cut and off every subtitle: no menu at all.
    EXPECT_EQ(rightClick(7.5, rulerY), nullptr);
}

TEST_F(LaneCommandsTest, TheCutMenuSplitsTheSubtitleOnTheFrameUnderThePointer) {
    // 4.013 s is 100.3 frames at 25 a second, so the split falls on frame 100, which is 4 s.
    QMenu* menu = rightClick(4.013);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(actionNames(menu), QStringList{"splitBlockAction"});
    EXPECT_EQ(action(menu, "splitBlockAction")->text(), "contextMenu.splitBlockAt 00:00:04:00");
    action(menu, "splitBlockAction")->trigger();
    ASSERT_EQ(project.entries().size(), 3u);
    EXPECT_EQ(firstLines(), (std::vector<std::string>{"Première", "Seconde", "Trois"}));
    // The project leaves its minimum gap around the split.
    EXPECT_NEAR(at(0).timeEnd, 4.0, 0.1);
    EXPECT_NEAR(at(1).timeStart, 4.0, 0.1);
    EXPECT_EQ(undoName(), "undo.splitSubtitle");
    EXPECT_EQ(state.selectedIDs(), (std::set<Platform::Uuid>{at(0).id, at(1).id}));
    endEvent();
    undo.undo();
    EXPECT_EQ(project.entries().size(), 2u);
}

TEST_F(LaneCommandsTest, WhilePlayingTheMenuOffersNoSplit) {
    // 5 points from the pointer at 5.9 s, which also lies inside the 2–6 s subtitle, so both
    // actions apply until playback starts.
    project.setCutPoints({5.8});
    EXPECT_EQ(actionNames(rightClick(5.9)), (QStringList{"removeCutAction", "splitBlockAction"}));
    playing = true;
    refresh();
    EXPECT_EQ(actionNames(rightClick(5.9)), QStringList{"removeCutAction"});
}

// Qt reports the Command key as ControlModifier on macOS. The drag covers 100 points after the
// last subtitle, and the tolerance of 0.02 s is one point.
TEST_F(LaneCommandsTest, CommandDragCreatesASubtitleAndFocusesItsFirstLine) {
    const QPointF from{layout.x(12.0), 100};
    const QPointF to{layout.x(14.0), 100};
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::ControlModifier);
    send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton, Qt::ControlModifier);
    send(QEvent::MouseMove, to, Qt::LeftButton, Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(project.entries().size(), 3u);
    EXPECT_NEAR(at(2).timeStart, 12.0, 0.02);
    EXPECT_NEAR(at(2).timeEnd, 14.0, 0.02);
    EXPECT_EQ(state.selectedIDs(), std::set<Platform::Uuid>{at(2).id});
    EXPECT_EQ(undoName(), "undo.createSubtitle");
    // The selection is checked at once, the focus request only after the scheduler has passed its
    // delay.
    scheduler.advance(TimelineSubtitleCommands::createFocusDelay);
    ASSERT_TRUE(state.subtitleFocusRequest());
    EXPECT_EQ(*state.subtitleFocusRequest(), (WindowState::SubtitleFocusRequest{2, "L1"}));
}

TEST_F(LaneCommandsTest, DrawingAndDraggingTheLoopAreOneUndoStepEach) {
    // Moves in thirds of the way, so 12 to 15 passes 13 and 14; the three moves must still make a
    // single undo step.
    auto drag = [&](double from, double to, Qt::KeyboardModifiers keys) {
        send(QEvent::MouseButtonPress, {layout.x(from), rulerY}, Qt::LeftButton, keys);
        for (int step = 1; step <= 3; ++step)
            send(QEvent::MouseMove, {layout.x(from + (to - from) * step / 3), rulerY}, Qt::LeftButton, keys);
        send(QEvent::MouseButtonRelease, {layout.x(to), rulerY}, Qt::LeftButton, keys);
        endEvent();
    };
    drag(12, 15, Qt::ControlModifier);
    ASSERT_TRUE(project.loopRegion());
    EXPECT_NEAR(project.loopRegion()->end, 15, 0.01);
    EXPECT_TRUE(project.loopEnabled());
    EXPECT_EQ(undoName(), "undo.drawLoop");
    // Starts on the end edge of the loop just drawn and without a modifier, so it moves that edge
    // instead of drawing.
    drag(15, 17, {});
    EXPECT_NEAR(project.loopRegion()->end, 17, 0.01);
    EXPECT_TRUE(project.loopEnabled());
    EXPECT_EQ(undoName(), "undo.editLoop");
    undo.undo();
    EXPECT_NEAR(project.loopRegion()->end, 15, 0.01);
    undo.undo();
    EXPECT_FALSE(project.loopRegion());
    // Two undos empty the stack, so the moves in between added no steps of their own.
    EXPECT_FALSE(canUndo());
}

TEST_F(LaneCommandsTest, DoubleClicksAddACutInTheRulerAndOpenTheLaterOfOverlappingSubtitles) {
    project.modifyEntry(0, [](SubtitleEntry& entry) { entry.timeEnd = 9; });
    for (double y : {rulerY, 26.0}) {
        send(QEvent::MouseButtonDblClick, {layout.x(12.345), y});
        send(QEvent::MouseButtonRelease, {layout.x(12.345), y});
    }
    // 12.345 s is 308.6 frames at 25 a second and goes to the nearest, 309, or 12.36 s. The second
    // double click adds an equal cut rather than being dropped.
    EXPECT_EQ(project.cutPoints(), (std::vector<double>{7.0, 12.36, 12.36}));
    // 8.5 s lies in both 2–9 s and 8–10 s; y 27 is just below the ruler.
    send(QEvent::MouseButtonDblClick, {layout.x(8.5), 27});
    EXPECT_EQ(state.selectedIDs(), std::set<Platform::Uuid>{at(1).id});
    scheduler.advance(TimelineSubtitleCommands::openFocusDelay);
    ASSERT_TRUE(state.subtitleFocusRequest());
    EXPECT_EQ(state.subtitleFocusRequest()->index, 1);
}

// The right click's menu over the lane, in French, for people to look at.
TEST_F(LaneCommandsTest, PictureOfTheCutMenu) {
    QtLocalization french{QLocale("fr_FR")};
    // 12 points from the pointer at 5.96 s, so the cut is within reach. At 25 frames a second 6.2
    // s reads 06:05 and 5.96 s reads 05:24.
    project.setCutPoints({6.2});
    QMenu* menu = rightClick(5.96);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "Supprimer le plan à 00:00:06:05");
    EXPECT_EQ(menu->actions()[1]->text(), "Scinder le sous-titre à 00:00:05:24");
    QImage picture(lane->size(), QImage::Format_ARGB32_Premultiplied);
    lane->render(&picture);
    // A menu is a window of its own, so rendering the lane leaves it out and it has to be drawn in
    // separately.
    const QPixmap menuPicture = menu->grab();
    {
        // The braces end the painter before the picture is saved.
        QPainter painter(&picture);
        painter.drawPixmap(QPointF(layout.x(5.96), blockY - 40), menuPicture);
    }
    const auto path = TestSupport::testOutputDir() / "lane-cut-menu.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string())));
}

} // namespace
} // namespace Shotmark::Testing
