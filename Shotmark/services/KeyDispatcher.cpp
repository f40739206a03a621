/*
 * Offers each key press to a chain of handlers, and the first one that recognises it acts and ends
 * the chain. Presses from other windows drop out first, then come the keys that work even while
 * text is being edited, and from there on focused text keeps its keys. The remaining handlers ask
 * the binding manager whether the press fits an action id, or compare key code and characters
 * directly, and then call the target window. Their answers travel back to the key-down entry,
 * which remembers consumed key codes so that the matching key-up can be swallowed too.
 */
#include "Shotmark/services/KeyDispatcher.h"

#include "Shotmark/services/KeyBinding.h"
#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/KeyDispatchTarget.h"

#include "Platform/Defaults.h"
#include "Platform/Localizer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace Shotmark {

namespace {

using Bits = KeyBinding::ModifierBits;
using Command = KeyDispatchTarget::Command;

// Tests one bit and ignores the others, so a shortcut that must not fire with extra modifiers has
// to rule them out itself.
bool has(const KeyPress& press, std::uint32_t bit) {
    return (press.modifiers & bit) != 0;
}

// Runs through the kinds in a closed ring, so four presses bring an entry back to the kind it
// started with.
SubtitleEntryKind nextKind(SubtitleEntryKind kind) {
    switch (kind) {
    case SubtitleEntryKind::dialogue:
        return SubtitleEntryKind::soundEffect;
    case SubtitleEntryKind::soundEffect:
        return SubtitleEntryKind::music;
    case SubtitleEntryKind::music:
        return SubtitleEntryKind::narrator;
    case SubtitleEntryKind::narrator:
        return SubtitleEntryKind::dialogue;
    }
    // Reached only by a value outside the four enumerators; it restarts the ring at dialogue.
    return SubtitleEntryKind::dialogue;
}

// Rows 1 to 23, 1 at the top; 0 means no position, which a step turns into the start row.
std::uint8_t steppedPosition(std::uint8_t position, int step) {
    // Without a position, a step up lands on row 1 and a step down on row 23.
    if (position == 0) return step < 0 ? 1 : 23;
    // The sum is an int, so nothing wraps before the clamp: row 1 stepped by -1 gives 0 and is
    // held at 1, which also keeps a set position from turning into the "none" value 0.
    return static_cast<std::uint8_t>(std::clamp(position + step, 1, 23));
}

constexpr double resumeDelay = 0.5;

} // namespace

KeyDispatcher::KeyDispatcher(KeyDispatchTarget& target, const KeyBindingManager& bindings,
                             Platform::Defaults& defaults)
    : target_(target), bindings_(bindings), defaults_(defaults) {}

// Auto-repeat may deliver several presses for one release; the set holds a code once, so a single
// key-up clears it.
bool KeyDispatcher::handleKeyDown(const KeyPress& press) {
    const bool consumed = dispatch(press);
    if (consumed) consumedKeys_.insert(press.keyCode);
    return consumed;
}

// Erasing both answers the question and forgets the key, so a second key-up without a new consumed
// press is handed on.
bool KeyDispatcher::handleKeyUp(std::uint16_t keyCode) {
    return consumedKeys_.erase(keyCode) > 0;
}

// The order decides who wins when two actions share a key: a selection edit beats the binding
// table while something is selected, and a rebindable action beats the fixed keys. The
// short-circuit keeps later handlers from running once one has returned true.
bool KeyDispatcher::dispatch(const KeyPress& press) {
    if (!press.inOwnWindow) return false;
    if (handleBeforeTextFocus(press)) return true;
    if (press.textFocus) return false;
    return handleSwitches(press) || handleSelectionEdits(press) || handleBindingTable(press) ||
           handleFixedKeys(press) || handleNudges(press);
}

// Bindings are looked up for every press and nothing is cached here.
bool KeyDispatcher::matches(const KeyPress& press, const std::string& id) const {
    return bindings_.matches(press.keyCode, press.modifiers, id);
}

// What is handled here also works while a text field has the focus, so a key added here is taken
// away from typing.
bool KeyDispatcher::handleBeforeTextFocus(const KeyPress& press) {
    if (press.characters == "a" && has(press, Bits::option) && has(press, Bits::shift) &&
        has(press, Bits::command)) {
        toggleAITools();
        return true;
    }
    return handleEscape(press) || handleFindKeys(press);
}

void KeyDispatcher::toggleAITools() {
    // A missing setting reads as false, so the very first toggle turns the tools on.
    const bool enabled = !defaults_.boolValue("showAITools", false);
    defaults_.set("showAITools", enabled);
    target_.postInfo(enabled ? "notification.aiToolsEnabled" : "notification.aiToolsDisabled");
}

