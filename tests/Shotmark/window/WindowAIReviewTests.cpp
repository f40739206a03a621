/*
 * Drives the AI review in a real window against a fixture server that answers from a queue. A test
 * queues its answers, toggles the review, waits for loading to end and then reads the panel, which
 * is refreshed first so that it matches the model. From there the tests follow issues into the
 * project, its undo steps and its saved file, and cover failed runs, windows closed midway,
 * keyboard use and layout. Queued answers must come before the action that uses them, and
 * positions in them count from 1 while project entries count from 0.
 */
#include "tests/Shotmark/window/AIWindowFixture.h"
#include "tests/Shotmark/window/ShownCards.h"

#include "FramewrightCore/Typography.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/ai/AIReviewFilterBar.h"
#include "Shotmark/ai/AIReviewIssueRow.h"
#include "Shotmark/ai/AIReviewPanel.h"
#include "Shotmark/list/TimecodeField.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/toolbar/FaceButton.h"
#include "Shotmark/toolbar/MainToolbar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <nlohmann/json.hpp>

namespace Shotmark::Testing {
namespace {

// One issue as a line of the answer. A null suggestion is written as JSON null rather than left
// out, which stands for a remark that has no replacement text to apply.
std::string row(std::int64_t position, const std::string& type, const char* suggestion) {
    nlohmann::json line{{"position", position}, {"type", type}, {"message", "Faute relevée au " + std::to_string(position)}};
    line["suggestion"] = suggestion ? nlohmann::json(suggestion) : nlohmann::json();
    return line.dump();
}

class WindowAIReviewTest : public AIWindowFixture {
protected:
    // Joins the rows into the text of one queued answer, one JSON object per line. An empty list
    // is still a successful answer, one that reports no issue.
    void reply(const std::vector<std::string>& rows) {
        std::string text;
        for (const auto& each : rows)
            text += each + "\n";
        server.enqueue(200, nlohmann::json{{"content", {{{"type", "text"}, {"text", text}}}}}.dump());
    }
    // Waits for the loading flag to fall, so the review must already have been started. The events
    // processed afterwards let the window settle before it is measured or sent keys.
    void finishReview(ContentView& window) {
        ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return !window.aiReview().isLoading(); }, 30));
        QApplication::processEvents();
    }
    // Refreshes before handing the panel out, so a test sees the current model without waiting for
    // events. The tests ask for it again after a change instead of keeping rows or chips from an
    // earlier call, which a refresh may have replaced.
    AIReviewPanel& panel(ContentView& window) {
        AIReviewPanel* shown = window.aiReviewPanel();
        EXPECT_NE(shown, nullptr);
        shown->refresh();
        return *shown;
    }
    void picture(QWidget& widget, const char* name) {
        QApplication::processEvents();
        widget.grab().save(QString::fromStdString((TestSupport::testOutputDir() / name).string()));
    }
};

