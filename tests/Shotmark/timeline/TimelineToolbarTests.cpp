/*
 * Checks the timeline toolbar in two layers: first the pure rules that work out gains, chip states
 * and selection facts, then the widget itself, clicked through its object names. The toolbar takes
 * its input from two sides, a State handed over with setState and the drag state it follows by
 * itself. Its clicks go out through callbacks or straight into the drag state. A callback's effect
 * does not come back on its own, so a test calls setState again before it expects the toolbar to
 * show it.
 */
#include "FramewrightCore/Typography.h"
#include "Platform/Localizer.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/timeline/EntryTallies.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineLayoutState.h"
#include "Shotmark/timeline/TimelineSMEColorPicker.h"
#include "Shotmark/timeline/TimelineToolbar.h"
#include "Shotmark/timeline/TimelineToolbarChip.h"
#include "Shotmark/timeline/TimelineToolbarRules.h"

#include "tests/support/TempDir.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <map>
#include <numeric>

#include <gtest/gtest.h>

using namespace Shotmark;
namespace Rules = TimelineToolbarRules;
using SnapMode = TimelineDragState::SnapMode;

namespace {

// The position also sets the times: entry 7 runs from 14.0 to 15.5 s, which the read-out test
// relies on.
SubtitleEntry entry(std::int64_t position, std::vector<std::string> lines, std::string speaker = {}) {
    SubtitleEntry subtitle = SubtitleEntry::blank(position, position * 2.0, position * 2.0 + 1.5);
    subtitle.lines = std::move(lines);
    subtitle.speaker = std::move(speaker);
    return subtitle;
}

// The facts the container hands over when every one of `entries` is selected.
Rules::SelectionFacts allSelected(std::vector<SubtitleEntry> entries) {
    const TimelineEntries lane{SharedEntries(std::move(entries))};
    std::vector<std::size_t> places(lane.size());
    // Fills the places with 0, 1, 2 and so on, so the selection covers the whole lane in order.
    std::iota(places.begin(), places.end(), std::size_t{0});
    return Rules::selectionFacts(lane, places);
}

TEST(TimelineToolbarRules, GainButtonsStepWithinTheirBoundsAndNeverBackwards) {
    struct Case {
        double gain;
        double reduced;
        double boosted;
    };
    // One step is a factor of 1.5, held between 1 and 16: 1.2 / 1.5 = 0.8 stops at 1, and 12 * 1.5
    // = 18 stops at 16.
    const std::vector<Case> cases{
        {2.25, 1.5, 3.375},
        {1.2, 1.0, 1.8},
        {1.0, 1.0, 1.5},
        {12.0, 8.0, 16.0},
        {16.0, 16.0 / 1.5, 16.0},
        // The wheel reaches 0.5: reducing there leaves it, boosting raises it by one step.
        {0.5, 0.5, 0.75},
    };
    for (const auto& each : cases) {
        EXPECT_DOUBLE_EQ(Rules::reducedGain(each.gain), each.reduced) << each.gain;
        EXPECT_DOUBLE_EQ(Rules::boostedGain(each.gain), each.boosted) << each.gain;
        // Guards the direction of both buttons: a plain lower bound of 1 would make Reduce raise a
        // gain of 0.5.
        EXPECT_LE(Rules::reducedGain(each.gain), each.gain);
        EXPECT_GE(Rules::boostedGain(each.gain), each.gain);
    }
}

TEST(TimelineToolbarRules, CutSafetyChipTable) {
    struct Case {
        std::int64_t tolerance;
        std::int64_t safety;
        bool enabled;
        long long issues;
        bool active;
        const char* tooltip;
        bool navigation;
    };
    // The first two rows differ only in the tolerance: at 2 against a safety of 3 the rule is
    // unavailable, even though it is enabled. The third shows that an active chip without issues
    // offers no navigation, and the last that issues alone do not bring it up while the rule is
    // off.
    const std::vector<Case> cases{
        {2, 3, true, 4, false, "timeline.cutSafetyUnavailable", false},
        {1, 3, true, 4, true, "timeline.disableCutSafety", true},
        {1, 3, true, 0, true, "timeline.disableCutSafety", false},
        {1, 3, false, 4, false, "timeline.enableCutSafety ", false},
    };
    for (const auto& each : cases) {
        ATAAProfile profile;
        profile.cutToleranceFrames = each.tolerance;
        profile.cutSafetyFrames = each.safety;
        profile.cutSafetyEnabled = each.enabled;
        const auto chip = Rules::cutSafetyChip(profile, each.issues);
        EXPECT_EQ(chip.active, each.active) << each.tolerance << "/" << each.safety;
        EXPECT_EQ(chip.tooltipKey, each.tooltip);
        EXPECT_EQ(chip.showsNavigation, each.navigation);
    }
}

TEST(TimelineToolbarRules, ChoosingASnapModeAlwaysLeavesSnappingOn) {
    TimelineDragState dragState;
    dragState.setSnapEnabled(false);
    dragState.setSnapMode(SnapMode::snapBoth);
    Rules::chooseSnapMode(dragState, SnapMode::snapOut);
    EXPECT_EQ(dragState.snapMode(), SnapMode::snapOut);
    EXPECT_TRUE(dragState.snapEnabled());
    // The mode is already snapOut, so this choice changes no mode. It must still turn snapping on,
    // and may not return early on an equal value.
    dragState.setSnapEnabled(false);
    Rules::chooseSnapMode(dragState, SnapMode::snapOut);
    EXPECT_TRUE(dragState.snapEnabled());
}

TEST(TimelineToolbarRules, SpeakersAndSelectionFacts) {
    const std::vector<SubtitleEntry> entries{entry(1, {"Un", "deux"}, "host"), entry(2, {"Trois"}, "Guest"),
                                             entry(3, {"quatre"}, ""), entry(4, {"cinq"}, "host")};
    EntryTallies tallies;
    tallies.follow(SharedEntries(entries));
    // Each name is listed once and the empty one is left out. "Guest" comes before "host" although
    // it appears later in the entries.
    EXPECT_EQ(tallies.speakers(), (std::vector<std::string>{"Guest", "host"}));
    EXPECT_EQ(tallies.words(), 5);
    // Following a new list replaces the earlier tallies; the old speakers must not linger.
    tallies.follow(SharedEntries({entry(1, {"x"})}));
    EXPECT_TRUE(tallies.speakers().empty());

    auto selected = std::vector{entries[0], entries[1], entries[2]};
    selected[0].isItalic = true;
    const TimelineEntries lane{SharedEntries(selected)};
    const std::vector<std::size_t> firstTwo{0, 1};
    auto facts = Rules::selectionFacts(lane, firstTwo);
    EXPECT_EQ(facts.count, 2u);
    // "Un", "deux" and "Trois" have 2 + 4 + 5 characters.
    EXPECT_EQ(facts.characterCount, 11u) << "line breaks are not counted";
    // One italic entry out of two is not enough.
    EXPECT_FALSE(facts.allItalic);
    EXPECT_EQ(facts.first->id, selected[0].id);
    const std::vector<std::size_t> lastOne{2};
    // The first entry is that of the selection, not of the lane.
    EXPECT_EQ(Rules::selectionFacts(lane, lastOne).first->id, selected[2].id);
    // An empty selection gives default facts, with no entry looked up.
    EXPECT_EQ(Rules::selectionFacts(lane, {}), Rules::SelectionFacts{});
    selected[1].isItalic = true;
    EXPECT_TRUE(allSelected({selected[0], selected[1]}).allItalic);
}

// Holds a toolbar with the layout and drag state it works on, and records what its callbacks send.
// Gain and block switch go into plain fields, the other actions into lists, so a test can check
// the order of clicks too.
class ToolbarTest : public ::testing::Test {
protected:
    ToolbarTest() {
        layout.setViewWidth(900);
        layout.setDuration(120);
        // 120 s over a span of 20 s is zoom 6, inside the limits, so the tests start with room to
        // zoom either way.
        layout.zoomToSpan(20, 0);
        toolbar.setActions(actions());
        // Wide enough for the whole row, whose texts here are their longer keys.
        toolbar.resize(2000, TimelineToolbar::rowHeight);
        toolbar.show();
    }