// Peels off one layer per press: an open find bar goes first, then text editing, and only with
// neither of them is the selection cleared. Escape is consumed in each case, even if there was
// nothing to clear.
bool KeyDispatcher::handleEscape(const KeyPress& press) {
    if (press.keyCode != escapeKey) return false;
    if (target_.isFindBarVisible()) {
        target_.closeFindBar();
        target_.endTextEditing();
    } else if (!press.textFocus) {
        target_.clearSelection();
    } else {
        target_.endTextEditing();
    }
    return true;
}

// Command with g steps forwards and shift reverses it. Without a visible bar or without matches
// the press is not consumed and stays available to the later handlers.
bool KeyDispatcher::handleFindKeys(const KeyPress& press) {
    if (press.characters != "g" || !has(press, Bits::command)) return false;
    if (!target_.isFindBarVisible() || !target_.findBarHasMatches()) return false;
    target_.stepFindMatch(has(press, Bits::shift));
    return true;
}

bool KeyDispatcher::handleSwitches(const KeyPress& press) {
    if (matches(press, "timeline.ataaLock")) {
        // In free burn mode the lock stays as it is, but the key still counts as used and does not
        // fall through to another action.
        if (!target_.isFreeBurnMode()) target_.toggleNormsLock();
        return true;
    }
    if (matches(press, "transport.playPause")) {
        target_.endTextEditing();
        target_.togglePlayPause();
        return true;
    }
    return false;
}

bool KeyDispatcher::handleSelectionEdits(const KeyPress& press) {
    // With nothing selected these keys are left to the handlers that follow, so the same key can
    // serve another action then.
    if (!target_.hasSelection()) return false;
    if (target_.smeExtendedEnabled() && matches(press, "sme.cycleKind")) {
        target_.editSelection("undo.changeKind",
                              [](SubtitleEntry& entry) { entry.kind = nextKind(entry.kind); });
        return true;
    }
    static const std::pair<const char*, SubtitleHAlignment> alignments[] = {
        {"sme.alignLeft", SubtitleHAlignment::left},
        {"sme.alignCenter", SubtitleHAlignment::center},
        {"sme.alignRight", SubtitleHAlignment::right}};
    for (const auto& [id, alignment] : alignments) {
        if (!matches(press, id)) continue;
        // The init-capture copies the value because a lambda cannot portably capture a structured
        // binding by name before C++20.
        target_.editSelection("undo.changeAlignment",
                              [chosen = alignment](SubtitleEntry& entry) { entry.hAlignment = chosen; });
        return true;
    }
    // Rows count from the top, so moving up is a step of -1.
    for (const auto& [id, step] : {std::pair{"sme.vPositionUp", -1}, std::pair{"sme.vPositionDown", 1}}) {
        if (!matches(press, id)) continue;
        target_.editSelection("undo.changeVPosition", [by = step](SubtitleEntry& entry) {
            entry.verticalPosition = steppedPosition(entry.verticalPosition, by);
        });
        return true;
    }
    // The characters come without modifiers, so "i" looks the same with shift or option held; both
    // are excluded explicitly.
    const bool italic = press.characters == "i" && has(press, Bits::command) && !has(press, Bits::shift) &&
                        !has(press, Bits::option);
    if (italic) target_.run(Command::toggleItalic);
    return italic;
}

void KeyDispatcher::frameStep(int frames) {
    // Over a picture a frame is the file's own next or previous one, however its pictures are spaced: a
    // time on the profile's grid may show the picture already on screen, and the step would not move.
    if (!target_.isPlaying() && target_.mediaDuration() > 0 && !target_.isAudioOnly()) {
        target_.stepPicture(frames, target_.seekOnSelect());
        return;
    }
    // The frame grid of the profile; a rate below one frame a second still steps one frame.
    const double fps = std::max(target_.fps(), 1.0);
    // Rounding first snaps the time to the nearest frame, then the step is added: at 25 fps, 1.01
    // s is 25.25, rounds to 25, and a step forward gives frame 26, or 1.04 s.
    const double frame = std::round(target_.effectiveTime() * fps) + frames;
    // The inner max keeps the upper bound from dropping below 0, since std::clamp requires ordered
    // bounds.
    const double time = std::clamp(frame / fps, 0.0, std::max(target_.effectiveDuration(), 0.0));
    target_.seek(time, target_.seekOnSelect());
}

