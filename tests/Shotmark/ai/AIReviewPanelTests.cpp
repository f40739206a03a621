/*
 * Builds the AI review panel in a real 1200 by 800 window and checks that its controls fit its
 * fixed width with six issues listed. The fixture owns the review state, the callbacks and the
 * window. A test fills the state through shownWith, acts on buttons or chips, then calls panel()
 * to get the refreshed widgets back. The translation lookup and the interface text size are
 * process-wide settings, so the fixture puts them back after a test. Layout results can be read
 * only once pending Qt events have been processed.
 */
#include "Shotmark/ai/AIReviewFilterBar.h"
#include "Shotmark/ai/AIReviewIssueRow.h"
#include "Shotmark/ai/AIReviewPanel.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Localizer.h"
#include "tests/Shotmark/ai/support/TranslationTable.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Shotmark {
namespace {

using Type = AIReviewIssue::IssueType;

// One issue of every kind, each with a two-line suggestion.
AIReviewResults issuesOfEveryKind() {
    AIReviewResults results{{}, Platform::Date::now(), {}};
    std::int64_t position = 0;
    for (const Type type : {Type::orthographe, Type::grammaire, Type::ponctuation, Type::registre,
                            Type::style, Type::coherence}) {
        // The count goes up before it is used, so positions run from 1 to 6 and the message and
        // suggestion carry the same number as the issue.
        ++position;
        results.issues.push_back(
            AIReviewIssue{.position = position,
                          .entryID = Platform::Uuid::random(),
                          .type = type,
                          .message = "Faute relevée au " + std::to_string(position),
                          .suggestion = "Réplique numéro " + std::to_string(position) + " | et sa suite"});
    }
    return results;
}

// The controls of the panel's header and body, outside the chips' own strip.
std::vector<QWidget*> controlsOutsideTheChips(const AIReviewPanel& panel) {
    // Chips are left out because they may lie beyond the panel's edge while their strip is
    // scrolled, which would fail a bounds check meant for fixed controls.
    std::vector<QWidget*> controls;
    for (QWidget* widget : panel.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget) ||
                             qobject_cast<QLineEdit*>(widget);
        // Hidden widgets are passed over because their geometry need not have been laid out.
        if (control && widget->isVisible() && !panel.filterBar()->isAncestorOf(widget))
            controls.push_back(widget);
    }
    return controls;
}

// The panel at the trailing side of a window, as the document window holds it. Texts stand for
// their keys unless a test chooses a language.
class AIReviewPanelTest : public ::testing::Test {
protected:
    AIReviewPanelTest() { Platform::Localizer::setLookup({}); }
    ~AIReviewPanelTest() override {
        FramewrightCore::Typography::setUiSizeOffset(sizeBefore);
        Platform::Localizer::setLookup({});
    }

    AIReviewPanel& shownWith(AIReviewResults results) {
        // The state is filled and made visible before the panel is constructed, so the panel has
        // its issues from the start.
        state.setResults(std::move(results));
        state.setIsVisible(true);
        // Assigning a new host deletes the previous window together with its panel, so references
        // from an earlier shownWith call are dead from here on.
        host = std::make_unique<QWidget>();
        host->resize(1200, 800);
        auto* row = new QHBoxLayout(host.get());
        row->setContentsMargins(0, 0, 0, 0);
        // The stretch takes the spare width and pushes the panel to the trailing edge.
        row->addStretch(1);
        auto* panel = new AIReviewPanel(state, actions, host.get());
        row->addWidget(panel);
        host->show();
        // Showing a window only posts layout work; without this pass, sizes and positions read by
        // a test could still be the initial ones.
        QApplication::processEvents();
        return *panel;
    }
    // Brings the panel in line with the state and settles the layout. Call it after any click that
    // changes rows or chips, and fetch those widgets again from the result instead of keeping old
    // pointers.
    AIReviewPanel& panel() {
        auto* shown = host->findChild<AIReviewPanel*>();
        shown->refresh();
        QApplication::processEvents();
        return *shown;
    }

    // Member initialisers run before the constructor body and before the test, so this holds the
    // size offset from before any change; the destructor restores it.
    const double sizeBefore = FramewrightCore::Typography::uiSizeOffset();
    AIReviewState state;
    AIReviewPanelActions actions{
        .onJumpTo = [](const Platform::Uuid&) {},
        .onApply = [](const AIReviewIssue&) {},
        .onReformulate = [](const AIReviewIssue&, std::optional<std::string>, auto) {},
        .onDismissChanged = [] {},
        .onRerun = [] {},
        .hasEntry = [](const Platform::Uuid&) { return true; },
    };
    // Declared last, so it is destroyed first: the panel goes away while the state and the actions
    // it was given still exist.
    std::unique_ptr<QWidget> host;
};

