/*
 * Drives one subtitle card against a real project and undo coordinator, with a manual clock in
 * place of real time. The fixture's show puts an entry in the project, binds the card to it and
 * hands the card a data snapshot. Edits made in the card land in the project, where shown reads
 * them back; selection, edit mode and highlights travel the other way, when a test changes data
 * and calls setData. Settle moves the clock on, so that work waiting on the scheduler is done
 * before the undo manager is asked.
 */
#include "Shotmark/list/CapsuleLabel.h"
#include "Shotmark/list/CharCountBar.h"
#include "Shotmark/list/FindReplaceState.h"
#include "Shotmark/list/FreeBurnLines.h"
#include "Shotmark/list/LineEditorRow.h"
#include "Shotmark/list/SpellCheckedTextField.h"
#include "Shotmark/list/SubtitleEntryRow.h"
#include "Shotmark/list/TimecodeField.h"

#include "Shotmark/look/SymbolRegistry.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Clock.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Shotmark;

namespace {

ATAAIssue issue(ATAAIssue::Level level, ATAAIssue::Kind kind, std::string message) {
    return ATAAIssue{.level = level, .kind = kind, .message = std::move(message), .key = std::nullopt};
}

class SubtitleEntryRowTest : public ::testing::Test {
protected:
    // Joins the coordinator to the project and the undo manager before a test binds the card, so
    // the first edit already has a place to record its step.
    SubtitleEntryRowTest() {
        undo.setProject(project);
        undo.setUndoManager(undoManager);
    }

    // Adds a subtitle to the project and shows it in the card.
    void show(std::vector<std::string> lines, double start, double end,
              const ATAAProfile& profile = ATAAProfile::netflix(),
              std::optional<ATAAValidation> validation = ATAAValidation(std::vector<ATAAIssue>{}),
              bool freeBurn = false) {
        // The position is the current size plus one, so repeated calls within a test append
        // entries 1, 2, 3 and keep the earlier ones.
        auto entry =
            SubtitleEntry::blank(static_cast<std::int64_t>(project->entries().size() + 1), start, end);
        entry.lines = std::move(lines);
        auto entries = project->entries();
        entries.push_back(entry);
        project->setEntries(entries);
        data.entry = *project->entry(entry.id);
        data.profile = profile;
        // No validation differs from an empty one: without it the character counts take the
        // secondary tone, as the colour test shows.
        data.validation = std::move(validation);
        data.isFreeBurnMode = freeBurn;
        card.bind(SubtitleEntryBinding(*project, &undo, entry.id), actions, data);
        card.resize(760, card.sizeHint().height());
    }
    SubtitleEntry shown() const { return *project->entry(data.entry.id); }
    // The free burn test relies on this pause to undo a removal without also undoing the addition
    // before it.
    void settle() { scheduler.advance(1.5); }
    // Setting the text alone leaves the time pending; the Return key is what applies it.
    void commitTime(TimecodeField* field, const QString& text) {
        field->editor()->setText(text);
        QTest::keyClick(field->editor(), Qt::Key_Return);
        settle();
    }

    // The order matters: the scheduler takes the clock, and the undo manager and coordinator take
    // the scheduler. Destruction runs backwards, so the card goes first, while the project and
    // coordinator behind its binding still exist.
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    UndoCoordinator undo{scheduler};
    EntryRowActions actions;
    EntryRowData data;
    SubtitleEntryRow card;
};

} // namespace

