#pragma once

#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/ActiveEntryTracker.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/windowmodel/ValidationCaches.h"
#include "Shotmark/windowmodel/WindowSettings.h"

#include "Platform/Clock.h"
#include "Platform/Localizer.h"
#include "Platform/Scheduler.h"
#include "Platform/UndoManager.h"

#include "tests/Shotmark/commands/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace Shotmark::Testing {

// Another document window of the same program: its own document, state and player, the same
// desktop clipboard, settings and clock.
struct OtherWindow {
    OtherWindow(ClipboardPort& clipboard, WindowSettings& settings, Platform::Clock& clock,
                Platform::Scheduler& scheduler)
        : undo(scheduler), validation(
                               project, [] { return std::nullopt; }, scheduler),
          context{project,  undo,      state,       settings, activeTracker, validation, player,
                  notifier, clipboard, fileChooser, confirm,  desktop,       analysis,   clock} {
        undo.setProject(projectHolder);
        undo.setUndoManager(undoManager);
    }

    std::shared_ptr<SubtitleProject> projectHolder = std::make_shared<SubtitleProject>();
    SubtitleProject& project = *projectHolder;
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>();
    UndoCoordinator undo;
    WindowState state;
    ActiveEntryTracker activeTracker;
    FakePlayer player;
    ValidationCaches validation;
    FakeNotifier notifier;
    FakeFileChooser fileChooser;
    FakeConfirm confirm;
    FakeDesktop desktop;
    FakeMediaAnalysis analysis;
    CommandContext context;
    WindowCommands commands{context};
};

// One window's worth of document, state and fake ports on a manual clock. Texts stand for their
// keys (no translations are loaded), so tests compare keys.
class CommandFixture : public ::testing::Test, protected HeadlessWindow {
protected:
    CommandFixture() { Platform::Localizer::setLookup({}); }

    // A subtitle with one line per text given.
    static SubtitleEntry subtitle(double start, double end, std::vector<std::string> lines = {"Texte"}) {
        SubtitleEntry entry;
        entry.timeStart = start;
        entry.timeEnd = end;
        entry.lines = std::move(lines);
        return entry;
    }
    void setEntries(std::vector<SubtitleEntry> entries) {
        project.setEntries(std::move(entries));
        project.renumber();
    }
    const SubtitleEntry& at(std::size_t index) const { return project.entries().at(index); }
    void select(std::initializer_list<std::size_t> indices) {
        std::set<Platform::Uuid> ids;
        for (std::size_t index : indices)
            ids.insert(at(index).id);
        state.setSelectedIDs(std::move(ids));
    }
    std::unique_ptr<OtherWindow> makeWindow() {
        return std::make_unique<OtherWindow>(clipboard, settings, clock, scheduler);
    }
    // Ends the current user event, so the next edit is its own undo step.
    void endEvent() { scheduler.advance(1.0); }
    std::string undoName() const { return undoManager->undoActionName(); }
    bool canUndo() const { return undoManager->canUndo(); }
    std::vector<std::pair<double, double>> times() const {
        std::vector<std::pair<double, double>> result;
        for (const auto& entry : project.entries())
            result.emplace_back(entry.timeStart, entry.timeEnd);
        return result;
    }
    std::vector<std::string> firstLines() const {
        std::vector<std::string> result;
        for (const auto& entry : project.entries())
            result.push_back(entry.line1());
        return result;
    }
};

} // namespace Shotmark::Testing
