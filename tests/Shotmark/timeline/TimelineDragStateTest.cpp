/*
 * Checks what a fresh TimelineDragState holds, which writes to it count as changes and how saved
 * view state is laid over it, plus the split of subtitles into two rows. The fixture subscribes to
 * the state's change notices and lists the fields in order, so a test compares the whole list and
 * catches extra notices as well as lost ones. The row test stands apart and needs no drag state.
 */
#include "DragFixture.h"

#include "Shotmark/timeline/TimelineRow.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using Shotmark::Testing::DragFixture;
using Field = TimelineDragState::Field;
using SnapMode = TimelineDragState::SnapMode;

namespace {

class DragStateTest : public DragFixture {
protected:
    std::vector<Field> notices;
    // Declared after notices, so the vector the callback writes to exists before the subscription
    // and is destroyed after this handle.
    Platform::Connection observer = state.changed().connect([this](Field f) { notices.push_back(f); });
};

TEST_F(DragStateTest, FreshStateHasTheLockOnAndEverythingElseOff) {
    EXPECT_TRUE(state.ataaLock());
    EXPECT_FALSE(state.autoFit());
    EXPECT_FALSE(state.cascadeMode());
    EXPECT_FALSE(state.isFreeBurnMode());
    EXPECT_FALSE(state.snapEnabled());
    EXPECT_EQ(state.snapMode(), SnapMode::snapBoth);
    EXPECT_EQ(state.profile(), ATAAProfile::cinemaFR());
    EXPECT_TRUE(state.phase().is<DragPhase::Idle>());
    EXPECT_FALSE(state.liveEntries());
    EXPECT_TRUE(state.cutPoints().empty());
}

TEST_F(DragStateTest, WritingAnEqualValueNotifiesNobody) {
    state.setCutPoints({1.0, 2.5});
    state.setCutPoints({1.0, 2.5});
    // This call and the next repeat the starting values, so neither adds to the list.
    state.setProfile(ATAAProfile::cinemaFR());
    state.setAtaaLock(true);
    EXPECT_EQ(notices, (std::vector<Field>{Field::cutPoints}));

    ATAAProfile profile = ATAAProfile::cinemaFR();
    profile.minGapFrames = 2;
    state.setProfile(profile);
    state.setProfile(profile);
    state.setSnapMode(SnapMode::snapIn);
    EXPECT_EQ(notices, (std::vector<Field>{Field::cutPoints, Field::profile, Field::snapMode}));
}

TEST_F(DragStateTest, SavedViewStateSetsOnlyPresentSwitchesAndKnownSnapModes) {
    ViewStateData saved;
    // 3 stands for no snap mode and is passed over, while the cascade switch in the same data
    // still applies. The lock is left unset here and so keeps its value.
    saved.snapMode = 3;
    saved.cascadeMode = true;
    state.applyViewState(saved);
    EXPECT_EQ(state.snapMode(), SnapMode::snapBoth);
    EXPECT_TRUE(state.cascadeMode());
    EXPECT_TRUE(state.ataaLock());

    saved.snapMode = -1;
    state.applyViewState(saved);
    EXPECT_EQ(state.snapMode(), SnapMode::snapBoth);

    saved.snapMode = 1;
    // A switch saved as false differs from an absent one: it turns the lock off, where the two
    // calls above left it on.
    saved.ataaLock = false;
    saved.snapEnabled = true;
    state.applyViewState(saved);
    EXPECT_EQ(state.snapMode(), SnapMode::snapOut);
    EXPECT_FALSE(state.ataaLock());
    EXPECT_TRUE(state.snapEnabled());
}

TEST(TimelineRowTest, PlacementsOneToElevenShareTheUpperRow) {
    const auto rowOf = [](std::uint8_t verticalPosition) {
        SubtitleEntry e;
        e.verticalPosition = verticalPosition;
        return timelineRow(e);
    };
    EXPECT_EQ(rowOf(1), rowOf(11));
    EXPECT_NE(rowOf(11), rowOf(12));
    // 0 lies outside 1 to 11 and shares its row with 200, so the upper row needs a lower bound as
    // well as an upper one.
    EXPECT_EQ(rowOf(0), rowOf(200));
    EXPECT_EQ(rowOf(1), TimelineRow::upper);
    EXPECT_EQ(rowOf(255), TimelineRow::lower);
}

} // namespace
