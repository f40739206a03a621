/*
 * Keeps the timeline view in step with the document, the window and the player. Each source has a
 * read method that copies its part into the shared `inputs_` or the drag state, and push then
 * hands the whole of `inputs_` to the view. The constructor reads everything and pushes once;
 * after that, each observed change reads its own part and pushes again. In the other direction,
 * the view's callbacks turn gestures and toolbar buttons into commands or changes of the project.
 */
#include "Shotmark/window/WindowTimeline.h"

#include "FramewrightPlayer/MediaPlayer.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/analysis/WaveformViewModel.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/timeline/WorkSectionsEdit.h"
#include "Shotmark/window/ContentView.h"
#include "Shotmark/window/PlaybackAtEnd.h"

#include <algorithm>

namespace Shotmark {

namespace {
// The timeline opens on its default span.
constexpr double initialZoomLevel = 1.0;
} // namespace

WindowTimeline::WindowTimeline(ContentView& window, QWidget* parent)
    : window_(window), commands_(window.commands(), window.scheduler(),
                                 {.enterEditMode = [&window] { window.windowState().setEditMode(true); },
                                  .refreshSelection = {}}) {
    auto& player = window_.playerVM();
    // The view asks these whenever it needs the player's state, so they read it live rather than
    // from `inputs_`. Running takes both the playing flag and a positive rate: a player that is
    // set to play but stands at rate 0 does not count.
    TimelinePlaybackFollow::Player follow{
        .hasItem = [&player] { return player.player().currentItem() != 0; },
        .isRunning = [&player] { return player.isPlaying() && player.player().rate() > 0; },
        .time = [&player] { return player.player().currentTime(); },
        .standsAtEnd = [&player] { return standsAtMediaEnd(player); }};
    // The drag state is shared with the view, not copied: what the read methods set on it is there
    // for the view's gestures as well.
    view_ = new TimelineContainerView(std::move(follow), callbacks(), dragState_, &window_.undoCoordinator(),
                                      Platform::Clock::shared(), parent);
    inputs_.initialZoomLevel = initialZoomLevel;
    // The levels before the subtitles: the lane's span index is then made once, over both.
    readLevels();
    readEntries();
    readCuts();
    readProfile();
    readLoop();
    readSelection();
    readPlayer();
    readWaveform();
    readSwitches();
    // Set before observe connects the drag state's signal, so this first value is not sent back to
    // the window state.
    dragState_.setAtaaLock(window_.windowState().ataaLock());
    // Only the token is taken over, not the time: the first push carries the number of the latest
    // request without passing on where it wanted to scroll.
    inputs_.scrollRequestToken =
        static_cast<std::uint64_t>(window_.windowState().timelineScrollRequest().token);
    push();
    // Last, so that no change can cause a push while `inputs_` is only partly filled.
    observe();
}

// The Qt connections have the view as their context, and the view belongs to its parent and may
// live longer than this object. Their lambdas capture `this`, so they must be cut here.
WindowTimeline::~WindowTimeline() {
    for (const auto& connection : qtConnections_)
        QObject::disconnect(connection);
}

// Called while the view is still being made, so it may use `window_` and `commands_` but not
// `view_` itself.
TimelineCallbacks WindowTimeline::callbacks() {
    return {.onSeek = [this](double t) { commands_.seek(t); },
            .onZoomChanged = [this](double zoom) { window_.timelineZoomChanged(zoom); },
            .onSyncCurrentTime = [this](double t) { window_.playerVM().setCurrentTime(t); },
            .lane = commands_.laneCallbacks(),
            .toolbar = toolbarActions(),
            .onSectionsChanged =
                [this](const std::vector<WorkSection>& sections) {
                    applyWorkSectionsEdit(window_.project(), window_.undoCoordinator(), sections);
                }};
}

// The toolbar's buttons run the same commands as the lane's gestures.
TimelineToolbarActions WindowTimeline::toolbarActions() {
    // These sets of actions are local, but the functions taken from them are copied into the
    // result. The speakers are captured by reference instead, and live as long as `commands_`.
    const auto entries = commands_.entryActions();
    const auto cuts = commands_.cutActions();
    const auto loops = commands_.loopActions();
    auto& speakers = commands_.speakers();
    return {
        .onShowCutMarkers = [this](bool show) { window_.project().setShowCutMarkers(show); },
        .onToggleItalic = entries.onToggleItalic,
        .onToggleDialog = entries.onToggleDialog,
        .onToggleTopPosition = entries.onToggleTopPosition,
        .onToggleLock = entries.onToggleLock,
        .onMerge = entries.onMerge,
        .onSplit = entries.onSplit,
        .onFixTiming = entries.onFixTiming,
        .onToggleLoop = loops.onToggleLoop,
        .onSetLoopFromSelection = loops.onSetLoopFromSelection,
        .onClearLoop = loops.onClearLoop,
        .onToggleCutSafety = cuts.onToggleCutSafety,
        .onPrevCutSafety = cuts.onPrevCutSafety,
        .onNextCutSafety = cuts.onNextCutSafety,
        .onSMESpeaker = [&speakers](const std::string& speaker) { speakers.setSpeakerOnSelection(speaker); },
        .onSMEColor = [&speakers](std::optional<CodableColor> color) { speakers.setColorOnSelection(color); },
        .onSMEKind = [&speakers](SubtitleEntryKind kind) { speakers.setKindOnSelection(kind); },
        .onSMEAlignment =
            [&speakers](SubtitleHAlignment alignment) { speakers.setAlignmentOnSelection(alignment); },
    };
}

void WindowTimeline::observe() {
    using Field = SubtitleProject::Field;
    auto& project = window_.project();
    // Ties one project field to one read method, followed by a push. The inner lambda copies
    // `read` because it outlives this call.
    const auto on = [&](Field field, void (WindowTimeline::*read)()) {
        connections_.push_back(project.observe(field, [this, read] {
            (this->*read)();
            push();
        }));
    };
    on(Field::entries, &WindowTimeline::readEntries);
    on(Field::cutPoints, &WindowTimeline::readCuts);
    on(Field::ataaProfile, &WindowTimeline::readProfile);
    // Region and switch are read together, so either field brings both up to date.
    on(Field::loopRegion, &WindowTimeline::readLoop);
    on(Field::loopEnabled, &WindowTimeline::readLoop);
    on(Field::showCutMarkers, &WindowTimeline::readSwitches);
    on(Field::isFreeBurnMode, &WindowTimeline::readSwitches);
    on(Field::workSections, &WindowTimeline::readSwitches);
    // Validation reports its results separately from the entries, so new levels reach the view
    // without the entries being read again.
    connections_.push_back(window_.validation().changed().connect([this] {
        readLevels();
        push();
    }));
    // The window state has one signal for all its fields; those that do not concern the timeline
    // return before the push.
    connections_.push_back(window_.windowState().changed().connect([this](WindowState::Field field) {
        if (field == WindowState::Field::selectedIDs)
            readSelection();
        else if (field == WindowState::Field::timelineScrollRequest)
            readScrollRequest();
        else if (field == WindowState::Field::ataaLock)
            dragState_.setAtaaLock(window_.windowState().ataaLock());
        else
            return;
        push();
    }));
    // The lock is kept in both the window state and the drag state, and each passes its changes to
    // the other. The exchange comes to rest because the second side is given the value it already
    // has, so a setter must stay silent when nothing changes.
    connections_.push_back(dragState_.changed().connect([this](TimelineDragState::Field field) {
        if (field == TimelineDragState::Field::ataaLock)
            window_.windowState().setAtaaLock(dragState_.ataaLock());
    }));
    for (const auto flag : {WindowSettings::Flag::showMinimap, WindowSettings::Flag::showSectionBar,
                            WindowSettings::Flag::autoFit})
        connections_.push_back(window_.settings().observe(flag, [this] {
            readSwitches();
            push();
        }));
    observePlayer();
    observeWaveform();
}

void WindowTimeline::observePlayer() {
    using VM = FramewrightPlayer::PlayerViewModel;
    auto* player = &window_.playerVM();
    // All these signals lead to the same full read of the player, so a change of several values at
    // once pushes several times, each time with a consistent set.
    for (const auto signal : {&VM::currentTimeChanged, &VM::isPlayingChanged, &VM::durationChanged,
                              &VM::detectedFPSChanged, &VM::isLoopingChanged, &VM::playbackStartTimeChanged,
                              &VM::returnToStartOnStopChanged, &VM::videoURLChanged}) {
        qtConnections_.push_back(QObject::connect(player, signal, view_, [this] {
            readPlayer();
            push();
        }));
    }
}

void WindowTimeline::observeWaveform() {
    using VM = WaveformViewModel;
    auto* waveform = &window_.waveformVM();
    // New levels may be as many as the old ones: the revisions tell the tiles apart.
    qtConnections_.push_back(
        QObject::connect(waveform, &VM::samplesChanged, view_, [this] { ++inputs_.samplesRevision; }));
    qtConnections_.push_back(QObject::connect(waveform, &VM::comparisonSamplesChanged, view_,
                                              [this] { ++inputs_.comparisonRevision; }));
    // Must stay below the connections that raise the revisions: Qt calls slots in the order they
    // were connected, so by the time this push runs for new samples, their revision has already
    // gone up.
    for (const auto signal : {&VM::samplesChanged, &VM::waveformDurationChanged,
                              &VM::comparisonSamplesChanged, &VM::comparisonDurationChanged}) {
        qtConnections_.push_back(QObject::connect(waveform, signal, view_, [this] {
            readWaveform();
            push();
        }));
    }
}

void WindowTimeline::readEntries() {
    // Replaces the entries alone; cuts and levels have their own read methods.
    inputs_.data = inputs_.data.withEntries(window_.project().sharedEntries());
}

// The drag engine snaps to its own copy of the cuts.
void WindowTimeline::readCuts() {
    inputs_.data = inputs_.data.withCutPoints(window_.project().cutPoints());
    dragState_.setCutPoints(window_.project().cutPoints());
}

void WindowTimeline::readLevels() {
    const auto& validation = window_.validation();
    inputs_.data = inputs_.data.withLevels(validation.validationLevels(), validation.textLevels());
}

void WindowTimeline::readProfile() {
    // A pointer into the project, not a copy, so the project must outlive its use by the view. The
    // drag state is given the profile as well.
    inputs_.profile = &window_.project().ataaProfile();
    dragState_.setProfile(window_.project().ataaProfile());
    // The profile's frame rate stands in when the player has detected none, so the player's values
    // depend on it.
    readPlayer();
}

void WindowTimeline::readLoop() {
    inputs_.loopRegion = window_.project().loopRegion();
    inputs_.loopEnabled = window_.project().loopEnabled();
}

void WindowTimeline::readSelection() {
    inputs_.selectedIDs = window_.windowState().selectedIDs();
}

void WindowTimeline::readPlayer() {
    const auto& player = window_.playerVM();
    // A negative duration becomes 0.
    inputs_.duration = std::max(player.duration(), 0.0);
    // Set only when there is a video URL and a positive duration. With a duration of 90 and no
    // URL, `duration` is 90 while `videoDuration` stays empty.
    inputs_.videoDuration =
        player.videoURL() && player.duration() > 0 ? std::optional(player.duration()) : std::nullopt;
    // The detected rate wins: 25 detected with 24 in the profile gives 25, and nothing detected
    // gives 24.
    inputs_.fps = player.detectedFPS().value_or(window_.project().ataaProfile().fps);
    inputs_.currentTime = player.currentTime();
    inputs_.isPlaying = player.isPlaying();
    inputs_.isLooping = player.isLooping();
    // The start marker exists only while playback returns to its start on stopping.
    inputs_.playbackStartMarker =
        player.returnToStartOnStop() ? std::optional(player.playbackStartTime()) : std::nullopt;
}

// Samples and durations are read together, whichever of them changed. The revisions are not
// touched here, as a change of duration alone brings no new samples.
void WindowTimeline::readWaveform() {
    const auto& waveform = window_.waveformVM();
    inputs_.samples = waveform.samples();
    inputs_.waveformDuration = waveform.waveformDuration();
    inputs_.comparisonSamples = waveform.comparisonSamples();
    inputs_.comparisonDuration = waveform.comparisonDuration();
}

// Gathers switches from the project and the settings, along with the work sections. Free-burn mode
// goes to both the view and the drag state, auto-fit to the drag state alone.
void WindowTimeline::readSwitches() {
    inputs_.showCutMarkers = window_.project().showCutMarkers();
    inputs_.isFreeBurnMode = window_.project().isFreeBurnMode();
    dragState_.setIsFreeBurnMode(inputs_.isFreeBurnMode);
    dragState_.setAutoFit(window_.settings().flag(WindowSettings::Flag::autoFit));
    inputs_.showMinimap = window_.settings().flag(WindowSettings::Flag::showMinimap);
    inputs_.showSectionBar = window_.settings().flag(WindowSettings::Flag::showSectionBar);
    inputs_.workSections = window_.project().workSections();
}

void WindowTimeline::readScrollRequest() {
    const auto& request = window_.windowState().timelineScrollRequest();
    // Time and token travel together, so a second request for the same time still differs from the
    // first by its token.
    inputs_.scrollRequestTime = request.time;
    inputs_.scrollRequestToken = static_cast<std::uint64_t>(request.token);
}

void WindowTimeline::restoreZoomLevel(double zoom) {
    inputs_.initialZoomLevel = zoom;
    // The view must have the new level before it is told to apply it, hence the push first.
    push();
    view_->applyInitialZoom();
}

// Hands over everything, not just what changed, so a read method needs no word of its own to the
// view.
void WindowTimeline::push() {
    view_->setInputs(inputs_);
}

} // namespace Shotmark
