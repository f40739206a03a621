// What a document window keeps across a save and a reopening, where it opens on the screen, and the
// transport's jumps.
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/DetachedVideoView.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/VideoPanel.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineLayoutState.h"
#include "Shotmark/window/DocumentWindow.h"
#include "Shotmark/window/TransportBar.h"
#include "Shotmark/window/WindowTimeline.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace Shotmark::Testing {
namespace {

class WindowViewStateTest : public WindowFixture {
protected:
    // Fills the project before a window exists. The 30 subtitles start every 2 s and last 1.5 s,
    // so the last runs from 58 to 59.5.
    WindowViewStateTest() {
        std::vector<SubtitleEntry> entries;
        for (int i = 0; i < 30; ++i) {
            SubtitleEntry entry;
            entry.timeStart = 2.0 * i;
            entry.timeEnd = entry.timeStart + 1.5;
            entry.lines = {"Ligne " + std::to_string(i)};
            entries.push_back(entry);
        }
        project->setEntries(std::move(entries));
        project->renumber();
    }

    static void settle() {
        // Handling an event can post others, such as a layout after a resize, so several rounds
        // are run to let those follow.
        for (int round = 0; round < 4; ++round)
            QApplication::processEvents();
    }

    // Every field, by name, as a text ("none" when absent).
    static std::map<std::string, std::string> fieldsOf(const ViewStateData& state) {
        std::map<std::string, std::string> fields;
        // The fields come from the type's own visitor, so they are not listed here, and comparing
        // two maps names the field that differs.
        ViewStateData::visitFields(state, [&](const char* key, const auto& field) {
            fields[key] = field ? nlohmann::json(*field).dump() : "none";
        });
        return fields;
    }
};

TEST_F(WindowViewStateTest, TheViewStateComesBackWhenTheProjectIsReopened) {
    ContentView& first = shown();
    first.resize(1200, 800);
    settle();
    TimelineDragState& drag = first.timeline().dragState();
    drag.setSnapEnabled(true);
    drag.setSnapMode(TimelineDragState::SnapMode::snapIn);
    drag.setCascadeMode(true);
    drag.setAtaaLock(false);
    first.windowState().setEditMode(true);
    first.timeline().view()->layout().setZoomLevel(1.5);
    ASSERT_TRUE(project->viewState());
    // A copy, since the project's view state is captured again as the window changes.
    const ViewStateData saved = *project->viewState();
    EXPECT_EQ(saved.snapEnabled, true);
    // The mode is stored as a number, and snapIn is 0.
    EXPECT_EQ(saved.snapMode, 0);
    EXPECT_EQ(saved.cascadeMode, true);
    EXPECT_EQ(saved.ataaLock, false);
    EXPECT_EQ(saved.zoomLevel, 1.5);

    const auto reopened = savedAndReopened(*project);
    ASSERT_TRUE(reopened->viewState());
    EXPECT_EQ(fieldsOf(*reopened->viewState()), fieldsOf(saved)) << "the file keeps every field";
    // Built on the reopened project with an undo manager of its own, while the first window still
    // stands on the original project.
    ContentView second(reopened, std::nullopt, std::make_shared<Platform::UndoManager>(scheduler), ai,
                       scheduler, clock);
    second.resize(1200, 800);
    second.show();
    settle();
    const TimelineDragState& restored = second.timeline().dragState();
    EXPECT_TRUE(restored.snapEnabled());
    EXPECT_EQ(restored.snapMode(), TimelineDragState::SnapMode::snapIn);
    EXPECT_TRUE(restored.cascadeMode());
    EXPECT_FALSE(restored.ataaLock());
    // The lock is held both by the timeline's drag state and by the window's state, so both are
    // checked.
    EXPECT_FALSE(second.windowState().ataaLock());
    EXPECT_TRUE(second.windowState().editMode());
    EXPECT_DOUBLE_EQ(second.timeline().view()->layout().zoomLevel(), 1.5);
    // Opening is no edit: what the reopened window captures is what was saved.
    ASSERT_TRUE(reopened->viewState());
    EXPECT_EQ(fieldsOf(*reopened->viewState()), fieldsOf(saved));
}

// Saved with the video in its own window, a project opens with that window again, in its place; the
// window's other saved settings are put back first without recording it closed.
TEST_F(WindowViewStateTest, TheVideoWindowComesBackWithTheProjectAndOpeningChangesNothingSaved) {
    ContentView& first = shown();
    first.resize(1200, 800);
    first.windowState().setEditMode(true);
    first.timeline().view()->layout().setZoomLevel(1.5);
    first.appActions().toggleDetachedVideo();
    ASSERT_TRUE(first.detachedVideo().isDetached());
    first.detachedVideo().window()->setGeometry(140, 90, 520, 330);
    settle();
    // The place is read back after the events have run instead of taken from the numbers asked
    // for, as the window system may move the window or add a frame.
    const QRect place = first.detachedVideo().windowFrame().value();
    ASSERT_TRUE(project->viewState());
    const ViewStateData saved = *project->viewState();
    EXPECT_EQ(saved.detachedVideoVisible, true);
    EXPECT_EQ(saved.detachedVideoX, place.x());
    EXPECT_EQ(saved.detachedVideoWidth, place.width());
    // The file's content is taken while the first window is open, to be compared at the end with
    // what the reopened project would write.
    const auto file = project->makeProjectFile();
    ASSERT_TRUE(file.ok());
    // The window closes before the project is saved and reopened, so this also checks that closing
    // it does not record the video window as closed.
    view.reset();

    const auto reopened = savedAndReopened(*project);
    ContentView second(reopened, std::nullopt, std::make_shared<Platform::UndoManager>(scheduler), ai,
                       scheduler, clock);
    second.resize(1200, 800);
    second.show();
    settle();
    ASSERT_TRUE(second.detachedVideo().isDetached());
    EXPECT_EQ(second.detachedVideo().windowFrame(), place);
    EXPECT_FALSE(second.videoPanel()->isVisible()) << "the list alone in the main window";
    EXPECT_TRUE(second.windowState().editMode());
    ASSERT_TRUE(reopened->viewState());
    EXPECT_EQ(fieldsOf(*reopened->viewState()), fieldsOf(saved));
    const auto again = reopened->makeProjectFile();
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value(), file.value()) << "the file a save writes now is the one that was opened";
}