TEST_F(WindowAIReviewTest, AReviewIsListedByKindAppliedAndDismissedAndComesBackWithTheProject) {
    withSubtitles(60);
    ContentView& window = shown();
    // Sixty subtitles take two requests, so two answers are queued; the second speaks of position
    // 55, counted over the whole project and not within its part.
    reply({row(3, "orthographe", "Réplique numéro trois | et sa suite"), row(10, "grammaire", "Réplique dix"),
           row(12, "grammaire", nullptr)});
    reply({row(55, "style", "La cinquante-cinquième")});
    window.appActions().toggleAIReview();
    // No answer has been handled yet at this point, so the panel must show the running state
    // straight away.
    EXPECT_EQ(panel(window).body(), AIReviewPanel::Body::analyzing);
    finishReview(window);
    EXPECT_EQ(server.requests().size(), 2u);

    AIReviewPanel& reviewPanel = panel(window);
    ASSERT_EQ(reviewPanel.body(), AIReviewPanel::Body::issues);
    ASSERT_EQ(reviewPanel.rows().size(), 4u);
    // Open issues before the stroke, found issues after it; the second number stays when issues
    // are dealt with.
    EXPECT_EQ(reviewPanel.badge()->text(), "4 / 4");
    ASSERT_NE(reviewPanel.filterBar(), nullptr);
    std::vector<std::string> chips;
    for (QToolButton* chip : reviewPanel.filterBar()->chips())
        chips.push_back(chip->text().toStdString());
    EXPECT_EQ(chips, (std::vector<std::string>{"ai.review.filterChip ai.review.all 4",
                                               "ai.review.filterChip ai.issueType.spelling 1",
                                               "ai.review.filterChip ai.issueType.grammar 2",
                                               "ai.review.filterChip ai.issueType.style 1"}));
    // Chip 2 is grammar, after the one for all and the one for spelling. A second click on the
    // same chip lifts the filter and brings the four rows back.
    reviewPanel.filterBar()->chips()[2]->click();
    EXPECT_EQ(panel(window).rows().size(), 2u);
    panel(window).filterBar()->chips()[2]->click();
    EXPECT_EQ(panel(window).rows().size(), 4u);

    // Applying changes exactly that subtitle, in one undo step.
    const auto before = project->entries();
    endEvent();
    // Row 1 is the issue at position 10, which is entry 9; the loop below expects a difference
    // there and nowhere else.
    panel(window).rows()[1]->applyButton()->click();
    for (std::size_t index = 0; index < before.size(); ++index)
        EXPECT_EQ(project->entries()[index] == before[index], index != 9) << index;
    EXPECT_EQ(project->entries()[9].lines, std::vector<std::string>{"Réplique dix"});
    EXPECT_EQ(undoManager->undoActionName(), "undo.applySuggestion");
    undoManager->undo();
    EXPECT_EQ(project->entries(), before);
    // Applied again so that the corrected text is what gets saved and checked after reopening.
    undoManager->redo();
    EXPECT_EQ(project->entries()[9].lines, std::vector<std::string>{"Réplique dix"});

    // Dismissing one takes it out of the open issues and the navigation.
    const Platform::Uuid dismissed = panel(window).rows()[0]->issueID();
    panel(window).rows()[0]->doneButton()->click();
    // Of four issues one is applied and one dismissed, which leaves two open.
    EXPECT_EQ(panel(window).badge()->text(), "2 / 4");
    panel(window).nextButton()->click();
    // Position 3 is dismissed and position 10 applied, so the next open issue is at position 12,
    // entry 11.
    EXPECT_EQ(window.windowState().selectedIDs(), std::set{project->entries()[11].id});
    EXPECT_TRUE(undoManager->isModified());
    picture(window, "ai-review-window.png");

    const auto file = folder / "reviewed.shotmark";
    ASSERT_TRUE(project->save(file));
    // The window goes before the project it shows is replaced.
    view.reset();
    auto reopened = SubtitleProject::open(file);
    ASSERT_TRUE(reopened);
    project = std::move(*reopened);
    ContentView& again = shown();
    // Nobody toggled the review here: its visibility came back with the project.
    ASSERT_TRUE(again.aiReview().isVisible());
    ASSERT_EQ(again.aiReview().results()->issues.size(), 4u);
    EXPECT_TRUE(again.aiReview().isDone(dismissed));
    EXPECT_EQ(again.aiReview().pendingCount(), 2u);
    EXPECT_EQ(panel(again).badge()->text(), "2 / 4");
    EXPECT_EQ(project->entries()[9].lines, std::vector<std::string>{"Réplique dix"});
    // Still the two requests of the first run, so the reopened window shows stored results and did
    // not ask again.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(WindowAIReviewTest, AFailingSecondRunKeepsTheFirstResultsAndOffersTheSettings) {
    withSubtitles(3);
    ContentView& window = shown();
    int settingsOpened = 0;
    // Counts the calls, so that the note's action can be shown to lead to the settings exactly
    // once.
    window.setOnOpenSettings([&] { ++settingsOpened; });
    reply({row(2, "ponctuation", "Réplique numéro 2, | et sa suite.")});
    window.appActions().toggleAIReview();
    finishReview(window);
    // The id serves as a fingerprint: finding it again later proves that the first results were
    // kept.
    const auto first = window.aiReview().results()->issues.at(0).id;

    server.enqueue(401, R"({"error":{"message":"invalid x-api-key"}})");
    panel(window).rerunButton()->click();
    // A new run shows the running state even though earlier results exist.
    EXPECT_EQ(panel(window).body(), AIReviewPanel::Body::analyzing);
    finishReview(window);
    ASSERT_TRUE(window.aiReview().results());
    EXPECT_EQ(window.aiReview().results()->issues.at(0).id, first);
    // The window's model and the project each hold results, and the failure must leave both as
    // they were.
    EXPECT_EQ(project->aiReviewResults()->issues.at(0).id, first);
    const AppNote* note = window.notifier().currentNote();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->title, "notification.aiReviewError ai.error.invalidKey");
    ASSERT_TRUE(note->action);
    note->action();
    EXPECT_EQ(settingsOpened, 1);
    AIReviewPanel& reviewPanel = panel(window);
    // With earlier results to show, the failure appears as a banner beside the issues; the error
    // body is for a run that has nothing to fall back on, as in the last test.
    EXPECT_EQ(reviewPanel.body(), AIReviewPanel::Body::issues);
    EXPECT_NE(reviewPanel.findChild<QLabel*>("aiReviewErrorBanner"), nullptr);
}

