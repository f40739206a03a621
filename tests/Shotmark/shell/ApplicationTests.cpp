/*
 * Drives the application delegate, the document controller, the welcome window and the settings
 * window together through launch, editing, saving, closing and quitting, and checks what the user
 * would then see. The fixture plays the user: a test puts replies in answers and saveLocation
 * before the action that asks for them, and afterwards reads counters such as questionsAsked and
 * terminations. Timed work moves only when a test calls advance, and settle comes between an
 * action and the checks that depend on it. LaunchTest begins before the launch so that each test
 * picks its arguments; DocumentTest and the fixtures built on it begin after it, with the welcome
 * window up.
 */
#include "ApplicationFixture.h"

#include "Shotmark/commands/StartingFolderChooser.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/project/RecentProjectRowView.h"
#include "Shotmark/project/WelcomeView.h"
#include "Shotmark/shell/FocusedAppActions.h"
#include "Shotmark/shell/MenuBarBuilder.h"
#include "Shotmark/window/AppNoteToast.h"

#include "Platform/MainQueue.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace ShellTesting {

namespace {

using Shotmark::AppDelegate;
using SaveChoice = DocumentController::SaveChoice;

// Gives the text exactly as the actions hold it, in menu bar order, so expected titles need the
// mnemonic ampersand, as in "&menu.file".
QStringList menuTitles(QMainWindow& window) {
    QStringList titles;
    for (QAction* menu : window.menuBar()->actions())
        titles << menu->text();
    return titles;
}

// Matches the object name, not the visible text, and searches every level below the menu bar. A
// disabled item still counts as present.
bool hasItem(QMainWindow& window, const char* name) {
    return window.menuBar()->findChild<QAction*>(name) != nullptr;
}

class LaunchTest : public ApplicationFixture {};

TEST_F(LaunchTest, WithoutArgumentsTheWelcomeWindowComesAfterTheSettleDelay) {
    delegate.applicationDidFinishLaunching({});
    // The two steps bracket the delay of 0.3 seconds: at 0.29 the panel has not even been created,
    // and 0.01 later it must be visible.
    advance(0.29);
    EXPECT_EQ(welcome.panel(), nullptr);
    advance(0.01);
    ASSERT_TRUE(welcome.isPanelVisible());
    EXPECT_TRUE(documents.windows().empty());
    EXPECT_EQ(menuTitles(*welcome.panel()),
              (QStringList{"&menu.file", "&menu.edit", "&menu.view", "&menu.tools", "&menu.help"}));
    // The welcome window shows the same five menu titles as a document window, so only a look at
    // the items shows that Save is absent.
    EXPECT_FALSE(hasItem(*welcome.panel(), "menu.save"));
}

TEST_F(LaunchTest, AProjectArgumentOpensItAndNoWelcomeWindow) {
    const auto project = savedProject("film.shotmark", "Bonjour");
    // Starts with the welcome window hidden, so the last check can only see one that the launch
    // brought up.
    welcome.dismiss();
    delegate.applicationDidFinishLaunching({QString::fromStdString(project.string())});
    // Goes past the moment at which the welcome window would have come; checking earlier would
    // prove nothing about its absence.
    advance(0.3);
    ASSERT_EQ(documents.windows().size(), 1u);
    EXPECT_EQ(documents.windows()[0]->windowTitle(), QStringLiteral("Shotmark — film"));
    EXPECT_FALSE(welcome.isPanelVisible());
}

TEST_F(LaunchTest, UnreadableProjectIsReportedAndOpensNothing) {
    const auto broken = folder.write("broken.shotmark", "not a project");
    delegate.applicationDidFinishLaunching({QString::fromStdString(broken.string())});
    // The failed project leaves no document window, so the end of the delay brings the welcome
    // window as in a launch without arguments.
    advance(0.3);
    ASSERT_EQ(openFailures.size(), 1u);
    EXPECT_EQ(openFailures[0].key, "error.corruptFile");
    EXPECT_TRUE(documents.windows().empty());
    EXPECT_TRUE(welcome.isPanelVisible());
}

TEST_F(LaunchTest, NeverSavedDocumentsAreClosedAtSettleOnlyWithoutEdits) {
    delegate.applicationDidFinishLaunching({});
    // Both documents are made before the delay runs out. Neither has a file, so the subtitle added
    // to the second is the only difference that decides which one stays.
    auto* untouched = documents.newDocument();
    auto* edited = documents.newDocument();
    addSubtitle(*edited, 2.0, "Gardé");
    settle();
    advance(0.3);
    const auto windows = documents.windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0], edited);
    EXPECT_NE(windows[0], untouched);
    // The untouched window goes without a question, and the edited one is kept rather than asked
    // about.
    EXPECT_EQ(questionsAsked, 0);
}

