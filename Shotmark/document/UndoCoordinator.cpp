/*
 * Records edits of a project as undo steps, mostly as pairs of values: the one to put back and the
 * one to return to. Running a step writes the first into the project and registers a step with the
 * two swapped, so undo and redo alternate. Wrapped edits read the values around a callback, drags
 * get them from the caller, and typing keeps a snapshot until a timer or another action commits
 * it. The undoing depth and the batch flag block text callbacks until shortly after a change, so
 * that it is not recorded as typing.
 */
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"
#include "Shotmark/document/SubtitleProject.h"

namespace Shotmark {

UndoCoordinator::UndoCoordinator(Platform::Scheduler& scheduler)
    : scheduler_(scheduler), textCoalesceTimer_(scheduler) {}

// Steps already registered keep a weak link to the project they were made for, so they do not move
// over to the new one.
void UndoCoordinator::setProject(std::weak_ptr<SubtitleProject> project) {
    project_ = std::move(project);
    changed_.emit();
}

void UndoCoordinator::setUndoManager(std::shared_ptr<Platform::UndoManager> undoManager) {
    if (undoManager == undoManager_) return;
    undoManager_ = std::move(undoManager);
    changed_.emit();
}

// The weak token lets tasks capture a bare this: once the coordinator is destroyed, the token has
// expired and the task is skipped.
void UndoCoordinator::runLater(double delay, std::function<void()> task) {
    scheduler_.schedule(delay, [weak = std::weak_ptr(lifetime_), task = std::move(task)] {
        if (!weak.expired()) task();
    });
}

// Value steps (subtitle list, cut points, profile).

// Registers one step on the project: `restore` runs on undo or redo, as long as both the
// coordinator and the project still exist.
void UndoCoordinator::registerStep(const std::string& name, Restore restore) {
    auto project = project_.lock();
    // Without an undo manager or a living project the edit stands but gets no step.
    if (!undoManager_ || !project) return;
    undoManager_->registerUndo(
        [weak = std::weak_ptr(lifetime_), target = std::weak_ptr(project), restore = std::move(restore)] {
            // The token holds a pointer to the coordinator, hence the double dereference below.
            // Both links are weak, so the history keeps neither object alive.
            const auto coordinator = weak.lock();
            const auto project = target.lock();
            if (coordinator && project) restore(**coordinator, *project);
        });
    undoManager_->setActionName(name);
}

// The setters take their argument by value, so the shared const values survive each undo and redo,
// and a step and its inverse can share the same two objects.
template <class T>
void UndoCoordinator::registerValueStep(const std::string& name, std::shared_ptr<const T> restore,
                                        std::shared_ptr<const T> other, Setter<T> setter) {
    registerStep(name,
                 [name, restore, other, setter](UndoCoordinator& coordinator, SubtitleProject& project) {
                     coordinator.restoreValue(project, name, restore, other, setter);
                 });
}

template <class T>
void UndoCoordinator::restoreValue(SubtitleProject& project, const std::string& name,
                                   const std::shared_ptr<const T>& restore,
                                   const std::shared_ptr<const T>& other, Setter<T> setter) {
    whileUndoing([&] {
        (project.*setter)(*restore);
        // Swapped for the inverse. An edit from A to B registers (A, B); undo writes A and
        // registers (B, A); redo writes B and registers (A, B) again.
        registerValueStep(name, other, restore, setter);
    });
}

void UndoCoordinator::registerEntriesChange(const std::string& name, std::vector<SubtitleEntry> before,
                                            std::vector<SubtitleEntry> after) {
    registerValueStep<std::vector<SubtitleEntry>>(
        name, std::make_shared<const std::vector<SubtitleEntry>>(std::move(before)),
        std::make_shared<const std::vector<SubtitleEntry>>(std::move(after)), &SubtitleProject::setEntries);
}

void UndoCoordinator::registerCutPointsChange(const std::string& name, std::vector<double> before,
                                              std::vector<double> after) {
    registerValueStep<std::vector<double>>(
        name, std::make_shared<const std::vector<double>>(std::move(before)),
        std::make_shared<const std::vector<double>>(std::move(after)), &SubtitleProject::setCutPoints);
}

void UndoCoordinator::registerProfileChange(const std::string& name, ATAAProfile before, ATAAProfile after) {
    registerValueStep<ATAAProfile>(name, std::make_shared<const ATAAProfile>(std::move(before)),
                                   std::make_shared<const ATAAProfile>(std::move(after)),
                                   &SubtitleProject::setAtaaProfile);
}

void UndoCoordinator::registerWorkSectionsChange(const std::string& name, std::vector<WorkSection> before,
                                                 std::vector<WorkSection> after) {
    registerValueStep<std::vector<WorkSection>>(
        name, std::make_shared<const std::vector<WorkSection>>(std::move(before)),
        std::make_shared<const std::vector<WorkSection>>(std::move(after)),
        &SubtitleProject::setWorkSections);
}

void UndoCoordinator::registerSpeakerColorMapChange(const std::string& name,
                                                    std::map<std::string, CodableColor> before,
                                                    std::map<std::string, CodableColor> after) {
    using Colors = SubtitleProject::SpeakerColorMap;
    registerValueStep<Colors>(name, std::make_shared<const Colors>(std::move(before)),
                              std::make_shared<const Colors>(std::move(after)),
                              &SubtitleProject::setSpeakerColorMap);
}

// The held list goes back into the project, and the list it takes out is held by the inverse step.
void UndoCoordinator::registerExchangeStep(const std::string& name, std::shared_ptr<IndexedEntries> held) {
    // One shared object serves the step and its inverse. After an edit from list A to list B it
    // holds A; undo puts A into the project and leaves B in it, and redo swaps them back. Its
    // content is right only while steps run strictly in undo and redo order.
    registerStep(name, [name, held](UndoCoordinator& coordinator, SubtitleProject& project) {
        coordinator.whileUndoing([&] {
            *held = project.exchangeEntries(std::move(*held));
            coordinator.registerExchangeStep(name, held);
        });
    });
}

// Entry steps (one subtitle, found again by id).

void UndoCoordinator::registerEntryChange(const std::string& name, Platform::Uuid id, SubtitleEntry before,
                                          SubtitleEntry after) {
    registerEntryStep(name, id, std::make_shared<const SubtitleEntry>(std::move(before)),
                      std::make_shared<const SubtitleEntry>(std::move(after)));
}

void UndoCoordinator::registerEntriesReplaced(const std::string& name, std::vector<SubtitleEntry> before,
                                              std::vector<SubtitleEntry> after) {
    registerReplacedStep(name, std::make_shared<const std::vector<SubtitleEntry>>(std::move(before)),
                         std::make_shared<const std::vector<SubtitleEntry>>(std::move(after)));
}

void UndoCoordinator::registerReplacedStep(const std::string& name, SharedEntryList restore,
                                           SharedEntryList other) {
    registerStep(name, [name, restore, other](UndoCoordinator& coordinator, SubtitleProject& project) {
        coordinator.whileUndoing([&] {
            project.replaceEntriesByID(*restore);
            coordinator.registerReplacedStep(name, other, restore);
        });
    });
}

void UndoCoordinator::registerEntryStep(const std::string& name, Platform::Uuid id,
                                        std::shared_ptr<const SubtitleEntry> restore,
                                        std::shared_ptr<const SubtitleEntry> other) {
    registerStep(name, [name, id, restore, other](UndoCoordinator& coordinator, SubtitleProject& project) {
        coordinator.restoreEntry(project, name, id, restore, other);
    });
}

void UndoCoordinator::restoreEntry(SubtitleProject& project, const std::string& name, Platform::Uuid id,
                                   const std::shared_ptr<const SubtitleEntry>& restore,
                                   const std::shared_ptr<const SubtitleEntry>& other) {
    whileUndoing([&] {
        // The id is looked up again because the subtitle may have moved since. If it is gone
        // nothing is written, yet the inverse is still registered, so the other direction keeps a
        // matching step.
        if (const auto index = project.indexOf(id))
            project.modifyEntry(*index, [&restore](SubtitleEntry& entry) { entry = *restore; });
        registerEntryStep(name, id, other, restore);
    });
}

void UndoCoordinator::whileUndoing(const std::function<void()>& body) {
    // A counter, not a flag, since undos can overlap: two of them 0.1 s apart raise it to 2, and
    // it falls to 1 at 0.15 s and to 0 at 0.25 s. Raised before the body runs, so text callbacks
    // during the restore are already blocked.
    ++undoingDepth_;
    changed_.emit();
    body();
    // Lowered late, so text callbacks that arrive shortly after the change are ignored too.
    runLater(settleDelay, [this] {
        --undoingDepth_;
        changed_.emit();
    });
}

// Wrapped edits.

void UndoCoordinator::setBatchEditing(bool editing) {
    if (isBatchEditing_ == editing) return;
    isBatchEditing_ = editing;
    changed_.emit();
}

void UndoCoordinator::startBatchEdit() {
    setBatchEditing(true);
}

void UndoCoordinator::endBatchEditLater() {
    runLater(settleDelay, [this] { setBatchEditing(false); });
}

void UndoCoordinator::performEdit(const std::string& name, const Edit& edit) {
    // Pending typing becomes its own step first; committed later, it would sit above this edit in
    // the history and could include the edit's changes.
    commitTextEdit();
    const auto project = project_.lock();
    if (!project) return;
    auto before = project->entries();
    startBatchEdit();
    edit();
    auto after = project->entries();
    endBatchEditLater();
    // Compared before the moves. An edit that changed nothing leaves no step.
    if (before != after) registerEntriesChange(name, std::move(before), std::move(after));
}

void UndoCoordinator::replaceEntries(const std::string& name, IndexedEntries entries) {
    commitTextEdit();
    const auto project = project_.lock();
    if (!project) return;
    startBatchEdit();
    auto replaced = project->exchangeEntries(std::move(entries));
    endBatchEditLater();
    // Registered without comparing the lists, so an identical list also makes a step.
    registerExchangeStep(name, std::make_shared<IndexedEntries>(std::move(replaced)));
}

void UndoCoordinator::performEntryEdit(const std::string& name, Platform::Uuid id, const Edit& edit) {
    commitTextEdit();
    const auto project = project_.lock();
    if (!project) return;
    const auto index = project->indexOf(id);
    if (!index) return;
    auto before = project->entries()[*index];
    startBatchEdit();
    edit();
    // Read back by id: an edit that moves the subtitle in the sorted list leaves another one at its
    // old index.
    const auto indexAfter = project->indexOf(id);
    if (!indexAfter) {
        setBatchEditing(false);
        return;
    }
    auto after = project->entries()[*indexAfter];
    endBatchEditLater();
    if (!(before == after)) registerEntryChange(name, id, std::move(before), std::move(after));
}

// Timeline drags.

void UndoCoordinator::beginTimelineEdit(std::optional<std::string> name) {
    commitTextEdit();
    timelineEditPending_ = true;
    coalescingActionName_ = std::move(name);
    changed_.emit();
}

void UndoCoordinator::registerTimelineEdit(std::vector<SubtitleEntry> before,
                                           std::vector<SubtitleEntry> after) {
    // A drag end without an open drag adds no step, as happens when clearHistory() ran between the
    // two calls.
    if (!timelineEditPending_) {
        coalescingActionName_.reset();
        return;
    }
    const auto name = coalescingActionName_.value_or(Platform::Localizer::text("undo.editTimeline"));
    timelineEditPending_ = false;
    coalescingActionName_.reset();
    changed_.emit();
    if (before != after) registerEntriesReplaced(name, std::move(before), std::move(after));
}

// Typing.

bool UndoCoordinator::isOtherTextEdit(Platform::Uuid id, const std::string& field) const {
    // False when no burst is open. With line1 of a subtitle open, line2 of the same subtitle or
    // either line of another one counts as other.
    return textCoalesceEntryID_ && (*textCoalesceEntryID_ != id || textCoalesceField_ != field);
}

void UndoCoordinator::restartTextTimer() {
    // Each call moves the deadline: keys at 0, 0.8 and 1.5 s commit at 2.5 s.
    textCoalesceTimer_.start(textCoalesceDelay, [weak = std::weak_ptr(lifetime_)] {
        if (const auto coordinator = weak.lock()) (*coordinator)->commitTextEdit();
    });
}

void UndoCoordinator::beginTextEdit(Platform::Uuid id, const std::string& field) {
    // Text callbacks caused by an undo or a wrapped edit would otherwise open a burst nobody
    // typed.
    if (textCallbacksBlocked()) return;
    const auto project = project_.lock();
    if (!project) return;
    if (isOtherTextEdit(id, field)) commitTextEdit();
    // The first snapshot is kept when begin is called again for the same line, so the step reaches
    // back to the start of the burst.
    if (!textCoalesceOldEntry_) textCoalesceOldEntry_ = project->entry(id);
    textCoalesceEntryID_ = id;
    textCoalesceField_ = field;
    changed_.emit();
    restartTextTimer();
}

void UndoCoordinator::continueTextEdit(Platform::Uuid id, const std::string& field) {
    if (textCallbacksBlocked()) return;
    if (isOtherTextEdit(id, field)) commitTextEdit();
    restartTextTimer();
}

void UndoCoordinator::clearTextEdit() {
    textCoalesceOldEntry_.reset();
    textCoalesceEntryID_.reset();
    textCoalesceField_.reset();
    changed_.emit();
}

void UndoCoordinator::commitTextEdit() {
    textCoalesceTimer_.cancel();
    const auto project = project_.lock();
    if (!textCoalesceOldEntry_ || !textCoalesceEntryID_ || !project) {
        // Half-open state, such as an id whose subtitle was not found at begin, is dropped without
        // a step.
        if (textCoalesceEntryID_ || textCoalesceOldEntry_) clearTextEdit();
        return;
    }
    // Taken out before clearTextEdit() resets the members. Clearing ahead of the registration
    // means that listeners it triggers find no open burst.
    auto before = std::move(*textCoalesceOldEntry_);
    const auto id = *textCoalesceEntryID_;
    clearTextEdit();
    // While an undo or redo settles, an open burst ends without a step.
    if (undoingDepth_ > 0) return;
    const auto current = project->entry(id);
    // The whole subtitle is compared, so typing that ends where it began makes no step.
    if (!current || *current == before) return;
    registerEntryChange(Platform::Localizer::format("undo.editText %lld", current->position), id,
                        std::move(before), *current);
}

// History.

void UndoCoordinator::undo() {
    // With changed text pending, undo takes back that typing, not the step before it.
    commitTextEdit();
    if (undoManager_) undoManager_->undo();
}

void UndoCoordinator::redo() {
    commitTextEdit();
    if (undoManager_) undoManager_->redo();
}

void UndoCoordinator::clearHistory() {
    if (undoManager_) undoManager_->removeAllActions();
    commitTextEdit();
    // Closes an open drag and forgets its name; listeners are told here only if there was
    // something to clear.
    if (timelineEditPending_ || coalescingActionName_) {
        timelineEditPending_ = false;
        coalescingActionName_.reset();
        changed_.emit();
    }
}

} // namespace Shotmark
