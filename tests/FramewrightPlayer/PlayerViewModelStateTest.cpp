/*
 * Checks that the player model keeps volume, mute and return-to-start in step with the stored
 * defaults and the player. Tests that need a stored value set it before first calling vm(), then
 * compare what the model, the player and the defaults hold.
 */
#include "tests/FramewrightPlayer/PlayerViewModelFixture.h"

#include <QSignalSpy>

using namespace FramewrightPlayerTest;
using FramewrightPlayer::PlayerViewModel;

namespace {

class PlayerStateTest : public PlayerViewModelFixture {};

TEST_F(PlayerStateTest, StartsWithFullVolumeAndNoReturnToStartWhenNothingIsStored) {
    EXPECT_EQ(vm().volume(), 1.0f);
    EXPECT_EQ(vm().lastVolume(), 1.0f);
    EXPECT_EQ(player->volume, 1.0f);
    EXPECT_FALSE(vm().returnToStartOnStop());
    EXPECT_EQ(vm().frameGrid(), (FramewrightPlayer::FrameGrid{600, 24}));
}

TEST_F(PlayerStateTest, ReadsTheStoredVolumeAndIgnoresOneThatIsNotANumber) {
    defaults.set("playerVolume", 0.4);
    EXPECT_EQ(vm().volume(), 0.4f);
    EXPECT_EQ(vm().lastVolume(), 0.4f);
    EXPECT_EQ(player->volume, 0.4f);
    // Text gives no number, so a newly made model falls back to 1.0.
    defaults.set("playerVolume", "loud");
    EXPECT_EQ(makeModel()->volume(), 1.0f);
}

TEST_F(PlayerStateTest, ToggleMuteRemembersTheVolumeItTookAway) {
    vm().setVolume(0.7f);
    vm().toggleMute();
    EXPECT_EQ(vm().volume(), 0.0f);
    EXPECT_EQ(vm().lastVolume(), 0.7f);
    EXPECT_EQ(defaults.doubleValue("playerVolume"), 0.0);
    // The stored volume is now 0, so 0.7 can only come back from lastVolume.
    vm().toggleMute();
    EXPECT_EQ(vm().volume(), 0.7f);
    EXPECT_FLOAT_EQ(static_cast<float>(defaults.doubleValue("playerVolume")), 0.7f);
    EXPECT_FALSE(vm().isMuted());
}

TEST_F(PlayerStateTest, AModelStartedSilentStaysSilentOnToggle) {
    // Starting at 0 leaves no earlier volume for the toggle to restore.
    defaults.set("playerVolume", 0.0);
    vm().toggleMute();
    EXPECT_EQ(vm().volume(), 0.0f);
}

TEST_F(PlayerStateTest, MutingLeavesTheVolumeAlone) {
    vm().setMuted(true);
    EXPECT_TRUE(player->muted);
    EXPECT_EQ(vm().volume(), 1.0f);
}

TEST_F(PlayerStateTest, AnEqualVolumeWriteStillReachesThePlayerButNotifiesNobody) {
    QSignalSpy changes(&vm(), &PlayerViewModel::volumeChanged);
    // Put the player out of step, so that only a real write can bring back 1.0.
    player->volume = -1;
    vm().setVolume(1.0f);
    EXPECT_EQ(player->volume, 1.0f);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(PlayerStateTest, ReturnToStartIsSharedThroughTheDefaults) {
    // Made before the change, so it must pick up the new value afterwards.
    auto other = makeModel();
    vm().setReturnToStartOnStop(true);
    EXPECT_TRUE(defaults.boolValue("returnToStartOnStop"));
    EXPECT_TRUE(other->returnToStartOnStop());
    defaults.set("returnToStartOnStop", false);
    EXPECT_FALSE(vm().returnToStartOnStop());
    EXPECT_FALSE(other->returnToStartOnStop());
}

} // namespace