class DocumentTest : public ApplicationFixture {
protected:
    // Runs the launch delay out before the test body starts. Otherwise a new, unedited document
    // made by a test could be closed when the delay ends, and the welcome window would not be up
    // yet.
    void SetUp() override {
        ApplicationFixture::SetUp();
        delegate.applicationDidFinishLaunching({});
        advance(0.3);
    }
};

TEST_F(DocumentTest, NewEditSaveCloseAndReopenFromTheRecentListGiveTheSameProject) {
    auto* window = documents.newDocument();
    settle();
    EXPECT_FALSE(welcome.isPanelVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Shotmark"));
    EXPECT_EQ(window->size(), QSize(1280, 800));
    addSubtitle(*window, 1.0, "Première ligne");
    addSubtitle(*window, 4.0, "Seconde ligne");
    settle();
    // Taken before the save, to be compared with what the reopened file gives once this window is
    // gone.
    const auto entries = window->content().project().entries();
    EXPECT_TRUE(documents.isEdited(*window));

    // The name has a dot of its own. The project extension must be added after ".v2", not put in
    // its place, and the window title then drops only that last extension.
    saveLocation = folder / "Mon projet.v2";
    ASSERT_TRUE(documents.save(*window));
    const auto saved = folder / "Mon projet.v2.shotmark";
    EXPECT_EQ(window->content().fileURL(), saved);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Shotmark — Mon projet.v2"));
    EXPECT_FALSE(documents.isEdited(*window));

    window->close();
    settle();
    // The save left nothing unsaved, so the close needs no answer; a question here would mean the
    // edited state outlived the save.
    EXPECT_EQ(questionsAsked, 0);
    EXPECT_TRUE(documents.windows().empty());
    ASSERT_TRUE(welcome.isPanelVisible());

    const auto rows = welcome.recentProjects();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].path, saved);
    welcome.openRecent(rows[0]);
    settle();
    ASSERT_EQ(documents.windows().size(), 1u);
    EXPECT_EQ(documents.windows()[0]->content().project().entries(), entries);
    EXPECT_FALSE(welcome.isPanelVisible());
}

TEST_F(DocumentTest, ASavedProjectKeepsTheApplicationsStyle) {
    auto& styles = Shotmark::SubtitleStyleStore::shared();
    auto style = styles.style();
    style.fontSize = 57;
    // The style must be set before the project is written, because the file is expected to carry
    // the style in force at that time.
    styles.setStyle(style);
    const auto project = savedProject("styled.shotmark", "x");
    EXPECT_EQ(Shotmark::SubtitleProject::open(project).value()->subtitleStyle(), style);
}

TEST_F(DocumentTest, OpeningAnOpenProjectAgainBringsItsWindowForward) {
    const auto project = savedProject("once.shotmark", "x");
    auto* first = documents.openDocument(project);
    // Spells the same path differently: "sub/.." cancels out. A comparison of the bare strings
    // would miss this and open a second window on one file.
    auto* second = documents.openDocument(folder / "sub" / ".." / "once.shotmark");
    EXPECT_EQ(first, second);
    EXPECT_EQ(documents.windows().size(), 1u);
}

// One reply to the question about unsaved changes. closes is both the expected result of close()
// and whether the window goes; saved tells whether the new subtitle reaches the disk.
struct CloseCase {
    const char* name;
    SaveChoice answer;
    bool closes;
    bool saved;
};

class CloseEditedTest : public DocumentTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseEditedTest, ClosingAnEditedWindowAsks) {
    const auto project = savedProject("asked.shotmark", "avant");
    auto* window = documents.openDocument(project);
    addSubtitle(*window, 9.0, "après");
    settle();
    // Holds exactly one reply, matching the single question expected below.
    answers = {GetParam().answer};

