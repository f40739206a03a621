/*
 * Carries out the window's basic edits on the project's subtitle list. Most of them look up their
 * subtitles by id, work out the new list or call the project, and do the change inside an undo
 * step named by a localised text. Deletion registers its step itself from a copy of the list
 * before and after, and a swap prepares its list before the step begins. Adding and duplicating
 * then select the new subtitles and scroll to them.
 */
#include "Shotmark/commands/EditingCommands.h"

#include "Shotmark/commands/FixWithinMemory.h"
#include "Shotmark/commands/NavigationCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/norms/ATAAFixer.h"
#include "Shotmark/windowmodel/ValidationCaches.h"

#include "Platform/Localizer.h"

#include <algorithm>
#include <set>
#include <vector>

namespace Shotmark {

namespace {

using Platform::Localizer;

// What a swap moves from one subtitle to the other: the two lines, the flags and top or bottom.
void takeContent(SubtitleEntry& target, const SubtitleEntry& source) {
    target.setLine1(source.line1());
    target.setLine2(source.line2());
    target.isItalic = source.isItalic;
    target.isDialog = source.isDialog;
    // Only the side is taken over: the target gets exactly 1 or 0, whatever value the source
    // holds. Ids and times are not touched, so each subtitle keeps its place in the list.
    target.verticalPosition = source.isTopPlaced() ? 1 : 0;
}

} // namespace

// Moves one edge to the playhead, held within the neighbouring subtitles. An unknown id or a
// cascade-locked subtitle returns before the undo step, so neither leaves one behind.
void EditingCommands::modifyEntryBoundary(Platform::Uuid id, Edge edge) {
    const auto index = context_.project.indexOf(id);
    if (!index) return;
    if (context_.project.entries()[*index].isCascadeLocked) return;
    const double t = context_.player.currentTime();
    const double limit = context_.effectiveDuration();
    const std::size_t i = *index;
    context_.undo.performEdit(Localizer::text(edge == Edge::in ? "undo.modifyIn" : "undo.modifyOut"), [&] {
        // A copy is edited and handed back whole, so the project sees a single change.
        auto entries = context_.project.entries();
        SubtitleEntry& entry = entries[i];
        if (edge == Edge::in) {
            // The first subtitle has no predecessor and is held at 0 instead.
            const double previousEnd = i > 0 ? entries[i - 1].timeEnd : 0.0;
            entry.timeStart = std::max(previousEnd, t);
        } else {
            // The last subtitle is held by the effective duration. With a start of 10.0 and the
            // next subtitle at 12.0, a playhead at 13.0 gives an end of 12.0, and one at 9.0 gives
            // 10.001. The outer max comes last, so the end stays after the start even when the
            // next subtitle leaves no room.
            const double nextStart = i + 1 < entries.size() ? entries[i + 1].timeStart : limit;
            entry.timeEnd = std::max(entry.timeStart + 0.001, std::min(t, nextStart));
        }
        context_.project.setEntries(std::move(entries));
    });
}

void EditingCommands::modifyBoundaryOfCurrentEntry(Edge edge) {
    const auto index = context_.currentIndex();
    if (!index) return;
    modifyEntryBoundary(context_.project.entries()[*index].id, edge);
}

void EditingCommands::addSubtitle() {
    const double t = context_.player.currentTime();
    std::optional<Platform::Uuid> added;
    // Only the id is kept from the new entry, to select it once the step is done.
    context_.undo.performEdit(Localizer::text("undo.addSubtitle"),
                              [&] { added = context_.project.addEntry(t).id; });
    if (!added) return;
    context_.state.setSelectedIDs({*added});
    navigation_.scrollListToSelection(*added);
}

// Copies each selected subtitle in one undo step, selects the copies and warns when some could not
// be made.
void EditingCommands::duplicateSubtitles() {
    const auto selected = context_.selectedIndices();
    if (selected.empty()) return;
    // Ids are collected before any copy is made, because adding entries to the list can shift the
    // selected indices.
    std::vector<Platform::Uuid> ids;
    for (std::size_t index : selected)
        ids.push_back(context_.project.entries()[index].id);
    std::vector<Platform::Uuid> copies;
    context_.undo.performEdit(Localizer::text("undo.duplicateSubtitles"), [&] {
        for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
            // The ids are walked from last to first, so copies.back() is the copy that belongs to
            // the earliest id copied. That is the one the list scrolls to below.
            if (auto copy = context_.project.duplicateEntry(*id)) copies.push_back(copy->id);
        }
    });
    if (!copies.empty()) {
        context_.state.setSelectedIDs({copies.begin(), copies.end()});
        navigation_.scrollListToSelection(copies.back());
    }
    // Fewer copies than ids means that at least one duplicateEntry() gave nothing. The copies that
    // did succeed are kept.
    if (copies.size() < ids.size())
        context_.notifier.post(Localizer::text("notification.duplicateNoRoom"),
                               Localizer::text("notification.duplicateNoRoomMessage"), AppNote::Kind::warning);
    context_.validation.requestFullPass();
}