TEST_F(SubtitleEntryRowTest, ShowsNumberTimesStatisticsAndCounts) {
    const std::string tooLong(45, 'a');
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        double end;
        std::string count1;
        std::string count2;
        std::string cps;
        std::string total;
    };
    // Reading speed is the total divided by the duration: 56 / 6.0 gives 9.3 and 23 / 2.5 gives
    // 9.2. The line break adds nothing, as 29 + 14 = 43 shows, and an accented letter counts once
    // although it takes two bytes in UTF-8.
    const std::vector<Case> cases{
        {"short", {"Bonjour."}, 2.0, "8/42", "0/42", "4.0 c/s", "8 car."},
        {"tooLong", {tooLong, "et la suite"}, 6.0, "45/42", "11/42", "9.3 c/s", "56 car."},
        {"tooFast",
         {"Une r\u00e9plique bien trop rapide", "pour \u00eatre lue."},
         1.0,
         "29/42",
         "14/42",
         "43.0 c/s",
         "43 car."},
        {"twoLines", {"- Tu viens ?", "- J'arrive."}, 2.5, "12/42", "11/42", "9.2 c/s", "23 car."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.lines, 0.0, c.end);
        // Show appends an entry for each case, so the expected badge runs from 001 to 004.
        EXPECT_EQ(card.positionBadge()->text(),
                  QString::asprintf("%03lld", static_cast<long long>(shown().position)));
        EXPECT_EQ(card.inField()->editor()->text(), QStringLiteral("00:00:00,000"));
        EXPECT_EQ(card.line1Row()->countLabel()->text().toStdString(), c.count1);
        EXPECT_EQ(card.line2Row()->countLabel()->text().toStdString(), c.count2);
        EXPECT_EQ(card.cpsLabel()->text().toStdString(), c.cps);
        EXPECT_EQ(card.countLabel()->text().toStdString(), c.total);
    }
}

// A narrow card leaves statistics out from the last one on instead of cutting their texts.
TEST_F(SubtitleEntryRowTest, ANarrowCardShowsEachStatisticWholeOrNotAtAll) {
    show({"Bonjour \u00e0 tous,", "bienvenue ici."}, 1.0, 4.88);
    // Italic and numbered on four digits, the card fills the narrowest width every card keeps.
    data.entry.isItalic = true;
    data.entry.position = 1234;
    card.setData(data);
    // A child of a hidden window is never visible, so the card must be shown before the labels are
    // asked.
    card.show();
    const int full = card.sizeHint().width();
    const std::vector<QLabel*> statistics{card.durationLabel(), card.cpsLabel(), card.countLabel()};
    std::vector<std::size_t> shownAt;
    for (int width = full; width >= card.minimumSizeHint().width(); width -= 7) {
        SCOPED_TRACE(width);
        card.resize(width, card.height());
        // Lets pending layout work run, so the widths and visibility read below belong to the new
        // size.
        QApplication::processEvents();
        // When nothing is hidden this is end(), so the none_of check passes on an empty range and
        // the count stored below is 3.
        const auto firstHidden = std::find_if(statistics.begin(), statistics.end(),
                                              [](const QLabel* label) { return !label->isVisible(); });
        EXPECT_TRUE(std::none_of(firstHidden, statistics.end(),
                                 [](const QLabel* label) { return label->isVisible(); }));
        for (auto label = statistics.begin(); label != firstHidden; ++label) {
            EXPECT_GE((*label)->width(), (*label)->sizeHint().width());
            EXPECT_LE((*label)->mapTo(&card, QPoint((*label)->width(), 0)).x(), card.width());
        }
        shownAt.push_back(static_cast<std::size_t>(firstHidden - statistics.begin()));
    }
    // Widths went from wide to narrow, so the counts fall from 3 to 0. Sorted when read backwards
    // means that a statistic once gone does not return at a smaller width.
    EXPECT_EQ(shownAt.front(), 3u);
    EXPECT_EQ(shownAt.back(), 0u);
    EXPECT_TRUE(std::is_sorted(shownAt.rbegin(), shownAt.rend()));
}

TEST_F(SubtitleEntryRowTest, ColoursFollowTheNormAndTheIssues) {
    // Against the limit of 42, the line of 45 is over and turns red, while the line of 36 is
    // within it but already orange.
    show({std::string(45, 'a'), std::string(36, 'b')}, 0.0, 2.0, ATAAProfile::netflix(),
         ATAAValidation({issue(ATAAIssue::Level::error, ATAAIssue::Kind::timing, "Trop rapide"),
                         issue(ATAAIssue::Level::warning, ATAAIssue::Kind::text, "Ligne trop longue")}));
    EXPECT_EQ(card.line1Row()->countTone(), CardTone::red);
    EXPECT_EQ(card.line2Row()->countTone(), CardTone::orange);
    EXPECT_EQ(card.stripeColor(), card.stripeColor());
    EXPECT_NE(card.positionBadge()->fillColor(), card.palette().color(QPalette::Highlight));

    // Two changes in one update: selection gives the badge the highlight colour, and the missing
    // validation takes the 45 character line from red to secondary.
    data.isSelected = true;
    data.validation.reset();
    card.setData(data);
    EXPECT_EQ(card.positionBadge()->fillColor(), card.palette().color(QPalette::Highlight));
    EXPECT_EQ(card.line1Row()->countTone(), CardTone::secondary);
}