    EXPECT_EQ(window->close(), GetParam().closes);
    settle();
    EXPECT_EQ(questionsAsked, 1);
    EXPECT_EQ(documents.windows().size(), GetParam().closes ? 0u : 1u);
    // Reads the file again instead of asking the window, which may be gone. The file starts with
    // one subtitle, so Save gives two, while DontSave and Cancel both leave one.
    const auto reread = Shotmark::SubtitleProject::open(project);
    ASSERT_TRUE(reread.ok());
    EXPECT_EQ(reread.value()->entries().size(), GetParam().saved ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseEditedTest,
                         ::testing::Values(CloseCase{"Save", SaveChoice::save, true, true},
                                           CloseCase{"DontSave", SaveChoice::dontSave, true, false},
                                           CloseCase{"Cancel", SaveChoice::cancel, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, SavingANewProjectCanBeCancelledAtTheLocation) {
    auto* window = documents.newDocument();
    addSubtitle(*window, 1.0, "x");
    settle();
    answers = {SaveChoice::save};
    // An empty location stands for a cancelled file dialog. The project has no file yet, so the
    // chosen save cannot go on, and the close is refused rather than losing the edit.
    saveLocation.reset();
    EXPECT_FALSE(window->close());
    EXPECT_EQ(documents.windows().size(), 1u);
}

TEST_F(DocumentTest, QuitAsksForEveryEditedWindowAndStopsAtACancel) {
    auto* first = documents.newDocument();
    auto* second = documents.newDocument();
    addSubtitle(*first, 1.0, "a");
    addSubtitle(*second, 1.0, "b");
    settle();
    // Replies are used up one per question. The first lets one window close, the second stops the
    // quit, so of two windows one remains and the program has not ended.
    answers = {SaveChoice::dontSave, SaveChoice::cancel};
    delegate.quit();
    EXPECT_EQ(terminations, 0);
    EXPECT_EQ(documents.windows().size(), 1u);

    // Only the window kept by the cancel is still there to ask about, so one reply is enough for
    // this second quit.
    answers = {SaveChoice::dontSave};
    delegate.quit();
    settle();
    EXPECT_EQ(terminations, 1);
}

TEST_F(DocumentTest, ClosingTheLastDocumentWindowBringsTheWelcomeWindow) {
    auto* first = documents.newDocument();
    auto* second = documents.newDocument();
    settle();
    first->close();
    settle();
    // One of two documents is still open, so the welcome window must stay away until the other
    // closes as well.
    EXPECT_FALSE(welcome.isPanelVisible());
    second->close();
    settle();
    EXPECT_TRUE(welcome.isPanelVisible());
}

TEST_F(DocumentTest, ClosingTheWelcomeWindowWithNoDocumentEndsTheProgram) {
    ASSERT_TRUE(welcome.isPanelVisible());
    welcome.panel()->close();
    settle();
    EXPECT_EQ(terminations, 1);
}

// Settings stands beside the welcome window: opened from it by the menu or either key, it leaves
// the welcome window up and the program running, and the program ends only once both are closed.
class SettingsBesideTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        settings.setMenuCommands(delegate.applicationCommands());
    }
    // A key as the user types it into the active window.
    void type(QWidget& window, QKeyCombination key) {
        // Window shortcuts fire only in the active window, so the key waits until activation has
        // really happened.
        window.activateWindow();
        // A failed assertion leaves this helper only: the key is not sent, but the calling test
        // runs on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(window.windowHandle(), key.key(), key.keyboardModifiers());
        settle();
    }
    // Reads terminations before and after settle, so that a quit set off only by queued events is
    // caught too. Waiting for the settings window to become active puts the check after the focus
    // has left the welcome window.
    void expectSettingsBesideTheWelcomeWindow() {
        EXPECT_EQ(terminations, 0);
        ASSERT_TRUE(settings.isOpen());
        EXPECT_TRUE(QTest::qWaitForWindowActive(settings.window()));
        settle();
        EXPECT_TRUE(welcome.isPanelVisible());
        EXPECT_EQ(terminations, 0);
    }
};

TEST_F(SettingsBesideTest, OpenedFromTheWelcomeWindowSettingsNeverEndsTheProgram) {
    const QKeyCombination keys[] = {Qt::CTRL | Qt::Key_Comma, Qt::CTRL | Qt::SHIFT | Qt::Key_K};
    for (const QKeyCombination key : keys) {
        // Names the key in failures reported from inside the helpers, which would otherwise look
        // the same for both rounds.
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        type(*welcome.panel(), key);
        expectSettingsBesideTheWelcomeWindow();
        // Settings must be closed before the next round, or the second key would find it open
        // already and prove nothing.
        settings.window()->close();
        settle();
        EXPECT_TRUE(welcome.isPanelVisible());
        EXPECT_EQ(terminations, 0);
    }
    welcome.panel()->findChild<QAction*>("menu.settings")->trigger();
    settle();
    expectSettingsBesideTheWelcomeWindow();

    // Closes in the order opposite to the loop above: the welcome window goes first while settings
    // is open, so terminations stays 0 until settings closes and makes it 1.
    welcome.panel()->close();
    settle();
    EXPECT_EQ(terminations, 0);
    settings.window()->close();
    settle();
    EXPECT_EQ(terminations, 1);
}

TEST_F(SettingsBesideTest, ClosingTheLastDocumentBesideSettingsBringsTheWelcomeWindowBack) {
    auto* window = documents.newDocument();
    settle();
    type(*window, Qt::CTRL | Qt::Key_Comma);
    ASSERT_TRUE(settings.isOpen());
    // Uses the first key the platform gives for Close instead of a fixed one. The helper activates
    // the document window again first, since settings had come to the front and would have
    // received the key.
    type(*window, QKeySequence(QKeySequence::Close)[0]);
    EXPECT_TRUE(documents.windows().empty());
    EXPECT_TRUE(welcome.isPanelVisible());
    // Brings settings forward explicitly, because the helper waits for it to be the active window
    // and the welcome window has just come up.
    settings.window()->activateWindow();
    expectSettingsBesideTheWelcomeWindow();
}

// The first row's context menu, opened as the user opens it, answered with "Show in Folder".
void showFirstRowInFolder(QMainWindow& panel) {
    Shotmark::RecentProjectRowView* row = panel.findChild<Shotmark::WelcomeView*>()->rows().front();
    // Armed before the event is sent: a menu that runs its own event loop holds sendEvent until it
    // closes, so the choice has to be made from within that loop. With the row as context object,
    // the timer does not fire if the row is destroyed.
    QTimer::singleShot(0, row, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->actions().front()->text(), "welcome.showInFinder");
        menu->actions().front()->trigger();
        // Triggering an action from code does not close its popup, so the menu is closed by hand;
        // left open, it could hold up the sendEvent call below.
        menu->close();
    });
    const QPoint middle = row->rect().center();
    // The event carries the point twice, in the row's coordinates and in screen coordinates, where
    // a popup is placed.
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, row->mapToGlobal(middle));
    QApplication::sendEvent(row, &event);
}

