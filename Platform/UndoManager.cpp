/*
 * Collects registered actions into a group being built and files it on the undo or redo stack when
 * its outermost level closes. Undoing or redoing pops a group and runs its actions, and what they
 * register becomes the inverse group. Each step has a serial, and the document counts as
 * unmodified while the serial on top of the undo stack equals the saved one.
 */
#include "Platform/UndoManager.h"

#include <limits>
#include <utility>

namespace Platform {

namespace {
// A saved state that no sequence of undo and redo can reach again (history removed while modified).
constexpr std::uint64_t unreachableSerial = std::numeric_limits<std::uint64_t>::max();
} // namespace

UndoManager::UndoManager(Scheduler& scheduler) : scheduler_(scheduler) {}

UndoManager::~UndoManager() {
    // The scheduled task captures `this`, so it must not outlive the manager.
    if (implicitGroupOpen_) scheduler_.cancel(implicitCloseTask_);
}

void UndoManager::registerUndo(Action action) {
    if (groupingLevel_ == 0) {
        openGroup();
        implicitGroupOpen_ = true;
        implicitCloseTask_ = scheduler_.schedule(0.0, [this] {
            implicitGroupOpen_ = false;
            if (groupingLevel_ == 1) closeGroup();
        });
    }
    building_.actions.push_back(std::move(action));
}

void UndoManager::setActionName(const std::string& name) {
    // A step keeps its name through undo and redo, whatever its actions name on the way.
    if (mode_ != Mode::normal) return;
    if (groupingLevel_ > 0) {
        building_.name = name;
    } else if (!undoStack_.empty()) {
        undoStack_.back().name = name;
    }
    changed_.emit();
}

void UndoManager::beginUndoGrouping() {
    openGroup();
}

void UndoManager::endUndoGrouping() {
    // An undo or a save may already have closed the group, so an unmatched end does nothing.
    if (groupingLevel_ > 0) closeGroup();
}

void UndoManager::openGroup() {
    // Only the outermost level starts a group; nested ones add to it.
    if (groupingLevel_++ == 0) building_ = Group{nextSerial_++, {}, {}};
}

void UndoManager::closeGroup() {
    if (--groupingLevel_ > 0) return;
    // A group without actions leaves no step and keeps the redo stack.
    if (building_.actions.empty()) return;
    if (mode_ == Mode::normal) {
        redoStack_.clear();
        ++changeCount_;
    }
    targetStack().push_back(std::move(building_));
    // canUndo() and isModified() read these actions, so the moved-from group must be reset.
    building_ = Group{};
    // undo() and redo() emit later, once the change count is updated too.
    if (mode_ == Mode::normal) changed_.emit();
}

void UndoManager::closeAllGroups() {
    if (implicitGroupOpen_) {
        scheduler_.cancel(implicitCloseTask_);
        implicitGroupOpen_ = false;
    }
    while (groupingLevel_ > 0)
        closeGroup();
}

std::vector<UndoManager::Group>& UndoManager::targetStack() {
    return mode_ == Mode::undoing ? redoStack_ : undoStack_;
}

bool UndoManager::canUndo() const {
    // An open group counts because undo() closes it first.
    return !undoStack_.empty() || !building_.actions.empty();
}

bool UndoManager::canRedo() const {
    return !redoStack_.empty();
}

std::string UndoManager::undoActionName() const {
    if (groupingLevel_ > 0 && !building_.actions.empty()) return building_.name;
    return undoStack_.empty() ? std::string() : undoStack_.back().name;
}

std::string UndoManager::redoActionName() const {
    return redoStack_.empty() ? std::string() : redoStack_.back().name;
}

void UndoManager::undo() {
    closeAllGroups();
    if (undoStack_.empty()) return;
    runTopGroup(undoStack_, Mode::undoing);
    --changeCount_;
    changed_.emit();
}

void UndoManager::redo() {
    closeAllGroups();
    if (redoStack_.empty()) return;
    runTopGroup(redoStack_, Mode::redoing);
    ++changeCount_;
    changed_.emit();
}

// The inverse step that the actions register keeps the serial of the step it reverses, so that
// the saved state is recognised again after an undo and a redo.
void UndoManager::runTopGroup(std::vector<Group>& from, Mode mode) {
    Group group = std::move(from.back());
    from.pop_back();
    mode_ = mode;
    // Set by hand so that registrations land in this group without opening an implicit one.
    groupingLevel_ = 1;
    building_ = Group{group.serial, group.name, {}};
    // Later actions may rest on the effects of earlier ones, so they are reversed first.
    for (auto action = group.actions.rbegin(); action != group.actions.rend(); ++action)
        (*action)();
    closeAllGroups();
    mode_ = Mode::normal;
}

void UndoManager::removeAllActions() {
    closeAllGroups();
    // An empty undo stack has serial 0, so an unmodified document stays unmodified.
    savedSerial_ = isModified() ? unreachableSerial : 0;
    undoStack_.clear();
    redoStack_.clear();
    changed_.emit();
}

std::uint64_t UndoManager::topUndoSerial() const {
    return undoStack_.empty() ? 0 : undoStack_.back().serial;
}

bool UndoManager::isModified() const {
    // With serial 1 saved, a second step puts 2 on top; undoing it brings back 1, which is
    // unmodified. A new step then gets 3, not 2.
    return topUndoSerial() != savedSerial_ || !building_.actions.empty();
}

void UndoManager::markSaved() {
    markSaved(savePoint());
}

std::uint64_t UndoManager::savePoint() {
    // Closing the group gives later edits a serial of their own, so they still count as modified.
    closeAllGroups();
    return topUndoSerial();
}

void UndoManager::markEdited() {
    markSaved(unreachableSerial);
}

void UndoManager::markSaved(std::uint64_t point) {
    savedSerial_ = point;
    changed_.emit();
}

} // namespace Platform
