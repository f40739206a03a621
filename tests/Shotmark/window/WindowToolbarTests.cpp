/*
 * Clicks the toolbar's buttons in a shown document window and checks that each click reaches the
 * window, the project and the toolbar's own state. Buttons are found by object name, and since the
 * toolbar refreshes on a later turn of the event loop, the events are processed after a click
 * before its drawn state is read. Cinema mode is followed from the window's toolbar to a second
 * one inside the cinema controls and back. The last test builds a long project over a generated
 * video and saves a picture of the whole window.
 */
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/VideoPanel.h"
#include "Platform/MainQueue.h"
#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/toolbar/FaceButton.h"
#include "Shotmark/toolbar/FaceLabel.h"
#include "Shotmark/toolbar/IssueChips.h"
#include "Shotmark/toolbar/MainToolbar.h"
#include "Shotmark/window/CinemaControls.h"

#include "tests/support/TestMedia.h"

#include <QApplication>
#include <QTest>

namespace Shotmark::Testing {
namespace {

class WindowToolbarTest : public WindowFixture {
protected:
    // The toolbar draws itself again once the event loop turns.
    void settle() { QApplication::processEvents(); }
    // The lookup is not checked, so the name must belong to a button of the window's own toolbar.
    // The cinema copy is out of reach from here.
    void click(const char* name) {
        view->toolbar()->findChild<FaceButton*>(name)->click();
        settle();
    }
    // An item that does not exist counts as not shown. Visibility is relative to the toolbar, so
    // the answer does not depend on the toolbar itself being on screen.
    bool showsItem(const char* name) const {
        const QWidget* item = view->toolbar()->findChild<QWidget*>(name);
        return item != nullptr && item->isVisibleTo(view->toolbar());
    }
    static SubtitleEntry subtitle(double start, double end, std::string line) {
        SubtitleEntry entry;
        entry.timeStart = start;
        entry.timeEnd = end;
        entry.lines = {std::move(line)};
        return entry;
    }
};

TEST_F(WindowToolbarTest, ToolbarStandsAtTheTopAndFollowsTheDocument) {
    ContentView& window = shown();
    ASSERT_NE(window.toolbar(), nullptr);
    EXPECT_TRUE(window.toolbar()->isVisible());
    EXPECT_EQ(window.toolbar()->mapTo(&window, QPoint()).y(), 0);
    // The project starts empty, and the norms group only appears once there is a subtitle, as the
    // click below shows.
    EXPECT_FALSE(showsItem("normsCapsule"));

    click("addSubtitleButton");
    EXPECT_EQ(project->entries().size(), 1u);
    EXPECT_TRUE(showsItem("normsCapsule"));
    EXPECT_EQ(window.toolbar()->state().entryCount, 1);
}

TEST_F(WindowToolbarTest, ViewSwitchesReachTheWindow) {
    project->setEntries({subtitle(0, 1, "Bonjour")}); // an empty project shows the drop zone instead
    ContentView& window = shown();
    click("editModeButton");
    EXPECT_TRUE(window.windowState().editMode());
    EXPECT_TRUE(window.toolbar()->state().window.editMode);
    // The same switch is checked in three places: the window's state, the toolbar's copy of it,
    // and the view state kept by the project.
    EXPECT_EQ(project->viewState()->editMode, true);

    click("hideVideoButton");
    EXPECT_TRUE(window.windowState().videoHidden());
    EXPECT_FALSE(window.videoPanel()->isVisible());
    click("hideVideoButton");
    EXPECT_TRUE(window.videoPanel()->isVisible());

    click("findButton");
    EXPECT_TRUE(window.findReplace().isVisible());
    EXPECT_TRUE(window.toolbar()->state().window.findBarVisible);
}

TEST_F(WindowToolbarTest, NormsOffEmptyTheIssuesAndFreeBurnTurnsThemOff) {
    // The second entry lasts only 0.2 s and has brackets in its text, so validation has issues to
    // report.
    project->setEntries({subtitle(0, 1, "Bonjour"), subtitle(3, 3.2, "Trop [court]")});
    ContentView& window = shown();
    // Validation is run directly, so the issues exist before the toolbar is looked at.
    window.validation().revalidateAll();
    settle();
    IssueChips* chips = window.toolbar()->issueChips();
    EXPECT_TRUE(chips->errors()->isVisibleTo(chips));

    click("normsSwitch");
    EXPECT_FALSE(window.windowState().ataaLock());
    EXPECT_TRUE(window.validation().validationLevels().empty());
    EXPECT_TRUE(chips->allClear()->isVisibleTo(chips));
    EXPECT_FALSE(window.toolbar()->findChild<QWidget*>("nextIssueButton")->isEnabled());

    // The issues must come back from the switch alone, as the test does not validate again.
    click("normsSwitch");
    EXPECT_TRUE(chips->errors()->isVisibleTo(chips));
    // Free burn goes further than the switch: it turns the norms off and also disables their
    // group, so they cannot be switched on again from there.
    project->setIsFreeBurnMode(true);
    settle();
    EXPECT_FALSE(window.windowState().ataaLock());
    EXPECT_FALSE(window.toolbar()->findChild<QWidget*>("normsCapsule")->isEnabled());
}

TEST_F(WindowToolbarTest, CinemaModeMovesTheToolbarIntoTheCinemaControls) {
    // No file is written at this path. A project that names a video is enough for cinema mode to
    // start.
    project->setVideoURL(folder / "absent.mov");
    ContentView& window = shown();
    settle();
    click("cinemaModeButton");
    EXPECT_TRUE(window.videoFocused());
    EXPECT_FALSE(window.toolbar()->isVisible());
    MainToolbar* copy = window.cinemaToolbar();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(window.cinemaControls()->isAncestorOf(copy));
    EXPECT_TRUE(copy->state().window.videoFocused);
    EXPECT_EQ(copy->findChild<QWidget*>("cinemaModeButton")->toolTip(), "toolbar.exitCinemaMode");
    // Clicked through the copy, because click() looks in the window's toolbar, which is hidden at
    // this point.
    copy->findChild<FaceButton*>("cinemaModeButton")->click();
    settle();
    EXPECT_FALSE(window.videoFocused());
    EXPECT_TRUE(window.toolbar()->isVisible());
}

// The whole window as a French user sees it, with a video, a few hundred subtitles and issues.
TEST_F(WindowToolbarTest, PictureOfTheWindowWithItsToolbar) {
    Platform::MainQueue::markMainThread();
    // Work posted to the main queue is handed to Qt's event loop, so it runs on the main thread at
    // a later turn and not inside the call that posted it.
    Platform::MainQueue::setDispatcher([](std::function<void()> work) {
        QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
    });
    TestMedia::MediaSpec spec;
    spec.video = TestMedia::VideoSpec{};
    spec.video->width = 640;
    spec.video->height = 360;
    spec.video->frameCount = 250;
    // The picture changes at frame 125 of 250, half way through the clip.
    spec.video->shots = {{0, {20, 40, 110}, 0}, {125, {90, 30, 30}, 0}};
    TestMedia::writeMedia(folder / "bobine 1.mp4", spec);
    const QtLocalization french{QLocale("fr_FR")};
    std::vector<SubtitleEntry> entries;
    // Entry i starts at 1 + 3i seconds, so the last, i = 299, starts at 898. Most last 2 s;
    // entries 3, 32, 61 and so on last 0.3 s, and entries 2, 19, 36 and so on have brackets, which
    // spreads issues over the whole list.
    for (int i = 0; i < 300; ++i)
        entries.push_back(
            subtitle(1 + i * 3.0, 1 + i * 3.0 + (i % 29 == 3 ? 0.3 : 2.0),
                     i % 17 == 2 ? "Réplique [" + std::to_string(i) + "]" : "Réplique " + std::to_string(i)));
    project->setEntries(entries);
    project->renumber();
    project->setVideoURL(folder / "bobine 1.mp4");
    ContentView& window = shown();
    window.resize(1440, 860);
    window.playerVM().setVideoURL(folder / "bobine 1.mp4");
    // The video is opened in the background, and a duration above 0 shows that it has been read.
    // The wait gives up after 30 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.playerVM().duration() > 0; }, 30000));
    window.validation().revalidateAll();
    // Entry 3 is one of the short ones, from 10 to 10.3 s, so the picture shows a selected
    // subtitle with an issue.
    window.windowState().setSelectedIDs({project->entries()[3].id});
    window.windowState().setTimeOffset(-0.5);
    QTest::qWait(300);
    const auto file = TestSupport::testOutputDir() / "window-with-toolbar.png";
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(window.grab().save(QString::fromStdString(file.string())));
    // The window goes before the dispatcher is cleared, so work it posts while closing still has
    // somewhere to run.
    view.reset();
    Platform::MainQueue::setDispatcher({});
}

} // namespace
} // namespace Shotmark::Testing
