/*
 * Exercises the subtitle list as a window would use it: fill builds a project and shows the view,
 * and refresh hands the view a new model after a change. Clicks and drops sent to the view come
 * back through SubtitleListActions as ids and indexes, while edits made in a card go to the
 * project through the undo coordinator. The scroll driver and the view share one tracker, which
 * names the active subtitle during playback. Time comes from a manual clock, so scrolling,
 * playback and undo steps move when a test advances it. The final test saves pictures of an empty
 * list and of a filled one.
 */
#include "Shotmark/list/EmptyListState.h"
#include "Shotmark/list/EntryRowToolbar.h"
#include "Shotmark/list/IssueBadge.h"
#include "Shotmark/list/ListScrollDriver.h"
#include "Shotmark/list/SubtitleEntryRow.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/list/SubtitleRowItem.h"

#include "ListTestSupport.h"

#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/windowmodel/TransferableSubtitles.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Clock.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Shotmark;

namespace {

// One and two line entries are mixed so that the content varies from row to row. The fourth has a
// first line of 49 characters, and the toolbar test counts on the third being a dialogue.
const std::vector<std::vector<std::string>> sampleLines{
    {"Je suis all\u00e9 au march\u00e9 ce matin", "et j'ai achet\u00e9 des pommes."},
    {"Tu crois qu'il viendra ce soir ?"},
    {"- Tu viens ?", "- J'arrive."},
    {"Nous avons attendu toute la nuit devant la porte.", "Personne n'est venu."},
    {"Non."},
};

class SubtitleListViewTest : public ::testing::Test {
protected:
    void fill(std::size_t count) {
        std::vector<SubtitleEntry> entries;
        entries.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // Starts are 3 s apart and durations cycle through 2.0, 2.3, 2.6 and 2.9 s, so
            // neighbours never overlap. Entry 4201, for example, runs from 12603.0 to 12605.3.
            auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(i + 1), i * 3.0,
                                              i * 3.0 + 2.0 + (i % 4) * 0.3);
            entry.lines = sampleLines[i % sampleLines.size()];
            entries.push_back(std::move(entry));
        }
        project->setEntries(std::move(entries));
        undo.setProject(project);
        undo.setUndoManager(undoManager);
        view.resize(820, 640);
        view.show();
        // The driver and the tracker are connected before refresh, so the first model reaches a
        // view that is already wired up. Flags a test wants in that model must be set in inputs
        // before fill.
        view.setScrollDriver(&driver);
        driver.setActiveTracker(&tracker);
        view.setActiveTracker(&tracker);
        refresh();
    }
    // What the window does after every change: hands the list its inputs again.
    void refresh() {
        inputs.entries = project->entries();
        view.setInputs(SubtitleListModel(inputs), actions);
    }
    // This refers to the project's own entry; a test that compares before and after an edit has to
    // take a copy.
    const SubtitleEntry& entry(std::size_t index) const { return project->entries()[index]; }
    // Null for an index outside the project. Rows are pooled, so a subtitle far from the viewport
    // may have none either, and tests scroll there first.
    SubtitleRowItem* row(std::size_t index) const {
        return index < project->entries().size() ? view.rowFor(entry(index).id) : nullptr;
    }
    void settle() { scheduler.advance(1.0); }
    // Plays a drag as Qt delivers it: enter, move, then drop, all to the viewport. sendEvent is
    // synchronous, so the mime data and the events can live on the stack. Without a row at that
    // index, as in an empty list, the point falls near the top of the viewport.
    void drop(const QByteArray& bytes, std::size_t onIndex) {
        QMimeData mime;
        mime.setData(SubtitleListView::dragMimeType(), bytes);
        const auto* target = row(onIndex);
        const QPointF point(100, target ? target->geometry().center().y() : 10);
        QDragEnterEvent enter(point.toPoint(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &enter);
        QDragMoveEvent move(point.toPoint(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        QDropEvent event(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }

    // Declaration order is construction order: the clock and scheduler come before the objects
    // that take them. The view is last and so is destroyed first, while the project and
    // coordinator it refers to still exist.
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    UndoCoordinator undo{scheduler};
    ActiveEntryTracker tracker;
    ListScrollDriver driver{clock, scheduler};
    SubtitleListModel::Inputs inputs;
    SubtitleListActions actions;
    SubtitleListView view{*project, &undo};
};

} // namespace

TEST_F(SubtitleListViewTest, TenThousandSubtitlesScrollWithABoundedPool) {
    fill(10000);
    // Two passes over the whole list: the pool reaches its size in the first and never grows again.
    std::size_t visible = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (double offset = 0; offset < view.maximumOffset(); offset += view.maximumOffset() / 37) {
            view.setOffset(offset);
            // A recycled row must carry the subtitle of its present index; one left with its
            // former content would fail here.
            for (auto* shown : view.boundRows())
                EXPECT_EQ(shown->card()->boundID(), entry(static_cast<std::size_t>(shown->state().index)).id);
        }
        // The size is taken at the end of the first pass, so the comparison below has its effect
        // in the second.
        if (pass == 0) visible = view.poolSize();
        EXPECT_EQ(view.poolSize(), visible);
    }
    EXPECT_LT(visible, 20u);
    driver.scrollToIndex(9000);
    ASSERT_NE(row(9000), nullptr);
    // The row's centre may be off the middle of the viewport by up to one row height.
    EXPECT_NEAR(row(9000)->geometry().center().y(), view.viewport()->height() / 2.0, row(9000)->height());

    // Playback starts at 12600.5, inside entry 4200. Thirty ticks of 0.1 s bring it to 12603.5,
    // half a second into entry 4201, which must then be active. The duration of 40000 lies beyond
    // the last entry, so the end of the media plays no part.
    driver.setPlaybackReference(ListScrollDriver::PlaybackReference{3 * 4200 + 0.5, clock.now()});
    driver.setDuration(40000);
    driver.startPlaybackFollow();
    for (int i = 0; i < 30; ++i) {
        // The clock moves in small steps and due work runs after each, so the driver follows
        // playback tick by tick instead of in one jump.
        clock.advance(0.1);
        scheduler.runDue();
    }
    EXPECT_EQ(tracker.id(), entry(4201).id);
    ASSERT_NE(row(4201), nullptr);
    EXPECT_TRUE(row(4201)->state().isActive);
    EXPECT_EQ(view.poolSize(), visible);
    driver.stopPlaybackFollow();
}

TEST_F(SubtitleListViewTest, CardToolbarStepsUndoTheWholeSubtitle) {
    inputs.editMode = true;
    fill(20);
    struct Case {
        const char* button;
        const char* name;
    };
    for (const auto& c : std::vector<Case>{{"italicToggle", "Italique"},
                                           {"dialogueToggle", "Dialogue"},
                                           {"topBottomToggle", "undo.topPosition"},
                                           {"cascadeLockToggle", "Verrouiller"}}) {
        SCOPED_TRACE(c.button);
        // A copy, so that it keeps the old values while the click changes the project.
        const auto before = entry(2);
        row(2)->card()->toolbar()->button(c.button)->click();
        settle();
        EXPECT_FALSE(entry(2) == before);
        EXPECT_EQ(undoManager->undoActionName(), c.name);
        undo.undo();
        settle();
        // The whole entry is compared, not just the toggled property, so a button that alters
        // several fields must still undo as one step.
        EXPECT_EQ(entry(2), before);
        // The undo changed the project; the list has to be given that state before the next button
        // is clicked.
        refresh();
    }
    // The dialogue toggle may touch the dashes, so the text is checked again before the swap
    // relies on it.
    EXPECT_EQ(entry(2).lines, (std::vector<std::string>{"- Tu viens ?", "- J'arrive."}));
    row(2)->card()->swapButton()->click();
    settle();
    EXPECT_EQ(undoManager->undoActionName(), "Permuter L1/L2");
    EXPECT_EQ(entry(2).lines, (std::vector<std::string>{"- J'arrive.", "- Tu viens ?"}));
    EXPECT_EQ(SymbolRegistry::missing(SubtitleEntryRow::symbolNames()), QStringList());
}

TEST_F(SubtitleListViewTest, ActionsReachTheWindowByIdAndIndex) {
    std::vector<std::pair<std::int64_t, ClickModifiers>> selects;
    std::vector<std::pair<std::int64_t, std::string>> dismissed;
    int deselects = 0;
    int focusServed = 0;
    actions.onSelect = [&](std::int64_t index, ClickModifiers modifiers) {
        selects.emplace_back(index, modifiers);
    };
    actions.onSuppressIssue = [&](std::int64_t index, const std::string& key) {
        dismissed.emplace_back(index, key);
    };
    actions.onDeselectAll = [&] { ++deselects; };
    actions.clearFocusRequest = [&] { ++focusServed; };
    inputs.editMode = true;
    fill(3);
    // The click lands near the top edge of the card and must report the row's index together with
    // the Shift key.
    QTest::mouseClick(row(1)->card(), Qt::LeftButton, Qt::ShiftModifier, QPoint(400, 5));
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0].first, 1);
    EXPECT_TRUE(selects[0].second.shift);
    // Three cards do not fill the viewport, so a click near its bottom edge hits empty space and
    // deselects.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(400, view.viewport()->height() - 5));
    EXPECT_EQ(deselects, 1);

    // The id stays the same when the index changes, so it can find this subtitle again after the
    // deletion below.
    const auto id = entry(2).id;
    ATAAIssue issue{
        .level = ATAAIssue::Level::warning, .kind = ATAAIssue::Kind::text, .message = "m", .key = "cpsHigh"};
    std::unordered_map<Platform::Uuid, ATAAValidation> validations{{id, ATAAValidation({issue})}};
    // Inputs take a pointer to the map, not a copy, so the map must outlive the models that read
    // it.
    inputs.validations = &validations;
    refresh();
    // The pointer is used again after the next refresh, so this subtitle's row must keep its card
    // when the list changes.
    auto* badge = view.rowFor(id)->card()->toolbar()->issueBadge();
    badge->openPopover();
    // The list changed while the popover was open: the key still goes to that subtitle's new index.
    project->deleteEntry(entry(0).id);
    refresh();
    badge->popover()->findChild<QPushButton*>(QStringLiteral("dismissIssueButton"))->click();
    ASSERT_EQ(dismissed.size(), 1u);
    // Removing the first entry moves this one from index 2 to 1.
    EXPECT_EQ(dismissed[0], (std::pair<std::int64_t, std::string>{1, "cpsHigh"}));

    // Handing over a focus request makes the list call clearFocusRequest once, so that the owner
    // can drop the request.
    inputs.focusRequest = SubtitleListModel::FocusRequest{1, "L2"};
    refresh();
    EXPECT_EQ(focusServed, 1);
}

