// The timeline's zoom keys on a real document window: keys sent to its focused widget, as a user
// types them, through the window's key monitor and the buttons' shortcuts.
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/list/LineEditorRow.h"
#include "Shotmark/list/SpellCheckedTextField.h"
#include "Shotmark/list/SubtitleEntryRow.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/list/SubtitleRowItem.h"
#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/KeyCodeTable.h"
#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/timeline/CombinedTimelineLane.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/timeline/TimelineToolbar.h"
#include "Shotmark/window/WindowTimeline.h"

#include "tests/support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace Shotmark::Testing {
namespace {

// Three subtitles `spacing` seconds apart, each `length` seconds long.
void setSubtitles(SubtitleProject& project, double spacing, double length) {
    // With spacing 20 and length 2 the entries run 0 to 2, 20 to 22 and 40 to 42 seconds. A length
    // above the spacing would make them overlap.
    std::vector<SubtitleEntry> entries;
    for (int i = 0; i < 3; ++i) {
        SubtitleEntry entry;
        entry.timeStart = i * spacing;
        entry.timeEnd = entry.timeStart + length;
        entry.lines = {"Texte"};
        entries.push_back(entry);
    }
    project.setEntries(std::move(entries));
    // The entries are built without numbers, so they are numbered once the project holds them.
    project.renumber();
}

class TimelineZoomKeysTest : public WindowFixture {
protected:
    // The key bindings are shared by the whole process, so a rebinding made in one test would
    // still hold in the next. Resetting in the destructor also covers a test that stopped at a
    // failed ASSERT.
    ~TimelineZoomKeysTest() override { KeyBindingManager::shared().resetAll(); }

    // Fills the project first, then shows the window and waits until it is active, since the keys
    // are sent to whichever widget has the focus. The other helpers read the fixture's view, so a
    // test calls this before zoom(), press() or zoomAfter().
    ContentView& window() {
        setSubtitles(*project, 20.0, 2.0);
        ContentView& view = shown();
        view.resize(1280, 800);
        QApplication::processEvents();
        view.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        return view;
    }

    // Read from the layout's state, not from anything painted, so a key's effect can be checked
    // right after the press.
    double zoom() { return view->timeline().view()->layout().zoomLevel(); }

    // The key goes to the window's focused widget, as a user's key does.
    void press(Qt::Key key) {
        // Looked up again at each press, so a key that moves the focus changes where the next one
        // goes. With no focused widget the key goes to the native window instead of a null
        // pointer.
        QWidget* focus = view->window()->focusWidget();
        if (focus != nullptr)
            QTest::keyClick(focus, key);
        else
            QTest::keyClick(view->windowHandle(), key);
    }

