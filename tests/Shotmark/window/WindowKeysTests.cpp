/*
 * Sends key presses to a shown document window and checks what they do to the player, the
 * selection and the subtitles. The window works on the fixture's project, so a test presses a key
 * through the window and reads the outcome from the project or from the window's state. The
 * subtitles are set before the window is shown, then the selection and the playhead that the key
 * depends on.
 */
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/list/FindReplaceBar.h"
#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/KeyCodeTable.h"
#include "tests/Shotmark/commands/QuestionAnswerer.h"

#include <QLineEdit>
#include <QTest>

namespace Shotmark::Testing {
namespace {

// Key presses on a real document window go through its key dispatcher.
class WindowKeysTest : public WindowFixture {
protected:
    ContentView& window() {
        // At 25 frames per second one frame lasts 1 / 25 = 0.04 s, the step that the Shift+arrow
        // checks expect.
        ATAAProfile profile = ATAAProfile::cinemaFR();
        profile.fps = 25;
        project->setAtaaProfile(profile);
        setSubtitlesAt({0.0, 2.0, 4.0}, 1.0, {"Texte"});
        return shown();
    }
    void press(ContentView& view, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view.windowHandle(), key, modifiers);
    }
    const SubtitleEntry& entry(std::size_t index) const { return project->entries().at(index); }
};

TEST_F(WindowKeysTest, FrameStepsInOutAndPlayPause) {
    ContentView& view = window();
    auto& player = view.playerVM();
    press(view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_NEAR(player.currentTime(), 0.04, 1e-9);
    press(view, Qt::Key_Left, Qt::ShiftModifier);
    // From 0.04 the first step back reaches 0; this second one must stay there and not give -0.04.
    press(view, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_NEAR(player.currentTime(), 0.0, 1e-9);

    view.windowState().setSelectedIDs({entry(1).id});
    player.seek(1.8);
    press(view, Qt::Key_I);
    EXPECT_NEAR(entry(1).timeStart, 1.8, 1e-6);
    player.seek(3.4);
    press(view, Qt::Key_O);
    EXPECT_NEAR(entry(1).timeEnd, 3.4, 1e-6);

    press(view, Qt::Key_Space);
    EXPECT_TRUE(player.isPlaying());
    press(view, Qt::Key_Space);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(WindowKeysTest, TextGetsItsKeysAndEscapeEndsEditingBeforeClearingTheSelection) {
    ContentView& view = window();
    view.windowState().setSelectedIDs({entry(1).id});
    view.findReplace().setIsVisible(true);
    auto* field = view.findBar()->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    field->setFocus();
    press(view, Qt::Key_I);
    EXPECT_EQ(field->text(), "i");
    // The focused field took the letter, so the same key did not also set the start.
    EXPECT_EQ(entry(1).timeStart, 2.0);

    // The find bar closes first, then the selection empties.
    press(view, Qt::Key_Escape);
    EXPECT_FALSE(view.findReplace().isVisible());
    EXPECT_EQ(view.windowState().selectedIDs().size(), 1u);
    press(view, Qt::Key_Escape);
    EXPECT_TRUE(view.windowState().selectedIDs().empty());
}

TEST_F(WindowKeysTest, ARecordedBindingReplacesTheDefaultKey) {
    ContentView& view = window();
    auto& bindings = KeyBindingManager::shared();
    // "nav.setIn" moves from I to U.
    bindings.setCustom("nav.setIn", KeyCodeTable::keyCode(Qt::Key_U).value(), 0);
    view.windowState().setSelectedIDs({entry(1).id});
    view.playerVM().seek(1.6);
    press(view, Qt::Key_I);
    EXPECT_EQ(entry(1).timeStart, 2.0);
    press(view, Qt::Key_U);
    EXPECT_NEAR(entry(1).timeStart, 1.6, 1e-6);
    // The bindings come from shared() and outlive this window. The checks above are EXPECT, which
    // carry on after a failure, so the reset is still reached.
    bindings.resetAll();
}

// Deleting most of the list asks first, in the window's own box: Escape and the box's close
// dismiss the question and delete nothing, the selection kept; Return deletes.
TEST_F(WindowKeysTest, ADismissedQuestionBeforeDeletingMostOfTheListDeletesNothing) {
    desktopQuestions = true;
    setSubtitlesAt({0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, 1.0, {"Texte"});
    ContentView& view = shown();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    press(view, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(view.windowState().selectedIDs().size(), 12u);

    using Answer = QuestionAnswerer::Answer;
    for (const Answer dismissal : {Answer::escapeKey, Answer::windowClose}) {
        // The answerer must exist before Delete is pressed, since the key press is what brings up
        // the question.
        QuestionAnswerer answerer(dismissal);
        press(view, Qt::Key_Delete);
        ASSERT_TRUE(answerer.asked());
        EXPECT_FALSE(answerer.leftOpen());
        EXPECT_EQ(project->entries().size(), 12u);
        EXPECT_EQ(view.windowState().selectedIDs().size(), 12u);
        // A dismissed question must not leave an empty undo step either.
        EXPECT_FALSE(undoManager->canUndo());
    }
    QuestionAnswerer answerer(Answer::returnKey);
    press(view, Qt::Key_Delete);
    ASSERT_TRUE(answerer.asked());
    EXPECT_TRUE(project->entries().empty());
}

} // namespace
} // namespace Shotmark::Testing