TEST_F(SubtitleListViewTest, DropsSwapInsertOrAreRefused) {
    std::vector<std::pair<Platform::Uuid, Platform::Uuid>> swaps;
    std::vector<std::size_t> inserts;
    // The handlers record their arguments and leave the project alone, so the six entries stay the
    // same for every drop.
    actions.onSwapContent = [&](Platform::Uuid a, Platform::Uuid b) {
        swaps.emplace_back(a, b);
    };
    actions.onInsertFromDrag = [&](const std::vector<SubtitleEntry>& entries, Platform::Uuid) {
        inserts.push_back(entries.size());
    };
    fill(6);
    drop(QByteArray::fromStdString(*TransferableSubtitles{{entry(0)}}.encode()), 3);
    ASSERT_EQ(swaps.size(), 1u);
    // The dragged subtitle comes first in the pair and the target second.
    EXPECT_EQ(swaps[0], std::make_pair(entry(0).id, entry(3).id));
    // An unknown id among the dragged entries turns the drop into an insertion, even though entry
    // 4 belongs to this list.
    auto foreign = entry(1);
    foreign.id = Platform::Uuid::random();
    drop(QByteArray::fromStdString(*TransferableSubtitles{{foreign, entry(4)}}.encode()), 2);
    EXPECT_EQ(inserts, std::vector<std::size_t>{2});
    // Broken JSON, wrong types, a wrong top level and an empty payload must reach neither handler;
    // the counts after the loop stay at one each.
    for (const char* malformed : {"{", "{\"entries\": 3}", "[]", "{\"entries\": [{\"id\": 7}]}", ""}) {
        drop(QByteArray(malformed), 2);
    }
    EXPECT_EQ(swaps.size(), 1u);
    EXPECT_EQ(inserts.size(), 1u);
}

