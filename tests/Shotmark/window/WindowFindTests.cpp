// The window's find and replace and its detached video window.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/VideoPanel.h"
#include "Platform/Localizer.h"
#include "Platform/MainQueue.h"
#include "Platform/UndoManager.h"
#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/MemorySecretStore.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/list/FindReplaceState.h"
#include "Shotmark/list/LineEditorRow.h"
#include "Shotmark/list/SpellCheckedTextField.h"
#include "Shotmark/list/SubtitleEntryRow.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/list/SubtitleRowItem.h"
#include "Shotmark/look/ElidedLabel.h"
#include "Shotmark/window/SubtitleOverlay.h"

#include "tests/support/TempDir.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Runs real searches and replacements in a document window, then looks at the project, the cards,
// the notes and the bar. A test fills the project, builds the window on it, sets the find's
// options and text, and advances the manual scheduler by 0.3 s to start the delayed search. The
// results come back through the main queue, so land() has to run before they are read. The window
// is local to each test and goes before the fixture members it was built on.
class WindowFindTest : public ::testing::Test {
protected:
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    // Declared ahead of the defaults stored in it: members are destroyed in reverse order, so the
    // folder outlasts them.
    TestSupport::TempDir folder;
    Platform::Defaults aiDefaults{folder / "defaults.json"};
    Shotmark::MemorySecretStore secrets;
    Shotmark::AIServices ai{secrets, aiDefaults};
    std::shared_ptr<Shotmark::SubtitleProject> project = std::make_shared<Shotmark::SubtitleProject>();
    std::shared_ptr<Platform::UndoManager> undo = std::make_shared<Platform::UndoManager>(scheduler);

    // Replaces the project's cards with `count` cards, each holding `word` once, so searching for
    // the word gives `count` matches. Card i runs from 2i to 2i + 1.5 s: card 1 covers 2 to 3.5 s,
    // then half a second is empty.
    void fill(int count, const std::string& word) {
        std::vector<Shotmark::SubtitleEntry> entries;
        for (int i = 0; i < count; ++i) {
            Shotmark::SubtitleEntry entry;
            entry.timeStart = 2.0 * i;
            entry.timeEnd = 2.0 * i + 1.5;
            entry.lines = {"Le " + word + " numéro " + std::to_string(i)};
            entries.push_back(entry);
        }
        project->setEntries(entries);
    }

    // Runs what the find's workers hand to the main thread until the search or Replace All has landed.
    static void land(const Shotmark::FindReplaceState& find) {
        // Waits for the outcome to leave both working states, so the search or replacement must
        // have been started first. A failed ASSERT here leaves only this helper; the calling test
        // goes on.
        ASSERT_TRUE(Platform::MainQueue::drainUntil(
            [&find] {
                return find.outcome() != Shotmark::FindReplaceOutcome::searching &&
                       find.outcome() != Shotmark::FindReplaceOutcome::replacing;
            },
            60.0));
    }

    std::vector<std::string> titles(Shotmark::ContentView& view) const {
        std::vector<std::string> out;
        for (const auto& note : view.notifier().notes())
            out.push_back(note.title);
        return out;
    }
};

TEST_F(WindowFindTest, ReplaceAllIsOneUndoStepWithItsNote) {
    struct Case {
        int count;
        std::string note;
    };
    // One and seven replacements have different notes, the singular one without a number.
    for (const Case& each : {Case{1, Platform::Localizer::text("notification.replacedOne")},
                             Case{7, Platform::Localizer::format("notification.replacedMany %lld", 7)}}) {
        project = std::make_shared<Shotmark::SubtitleProject>();
        fill(each.count, "chat");
        // A copy, not a reference, so it still holds the original cards when compared after the
        // undo.
        const auto before = project->entries();
        Shotmark::ContentView view(project, std::nullopt, undo, ai, scheduler);
        view.show();
        auto& find = view.findReplace();
        find.setIsVisible(true);
        find.setUseRegex(true);
        // The group captures "at", so expanding "$1" would give "Le at numéro 0"; the replacement
        // must be put in literally.
        find.setSearchText("ch(at)");
        find.setReplaceText("$1");
        scheduler.advance(0.3);
        land(find);
        ASSERT_EQ(find.matches().size(), static_cast<std::size_t>(each.count));
        // The finished search has selected the card of the first match, and no other.
        EXPECT_EQ(view.windowState().selectedIDs(), std::set{before.front().id});
        view.replaceAllMatches();
        // Replace All also has a working state, so the entries are read only once it has ended.
        land(find);
        EXPECT_EQ(project->entries().front().lines.front(), "Le $1 numéro 0"); // no group is expanded
        EXPECT_EQ(titles(view).back(), each.note);
        // A single undo must restore every card: with one step per card, six of the seven would
        // stay replaced.
        undo->undo();
        EXPECT_EQ(project->entries(), before);
    }
}