    TimelineToolbarActions actions() {
        TimelineToolbarActions record;
        record.onToggleItalic = [this] { calls.push_back("italic"); };
        record.onSplit = [this] { calls.push_back("split"); };
        record.onClearLoop = [this] { calls.push_back("clearLoop"); };
        record.onSetLoopFromSelection = [this] { calls.push_back("loopFromSelection"); };
        record.onSMEColor = [this](std::optional<CodableColor> color) { colors.push_back(color); };
        record.onSMESpeaker = [this](const std::string& name) { calls.push_back("speaker " + name); };
        return record;
    }

    // Finds a child by object name and type, a QToolButton unless told otherwise. A missing one is
    // reported by name, and the null pointer is still returned.
    template <class T = QToolButton> T* control(const char* name) {
        auto* found = toolbar.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Asks whether the control would be visible if the toolbar were, so the answer does not depend
    // on the toolbar's own window being on screen.
    bool shown(const char* name) { return control<QWidget>(name)->isVisibleTo(&toolbar); }

    // Writes a picture of the toolbar to the test output folder. Only the writing is checked; the
    // picture is not compared with anything.
    void save(const char* name) {
        ASSERT_TRUE(
            toolbar.grab().save(QString::fromStdString((TestSupport::testOutputDir() / name).string())));
    }

    TimelineLayoutState layout;
    TimelineDragState dragState;
    double gain = 2.25;
    bool blocks = true;
    // Declared after the layout, the drag state and the two fields its callbacks write to, so they
    // are built before it and destroyed after it.
    TimelineToolbar toolbar{layout,
                            dragState,
                            {.setWaveformGain = [this](double g) { gain = g; },
                             .setShowSubtitleBlocks = [this](bool show) { blocks = show; }}};
    std::vector<std::string> calls;
    // An empty optional in this list is the choice of the default colour.
    std::vector<std::optional<CodableColor>> colors;
};

TEST_F(ToolbarTest, SwitchesGainAndLoop) {
    EXPECT_TRUE(SymbolRegistry::missing(TimelineToolbar::symbolNames()).isEmpty());
    TimelineToolbar::State state;
    state.waveformGain = 1.2;
    toolbar.setState(state);
    // 1.2 / 1.5 = 0.8 is held at 1.0, and the callback receives the new gain rather than the step.
    control("timelineReduceGain")->click();
    EXPECT_DOUBLE_EQ(gain, 1.0);
    state.waveformGain = 16;
    toolbar.setState(state);
    // A value the button could not send: if it is still 0 after the click, the callback was not
    // called.
    gain = 0;
    control("timelineBoostGain")->click();
    EXPECT_DOUBLE_EQ(gain, 0) << "at the top the button changes nothing";
    EXPECT_EQ(control<QLabel>("timelineGainReadout")->text(), "16.0x");

    auto* norms = control<TimelineToolbarChip>("timelineNormsChip");
    // The click writes to the drag state, and the chip then takes its look from there, without a
    // setState in between.
    norms->click();
    EXPECT_FALSE(dragState.ataaLock());
    EXPECT_FALSE(norms->isActive()) << "the toolbar follows the drag state";
    state.isFreeBurnMode = true;
    toolbar.setState(state);
    // The lock is off at this point, so a click that got through would turn it on and show up in
    // the next check.
    norms->click();
    EXPECT_FALSE(dragState.ataaLock()) << "disabled in free-burn mode";
    EXPECT_EQ(norms->toolTip(), Platform::Localizer::text("toolbar.normsDisabledFreeBurn").c_str());

    control("timelineCascadeChip")->click();
    EXPECT_TRUE(dragState.cascadeMode());
    control("timelineBlocksChip")->click();
    EXPECT_FALSE(blocks);

    control("timelineLoopRegionButton")->click();
    state.hasLoopRegion = true;
    toolbar.setState(state);
    // The same button has two roles. Without a loop region it sets one from the selection; once
    // the state reports a region, it clears it.
    control("timelineLoopRegionButton")->click();
    EXPECT_EQ(calls, (std::vector<std::string>{"loopFromSelection", "clearLoop"}));
}

// Only the labelled switches follow the interface text size; the row's icon buttons keep their own font.
TEST_F(ToolbarTest, ANewTextSizeReachesTheLabelsAndLeavesTheIconButtons) {
    const std::vector<const char*> labelled{"timelineNormsChip", "timelineLoopChip", "timelineItalicChip",
                                            "timelineSnapMenu"};
    const std::vector<const char*> iconOnly{"timelineReduceGain", "timelineLoopRegionButton",
                                            "timelineSpeakerMenu", "timelineSMEColorPicker",
                                            "timelineZoomIn"};
    // The fonts are copied before the change, since the same buttons are read again afterwards.
    std::map<std::string, QFont> before;
    for (const auto& names : {labelled, iconOnly})
        for (const char* name : names)
            before[name] = control(name)->font();
    // The offset is shared by the whole process, so it is kept here and put back at the end. The
    // checks in between are EXPECTs, which do not leave the test before that happens.
    const double offset = FramewrightCore::Typography::uiSizeOffset();
    FramewrightCore::Typography::setUiSizeOffset(offset + 2);
    for (const char* name : labelled)
        EXPECT_GT(control(name)->font().pointSizeF(), before[name].pointSizeF()) << name;
    for (const char* name : iconOnly)
        EXPECT_EQ(control(name)->font(), before[name]) << name;
    FramewrightCore::Typography::setUiSizeOffset(offset);
}

TEST_F(ToolbarTest, TheCutGroupNeedsCutsAndItsSafetyRule) {
    TimelineToolbar::State state;
    toolbar.setState(state);
    // The group depends on the cut points alone; the default state has none.
    EXPECT_FALSE(shown("timelineCutGroup"));
    state.hasCutPoints = true;
    state.cutSafetyIssueCount = 4;
    ATAAProfile profile;
    profile.cutToleranceFrames = 1;
    profile.cutSafetyFrames = 3;
    profile.cutSafetyEnabled = true;
    // The profile reaches the toolbar through the drag state, while the number of issues comes
    // with the State. The badge and the arrows need both.
    dragState.setProfile(profile);
    toolbar.setState(state);
    EXPECT_TRUE(shown("timelineCutGroup"));
    EXPECT_EQ(control<QLabel>("timelineCutSafetyBadge")->text(), "4");
    EXPECT_TRUE(shown("timelineNextCutIssue"));

    dragState.setSnapEnabled(false);
    auto* menu = control("timelineSnapMenu")->menu();
    // The second action is snapOut. Snapping was turned off just before, so this also shows that
    // the menu goes through the rule that switches it on.
    menu->actions()[1]->trigger();
    EXPECT_EQ(dragState.snapMode(), SnapMode::snapOut);
    EXPECT_TRUE(dragState.snapEnabled());
    EXPECT_EQ(control("timelineSnapMenu")->text(), "OUT");
    save("timeline-toolbar-cuts.png");

    profile.cutToleranceFrames = 2;
    // No setState follows: with the tolerance at 2 the rule is unavailable, and the new profile
    // alone has to hide the arrows and the badge, although the state still counts 4 issues.
    dragState.setProfile(profile);
    EXPECT_FALSE(shown("timelineNextCutIssue"));
    EXPECT_FALSE(shown("timelineCutSafetyBadge"));
}

TEST_F(ToolbarTest, TheSelectionSectionFollowsTheSelection) {
    TimelineToolbar::State state;
    toolbar.setState(state);
    EXPECT_FALSE(shown("timelineSelectionGroup"));
    EXPECT_FALSE(shown("timelineSelectionReadout"));

    auto one = entry(7, {"Bonjour"});
    // 12 is the first position below the upper row, which ends at 11.
    one.verticalPosition = 12;
    state.selection = allSelected({one});
    state.canSplit = false;
    toolbar.setState(state);
    EXPECT_TRUE(shown("timelineTopChip"));
    EXPECT_FALSE(control<TimelineToolbarChip>("timelineTopChip")->isActive()) << "row 12 is not the top";
    EXPECT_FALSE(shown("timelineSplitButton"));
    EXPECT_TRUE(shown("timelineFixTimingButton"));
    EXPECT_FALSE(shown("timelineSelectionInfo"));
    EXPECT_FALSE(shown("timelineSMEGroup"));
    EXPECT_TRUE(shown("timelineSelectionReadout"));
    // Entry 7 starts at 7 * 2.0 = 14 s, with no frames left over.
    EXPECT_TRUE(control<QLabel>("timelineReadoutIn")->text().contains("00:00:14:00"));
    state.canSplit = true;
    toolbar.setState(state);
    control("timelineSplitButton")->click();
    EXPECT_EQ(calls.back(), "split");

    // From here two entries are selected. What belongs to a single one, the top chip and the in
    // and out read-out, gives way to the summary of the selection.
    auto two = entry(8, {"Salut", "toi"}, "Guest");
    one.isItalic = true;
    two.isItalic = true;
    state.selection = allSelected({one, two});
    state.smeEnabled = true;
    state.speakers = {"Guest", "host"};
    toolbar.setState(state);
    EXPECT_FALSE(shown("timelineTopChip"));
    EXPECT_FALSE(shown("timelineSelectionReadout"));
    EXPECT_TRUE(control<TimelineToolbarChip>("timelineItalicChip")->isActive()) << "both are italic";
    EXPECT_TRUE(shown("timelineSelectionInfo"));
    EXPECT_TRUE(shown("timelineSMEGroup"));
    EXPECT_FALSE(shown("timelineSpeakerMenu")) << "speakers and kinds need the extended SME";
    EXPECT_FALSE(shown("timelineKindMenu"));
    EXPECT_TRUE(shown("timelineAlignmentMenu"));
    // The extended features come on top of smeEnabled, which stays set.
    state.smeExtendedEnabled = true;
    toolbar.setState(state);
    auto* speakers = control("timelineSpeakerMenu")->menu();
    ASSERT_EQ(speakers->actions().size(), 2);
    // The menu shows the name in capitals, but the callback below must get it as it was written,
    // or it would name a speaker that no entry has.
    EXPECT_EQ(speakers->actions()[1]->text(), "HOST");
    speakers->actions()[1]->trigger();
    EXPECT_EQ(calls.back(), "speaker host");
    save("timeline-toolbar-selection.png");

    auto* picker = control<TimelineSMEColorPicker>("timelineSMEColorPicker");
    picker->click();
    ASSERT_TRUE(picker->isPopoverOpen());
    picker->popover()->findChild<QToolButton*>("smeColorYellow")->click();
    picker->click();
    // The popover is asked for again after the second click, rather than kept from the first.
    picker->popover()->findChild<QPushButton*>("smeColorDefaultButton")->click();
    ASSERT_EQ(colors.size(), 2u);
    // Yellow arrives as full red and green, no blue and full opacity. The default button sends no
    // colour at all, which is not the same as sending black or white.
    EXPECT_EQ(colors[0], (CodableColor{1, 1, 0, 1}));
    EXPECT_FALSE(colors[1]);
    EXPECT_FALSE(picker->isPopoverOpen());
}

// A row too wide gives way step by step as the toolbar narrows: the selection's read-out first, then
// the chips' labels, those of the selection before those of the timeline's switches; no label is ever
// shown cut short, and a wider row takes back what it dropped.
TEST_F(ToolbarTest, ANarrowRowDropsTheReadOutThenWholeLabels) {
    TimelineToolbar::State state;
    state.hasCutPoints = true;
    // One entry only, as the read-out is hidden for a larger selection. The cut points add their
    // group, so the row has more to fit in.
    state.selection = allSelected({entry(7, {"Bonjour"})});
    toolbar.setState(state);
    // A chip drops its label by changing its button style, so the style tells whether the text is
    // on show.
    const auto labelled = [this](const char* name) {
        return control(name)->toolButtonStyle() != Qt::ToolButtonIconOnly;
    };
    const auto chips = toolbar.findChildren<TimelineToolbarChip*>();
    // What is shown, from a row wide enough for all (its texts here are their longer keys): the read-out, a
    // selection label, a switch label.
    std::vector<bool> previous{true, true, true};
    // Narrows the row from 3000 to 500 px in steps of 50 and compares each width with the one
    // before.
    for (int width = 3000; width >= 500; width -= 50) {
        SCOPED_TRACE(width);
        toolbar.resize(width, TimelineToolbar::rowHeight);
        // Lets posted layout work finish, so the states and widths read below belong to this
        // width.
        QApplication::processEvents();
        const std::vector<bool> now{shown("timelineSelectionReadout"), labelled("timelineLockChip"),
                                    labelled("timelineNormsChip")};
        for (std::size_t i = 0; i < now.size(); ++i) {
            // Fails only if something hidden at the wider step is shown again at this one.
            EXPECT_TRUE(previous[i] || !now[i]) << "a narrower row never shows more";
            if (i > 0) {
                // While one item is shown, the item after it in the list must be too. Hidden,
                // shown, shown is allowed; shown, hidden, shown is not, as the read-out has to go
                // first.
                EXPECT_TRUE(!now[i - 1] || now[i]) << "giving way in order";
            }
        }
        previous = now;
        for (const auto* chip : chips)
            if (chip->isVisibleTo(&toolbar) && chip->toolButtonStyle() != Qt::ToolButtonIconOnly) {
                // A labelled chip narrower than its size hint would have its text cut, so a label
                // has to go as a whole before that point.
                EXPECT_GE(chip->width(), chip->sizeHint().width()) << chip->text().toStdString();
            }
    }
    // Without this the loop would also pass for a toolbar that never drops anything.
    EXPECT_EQ(previous, (std::vector<bool>{false, false, false}));
    // Back to the starting width in one jump, with no events processed in between, so the resize
    // itself has to bring back the read-out and both labels.
    toolbar.resize(3000, TimelineToolbar::rowHeight);
    EXPECT_TRUE(shown("timelineSelectionReadout"));
    EXPECT_TRUE(labelled("timelineLockChip") && labelled("timelineNormsChip"));
}

} // namespace