TEST_F(WindowAIReviewTest, TagsInTheAIsTextAreShownAsTheyStand) {
    withSubtitles(3);
    ContentView& window = shown();
    // Built by hand because row() writes its own message, and here the message has to carry tags
    // too.
    reply({nlohmann::json{{"position", 2}, {"type", "style"}, {"message", "<b>x</b>"}, {"suggestion", "<i>y</i>"}}
               .dump()});
    window.appActions().toggleAIReview();
    finishReview(window);
    ASSERT_EQ(panel(window).rows().size(), 1u);
    const AIReviewIssueRow* issueRow = panel(window).rows()[0];
    const auto* message = issueRow->findChild<QLabel*>("aiReviewIssueMessage");
    const auto* suggestion = issueRow->findChild<QLabel*>("aiReviewSuggestion");
    ASSERT_TRUE(message && suggestion);
    EXPECT_EQ(message->text(), "<b>x</b>");
    EXPECT_EQ(suggestion->text(), "→ <i>y</i>");
    // The text() checks above would pass with any format, since a label returns the string it was
    // given. The plain format is what keeps Qt from reading the tags as markup; a label's default
    // guesses from the content.
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_EQ(suggestion->textFormat(), Qt::PlainText);
    picture(window, "ai-review-tags.png");
}

TEST_F(WindowAIReviewTest, AWindowClosedDuringAReviewLeavesNothingRunningAndNothingApplied) {
    withSubtitles(120);
    ContentView& window = shown();
    reply({row(2, "style", "Autre")});
    reply({row(60, "style", "Autre")});
    reply({row(110, "style", "Autre")});
    window.appActions().toggleAIReview();
    // The window has to be closed in the middle of a run, otherwise the checks below would prove
    // nothing.
    ASSERT_TRUE(window.aiReview().isLoading());
    view.reset();
    // The window's transfer was stopped and joined with it; its answer finds nobody.
    Platform::MainQueue::drainUntil([] { return false; }, 0.5);
    // Three answers were queued, but the run must not go on to the second part without its window.
    EXPECT_LE(server.requests().size(), 1u);
    // The project outlives the window, so results written late would be found here.
    EXPECT_FALSE(project->aiReviewResults());
}

TEST_F(WindowAIReviewTest, ThePanelIsWalkedWithTheKeyboard) {
    withSubtitles(20);
    ContentView& window = shown();
    reply({row(2, "orthographe", "Deux"), row(5, "registre", "Cinq"), row(9, "coherence", nullptr)});
    window.appActions().toggleAIReview();
    finishReview(window);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    AIReviewPanel& reviewPanel = panel(window);
    // Gives the arrow keys a known starting point.
    reviewPanel.rows()[0]->setFocus();
    // Sent through the native window, so the window's own shortcuts have their chance to take the
    // key before the row does.
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(window.windowHandle(), key);
        QApplication::processEvents();
    };

    // Down moves to the next issue; Return shows its subtitle, not the window's own key.
    press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), window.aiReviewPanel()->rows()[1]);
    press(Qt::Key_Return);
    // The second row is the issue at position 5, which is entry 4.
    EXPECT_EQ(window.windowState().selectedIDs(), std::set{project->entries()[4].id});
    // Space marks it done instead of starting playback.
    press(Qt::Key_Space);
    EXPECT_FALSE(window.playerVM().isPlaying());
    EXPECT_TRUE(window.aiReview().isDone(window.aiReview().results()->issues[1].id));
    // The row keeps its place and the focus after being marked done, so the walk can go on from
    // it.
    EXPECT_EQ(QApplication::focusWidget(), window.aiReviewPanel()->rows()[1]);
    press(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), window.aiReviewPanel()->rows()[0]);

    // Tab reaches the row's buttons; the reformulation field opens, takes text and closes on Escape.
    press(Qt::Key_Tab);
    // From the row itself, the first Tab passes one button and the second lands on the one for a
    // new wording.
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window.aiReviewPanel()->rows()[0]->reformulateButton());
    // On a focused button Space presses the button; on the row, as above, it marks the issue done.
    press(Qt::Key_Space);
    QLineEdit* field = window.aiReviewPanel()->rows()[0]->field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), field);
    // A plain letter must end up in the field as text and not be taken as a key of the window.
    press(Qt::Key_I);
    EXPECT_EQ(field->text(), "i");
    press(Qt::Key_Escape);
    // Escape closes the field but leaves the panel and its row in place.
    EXPECT_EQ(window.aiReviewPanel()->rows()[0]->field(), nullptr);
}

