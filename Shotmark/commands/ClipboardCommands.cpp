/*
 * Carries subtitles between the selection, the clipboard and the project. Both paste commands
 * collect their input in request(), and paste() then builds the new list at once or hands the work
 * to the worker. Either way the outcome reaches apply(), which replaces the list as one undo step
 * and then sets the selection. insertSubtitles() does its own placing and size checks but ends in
 * apply() too.
 */
#include "Shotmark/commands/ClipboardCommands.h"

#include "Shotmark/commands/CopiedSubtitles.h"
#include "Shotmark/commands/EditingCommands.h"
#include "Shotmark/commands/PasteBuilder.h"
#include "Shotmark/document/ProjectFileLimits.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

#include <algorithm>

namespace Shotmark {

using Platform::Localizer;

bool ClipboardCommands::pasteboardHasSubtitles() const {
    return context_.clipboard.hasData(CopiedSubtitles::mimeType);
}

bool ClipboardCommands::pasteboardHasPasteableContent() const {
    return pasteboardHasSubtitles() || context_.clipboard.hasText();
}

std::vector<SubtitleEntry> ClipboardCommands::selectedEntries() const {
    std::vector<SubtitleEntry> entries;
    for (std::size_t index : context_.selectedIndices())
        entries.push_back(context_.project.entries()[index]);
    return entries;
}

void ClipboardCommands::copySubtitles() {
    const auto entries = selectedEntries();
    if (entries.empty()) return;
    const auto json = CopiedSubtitles::encode(entries);
    // Subtitles that cannot be encoded leave the clipboard as it was.
    if (!json) return;
    // Both forms are set in one call because setting the contents replaces the whole clipboard; a
    // second call would wipe the first form.
    context_.clipboard.setContents({{{CopiedSubtitles::mimeType, *json}}, CopiedSubtitles::text(entries)});
}

void ClipboardCommands::copySubtitlesAsText() {
    const auto entries = selectedEntries();
    if (entries.empty()) return;
    context_.clipboard.setContents({{}, CopiedSubtitles::text(entries)});
}

void ClipboardCommands::cutSubtitles() {
    // The copy has to come first, while the selected subtitles still exist.
    copySubtitles();
    editing_.deleteSubtitles();
}

void ClipboardCommands::pasteSubtitles() {
    paste(request(PasteRequest::Kind::subtitles));
}

void ClipboardCommands::pasteText() {
    paste(request(PasteRequest::Kind::text));
}

PasteRequest ClipboardCommands::request(PasteRequest::Kind kind) const {
    PasteRequest request;
    request.kind = kind;
    request.copiedData = context_.clipboard.data(CopiedSubtitles::mimeType);
    if (kind == PasteRequest::Kind::text) {
        request.text = context_.clipboard.text();
        request.selection = context_.state.selectedIDs();
    }
    // Playhead and profile values are read now, so a paste finished later by the worker still uses
    // the position at which it was asked for.
    request.playhead = context_.player.currentTime();
    request.gap = context_.minimumGap();
    request.minimumDuration = context_.minimumDuration();
    request.besideList = context_.project.weightBesideList(SubtitleStyleStore::shared().style());
    return request;
}

// A newer paste replaces one still under way.
void ClipboardCommands::paste(PasteRequest request) {
    // The limit is 262,144 bytes; a request of exactly that size is still pasted directly.
    if (request.size() > largePasteBytes) {
        worker_.start(std::move(request));
        return;
    }
    // Without this, an older large paste could land after this one.
    worker_.cancel();
    apply(undoKey(request.kind), PasteBuilder::build(request, context_.project.entries()));
}

const char* ClipboardCommands::undoKey(PasteRequest::Kind kind) {
    return kind == PasteRequest::Kind::subtitles ? "undo.pasteSubtitles" : "undo.pasteText";
}

// One undo step for the whole paste, which moves the list in: nothing here copies or compares it.
void ClipboardCommands::apply(const char* undoName, PasteOutcome outcome) {
    if (outcome.status == PasteOutcome::Status::tooLarge) noteTooLarge();
    // Every status but pasted leaves the project and its undo history untouched.
    if (outcome.status != PasteOutcome::Status::pasted) return;
    context_.undo.replaceEntries(Localizer::text(undoName), std::move(outcome.entries));
    // Set after the list is replaced, since the selection may name subtitles that exist only in
    // the new one.
    if (outcome.selection) context_.state.setSelectedIDs(std::move(*outcome.selection));
}

void ClipboardCommands::noteTooLarge() {
    context_.notifier.post(
        Localizer::format("notification.pasteTooLarge %lld", ProjectFileLimits::maxSubtitles), std::nullopt,
        AppNote::Kind::warning);
}

void ClipboardCommands::insertSubtitles(std::vector<SubtitleEntry> block, Platform::Uuid target) {
    if (block.empty()) return;
    const auto& entries = context_.project.entries();
    // The count is checked before any copies are made; the finished list is checked again below
    // against what a project file can hold.
    if (block.size() > PasteBuilder::room(entries.size())) {
        noteTooLarge();
        return;
    }
    // One subtitle known to this project is enough to treat the whole block as its own.
    const bool fromThisProject = std::any_of(block.begin(), block.end(), [&](const SubtitleEntry& entry) {
        return context_.project.indexOf(entry.id).has_value();
    });
    const auto targetIndex = context_.project.indexOf(target);
    std::size_t index = 0;
    if (fromThisProject && targetIndex) {
        // With a target ending at 12.0 s and a gap of 0.08 s, the copies are placed from 12.08 s,
        // directly after the target in the list.
        block =
            PasteBuilder::copiesAt(std::move(block), entries[*targetIndex].timeEnd + context_.minimumGap());
        index = *targetIndex + 1;
    } else {
        block = PasteBuilder::copiesAt(std::move(block), context_.player.currentTime());
        // Reached with the project's own subtitles only when the target no longer exists; their
        // copies then go to the end of the list. Others are placed by the start time of the first
        // copy.
        index =
            fromThisProject ? entries.size() : PasteBuilder::insertionIndex(entries, block.front().timeStart);
    }
    auto inserted = PasteBuilder::withBlock(entries, block, index);
    if (!context_.project.fileHoldsList(inserted, SubtitleStyleStore::shared().style())) {
        noteTooLarge();
        return;
    }
    // Taken from the copies, so the new subtitles become selected and not their originals.
    auto selection = PasteBuilder::idsOf(block);
    apply("undo.insertSubtitles",
          {PasteOutcome::Status::pasted, IndexedEntries(std::move(inserted)), std::move(selection)});
}

} // namespace Shotmark