// A stored zoom the project's duration does not allow, from a file written elsewhere or by hand: the
// window opens between its narrowest and widest span, at the playhead.
TEST_F(WindowViewStateTest, AStoredZoomOutOfRangeOpensWithinIt) {
    struct Case {
        const char* name;
        double lastStart, storedZoom;
    };
    // Each case breaks one limit. A zoom of 1000 on about 59.5 s asks for a tiny fraction of a
    // second, and a zoom of 2 on about 140,000 s asks for far more than 60 s.
    for (const Case& c : {Case{"narrower than 8 s", 58, 1000}, Case{"wider than 60 s", 140000, 2}}) {
        SCOPED_TRACE(c.name);
        setSubtitlesAt({0, c.lastStart}, 1.5, {"Ligne"});
        ViewStateData state;
        state.zoomLevel = c.storedZoom;
        project->setViewState(state);
        ContentView& window = shown();
        window.resize(1200, 800);
        settle();
        const auto& layout = window.timeline().view()->layout();
        // The visible span is the width in pixels over the pixels per second: 1200 pixels at 20
        // per second show 60 s.
        const double span = layout.viewWidth() / layout.pixelsPerSecond();
        EXPECT_GE(span, TimelineLayoutState::narrowestSpan - 1e-9);
        EXPECT_LE(span, TimelineLayoutState::widestSpan + 1e-9);
        EXPECT_NEAR(layout.scrollOffset(), 0, 1e-6) << "the playhead at 0 is in view";
    }
}