TEST_F(DocumentTest, ShowInFolderInTheWelcomeWindowTakesTheDesktopsOneWayAndSaysWhenNoneAnswers) {
    const auto project = savedProject("film.shotmark", "x");
    ASSERT_TRUE(welcome.isPanelVisible());
    showFirstRowInFolder(*welcome.panel());
    EXPECT_EQ(desktop->shownInFolder, std::vector{project});
    EXPECT_EQ(welcome.panel()->findChild<QMessageBox*>("noFileManager"), nullptr);

    desktop->succeeds = false;
    showFirstRowInFolder(*welcome.panel());
    // The desktop records each attempt, even a failing one, so the same project now appears twice.
    EXPECT_EQ(desktop->shownInFolder, (std::vector{project, project}));
    // Found below the panel, so the note belongs to the welcome window. It is still visible after
    // the helper has returned, which shows that it does not block its caller.
    const auto* note = welcome.panel()->findChild<QMessageBox*>("noFileManager");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->windowModality(), Qt::WindowModal);
    // Names the folder that holds the project, not the project file, so the user can go there
    // without a file manager.
    EXPECT_EQ(note->text().toStdString(), "desktop.folderIs " + project.parent_path().string());
    settle();
    EXPECT_TRUE(welcome.isPanelVisible());
}

