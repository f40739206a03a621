/*
 * Drives the welcome window through its coordinator, over a real store of recent projects in a
 * temporary folder. The tests record projects, tell the coordinator that the list changed and show
 * the panel, then send keys and clicks to the view and its rows. Opened projects and requests for
 * a new one are recorded by the actions set on the coordinator. Further tests follow the panel's
 * life, from reuse and rebuilding to dismissal by Escape or by a document window, and the wording
 * of a project's age in several languages.
 */
#include "Shotmark/project/RecentProject.h"
#include "Shotmark/project/RecentProjectRowView.h"
#include "Shotmark/project/RecentProjectStore.h"
#include "Shotmark/project/WelcomeCoordinator.h"
#include "Shotmark/project/WelcomeView.h"

#include "tests/support/TempDir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using Shotmark::RecentProjectStore;
using Shotmark::WelcomeCoordinator;
using Shotmark::WelcomeView;

namespace {

class WelcomeViewTest : public ::testing::Test {
protected:
    // Built from the top down: the defaults file lies in the folder, the store reads the defaults,
    // and the coordinator reads the store.
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    RecentProjectStore store{defaults};
    WelcomeCoordinator coordinator{store};
    std::vector<std::filesystem::path> opened;
    int newProjects = 0;

    void SetUp() override {
        // The actions are given by position: the first asks for a new project and the second opens
        // one. The others stay empty.
        coordinator.setActions(
            {[this] { ++newProjects; }, [this](const auto& path) { opened.push_back(path); }, {}, {}, {}, {}});
    }

    void recordProjects(std::initializer_list<const char*> names) {
        // Recorded in reverse so that the list reads in the given order.
        std::vector<const char*> ordered(names);
        for (auto name = ordered.rbegin(); name != ordered.rend(); ++name)
            store.record(folder.write(std::string(*name) + ".shotmark", "{}"));
        // The projects went straight into the store, so the coordinator has to be told before the
        // view can show them.
        coordinator.noteRecentProjectsChanged();
    }
    // Looked up on each call, because a rebuilt panel brings a new view. It needs a panel: after
    // Escape there is none until the next showPanel.
    WelcomeView* view() const { return coordinator.panel()->findChild<WelcomeView*>(); }
    std::string selectedName() const {
        for (auto* row : view()->rows())
            if (row->isSelected()) return row->project().name;
        return "<none>";
    }
    // Sends the key straight to the view, so the window needs no focus. The result tells whether
    // the key was taken; Qt offers an ignored key to the parent widgets too. The event lives on
    // the stack, so it can still be read when the key closes the panel.
    bool press(Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view(), &event);
        return event.isAccepted();
    }
};

TEST_F(WelcomeViewTest, FilmStripOfTheWindowWidthHasThirtyOneHoles) {
    EXPECT_EQ(WelcomeView::filmStripHoleCount(800), 31);
}

TEST_F(WelcomeViewTest, EmptyListShowsTheEmptyStateAndLetsArrowsPass) {
    coordinator.showPanel();
    // Page 0 is the one for an empty list.
    EXPECT_EQ(view()->findChild<QStackedWidget*>()->currentIndex(), 0);
    EXPECT_FALSE(view()->findChild<QPushButton*>("clearRecent")->isVisibleTo(view()));
    EXPECT_FALSE(press(Qt::Key_Down));
    // Return is taken even without a project to open, unlike the arrows.
    EXPECT_TRUE(press(Qt::Key_Return));
    EXPECT_TRUE(opened.empty());
}

TEST_F(WelcomeViewTest, ArrowsMoveTheSelectionAndStopAtTheEnds) {
    recordProjects({"one", "two", "three"});
    coordinator.showPanel();
    // With nothing selected, Down begins at the first row.
    EXPECT_TRUE(press(Qt::Key_Down));
    EXPECT_EQ(selectedName(), "one");
    EXPECT_TRUE(press(Qt::Key_Up));
    EXPECT_EQ(selectedName(), "one");
    // From "one" the three presses reach "two", then "three", and the last one stays there instead
    // of wrapping round.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(selectedName(), "three");

    // Clearing drops the selection as well, which the next check needs: with nothing selected, Up
    // begins at the last row.
    view()->clearRecent();
    recordProjects({"one", "two", "three"});
    EXPECT_TRUE(press(Qt::Key_Up));
    EXPECT_EQ(selectedName(), "three");
}