// Every card of the list shows the matches of its lines; after a replacement none is left marked.
TEST_F(WindowFindTest, MatchesAreMarkedInTheCardsUntilReplaced) {
    fill(3, "chat");
    Shotmark::ContentView view(project, std::nullopt, undo, ai, scheduler);
    // The marks are counted on bound rows only, so the list needs room for all three cards.
    view.resize(1200, 800);
    view.show();
    auto& find = view.findReplace();
    find.setIsVisible(true);
    find.setSearchText("chat");
    find.setReplaceText("chien");
    scheduler.advance(0.3);
    land(find);
    ASSERT_EQ(find.matches().size(), 3u);
    // Adds up the marked ranges of first lines, which is enough because fill() gives each card a
    // single line.
    const auto marks = [&view] {
        std::size_t marked = 0;
        for (auto* row : view.subtitleList()->boundRows())
            marked += row->card()->line1Row()->field()->highlightRanges().size();
        return marked;
    };
    EXPECT_EQ(marks(), 3u) << "the unselected cards too";
    view.replaceAllMatches();
    land(find);
    EXPECT_EQ(project->entries()[2].lines.front(), "Le chien numéro 2");
    EXPECT_EQ(marks(), 0u);
    // The extra selections are what the field paints, checked apart from the ranges it was given:
    // an empty list of ranges alone would not prove that the colour is gone.
    for (auto* row : view.subtitleList()->boundRows())
        EXPECT_TRUE(row->card()->line1Row()->field()->extraSelections().isEmpty());
}

TEST_F(WindowFindTest, APatternThatDoesNotCompileIsToldInTheBar) {
    fill(3, "chat");
    Shotmark::ContentView view(project, std::nullopt, undo, ai, scheduler);
    view.show();
    auto& find = view.findReplace();
    find.setIsVisible(true);
    find.setUseRegex(true);
    // An unclosed group is no valid regular expression, but as plain text it is an ordinary
    // character.
    find.setSearchText("(");
    scheduler.advance(0.3);
    // Read as soon as the delay has passed, without land(): the error must be there by then.
    EXPECT_EQ(find.regexError(), Platform::Localizer::text("find.regexInvalid"));
    EXPECT_TRUE(find.matches().empty());
    // The same "(" is now searched literally. No card contains one, so the matches stay empty
    // while the error must go.
    find.setUseRegex(false); // searched at once
    EXPECT_TRUE(find.matches().empty());
    EXPECT_FALSE(find.regexError());
}

// A pattern that backtracks without end over one line: the window comes back and its bar says the
// search was given up, never "no results".
TEST_F(WindowFindTest, AGivenUpSearchIsToldInTheBar) {
    fill(3, "chat");
    // The nested repeats can split 28 letters in 2^27 ways, about 134 million, and the final "!"
    // keeps "$" from matching after any of them. Only the middle card holds this line.
    std::string backtracking(28, 'a');
    backtracking.push_back('!');
    project->modifyEntries([&](auto& entries) { entries[1].lines.assign(1, backtracking); });
    Shotmark::ContentView view(project, std::nullopt, undo, ai, scheduler);
    view.show();
    auto& find = view.findReplace();
    find.setIsVisible(true);
    find.setUseRegex(true);
    find.setSearchText("(a+)+$");
    scheduler.advance(0.3);
    land(find);
    auto* status = view.findChild<Shotmark::ElidedLabel*>("findStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->fullText().toStdString(), Platform::Localizer::text("find.givenUp"));
    EXPECT_NE(status->fullText().toStdString(), Platform::Localizer::text("find.noResults"));
}

TEST_F(WindowFindTest, TheDetachedWindowShowsTheSubtitlesOfTheMomentItOpened) {
    fill(3, "chat");
    Shotmark::ContentView view(project, std::nullopt, undo, ai, scheduler);
    view.show();
    view.appActions().toggleDetachedVideo();
    auto* window = view.detachedVideo().window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(view.videoPanel()->isVisible()); // the list takes the width
    auto* overlay = window->findChild<Shotmark::SubtitleOverlay*>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    // 2.5 s falls within card 1, which runs from 2 to 3.5 s.
    view.playerVM().seek(2.5);
    ASSERT_TRUE(overlay->bottom());
    EXPECT_EQ(overlay->bottom()->lines.front(), "Le chat numéro 1");
    project->modifyEntries([](auto& entries) { entries[1].lines = {"changé"}; });
    // Still inside card 1, but a new time, so the overlay is asked again after the edit. The old
    // text shows that it keeps the subtitles it had on opening and doesn't follow the project.
    view.playerVM().seek(2.6);
    EXPECT_EQ(overlay->bottom()->lines.front(), "Le chat numéro 1");
    // The same action closes the detached window, and the video panel returns to the document
    // window.
    view.appActions().toggleDetachedVideo();
    EXPECT_TRUE(view.videoPanel()->isVisible());
}

} // namespace
