// The subtitle list as a user works it in a real window: wheel and hand scrolling over the cards,
// deleting, selecting all, a new interface text size.
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/window/WindowTimeline.h"

#include "Shotmark/list/LineEditorRow.h"
#include "Shotmark/list/SpellCheckedTextField.h"
#include "Shotmark/list/SubtitleEntryRow.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/list/SubtitleRowItem.h"

#include "tests/support/CraftedIds.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace Shotmark::Testing {
namespace {

class WindowListTest : public WindowFixture {
protected:
    // Subtitles enough to scroll, every third one too fast to read, so that each has a finding.
    ContentView& window(int count = 60) {
        // Subtitle i starts at 2i seconds. Subtitle 3 runs from 6.0 to 6.4, too short for its two
        // lines, while subtitle 4 runs from 8.0 to 9.5.
        std::vector<SubtitleEntry> entries;
        for (int i = 0; i < count; ++i) {
            SubtitleEntry entry;
            entry.timeStart = 2.0 * i;
            entry.timeEnd = entry.timeStart + (i % 3 == 0 ? 0.4 : 1.5);
            entry.lines = {"Ligne " + std::to_string(i) + " du film", "et sa suite"};
            entries.push_back(entry);
        }
        project->setEntries(std::move(entries));
        project->renumber();
        return activeWindow();
    }

    // Shows whatever the project holds by now, so the entries, or a whole new project, must be in
    // place before this call. The fixed size keeps the number of visible cards steady, and the
    // events are run so that the list is laid out before a test measures it.
    ContentView& activeWindow() {
        ContentView& view = shown();
        view.resize(1200, 800);
        view.activateWindow();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        QApplication::processEvents();
        return view;
    }

    // Goes through the fixture's view, so window() or activeWindow() has to come first.
    SubtitleListView& list() { return *view->subtitleList(); }

    // Where a bound card's first line editor lies, in the window.
    QPoint lineEditorOf(SubtitleRowItem& row) {
        // The point is mapped to the window because the mouse events are sent to the window's
        // handle, not to the field.
        QWidget* field = row.card()->line1Row()->field();
        return field->mapTo(view.get(), field->rect().center());
    }

