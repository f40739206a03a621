#pragma once

#include "Shotmark/window/ContentView.h"

#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/Localizer.h"
#include "Platform/Scheduler.h"
#include "Platform/UndoManager.h"
#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/MemorySecretStore.h"
#include "Shotmark/document/SubtitleProject.h"

#include "tests/Shotmark/commands/fakes/FakeClipboard.h"
#include "tests/Shotmark/commands/fakes/FakeConfirm.h"
#include "tests/Shotmark/commands/fakes/FakeDesktop.h"
#include "tests/Shotmark/commands/fakes/FakeFileChooser.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Shotmark::Testing {

// A shown document window on a manual clock whose dialogs, questions and clipboard are fakes, so
// that commands run to their end without a person. Texts stand for their keys.
class WindowFixture : public ::testing::Test {
public:
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    TestSupport::TempDir folder;
    Platform::Defaults aiDefaults{folder / "defaults.json"};
    MemorySecretStore secrets;
    AIServices ai{secrets, aiDefaults};
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    FakeFileChooser* fileChooser = nullptr;
    FakeConfirm* confirm = nullptr;
    FakeClipboard* clipboard = nullptr;
    std::unique_ptr<ContentView> view;
    // The window asks its questions in its own boxes rather than the fake.
    bool desktopQuestions = false;

    WindowFixture() { Platform::Localizer::setLookup({}); }

    // Ports not given are fakes.
    ContentView& shown(WindowPorts ports = {}) {
        made(std::move(ports)).show();
        return *view;
    }

    // The window's content, not shown yet.
    ContentView& made(WindowPorts ports = {}) {
        auto chooser = std::make_unique<FakeFileChooser>();
        auto board = std::make_unique<FakeClipboard>();
        fileChooser = chooser.get();
        clipboard = board.get();
        ports.fileChooser = std::move(chooser);
        ports.clipboard = std::move(board);
        if (!desktopQuestions) {
            auto questions = std::make_unique<FakeConfirm>();
            confirm = questions.get();
            ports.confirm = std::move(questions);
        }
        if (!ports.desktop) ports.desktop = std::make_unique<FakeDesktop>();
        view = std::make_unique<ContentView>(project, std::nullopt, undoManager, ai, scheduler, clock,
                                             std::move(ports));
        return *view;
    }

    // The project's subtitles, numbered: one of `lines` at each of `starts`, `length` seconds long.
    void setSubtitlesAt(std::initializer_list<double> starts, double length,
                        const std::vector<std::string>& lines) {
        std::vector<SubtitleEntry> entries;
        for (const double start : starts) {
            SubtitleEntry entry;
            entry.timeStart = start;
            entry.timeEnd = start + length;
            entry.lines = lines;
            entries.push_back(entry);
        }
        project->setEntries(std::move(entries));
        project->renumber();
    }

    // The project as a save writes it and an open reads it back.
    static std::shared_ptr<SubtitleProject> savedAndReopened(const SubtitleProject& saved) {
        auto bytes = saved.makeProjectFile();
        EXPECT_TRUE(bytes.ok());
        auto reopened = SubtitleProject::readProjectFile(bytes.value());
        EXPECT_TRUE(reopened.ok());
        return std::shared_ptr<SubtitleProject>(std::move(reopened.value()));
    }

    // Ends the current user event, so the next edit is its own undo step.
    void endEvent() { scheduler.advance(1.0); }

    std::vector<std::string> noteTitles() const {
        std::vector<std::string> titles;
        for (const auto& note : view->notifier().notes())
            titles.push_back(note.title);
        return titles;
    }
};

} // namespace Shotmark::Testing
