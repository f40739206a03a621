// What the document window keeps in step with the player: the subtitle under the playhead, the
// list following playback, and the anchor the playhead is extrapolated from while playing.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/MediaPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/document/EntryLookup.h"
#include "Shotmark/document/SubtitleProject.h"

#include <cmath>

namespace Shotmark {

namespace {
// Starting this close to 0 starts at 0: the first frame is not skipped.
constexpr double startSnap = 0.1;
// Frames the timeline draws straight at a new anchor before it eases again.
constexpr int anchorSkipBlendCount = 2;
// The share of the way the list glides each frame towards the subtitle under a paused playhead.
constexpr double pausedScrollSmoothness = 0.21;
// Without media, the list runs this far past the last subtitle.
constexpr double durationPastLastEntry = 10;

std::optional<Platform::Uuid> idOfEntryAt(const std::vector<SubtitleEntry>& entries, double time) {
    const auto entry = entryAtTime(entries, time);
    return entry ? std::optional(entry->id) : std::nullopt;
}
} // namespace

void ContentView::observePlayback() {
    using FramewrightPlayer::PlayerViewModel;
    connect(playerVM_.get(), &PlayerViewModel::isPlayingChanged, this, &ContentView::playbackStateChanged);
    connect(playerVM_.get(), &PlayerViewModel::currentTimeChanged, this, &ContentView::playerTimeChanged);
    autoFollowConnection_ = settings_.observe(WindowSettings::Flag::autoFollow, [this] {
        const bool follow = settings_.flag(WindowSettings::Flag::autoFollow);
        listScroller_.setAutoScrollEnabled(follow);
        listScroller_.setFollowEnabled(follow);
        captureViewState();
    });
}

void ContentView::playbackStateChanged() {
    if (playerVM_->isPlaying())
        playbackStarted();
    else
        playbackStopped();
}

void ContentView::playbackStarted() {
    const double start = playerVM_->currentTime();
    if (start > 0 && start < startSnap) playerVM_->seek(0);
    const double time = playerVM_->currentTime();
    anchorPlayback(time, 0);
    activeTracker_.setId(idOfEntryAt(project_->entries(), time));

    const bool follow = settings_.flag(WindowSettings::Flag::autoFollow);
    const auto& entries = project_->entries();
    const double lastEnd = entries.empty() ? 0.0 : entries.back().timeEnd;
    listScroller_.entriesDidChange(project_->sharedEntries());
    listScroller_.setDuration(playerVM_->duration() > 0 ? playerVM_->duration()
                                                        : std::max(lastEnd + durationPastLastEntry, 0.0));
    listScroller_.setAutoScrollEnabled(follow);
    listScroller_.setFollowEnabled(follow);
    listScroller_.setActiveTracker(&activeTracker_);
    listScroller_.startPlaybackFollow();
    windowState_.setListFollowsPlayback(listScroller_.isInPlayback());
}

void ContentView::playbackStopped() {
    listScroller_.stopPlaybackFollow();
    listScroller_.setUserIsScrolling(false);
    listScroller_.setActiveTracker(nullptr);
    listScroller_.setPlaybackReference(std::nullopt);
    windowState_.setListFollowsPlayback(false);
    syncActiveEntryToPlayhead();
    captureViewState();
    // A new token makes the timeline scroll back even to the time it was last asked for.
    if (playerVM_->returnToStartOnStop()) windowState_.requestTimelineScroll(playerVM_->playbackStartTime());
}

void ContentView::playerTimeChanged() {
    const double time = playerVM_->currentTime();
    if (!playerVM_->isPlaying()) {
        syncActiveEntryToPlayhead();
        captureViewState();
        return;
    }
    anchorPlayback(time, anchorSkipBlendCount);
    if (settings_.flag(WindowSettings::Flag::autoFollow) && !listScroller_.isInPlayback())
        listScroller_.scrollToIndex(listScroller_.entryIndexAtTime(time));
}

// The list and the timeline extrapolate the playing time from the player's latest report.
void ContentView::anchorPlayback(double playerTime, int skipBlendCount) {
    const double now = clock_.now();
    listScroller_.setPlaybackReference(ListScrollDriver::PlaybackReference{playerTime, now});
    windowState_.anchorPlayhead(playerTime, now, skipBlendCount);
}

void ContentView::syncActiveEntryToPlayhead() {
    // The player's own time is ahead of the published one; without media it has none.
    double time = playerVM_->player().currentTime();
    if (std::isnan(time)) time = playerVM_->currentTime();
    if (!(time >= 0)) return;
    if (!settings_.flag(WindowSettings::Flag::autoFollow)) {
        activeTracker_.setId(std::nullopt);
        return;
    }
    const auto& entries = project_->entries();
    activeTracker_.setId(idOfEntryAt(entries, time));
    listScroller_.entriesDidChange(project_->sharedEntries());
    if (entries.empty()) return;
    const std::size_t index = entryIndexAtTime(entries, time);
    listScroller_.scrollToEntry(entries[index].id, ListScrollDriver::centre, pausedScrollSmoothness);
}

} // namespace Shotmark