    // The zoom after `key`, measured from a middle zoom so both directions have room.
    double zoomAfter(Qt::Key key) {
        // The first argument is a factor on the current zoom, not a level: from a zoom of 4 the
        // factor is 2 / 4 = 0.5, which brings the zoom to 2. Each call therefore starts from the
        // same level, whatever earlier keys did.
        auto& layout = view->timeline().view()->layout();
        layout.setZoom(2.0 / layout.zoomLevel(), 0);
        const double before = zoom();
        press(key);
        // A ratio rather than a level: 1.5 is one step in, 2/3 one step out, and exactly 1 means
        // that the key did nothing.
        return zoom() / before;
    }
};

TEST_F(TimelineZoomKeysTest, WAndEZoomOutAndInOutsideText) {
    ContentView& view = window();
    QWidget& lane = view.timeline().view()->lane();
    lane.setFocus();
    // Without the focus on the lane the two presses below would test some other widget, so the
    // test stops here if the focus did not move.
    ASSERT_EQ(view.window()->focusWidget(), &lane);
    // One step out divides the zoom by 1.5 and one step in multiplies it by 1.5, so from 2 the
    // keys lead to about 1.333 and to 3.
    EXPECT_NEAR(zoomAfter(Qt::Key_W), 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(zoomAfter(Qt::Key_E), 1.5, 1e-9);
}

TEST_F(TimelineZoomKeysTest, WAndETypedIntoALineAreText) {
    ContentView& view = window();
    SubtitleRowItem* row = view.subtitleList()->rowFor(project->entries().at(1).id);
    ASSERT_NE(row, nullptr);
    SpellCheckedTextField& field = *row->card()->line1Row()->field();
    // A real click gives the field its focus the way a user would. It is sent to the viewport, the
    // child that receives the mouse in a scrolling text widget, at 4 pixels from the left and half
    // way down.
    QTest::mouseClick(field.viewport(), Qt::LeftButton, {}, QPoint(4, field.viewport()->height() / 2));
    ASSERT_EQ(view.window()->focusWidget(), &field);
    // The click lands near the start of the text, so the caret is moved to the end; otherwise the
    // letters would not be appended to "Texte".
    QTest::keyClick(&field, Qt::Key_End);
    const double before = zoom();
    press(Qt::Key_W);
    press(Qt::Key_E);
    EXPECT_EQ(project->entries().at(1).lines.at(0), "Textewe");
    // Compared exactly, with no tolerance: the zoom must not have been touched at all, not merely
    // brought back close to its old value.
    EXPECT_EQ(zoom(), before);
}

TEST_F(TimelineZoomKeysTest, ARebindingMovesTheZoomKeys) {
    ContentView& view = window();
    view.timeline().view()->lane().setFocus();
    auto& bindings = KeyBindingManager::shared();
    // The bindings change while the window is already open, so this also checks that the running
    // window takes them up. The manager holds key codes, not Qt keys, which is why each key goes
    // through the table first.
    bindings.setCustom("timeline.zoomOut", KeyCodeTable::keyCode(Qt::Key_R).value(), 0);
    bindings.setCustom("timeline.zoomIn", KeyCodeTable::keyCode(Qt::Key_Y).value(), 0);
    // The old keys must be dead, not just doubled by the new ones. An untouched zoom divided by
    // itself is exactly 1, so no tolerance is needed.
    EXPECT_EQ(zoomAfter(Qt::Key_W), 1.0);
    EXPECT_EQ(zoomAfter(Qt::Key_E), 1.0);
    EXPECT_NEAR(zoomAfter(Qt::Key_R), 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(zoomAfter(Qt::Key_Y), 1.5, 1e-9);
}

// The toolbar's drawn pieces: its widgets with nothing drawn over them, in toolbar coordinates.
std::vector<std::pair<QWidget*, QRect>> shownPieces(QWidget& toolbar) {
    std::vector<std::pair<QWidget*, QRect>> pieces;
    for (QWidget* widget : toolbar.findChildren<QWidget*>()) {
        // Visibility is asked relative to the toolbar, so a piece inside a hidden group is left
        // out even if it was not hidden itself.
        if (!widget->isVisibleTo(&toolbar)) continue;
        const auto children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // A container with a visible child is dropped, because its rectangle encloses the child's
        // and the two would be reported as overlapping.
        const bool leaf = std::none_of(children.begin(), children.end(),
                                       [&](QWidget* child) { return child->isVisibleTo(&toolbar); });
        // Positions are mapped to the toolbar, since the pieces sit in different parents and their
        // own coordinates could not be compared.
        if (leaf) pieces.emplace_back(widget, QRect(widget->mapTo(&toolbar, QPoint(0, 0)), widget->size()));
    }
    return pieces;
}

// A text the piece shows cut short: a button or label narrower than its whole text needs.
bool cutsItsText(const QWidget& piece) {
    if (const auto* button = qobject_cast<const QToolButton*>(&piece)) {
        // Qt draws the text of an icon-only button when it has no icon, so such a button counts as
        // showing text.
        const bool showsText = button->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull();
        return showsText && !button->text().isEmpty() && button->width() < button->sizeHint().width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&piece))
        return !label->text().isEmpty() && label->width() < label->sizeHint().width();
    // Other kinds of widget are not judged on text; the caller still checks that they lie inside
    // the toolbar and overlap nothing.
    return false;
}

// Only used to tell pieces apart in failure messages: the visible text where there is one, else
// the object name, which may be empty.
QString nameOf(const QWidget& piece) {
    if (const auto* button = qobject_cast<const QToolButton*>(&piece)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&piece)) return label->text();
    return piece.objectName();
}

class TimelineToolbarFitTest : public WindowFixture {
protected:
    // The size offset is global to the process, so the value found at the start is put back for
    // the tests that follow.
    ~TimelineToolbarFitTest() override { FramewrightCore::Typography::setUiSizeOffset(savedOffset_); }

