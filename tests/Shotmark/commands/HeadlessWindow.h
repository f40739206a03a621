#pragma once

#include "Shotmark/commands/StartingFolderChooser.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/ActiveEntryTracker.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/norms/ValidationRulesStore.h"
#include "Shotmark/windowmodel/ValidationCaches.h"
#include "Shotmark/windowmodel/WindowSettings.h"

#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/Scheduler.h"
#include "Platform/UndoManager.h"

#include "tests/Shotmark/commands/fakes/FakeClipboard.h"
#include "tests/Shotmark/commands/fakes/FakeConfirm.h"
#include "tests/Shotmark/commands/fakes/FakeDesktop.h"
#include "tests/Shotmark/commands/fakes/FakeFileChooser.h"
#include "tests/Shotmark/commands/fakes/FakeMediaAnalysis.h"
#include "tests/Shotmark/commands/fakes/FakeNotifier.h"
#include "tests/Shotmark/commands/fakes/FakePlayer.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <optional>

namespace Shotmark::Testing {

// One window's document, state and commands, headless: its ports are fakes in memory, its delays run
// on a manual clock and its settings live in a folder of its own. The commands' tests and the
// benchmarks drive the window's commands through it.
struct HeadlessWindow {
    HeadlessWindow() {
        undo.setProject(projectHolder);
        undo.setUndoManager(undoManager);
    }
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    std::optional<double> mediaDuration() const {
        if (player.mediaDuration > 0) return player.mediaDuration;
        return std::nullopt;
    }

    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    ValidationRulesStore rules{defaults};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<SubtitleProject> projectHolder = std::make_shared<SubtitleProject>();
    SubtitleProject& project = *projectHolder;
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    UndoCoordinator undo{scheduler};
    WindowState state;
    WindowSettings settings{defaults};
    ActiveEntryTracker activeTracker;
    FakePlayer player;
    ValidationCaches validation{project, [this] { return mediaDuration(); }, scheduler, &rules};
    FakeNotifier notifier;
    FakeClipboard clipboard;
    FakeFileChooser fileChooser;
    // The window's dialogs over the fake: its requests show where each dialog opens.
    StartingFolderChooser startingFolders{fileChooser, project, defaults, folder / "home"};
    FakeConfirm confirm;
    FakeDesktop desktop;
    FakeMediaAnalysis analysis;
    CommandContext context{project,  undo,      state,           settings, activeTracker, validation, player,
                           notifier, clipboard, startingFolders, confirm,  desktop,       analysis,   clock};
    WindowCommands commands{context};
};

} // namespace Shotmark::Testing
