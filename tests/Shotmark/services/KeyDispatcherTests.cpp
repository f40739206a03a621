/*
 * Sends key presses through the dispatcher and checks what reaches the window behind it. The
 * window is a fake that holds plain state for the dispatcher to ask about and records the calls it
 * gets back, so a test sets the state, presses a key and reads the record. The dispatcher looks
 * keys up in a real binding manager, and its result says whether the key was consumed or goes on
 * to others. Text focus, selection, playback and media length each change what the same key does.
 */
#include "Shotmark/services/KeyDispatcher.h"

#include "Shotmark/services/KeyBinding.h"
#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/KeyDispatchTarget.h"

#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using Shotmark::KeyBindingManager;
using Shotmark::KeyDispatcher;
using Shotmark::KeyDispatchTarget;
using Shotmark::KeyPress;
using Shotmark::SubtitleEntry;
using Shotmark::SubtitleEntryKind;
using Shotmark::SubtitleHAlignment;
using Bits = Shotmark::KeyBinding::ModifierBits;
using Command = KeyDispatchTarget::Command;

namespace {

// A window with a player at `time`, a project of `entries` (the first `selected` of them
// selected) and a record of what the keys did.
class FakeWindow : public KeyDispatchTarget {
public:
    double time = 10.0;
    // Returned as both the media length and the effective length, so setting it to 0 stands for no
    // media in both.
    double duration = 60.0;
    double frameRate = 25.0;
    bool playing = false;
    bool freeBurn = false;
    bool smeExtended = true;
    bool audioOnly = false;
    bool findVisible = false;
    bool findMatches = false;
    bool normsLock = true;
    bool seekOnSelectFlag = false;
    // Two entries with one selected, so an edit that reaches past the selection shows up in the
    // second.
    std::vector<SubtitleEntry> entries = std::vector<SubtitleEntry>(2);
    std::size_t selected = 1;

    std::vector<Command> commands;
    std::vector<std::pair<double, bool>> seeks;
    std::vector<std::pair<int, bool>> pictureSteps;
    std::vector<std::string> undoSteps;
    std::vector<std::string> notes;
    std::vector<std::pair<double, double>> shifts;
    int playToggles = 0;
    int editingEnded = 0;
    bool findClosed = false;
    // Empty until a match is stepped to, which keeps a forward step, stored as false, apart from
    // no step at all.
    std::optional<bool> findStepBackwards;

    void run(Command command) override { commands.push_back(command); }
    double effectiveTime() const override { return time; }
    double mediaDuration() const override { return duration; }
    double effectiveDuration() const override { return duration; }
    // Differs from 0 so that a jump to the playback start can be told from a jump to the very
    // beginning.
    double playbackStartTime() const override { return 3.0; }
    bool isPlaying() const override { return playing; }
    void togglePlayPause() override { ++playToggles; }
    // Records the target and leaves `time` alone, so successive presses all start from the time
    // the test has set.
    void seek(double seconds, bool scroll) override { seeks.emplace_back(seconds, scroll); }
    void stepPicture(int direction, bool scroll) override { pictureSteps.emplace_back(direction, scroll); }
    double fps() const override { return frameRate; }
    bool isFreeBurnMode() const override { return freeBurn; }
    bool smeExtendedEnabled() const override { return smeExtended; }
    bool isAudioOnly() const override { return audioOnly; }
    bool hasSelection() const override { return selected > 0; }
    // Adds one undo key per call, however many entries are selected and even if the change leaves
    // them as they were. Tests can therefore count edits by counting keys.
    void editSelection(const std::string& undoKey,
                       const std::function<void(SubtitleEntry&)>& change) override {
        for (std::size_t i = 0; i < selected; ++i)
            change(entries[i]);
        undoSteps.push_back(undoKey);
    }
    void shiftSelection(double delta, double endLimit) override { shifts.emplace_back(delta, endLimit); }
    bool isFindBarVisible() const override { return findVisible; }
    bool findBarHasMatches() const override { return findMatches; }
    void closeFindBar() override { findClosed = true; }
    void stepFindMatch(bool backwards) override { findStepBackwards = backwards; }
    void endTextEditing() override { ++editingEnded; }
    void clearSelection() override { selected = 0; }
    bool toggleNormsLock() override { return normsLock = !normsLock; }
    // Cascade and snap report being on after every call, which fixes the wording of the notes the
    // dispatcher posts.
    bool toggleCascade() override { return true; }
    bool toggleSnap() override { return true; }
    std::string snapModeText() const override { return "IN+OUT"; }
    bool toggleSeekOnSelect() override { return seekOnSelectFlag = !seekOnSelectFlag; }
    bool seekOnSelect() const override { return seekOnSelectFlag; }
    void postInfo(const std::string& title) override { notes.push_back(title); }
};

class KeyDispatcherTest : public ::testing::Test {
protected:
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    KeyBindingManager bindings{defaults};
    FakeWindow window;
    // Comes last because it is built from the window, the bindings and the settings above it.
    KeyDispatcher dispatcher{window, bindings, defaults};