bool KeyDispatcher::handleBindingTable(const KeyPress& press) {
    auto& target = target_;
    const auto command = [&target](Command which) { return [&target, which] { target.run(which); }; };
    const auto postSwitch = [&target](bool on, const char* onKey, const char* offKey) {
        target.postInfo(on ? onKey : offKey);
    };
    // Go by the actions, not the ids: nav.seekBack1s and nav.seekForward1s move by one frame,
    // while nav.stepBack and nav.stepForward move by one second. Entries are tried from top to
    // bottom, so the earlier one wins a shared key. The closures refer to the target and are used
    // only within this call.
    const std::pair<const char*, std::function<void()>> table[] = {
        {"nav.setIn", command(Command::setIn)},
        {"nav.setOut", command(Command::setOut)},
        {"nav.stepBack",
         [&target] { target.seek(std::max(target.effectiveTime() - 1.0, 0.0), target.seekOnSelect()); }},
        {"nav.stepForward",
         [&target] {
             target.seek(std::min(target.effectiveTime() + 1.0, target.effectiveDuration()),
                         target.seekOnSelect());
         }},
        {"nav.seekBack1s", [this] { frameStep(-1); }},
        {"nav.seekForward1s", [this] { frameStep(1); }},
        {"nav.prevSubtitle", command(Command::previousSubtitle)},
        {"nav.nextSubtitle", command(Command::nextSubtitle)},
        {"nav.prevIssue", command(Command::previousIssue)},
        {"nav.nextIssue", command(Command::nextIssue)},
        {"nav.prevCutSafety", command(Command::previousCutSafetyIssue)},
        {"nav.nextCutSafety", command(Command::nextCutSafetyIssue)},
        {"nav.prevCutPoint", command(Command::previousCut)},
        {"nav.nextCutPoint", command(Command::nextCut)},
        {"transport.rewind", [&target] { target.seek(std::max(target.effectiveTime() - 5.0, 0.0), true); }},
        {"transport.pause",
         [&target] {
             // The command only ever pauses; when nothing plays, the key is consumed without
             // effect.
             if (target.isPlaying()) target.togglePlayPause();
         }},
        {"edit.merge", command(Command::mergeSelection)},
        {"timeline.cascade",
         [&] { postSwitch(target.toggleCascade(), "notification.cascadeOn", "notification.cascadeOff"); }},
        {"timeline.snapCuts",
         [&target] {
             if (target.toggleSnap()) {
                 target.postInfo(
                     Platform::Localizer::text("notification.snapEnabled ", {target.snapModeText()}));
             } else {
                 target.postInfo("notification.snapDisabled");
             }
         }},
        {"transport.seekOnSelect",
         [&target] {
             // Revealing happens only when the switch has just been turned on, not when it goes
             // off.
             if (target.toggleSeekOnSelect() && target.hasSelection())
                 target.run(Command::revealFirstSelected);
         }},
        {"transport.loop", command(Command::toggleLoop)},
        {"transport.returnToPlayhead", [&target] { target.seek(target.playbackStartTime(), true); }},
        {"transport.setLoopIn", command(Command::setLoopIn)},
        {"transport.setLoopOut", command(Command::setLoopOut)},
        {"timeline.removeCut", command(Command::removeCutNearPlayhead)},
        {"timeline.addCut", command(Command::addCutAtPlayhead)},
    };
    for (const auto& [id, action] : table) {
        if (!matches(press, id)) continue;
        action();
        return true;
    }
    return false;
}

bool KeyDispatcher::handleFixedKeys(const KeyPress& press) {
    // Only the key code is compared, so these keys act with whatever modifiers are held.
    switch (press.keyCode) {
    case homeKey:
        target_.seek(0.0, true);
        return true;
    case endKey:
        target_.seek(target_.mediaDuration(), true);
        return true;
    case deleteKey:
    case forwardDeleteKey:
        // With nothing selected, delete is not consumed and can reach the views.
        if (!target_.hasSelection()) return false;
        target_.run(Command::deleteSelection);
        return true;
    default:
        break;
    }
    if (press.characters == "a" && has(press, Bits::command) && !has(press, Bits::shift)) {
        target_.run(Command::selectAll);
        return true;
    }
    return false;
}

bool KeyDispatcher::handleNudges(const KeyPress& press) {
    // One frame in seconds, 0.04 at 25 fps; the floor of 1 fps avoids a division by zero and caps
    // a frame at one second.
    const double frame = 1.0 / std::max(target_.fps(), 1.0);
    const std::pair<const char*, double> nudges[] = {{"timeline.nudgeBackFrame", -frame},
                                                     {"timeline.nudgeForwardFrame", frame},
                                                     {"timeline.nudgeBackSec", -1.0},
                                                     {"timeline.nudgeForwardSec", 1.0}};
    for (const auto& [id, delta] : nudges) {
        if (!matches(press, id)) continue;
        // A nudge key is consumed even without a selection, so it does not trigger something else
        // in a view.
        if (target_.hasSelection()) target_.shiftSelection(delta, endLimit());
        return true;
    }
    return false;
}

// Audio-only projects have no limit, even if the media has a duration. Otherwise the media's
// length counts, or 3600 seconds while there is no duration above 0.
double KeyDispatcher::endLimit() const {
    if (target_.isAudioOnly()) return std::numeric_limits<double>::infinity();
    const double duration = target_.mediaDuration();
    return duration > 0 ? duration : 3600.0;
}

} // namespace Shotmark
