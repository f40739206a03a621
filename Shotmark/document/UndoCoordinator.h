#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/IndexedEntries.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/WorkSection.h"

#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"
#include "Platform/Signal.h"
#include "Platform/UndoManager.h"
#include "Platform/Uuid.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

class SubtitleProject;

// Turns the window's edits of its project into named undo steps. Steps hold values: undoing one
// writes the value back through the project's setters and registers the inverse step, which is
// what redo runs. A timeline drag becomes one step; a burst of typing in one line of one subtitle
// becomes one step once no key was typed for 1.0 s, or as soon as another line or edit begins.
// Main thread only.
class UndoCoordinator {
public:
    using Edit = std::function<void()>;

    static constexpr double textCoalesceDelay = 1.0;
    // How long the list ignores its own text callbacks after an undo, a redo or a wrapped edit.
    static constexpr double settleDelay = 0.15;

    explicit UndoCoordinator(Platform::Scheduler& scheduler = Platform::Scheduler::shared());
    UndoCoordinator(const UndoCoordinator&) = delete;
    UndoCoordinator& operator=(const UndoCoordinator&) = delete;

    void setProject(std::weak_ptr<SubtitleProject> project);
    void setUndoManager(std::shared_ptr<Platform::UndoManager> undoManager);
    const std::shared_ptr<Platform::UndoManager>& undoManager() const { return undoManager_; }

    // Edits of the subtitle list, or of one subtitle (found again by its id, wherever the edit moved
    // it): one step when it changed.
    void performEdit(const std::string& name, const Edit& edit);
    void performEntryEdit(const std::string& name, Platform::Uuid id, const Edit& edit);
    // A whole list worked out elsewhere replaces the project's: one step, which keeps the list it
    // replaced by move. Its undo and redo exchange the two lists again, so that neither the edit nor
    // its undo or redo copies or compares the whole list.
    void replaceEntries(const std::string& name, IndexedEntries entries);

    // Steps for changes the caller made itself.
    void registerEntriesChange(const std::string& name, std::vector<SubtitleEntry> before,
                               std::vector<SubtitleEntry> after);
    void registerEntryChange(const std::string& name, Platform::Uuid id, SubtitleEntry before,
                             SubtitleEntry after);
    // Several subtitles changed, found again by id: the step holds those subtitles only.
    void registerEntriesReplaced(const std::string& name, std::vector<SubtitleEntry> before,
                                 std::vector<SubtitleEntry> after);
    void registerCutPointsChange(const std::string& name, std::vector<double> before,
                                 std::vector<double> after);
    void registerProfileChange(const std::string& name, ATAAProfile before, ATAAProfile after);
    void registerWorkSectionsChange(const std::string& name, std::vector<WorkSection> before,
                                    std::vector<WorkSection> after);
    void registerSpeakerColorMapChange(const std::string& name, std::map<std::string, CodableColor> before,
                                       std::map<std::string, CodableColor> after);

    // A drag on the timeline, from its start to its end, which hands over the subtitles it changed as
    // they were and as they are: one step when any changed.
    void beginTimelineEdit(std::optional<std::string> name = std::nullopt);
    void registerTimelineEdit(std::vector<SubtitleEntry> before, std::vector<SubtitleEntry> after);

    // Typing in a line ("line1" or "line2") of a subtitle: begin before the text changes, continue after.
    void beginTextEdit(Platform::Uuid id, const std::string& field);
    void continueTextEdit(Platform::Uuid id, const std::string& field);
    void commitTextEdit();

    // The Edit menu's undo and redo: a pending burst of typing becomes its step first.
    void undo();
    void redo();
    void clearHistory();

    std::int64_t undoingDepth() const { return undoingDepth_; }
    bool isBatchEditing() const { return isBatchEditing_; }
    bool hasPendingTextEdit() const { return textCoalesceEntryID_.has_value(); }
    bool hasPendingTimelineEdit() const { return timelineEditPending_; }
    // After every change of the readable state above.
    Platform::Signal<>& changed() { return changed_; }

private:
    using Restore = std::function<void(UndoCoordinator&, SubtitleProject&)>;
    template <class T> using Setter = void (SubtitleProject::*)(T);
    void registerStep(const std::string& name, Restore restore);
    template <class T>
    void registerValueStep(const std::string& name, std::shared_ptr<const T> restore,
                           std::shared_ptr<const T> other, Setter<T> setter);
    template <class T>
    void restoreValue(SubtitleProject& project, const std::string& name,
                      const std::shared_ptr<const T>& restore, const std::shared_ptr<const T>& other,
                      Setter<T> setter);
    void registerExchangeStep(const std::string& name, std::shared_ptr<IndexedEntries> held);
    using SharedEntryList = std::shared_ptr<const std::vector<SubtitleEntry>>;
    void registerReplacedStep(const std::string& name, SharedEntryList restore, SharedEntryList other);
    void registerEntryStep(const std::string& name, Platform::Uuid id,
                           std::shared_ptr<const SubtitleEntry> restore,
                           std::shared_ptr<const SubtitleEntry> other);
    void restoreEntry(SubtitleProject& project, const std::string& name, Platform::Uuid id,
                      const std::shared_ptr<const SubtitleEntry>& restore,
                      const std::shared_ptr<const SubtitleEntry>& other);
    // Runs `body` with the undoing depth raised, lowering it again settleDelay later.
    void whileUndoing(const std::function<void()>& body);
    void startBatchEdit();
    void endBatchEditLater();
    void setBatchEditing(bool editing);
    void restartTextTimer();
    bool textCallbacksBlocked() const { return undoingDepth_ > 0 || isBatchEditing_; }
    bool isOtherTextEdit(Platform::Uuid id, const std::string& field) const;
    void clearTextEdit();
    void runLater(double delay, std::function<void()> task);

    Platform::Scheduler& scheduler_;
    std::weak_ptr<SubtitleProject> project_;
    std::shared_ptr<Platform::UndoManager> undoManager_;
    std::int64_t undoingDepth_ = 0;
    bool isBatchEditing_ = false;
    bool timelineEditPending_ = false;
    std::optional<std::string> coalescingActionName_;
    Platform::OneShotTimer textCoalesceTimer_;
    std::optional<Platform::Uuid> textCoalesceEntryID_;
    std::optional<std::string> textCoalesceField_;
    std::optional<SubtitleEntry> textCoalesceOldEntry_;
    Platform::Signal<> changed_;
    // Registered steps and delayed tasks hold this weakly: once the coordinator is gone they do nothing.
    std::shared_ptr<UndoCoordinator*> lifetime_ = std::make_shared<UndoCoordinator*>(this);
};

} // namespace Shotmark