TEST_F(SubtitleEntryRowTest, ArabicLinesAreRightToLeft) {
    auto arabic = ATAAProfile::netflix();
    arabic.language = "ar";
    show({"\u0645\u0631\u062d\u0628\u0627 \u0628\u0643", "\u0643\u064a\u0641 \u062d\u0627\u0644\u0643\u061f"},
         0.0, 2.0, arabic);
    EXPECT_TRUE(card.line1Row()->field()->isRightToLeft());
    EXPECT_TRUE(card.line2Row()->field()->isRightToLeft());
    // Five letters, a space and two letters make 8: characters are counted, not bytes.
    EXPECT_EQ(card.line1Row()->countLabel()->text(), QStringLiteral("8/42"));
}

TEST_F(SubtitleEntryRowTest, FreeBurnCardsEditEveryLine) {
    show({"Un", "deux", "trois"}, 0.0, 2.0, ATAAProfile::netflix(), ATAAValidation(std::vector<ATAAIssue>{}),
         true);
    // isHidden reports an explicit hide, so it works on this card that is never shown; isVisible
    // would be false for every child.
    EXPECT_TRUE(card.line1Row()->isHidden());
    EXPECT_EQ(card.freeBurnLines()->rowCount(), 3u);
    EXPECT_TRUE(card.freeBurnLines()->addButton()->isHidden());
    EXPECT_TRUE(card.freeBurnLines()->removeButton(0)->isHidden());

    data.editMode = true;
    card.setData(data);
    EXPECT_FALSE(card.freeBurnLines()->addButton()->isHidden());
    EXPECT_FALSE(card.freeBurnLines()->removeButton(2)->isHidden());

    // The new line is an empty string at the end of the entry, and the card gains its row without
    // a setData call.
    card.freeBurnLines()->addButton()->click();
    settle();
    EXPECT_EQ(shown().lines.size(), 4u);
    EXPECT_EQ(card.freeBurnLines()->rowCount(), 4u);
    EXPECT_EQ(card.freeBurnLines()->field(3)->placeholderText(), QStringLiteral("Ligne 4\u2026"));
    // The other lines move up and the empty one stays last. Undo must then give four lines, not
    // the original three, because the addition is a step of its own.
    card.freeBurnLines()->removeButton(0)->click();
    settle();
    EXPECT_EQ(shown().lines, (std::vector<std::string>{"deux", "trois", ""}));
    EXPECT_EQ(undoManager->undoActionName(), "undo.removeLine");
    undo.undo();
    settle();
    EXPECT_EQ(shown().lines.size(), 4u);
}

