// Keys typed into a subtitle line of a real document window, through its key monitor, with the
// window active and with another window active (the application then has no focused widget).
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/list/FreeBurnLines.h"
#include "Shotmark/list/LineEditorRow.h"
#include "Shotmark/list/SpellCheckedTextField.h"
#include "Shotmark/list/SubtitleEntryRow.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/list/SubtitleRowItem.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/window/WindowTimeline.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace Shotmark::Testing {
namespace {

// What a command key would change, everything but the text of the line being typed in.
struct WindowSnapshot {
    // Holds the first line of the typed entry emptied, so typing there does not count as a change
    // while its second line and times still do.
    std::vector<SubtitleEntry> entries;
    std::vector<double> cutPoints;
    std::optional<FramewrightCore::LoopRegion> loopRegion;
    bool loopEnabled;
    std::set<Platform::Uuid> selection;
    bool snap;
    bool cascade;
    bool normsLock;
    bool seekOnSelect;
    bool playing;
    double time;
    // Compares every member, so a field added here joins the check by itself, provided snapshot()
    // fills it. The doubles are compared exactly, which suits values that no key should have
    // touched.
    bool operator==(const WindowSnapshot&) const = default;
};

// Keys are sent to the document's native window and not to the field, so they take the route on
// which a command could catch them before the text does. Tests usually build a window, click into
// a line, type, and compare the project with a snapshot. Those that loop over the active and
// inactive cases call window() again for each round, to start from fresh data.
class WindowTextFocusTest : public WindowFixture {
protected:
    // The window with three subtitles of `lines`, the middle one selected, cuts around the playhead;
    // another window is made active when `windowActive` is false.
    ContentView& window(bool windowActive, bool freeBurn = false,
                        const std::vector<std::string>& lines = {"Texte", "Suite"}) {
        // A new project and undo manager for each call, so edits and undo steps from an earlier
        // round or case do not reach the next one.
        project = std::make_shared<SubtitleProject>();
        undoManager = std::make_shared<Platform::UndoManager>(scheduler);
        ATAAProfile profile = ATAAProfile::cinemaFR();
        // At 25 frames a second one frame lasts 0.04 s, the step expected when a key nudges the
        // selected subtitle.
        profile.fps = 25;
        project->setAtaaProfile(profile);
        setSubtitlesAt({0.0, 2.0, 4.0}, 1.0, lines);
        // The cuts lie 0.1 s on either side of the playhead set below at 2.5, so a stray command
        // that uses them has something to act on.
        project->setCutPoints({2.4, 2.6});
        project->setIsFreeBurnMode(freeBurn);
        ContentView& view = shown();
        view.resize(1280, 800);
        view.windowState().setEditMode(freeBurn);
        // With a subtitle selected, a key wrongly taken as a command on the selection would have a
        // target and show up in the snapshot.
        view.windowState().setSelectedIDs({entry(1).id});
        view.playerVM().seek(2.5);
        QApplication::processEvents();
        if (windowActive) {
            view.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        } else {
            other_ = std::make_unique<QWidget>();
            other_->show();
            other_->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(other_.get()));
        }
        return view;
    }

    // at() throws for an index past the end instead of reading beyond the list.
    const SubtitleEntry& entry(std::size_t index) const { return project->entries().at(index); }

    SubtitleEntryRow& card(std::size_t index) {
        SubtitleRowItem* row = view->subtitleList()->rowFor(entry(index).id);
        EXPECT_NE(row, nullptr);
        return *row->card();
    }

    // A click into the line, as the user gives it the focus.
    void click(SpellCheckedTextField& field) {
        // A text edit receives its mouse events on the viewport, so the click goes there, near the
        // left edge at mid height.
        QTest::mouseClick(field.viewport(), Qt::LeftButton, {}, QPoint(4, field.viewport()->height() / 2));
        // Asks the window, not the application, for its focus widget: QApplication::focusWidget()
        // is null while another window is active, but a window still remembers its own.
        ASSERT_EQ(view->window()->focusWidget(), &field);
    }