TEST_F(DocumentTest, ALaterStartWithoutPathsBringsTheWelcomeWindowOrTheDocumentBack) {
    welcome.dismiss();
    delegate.openPaths({});
    EXPECT_TRUE(welcome.isPanelVisible());

    const auto project = savedProject("handed.shotmark", "x");
    welcome.dismiss();
    delegate.openPaths({QString::fromStdString(project.string())});
    ASSERT_EQ(documents.windows().size(), 1u);
    // The same call as at the start of the test, but now a document is open: it neither brings the
    // welcome window nor adds another document.
    delegate.openPaths({});
    EXPECT_FALSE(welcome.isPanelVisible());
    EXPECT_EQ(documents.windows().size(), 1u);
}

TEST_F(DocumentTest, OpenWithoutASavedProjectShowsTheWelcomeWindowInstead) {
    welcome.dismiss();
    // This document has never been saved, so there is still no saved project to offer, and asking
    // to open one leads to the welcome window although a document is up.
    documents.newDocument();
    settle();
    documents.openWithDialog();
    settle();
    EXPECT_TRUE(welcome.isPanelVisible());
}

// Sets the process's working folder for as long as it lives.
class WorkingFolder {
public:
    // before_ is initialised before the body runs, so it holds the old folder. The new one is
    // created first because current_path fails on a folder that does not exist.
    explicit WorkingFolder(const std::filesystem::path& folder) : before_(std::filesystem::current_path()) {
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(before_); }
    // A copy would restore the folder a second time when it is destroyed, perhaps in the middle of
    // another object's life.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path before_;
};

// The working folder is wherever the program was started from: no dialog for projects opens there.
TEST_F(DocumentTest, ProjectDialogsOpenInTheProjectsFolderElseTheLastProjectsElseAtHome) {
    // Needs a name to live until the end of the test; an unnamed temporary would put the old
    // folder back at once.
    const WorkingFolder startedFrom(folder / "elsewhere");
    std::filesystem::create_directories(folder / "films");
    std::filesystem::create_directories(folder / "series");
    // Looks only at the latest dialog, so it says something about a step only if that step opened
    // one.
    const auto openedIn = [&] { return dialogs.requests.back().directory; };
    // Cancels the save dialog by leaving no location, so nothing is written and the remembered
    // folder should not move. The fresh document has no edits and closes without a question.
    const auto firstSaveOfANewProject = [&] {
        saveLocation.reset();
        auto* fresh = documents.newDocument();
        documents.save(*fresh);
        fresh->close();
        settle();
        return openedIn();
    };

    welcome.openProject();
    EXPECT_EQ(openedIn(), Shotmark::StartingFolderChooser::userHome()) << "nothing known yet";
    EXPECT_EQ(firstSaveOfANewProject(), Shotmark::StartingFolderChooser::userHome());

    const auto film = savedProject("films/film.shotmark", "x");
    EXPECT_EQ(firstSaveOfANewProject(), folder / "films") << "where the last project was saved";
    // Moves the last used folder from films to series; opening the film below moves it back, which
    // shows that opening counts as much as saving.
    savedProject("series/episode.shotmark", "y");
    welcome.openProject();
    EXPECT_EQ(openedIn(), folder / "series");

    auto* filmWindow = documents.openDocument(film);
    settle();
    welcome.openProject();
    EXPECT_EQ(openedIn(), folder / "films") << "where the last project was opened";

    // Makes series the last used folder while the film's window is open. Save As and Open from
    // that window must still start in films, so its own folder comes before the last one.
    savedProject("series/pilot.shotmark", "z");
    saveLocation.reset();
    documents.saveAs(*filmWindow);
    EXPECT_EQ(openedIn(), folder / "films") << "Save As: in the project's own folder";
    EXPECT_EQ(dialogs.requests.back().suggestedName, "film.shotmark");
    filmWindow->menuBar()->findChild<QAction*>("menu.openProject")->trigger();
    EXPECT_EQ(openedIn(), folder / "films") << "Open from a project's window";
    // A new project has no folder of its own and falls back to the last used one. That is still
    // series, since the dialogs opened from the film's window completed nothing.
    EXPECT_EQ(firstSaveOfANewProject(), folder / "series");
}

