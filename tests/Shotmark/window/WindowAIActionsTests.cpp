// The AI actions on subtitles as a user meets them in a real window: a card's AI button, the
// translation from the menus' command record, and the two overlays walked with the keyboard.
#include "tests/Shotmark/window/AIWindowFixture.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/ai/AIProposalLineBlock.h"
#include "Shotmark/ai/AIRebalanceOverlay.h"
#include "Shotmark/ai/AIRewriteState.h"
#include "Shotmark/ai/AISuggestionOverlay.h"
#include "Shotmark/commands/AIProposalCommands.h"
#include "Shotmark/commands/AIRewriteCommand.h"
#include "Shotmark/list/EntryRowToolbar.h"
#include "Shotmark/list/SubtitleEntryRow.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/list/SubtitleRowItem.h"
#include "Shotmark/look/SymbolRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <nlohmann/json.hpp>

namespace Shotmark::Testing {
namespace {

using Json = nlohmann::json;

// A document window with the AI tools on.
class WindowAIActionsTest : public AIWindowFixture {
protected:
    // The flag as aiWindow found it, which TearDown writes back while the window still exists. The
    // test that destroys its window early opens it with shown() instead, so it has nothing to
    // restore.
    bool aiToolsBefore = false;

    void TearDown() override {
        // The settings are the application's: the next tests find them as they were.
        if (view) view->settings().setFlag(WindowSettings::Flag::showAITools, aiToolsBefore);
    }
    // The old flag must be read before it is switched on, or TearDown would restore the wrong
    // value. Activation is waited for because the tests send keys to the window and ask which
    // widget has the focus. The check is an EXPECT since ASSERT cannot be used in a function that
    // returns a value.
    ContentView& aiWindow(int count) {
        withSubtitles(count);
        ContentView& window = shown();
        aiToolsBefore = window.settings().flag(WindowSettings::Flag::showAITools);
        window.settings().setFlag(WindowSettings::Flag::showAITools, true);
        window.resize(1280, 800);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
    // Queues one answer whose text holds one JSON object per line, each tied to a subtitle by its
    // id. The ids come from the project, so the subtitles must exist first, and the answer must be
    // queued before the action that asks for it. The pair {2, "Réplique trois"} gives a single
    // line with the third subtitle's id and an empty line2.
    void reply(const std::vector<std::pair<std::size_t, std::string>>& rows) {
        std::string text;
        for (const auto& [index, line1] : rows)
            text += Json{{"id", project->entries()[index].id.string()}, {"line1", line1}, {"line2", ""}}.dump() + "\n";
        server.enqueue(200, Json{{"content", {{{"type", "text"}, {"text", text}}}}}.dump());
    }
    // Relies on the loading flag being up already: called too early, it would return at once. The
    // events processed afterwards let the window catch up with the new state before a test looks
    // for an overlay.
    void waitForTheAction(ContentView& window) {
        ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return !window.aiRewrite().aiRewriteLoading(); }, 30));
        QApplication::processEvents();
    }
    // Gives null for a missing row, a missing button and a hidden button alike, so a test can ask
    // for presence with one comparison. Pending events run first because a settings change may
    // still have to reach the cards.
    QToolButton* aiButton(ContentView& window, std::size_t index) {
        QApplication::processEvents();
        SubtitleRowItem* row = window.subtitleList()->rowFor(project->entries()[index].id);
        if (row == nullptr) return nullptr;
        QToolButton* button = row->card()->toolbar()->button("aiRewriteButton");
        return button != nullptr && button->isVisibleTo(row) ? button : nullptr;
    }
    // The key goes to the native window rather than to a chosen widget, so it takes the route of a
    // real key press and the focus and the shortcuts decide who gets it.
    void press(ContentView& window, Qt::Key key) {
        QTest::keyClick(window.windowHandle(), key);
        QApplication::processEvents();
    }
    void picture(QWidget& widget, const char* name) {
        // The overlays fade in.
        QTest::qWait(300);
        widget.grab().save(QString::fromStdString((TestSupport::testOutputDir() / name).string()));
    }
    std::string line1(std::size_t index) const { return project->entries()[index].line1(); }
};

