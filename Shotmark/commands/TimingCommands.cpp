/*
 * Fixes subtitles on a copy of the list and hands the copy to the project together with an undo
 * step, so a fix that fails halfway leaves the project as it was. Three commands share this path:
 * one for the selection, one for the whole list and one for subtitles that have just left the
 * selection. The last is driven by two signals, one storing the old selection and one comparing it
 * with the new. Passes repeat until the list settles, because one subtitle's fix can open or close
 * room for another.
 */
#include "Shotmark/commands/TimingCommands.h"

#include "Shotmark/commands/FixWithinMemory.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/norms/ATAAFixer.h"
#include "Shotmark/norms/ATAAValidation.h"
#include "Shotmark/norms/CascadeSweep.h"
#include "Shotmark/norms/EarlierEnds.h"
#include "Shotmark/windowmodel/ValidationCaches.h"

#include "Platform/Localizer.h"

#include <algorithm>
#include <utility>

namespace Shotmark {

using Platform::Localizer;

TimingCommands::TimingCommands(CommandContext& context) : context_(context) {
    // Two connections are needed: once the selection has changed, the state answers only for the
    // new one, so the old one has to be stored beforehand.
    selectionWillChange_ = context_.state.selectionWillChange().connect(
        [this](const SubtitleSelection& previous) { previousSelection_ = previous; });
    selectionChanged_ =
        context_.state.observe(WindowState::Field::selectedIDs, [this] { fitLeftSubtitles(); });
}

// The subtitles that left the selection are looked at only while auto-fit is on.
void TimingCommands::fitLeftSubtitles() {
    // The stored selection is emptied even when auto-fit is off, so that switching it on later
    // does not fit subtitles left long before.
    const auto previous = std::exchange(previousSelection_, {});
    if (!context_.autoFitEnabled()) return;
    std::vector<Platform::Uuid> left;
    for (const auto& id : previous) {
        if (!context_.state.isSelected(id)) left.push_back(id);
    }
    autoFit(SubtitleSelection(std::move(left)));
}

double TimingCommands::pushLimit() const {
    // A negative duration becomes 0, which the fixes take as no bound.
    return std::max(context_.player.duration(), 0.0);
}

// The timing checks alone: the text checks read the whole text and decide nothing here.
bool TimingCommands::hasTimingIssue(const std::vector<SubtitleEntry>& entries, std::size_t index) const {
    const auto& project = context_.project;
    // The last subtitle has no follower, which the validator is told by a null pointer.
    const SubtitleEntry* next = index + 1 < entries.size() ? &entries[index + 1] : nullptr;
    return ATAAValidation::validateTiming(entries[index], next, project.ataaProfile(),
                                          project.isFreeBurnMode(), std::nullopt, SortedCutPoints{})
        .timingLevel()
        .has_value();
}

void TimingCommands::fixTiming() {
    const auto selected = context_.selectedIndices();
    if (selected.empty()) return;
    const bool cascade = context_.state.ataaLock();
    const double limit = pushLimit();
    const auto& profile = context_.project.ataaProfile();
    // All fixing happens on the copy inside the lambda. An empty result means the work could not
    // be finished, and the command ends without touching the project.
    auto fixed = fixWithinMemory(context_.notifier, [&] {
        auto entries = context_.project.entries();
        repeatUntilSettled([&] {
            // The cascade from the earliest subtitle also fits the ones it pushes.
            if (cascade) return ATAAFixer::applyTimingCascade(selected.front(), entries, profile, limit);
            // Built anew for each pass, since the pass before may have moved the ends it was made
            // from.
            EarlierEnds earlier(entries);
            bool changed = false;
            // The |= does not short-circuit, so every selected subtitle gets its turn in a pass
            // even after an earlier one has changed.
            for (std::size_t index : selected)
                changed |= ATAAFixer::applyTiming(index, entries, profile, limit, earlier);
            return changed;
        });
        return entries;
    });
    if (!fixed) return;
    context_.undo.performEdit(Localizer::text("undo.fixTiming"),
                              [&] { context_.project.setEntries(std::move(*fixed)); });
}

void TimingCommands::fixAllTimings() {
    const double limit = pushLimit();
    const auto& before = context_.project.entries();
    auto entries = fixWithinMemory(context_.notifier, [&] {
        auto entries = before;
        settleTimingIssues(entries, limit, TimingFixer::cascadeThenRoom, [](std::size_t) { return true; });
        return entries;
    });
    if (!entries) return;
    if (*entries == before) {
        context_.notifier.post(Localizer::text("error.noTimingIssues"));
        return;
    }
    std::size_t changed = 0;
    // Compares position by position, so a subtitle counts once however many of its fields changed.
    // Taking the shorter length keeps both indices in range.
    for (std::size_t index = 0; index < std::min(before.size(), entries->size()); ++index) {
        if (!(before[index] == (*entries)[index])) ++changed;
    }
    // `before` is a reference, so the old list is copied for the undo step before setEntries()
    // replaces the project's list.
    auto previous = before;
    context_.project.setEntries(std::move(*entries));
    context_.undo.registerEntriesChange(Localizer::text("undo.fixAllTimings"), std::move(previous),
                                        context_.project.entries());
    context_.validation.requestFullPass();
    context_.notifier.post(Localizer::text("notification.timingFixed"),
                           Localizer::format("notification.subtitlesAdjusted ", changed));
}

bool TimingCommands::repeatUntilSettled(const std::function<bool()>& pass) {
    bool changed = false;
    // The count is tested first, so `pass` runs at most 16 times even if two fixes keep undoing
    // each other. Results of true, true, false mean three runs and a return value of true.
    for (int count = 0; count < maximumFixPasses && pass(); ++count)
        changed = true;
    return changed;
}

bool TimingCommands::settleTimingIssues(std::vector<SubtitleEntry>& entries, double limit, TimingFixer fixer,
                                        const SubtitleFilter& fixes) const {
    return repeatUntilSettled([&] { return fixTimingIssuesOnce(entries, limit, fixer, fixes); });
}

bool TimingCommands::fixTimingIssuesOnce(std::vector<SubtitleEntry>& entries, double limit, TimingFixer fixer,
                                         const SubtitleFilter& fixes) const {
    const auto& profile = context_.project.ataaProfile();
    // Both helpers are made from the list as it stands at the start of this pass and serve for
    // this pass only.
    CascadeSweep cascades(entries, profile, limit);
    EarlierEnds earlier(entries);
    bool changed = false;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The issue is judged on the list as already changed by lower indices in this pass, so a
        // subtitle put right by a neighbour's fix is skipped. The filter comes first and spares
        // the validation of subtitles that are not to be fixed.
        if (!fixes(index) || !hasTimingIssue(entries, index)) continue;
        // With `cascade` only the cascade is tried, with `room` only the room. With
        // `cascadeThenRoom` the room is tried only after the cascade returned false.
        bool fixed = fixer != TimingFixer::room && cascades.apply(index);
        if (!fixed && fixer != TimingFixer::cascade)
            fixed = ATAAFixer::applyTiming(index, entries, profile, limit, earlier);
        changed |= fixed;
    }
    return changed;
}

