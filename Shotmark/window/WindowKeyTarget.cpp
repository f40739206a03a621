/*
 * Answers the key dispatcher's questions and carries out its requests by passing them to the
 * window's parts: commands, player, project, window state, timeline and settings. Almost nothing
 * is kept here, so each answer is read afresh from the part that owns it. Commands go through run,
 * while actions that need values, such as seeking, stepping or shifting, have methods of their
 * own. Shifting the selection is the one edit put together here, with its own undo step and
 * validation.
 */
#include "Shotmark/window/WindowKeyTarget.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/Localizer.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineToolbarRules.h"
#include "Shotmark/window/ContentView.h"
#include "Shotmark/window/WindowKeyMonitor.h"
#include "Shotmark/window/WindowTimeline.h"

namespace Shotmark {

namespace {
constexpr double resumeDelay = 0.5;
} // namespace

// The switch has no default, so a compiler that checks enum switches can point out a command added
// without a case. Undo and redo go straight to the undo coordinator rather than through the
// window's commands.
void WindowKeyTarget::run(Command command) {
    WindowCommands& commands = window_.commands();
    switch (command) {
    case Command::setIn:
        return commands.editing.modifyInOfCurrentEntry();
    case Command::setOut:
        return commands.editing.modifyOutOfCurrentEntry();
    case Command::previousSubtitle:
        return commands.navigation.goToPreviousSubtitle();
    case Command::nextSubtitle:
        return commands.navigation.goToNextSubtitle();
    case Command::previousIssue:
        return commands.issues.goToPreviousIssue();
    case Command::nextIssue:
        return commands.issues.goToNextIssue();
    case Command::previousCutSafetyIssue:
        return commands.issues.seekToPreviousCutSafetyIssue();
    case Command::nextCutSafetyIssue:
        return commands.issues.seekToNextCutSafetyIssue();
    case Command::previousCut:
        return commands.cuts.seekToPreviousCut();
    case Command::nextCut:
        return commands.cuts.seekToNextCut();
    case Command::mergeSelection:
        return commands.selection.mergeSelectedSubtitles();
    case Command::toggleLoop:
        return commands.loops.toggleLoop();
    case Command::setLoopIn:
        return commands.loops.setLoopIn();
    case Command::setLoopOut:
        return commands.loops.setLoopOut();
    case Command::removeCutNearPlayhead:
        return commands.cuts.removeCutNearPlayhead();
    case Command::addCutAtPlayhead:
        return commands.cuts.addCutAtPlayhead();
    case Command::toggleItalic:
        return commands.selection.toggleItalicOnSelection();
    case Command::deleteSelection:
        return commands.editing.deleteSubtitles();
    case Command::selectAll:
        return commands.editing.selectAll();
    case Command::revealFirstSelected:
        return revealFirstSelected();
    case Command::undo:
        return window_.undoCoordinator().undo();
    case Command::redo:
        return window_.undoCoordinator().redo();
    }
}

// The first is the one at the beginning of the set of selected IDs, which is not worked out from
// the subtitles' times. Nothing happens with an empty selection or when the project has no entry
// for that ID.
void WindowKeyTarget::revealFirstSelected() {
    const auto& selected = window_.windowState().selectedIDs();
    if (selected.empty()) return;
    if (const auto entry = window_.project().entry(*selected.begin()))
        window_.commands().navigation.selectAndRevealEntry(*entry);
}

double WindowKeyTarget::effectiveTime() const {
    return window_.playerVM().effectiveTime();
}

double WindowKeyTarget::mediaDuration() const {
    return window_.playerVM().duration();
}

// Comes from the command context, unlike mediaDuration, which is the player's own figure; the two
// need not agree.
double WindowKeyTarget::effectiveDuration() const {
    return window_.commands().context.effectiveDuration();
}

double WindowKeyTarget::playbackStartTime() const {
    return window_.playerVM().playbackStartTime();
}

bool WindowKeyTarget::isPlaying() const {
    return window_.playerVM().isPlaying();
}

void WindowKeyTarget::togglePlayPause() {
    window_.playerVM().togglePlayPause();
}

// Goes through the navigation commands rather than straight to the player, so a seek by key also
// re-anchors; togglePlayPause talks to the player directly.
void WindowKeyTarget::seek(double seconds, bool scroll) {
    window_.commands().navigation.seekAndReAnchor(seconds, resumeDelay, scroll);
}

void WindowKeyTarget::stepPicture(int direction, bool scroll) {
    auto& player = window_.playerVM();
    // The step comes first, so that the scroll request below reads the time it led to and not the
    // one it left.
    player.stepFrame(direction);
    // The picture the step leaves is one frame from where it lands: in view of the timeline as well.
    if (scroll) window_.windowState().requestTimelineScroll(player.effectiveTime());
}

// The rate of the project's profile, not the one detected in the media, which the timeline prefers
// when there is one.
double WindowKeyTarget::fps() const {
    return window_.project().ataaProfile().fps;
}

bool WindowKeyTarget::isFreeBurnMode() const {
    return window_.project().isFreeBurnMode();
}

bool WindowKeyTarget::smeExtendedEnabled() const {
    return window_.project().ataaProfile().smeExtendedEnabled;
}

bool WindowKeyTarget::isAudioOnly() const {
    return window_.project().isAudioOnly();
}

bool WindowKeyTarget::hasSelection() const {
    return !window_.windowState().selectedIDs().empty();
}

void WindowKeyTarget::editSelection(const std::string& undoKey,
                                    const std::function<void(SubtitleEntry&)>& change) {
    window_.commands().properties.editSelection(undoKey, change);
}

// Moves the selected subtitles by `delta`, leaving the limits, `endLimit` among them, to the
// timeline's drag state. The edit is recorded as one undo step holding the whole list before and
// after.
void WindowKeyTarget::shiftSelection(double delta, double endLimit) {
    const auto& selected = window_.windowState().selectedIDs();
    if (selected.empty()) return;
    SubtitleProject& project = window_.project();
    // A copy, not a reference: it must still hold the old entries after setEntries, for the undo
    // step.
    auto before = project.entries();
    auto after = window_.timeline().dragState().shiftBlocks(selected, before, delta, endLimit);
    // A shift that changes nothing, for instance because the blocks have no room, leaves no empty
    // undo step and asks for no validation.
    if (after == before) return;
    // Passed without a move, since `after` is needed once more for the undo step; there both lists
    // are moved, being used for the last time.
    project.setEntries(after);
    window_.undoCoordinator().registerEntriesChange(Platform::Localizer::text("undo.shiftBlock"),
                                                    std::move(before), std::move(after));
    window_.validation().requestFullPass();
}

bool WindowKeyTarget::isFindBarVisible() const {
    return window_.findReplace().isVisible();
}

bool WindowKeyTarget::findBarHasMatches() const {
    return !window_.findReplace().matches().empty();
}

// The matches are dropped along with the bar, so findBarHasMatches does not go on answering for a
// search that is closed.
void WindowKeyTarget::closeFindBar() {
    window_.findReplace().setIsVisible(false);
    window_.findReplace().setMatches({});
}

void WindowKeyTarget::stepFindMatch(bool backwards) {
    window_.navigateFindMatch(backwards, true);
}

// Does nothing until setMonitor has been called.
void WindowKeyTarget::endTextEditing() {
    if (monitor_) monitor_->endTextEditing();
}

void WindowKeyTarget::clearSelection() {
    window_.windowState().setSelectedIDs({});
}

// Like the other toggles, returns the value read back after the change, so the caller learns the
// state now in force. The timeline listens to the window state and hands the lock on to its drag
// state.
bool WindowKeyTarget::toggleNormsLock() {
    WindowState& state = window_.windowState();
    state.setAtaaLock(!state.ataaLock());
    return state.ataaLock();
}

// Cascade and snapping are held by the drag state itself, so a switch by key acts on the same
// object that shiftSelection uses.
bool WindowKeyTarget::toggleCascade() {
    TimelineDragState& drag = window_.timeline().dragState();
    drag.setCascadeMode(!drag.cascadeMode());
    return drag.cascadeMode();
}

bool WindowKeyTarget::toggleSnap() {
    TimelineDragState& drag = window_.timeline().dragState();
    drag.setSnapEnabled(!drag.snapEnabled());
    return drag.snapEnabled();
}

std::string WindowKeyTarget::snapModeText() const {
    return TimelineToolbarRules::snapModeLabel(window_.timeline().dragState().snapMode());
}

bool WindowKeyTarget::toggleSeekOnSelect() {
    WindowSettings& settings = window_.settings();
    settings.setFlag(WindowSettings::Flag::seekOnSelect, !settings.flag(WindowSettings::Flag::seekOnSelect));
    return seekOnSelect();
}

bool WindowKeyTarget::seekOnSelect() const {
    return window_.settings().flag(WindowSettings::Flag::seekOnSelect);
}

// `title` is a localization key, not text to show: it is looked up here.
void WindowKeyTarget::postInfo(const std::string& title) {
    window_.notifier().post(Platform::Localizer::text(title), std::nullopt, AppNote::Kind::info);
}

} // namespace Shotmark
