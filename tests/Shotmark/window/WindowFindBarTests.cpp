// The find bar's controls keep their place whatever its status says, in English and French, in a
// narrow window and a wide one: a click aimed at one never lands on its neighbour.
#include "tests/Shotmark/window/WindowFixture.h"

#include "Shotmark/list/FindReplaceBar.h"
#include "Shotmark/list/FindReplaceState.h"
#include "Shotmark/look/ElidedLabel.h"
#include "Shotmark/shell/QtLocalization.h"

#include <QApplication>
#include <QToolButton>

#include <functional>

namespace Shotmark::Testing {
namespace {

// Checks where the find bar's buttons stand rather than what a search finds: each case writes a
// status straight into the window's find state, with no search awaited. The cases run in table
// order on one state that the test doesn't reset between them, so a case must set whatever its
// status depends on. For each locale and width a new window is made, the bar is shown, and the
// button rectangles after each case are compared with those after the first.
struct FindStatusCase {
    const char* name;
    std::function<void(FindReplaceState&)> apply;
};

// What the bar shows: none, "1 of 1000+", "No results", "49101 replaced", and long warnings.
const std::vector<FindStatusCase>& findStatuses() {
    static const std::vector<FindStatusCase> cases{
        {"empty search", [](FindReplaceState& find) { find.setSearchText(""); }},
        {"1 of 1000+",
         [](FindReplaceState& find) {
             find.setSearchText("chat");
             // Blank matches are enough here, as only their number is wanted. The current index
             // counts from 0, so index 0 is the "1" of "1 of 1000+".
             find.setMatches(std::vector<SubtitleMatch>(1000));
             find.setCurrentMatchIndex(0);
             find.setOutcome(FindReplaceOutcome::moreThanKept);
         }},
        {"no results",
         [](FindReplaceState& find) {
             find.setSearchText("zzz");
             find.setMatches({});
             find.setOutcome(FindReplaceOutcome::complete);
         }},
        {"49101 replaced",
         [](FindReplaceState& find) {
             find.setSearchText("chat");
             find.setMatches({});
             find.setOutcome(FindReplaceOutcome::complete);
             find.setLastReplaceCount(49101);
         }},
        {"given up after 3 of 1000",
         [](FindReplaceState& find) {
             find.setSearchText("(a+)+$");
             find.setMatches(std::vector<SubtitleMatch>(1000));
             // Index 2 is the third match, the "3" in the case's name.
             find.setCurrentMatchIndex(2);
             find.setOutcome(FindReplaceOutcome::givenUp);
         }},
        {"replace too costly",
         [](FindReplaceState& find) {
             find.setSearchText("chat");
             find.setOutcome(FindReplaceOutcome::replaceTooCostly);
         }},
    };
    return cases;
}

class WindowFindBarTest : public WindowFixture {
protected:
    // Where each of the bar's buttons stands, in the bar.
    static std::vector<QRect> buttonPlaces(const FindReplaceBar& bar) {
        // A button's own position is relative to its direct parent, so each is mapped to the bar
        // to make all the rectangles comparable. The fixed order of names keeps a given button at
        // the same index from one status to the next.
        std::vector<QRect> places;
        for (const char* name :
             {"findCaseToggle", "findWholeWordToggle", "findRegexToggle", "findPreviousButton",
              "findNextButton", "findReplaceToggle", "findCloseButton"}) {
            const auto* button = bar.findChild<QToolButton*>(name);
            EXPECT_NE(button, nullptr) << name;
            if (button) places.emplace_back(button->mapTo(&bar, QPoint(0, 0)), button->size());
        }
        return places;
    }

    static void settle() {
        // Handling one layout event can post another, so a single round could measure the buttons
        // before they have settled.
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    }
};

TEST_F(WindowFindBarTest, TheButtonsStayPutWhateverTheStatusSays) {
    for (const auto& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::French, QLocale::France)}) {
        // Has to exist before the window is made and to outlive it, which the reset at the end of
        // each round ensures.
        QtLocalization language(locale);
        for (const bool narrow : {true, false}) {
            SCOPED_TRACE(locale.name().toStdString() + (narrow ? " narrow" : " wide"));
            ContentView& window = made();
            window.resize(narrow ? window.minimumSizeHint().width() : 1600, 900);
            window.show();
            FindReplaceState& find = window.findReplace();
            find.setIsVisible(true);
            settle();
            auto* bar = window.findChild<FindReplaceBar*>("findBar");
            ASSERT_NE(bar, nullptr);
            ASSERT_TRUE(bar->isVisible());
            // Starts empty for each window, since places may differ between languages and widths;
            // only a change of status must leave them alone.
            std::optional<std::vector<QRect>> first;
            for (const auto& status : findStatuses()) {
                SCOPED_TRACE(status.name);
                status.apply(find);
                settle();
                const auto places = buttonPlaces(*bar);
                for (const QRect& place : places)
                    EXPECT_TRUE(bar->rect().contains(place)) << "a button outside the bar";
                if (!first) first = places;
                EXPECT_EQ(places, *first) << "shown: " << bar->statusLabel()->fullText().toStdString();
            }
            // Destroys this window before the next is built; otherwise made() would construct the
            // new one while the old still lived.
            view.reset();
        }
    }
}

} // namespace
} // namespace Shotmark::Testing
