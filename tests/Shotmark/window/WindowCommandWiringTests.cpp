/*
 * Drives a document window's commands against fake ports and checks what each one leaves behind in
 * the project, the undo stack, the window state or the fakes. Most tests start from
 * windowWithSubtitles(), which builds a small project, hands fakes to the window and selects two
 * subtitles. A test then takes the window's record of actions, runs one, and reads the result from
 * the place the command should have reached. The record holds the window's state as it was when
 * taken, so tests that follow a change ask for a new one.
 */
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/VideoPanel.h"
#include "Platform/MainQueue.h"
#include "Shotmark/ai/AIReviewState.h"
#include "Shotmark/analysis/ShotmarkViewModel.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/list/EmptyListState.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/toolbar/MainToolbar.h"
#include "tests/Shotmark/commands/fakes/FakeExportForms.h"
#include "tests/support/TestMedia.h"

#include <QPushButton>

#include <fstream>
#include <functional>
#include <map>

namespace Shotmark::Testing {
namespace {

// Answers the DCP dialog with a cancel and counts the questions.
class FakeDCPDialog final : public DCPExportDialogPort {
public:
    // Refers to a count kept outside the dialog: the dialog is moved into the window's ports, and
    // the test keeps no pointer to it.
    int& asked;
    explicit FakeDCPDialog(int& count) : asked(count) {}
    std::optional<DCPExportChoice> ask(const DCPExportForm&) override {
        ++asked;
        return std::nullopt;
    }
};

// Public: the cases of the table below read it.
class WindowCommandWiringTest : public WindowFixture {
public:
    // Not set back by windowWithSubtitles(), so in the table the count runs on from case to case.
    // The check for exactly 1 holds as long as no earlier case opens the DCP dialog.
    int dcpAsked = 0;
    // Borrowed pointer, as is overlayForms: the ports own the fakes. Null until
    // windowWithSubtitles() runs, and each call points both at the new window's fakes.
    FakeBurnInConfig* burnIn = nullptr;
    FakeOverlayDialog* overlayForms = nullptr;
    // The settings as they stood before a case ran. flipped() compares against them, and the
    // table's loop writes them back afterwards.
    std::map<WindowSettings::Flag, bool> flagsBefore;