TEST_F(WindowAIActionsTest, ACardsAIButtonShowsTheProposalThatReturnAcceptsAsOneStep) {
    ContentView& window = aiWindow(30);
    window.windowState().setEditMode(true);
    ASSERT_NE(aiButton(window, 2), nullptr);
    // Without the AI tools the cards leave the button out.
    window.settings().setFlag(WindowSettings::Flag::showAITools, false);
    EXPECT_EQ(aiButton(window, 2), nullptr);
    window.settings().setFlag(WindowSettings::Flag::showAITools, true);

    reply({{2, "Réplique trois"}});
    aiButton(window, 2)->click();
    // The flag rises within the click itself, which is what lets waitForTheAction wait for it to
    // fall.
    EXPECT_TRUE(window.aiRewrite().aiRewriteLoading());
    waitForTheAction(window);
    AISuggestionOverlay* overlay = window.aiSuggestionOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    // The overlay covers the whole window and holds the focus; the keys pressed below depend on
    // the latter.
    EXPECT_EQ(overlay->geometry(), window.rect());
    EXPECT_EQ(QApplication::focusWidget(), overlay);
    picture(window, "ai-suggestion-window.png");

    // Space is the overlay's, not the player's; Return accepts.
    press(window, Qt::Key_Space);
    EXPECT_FALSE(window.playerVM().isPlaying());
    const auto before = project->entries();
    endEvent();
    press(window, Qt::Key_Return);
    EXPECT_EQ(window.aiSuggestionOverlay(), nullptr);
    EXPECT_FALSE(window.aiRewrite().aiSuggestion());
    // Each entry is compared with its copy, and equality must fail at index 2 and nowhere else.
    for (std::size_t index = 0; index < before.size(); ++index)
        EXPECT_EQ(project->entries()[index] == before[index], index != 2) << index;
    // The answer's empty line2 adds no second line to the subtitle.
    EXPECT_EQ(project->entries()[2].lines, std::vector<std::string>{"Réplique trois"});
    EXPECT_EQ(undoManager->undoActionName(), "undo.aiRewrite");
    undoManager->undo();
    // A single undo brings the whole list back, so accepting was one step.
    EXPECT_EQ(project->entries(), before);
}