TEST_F(WelcomeViewTest, ReturnOpensTheSelectedProjectAndDoubleClickOpensARow) {
    recordProjects({"alpha", "beta"});
    coordinator.showPanel();
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].stem(), "alpha");

    // Opens the row that was clicked, not the selected one, and moves the selection to it.
    QTest::mouseDClick(view()->rows()[1], Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].stem(), "beta");
    EXPECT_EQ(selectedName(), "beta");
}

TEST_F(WelcomeViewTest, MissingProjectCannotBeOpenedAndSaysSo) {
    recordProjects({"gone"});
    std::filesystem::remove(folder / "gone.shotmark");
    // The file was removed behind the coordinator's back, so the list is read again for the row to
    // show it as missing.
    coordinator.noteRecentProjectsChanged();
    coordinator.showPanel();
    auto* row = view()->rows().at(0);
    EXPECT_TRUE(row->detailText().endsWith(QStringLiteral("  •  welcome.notFound")));
    QTest::mouseDClick(row, Qt::LeftButton);
    EXPECT_TRUE(opened.empty());
}

// A session without LANG runs under the C locale; the window then speaks English, and so does the age.
TEST_F(WelcomeViewTest, TheAgeOfAProjectReadsAsPlainWordsInTheWindowsLanguage) {
    struct Unit {
        double seconds;
        const char* english;
        const char* englishPlural;
        const char* french;
        const char* frenchPlural;
    };
    // The rows take a week as 7 days, a month as 30 and a year as 365. The French for month is the
    // same in the plural.
    const Unit units[] = {
        {60, "minute", "minutes", "minute", "minutes"}, {3600, "hour", "hours", "heure", "heures"},
        {86400, "day", "days", "jour", "jours"},        {7 * 86400, "week", "weeks", "semaine", "semaines"},
        {30 * 86400, "month", "months", "mois", "mois"}, {365 * 86400, "year", "years", "an", "ans"},
    };
    // A default QLocale takes the current default, so this keeps it for the end of the test.
    const QLocale before;
    for (const char* localeName : {"C", "en_US", "en_GB", "fr_FR"}) {
        // The default applies to locales made from now on, so it is set before the row is built.
        QLocale::setDefault(QLocale(QString::fromLatin1(localeName)));
        const bool french = std::string(localeName) == "fr_FR";
        for (const Unit& unit : units) {
            for (const int count : {1, 2}) {
                SCOPED_TRACE(std::string(localeName) + " " + std::to_string(count) + " " + unit.english);
                Shotmark::RecentProject project{.name = "age", .directory = "~/films", .exists = true};
                // Half a minute over, so that a slow machine cannot make it the unit below.
                project.date = Platform::Date{Platform::Date::now().secondsSinceReferenceDate -
                                              count * unit.seconds - 30};
                // The extra 30 seconds do not reach the next count either: two minutes become 150
                // seconds and still read as "2 minutes ago".
                const Shotmark::RecentProjectRowView row(project);
                const std::string word = count == 1 ? (french ? unit.french : unit.english)
                                                    : (french ? unit.frenchPlural : unit.englishPlural);
                const std::string age = french ? "il y a " + std::to_string(count) + " " + word
                                               : std::to_string(count) + " " + word + " ago";
                EXPECT_EQ(row.detailText().toStdString(), "~/films  \u2022  " + age);
            }
        }
    }
    // The default locale belongs to the whole process and would carry over to later tests. The
    // checks above use EXPECT, which does not leave the loop, so this line is reached even when
    // one fails.
    QLocale::setDefault(before);
}

TEST_F(WelcomeViewTest, RemovingTheSelectedRowClearsTheSelection) {
    recordProjects({"keep", "drop"});
    coordinator.showPanel();
    press(Qt::Key_Down);
    // Removing another row leaves the selection on "keep", which then moves up to index 0 or stays
    // there as the only row.
    view()->removeRow(view()->rows()[1]->project());
    EXPECT_EQ(selectedName(), "keep");
    view()->removeRow(view()->rows()[0]->project());
    EXPECT_FALSE(view()->selectedID().has_value());
    EXPECT_EQ(view()->findChild<QStackedWidget*>()->currentIndex(), 0);
}