    // Three subtitles, the first two selected, and one cut.
    ContentView& windowWithSubtitles() {
        // A new project on each call, so a case doesn't meet the entries, cuts or free burn mode
        // left by the case before.
        project = std::make_shared<SubtitleProject>();
        std::vector<SubtitleEntry> entries;
        for (const auto& [start, text] :
             {std::pair{0.0, "Un"}, std::pair{2.0, "Deux"}, std::pair{4.0, "Trois"}}) {
            SubtitleEntry entry;
            // Starts of 0, 2 and 4 with a length of one second give 0–1, 2–3 and 4–5: the
            // subtitles never overlap and have a second between them.
            entry.timeStart = start;
            entry.timeEnd = start + 1.0;
            entry.lines = {text};
            entry.speaker = "Ana";
            entries.push_back(entry);
        }
        project->setEntries(std::move(entries));
        project->renumber();
        // The cut lies well past the last subtitle, which ends at 5.0, so a cut added at 1.0 stays
        // distinct from it.
        project->setCutPoints({10.0});
        WindowPorts ports;
        ports.dcpDialog = std::make_unique<FakeDCPDialog>(dcpAsked);
        auto config = std::make_unique<FakeBurnInConfig>();
        auto forms = std::make_unique<FakeOverlayDialog>();
        // The plain pointers have to be taken before the moves below, which leave config and forms
        // empty.
        burnIn = config.get();
        overlayForms = forms.get();
        ports.burnInConfig = std::move(config);
        ports.overlayDialog = std::move(forms);
        ContentView& window = shown(std::move(ports));
        // The selection belongs to the window, so it can be set only once the window exists. The
        // third subtitle is left out on purpose: selecting all, or finding a match in the third,
        // then changes the selection visibly.
        window.windowState().setSelectedIDs({entry(0).id, entry(1).id});
        return window;
    }
    // Reads the project as it is now, so a check made after a command sees the edited entry. An
    // index past the end throws instead of reading outside the list. Don't hold the reference
    // across an edit.
    const SubtitleEntry& entry(std::size_t index) const { return project->entries().at(index); }
    // True for exactly one file request whose suggested name ends as given. The size is tested
    // first, so front() is never called on an empty list. Without an argument the name doesn't
    // matter, since every string ends with the empty one.
    bool asked(const std::string& extension = {}) const {
        return fileChooser->requests.size() == 1 &&
               fileChooser->requests.front().suggestedName.ends_with(extension);
    }
    bool noted() const { return !view->notifier().notes().empty(); }
    std::string undoName() const { return undoManager->undoActionName(); }
};

TEST_F(WindowCommandWiringTest, TheWindowsCommandsWorkOnItsDocumentThroughItsPorts) {
    ContentView& window = shown();
    const auto file = folder / "episode.srt";
    std::ofstream(file) << "1\n00:00:01,000 --> 00:00:02,500\nBonjour\n\n"
                           "2\n00:00:03,000 --> 00:00:04,000\nAu revoir\n";
    // The answer is set before the command runs, because the import asks for its file on the way.
    fileChooser->answer(file);
    window.commands().subtitleImport.importSubtitles();
    ASSERT_EQ(project->entries().size(), 2u);
    EXPECT_EQ(project->entries()[1].lines, std::vector<std::string>{"Au revoir"});

    // Separates the import from the add, so that the undo below takes back the added subtitle
    // alone, from three to two, and leaves the imported ones.
    endEvent();
    window.commands().editing.addSubtitle();
    EXPECT_EQ(project->entries().size(), 3u);
    EXPECT_EQ(undoManager->undoActionName(), "undo.addSubtitle");
    undoManager->undo();
    EXPECT_EQ(project->entries().size(), 2u);
}

// One row of the table: run fires the action, and reached tells whether its effect arrived. The
// name is printed when reached returns false.
struct ActionCase {
    const char* name;
    std::function<void(ContentView&, const AppActions&)> run;
    std::function<bool(WindowCommandWiringTest&, ContentView&)> reached;
};

// Each row gets a window of its own, so rows can change the project freely. A failed ASSERT inside
// a row's run leaves that function only; the loop goes on to the check and to the remaining rows.
TEST_F(WindowCommandWiringTest, EveryItemOfTheRecordReachesItsCommand) {
    using T = WindowCommandWiringTest;
    using Flag = WindowSettings::Flag;
    // Makes a run step from a pointer to a member of the record, for actions without arguments. An
    // unset action is reported as a failure before it could be called.
    const auto call = [](AppActions::Action AppActions::*field) {
        return [field](ContentView&, const AppActions& record) {
            ASSERT_TRUE(record.*field);
            (record.*field)();
        };
    };
    // Passes when the setting differs from the value recorded before the run. It works for the
    // flags the loop records; for another one, at() throws.
    const auto flipped = [](Flag flag) {
        return [flag](T& t, ContentView& window) {
            return window.settings().flag(flag) != t.flagsBefore.at(flag);
        };
    };
    // Edits are recognised by their undo name or by the number of entries, counted from three with
    // two selected: merging leaves 2, duplicating gives 5, deleting leaves 1. File exports are
    // recognised by the ending of the suggested name.
    const std::vector<ActionCase> cases{
        {"openVideo", call(&AppActions::openVideo), [](T& t, ContentView&) { return t.asked(); }},
        {"importSubtitles", call(&AppActions::importSubtitles), [](T& t, ContentView&) { return t.asked(); }},
        {"exportSRT", call(&AppActions::exportSRT), [](T& t, ContentView&) { return t.asked(".srt"); }},
        {"exportWebVTT", call(&AppActions::exportWebVTT), [](T& t, ContentView&) { return t.asked(".vtt"); }},
        {"exportTTML", call(&AppActions::exportTTML), [](T& t, ContentView&) { return t.asked(".ttml"); }},
        {"exportEBUSTL", call(&AppActions::exportEBUSTL), [](T& t, ContentView&) { return t.asked(".stl"); }},
        {"exportDCPInterop", call(&AppActions::exportDCPInterop),
         [](T& t, ContentView&) { return t.dcpAsked == 1; }},
        {"exportBurnedIn",
         [](ContentView& window, const AppActions& record) {
             // The project from windowWithSubtitles() was given no video, so the row sets one
             // before asking for the burn-in.
             window.project().setVideoURL("/media/film.mp4");
             record.exportBurnedIn();
         },
         [](T& t, ContentView&) { return t.burnIn->asked == std::vector<bool>{false}; }},
        {"exportTIFFOverlay", call(&AppActions::exportTIFFOverlay),
         [](T& t, ContentView&) { return t.overlayForms->tiffForms.size() == 1; }},
        {"exportProResOverlay", call(&AppActions::exportProResOverlay),
         [](T& t, ContentView&) { return t.overlayForms->movieForms.size() == 1; }},
        {"importAudio", call(&AppActions::importAudio), [](T& t, ContentView&) { return t.asked(); }},
        {"importEDL", call(&AppActions::importEDL), [](T& t, ContentView&) { return t.asked(); }},
        {"exportEDL", call(&AppActions::exportEDL), [](T& t, ContentView&) { return t.asked(".edl"); }},
        {"generateQCReport", call(&AppActions::generateQCReport),
         [](T& t, ContentView&) { return t.asked(".pdf"); }},
        {"addSubtitle", call(&AppActions::addSubtitle),
         [](T& t, ContentView&) { return t.undoName() == "undo.addSubtitle"; }},
        {"fixTiming", call(&AppActions::fixTiming),
         [](T& t, ContentView&) { return t.undoName() == "undo.fixTiming"; }},
        {"fixAllTiming", call(&AppActions::fixAllTiming),
         [](T& t, ContentView&) { return t.noted() || t.undoName() == "undo.fixAllTimings"; }},
        {"mergeSubtitles", call(&AppActions::mergeSubtitles),
         [](T& t, ContentView&) { return t.project->entries().size() == 2; }},
        {"duplicateSelection", call(&AppActions::duplicateSelection),
         [](T& t, ContentView&) { return t.project->entries().size() == 5; }},
        {"deleteSelection", call(&AppActions::deleteSelection),
         [](T& t, ContentView&) { return t.project->entries().size() == 1; }},
        {"copySubtitles", call(&AppActions::copySubtitles),
         [](T& t, ContentView&) { return t.clipboard->writes == 1; }},
        {"cutSubtitles", call(&AppActions::cutSubtitles),
         [](T& t, ContentView&) { return t.clipboard->writes == 1 && t.project->entries().size() == 1; }},
        {"pasteSubtitles",
         [](ContentView& window, const AppActions& record) {
             // Puts the two selected subtitles on the clipboard in place of the plain text set by
             // the loop; pasting them takes the list from 3 to 5.
             window.commands().clipboard.copySubtitles();
             record.pasteSubtitles();
         },
         [](T& t, ContentView&) { return t.project->entries().size() == 5; }},
        {"copySubtitlesText", call(&AppActions::copySubtitlesText),
         [](T& t, ContentView&) {
             // The loop put "Nouveau" on the clipboard beforehand, so a different text shows that
             // the copy replaced it, and not merely that a write was counted.
             return t.clipboard->writes == 1 && t.clipboard->contents.text != "Nouveau";
         }},
        {"pasteTextIntoSubtitle",
         [](ContentView&, const AppActions& record) { record.pasteTextIntoSubtitle(); },
         [](T& t, ContentView&) { return t.undoName() == "undo.pasteText"; }},
        {"selectAll", call(&AppActions::selectAll),
         [](T&, ContentView& window) { return window.windowState().selectedIDs().size() == 3; }},
        {"toggleFreeBurnMode", call(&AppActions::toggleFreeBurnMode),
         [](T& t, ContentView&) { return t.project->isFreeBurnMode() && t.undoManager->isModified(); }},
        {"prevIssue", call(&AppActions::prevIssue), [](T& t, ContentView&) { return t.noted(); }},
        {"nextIssue", call(&AppActions::nextIssue), [](T& t, ContentView&) { return t.noted(); }},
        {"prevCutSafety", call(&AppActions::prevCutSafety), [](T& t, ContentView&) { return t.noted(); }},
        {"nextCutSafety", call(&AppActions::nextCutSafety), [](T& t, ContentView&) { return t.noted(); }},
        {"detectShotmarks",
         [](ContentView& window, const AppActions& record) {
             // The file doesn't exist, so the row doesn't depend on a detection result. It checks
             // that the argument arrived as the sensitivity; both sides are the same float
             // literal, so exact equality holds.
             window.project().setVideoURL("/nonexistent/film.mov");
             record.detectShotmarks(0.8f);
         },
         [](T&, ContentView& window) { return window.shotmarkVM().sensitivity() == 0.8f; }},
        {"clearCutPoints", call(&AppActions::clearCutPoints),
         [](T& t, ContentView&) { return t.project->cutPoints().empty(); }},
        {"addCutAtPlayhead",
         [](ContentView& window, const AppActions& record) {
             // A cut needs a playhead inside the media.
             static const TestSupport::TempDir movies;
             // The folder is static, so it outlives this row's window and the player that has the
             // file open.
             const auto movie = movies / "film.mp4";
             TestMedia::writeMedia(movie, {TestMedia::VideoSpec{}, {}});
             window.playerVM().setVideoURL(movie);
             // The duration isn't known as soon as the URL is set. The main queue is run until it
             // is, within a time limit; seeking earlier would leave the playhead without media to
             // stand in.
             ASSERT_TRUE(
                 Platform::MainQueue::drainUntil([&] { return window.playerVM().duration() > 0; }, 20.0));
             window.playerVM().seek(1.0);
             record.addCutAtPlayhead();
         },
         [](T& t, ContentView&) {
             // The new cut comes before the one at 10.0, so this also checks that the cuts stay in
             // time order.
             return t.project->cutPoints() == std::vector{1.0, 10.0};
         }},
        {"removeCutAtPlayhead", call(&AppActions::removeCutAtPlayhead),
         [](T& t, ContentView&) {
             // The one cut is at 10.0, away from the playhead, so the command answers with a note.
             // The exact title tells this answer from any other note.
             return t.noteTitles() == std::vector<std::string>{"notification.noCutNearCursor"};
         }},
        {"toggleFind", call(&AppActions::toggleFind),
         [](T&, ContentView& window) { return window.findReplace().isVisible(); }},
        {"toggleAIReview", call(&AppActions::toggleAIReview),
         [](T&, ContentView& window) {
             // Three places must agree: the review's own state, the panel that has been created,
             // and the view state kept with the project.
             return window.aiReview().isVisible() && window.aiReviewPanel() != nullptr &&
                    window.project().viewState()->aiReviewVisible == true;
         }},
        {"toggleFindReplace", call(&AppActions::toggleFindReplace),
         [](T&, ContentView& window) {
             return window.findReplace().isVisible() && window.findReplace().showReplace();
         }},
        {"findNext",
         [](ContentView& window, const AppActions& record) {
             // The match is made by hand, without a search, and points at the third subtitle,
             // which isn't selected at the start.
             SubtitleMatch match;
             match.entryID = window.project().entries()[2].id;
             window.findReplace().setMatches({match});
             // No match is current yet, so the step forward has to land on the first one, at index
             // 0.
             window.findReplace().setCurrentMatchIndex(-1);
             record.findNext();
         },
         [](T& t, ContentView& window) {
             // Equality with a single id shows that the found subtitle replaces the selection of
             // the first two and doesn't join it.
             return window.windowState().selectedIDs() == std::set{t.entry(2).id};
         }},
        {"findPrevious",
         [](ContentView& window, const AppActions& record) {
             SubtitleMatch match;
             match.entryID = window.project().entries()[2].id;
             // With a single match, stepping back can only arrive at the third subtitle.
             window.findReplace().setMatches({match});
             record.findPrevious();
         },
         [](T& t, ContentView& window) {
             return window.windowState().selectedIDs() == std::set{t.entry(2).id};
         }},
        {"returnToPlayhead", call(&AppActions::returnToPlayhead),
         [](T&, ContentView& window) { return window.windowState().timelineScrollRequest().token == 1; }},
        {"setLoopIn", call(&AppActions::setLoopIn),
         [](T& t, ContentView&) { return t.project->loopRegion().has_value(); }},
        {"setLoopOut", call(&AppActions::setLoopOut),
         [](T& t, ContentView&) { return t.project->loopRegion().has_value(); }},
        {"toggleNorms", call(&AppActions::toggleNorms),
         [](T&, ContentView& window) { return !window.windowState().ataaLock(); }},
        {"toggleEditMode", call(&AppActions::toggleEditMode),
         [](T&, ContentView& window) {
             // Checks the list's model as well as the window's state, since the switch has to be
             // passed on to the list to have an effect there.
             return window.windowState().editMode() && window.subtitleList()->model().inputs().editMode;
         }},
        {"toggleAutoFollow", call(&AppActions::toggleAutoFollow), flipped(Flag::autoFollow)},
        {"toggleMinimap", call(&AppActions::toggleMinimap), flipped(Flag::showMinimap)},
        {"toggleSectionBar", call(&AppActions::toggleSectionBar), flipped(Flag::showSectionBar)},
        {"toggleSubtitlesOnVideo", call(&AppActions::toggleSubtitlesOnVideo),
         flipped(Flag::showSubtitlesOnVideo)},
        {"toggleVideoHidden", call(&AppActions::toggleVideoHidden),
         [](T&, ContentView& window) {
             return window.windowState().videoHidden() && !window.videoPanel()->isVisible();
         }},
        {"setSpeakerOnSelection",
         [](ContentView&, const AppActions& record) { record.setSpeakerOnSelection("Bo"); },
         [](T& t, ContentView&) { return t.undoName() == "undo.setSpeaker" && t.entry(1).speaker == "Bo"; }},
        {"setColorOnSelection",
         [](ContentView&, const AppActions& record) {
             record.setColorOnSelection(CodableColor{1, 0, 0, 1});
         },
         [](T& t, ContentView&) { return t.undoName() == "undo.setColor" && t.entry(0).textColorOverride; }},
        {"setKindOnSelection",
         [](ContentView&, const AppActions& record) { record.setKindOnSelection(SubtitleEntryKind::music); },
         [](T& t, ContentView&) {
             // Looks at the second selected subtitle, so a command that changed only the first
             // would fail.
             return t.undoName() == "undo.changeKind" && t.entry(1).kind == SubtitleEntryKind::music;
         }},
    };
    for (const auto& each : cases) {
        ContentView& window = windowWithSubtitles();
        // Gives the text paste something to insert, and the text copy something to overwrite.
        clipboard->contents.text = "Nouveau";
        for (Flag flag :
             {Flag::autoFollow, Flag::showMinimap, Flag::showSectionBar, Flag::showSubtitlesOnVideo})
            flagsBefore[flag] = window.settings().flag(flag);
        // Taken after the selection and the clipboard are in place, because the record describes
        // the window at this moment. Changes made later inside run don't alter the copy's values,
        // though its actions still work on the live window.
        const AppActions record = window.appActions();
        each.run(window, record);
        // Has to come before the settings are put back below, or flipped() would find them
        // unchanged.
        EXPECT_TRUE(each.reached(*this, window)) << each.name;
        // The settings are the application's: the next tests find them as they were.
        for (const auto& [flag, value] : flagsBefore)
            window.settings().setFlag(flag, value);
    }
}

// The time shift opens a popover and asks no port, so it is checked on the toolbar itself. The
// popover is tested for null before its visibility is read.
TEST_F(WindowCommandWiringTest, TheTimeShiftOpensTheToolbarsPopover) {
    ContentView& window = windowWithSubtitles();
    const AppActions record = window.appActions();
    ASSERT_TRUE(record.showOffset);
    record.showOffset();
    ASSERT_NE(window.toolbar()->timeOffsetPopover(), nullptr);
    EXPECT_TRUE(window.toolbar()->timeOffsetPopover()->isVisible());
}

// Each expectation calls appActions() again, because a record already taken keeps its old values.
// The signal tells holders of a record when to fetch a new one.
TEST_F(WindowCommandWiringTest, TheRecordIsMadeAnewWhenAStateItShowsChanges) {
    ContentView& window = windowWithSubtitles();
    int invalidated = 0;
    QObject::connect(&window, &ContentView::appActionsInvalidated, &window, [&] { ++invalidated; });
    // Two subtitles are selected, which is enough to merge; clearing the selection below takes the
    // permission away.
    EXPECT_TRUE(window.appActions().canMerge);
    window.windowState().setSelectedIDs({});
    EXPECT_FALSE(window.appActions().hasSelection);
    EXPECT_FALSE(window.appActions().canMerge);
    window.appActions().toggleNorms();
    EXPECT_FALSE(window.appActions().normsEnabled);
    window.appActions().toggleEditMode();
    EXPECT_TRUE(window.appActions().editMode);
    window.appActions().toggleFreeBurnMode();
    EXPECT_TRUE(window.appActions().isFreeBurnMode);
    // Four changes came before: the selection, the norms, the edit mode and free burn. The bound
    // is a minimum, so a change may signal more than once.
    EXPECT_GE(invalidated, 4);

    // In free burn the norms switch stays as it is.
    window.appActions().toggleNorms();
    // The first toggle had already turned the lock off. Were the switch still working in free
    // burn, this second toggle would have turned it on again.
    EXPECT_FALSE(window.windowState().ataaLock());

    // Sound without a picture tells the two flags apart: there is media, but no video.
    project->setAudioOnlyURL("/media/sound.wav");
    EXPECT_TRUE(window.appActions().hasMedia);
    EXPECT_FALSE(window.appActions().hasVideo);
}

// Walks through detached, hidden in the window, detached again, and back in the window. The steps
// build on each other, so their order matters; at no checked point is the video both detached and
// hidden.
TEST_F(WindowCommandWiringTest, HidingAndDetachingTheVideoTakeTurns) {
    ContentView& window = windowWithSubtitles();
    auto& detached = window.detachedVideo();
    window.appActions().toggleDetachedVideo();
    ASSERT_TRUE(detached.isDetached());
    // Hiding a detached video brings it back and hides it in the window, in one step.
    window.appActions().toggleVideoHidden();
    EXPECT_FALSE(detached.isDetached());
    EXPECT_TRUE(window.windowState().videoHidden());
    EXPECT_FALSE(window.videoPanel()->isVisible());
    // Detaching a hidden video shows the video area again first.
    window.appActions().toggleDetachedVideo();
    EXPECT_TRUE(detached.isDetached());
    EXPECT_FALSE(window.windowState().videoHidden());
    // The previous step cleared the hidden state, so the video returns to a visible panel.
    window.appActions().toggleDetachedVideo();
    EXPECT_FALSE(detached.isDetached());
    EXPECT_TRUE(window.videoPanel()->isVisible());
}

// Uses the fixture's own project, which has no entries yet, instead of windowWithSubtitles(),
// whose three subtitles would keep the empty state from showing.
TEST_F(WindowCommandWiringTest, TheEmptyListImportsOrAddsAFirstSubtitle) {
    ContentView& window = shown();
    EmptyListState* empty = window.subtitleList()->emptyState();
    ASSERT_TRUE(empty->isVisible());
    // The chooser was given no answer, so the click leaves a request but no subtitles. The list
    // stays empty, and the other button can be tried in the same window.
    empty->importButton()->click();
    EXPECT_EQ(fileChooser->requests.size(), 1u);
    empty->newButton()->click();
    ASSERT_EQ(project->entries().size(), 1u);
    EXPECT_EQ(undoManager->undoActionName(), "undo.addSubtitle");
    // The first entry ends the empty state, so the placeholder has to give way to the list.
    EXPECT_FALSE(empty->isVisible());
}

} // namespace
} // namespace Shotmark::Testing