TEST_F(WindowAIActionsTest, RejectAndEscapeChangeNothingAndAReformulationReplacesTheProposal) {
    ContentView& window = aiWindow(10);
    const auto before = project->entries();
    reply({{4, "Première idée"}});
    // Starts from the command instead of the card's button; the overlay that follows is the same.
    window.aiRewriteCommand().aiRewriteEntry(project->entries()[4].id);
    waitForTheAction(window);
    ASSERT_NE(window.aiSuggestionOverlay(), nullptr);
    press(window, Qt::Key_Escape);
    EXPECT_EQ(window.aiSuggestionOverlay(), nullptr);
    EXPECT_EQ(project->entries(), before);

    reply({{4, "Première idée"}});
    window.aiRewriteCommand().aiRewriteEntry(project->entries()[4].id);
    waitForTheAction(window);
    AISuggestionOverlay* overlay = window.aiSuggestionOverlay();
    ASSERT_NE(overlay, nullptr);
    // The remark field opens, takes text, and Return in it asks for a new wording, not the proposal.
    ASSERT_NE(overlay->reformulateButton(), nullptr);
    overlay->reformulateButton()->click();
    QApplication::processEvents();
    ASSERT_NE(overlay->feedbackField(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), overlay->feedbackField());
    // The blanks around the remark are deliberate: the request body is checked below for the
    // trimmed text.
    QTest::keyClicks(overlay->feedbackField(), "  plus court ");
    // Queued before Return, since that key sends the request.
    reply({{4, "Idée courte"}});
    press(window, Qt::Key_Return);
    EXPECT_TRUE(overlay->isReformulating());
    EXPECT_FALSE(overlay->acceptButton()->isEnabled());
    picture(window, "ai-suggestion-reformulating.png");
    // While it runs, Return and Escape change nothing.
    press(window, Qt::Key_Return);
    press(window, Qt::Key_Escape);
    // The same overlay object is still there, so neither key closed or replaced it during the
    // request.
    EXPECT_EQ(window.aiSuggestionOverlay(), overlay);
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return !overlay->isReformulating(); }, 30));
    QApplication::processEvents();
    EXPECT_EQ(window.aiRewrite().aiSuggestion()->line1, "Idée courte");
    const std::string body = server.requests().back().body;
    // The prompt is a string inside the JSON body, so its quotes appear escaped. Finding the
    // escaped quote directly after "court", and one blank after the colon, shows that the remark
    // was trimmed at both ends.
    EXPECT_NE(body.find("Retour : plus court\\\""), std::string::npos) << body;
    EXPECT_TRUE(overlay->acceptButton()->isEnabled());

    overlay->rejectButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(window.aiSuggestionOverlay(), nullptr);
    EXPECT_EQ(project->entries(), before);
    // Proposals, rewording and rejection leave no undo step; one is recorded when a proposal is
    // accepted.
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(WindowAIActionsTest, TheTranslationIsPagedThroughAndAcceptAllTakesOnlyTheRest) {
    ContentView& window = aiWindow(8);
    // With nothing selected the translation takes the whole list, hence eight pages below.
    window.windowState().setSelectedIDs({});
    const AppActions record = window.appActions();
    ASSERT_TRUE(record.translateSubtitles);
    EXPECT_TRUE(record.hasAIKey);
    std::vector<std::pair<std::size_t, std::string>> rows;
    for (std::size_t index = 0; index < 8; ++index)
        rows.emplace_back(index, "Line number " + std::to_string(index + 1));
    // All eight rows fit in one answer, so one request serves the whole list.
    reply(rows);
    record.translateSubtitles();
    waitForTheAction(window);
    AIRebalanceOverlay* overlay = window.aiRebalanceOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->pageLabel()->text(), "1 / 8");
    ASSERT_NE(overlay->acceptAllButton(), nullptr);
    EXPECT_EQ(overlay->acceptAllButton()->text(), "ai.rebalance.acceptAll 8");
    EXPECT_EQ(QApplication::focusWidget(), overlay);
    picture(window, "ai-rebalance-window.png");

    // Return accepts the first; Escape rejects the second; neither closes the review.
    endEvent();
    press(window, Qt::Key_Return);
    EXPECT_EQ(line1(0), "Line number 1");
    // A decision moves the review on to the next proposal by itself.
    EXPECT_EQ(overlay->pageLabel()->text(), "2 / 8");
    press(window, Qt::Key_Escape);
    EXPECT_EQ(line1(1), "Réplique numéro 2");
    EXPECT_EQ(window.aiRebalanceOverlay(), overlay);
    // Eight proposals less one accepted and one rejected leave six.
    EXPECT_EQ(overlay->acceptAllButton()->text(), "ai.rebalance.acceptAll 6");

    // Accept all from the third: the rest only, one step each.
    endEvent();
    overlay->acceptAllButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(window.aiRebalanceOverlay(), nullptr);
    const auto lines = [&] {
        std::vector<std::string> all;
        for (std::size_t index = 0; index < 8; ++index)
            all.push_back(line1(index));
        return all;
    };
    EXPECT_EQ(lines(), (std::vector<std::string>{"Line number 1", "Réplique numéro 2", "Line number 3",
                                                 "Line number 4", "Line number 5", "Line number 6", "Line number 7",
                                                 "Line number 8"}));
    // Accept all closes the review without this note, unlike a last decision made by hand, which
    // the next test covers.
    EXPECT_EQ(std::ranges::count(noteTitles(), std::string("notification.rebalanceComplete")), 0);
    endEvent();
    // The test and decrement run the body with index 7 down to 2, six undos for the six subtitles
    // taken by accept all. Each must restore its own subtitle and leave the one before translated:
    // after the first, index 7 reads "Réplique numéro 8" while index 6 still reads "Line number
    // 7".
    for (std::size_t index = 8; index-- > 2;) {
        EXPECT_EQ(undoManager->undoActionName(), "undo.aiRewrite");
        undoManager->undo();
        EXPECT_EQ(line1(index), "Réplique numéro " + std::to_string(index + 1));
        // Index 1 was rejected and never held a translation, so the look at the previous subtitle
        // stops at index 2.
        if (index > 2) {
            EXPECT_EQ(line1(index - 1), "Line number " + std::to_string(index));
        }
    }
    EXPECT_EQ(line1(0), "Line number 1");
    // The seventh undo reaches the proposal accepted with Return at the start; the rejected one
    // took up no step.
    undoManager->undo();
    EXPECT_EQ(line1(0), "Réplique numéro 1");
}

