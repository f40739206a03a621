/*
 * Puts together the application's controllers, stores and delegate for shell tests, on a manual
 * clock and a defaults file in a temporary folder. SetUp() connects the document controller to
 * scripted answers: file requests go to the dialogs, save questions take the next entry of
 * `answers`, and failed opens are collected. Tests then act on documents or on the delegate, move
 * time with advance() and let queued work finish with settle().
 */
#pragma once

#include "Platform/UndoManager.h"
#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/MemorySecretStore.h"
#include "Shotmark/commands/FileChooserPort.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/project/RecentProject.h"
#include "Shotmark/project/RecentProjectStore.h"
#include "Shotmark/project/WelcomeCoordinator.h"
#include "Shotmark/shell/AppDelegate.h"
#include "Shotmark/shell/DocumentController.h"
#include "Shotmark/shell/SettingsWindowController.h"
#include "Shotmark/shell/UpdateController.h"
#include "Shotmark/window/ContentView.h"
#include "Shotmark/window/DocumentWindow.h"

#include "tests/Shotmark/ai/support/PromptingSecretStore.h"
#include "tests/Shotmark/commands/fakes/FakeConfirm.h"
#include "tests/Shotmark/commands/fakes/FakeDesktop.h"
#include "tests/support/TempDir.h"

#include <QApplication>

#include <gtest/gtest.h>

#include "Shotmark/document/SubtitleProject.h"

namespace ShellTesting {

using Shotmark::DocumentController;

// The dialogs for project files: a save is answered with saveLocation, an open with openLocation, and
// every request is kept.
class ProjectDialogs final : public Shotmark::FileChooserPort {
public:
    std::optional<Path> saveLocation;
    std::optional<Path> openLocation;
    std::vector<Shotmark::FileChooserRequest> requests;

    std::vector<Path> chooseFilesToOpen(const Shotmark::FileChooserRequest& request) override {
        requests.push_back(request);
        // Without a location the result is empty, as when a person cancels the dialog.
        if (!openLocation) return {};
        return {*openLocation};
    }
    std::optional<Path> chooseFileToSave(const Shotmark::FileChooserRequest& request) override {
        requests.push_back(request);
        return saveLocation;
    }
    std::optional<Path> chooseFolder(const Shotmark::FileChooserRequest& request) override {
        requests.push_back(request);
        // A request for a folder is recorded and then answered as cancelled.
        return std::nullopt;
    }
};

// The application's pieces on a manual clock, with scripted answers to every question.
class ApplicationFixture : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse. The later pieces take the earlier
    // ones as arguments, so moving one up could hand over an object that does not exist yet.
    TestSupport::TempDir folder;
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    Platform::Defaults defaults{folder / "defaults.json"};
    Shotmark::RecentProjectStore store{defaults};
    Shotmark::WelcomeCoordinator welcome{store};
    Shotmark::MemorySecretStore secrets;
    // Answers at once unless a test makes it wait, as for a person at the key store's unlock prompt.
    AITestSupport::PromptingSecretStore keyStore{secrets, false};
    Shotmark::AIServices ai{keyStore, defaults};
    DocumentController documents{ai, scheduler, defaults};
    Shotmark::UpdateController updates{defaults};
    Shotmark::SettingsWindowController settings{updates, ai};
    int terminations = 0;
    std::vector<QUrl> openedUrls;
    std::shared_ptr<Shotmark::Testing::FakeDesktop> desktop =
        std::make_shared<Shotmark::Testing::FakeDesktop>();
    // environment() runs while the fixture is still being built. It may use what is declared
    // above, such as desktop, but not the members below; those are handed over in SetUp().
    Shotmark::AppDelegate delegate{documents, welcome, settings, environment(), scheduler};

    Shotmark::AppDelegate::Environment environment() {
        Shotmark::AppDelegate::Environment made;
        // Reports no recent documents, so a test does not depend on the machine it runs on.
        made.recentDocuments = [] { return std::vector<std::filesystem::path>{}; };
        made.openUrl = [this](const QUrl& url) { openedUrls.push_back(url); };
        made.terminate = [this] { ++terminations; };
        made.desktop = desktop;
        return made;
    }

    std::vector<DocumentController::SaveChoice> answers; // to "save changes?", in turn
    int questionsAsked = 0;
    ProjectDialogs dialogs;
    // Another name for the dialogs' own field: setting it here changes the answer to the next save
    // dialog.
    std::optional<std::filesystem::path>& saveLocation = dialogs.saveLocation;
    Shotmark::Testing::FakeConfirm confirm; // other questions, answered with its first button
    std::vector<Platform::Error> openFailures;

    void SetUp() override {
        documents.setFileChooser(dialogs);
        documents.setConfirm(confirm);
        documents.setPrompts({[this](QWidget&, const std::string&) {
                                  ++questionsAsked;
                                  // A question without a scripted answer counts as cancelled.
                                  // questionsAsked is raised before that, so a test can still
                                  // notice it.
                                  if (answers.empty()) return DocumentController::SaveChoice::cancel;
                                  // Copied, not held by reference, because erasing the first entry
                                  // would leave a reference to it invalid.
                                  const auto answer = answers.front();
                                  answers.erase(answers.begin());
                                  return answer;
                              },
                              [this](const std::filesystem::path&, const Platform::Error& error) {
                                  openFailures.push_back(error);
                              }});
    }

    // Runs while the fixture's members still exist, as GoogleTest destroys the fixture after
    // TearDown().
    void TearDown() override { welcome.dismiss(); }

    // Runs queued Qt work and the work of the current instant.
    void settle() {
        // Qt events can schedule tasks and due tasks can post events, so one pass may leave work
        // behind. The fixed five rounds also end when work keeps queuing more.
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            scheduler.runDue();
        }
    }
    void advance(double seconds) {
        // Time moves first; settle() then handles the Qt events that the tasks have posted.
        scheduler.advance(seconds);
        settle();
    }

    // One undoable edit, as the window's commands make them.
    static void addSubtitle(Shotmark::DocumentWindow& window, double time, const std::string& text) {
        auto& project = window.content().project();
        window.content().undoCoordinator().performEdit("undo.addSubtitle", [&] {
            auto entry = project.addEntry(time);
            // The entry is looked up by its id and not assumed to be the last one. Adding it and
            // setting its text happen inside one performEdit() call, so they belong to the same
            // edit.
            project.modifyEntry(*project.indexOf(entry.id),
                                [&](Shotmark::SubtitleEntry& e) { e.lines = {text}; });
        });
    }

    // Makes a project file through the real save path and returns where it was written.
    // saveLocation keeps pointing at that file afterwards, so a test that saves elsewhere must set
    // it again.
    std::filesystem::path savedProject(const std::string& name, const std::string& text) {
        auto* window = documents.newDocument();
        addSubtitle(*window, 1.0, text);
        settle();
        saveLocation = folder / name;
        EXPECT_TRUE(documents.save(*window));
        // Copied before the window closes, since the window is not touched after that.
        const auto path = *window->content().fileURL();
        window->close();
        settle();
        return path;
    }
};

} // namespace ShellTesting