TEST_F(DocumentTest, EditedProjectWithAFileIsAutosaved) {
    const auto project = savedProject("auto.shotmark", "un");
    auto* window = documents.openDocument(project);
    addSubtitle(*window, 5.0, "deux");
    settle();
    // Stops 0.1 seconds short of the delay, where the project must still count as edited; the next
    // step completes it.
    advance(DocumentController::autosaveDelaySeconds - 0.1);
    EXPECT_TRUE(documents.isEdited(*window));
    advance(0.1);
    // The order matters: the write has to finish first, and then its outcome is taken from the
    // main queue. Until that is drained the window may still count as edited though the file is
    // written.
    documents.finishSaves();
    Platform::MainQueue::drain();
    EXPECT_FALSE(documents.isEdited(*window));
    EXPECT_EQ(Shotmark::SubtitleProject::open(project).value()->entries().size(), 2u);
}

// The question runs its own event loop, so timers fire while the user thinks it over.
TEST_F(DocumentTest, AutosaveWaitsForTheAnswerToTheUnsavedChangesQuestion) {
    const auto project = savedProject("asked.shotmark", "un");
    auto* window = documents.openDocument(project);
    addSubtitle(*window, 5.0, "deux");
    settle();
    SaveChoice answer = SaveChoice::cancel;
    // Replaces the fixture's prompts with one that lets more than the autosave delay pass while
    // the question is open. It captures answer by reference, so a later assignment changes the
    // reply, and the local must outlive each close that asks.
    documents.setPrompts({[&](QWidget&, const std::string&) {
                              advance(DocumentController::autosaveDelaySeconds + 1);
                              return answer;
                          },
                          {}});
    const auto entriesOnDisk = [&] {
        return Shotmark::SubtitleProject::open(project).value()->entries().size();
    };

    EXPECT_FALSE(window->close());
    // The autosave came due during the question but must not have written: the file still holds
    // its one original subtitle.
    EXPECT_EQ(entriesOnDisk(), 1u);
    // A kept window goes on autosaving.
    advance(DocumentController::autosaveDelaySeconds);
    documents.finishSaves();
    EXPECT_EQ(entriesOnDisk(), 2u);

    addSubtitle(*window, 9.0, "trois");
    settle();
    answer = SaveChoice::dontSave;
    // The third subtitle is discarded on purpose. A count of 3 afterwards would mean that an
    // autosave had written it while the question was open or after the close.
    EXPECT_TRUE(window->close());
    settle();
    EXPECT_EQ(entriesOnDisk(), 2u);
}

TEST_F(DocumentTest, FailedSaveKeepsTheEditsAndSaysSo) {
    auto* window = documents.newDocument();
    addSubtitle(*window, 1.0, "x");
    settle();
    // The parent folder does not exist, so the write fails after a location has been chosen,
    // unlike a cancelled dialog, where no write is tried.
    saveLocation = folder / "missing-folder" / "p.shotmark";
    EXPECT_FALSE(documents.save(*window));
    EXPECT_TRUE(documents.isEdited(*window));
    ASSERT_NE(window->content().notifier().currentNote(), nullptr);
    EXPECT_EQ(window->content().notifier().currentNote()->kind, Shotmark::AppNote::Kind::error);
}