TEST_F(WindowAIActionsTest, TheLastDecisionEndsTheReviewAndTheCloseButtonDropsIt) {
    ContentView& window = aiWindow(4);
    reply({{0, "One"}, {1, "Two"}});
    // The selection limits the translation to these two subtitles, matching the two rows of the
    // answer.
    window.windowState().setSelectedIDs({project->entries()[0].id, project->entries()[1].id});
    window.appActions().translateSubtitles();
    waitForTheAction(window);
    ASSERT_NE(window.aiRebalanceOverlay(), nullptr);
    // Closing with no decision made drops both proposals and leaves the text alone.
    window.aiRebalanceOverlay()->closeButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(window.aiRebalanceOverlay(), nullptr);
    EXPECT_EQ(line1(0), "Réplique numéro 1");

    reply({{3, "Four"}});
    window.windowState().setSelectedIDs({project->entries()[3].id});
    window.appActions().translateSubtitles();
    waitForTheAction(window);
    ASSERT_NE(window.aiRebalanceOverlay(), nullptr);
    // With a single proposal there is no rest to accept, so the button is not made at all.
    EXPECT_EQ(window.aiRebalanceOverlay()->acceptAllButton(), nullptr);
    press(window, Qt::Key_Return);
    // The last decision closes the overlay without a click on the close button, and the completion
    // note follows.
    EXPECT_EQ(window.aiRebalanceOverlay(), nullptr);
    EXPECT_EQ(line1(3), "Four");
    const AppNote* note = window.notifier().currentNote();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->title, "notification.rebalanceComplete");
}

TEST_F(WindowAIActionsTest, AWindowClosedDuringATranslationLeavesNothingBehind) {
    withSubtitles(45);
    ContentView& window = shown();
    // Queues three answers, for the subtitles at index 0, 20 and 40, so that work would remain
    // after the first request if the closed window went on.
    for (int batch = 0; batch < 3; ++batch)
        reply({{static_cast<std::size_t>(batch * 20), "Traduit"}});
    window.appActions().translateSubtitles();
    ASSERT_TRUE(window.aiRewrite().aiRewriteLoading());
    const auto before = project->entries();
    // Destroys the window while its request is under way; the project belongs to the fixture and
    // can still be compared afterwards.
    view.reset();
    // The condition is never true, so the queue is served for the full half second, time enough
    // for a late answer to do its harm if anything still listened.
    Platform::MainQueue::drainUntil([] { return false; }, 0.5);
    // None or one, depending on how far the first request got before the window went; a second
    // would mean the series carried on.
    EXPECT_LE(server.requests().size(), 1u);
    EXPECT_EQ(project->entries(), before);
}

TEST_F(WindowAIActionsTest, PicturesOfBothOverlaysOverAFullList) {
    ContentView& window = aiWindow(200);
    window.windowState().setEditMode(true);
    const auto& entries = project->entries();
    // A proposal with a line over the limit: orange box, red count and its issue.
    window.aiRewrite().setAiSuggestion(RewriteSuggestion{
        entries[5].id, entries[5],
        "Une réplique bien trop longue pour tenir sur une seule ligne", "et sa suite", false});
    QApplication::processEvents();
    ASSERT_NE(window.aiSuggestionOverlay(), nullptr);
    auto* proposed = window.aiSuggestionOverlay()->findChild<AIProposalLineBlock*>("aiProposalProposed");
    ASSERT_NE(proposed, nullptr);
    // One count for each of the two proposed lines.
    EXPECT_EQ(proposed->counts().size(), 2);
    window.aiSuggestionOverlay()->reformulateButton()->click();
    picture(window, "ai-suggestion-over-list.png");
    // Clears the single proposal so that its overlay is not in the picture of the series.
    window.aiProposals().rejectSuggestion();
    QApplication::processEvents();

    std::vector<RewriteSuggestion> series;
    for (std::size_t index = 10; index < 14; ++index)
        series.push_back({entries[index].id, entries[index], "Line " + std::to_string(index + 1), "and what follows",
                          false});
    window.aiRewrite().openRebalance(series, "Traduction IA", "character.book.closed");
    // Shows the second of the four proposals, so the picture has neighbours on both sides.
    window.aiRewrite().setRebalanceReviewIndex(1);
    QApplication::processEvents();
    ASSERT_NE(window.aiRebalanceOverlay(), nullptr);
    picture(window, "ai-rebalance-over-list.png");
    // An icon name the registry does not know would be listed here, which a picture alone would
    // not report.
    EXPECT_TRUE(SymbolRegistry::missing(AISuggestionOverlay::symbolNames()).isEmpty());
    EXPECT_TRUE(SymbolRegistry::missing(AIRebalanceOverlay::symbolNames()).isEmpty());
}

} // namespace
} // namespace Shotmark::Testing