    // The window at its smallest, with cuts, cut-safety issues and `selected` subtitles chosen, so
    // that every group of the toolbar is shown.
    TimelineToolbar& toolbarAtMinimumWidth(std::size_t selected) {
        ATAAProfile profile = ATAAProfile::cinemaFR();
        profile.cutSafetyEnabled = true;
        profile.smeEnabled = true;
        project->setAtaaProfile(profile);
        setSubtitles(*project, 2.0, 1.9);
        // The subtitles run 0 to 1.9, 2 to 3.9 and 4 to 5.9 seconds, so each cut falls in the
        // middle of a 0.1 s gap, only 0.05 s from the subtitles on either side.
        project->setCutPoints({1.95, 3.95});
        ContentView& view = shown();
        view.resize(ContentView::minimumWidth, ContentView::minimumHeight);
        std::set<Platform::Uuid> ids;
        // Takes the first entries in order. There are three, and at() throws if more are asked
        // for.
        for (std::size_t i = 0; i < selected; ++i)
            ids.insert(project->entries().at(i).id);
        view.windowState().setSelectedIDs(ids);
        // The row is fitted on its resize; its groups lay themselves out on the next turn.
        QApplication::processEvents();
        QApplication::processEvents();
        return view.timeline().view()->toolbar();
    }

    // Initialised when the fixture is built, before a test body can change the offset.
    double savedOffset_ = FramewrightCore::Typography::uiSizeOffset();
};

TEST_F(TimelineToolbarFitTest, EveryLabelShowsWholeAtTheWindowsMinimumWidth) {
    struct Case {
        const char* locale;
        double sizeOffset;
        const char* picture;
    };
    const Case cases[] = {{"fr_FR", 4.0, "timeline-toolbar-minimum-fr-120"},
                          {"en_US", 1.0, "timeline-toolbar-minimum-en-100"},
                          {"fr_FR", 1.0, "timeline-toolbar-minimum-fr-100"},
                          {"en_US", 4.0, "timeline-toolbar-minimum-en-120"}};
    for (const Case& each : cases) {
        for (const std::size_t selected : {1u, 2u}) {
            SCOPED_TRACE(std::string(each.locale) + " " + std::to_string(each.sizeOffset) + ", " +
                         std::to_string(selected) + " selected");
            // In place before the window is built, so that the toolbar gets its texts in this
            // language, and alive until the end of the turn, after the window is gone.
            const QtLocalization language{QLocale(QString::fromLatin1(each.locale))};
            FramewrightCore::Typography::setUiSizeOffset(each.sizeOffset);
            TimelineToolbar& toolbar = toolbarAtMinimumWidth(selected);
            const auto pieces = shownPieces(toolbar);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const auto& [piece, rect] = pieces[i];
                EXPECT_FALSE(cutsItsText(*piece)) << nameOf(*piece).toStdString();
                EXPECT_TRUE(toolbar.rect().contains(rect)) << nameOf(*piece).toStdString() << " is cut off";
                // Starting at i + 1 tests each pair once and never a piece against itself. Pieces
                // that only touch do not intersect: one covering x 0 to 9 and one covering 10 to
                // 19 pass.
                for (std::size_t j = i + 1; j < pieces.size(); ++j)
                    EXPECT_FALSE(rect.intersects(pieces[j].second))
                        << nameOf(*piece).toStdString() << " overlaps "
                        << nameOf(*pieces[j].first).toStdString();
            }
            // The number of selected subtitles is part of the name, so the two pictures of a case
            // do not overwrite each other, as in timeline-toolbar-minimum-fr-120-1.png and its -2
            // twin.
            const auto file = TestSupport::testOutputDir() /
                              (std::string(each.picture) + "-" + std::to_string(selected) + ".png");
            std::filesystem::create_directories(file.parent_path());
            EXPECT_TRUE(view->grab().save(QString::fromStdString(file.string())));
            // The next turn needs a window built under its own language and text size. From here
            // on the toolbar reference and the pieces point to destroyed widgets.
            view.reset();
        }
    }
}

} // namespace
} // namespace Shotmark::Testing