TEST_F(SubtitleListViewTest, AnEmptyListShowsItsEmptyState) {
    int imports = 0;
    std::vector<std::size_t> dropped;
    view.setEmptyStateActions(
        {.onImport = [&] { ++imports; },
         .onNew = {},
         .onDrop = [&](const std::vector<SubtitleEntry>& entries) { dropped.push_back(entries.size()); }});
    fill(0);
    EXPECT_FALSE(view.emptyState()->isHidden());
    EXPECT_EQ(view.poolSize(), 0u);
    view.emptyState()->importButton()->click();
    EXPECT_EQ(imports, 1);
    // With no row to aim at, the drop goes to the empty state's own handler and not to the list's
    // insert action.
    drop(QByteArray::fromStdString(*TransferableSubtitles{{SubtitleEntry::blank(1, 0, 1)}}.encode()), 0);
    EXPECT_EQ(dropped, std::vector<std::size_t>{1});
}

// The window hands the list the project's shared list, which tells what changed; the list moves only
// the rows of the edited subtitles, and must place every row as a list given the whole list does.
TEST_F(SubtitleListViewTest, AnEditedSubtitlePlacesTheRowsAsAWholeLayoutDoes) {
    // In this mode a card shows a field for every line, so adding or removing lines changes the
    // height of its row.
    inputs.isFreeBurnMode = true;
    fill(40);
    const auto handOver = [this](SubtitleListView& list) {
        inputs.entries = project->sharedEntries();
        list.setInputs(SubtitleListModel(inputs), actions);
    };
    // Fill gave the view a plain copy; this first shared list is the state from which later
    // changes are told.
    handOver(view);
    const std::vector<std::pair<const char*, std::function<void(SubtitleEntry&)>>> edits{
        {"a line more", [](SubtitleEntry& entry) { entry.lines.push_back("encore"); }},
        {"a line less", [](SubtitleEntry& entry) { entry.lines.resize(1); }},
        {"moved up, ending the gap above", [](SubtitleEntry& entry) { entry.verticalPosition = 3; }},
        {"text only", [](SubtitleEntry& entry) { entry.setLine1("Oui."); }},
    };
    // First, middle and last rows. The edits add up on the same entry: entry 12 goes from two
    // lines to three, then to one.
    for (const std::size_t index : {std::size_t(0), std::size_t(12), std::size_t(39)})
        for (const auto& [what, edit] : edits) {
            project->modifyEntry(index, edit);
            handOver(view);
            // A new view has no earlier layout to build on, so its positions serve as the
            // reference. It gets the same size because the two layouts are compared exactly.
            SubtitleListView whole{*project, &undo};
            whole.resize(view.size());
            whole.show();
            handOver(whole);
            ASSERT_DOUBLE_EQ(view.contentHeight(), whole.contentHeight()) << what << " at " << index;
            // Every entry is compared, including those outside the viewport, since one wrong
            // height would shift all that follow.
            for (const auto& shown : project->entries())
                ASSERT_EQ(view.offsetShowing(shown.id, 0.0), whole.offsetShowing(shown.id, 0.0))
                    << what << " at " << index;
        }
}