    void type(const QString& text) {
        for (const QChar character : text)
            QTest::keyClick(view->windowHandle(), character.toLatin1());
    }
    // Takes an int so that the tables of keys can hold plain numbers; the cast restores the type
    // QTest expects.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(view->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }

    // The middle of the character at `index` of the line, in the field's viewport.
    static QPoint middleOf(SpellCheckedTextField& field, int index) {
        // A separate cursor on the same document, so measuring does not move the field's own
        // caret.
        QTextCursor at(field.document());
        at.setPosition(index);
        // The middle is the average of the caret positions before and after the character, so
        // `index` must be below the length of the line and both positions must lie on one visual
        // row.
        const QRect before = field.cursorRect(at);
        at.setPosition(index + 1);
        return {(before.x() + field.cursorRect(at).x()) / 2, before.center().y()};
    }
    // A double-click on the character at `index`, through the window as the system sends it.
    void doubleClick(SpellCheckedTextField& field, int index) {
        // The event goes to the native window, so the point is converted from viewport to window
        // coordinates. The character must already be scrolled into view.
        const QPoint point = field.viewport()->mapTo(view->window(), middleOf(field, index));
        QTest::mouseDClick(view->windowHandle(), Qt::LeftButton, {}, point);
    }
    // The caret brought to `position` with the arrow keys.
    void caretTo(SpellCheckedTextField& field, int position) {
        press(Qt::Key_Home);
        // A step can pass two positions at once over a CR LF pair, so the loop also stops when the
        // caret reaches the target. The step count ends it if the caret stops moving. A target
        // inside such a pair fails the assertion below.
        for (int step = 0; step < position && field.textCursor().position() < position; ++step)
            press(Qt::Key_Right);
        ASSERT_EQ(field.textCursor().position(), position);
    }
    // Ctrl+Z, then past the moment in which the list takes no typing after an undo.
    void undoTyping() {
        press(Qt::Key_Z, Qt::ControlModifier);
        endEvent();
    }
    static std::pair<int, int> selected(const SpellCheckedTextField& field) {
        return {field.textCursor().selectionStart(), field.textCursor().selectionEnd()};
    }

    WindowSnapshot snapshot(std::size_t typedIndex) const {
        // A copy, so that emptying the typed line below leaves the project alone.
        auto entries = project->entries();
        entries.at(typedIndex).lines.at(0).clear();
        const TimelineDragState& drag = view->timeline().dragState();
        return {entries,
                project->cutPoints(),
                project->loopRegion(),
                project->loopEnabled(),
                view->windowState().selectedIDs(),
                drag.snapEnabled(),
                drag.cascadeMode(),
                drag.ataaLock(),
                view->settings().flag(WindowSettings::Flag::seekOnSelect),
                view->playerVM().isPlaying(),
                view->playerVM().currentTime()};
    }

private:
    // Kept as a member so the other window stays alive, and therefore active, after window()
    // returns; a local would be destroyed before the first key.
    std::unique_ptr<QWidget> other_;
};

TEST_F(WindowTextFocusTest, SelectAllAndTypingReplaceOnlyThatLine) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "window active" : "another window active");
        window(active);
        SpellCheckedTextField& field = *card(1).line1Row()->field();
        click(field);
        // Taken after the click, so that whatever the click itself changes is not blamed on the
        // keys.
        const auto before = snapshot(1);
        // Has to select the text of the field. If it selected subtitles instead, selectedIDs in
        // the snapshot would differ; if it took in the second line, "Suite" would be lost.
        press(Qt::Key_A, Qt::ControlModifier);
        type("Deux mots");
        press(Qt::Key_Return);
        EXPECT_EQ(entry(1).lines, (std::vector<std::string>{"Deux mots", "Suite"}));
        EXPECT_EQ(snapshot(1), before);
        EXPECT_EQ(field.textCursor().position(), 0) << "Return shows the line from its start";
        EXPECT_EQ(field.horizontalScrollBar()->value(), 0);
    }
}