TEST_F(WelcomeViewTest, ClearButtonEmptiesTheListAtOnce) {
    recordProjects({"a", "b"});
    coordinator.showPanel();
    // The version is compared with its earlier value, so that the changes made while recording do
    // not matter; the click must add exactly one.
    const auto versionBefore = coordinator.recentProjectsVersion();
    view()->findChild<QPushButton*>("clearRecent")->click();
    EXPECT_TRUE(store.load().empty());
    EXPECT_TRUE(view()->rows().empty());
    EXPECT_EQ(coordinator.recentProjectsVersion(), versionBefore + 1);
}

TEST_F(WelcomeViewTest, NewProjectButtonAsksTheDocumentMachinery) {
    coordinator.showPanel();
    view()->findChild<QAbstractButton*>("newProject")->click();
    EXPECT_EQ(newProjects, 1);
}

TEST_F(WelcomeViewTest, ShowPanelReusesAVisiblePanelAndRebuildsAClosedOne) {
    coordinator.showPanel();
    QMainWindow* first = coordinator.panel();
    coordinator.showPanel();
    EXPECT_EQ(coordinator.panel(), first);

    // Closing the window leaves the coordinator's pointer in place; the next showPanel sees that
    // the panel is no longer visible and makes another.
    first->close();
    EXPECT_EQ(coordinator.panel(), first);
    coordinator.showPanel();
    // Only the addresses are compared, as the old window may be gone by now.
    EXPECT_NE(coordinator.panel(), first);
    EXPECT_TRUE(coordinator.isPanelVisible());
}

TEST_F(WelcomeViewTest, EscapeDismissesAndTheNextPanelStartsWithoutSelection) {
    recordProjects({"a"});
    coordinator.showPanel();
    press(Qt::Key_Down);
    int closed = 0;
    QObject::connect(&coordinator, &WelcomeCoordinator::panelClosed, [&] { ++closed; });
    press(Qt::Key_Escape);
    // Unlike closing the window, Escape makes the coordinator forget the panel at once, and it
    // tells so exactly once.
    EXPECT_EQ(coordinator.panel(), nullptr);
    EXPECT_EQ(closed, 1);
    coordinator.showPanel();
    EXPECT_FALSE(view()->selectedID().has_value());
}

// The settings window opened from the welcome window stands beside it; a document takes its place.
TEST_F(WelcomeViewTest, OnlyADocumentWindowTakingTheFocusDismissesThePanel) {
    QMainWindow settings;
    QMainWindow document;
    WelcomeCoordinator::Actions actions;
    // The handle is asked for on each call, as a window has none until it is created natively,
    // which showing it does.
    actions.isDocumentWindow = [&](const QWindow& window) { return &window == document.windowHandle(); };
    // Replaces the actions from SetUp; here only the question about document windows is answered.
    coordinator.setActions(actions);
    coordinator.showPanel();
    // The settings window goes first, since the panel has to outlast it before the document can
    // dismiss it.
    for (QMainWindow* window : {&settings, &document}) {
        window->show();
        window->activateWindow();
        // Without a window system that hands out focus there is nothing to observe, so the test is
        // skipped instead of failing.
        if (!QTest::qWaitForWindowActive(window)) GTEST_SKIP() << "platform gives no focus";
        // Lets the coordinator react to the change of focus before the panel is looked at.
        QApplication::processEvents();
        EXPECT_EQ(coordinator.isPanelVisible(), window == &settings);
    }
}

TEST_F(WelcomeViewTest, MigrationRunsOncePerProcessAndCountsAsAChange) {
    coordinator.migrateRecentProjectsIfNeeded({folder.write("old.shotmark", "{}")});
    EXPECT_EQ(coordinator.recentProjectsVersion(), 1);
    // The second call leaves both the version and the imported project as they were.
    coordinator.migrateRecentProjectsIfNeeded({});
    EXPECT_EQ(coordinator.recentProjectsVersion(), 1);
    EXPECT_EQ(store.load().size(), 1u);
}

} // namespace
