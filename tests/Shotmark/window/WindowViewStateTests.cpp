// What a document window keeps across a save and a reopening, where it opens on the screen, and the
// transport's jumps.
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/window/TransportBar.h"
#include "Shotmark/window/WindowSizeTracker.h"
#include "Shotmark/window/WindowTimeline.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace Shotmark::Testing {
namespace {

class WindowViewStateTest : public WindowFixture {
protected:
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
        for (int round = 0; round < 4; ++round)
            QApplication::processEvents();
    }

    // The project as a save writes it and an open reads it back.
    static std::shared_ptr<SubtitleProject> savedAndReopened(const SubtitleProject& saved) {
        auto bytes = saved.makeProjectFile();
        EXPECT_TRUE(bytes.ok());
        auto reopened = SubtitleProject::readProjectFile(bytes.value());
        EXPECT_TRUE(reopened.ok());
        return std::shared_ptr<SubtitleProject>(std::move(reopened.value()));
    }

    // Every field, by name, as a text ("none" when absent).
    static std::map<std::string, std::string> fieldsOf(const ViewStateData& state) {
        std::map<std::string, std::string> fields;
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
    const ViewStateData saved = *project->viewState();
    EXPECT_EQ(saved.snapEnabled, true);
    EXPECT_EQ(saved.snapMode, 0);
    EXPECT_EQ(saved.cascadeMode, true);
    EXPECT_EQ(saved.ataaLock, false);
    EXPECT_EQ(saved.zoomLevel, 1.5);

    const auto reopened = savedAndReopened(*project);
    ASSERT_TRUE(reopened->viewState());
    EXPECT_EQ(fieldsOf(*reopened->viewState()), fieldsOf(saved)) << "the file keeps every field";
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
    EXPECT_FALSE(second.windowState().ataaLock());
    EXPECT_TRUE(second.windowState().editMode());
    EXPECT_DOUBLE_EQ(second.timeline().view()->layout().zoomLevel(), 1.5);
    // Opening is no edit: what the reopened window captures is what was saved.
    ASSERT_TRUE(reopened->viewState());
    EXPECT_EQ(fieldsOf(*reopened->viewState()), fieldsOf(saved));
}

TEST_F(WindowViewStateTest, ARestoredWindowFitsTheScreenWithItsTitleOnIt) {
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
    EXPECT_LE(view.width(), std::max(room.width(), ContentView::minimumWidth));
}

TEST_F(WindowViewStateTest, AFrameIsMovedOntoTheScreenAsLittleAsItCan) {
    const QRect room(0, 30, 1600, 970);
    const struct {
        QRect frame;
        QPoint placed;
    } cases[] = {
        {QRect(100, 200, 800, 600), QPoint(100, 200)},   // inside: stays
        {QRect(-160, -85, 1920, 1170), QPoint(0, 30)},   // larger than the room: its corner on it
        {QRect(1200, 700, 800, 600), QPoint(800, 400)},  // past the bottom right: pulled back
        {QRect(-50, 10, 800, 600), QPoint(0, 30)},       // above and left of the room
    };
    for (const auto& each : cases)
        EXPECT_EQ(WindowSizeTracker::placedWithin(each.frame, room), each.placed) << each.frame.x();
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
        const auto token = view.windowState().timelineScrollRequest().token;
        QTest::mouseClick(rewind, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(player.currentTime(), each.to) << each.from;
        EXPECT_NE(view.windowState().timelineScrollRequest().token, token) << each.from;
        EXPECT_DOUBLE_EQ(view.windowState().timelineScrollRequest().time, each.to) << each.from;
    }
}

} // namespace
} // namespace Shotmark::Testing