TEST_F(WindowAIReviewTest, TheToolbarAndTheMenuOfferTheReviewWhileTheAIToolsAreOn) {
    withSubtitles(3);
    ContentView& window = shown();
    // This fixture does not restore the flag, so the test keeps the old value and writes it back
    // near its end.
    const bool before = window.settings().flag(WindowSettings::Flag::showAITools);
    window.settings().setFlag(WindowSettings::Flag::showAITools, false);
    QApplication::processEvents();
    // Found once and kept: the flag changes whether the button is visible, not whether it exists.
    auto* button = window.toolbar()->findChild<FaceButton*>("aiReviewButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisibleTo(window.toolbar()));
    // The menus' record reports no key while the tools are off, although the same window reports
    // one as soon as they are on.
    EXPECT_FALSE(window.appActions().hasAIKey);
    window.settings().setFlag(WindowSettings::Flag::showAITools, true);
    QApplication::processEvents();
    EXPECT_TRUE(button->isVisibleTo(window.toolbar()));
    EXPECT_TRUE(window.appActions().hasAIKey);
    // Clicking the button starts a review, which needs an answer; an empty one is enough.
    reply({});
    button->click();
    EXPECT_TRUE(window.aiReview().isVisible());
    QApplication::processEvents();
    // The toolbar has its own copy of the window's state, and it must follow the panel.
    EXPECT_EQ(window.toolbar()->state().window.aiReviewVisible, true);
    finishReview(window);
    panel(window).closeButton()->click();
    EXPECT_FALSE(window.aiReview().isVisible());
    EXPECT_EQ(window.aiReviewPanel(), nullptr);
    window.settings().setFlag(WindowSettings::Flag::showAITools, before);
    EXPECT_TRUE(SymbolRegistry::missing(AIReviewPanel::symbolNames()).isEmpty())
        << SymbolRegistry::missing(AIReviewPanel::symbolNames()).join(", ").toStdString();
}

TEST_F(WindowAIReviewTest, OpeningThePanelNarrowsTheVideoAndKeepsTheListsWidth) {
    withSubtitles(5);
    ContentView& window = shown();
    window.resize(1280, 800);
    QApplication::processEvents();
    QWidget* list = window.findChild<QWidget*>("subtitleList");
    QWidget* video = window.findChild<QWidget*>("videoPanel");
    const int listWidth = list->width();
    const int videoWidth = video->width();
    // A list already at its minimum could not shrink, and its unchanged width below would then
    // prove nothing.
    ASSERT_GT(listWidth, 400) << "the list starts wider than its minimum";

    reply({row(1, "orthographe", "Réplique numéro un | et sa suite")});
    window.appActions().toggleAIReview();
    finishReview(window);
    QApplication::processEvents();
    EXPECT_EQ(list->width(), listWidth);
    // The panel's room comes from the video alone.
    EXPECT_LT(video->width(), videoWidth);

    // The second toggle closes the panel, and both widths must return exactly, with no drift left
    // from opening.
    window.appActions().toggleAIReview();
    QApplication::processEvents();
    EXPECT_EQ(list->width(), listWidth);
    EXPECT_EQ(video->width(), videoWidth);
}

// At the window's smallest width there is no room for the panel beside the video and the list at
// their minimum widths: the window grows instead of squeezing them.
TEST_F(WindowAIReviewTest, ANarrowWindowGrowsToHoldThePanel) {
    withSubtitles(5);
    ContentView& window = shown();
    // Starts at the smallest width the window allows, so the panel can get its room only if the
    // window grows.
    window.resize(ContentView::minimumWidth, 700);
    QApplication::processEvents();
    QWidget* list = window.findChild<QWidget*>("subtitleList");
    QWidget* video = window.findChild<QWidget*>("videoPanel");

    reply({row(1, "orthographe", "R\u00e9plique num\u00e9ro un | et sa suite")});
    window.appActions().toggleAIReview();
    finishReview(window);
    QApplication::processEvents();
    EXPECT_GT(window.width(), ContentView::minimumWidth);
    EXPECT_GE(list->width(), list->minimumWidth());
    EXPECT_GE(video->width(), video->minimumWidth());
    const QWidget* panel = window.aiReviewPanel();
    EXPECT_GE(panel->width(), panel->minimumWidth());
    // The edges are converted to window coordinates, as the two widgets need not share a parent:
    // the list's right edge may touch the panel's left edge but not pass it.
    EXPECT_LE(list->mapTo(&window, QPoint(list->width(), 0)).x(), panel->mapTo(&window, QPoint(0, 0)).x())
        << "the list ends before the panel";
    EXPECT_LE(panel->mapTo(&window, QPoint(panel->width(), 0)).x(), window.width()) << "the panel is whole";
    for (const auto* card : shownCards(*list)) {
        EXPECT_GE(card->outField()->width(), card->outField()->sizeHint().width()) << "the times are whole";
        // The right edge of the end time, seen from its card, must lie inside the card; a wide
        // enough field could still be cut off there.
        EXPECT_LE(card->outField()->mapTo(card, QPoint(card->outField()->width(), 0)).x(), card->width());
    }

    window.appActions().toggleAIReview();
    QApplication::processEvents();
    // ContentView has a constant of the same name that hides the function, hence the qualified
    // call. Closing the panel must bring the limit back down, or the window could no longer be
    // made narrow.
    EXPECT_EQ(window.QWidget::minimumWidth(), ContentView::minimumWidth);
}

// A mouse's wheel over the chips moves them sideways while they can go further.
TEST_F(WindowAIReviewTest, TheWheelScrollsTheChipsSideways) {
    withSubtitles(8);
    ContentView& window = shown();
    // Six kinds of issue give six chips besides the one for all, enough to overflow the bar.
    reply({row(1, "orthographe", "Un"), row(2, "grammaire", "Deux"), row(3, "ponctuation", "Trois"),
           row(4, "registre", "Quatre"), row(5, "style", "Cinq"), row(6, "coherence", "Six")});
    window.appActions().toggleAIReview();
    finishReview(window);
    AIReviewFilterBar* chips = panel(window).filterBar();
    QApplication::processEvents();
    ASSERT_GT(chips->horizontalScrollBar()->maximum(), 0) << "the chips are wider than the panel";
    const QPointF centre = QRectF(chips->viewport()->rect()).center();
    // A delta of 120 is one notch of an ordinary wheel. It is given on the vertical axis, so a
    // sideways move has to come from the bar's own handling; turning down, a negative delta, moves
    // towards the end.
    const auto turn = [&](int delta) {
        QWheelEvent wheel(centre, chips->viewport()->mapToGlobal(centre), {}, {0, delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chips->viewport(), &wheel);
    };
    turn(-120);
    const int oneNotch = chips->offset();
    EXPECT_GT(oneNotch, 0);
    turn(-120);
    EXPECT_GT(chips->offset(), oneNotch);
    // Far more notches than needed: the offset must stop at the scroll bar's maximum, and at 0 on
    // the way back.
    for (int notch = 0; notch < 100; ++notch)
        turn(-120);
    EXPECT_EQ(chips->offset(), chips->horizontalScrollBar()->maximum());
    for (int notch = 0; notch < 100; ++notch)
        turn(120);
    EXPECT_EQ(chips->offset(), 0);
}

TEST_F(WindowAIReviewTest, PicturesOfThePanelEmptyRunningAndFailed) {
    withSubtitles(200);
    ContentView& window = shown();
    window.resize(1280, 800);
    // Four empty answers serve the 200 subtitles.
    for (int batch = 0; batch < 4; ++batch)
        reply({});
    window.appActions().toggleAIReview();
    QApplication::processEvents();
    EXPECT_EQ(panel(window).body(), AIReviewPanel::Body::analyzing);
    picture(*window.aiReviewPanel(), "ai-review-running.png");
    finishReview(window);
    // A run that succeeds without finding anything has a body of its own, distinct from the error
    // one.
    EXPECT_EQ(panel(window).body(), AIReviewPanel::Body::empty);
    picture(*window.aiReviewPanel(), "ai-review-empty.png");

    window.appActions().toggleAIReview();
    // The panel is closed and its results cleared, so that opening it again starts a new run and
    // the failure has no earlier issues to show instead.
    window.aiReview().setResults(std::nullopt);
    server.enqueue(403, R"({"error":{"message":"forbidden"}})");
    window.appActions().toggleAIReview();
    finishReview(window);
    EXPECT_EQ(panel(window).body(), AIReviewPanel::Body::error);
    picture(*window.aiReviewPanel(), "ai-review-failed.png");
}

} // namespace
} // namespace Shotmark::Testing
