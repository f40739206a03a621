/*
 * The commands for edges, selection and switching build the wanted loop as a value and pass it to
 * change, which stores it in the project, hands it to the player and registers an undo step. A
 * drag on the timeline goes through apply alone, so each move shows at once without a step, and
 * endLoopEdit then compares the loop from before the drag with the final one. Undo steps call
 * apply themselves and register their own inverse.
 */
#include "Shotmark/commands/LoopCommands.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"
#include "Platform/UndoManager.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Shotmark {

using FramewrightCore::LoopRegion;
using Platform::Localizer;

LoopCommands::Loop LoopCommands::current() const {
    return {context_.project.loopRegion(), context_.project.loopEnabled()};
}

void LoopCommands::apply(const Loop& loop) {
    context_.project.setLoopRegion(loop.region);
    context_.project.setLoopEnabled(loop.enabled);
    syncLoopToPlayer();
}

void LoopCommands::syncLoopToPlayer() {
    context_.player.setLoopRegion(context_.project.loopEnabled() ? context_.project.loopRegion()
                                                                 : std::nullopt);
    // The observer is installed after the region has been set, and here only during playback; a
    // paused player is given the region alone.
    if (context_.player.isPlaying()) context_.player.installLoopBoundaryObserver();
}

void LoopCommands::change(const std::string& undoKey, Loop loop) {
    // Read before apply overwrites the project. Region and switch are compared by value, so
    // clearing a loop that is already absent and off adds no step.
    const Loop before = current();
    apply(loop);
    if (loop != before) registerUndo(Localizer::text(undoKey), before, loop);
}

// The step puts `restore` back and registers the way back to `other`, which is what redo runs.
void LoopCommands::registerUndo(const std::string& name, const Loop& restore, const Loop& other) {
    const auto& manager = context_.undo.undoManager();
    if (!manager) return;
    std::weak_ptr<LoopCommands*> alive = lifetime_;
    manager->registerUndo([alive, name, restore, other] {
        // The two loops swap on each run: after a change from A to B, undo applies A and registers
        // B as the one to restore, and redo applies B and registers A.
        if (auto commands = alive.lock()) {
            (*commands)->apply(restore);
            (*commands)->registerUndo(name, other, restore);
        }
    });
    manager->setActionName(name);
}

void LoopCommands::setLoopIn() {
    const double t = context_.player.effectiveTime();
    Loop loop = current();
    if (!loop.region) {
        // With 60 s of media, a playhead at 12 s gives a loop from 12 to 17; at 58 s the end is
        // held at 60.
        loop = {LoopRegion{t, std::min(t + newLoopLength, endLimit())}, true};
    } else {
        // The other edge stays where it is. For a loop from 10 to 14 and a playhead at 20, the
        // start stops at 13.9. The switch keeps its state.
        loop.region->start = std::min(t, loop.region->end - minimumLength);
    }
    change("undo.loopIn", loop);
    context_.notifier.post(Localizer::text("notification.loopInSet ", {context_.frameTimecode(t)}));
}

void LoopCommands::setLoopOut() {
    const double t = context_.player.effectiveTime();
    Loop loop = current();
    if (!loop.region) {
        // The mirror case: a playhead at 3 s gives 0 to 3, as the start cannot go below zero.
        loop = {LoopRegion{std::max(t - newLoopLength, 0.0), t}, true};
    } else {
        loop.region->end = std::max(t, loop.region->start + minimumLength);
    }
    change("undo.loopOut", loop);
    context_.notifier.post(Localizer::text("notification.loopOutSet ", {context_.frameTimecode(t)}));
}

// Without media nothing limits a new loop's end.
double LoopCommands::endLimit() const {
    const double duration = context_.player.duration();
    return duration > 0 ? duration : std::numeric_limits<double>::infinity();
}

LoopCommands::Loop LoopCommands::loopAroundSelection(Loop loop) const {
    const auto selected = context_.selectedIndices();
    const auto& entries = context_.project.entries();
    if (!selected.empty()) {
        // Grows from the first selected subtitle to the span of all of them, gaps included: 5 to 7
        // and 12 to 15 give 5 to 15. The end needs its own maximum because a later subtitle may
        // end earlier.
        LoopRegion region{entries[selected.front()].timeStart, entries[selected.front()].timeEnd};
        for (std::size_t index : selected) {
            region.start = std::min(region.start, entries[index].timeStart);
            region.end = std::max(region.end, entries[index].timeEnd);
        }
        loop.region = region;
    } else {
        const double t = context_.player.effectiveTime();
        // With nothing selected the loop reaches both ways from the playhead: at 3 s in 60 s of
        // media it runs from 0 to 8.
        loop.region = LoopRegion{std::max(t - newLoopLength, 0.0), std::min(t + newLoopLength, endLimit())};
    }
    loop.enabled = true;
    return loop;
}

void LoopCommands::setLoopFromSelection() {
    change("undo.loopFromSelection", loopAroundSelection(current()));
    context_.notifier.post(Localizer::text("notification.loopDefined"));
}

void LoopCommands::toggleLoop() {
    // Without a region there is nothing to switch, so one is defined, under the undo name of that
    // command.
    if (!context_.project.loopRegion()) {
        setLoopFromSelection();
        return;
    }
    Loop loop = current();
    loop.enabled = !loop.enabled;
    change("undo.toggleLoop", loop);
}

void LoopCommands::clearLoop() {
    change("undo.clearLoop", Loop{});
}

void LoopCommands::changeLoopRegion(LoopRegion region) {
    // Only the first move records the origin; recording it on each move would make undo return to
    // the last move, not to the start of the drag.
    if (!loopEditOrigin_) {
        loopEditOrigin_ = current();
        loopEditKey_ = "undo.editLoop";
    }
    apply({region, context_.project.loopEnabled()});
}

void LoopCommands::createLoop(LoopRegion region) {
    if (!loopEditOrigin_) loopEditOrigin_ = current();
    // Replaces the name even when earlier moves of the same drag opened the edit, while their
    // origin is kept.
    loopEditKey_ = "undo.drawLoop";
    apply({region, true});
}

void LoopCommands::endLoopEdit() {
    if (!loopEditOrigin_) return;
    // The exchange empties the origin, so the next drag starts afresh and a second call does
    // nothing.
    const Loop before = *std::exchange(loopEditOrigin_, std::nullopt);
    const Loop after = current();
    if (after != before) registerUndo(Localizer::text(loopEditKey_), before, after);
}

} // namespace Shotmark