bool TimingCommands::fitText(std::vector<SubtitleEntry>& entries, std::size_t index) const {
    const auto& project = context_.project;
    const auto& profile = project.ataaProfile();
    const SubtitleEntry* previous = index > 0 ? &entries[index - 1] : nullptr;
    auto fixed = ATAAFixer::fix(entries[index], previous, profile, profile.smeExtendedEnabled,
                                project.isFreeBurnMode());
    // Only the lines are taken from the fixed entry. Whatever else the fixer changed in it is
    // dropped, because timing is settled separately.
    if (fixed.lines == entries[index].lines) return false;
    entries[index].lines = std::move(fixed.lines);
    return true;
}

// The text first, so the timing is fitted to the text that stays. In list order, so the result never
// depends on the order of the set. Fixes keep the order of the list, so each index stays valid.
void TimingCommands::autoFit(const SubtitleSelection& ids) {
    // Registering a new edit while an undo is being applied would mix a fresh step into the
    // history being replayed.
    if (ids.empty() || context_.undo.undoingDepth() > 0) return;
    const double limit = pushLimit();
    const auto& before = context_.project.entries();
    const auto fixer = context_.state.ataaLock() ? TimingFixer::cascade : TimingFixer::room;
    bool changed = false;
    auto entries = fixWithinMemory(context_.notifier, [&] {
        auto entries = before;
        std::vector<bool> fitted(entries.size());
        for (std::size_t index = 0; index < entries.size(); ++index) {
            // A cascade-locked subtitle gets neither the text fit nor a timing fix of its own. The
            // flags are set once, so the timing passes look them up by index instead of searching
            // the selection again.
            fitted[index] = ids.contains(entries[index].id) && !entries[index].isCascadeLocked;
            if (fitted[index]) changed |= fitText(entries, index);
        }
        changed |=
            settleTimingIssues(entries, limit, fixer, [&](std::size_t index) { return fitted[index]; });
        return entries;
    });
    // Leaving the selection without a needed fix must not add an empty undo step.
    if (!entries || !changed) return;
    auto previous = before;
    context_.project.setEntries(std::move(*entries));
    context_.undo.registerEntriesChange(Localizer::text("undo.autoFit"), std::move(previous),
                                        context_.project.entries());
}

} // namespace Shotmark