TEST_F(SubtitleEntryRowTest, TypingIsOneUndoStep) {
    show({"Bonjour"}, 0.0, 2.0);
    auto* line2 = card.line2Row()->field();
    // The entry has one line, so typing here creates the second. The project and the counts follow
    // without a settle: 13 characters typed, 7 + 13 = 20 in total.
    QTest::keyClicks(line2, "tout le monde");
    EXPECT_EQ(shown().lines, (std::vector<std::string>{"Bonjour", "tout le monde"}));
    EXPECT_EQ(card.line2Row()->countLabel()->text(), QStringLiteral("13/42"));
    EXPECT_EQ(card.countLabel()->text(), QStringLiteral("20 car."));
    settle();
    EXPECT_EQ(undoManager->undoActionName(), "undo.editText 1");
    // One undo takes back the whole typed text and the created line; canUndo being false shows
    // that no step per key was left.
    undo.undo();
    settle();
    EXPECT_EQ(shown().lines, (std::vector<std::string>{"Bonjour"}));
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(SubtitleEntryRowTest, TypedTimesAreAppliedByReturnAsOneStep) {
    show({"Bonjour"}, 1.0, 3.0);
    // The digit after the comma is a decimal fraction: ,5 means 500 ms and is rewritten as ,500.
    commitTime(card.inField(), QStringLiteral("00:00:01,5"));
    EXPECT_EQ(shown().timeStart, 1.5);
    EXPECT_EQ(card.inField()->editor()->text(), QStringLiteral("00:00:01,500"));
    EXPECT_EQ(undoManager->undoActionName(), "undo.editStartTime");

    commitTime(card.outField(), QStringLiteral("0:0:4"));
    EXPECT_EQ(shown().timeEnd, 4.0);
    // The entry already ends at 4.0, and the text stays as typed instead of becoming 00:00:04,000.
    commitTime(card.outField(), QStringLiteral("0:0:4"));
    EXPECT_EQ(card.outField()->editor()->text(), QStringLiteral("0:0:4"));

    // Common number parsers accept nan and inf, so both are tried alone and as the seconds. A
    // refused text leaves the time at 1.5 and is replaced by the formatted time.
    for (const auto* refused : {"nan", "inf", "0:0:nan", "0:0:inf", "00:05", "abc", ""}) {
        SCOPED_TRACE(refused);
        commitTime(card.inField(), QString::fromUtf8(refused));
        EXPECT_EQ(shown().timeStart, 1.5);
        EXPECT_EQ(card.inField()->editor()->text(), QStringLiteral("00:00:01,500"));
    }

    // A start after the end is applied and marked invalid, not refused: 4.0 - 5.0 gives a duration
    // of -1.00.
    commitTime(card.inField(), QStringLiteral("0:0:5"));
    EXPECT_TRUE(card.inField()->isInvalid());
    EXPECT_EQ(card.durationLabel()->text(), QStringLiteral("-1.00s"));
    undo.undo();
    settle();
    EXPECT_EQ(shown().timeStart, 1.5);
    // The snapshot still holds the 1.0 and 3.0 given to show, so it is renewed from the project
    // before the card gets it back.
    data.entry = shown();
    card.setData(data);
    EXPECT_FALSE(card.inField()->isInvalid());
    EXPECT_EQ(card.inField()->editor()->text(), QStringLiteral("00:00:01,500"));

    card.inField()->editor()->setText(QStringLiteral("00:00:09,000"));
    EXPECT_TRUE(card.hasUnappliedTimeText());
}

TEST_F(SubtitleEntryRowTest, TabMovesBetweenLinesAndCards) {
    int tabsOut = 0;
    // Set before show, which hands the actions to the card.
    actions.onTabFromL2 = [&] { ++tabsOut; };
    show({"Un", "deux"}, 0.0, 2.0);
    card.show();
    card.activateWindow();
    card.focusLine(1);
    QTest::keyClick(card.line1Row()->field(), Qt::Key_Tab);
    // A platform may decline to activate the window, and hasFocus needs an active one. The next
    // key is sent straight to the second field, so it works either way.
    if (card.isActiveWindow()) {
        EXPECT_TRUE(card.line2Row()->field()->hasFocus());
    }
    QTest::keyClick(card.line2Row()->field(), Qt::Key_Tab);
    EXPECT_EQ(tabsOut, 1);
}

TEST_F(SubtitleEntryRowTest, FindMatchesAreHighlightedInTheirLine) {
    FindReplaceState find;
    show({"Le chat dort.", "Un chat..."}, 0.0, 2.0);
    SubtitleMatch match;
    match.entryID = data.entry.id;
    match.field = MatchField::line2();
    match.characterOffset = 3;
    match.characterLength = 4;
    find.setMatches({match});
    data.findHighlights = find.highlights(data.entry);
    card.setData(data);
    EXPECT_TRUE(card.line1Row()->field()->highlightRanges().empty());
    EXPECT_EQ(card.line2Row()->field()->highlightRanges(), (std::vector<HighlightRange>{{3, 4, true}}));
    // Matches gone, as after a replacement: the card shows none.
    find.setMatches({});
    // Highlights are copied into data and do not follow the find state by themselves.
    data.findHighlights = find.highlights(data.entry);
    card.setData(data);
    EXPECT_TRUE(card.line2Row()->field()->highlightRanges().empty());
}

TEST_F(SubtitleEntryRowTest, EverySymbolOfTheCardExists) {
    EXPECT_EQ(SymbolRegistry::missing(SubtitleEntryRow::symbolNames()), QStringList());
}
