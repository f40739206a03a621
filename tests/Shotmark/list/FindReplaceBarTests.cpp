/*
 * Drives the find and replace bar through its real widgets and checks what reaches the shared
 * state and the callbacks. The fixture owns the state, the bar built on it and the counters its
 * callbacks fill. Tests act from both ends: typing and clicks must change the state, and changes
 * to the state must show in the labels and buttons. No search runs here, so a test that needs
 * matches sets them on the state itself.
 */
#include "Shotmark/list/FindReplaceBar.h"
#include "Shotmark/list/FindReplaceState.h"

#include "Shotmark/look/ElidedLabel.h"
#include "Shotmark/look/SymbolRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

class FindReplaceBarTest : public ::testing::Test {
protected:
    // Finds a widget by object name and type, and returns null when either differs; the tests use
    // the result unchecked, so a renamed widget crashes them.
    template <class T> T* child(const char* name) const { return bar.findChild<T*>(QString::fromUtf8(name)); }
    std::vector<SubtitleMatch> twoMatches() const {
        SubtitleMatch first;
        first.matchedText = "chat";
        // The copy shares the text and place of the first match; only the new id tells which one
        // was navigated to.
        SubtitleMatch second = first;
        second.id = Platform::Uuid::random();
        return {first, second};
    }

    // The state and the counters stay declared above the bar: members are built in order and
    // destroyed in reverse, so the bar's references and callbacks never outlive what they use.
    FindReplaceState state;
    std::vector<Platform::Uuid> navigated;
    int replaces = 0;
    int replaceAlls = 0;
    FindReplaceBar bar{
        state,
        {.onNavigateToMatch = [this](const SubtitleMatch& match) { navigated.push_back(match.id); },
         .onReplace = [this] { ++replaces; },
         .onReplaceAll = [this] { ++replaceAlls; }}};
};

} // namespace

TEST_F(FindReplaceBarTest, StatusAndButtonsFollowTheState) {
    // The count is set while the search text is empty, to show that the status stays hidden until
    // there is text.
    state.setLastReplaceCount(3);
    EXPECT_TRUE(bar.statusLabel()->isHidden());
    QTest::keyClicks(bar.searchField(), "chat");
    EXPECT_EQ(state.searchText(), "chat");
    EXPECT_FALSE(bar.statusLabel()->isHidden());
    EXPECT_EQ(bar.statusLabel()->fullText(), QStringLiteral("find.replaced 3"));
    EXPECT_FALSE(child<QToolButton>("findNextButton")->isEnabled());

    state.setMatches(twoMatches());
    EXPECT_EQ(bar.statusLabel()->fullText(), QStringLiteral("find.matchCount 1 2"));
    EXPECT_TRUE(child<QToolButton>("findNextButton")->isEnabled());
    // The click moves from match 0 to match 1, and Return in the search field wraps back to match
    // 0, hence the order of the ids below.
    child<QToolButton>("findNextButton")->click();
    QTest::keyClick(bar.searchField(), Qt::Key_Return);
    EXPECT_EQ(navigated, (std::vector<Platform::Uuid>{state.matches()[1].id, state.matches()[0].id}));
}

// On a narrow window the status ends in "…" within its room, whole in its tooltip; given room, it
// shows whole again.
TEST_F(FindReplaceBarTest, AStatusWiderThanItsRoomIsCutAndWholeInItsTooltip) {
    bar.resize(300, bar.sizeHint().height());
    bar.show();
    QTest::keyClicks(bar.searchField(), "chat");
    state.setMatches(twoMatches());
    // Lets the pending layout run, so that the widths read below are those of the resized bar.
    QApplication::processEvents();
    ElidedLabel* status = bar.statusLabel();
    // Stops the test if the label has room for its whole text, as the checks on the cut would then
    // mean nothing.
    ASSERT_LT(status->width(), status->sizeHint().width());
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("…"))) << status->text().toStdString();
    EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->width());
    EXPECT_EQ(status->toolTip(), QStringLiteral("find.matchCount 1 2"));

    bar.resize(1600, bar.height());
    QApplication::processEvents();
    EXPECT_EQ(status->text(), QStringLiteral("find.matchCount 1 2"));
    EXPECT_TRUE(status->toolTip().isEmpty());
}

TEST_F(FindReplaceBarTest, QuickFixShowsTheReplaceRowWithItsSwitches) {
    // Whole word starts on so that the quick fix can be seen turning it off.
    state.setWholeWord(true);
    // The bar is never shown in this test, so isVisible() would be false for its children;
    // isVisibleTo asks whether the field would show if the bar did.
    EXPECT_FALSE(bar.replaceField()->isVisibleTo(&bar));
    child<QToolButton>("findQuickFixButton")->menu()->findChild<QAction*>("frenchQuotes")->trigger();
    EXPECT_TRUE(bar.replaceField()->isVisibleTo(&bar));
    EXPECT_EQ(bar.replaceField()->text(), QStringLiteral("\""));
    EXPECT_TRUE(child<QToolButton>("findRegexToggle")->isChecked());
    EXPECT_TRUE(child<QToolButton>("findCaseToggle")->isChecked());
    EXPECT_FALSE(child<QToolButton>("findWholeWordToggle")->isChecked());

    state.setMatches(twoMatches());
    // The button asks for Replace All and Return in the replace field for a single replacement, so
    // each counter ends at 1.
    child<QPushButton>("findReplaceAllButton")->click();
    QTest::keyClick(bar.replaceField(), Qt::Key_Return);
    EXPECT_EQ(replaceAlls, 1);
    EXPECT_EQ(replaces, 1);
}

TEST_F(FindReplaceBarTest, CloseKeepsTextAndSwitches) {
    state.setIsVisible(true);
    state.setSearchText("chat");
    state.setReplaceText("chien");
    state.setCaseSensitive(true);
    state.setMatches(twoMatches());
    child<QToolButton>("findCloseButton")->click();
    EXPECT_FALSE(state.isVisible());
    EXPECT_TRUE(state.matches().empty());
    EXPECT_EQ(state.searchText(), "chat");
    EXPECT_EQ(state.replaceText(), "chien");
    EXPECT_TRUE(state.caseSensitive());
}

TEST_F(FindReplaceBarTest, FreeBurnShowsAllLinesInsteadOfThePicker) {
    state.setFieldFilter(FieldFilter::line2);
    bar.setFreeBurnMode(true);
    EXPECT_TRUE(child<QWidget>("findFieldPicker")->isHidden());
    EXPECT_FALSE(child<QLabel>("findAllLinesLabel")->isHidden());
    // Free burn mode only hides the picker: the chosen filter stays in the state.
    EXPECT_EQ(state.fieldFilter(), FieldFilter::line2);
    bar.setFreeBurnMode(false);
    child<QToolButton>("findField_line1")->click();
    EXPECT_EQ(state.fieldFilter(), FieldFilter::line1);
}

TEST_F(FindReplaceBarTest, EverySymbolOfTheBarExistsAndEveryControlIsNamed) {
    EXPECT_EQ(SymbolRegistry::missing(FindReplaceBar::symbolNames()), QStringList());
    // The search is recursive and by base class, so it takes in both tool buttons and push buttons
    // at any depth.
    for (auto* control : bar.findChildren<QAbstractButton*>()) {
        EXPECT_FALSE(control->objectName().isEmpty());
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
}
