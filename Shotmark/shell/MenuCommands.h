#pragma once

#include <functional>

namespace Platform {
class UndoManager;
}

namespace Shotmark {

// What one window's menu bar can run. The application's commands are always there; a document
// window adds its own; an empty closure leaves its item out.
struct MenuCommands {
    std::function<void()> newProject;
    std::function<void()> openProject;
    std::function<void()> quit;
    std::function<void()> openDocumentation;
    std::function<void()> openSettings;
    std::function<void()> openKeyboardShortcuts;
    std::function<void()> about;
    std::function<void()> checkForUpdates;
    // Whether a check can start now; read each time the Help menu opens.
    std::function<bool()> canCheckForUpdates;

    std::function<void()> save;
    std::function<void()> saveAs;
    std::function<void()> close;
    std::function<void()> undo;
    std::function<void()> redo;
    // Where the Edit menu reads whether undo and redo are possible, and their names.
    Platform::UndoManager* undoManager = nullptr;
};

} // namespace Shotmark