TEST_F(DocumentTest, DocumentWindowMenusOfferSaveUndoAndHelp) {
    auto* window = documents.newDocument();
    EXPECT_EQ(menuTitles(*window),
              (QStringList{"&menu.file", "&menu.edit", "&menu.view", "&menu.tools", "&menu.help"}));
    EXPECT_TRUE(hasItem(*window, "menu.save"));
    // Whatever the desktop: a window manager without a platform theme names no Save As key of its own.
    auto* saveAs = window->menuBar()->findChild<QAction*>("menu.saveAs");
    ASSERT_NE(saveAs, nullptr);
    EXPECT_EQ(saveAs->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    auto* undo = window->menuBar()->findChild<QAction*>("menu.undo");
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    addSubtitle(*window, 1.0, "x");
    settle();
    EXPECT_TRUE(undo->isEnabled());
    // The item joins its own title with the name of the step it would undo, so the text follows
    // the latest edit.
    EXPECT_EQ(undo->text(), QStringLiteral("menu.undo undo.addSubtitle"));
    undo->trigger();
    EXPECT_TRUE(window->content().project().entries().empty());
}

// A document back at its saved state has nothing to save, however it got there; leaving it again
// by undo or redo edits it again.
TEST_F(DocumentTest, UndoOrRedoBackToTheSavedStateLeavesNothingToSave) {
    auto* window = documents.newDocument();
    settle();
    // Picks the item by object name and triggers it as a menu choice would. The assertion leaves
    // only the lambda, so a missing item is reported and the test goes on.
    const auto choose = [&](const char* item) {
        auto* action = window->menuBar()->findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        settle();
    };
    choose("menu.addSubtitle");
    EXPECT_TRUE(documents.isEdited(*window));
    choose("menu.undo");
    // The document counts as unedited here because it is empty again, as it was when created.
    ASSERT_TRUE(window->content().project().entries().empty());
    EXPECT_FALSE(documents.isEdited(*window));
    choose("menu.redo");
    EXPECT_TRUE(documents.isEdited(*window));

    // Saving moves the clean state from the empty document to the one with a subtitle, so the two
    // commands change roles: undo now leaves the saved state and redo returns to it.
    saveLocation = folder / "back.shotmark";
    ASSERT_TRUE(documents.save(*window));
    choose("menu.undo");
    EXPECT_TRUE(documents.isEdited(*window));
    choose("menu.redo");
    EXPECT_FALSE(documents.isEdited(*window));

    // Checks the same from the outside: a quit asks about edited windows, so no question and one
    // termination mean that this one counts as saved.
    delegate.quit();
    settle();
    EXPECT_EQ(questionsAsked, 0);
    EXPECT_EQ(terminations, 1);
}

TEST_F(DocumentTest, TheMenusReadTheRecordOfTheFocusedDocumentWindow) {
    using Shotmark::AppActions;
    const auto& focused = Shotmark::FocusedAppActions::shared();
    auto* first = documents.newDocument();
    // Only the first window gets a subtitle, so hasEntries tells which window's record is being
    // read.
    addSubtitle(*first, 1.0, "x");
    auto* second = documents.newDocument();
    settle();
    first->activateWindow();
    settle();
    ASSERT_TRUE(focused.current());
    EXPECT_TRUE(focused.current()->hasEntries);
    auto* nextIssue = first->menuBar()->findChild<QAction*>("menu.nextIssue");
    ASSERT_NE(nextIssue, nullptr);
    EXPECT_TRUE(nextIssue->isEnabled()) << "the menus follow the focused window";
    second->activateWindow();
    settle();
    ASSERT_TRUE(focused.current());
    EXPECT_FALSE(focused.current()->hasEntries);

    // A menu choice acts on the focused window, and the menus then show its new state.
    const bool minimap = focused.current()->showMinimap;
    AppActions::run(focused.current(), &AppActions::toggleMinimap);
    EXPECT_EQ(focused.current()->showMinimap, !minimap);
    // Toggles back, leaving the minimap as it was found. No settle comes before these checks, so
    // the record has to follow a change at once.
    AppActions::run(focused.current(), &AppActions::toggleMinimap);
    addSubtitle(*second, 1.0, "y");
    EXPECT_TRUE(focused.current()->hasEntries);

    welcome.showPanel();
    welcome.panel()->activateWindow();
    settle();
    EXPECT_FALSE(focused.current()) << "no document window has the focus";
    second->activateWindow();
    settle();
    ASSERT_EQ(focused.owner(), &second->content());
    // Kept as a bare address for comparison only; the content may be destroyed by the time it is
    // used, so it must not be dereferenced.
    const void* closed = &second->content();
    // The second window holds an unsaved subtitle, so closing it asks, and this reply lets it go.
    answers = {SaveChoice::dontSave};
    second->close();
    settle();
    EXPECT_NE(focused.owner(), closed) << "a closed window leaves no record behind";
}

TEST_F(DocumentTest, SavingUnderTheFileOfAnotherOpenWindowIsRefused) {
    const auto project = savedProject("taken.shotmark", "x");
    documents.openDocument(project);
    auto* other = documents.newDocument();
    addSubtitle(*other, 1.0, "y");
    settle();
    saveLocation = project;
    EXPECT_FALSE(documents.save(*other));
    EXPECT_TRUE(documents.isEdited(*other));
    // Reads the disk to show that the refusal came before any write: the file still holds "x", not
    // the other window's "y".
    EXPECT_EQ(Shotmark::SubtitleProject::open(project).value()->entries().at(0).lines,
              std::vector<std::string>{"x"});
}

TEST_F(DocumentTest, EachWindowOwnsItsObjects) {
    // Both windows stay open through the comparisons, since differing addresses prove separate
    // objects only while both are alive.
    auto& first = documents.newDocument()->content();
    auto& second = documents.newDocument()->content();
    EXPECT_NE(&first.notifier(), &second.notifier());
    EXPECT_NE(&first.playerVM(), &second.playerVM());
    EXPECT_NE(&first.undoCoordinator(), &second.undoCoordinator());
    EXPECT_NE(&first.waveformVM(), &second.waveformVM());
    // The coordinator must work on its own window's undo manager, or an undo in one window could
    // act on another.
    EXPECT_EQ(first.undoCoordinator().undoManager().get(), &first.undoManager());
}

TEST_F(DocumentTest, ANewInterfaceSizeRebuildsTheViewsAndRecordsTheProjectAgain) {
    auto& standard = Platform::Defaults::standard();
    const auto project = savedProject("scaled.shotmark", "x");
    savedProject("other.shotmark", "y");
    auto* window = documents.openDocument(project);
    // Saved after the window opened, so that "latest" heads the recent list. Only a new record of
    // the open project can then put "scaled" in front.
    savedProject("latest.shotmark", "z");
    ASSERT_EQ(welcome.recentProjects().front().name, "latest");
    welcome.showPanel();
    auto* welcomeViewBefore = welcome.panel()->centralWidget();
    // Held weakly: the new toast may be made at the freed one's address.
    QPointer<Shotmark::AppNoteToast> toastBefore = window->findChild<Shotmark::AppNoteToast*>();
    ASSERT_FALSE(toastBefore.isNull());

    standard.set("uiSizeOffset", 3.0);
    settle();
    EXPECT_NE(welcome.panel()->centralWidget(), welcomeViewBefore);
    EXPECT_TRUE(toastBefore.isNull());
    EXPECT_NE(window->findChild<Shotmark::AppNoteToast*>(), nullptr);
    EXPECT_EQ(welcome.recentProjects().front().name, "scaled");
    // The defaults are shared, so the size is taken out again to keep it from later tests.
    standard.remove("uiSizeOffset");
}

TEST_F(DocumentTest, ComingToTheFrontCarriesTheOlderAIKeyFlagOver) {
    auto& standard = Platform::Defaults::standard();
    standard.set("hasClaudeAPIKey", true);
    documents.newDocument();
    // Emits the application's signal by name, so the handler runs without a real change of focus
    // on the desktop.
    QMetaObject::invokeMethod(qGuiApp, "applicationStateChanged",
                              Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
    EXPECT_TRUE(standard.boolValue("hasAIKey"));
    // Removes both the old flag and the one carried over, since either would stay in the shared
    // defaults.
    standard.remove("hasClaudeAPIKey");
    standard.remove("hasAIKey");
}

TEST_F(DocumentTest, DocumentationFollowsTheLanguage) {
    const struct {
        const char* locale;
        const char* path;
    } cases[] = {{"fr_FR", "/shotmark/docs/fr/bienvenue"},
                 {"de_DE", "/shotmark/docs/welcome"},
                 {"en_GB", "/shotmark/docs/welcome"}};
    for (const auto& c : cases) {
        // Set before each call because the page is chosen when the documentation is opened. The
        // default locale holds for the whole process, hence the reset after the loop.
        QLocale::setDefault(QLocale(c.locale));
        delegate.openDocumentation();
        ASSERT_FALSE(openedUrls.empty());
        EXPECT_EQ(openedUrls.back().path(), c.path) << c.locale;
        EXPECT_EQ(openedUrls.back().scheme(), "https");
    }
    QLocale::setDefault(QLocale::c());
}

} // namespace

} // namespace ShellTesting
