/*
 * Drives the time offset and profile popovers through their buttons and step methods, then checks
 * the shared state, the button faces and the undo stack. A step changes the shared state, and the
 * toolbar learns of it through refresh(), so the tests refresh after a change before they read a
 * face. The popovers open and close by toggling, which makes the order of calls matter.
 */
#include "tests/Shotmark/toolbar/ToolbarHarness.h"

#include "Shotmark/settings/ATAAProfileSettingsView.h"
#include "Shotmark/settings/StepperRow.h"
#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/toolbar/FacePopoverButton.h"
#include "Shotmark/toolbar/NormsGroup.h"
#include "Shotmark/toolbar/TimeOffsetPopover.h"

#include <QLabel>
#include <QPushButton>

namespace Shotmark::Testing {
namespace {

class ToolbarPopoverTest : public ToolbarHarness {
protected:
    // Call it only while the popover is closed: the same toggle would close an open one.
    TimeOffsetPopover* openOffset() {
        toolbar.toggleTimeOffsetPopover();
        QApplication::processEvents();
        return toolbar.timeOffsetPopover();
    }
    std::string offsetText() const { return toolbar.timeOffsetPopover()->valueLabel()->text().toStdString(); }
    std::string offsetFace() const { return toolbar.timeOffsetButton()->face().text().toStdString(); }
    bool offsetOpen() const { return toolbar.timeOffsetButton()->isPopoverOpen(); }
    // The popover must be open, as the button is looked up among its children. The refresh
    // afterwards brings the faces up to date with what the click changed.
    void clickPopoverButton(const char* name) {
        toolbar.timeOffsetPopover()->findChild<QPushButton*>(name)->click();
        refresh();
    }
};

TEST_F(ToolbarPopoverTest, OneStepDownReadsMinusATenthOnTheButtonAndInThePopover) {
    TimeOffsetPopover* popover = openOffset();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(offsetText(), "+0.000 s");
    // A zero offset leaves the button without text, while the popover spells it out. The button
    // shows two decimals and the popover three.
    EXPECT_EQ(offsetFace(), "");
    popover->stepDown();
    refresh();
    EXPECT_EQ(state.timeOffset(), -0.1);
    EXPECT_EQ(offsetText(), "-0.100 s");
    EXPECT_EQ(offsetFace(), "-0.10s");
    EXPECT_EQ(hover("timeOffsetButton"), "toolbar.offsetActive -0.10s");
}

TEST_F(ToolbarPopoverTest, StepsAddUpExactlySoThreeUpAndThreeDownGiveZero) {
    TimeOffsetPopover* popover = openOffset();
    for (int i = 0; i < 3; ++i)
        popover->stepUp();
    // Plain addition of 0.1 three times gives 0.30000000000000004, so this exact comparison holds
    // only if every step lands on the nearest tenth.
    EXPECT_EQ(state.timeOffset(), 0.3);
    for (int i = 0; i < 3; ++i)
        popover->stepDown();
    refresh();
    EXPECT_EQ(state.timeOffset(), 0.0);
    // Negative zero equals 0.0, so the comparison above would let it through. The sign bit has to
    // be checked apart.
    EXPECT_FALSE(std::signbit(state.timeOffset()));
    EXPECT_EQ(offsetFace(), "");
    EXPECT_EQ(toolbar.timeOffsetButton()->face().fill.alpha(), 0);
    EXPECT_EQ(hover("timeOffsetButton"), "toolbar.offset");
}

TEST_F(ToolbarPopoverTest, SteppingStopsAtAnHourEitherWay) {
    for (const double edge : {3600.0, -3600.0}) {
        // Starts 0.05 s inside the limit, at 3599.95 or -3599.95. The first full step would
        // overshoot to 3600.05 and must stop at 3600, and the next two must change nothing.
        state.setTimeOffset(edge - std::copysign(0.05, edge));
        refresh();
        TimeOffsetPopover* popover = openOffset();
        for (int i = 0; i < 3; ++i)
            edge > 0 ? popover->stepUp() : popover->stepDown();
        EXPECT_EQ(state.timeOffset(), edge);
        EXPECT_FALSE(popover->findChild<QWidget*>(edge > 0 ? "offsetStepUp" : "offsetStepDown")->isEnabled());
        // Closes the popover so that openOffset() opens it again for the other edge.
        toolbar.toggleTimeOffsetPopover();
    }
}

TEST_F(ToolbarPopoverTest, ClosingKeepsTheOffsetAndResetKeepsThePopoverOpen) {
    openOffset()->stepUp();
    toolbar.toggleTimeOffsetPopover();
    refresh();
    EXPECT_FALSE(offsetOpen());
    EXPECT_EQ(state.timeOffset(), 0.1);
    EXPECT_EQ(offsetFace(), "+0.10s");

    openOffset();
    EXPECT_EQ(offsetText(), "+0.100 s");
    clickPopoverButton("offsetReset");
    EXPECT_TRUE(offsetOpen());
    EXPECT_EQ(state.timeOffset(), 0.0);
    EXPECT_EQ(offsetText(), "+0.000 s");
}

TEST_F(ToolbarPopoverTest, ApplyShiftsEverySubtitleInOneStepAndCloses) {
    setEntries({subtitle(1, 2), subtitle(3, 4)});
    // Ends the undo step of the setup, so that the undo below takes back the shift and leaves the
    // subtitles in place.
    endEvent();
    TimeOffsetPopover* popover = openOffset();
    // Five steps of a tenth make 0.5 s, which moves 1 to 2 on to 1.5 to 2.5. Applying uses the
    // offset up, so it reads zero afterwards.
    for (int i = 0; i < 5; ++i)
        popover->stepUp();
    clickPopoverButton("offsetApply");
    EXPECT_FALSE(offsetOpen());
    EXPECT_EQ(times(), (std::vector<std::pair<double, double>>{{1.5, 2.5}, {3.5, 4.5}}));
    EXPECT_EQ(undoName(), "undo.timeShift");
    EXPECT_EQ(state.timeOffset(), 0.0);
    EXPECT_EQ(offsetFace(), "");
    endEvent();
    undoManager->undo();
    EXPECT_EQ(times(), (std::vector<std::pair<double, double>>{{1, 2}, {3, 4}}));
}

TEST_F(ToolbarPopoverTest, ProfilePopoverEditsTheProjectsProfileAsAnUndoStep) {
    setEntries({subtitle(0, 2)});
    refresh();
    NormsGroup* norms = toolbar.normsGroup();
    norms->profileButton()->click();
    QApplication::processEvents();
    ATAAProfileSettingsView* editor = norms->profileEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(norms->profileButton()->popover()->size(),
              QSize(NormsGroup::popoverWidth, NormsGroup::popoverHeight));
    // Takes whichever stepper comes first. The test needs one edit that makes the profile differ,
    // not a certain field.
    auto* stepper = editor->findChild<StepperRow*>();
    ASSERT_NE(stepper, nullptr);
    const ATAAProfile before = project.ataaProfile();
    stepper->stepUp();
    EXPECT_NE(project.ataaProfile(), before);
    EXPECT_EQ(undoName(), "undo.changeProfile");
    endEvent();
    undoManager->undo();
    EXPECT_EQ(project.ataaProfile(), before);
    // The open editor follows a change made elsewhere.
    toolbar.refreshProfile();
    // The popover has stayed open through the edit and the undo, so this second click closes it.
    norms->profileButton()->click();
    EXPECT_FALSE(norms->profileButton()->isPopoverOpen());
}

} // namespace
} // namespace Shotmark::Testing