TEST_F(WindowViewStateTest, ARestoredWindowFitsTheScreenWithItsTitleOnIt) {
    // The available area leaves out what the desktop keeps for itself, such as a panel or a menu
    // bar.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    ViewStateData state;
    state.windowWidth = 5000;
    state.windowHeight = 4000;
    project->setViewState(state);
    ContentView& view = shown();
    settle();
    const QRect frame = view.frameGeometry();
    EXPECT_GE(frame.top(), room.top());
    EXPECT_GE(frame.left(), room.left());
    EXPECT_LE(frame.height(), room.height());
    // The minimum width wins on a narrower screen, so the window may then be wider than the free
    // area; anywhere else it must fit.
    EXPECT_LE(view.width(), std::max(room.width(), ContentView::minimumWidth));
}

// A window manager maps a window at the size and place it is shown with, and may override what is
// asked for after: the saved size is given before the first show.
TEST_F(WindowViewStateTest, TheSavedSizeIsTheOneTheWindowIsShownWithAndItsFrameIsOnTheScreen) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // 20 pixels above the minimum height, so a window that merely fell back to its minimum size
    // would not pass.
    const QSize saved(ContentView::minimumWidth, ContentView::minimumHeight + 20);
    ViewStateData state;
    state.windowWidth = saved.width();
    state.windowHeight = saved.height();
    project->setViewState(state);
    DocumentWindow window(&made());
    // Gives up the fixture's ownership without destroying the content. With two owners it would be
    // deleted twice.
    view.release(); // the window owns its content
    // The menu bar is filled before the window is shown, so its height must be added around the
    // content and not taken from the saved size.
    window.menuBar()->addMenu(QStringLiteral("menu.file"));
    window.show();
    // Checked straight after show() and again once the events have run, so neither the first size
    // nor a later layout may differ from the saved one.
    EXPECT_EQ(window.content().size(), saved);
    settle();
    EXPECT_EQ(window.content().size(), saved);
    const QRect frame = window.frameGeometry();
    EXPECT_GE(frame.top(), room.top());
    EXPECT_GE(frame.left(), room.left());
    EXPECT_LE(frame.bottom(), room.bottom());
}

TEST_F(WindowViewStateTest, OnAShortScreenANewWindowShrinksToItsFreeArea) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The case only arises where the default height does not fit; on a taller screen there is
    // nothing to shrink, so the test is skipped.
    if (room.height() >= DocumentWindow::defaultHeight) GTEST_SKIP() << "run on the short screen";
    DocumentWindow window(&made());
    view.release();
    window.show();
    settle();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(room.contains(frame)) << frame.top() << " " << frame.height();
    // The frame, title bar included, fills the free height exactly, while the width stays at its
    // default.
    EXPECT_EQ(frame.height(), room.height());
    EXPECT_EQ(window.width(), DocumentWindow::defaultWidth);
}

TEST_F(WindowViewStateTest, TheFiveSecondJumpsStayWithinTheTimeAndShowItInTheTimeline) {
    ContentView& view = shown();
    auto& player = view.playerVM();
    const auto rewind = view.transportBar()->button(QStringLiteral("rewindButton"));
    ASSERT_NE(rewind, nullptr);
    const struct {
        double from;
        double to;
    } cases[] = {{7, 2}, {3, 0}};
    for (const auto& each : cases) {
        player.seek(each.from);
        // The token is noted before the click, as it changes with each scroll request. Comparing
        // it shows that the click made a new one, which the time alone could not prove if an
        // earlier request had asked for the same time.
        const auto token = view.windowState().timelineScrollRequest().token;
        QTest::mouseClick(rewind, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(player.currentTime(), each.to) << each.from;
        EXPECT_NE(view.windowState().timelineScrollRequest().token, token) << each.from;
        EXPECT_DOUBLE_EQ(view.windowState().timelineScrollRequest().time, each.to) << each.from;
    }
}

} // namespace
} // namespace Shotmark::Testing