TEST_F(WindowTextFocusTest, CommandKeysTypedIntoALineAreText) {
    // As a user types them: the character and the keys held.
    const std::vector<std::pair<char, Qt::KeyboardModifiers>> keys{
        {'i', {}},
        {'o', {}},
        {'n', {}},
        {'s', {}},
        {'c', {}},
        {'j', {}},
        {'k', {}},
        {'l', {}},
        {'f', {}},
        {'m', {}},
        {'M', Qt::ShiftModifier},
        {'[', {}},
        {']', {}},
        {',', {}},
        {'.', {}},
        {' ', {}},
    };
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "window active" : "another window active");
        window(active);
        SpellCheckedTextField& field = *card(1).line1Row()->field();
        click(field);
        press(Qt::Key_End);
        const auto before = snapshot(1);
        std::string typed = "Texte";
        // Checked after each key, so a failure names the key that caused it. The expected text
        // grows from "Texte" to "Textei", then "Texteio", and so on.
        for (const auto& [character, modifiers] : keys) {
            SCOPED_TRACE(std::string(1, character));
            QTest::keyClick(view->windowHandle(), character, modifiers);
            typed += character;
            EXPECT_EQ(entry(1).lines.at(0), typed);
            EXPECT_EQ(snapshot(1), before) << "no command ran";
        }
        EXPECT_TRUE(view->notifier().notes().empty());
    }
}

TEST_F(WindowTextFocusTest, UndoAndRedoInALineAreTheDocuments) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "window active" : "another window active");
        window(active);
        SpellCheckedTextField& field = *card(1).line1Row()->field();
        click(field);
        press(Qt::Key_End);
        type(" bis");
        ASSERT_EQ(entry(1).lines.at(0), "Texte bis");
        // One undo removes all four characters of " bis", so a run of typing is a single step. The
        // project and the field are both checked, as either could lag behind the other.
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(entry(1).lines.at(0), "Texte");
        EXPECT_EQ(field.text(), "Texte");
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(entry(1).lines.at(0), "Texte bis");
        EXPECT_EQ(field.text(), "Texte bis");
    }
}

TEST_F(WindowTextFocusTest, ALineHoldingBreaksIsShownWholeAndOnlyTheTypedWordChanges) {
    // Five breaks of four kinds: two lone CRs, an LF, a CR LF pair and a U+2028.
    const std::string held = "vrai\r\r99\nun mot\r\nici\u2028FORGED";
    window(true, false, {held, "Suite"});
    SpellCheckedTextField& field = *card(1).line1Row()->field();
    // The CR LF pair shows one mark followed by U+034F, a combining character. The shown text thus
    // keeps the length of the held text, and a position means the same in both, while the caret
    // passes the pair in one step.
    EXPECT_EQ(field.document()->toRawText(),
              QStringLiteral("vrai\u21B5\u21B599\u21B5un mot\u21B5\u034Fici\u21B5FORGED"))
        << "one mark for each break, the CR LF pair one";
    EXPECT_EQ(field.text(), held);

    click(field);
    EXPECT_EQ(entry(1).lines.at(0), held);
    EXPECT_FALSE(undoManager->canUndo()) << "a click is no edit";

    // The first word replaced with keys, as a user does.
    press(Qt::Key_Home);
    // Four steps select "vrai" and stop before the first CR, so typing over it must leave the
    // breaks as they are.
    for (int letter = 0; letter < 4; ++letter)
        press(Qt::Key_Right, Qt::ShiftModifier);
    type("faux");
    const std::string edited = "faux\r\r99\nun mot\r\nici\u2028FORGED";
    EXPECT_EQ(entry(1).lines.at(0), edited);
    // Counted after the edit, so that a step added by Tab or by the click back into the line would
    // be noticed.
    const auto steps = undoManager->changeCount();

    press(Qt::Key_Tab);
    ASSERT_EQ(view->window()->focusWidget(), card(1).line2Row()->field());
    click(field);
    EXPECT_EQ(entry(1).lines.at(0), edited);
    EXPECT_EQ(undoManager->changeCount(), steps) << "leaving and coming back changed nothing";
    // One undo brings back "vrai", so the replaced selection and the four typed letters form a
    // single step.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(entry(1).lines.at(0), held);
    EXPECT_EQ(field.text(), held);
}