// Seven chips scroll sideways in a strip of their own, so every row's buttons, the analysed-on
// line and the header stay inside the panel's width, at 100 % and at 120 % interface text size, in
// both languages.
TEST_F(AIReviewPanelTest, WithIssuesOfEveryKindEveryControlStaysInsideThePanel) {
    // Four rounds share one fixture: each language at offsets 1.0 and 4.0. Both settings are made
    // before the panel is built, so it is laid out with them.
    for (const auto& [language, sizeOffset] :
         std::vector<std::pair<std::string, double>>{{"fr", 1.0}, {"fr", 4.0}, {"en", 1.0}, {"en", 4.0}}) {
        SCOPED_TRACE(language + " at size offset " + std::to_string(sizeOffset));
        Platform::Localizer::setLookup(AITestSupport::lookupOf(language));
        FramewrightCore::Typography::setUiSizeOffset(sizeOffset);
        // Reformulating opens the text field in the first row, which makes that row as crowded as
        // it gets here; the check on field() below confirms it is open.
        shownWith(issuesOfEveryKind()).rows()[0]->reformulateButton()->click();
        AIReviewPanel& shown = panel();
        ASSERT_EQ(shown.rows().size(), 6u);
        ASSERT_NE(shown.rows()[0]->field(), nullptr);
        // Six kinds of issue give seven chips, one more than the kinds.
        ASSERT_EQ(shown.filterBar()->chips().size(), 7u);

        const int panelWidth = shown.rect().width();
        EXPECT_EQ(panelWidth, AIReviewPanel::width);
        for (const QWidget* control : controlsOutsideTheChips(shown)) {
            // The position is translated into the panel's coordinates, since a control's own x is
            // relative to its direct parent.
            const int left = control->mapTo(&shown, QPoint(0, 0)).x();
            EXPECT_GE(left, 0) << control->objectName().toStdString();
            EXPECT_LE(left + control->width(), panelWidth)
                << control->objectName().toStdString() << " " << control->metaObject()->className();
        }
        // A button could stay inside the panel by being squeezed, so it must also get at least the
        // width its size hint asks for.
        for (const AIReviewIssueRow* issueRow : shown.rows())
            EXPECT_GE(issueRow->applyButton()->width(), issueRow->applyButton()->sizeHint().width());
        AIReviewFilterBar* chips = shown.filterBar();
        EXPECT_LE(chips->mapTo(&shown, QPoint(chips->width(), 0)).x(), panelWidth);
        // A maximum above zero means the strip has content left to scroll to; otherwise the
        // keyboard check below would prove nothing.
        EXPECT_GT(chips->horizontalScrollBar()->maximum(), 0) << "the chips are wider than the panel";

        // The cast drops the decimals, so French at offset 4.0 is saved as
        // ai-review-every-kind-fr-4.png and the four rounds write four separate files.
        shown.grab().save(QString::fromStdString(
            (TestSupport::testOutputDir() / ("ai-review-every-kind-" + language + "-" +
                                             std::to_string(static_cast<int>(sizeOffset)) + ".png"))
                .string()));

        // The last chip, reached with the keyboard, scrolls into view and chooses its kind; the
        // chips built anew keep it in view.
        QToolButton* last = chips->chips().back();
        last->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // Measured against the viewport, not the panel: a chip that is scrolled out has a left
        // edge below 0 or a right edge past the viewport's width.
        const int lastLeft = last->mapTo(chips->viewport(), QPoint(0, 0)).x();
        EXPECT_GE(lastLeft, 0);
        EXPECT_LE(lastLeft + last->width(), chips->viewport()->width());
        last->click();
        AIReviewPanel& filtered = panel();
        EXPECT_EQ(state.filter(), Type::coherence);
        EXPECT_EQ(filtered.rows().size(), 1u);
        // The chip is fetched again because the one clicked above may no longer exist after the
        // refresh.
        QToolButton* chosen = filtered.filterBar()->chips().back();
        EXPECT_TRUE(chosen->isChecked());
        EXPECT_LE(chosen->mapTo(filtered.filterBar()->viewport(), QPoint(chosen->width(), 0)).x(),
                  filtered.filterBar()->viewport()->width())
            << "the chosen chip stays in view";
        // The state outlives the round. A filter still set to coherence would leave one row where
        // the next round asserts six.
        state.setFilter(std::nullopt);
    }
}

} // namespace
} // namespace Shotmark
