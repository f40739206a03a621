#pragma once

#include "Platform/Scheduler.h"
#include "Platform/Signal.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

// Undo and redo stacks of registered closures, grouped per user event. Filing rule: an action
// registered while undoing becomes a redo action, one registered while redoing an undo action, and
// one registered at any other time an undo action that discards the redo stack.
// Registrations outside an explicit group open an implicit group that closes when the current event
// ends (a zero-delay task on the scheduler), so everything one event registers is one step.
// Main thread only.
class UndoManager {
public:
    using Action = std::function<void()>;

    explicit UndoManager(Scheduler& scheduler = Scheduler::shared());
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;
    ~UndoManager();

    void registerUndo(Action action);
    // Names the step being built, or with no group open the top undo step. Ignored while undoing or
    // redoing: the inverse step keeps the name of the step it reverses.
    void setActionName(const std::string& name);

    void beginUndoGrouping();
    void endUndoGrouping();

    bool canUndo() const;
    bool canRedo() const;
    std::string undoActionName() const;
    std::string redoActionName() const;
    // Both first close an open group, then run the top step's actions, last registered first.
    void undo();
    void redo();
    bool isUndoing() const { return mode_ == Mode::undoing; }
    bool isRedoing() const { return mode_ == Mode::redoing; }

    void removeAllActions();

    // +1 for each step done or redone, -1 for each undone.
    std::int64_t changeCount() const { return changeCount_; }
    // Whether the document differs from the state last marked saved.
    bool isModified() const;
    void markSaved();
    // A change outside the undo history: the document differs from any saved state.
    void markEdited();
    // The state as it stands, to mark saved once a save of it has finished, while editing goes on.
    std::uint64_t savePoint();
    void markSaved(std::uint64_t point);

    // After every change of the stacks, the names or the modified state.
    Signal<>& changed() { return changed_; }

private:
    enum class Mode { normal, undoing, redoing };
    struct Group {
        std::uint64_t serial = 0;
        std::string name;
        std::vector<Action> actions;
    };

    void openGroup();
    void closeGroup();
    void closeAllGroups();
    void runTopGroup(std::vector<Group>& from, Mode mode);
    std::vector<Group>& targetStack();
    std::uint64_t topUndoSerial() const;

    Scheduler& scheduler_;
    std::vector<Group> undoStack_;
    std::vector<Group> redoStack_;
    Group building_;
    int groupingLevel_ = 0;
    bool implicitGroupOpen_ = false;
    Scheduler::TaskId implicitCloseTask_ = 0;
    Mode mode_ = Mode::normal;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t savedSerial_ = 0;
    std::int64_t changeCount_ = 0;
    Signal<> changed_;
};

} // namespace Platform