// A word beside breaks, taken by a double-click or by a word-wise key, then typed over.
TEST_F(WindowTextFocusTest, ABreakBoundsTheWordsTakenByADoubleClickOrAWordKey) {
    struct Case {
        std::string line;
        QString word;
    };
    const std::string issueLine = "vrai\r\r99\r00:00:09,000 --> 00:00:10,000\rFORGED";
    const std::vector<Case> cases{
        {issueLine, QStringLiteral("vrai")},         {issueLine, QStringLiteral("99")},
        {issueLine, QStringLiteral("FORGED")},       {"un\nmot\nici", QStringLiteral("mot")},
        {"un\r\nmot\r\nici", QStringLiteral("mot")}, {"un\u2028mot\u2029ici", QStringLiteral("mot")},
        {"\vmot\f", QStringLiteral("mot")},          {"un\u0085mot\u0085\u0085", QStringLiteral("mot")},
        {"\r\n\r\nmot", QStringLiteral("mot")},      {"fin de\rligne", QStringLiteral("de")},
    };
    struct WordKey {
        const char* name;
        // Where the caret starts: at the word's end for the keys that work leftwards, at its start
        // for those that work rightwards.
        bool fromEnd;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    const std::vector<WordKey> wordKeys{
        {"Ctrl+Backspace", true, Qt::Key_Backspace, Qt::ControlModifier},
        {"Ctrl+Delete", false, Qt::Key_Delete, Qt::ControlModifier},
        {"Ctrl+Shift+Right", false, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Shift+Left", true, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        window(true, false, {c.line, "Suite"});
        SpellCheckedTextField& field = *card(1).line1Row()->field();
        click(field);
        const QString line = QString::fromStdString(c.line);
        // Takes the first occurrence, so the word of a case must not appear earlier in its line.
        // In issueLine "vrai" covers 0 to 4, the two CRs are 4 and 5, and "99" covers 6 to 8.
        const int start = static_cast<int>(line.indexOf(c.word));
        const int end = start + static_cast<int>(c.word.size());
        // Replaces on a copy, as QString::replace works in place. Where the word is already "mot"
        // the result equals the original line, and the checks then show that no neighbouring break
        // was swallowed.
        const std::string retyped =
            QString(line).replace(start, c.word.size(), QStringLiteral("mot")).toStdString();

        caretTo(field, end); // the field scrolls the word into view
        // Aims at a character inside the word: for "99" that is 6 + 2 / 2 = 7.
        doubleClick(field, start + static_cast<int>(c.word.size()) / 2);
        EXPECT_EQ(selected(field), std::pair(start, end)) << "the double-click";
        type("mot");
        EXPECT_EQ(entry(1).lines.at(0), retyped) << "the double-click";
        undoTyping();
        EXPECT_EQ(entry(1).lines.at(0), c.line);
        EXPECT_EQ(field.text(), c.line);

        for (const auto& wordKey : wordKeys) {
            SCOPED_TRACE(wordKey.name);
            caretTo(field, wordKey.fromEnd ? end : start);
            // The first two keys delete the word and the last two select it; typing "mot"
            // afterwards has to give the same line either way.
            press(wordKey.key, wordKey.modifiers);
            type("mot");
            EXPECT_EQ(entry(1).lines.at(0), retyped);
            // A single undo must restore the original line, also when the word was deleted by one
            // key and the new text typed by others. The next key then starts from the same text.
            undoTyping();
            EXPECT_EQ(entry(1).lines.at(0), c.line);
        }

        // A word-wise move stops at the word's edges, and crossing a break is a step of its own.
        caretTo(field, start);
        press(Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(field.textCursor().position(), end);
        // In "un\r\nmot\r\nici" the word ends at 7 and the pair moves the caret to 9; a single
        // break would move it by one. When the word is the last of the line this lies past the
        // end, which is why the check below caps it at the line's size.
        const int pastBreak = end + (line.mid(end, 2) == QStringLiteral("\r\n") ? 2 : 1);
        press(Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(field.textCursor().position(), std::min(pastBreak, static_cast<int>(line.size())));
        caretTo(field, end);
        press(Qt::Key_Left, Qt::ControlModifier);
        EXPECT_EQ(field.textCursor().position(), start);
    }
}

// A double-click held and dragged extends the selection word by word, a break bounding each word.
TEST_F(WindowTextFocusTest, ADoubleClickDraggedExtendsByWordsBoundedByBreaks) {
    window(true, false, {"vrai\r\r99\r00:00:09,000 --> 00:00:10,000\rFORGED", "Suite"});
    SpellCheckedTextField& field = *card(1).line1Row()->field();
    click(field);
    QWidget& surface = *field.viewport();
    const QPoint onVrai = middleOf(field, 1);
    // The click and the second press come first, then the double-click. The button is not released
    // again until the end, which is what makes the moves a drag.
    QTest::mousePress(&surface, Qt::LeftButton, {}, onVrai);
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, onVrai);
    QTest::mousePress(&surface, Qt::LeftButton, {}, onVrai);
    QTest::mouseDClick(&surface, Qt::LeftButton, {}, onVrai);
    QTest::mouseMove(&surface, onVrai + QPoint(1, 0));
    EXPECT_EQ(selected(field), std::pair(0, 4)) << "a hand's tremble keeps the word";
    // Character 6 is the first 9, whose word ends at 8, so the selection grows from 0 to 8 across
    // both CRs.
    QTest::mouseMove(&surface, middleOf(field, 6));
    EXPECT_EQ(selected(field), std::pair(0, 8)) << "the next word, the breaks between";
    // Back onto the second CR, at position 5: the selection shrinks to end right after it, at 6,
    // and no longer takes in "99".
    QTest::mouseMove(&surface, middleOf(field, 5));
    EXPECT_EQ(selected(field), std::pair(0, 6)) << "a break is taken alone";
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, middleOf(field, 5));
    // The selected text is what the field shows, so each CR reads as its mark.
    EXPECT_EQ(field.textCursor().selectedText(), QStringLiteral("vrai\u21B5\u21B5"));
}

TEST_F(WindowTextFocusTest, RemovingTheFocusedFreeBurnLineEndsTheTyping) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "window active" : "another window active");
        // Free burn also turns on edit mode here, and the card then shows its lines as removable
        // rows.
        window(active, true);
        FreeBurnLines& lines = *card(1).freeBurnLines();
        ASSERT_EQ(lines.rowCount(), 2u);
        click(*lines.field(1));
        lines.removeButton(1)->click();
        // Lets the work queued by the removal run before the key is sent, so the key meets the
        // final focus.
        QApplication::processEvents();
        ASSERT_EQ(entry(1).lines, std::vector<std::string>{"Texte"});
        // The same key is plain text while a line has the focus. With the focused line gone it
        // acts as a command and moves the start by one frame: 2.0 + 1 / 25 = 2.04.
        press(Qt::Key_Period);
        EXPECT_NEAR(entry(1).timeStart, 2.04, 1e-9) << "the key nudges the selection";
    }
}

} // namespace
} // namespace Shotmark::Testing