    // One wheel event over the list, as its viewport receives it once the cards under the pointer
    // have let it pass.
    void wheelOverTheList(QPoint angleDelta, QPoint pixelDelta, Qt::ScrollPhase phase = Qt::NoScrollPhase,
                          Qt::MouseEventSource source = Qt::MouseEventNotSynthesized) {
        QWidget* viewport = list().viewport();
        const QPoint at = viewport->rect().center();
        QWheelEvent event(at, viewport->mapToGlobal(at), pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier,
                          phase, false, source);
        // sendEvent delivers before it returns, so the event can live on the stack and the offset
        // can be read straight after the call.
        QCoreApplication::sendEvent(viewport, &event);
    }
};

TEST_F(WindowListTest, AWheelNotchScrollsAFewLinesAndATrackpadItsPixels) {
    window();
    // A wheel turned down has a negative y delta but raises the offset, so the signs are opposite:
    // a pixel delta of -37 must move the list by +37. The classic notches carry no pixel delta and
    // get a range, as their distance depends on the font and the system's line count; the trackpad
    // cases have equal bounds, so only the exact distance passes.
    const struct {
        const char* name;
        QPoint angleDelta;
        QPoint pixelDelta;
        double least;
        double most;
    } cases[] = {{"a notch down", {0, -120}, {}, 40, 100},
                 {"a notch up", {0, 120}, {}, -100, -40},
                 {"a trackpad down", {0, -30}, {0, -37}, 37, 37},
                 {"a trackpad up", {0, 30}, {0, 23}, -23, -23}};
    for (const auto& each : cases) {
        // Each case starts from 600, which leaves room to scroll both ways, so that neither end of
        // the list cuts the distance short.
        list().setOffset(600);
        QApplication::processEvents();
        wheelOverTheList(each.angleDelta, each.pixelDelta);
        // Three seconds on the test's scheduler let a glide run out before the distance is read;
        // no real time is waited.
        scheduler.advance(3.0);
        QApplication::processEvents();
        const double moved = list().offset() - 600;
        EXPECT_GE(moved, each.least) << each.name;
        EXPECT_LE(moved, each.most) << each.name;
        EXPECT_EQ(view->listScroller().wheelVelocity(), 0) << each.name << ": the glide has ended";
    }
}

// Only a classic wheel glides on; an event that brings its own phase scrolls by its delta once.
TEST_F(WindowListTest, OnlyAClassicWheelGlidesOn) {
    window();
    // One notch is the system's number of lines times the list's line height: 3 lines of 16 pixels
    // would make 48.
    const double notch = QApplication::wheelScrollLines() * list().fontMetrics().lineSpacing();
    const struct {
        const char* name;
        Qt::ScrollPhase phase;
        Qt::MouseEventSource source;
        bool glides;
    } cases[] = {{"a classic notch", Qt::NoScrollPhase, Qt::MouseEventNotSynthesized, true},
                 {"a gesture's update", Qt::ScrollUpdate, Qt::MouseEventNotSynthesized, false},
                 {"a gesture's start", Qt::ScrollBegin, Qt::MouseEventNotSynthesized, false},
                 {"a momentum event", Qt::ScrollMomentum, Qt::MouseEventNotSynthesized, false},
                 {"a notch the system made up", Qt::NoScrollPhase, Qt::MouseEventSynthesizedBySystem, false}};
    // The offset is read twice in each case: right after the event, when all five must have moved
    // by one notch, and again after 3 s, when only the classic wheel may have gone further. The
    // velocity in between tells whether a glide has begun.
    for (const auto& each : cases) {
        list().setOffset(600);
        QApplication::processEvents();
        wheelOverTheList({0, -120}, {}, each.phase, each.source);
        EXPECT_NEAR(list().offset() - 600, notch, 0.5) << each.name << ": the notch at once";
        EXPECT_EQ(view->listScroller().wheelVelocity() != 0, each.glides) << each.name;
        scheduler.advance(3.0);
        QApplication::processEvents();
        if (each.glides) {
            // The extra pixel keeps rounding of the offset from passing as a glide.
            EXPECT_GT(list().offset() - 600, notch + 1) << each.name;
        } else {
            EXPECT_NEAR(list().offset() - 600, notch, 0.5) << each.name << ": nothing after";
        }
    }
}

TEST_F(WindowListTest, HandScrollingHoldsTheListOverCardsAndEditors) {
    ContentView& view = window();
    // The drag ends at offset 350. With more than 400 pixels of scroll range, the end of the list
    // cannot stop it earlier.
    ASSERT_GT(list().contentHeight(), list().viewportHeight() + 400);
    const struct {
        const char* name;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{"middle button", Qt::MiddleButton, {}},
                 {"Alt with the left button", Qt::LeftButton, Qt::AltModifier}};
    for (const auto& each : cases) {
        list().setOffset(200);
        QApplication::processEvents();
        auto rows = list().boundRows();
        ASSERT_GT(rows.size(), 3u);
        // The third bound card is used, and the press lands in the middle of its text editor,
        // where an ordinary click would be most likely to focus the editor or select the card.
        SubtitleRowItem& row = *rows[2];
        auto* editor = row.card()->line1Row()->field();
        const auto selectionBefore = view.windowState().selectedIDs();
        const QPoint start = lineEditorOf(row);

        QTest::mousePress(view.windowHandle(), each.button, each.modifiers, start);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << each.name;
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor) << each.name;
        // Both moves are measured from the press: 60 and then 150 pixels up in all. The list must
        // end at 200 + 150 = 350, not at 200 + 60 + 150 = 410.
        QTest::mouseMove(view.windowHandle(), start - QPoint(0, 60));
        QTest::mouseMove(view.windowHandle(), start - QPoint(0, 150));
        QTest::mouseRelease(view.windowHandle(), each.button, each.modifiers, start - QPoint(0, 150));
        QApplication::processEvents();

        EXPECT_NEAR(list().offset(), 350, 1) << each.name << ": the list follows the hand";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << each.name << ": the cursor is given back";
        EXPECT_FALSE(editor->hasFocus()) << each.name;
        EXPECT_EQ(view.windowState().selectedIDs(), selectionBefore) << each.name << ": no card was clicked";
    }
}