bool EditingCommands::confirmsDeletion(std::size_t count) const {
    const std::size_t total = context_.project.entries().size();
    // Both conditions must hold before the user is asked. Of 20 subtitles, deleting 10 goes
    // through at once and deleting 11 asks; deleting 9 of 9 does not ask, being below the
    // threshold. The halving is a whole-number division, so 10 of 19 asks.
    if (count < deleteConfirmationThreshold || count <= total / 2) return true;
    return context_.confirm.confirms(
        {ConfirmRequest::Style::warning,
         Localizer::text("alert.deleteSubtitlesTitle"),
         Localizer::format("alert.deleteSubtitlesMessage ", count),
         {Localizer::text("alert.deleteConfirm"), Localizer::text("alert.cancel")}});
}

void EditingCommands::deleteSubtitles() {
    // A copy, since the selection is cleared before the ids are used for the last time.
    const std::set<Platform::Uuid> ids = context_.state.selectedIDs();
    if (ids.empty()) return;
    if (!confirmsDeletion(ids.size())) return;
    context_.state.setSelectedIDs({});
    context_.validation.forget(ids);
    // The pending text edit is committed before the list is copied, and the copy is taken before
    // the deletion. The undo step registered below therefore spans the deletion alone.
    context_.undo.commitTextEdit();
    auto before = context_.project.entries();
    context_.project.deleteEntries(ids);
    context_.undo.registerEntriesChange(Localizer::text("undo.deleteSubtitles"), std::move(before),
                                        context_.project.entries());
}

void EditingCommands::selectAll() {
    const auto& entries = context_.project.entries();
    std::vector<Platform::Uuid> ids;
    ids.reserve(entries.size());
    for (const SubtitleEntry& entry : entries)
        ids.push_back(entry.id);
    context_.state.setSelectedIDs(SubtitleSelection(std::move(ids)));
}

// Swaps contents while the times stay in place. If either id is unknown, nothing happens.
void EditingCommands::swapSubtitles(Platform::Uuid a, Platform::Uuid b) {
    const auto i = context_.project.indexOf(a);
    const auto j = context_.project.indexOf(b);
    if (!i || !j) return;
    const bool fitTiming = context_.autoFitEnabled() && context_.state.ataaLock();
    const double limit = context_.effectiveDuration();
    // The list is built outside the undo step, so running out of memory in a cascade ends here
    // with a note and an unchanged project.
    auto swapped = fixWithinMemory(context_.notifier, [&] {
        auto entries = context_.project.entries();
        // Both are copied first, because the first takeContent() overwrites entries[*i], which the
        // second still needs as its source.
        const SubtitleEntry first = entries[*i];
        const SubtitleEntry second = entries[*j];
        takeContent(entries[*i], second);
        takeContent(entries[*j], first);
        if (fitTiming) {
            const auto& profile = context_.project.ataaProfile();
            // The earlier subtitle goes first, so the later one is checked against the list as the
            // earlier cascade left it. Only a subtitle with a timing issue in its new state starts
            // a cascade.
            for (std::size_t k : {std::min(*i, *j), std::max(*i, *j)}) {
                if (context_.validateInList(entries, k).timingLevel())
                    ATAAFixer::applyTimingCascade(k, entries, profile, limit);
            }
        }
        return entries;
    });
    if (!swapped) return;
    context_.undo.performEdit(Localizer::text("undo.swapSubtitles"),
                              [&] { context_.project.setEntries(std::move(*swapped)); });
}

} // namespace Shotmark