TEST_F(SubtitleListViewTest, GapLines) {
    EXPECT_EQ(SubtitleRowItem::gapText(0.0), QStringLiteral("0 ms"));
    EXPECT_EQ(SubtitleRowItem::gapText(0.039), QStringLiteral("39 ms"));
    EXPECT_EQ(SubtitleRowItem::gapText(-0.25), QStringLiteral("chevauchement 250 ms"));
    // The sign chooses the wording before the value is brought to whole milliseconds, so an
    // overlap of 0.4 ms reads as an overlap of 0.
    EXPECT_EQ(SubtitleRowItem::gapText(-0.0004), QStringLiteral("chevauchement 0 ms"));
}

TEST(SubtitleListPicturesTest, AListOfAFewHundredSubtitlesWithIssuesAndASelection) {
    QtLocalization french(QLocale(QLocale::French, QLocale::France));
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    auto project = std::make_shared<SubtitleProject>();
    std::vector<SubtitleEntry> entries;
    for (std::size_t i = 0; i < 300; ++i) {
        // Durations cycle from 1.2 to 3.2 s with starts 3 s apart, so every fifth entry overlaps
        // its successor by 0.2 s and the list holds both gaps and overlaps.
        auto entry =
            SubtitleEntry::blank(static_cast<std::int64_t>(i + 1), i * 3.0, i * 3.0 + 1.2 + (i % 5) * 0.5);
        entry.lines = sampleLines[i % sampleLines.size()];
        entry.isItalic = i % 7 == 3;
        entries.push_back(entry);
    }
    // Copied rather than moved, because the ids in entries are used below.
    project->setEntries(entries);
    UndoCoordinator undo{scheduler};
    ActiveEntryTracker tracker;
    SubtitleProject emptyProject;
    SubtitleListView empty(emptyProject, &undo);
    empty.resize(860, 640);
    empty.show();
    empty.setInputs(SubtitleListModel({}), {});
    ListTests::savePicture(empty, QStringLiteral("list-empty"));
    for (const bool editMode : {false, true}) {
        SubtitleListView view(*project, &undo);
        view.resize(860, 900);
        view.show();
        view.setActiveTracker(&tracker);
        SubtitleListModel::Inputs inputs;
        std::unordered_map<Platform::Uuid, ATAAValidation> validations;
        // The pointer is set while the map is empty; it is filled before the model is built from
        // these inputs.
        inputs.validations = &validations;
        inputs.entries = project->entries();
        inputs.profile = ATAAProfile::netflix();
        inputs.editMode = editMode;
        inputs.selectedIDs = {entries[41].id};
        // Errors fall on multiples of 5 and warnings on multiples of 3, so entry 45 has both. The
        // selected entry 41 has neither, and entry 42, made active below, has a warning.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            std::vector<ATAAIssue> issues;
            if (i % 5 == 0)
                issues.push_back({.level = ATAAIssue::Level::error,
                                  .kind = ATAAIssue::Kind::timing,
                                  .message = "Trop court",
                                  .key = "tooShort"});
            if (i % 3 == 0)
                issues.push_back({.level = ATAAIssue::Level::warning,
                                  .kind = ATAAIssue::Kind::text,
                                  .message = "Ligne trop longue",
                                  .key = "lineTooLong"});
            validations[entries[i].id] = ATAAValidation(issues);
        }
        SubtitleListActions actions;
        actions.onSmartFix = [](Platform::Uuid) {};
        actions.onFixTiming = [](Platform::Uuid) {};
        actions.onAIRewrite = [](Platform::Uuid) {};
        view.setInputs(SubtitleListModel(inputs), actions);
        QApplication::processEvents();
        // The offset is read after the model is set, since the view must know the entry before it
        // can say where it lies.
        view.setOffset(*view.offsetShowing(entries[41].id, 0.3));
        tracker.setId(entries[42].id);
        ListTests::savePicture(view, editMode ? QStringLiteral("list-edit-mode") : QStringLiteral("list"));
        ASSERT_NE(view.rowFor(entries[41].id), nullptr);
        // Each bound row must have exactly the height it asks for, neither cut nor stretched, in
        // both modes.
        for (auto* shown : view.boundRows())
            EXPECT_EQ(shown->height(), shown->sizeHint().height());
    }
}