// With six subtitles, numbers 0 and 3 are the ones too fast to read. Both ways of deleting are
// tried on a subtitle known to have a finding, as otherwise its absence afterwards would prove
// nothing.
TEST_F(WindowListTest, ADeletedSubtitleLeavesTheSelectionAndTheValidationAtOnce) {
    ContentView& view = window(6);
    const auto first = project->entries()[0].id;
    ASSERT_TRUE(view.validation().validations().contains(first));
    ASSERT_TRUE(view.validation().validationLevels().contains(first));

    // The card's own delete button, with its subtitle the only one selected.
    view.windowState().setEditMode(true);
    view.windowState().setSelectedIDs({first});
    // The cards take up the edit mode and the selection here, before the delete button is looked
    // for.
    QApplication::processEvents();
    SubtitleRowItem* row = list().rowFor(first);
    ASSERT_NE(row, nullptr);
    auto* trash = row->card()->findChild<QToolButton*>("deleteButton");
    ASSERT_NE(trash, nullptr);
    QTest::mouseClick(trash, Qt::LeftButton);
    EXPECT_FALSE(project->indexOf(first));
    EXPECT_TRUE(view.windowState().selectedIDs().empty());
    EXPECT_FALSE(view.validation().validations().contains(first)) << "before the next pass";
    EXPECT_FALSE(view.validation().validationLevels().contains(first));

    // The Delete key on a selection of two.
    const std::set<Platform::Uuid> two{project->entries()[2].id, project->entries()[3].id};
    // With the first subtitle gone, index 2 is the one made as number 3, which lasts 0.4 s and so
    // has a finding. Deleting it and its neighbour leaves 5 - 2 = 3.
    ASSERT_TRUE(view.validation().validationLevels().contains(project->entries()[2].id));
    view.windowState().setSelectedIDs(two);
    QTest::keyClick(view.windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(project->entries().size(), 3u);
    EXPECT_TRUE(view.windowState().selectedIDs().empty());
    for (const auto& id : two) {
        EXPECT_FALSE(view.validation().validations().contains(id));
        EXPECT_FALSE(view.validation().validationLevels().contains(id));
        EXPECT_FALSE(view.validation().timingLevels().contains(id));
    }
}

// A file that gives 300 subtitles one id opens with an id for each: select all holds every one, Delete
// removes the one selected and undo brings it back, and the user is told once. Before, select all held
// one id and Delete removed all 300.
TEST_F(WindowListTest, SubtitlesThatAFileGaveOneIdAreEachASubtitle) {
    // The constructor with a count copies one random id 300 times, so all the subtitles in the
    // file clash.
    const std::vector<Platform::Uuid> one(300, Platform::Uuid::random());
    auto read = SubtitleProject::readProjectFile(TestSupport::projectFileWithIds(one));
    ASSERT_TRUE(read.ok());
    // The project is replaced before the window is shown, so that the window opens on the file's
    // subtitles.
    project = std::move(read.value());
    ContentView& view = activeWindow();
    const auto renewedNotes = [this] {
        return std::ranges::count(noteTitles(), std::string("notification.idsRenewed"));
    };
    EXPECT_EQ(renewedNotes(), 1);
    const auto& notes = view.notifier().notes();
    const auto note = std::ranges::find(notes, std::string("notification.idsRenewed"), &AppNote::title);
    ASSERT_NE(note, notes.end());
    // One subtitle can keep the shared id, so the note speaks of 300 - 1 = 299 renewed.
    EXPECT_NE(note->message.value_or("").find("299"), std::string::npos);

    view.commands().editing.selectAll();
    EXPECT_EQ(view.windowState().selectedIDs().size(), 300u);
    const Platform::Uuid chosen = project->entries()[5].id;
    view.windowState().setSelectedIDs({chosen});
    QTest::keyClick(view.windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(project->entries().size(), 299u);
    EXPECT_FALSE(project->indexOf(chosen));
    endEvent();
    view.undoCoordinator().undo();
    EXPECT_EQ(project->entries().size(), 300u);

    // Showing the window a second time must not repeat the note.
    view.hide();
    view.show();
    EXPECT_EQ(renewedNotes(), 1) << "told once";
}

// Select all and Escape hand the list and the timeline the window's own selection: none of them
// copies its ids, which at 200,000 subtitles took seconds.
TEST_F(WindowListTest, SelectAllAndEscapeShareTheWindowsSelectionWithTheListAndTheTimeline) {
    ContentView& view = window(300);
    view.commands().editing.selectAll();
    const auto& selected = view.windowState().selectedIDs();
    ASSERT_EQ(selected.size(), 300u);
    // The address of the first id stands for the whole selection: a copied container would keep
    // its ids elsewhere. The size check above makes sure there is a first id, and the pointer is
    // not used after Escape has emptied the selection.
    const Platform::Uuid* held = &*selected.begin();
    EXPECT_EQ(&*list().model().inputs().selectedIDs.begin(), held) << "the list copied the selection";
    EXPECT_EQ(&*view.timeline().view()->inputs().selectedIDs.begin(), held) << "the timeline copied it";
    for (SubtitleRowItem* row : list().boundRows())
        EXPECT_TRUE(list().model().isSelected(static_cast<std::size_t>(row->state().index)));

    QTest::keyClick(view.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(view.windowState().selectedIDs().empty());
    EXPECT_TRUE(list().model().inputs().selectedIDs.empty());
    EXPECT_TRUE(view.timeline().view()->inputs().selectedIDs.empty());
}

// Cards change height with the interface text size; the list kept its offset in points, so it showed
// other subtitles after each change. The subtitle at the top stays there, as far into its card.
TEST_F(WindowListTest, ANewTextSizeKeepsTheSubtitleAtTheTopOfTheList) {
    namespace Typography = FramewrightCore::Typography;
    // The text size is global to the program. The old value is read when this object is made,
    // before the first change, and its destructor puts it back even when an ASSERT leaves the test
    // early.
    struct RestoredTextSize {
        double offset = Typography::uiSizeOffset();
        ~RestoredTextSize() { Typography::setUiSizeOffset(offset); }
    } restored;
    // Starts at 4.0 so that the first size in the loop, -1.0, is a large change, and the last one
    // comes back to the start.
    Typography::setUiSizeOffset(4.0);
    window(400);
    const Platform::Uuid top = project->entries()[200].id;
    // Puts the card's top edge at the top of the list, then scrolls 12 pixels further, so that the
    // list begins partway into the card.
    list().setOffset(*list().offsetShowing(top, 0.0) + 12.0);
    QApplication::processEvents();
    // Gives how far into the card the list's top edge falls, as a share of the card's height: a
    // card 120 pixels high at y = -12 gives 0.1. There is no value when the card is not bound,
    // starts below the top edge or ends at or above it.
    const auto placeOfTop = [&]() -> std::optional<double> {
        const SubtitleRowItem* row = list().rowFor(top);
        if (row == nullptr || row->y() > 0 || row->y() + row->height() <= 0) return std::nullopt;
        return -row->y() / static_cast<double>(row->height());
    };
    const auto first = placeOfTop();
    ASSERT_TRUE(first);
    for (const double size : {-1.0, 1.0, 2.0, 4.0}) {
        SCOPED_TRACE(size);
        Typography::setUiSizeOffset(size);
        QApplication::processEvents();
        const auto now = placeOfTop();
        ASSERT_TRUE(now) << "another subtitle is at the top";
        // Shares are compared and not pixels, since the card's height changes: 0.1 of a card is 12
        // pixels at a height of 120 but 9 at 90.
        EXPECT_NEAR(*now, *first, 0.05);
    }
}

} // namespace
} // namespace Shotmark::Testing