    // Presses count as the window's own unless a test builds the KeyPress itself. The result is
    // true when the dispatcher consumed the key.
    bool press(std::uint16_t keyCode, std::uint32_t modifiers = 0, std::string characters = {},
               bool textFocus = false) {
        return dispatcher.handleKeyDown(KeyPress{keyCode, modifiers, std::move(characters), true, textFocus});
    }
    // Expected targets start at 0, so -1 makes a comparison fail when no seek took place.
    double lastSeek() const { return window.seeks.empty() ? -1.0 : window.seeks.back().first; }
};

constexpr std::uint16_t left = 123, right = 124, up = 126, down = 125;

// Paused over a picture, a frame step shows the file's own next or previous picture, which only the
// player knows; playing, or with no media, it is a seek on the profile's grid.
TEST_F(KeyDispatcherTest, FrameStepsOverAPictureGoToTheFilesOwnPictures) {
    press(left, Bits::shift);
    // The second step differs from the first in this switch as well as in direction: it arrives at
    // the window as the scroll flag, false for the first step and true for the second.
    window.seekOnSelectFlag = true;
    press(right, Bits::shift);
    EXPECT_EQ(window.pictureSteps, (std::vector<std::pair<int, bool>>{{-1, false}, {1, true}}));
    EXPECT_TRUE(window.seeks.empty());

    window.pictureSteps.clear();
    // While playing, the step becomes a seek by one frame of the grid: 1 / 25 s is 0.04 s, so 10.0
    // goes to 10.04.
    window.playing = true;
    press(right, Bits::shift);
    EXPECT_NEAR(lastSeek(), 10.04, 1e-9);
    window.playing = false;
    window.audioOnly = true;
    press(left, Bits::shift);
    EXPECT_NEAR(lastSeek(), 9.96, 1e-9);
    window.audioOnly = false;
    window.duration = 0;
    press(left, Bits::shift);
    EXPECT_EQ(window.seeks.size(), 3u) << "no media: a seek on the grid";
    EXPECT_TRUE(window.pictureSteps.empty());
}

// A sound alone has no pictures: its frames lie on the profile's grid.
TEST_F(KeyDispatcherTest, FrameStepsAndSeeksAt25fps) {
    window.audioOnly = true;
    struct Case {
        double from;
        std::uint16_t key;
        std::uint32_t modifiers;
        double to;
    };
    // Steps land on frame boundaries, not at a fixed distance: 10.02 s is frame 250.5 at 25 fps,
    // so a step back goes to frame 250, which is 10.0, and not to 9.98. Second and five-second
    // jumps keep their distance but stop at the ends: 0.4 goes to 0.0 and 59.5 to 60.0. Key 36
    // goes to the fake's playback start, 3.0.
    const Case cases[] = {
        {10.0, left, Bits::shift, 9.96},
        {10.02, left, Bits::shift, 10.0},
        {0.0, left, Bits::shift, 0.0},
        {10.0, right, Bits::shift, 10.04},
        {59.99, right, Bits::shift, 60.0},
        {10.0, left, 0, 9.0},
        {0.4, left, 0, 0.0},
        {59.5, right, 0, 60.0},
        {3.0, 38, 0, 0.0},
        {30.0, 38, 0, 25.0},
        {30.0, 36, 0, 3.0},
        {30.0, 115, 0, 0.0},
        {30.0, 119, Bits::command, 60.0},
    };
    for (const auto& c : cases) {
        window.time = c.from;
        EXPECT_TRUE(press(c.key, c.modifiers));
        EXPECT_NEAR(lastSeek(), c.to, 1e-9) << c.from << " key " << c.key << " mods " << c.modifiers;
    }
}

TEST_F(KeyDispatcherTest, AFrameRateBelowOneStepsWholeSeconds) {
    window.audioOnly = true;
    // A rate of 0 counts as one frame a second: the step from 5.0 lands on 4.0 and the nudge is
    // -1.0. Dividing by the raw rate would give no finite step.
    window.frameRate = 0.0;
    window.time = 5.0;
    press(left, Bits::shift);
    EXPECT_DOUBLE_EQ(lastSeek(), 4.0);
    press(43);
    ASSERT_EQ(window.shifts.size(), 1u);
    EXPECT_DOUBLE_EQ(window.shifts[0].first, -1.0);
}

TEST_F(KeyDispatcherTest, VerticalPositionStepsWithinItsRowsAndRegistersEveryPress) {
    // Rows run from 1 to 23 and 0 lies outside them: up takes it to 1, down takes it to 23.
    // Elsewhere up lowers the number by one and down raises it, stopping at the first and last
    // row.
    const std::pair<std::uint8_t, std::uint8_t> upCases[] = {{0, 1}, {1, 1}, {12, 11}};
    for (const auto& [from, to] : upCases) {
        window.entries[0].verticalPosition = from;
        EXPECT_TRUE(press(up, Bits::option | Bits::command));
        EXPECT_EQ(window.entries[0].verticalPosition, to);
    }
    const std::pair<std::uint8_t, std::uint8_t> downCases[] = {{0, 23}, {23, 23}, {5, 6}};
    for (const auto& [from, to] : downCases) {
        window.entries[0].verticalPosition = from;
        EXPECT_TRUE(press(down, Bits::option | Bits::command));
        EXPECT_EQ(window.entries[0].verticalPosition, to);
    }
    // Six presses give six undo steps, including the two at rows 1 and 23 that change nothing.
    EXPECT_EQ(window.undoSteps, std::vector<std::string>(6, "undo.changeVPosition"));
    EXPECT_EQ(window.entries[1].verticalPosition, 0) << "an unselected subtitle is left alone";
}

TEST_F(KeyDispatcherTest, KindAndAlignmentNeedASelectionAndKindTheExtendedSwitch) {
    EXPECT_TRUE(press(40, Bits::option));
    EXPECT_EQ(window.entries[0].kind, SubtitleEntryKind::soundEffect);
    EXPECT_TRUE(press(left, Bits::option | Bits::command));
    EXPECT_EQ(window.entries[0].hAlignment, SubtitleHAlignment::left);
    EXPECT_EQ(window.undoSteps, (std::vector<std::string>{"undo.changeKind", "undo.changeAlignment"}));

    // From here the presses are refused and passed on, so the undo count at the end must still be
    // 2.
    window.smeExtended = false;
    EXPECT_FALSE(press(40, Bits::option));
    window.selected = 0;
    EXPECT_FALSE(press(left, Bits::option | Bits::command));
    EXPECT_FALSE(press(51)) << "delete without a selection reaches the menus";
    EXPECT_EQ(window.undoSteps.size(), 2u);
}

TEST_F(KeyDispatcherTest, EscapeClosesTheFindBarElseEndsEditingElseClearsTheSelection) {
    window.findVisible = true;
    // With both the find bar open and a text field focused, one press closes the bar and ends
    // editing, and the selection stays.
    EXPECT_TRUE(press(53, 0, {}, true));
    EXPECT_TRUE(window.findClosed);
    EXPECT_EQ(window.editingEnded, 1);
    EXPECT_EQ(window.selected, 1u);

    window.findVisible = false;
    EXPECT_TRUE(press(53, 0, {}, true));
    EXPECT_EQ(window.editingEnded, 2);
    EXPECT_EQ(window.selected, 1u) << "escape in a text field keeps the selection";

    // With no bar and no text focus, what is left for escape is the selection. Holding shift does
    // not keep the key from working.
    EXPECT_TRUE(press(53, Bits::shift));
    EXPECT_EQ(window.selected, 0u);
}

TEST_F(KeyDispatcherTest, FocusedTextKeepsItsKeysButTheGlobalOnes) {
    // Space, the arrow and delete are needed by the text field, so they are passed on and must not
    // play, seek or delete.
    EXPECT_FALSE(press(49, 0, " ", true));
    EXPECT_FALSE(press(left, 0, {}, true));
    EXPECT_FALSE(press(51, 0, {}, true));
    EXPECT_EQ(window.playToggles, 0);
    EXPECT_TRUE(window.seeks.empty());

    // This combination works in spite of the text focus. The setting has no stored value yet in
    // the new folder, so one press turns it on.
    EXPECT_TRUE(press(0, Bits::option | Bits::shift | Bits::command, "a", true));
    EXPECT_TRUE(defaults.boolValue("showAITools"));
    EXPECT_EQ(window.notes.back(), "notification.aiToolsEnabled");

    EXPECT_FALSE(press(5, Bits::command, "g", true)) << "no find bar: ⌘G goes on";
    // The bar is made visible and given matches before the find key is tried again. Adding shift
    // turns the step backwards.
    window.findVisible = window.findMatches = true;
    EXPECT_TRUE(press(5, Bits::command | Bits::shift, "g", true));
    EXPECT_EQ(window.findStepBackwards, true);
}

TEST_F(KeyDispatcherTest, OnlyTheOwnWindowsKeysAreHandled) {
    // The fourth field marks the press as coming from another window, so even the play key is
    // passed on.
    EXPECT_FALSE(dispatcher.handleKeyDown(KeyPress{49, 0, " ", false, false}));
    EXPECT_EQ(window.playToggles, 0);
}

TEST_F(KeyDispatcherTest, SwitchesAndTheirNotes) {
    // In free-burn mode the key is still consumed, though the switch does not move.
    window.freeBurn = true;
    EXPECT_TRUE(press(45));
    EXPECT_TRUE(window.normsLock) << "the norms switch stays put in free-burn mode";
    window.freeBurn = false;
    EXPECT_TRUE(press(45));
    EXPECT_FALSE(window.normsLock);

    // The window offers a single toggle for play and pause, so forwarding this key while stopped
    // would start playback. The press is consumed without calling it.
    EXPECT_TRUE(press(40));
    EXPECT_EQ(window.playToggles, 0) << "pause while stopped does nothing";
    window.playing = true;
    press(40);
    EXPECT_EQ(window.playToggles, 1);

    press(8);
    press(1);
    // The list holds the cascade and snap notes alone, so the presses for the norms switch and the
    // pause posted none. Snap adds the mode text to its title.
    EXPECT_EQ(window.notes,
              (std::vector<std::string>{"notification.cascadeOn", "notification.snapEnabled IN+OUT"}));

    press(3);
    EXPECT_EQ(window.commands, (std::vector<Command>{Command::revealFirstSelected}));
}

TEST_F(KeyDispatcherTest, NudgesUseTheMediaLengthOrAnHourOrNoLimit) {
    press(47);
    press(47, Bits::shift);
    // Without a media length the end limit becomes 3600 s, and once the media counts as sound
    // alone there is no limit at all. With a length, as in the two presses above, the limit is
    // that length, 60 s.
    window.duration = 0;
    press(43, Bits::shift);
    window.audioOnly = true;
    press(43);
    ASSERT_EQ(window.shifts.size(), 4u);
    EXPECT_DOUBLE_EQ(window.shifts[0].first, 0.04);
    EXPECT_DOUBLE_EQ(window.shifts[0].second, 60.0);
    EXPECT_DOUBLE_EQ(window.shifts[1].first, 1.0);
    EXPECT_DOUBLE_EQ(window.shifts[2].second, 3600.0);
    EXPECT_TRUE(std::isinf(window.shifts[3].second));
}

TEST_F(KeyDispatcherTest, AKeyReleaseIsSwallowedOnlyAfterAConsumedPress) {
    // The text field gets this press, so it must get the release as well; swallowing it would
    // leave the field with half a key stroke.
    EXPECT_FALSE(press(49, 0, " ", true));
    EXPECT_FALSE(dispatcher.handleKeyUp(49));
    EXPECT_TRUE(press(49, 0, " "));
    EXPECT_TRUE(dispatcher.handleKeyUp(49));
    // The first release used up the remembered press, so a second one for the same key is passed
    // on.
    EXPECT_FALSE(dispatcher.handleKeyUp(49));
}

TEST_F(KeyDispatcherTest, ReboundKeysFollowTheTable) {
    // The dispatcher already exists at this point, so it has to follow the manager's present
    // bindings and not a copy taken when it was built. Key 34 then does nothing and key 35 sets
    // the in point.
    bindings.setCustom("nav.setIn", 35, 0);
    EXPECT_FALSE(press(34));
    EXPECT_TRUE(press(35));
    EXPECT_EQ(window.commands, (std::vector<Command>{Command::setIn}));
}

} // namespace
