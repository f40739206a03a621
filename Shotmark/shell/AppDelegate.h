#pragma once

#include "Platform/OneShotTimer.h"
#include "Shotmark/shell/HeldKeyFilter.h"
#include "Shotmark/shell/MenuCommands.h"

#include <QObject>
#include <QStringList>

class QWindow;

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace Shotmark {

class DesktopPort;
class DocumentController;
class SettingsWindowController;
class WelcomeCoordinator;

// Shapes the start of the program and its life while no project is open: no untitled document is
// ever opened by itself, the welcome window stands in whenever no document window is visible, and
// the program ends once none of its windows is left (documents, welcome, settings). A held Close key
// closes one window: its repeats are dropped, so they never close the window that came up in the
// closed one's place. Main thread only.
class AppDelegate final : public QObject {
    Q_OBJECT
public:
    struct Environment {
        // The desktop's recent files, read once for the recent-projects import.
        std::function<std::vector<std::filesystem::path>()> recentDocuments;
        std::function<void(const QUrl&)> openUrl;
        std::function<void()> terminate;
        // Shows files in their folders, for the welcome window as for the documents.
        std::shared_ptr<DesktopPort> desktop;
        // The application-wide commands that live outside the delegate.
        std::function<void()> about;
        std::function<void()> checkForUpdates;
        std::function<bool()> canCheckForUpdates;
    };

    static constexpr double settleDelaySeconds = 0.3;

    AppDelegate(DocumentController& documents, WelcomeCoordinator& welcome,
                SettingsWindowController& settings, Environment environment,
                Platform::Scheduler& scheduler = Platform::Scheduler::shared(), QObject* parent = nullptr);
    static Environment systemEnvironment();

    // The launch sequence; `paths` are the projects the program was started with.
    void applicationDidFinishLaunching(const QStringList& paths);
    // A later start handed over its paths (none: it only asked for the program).
    void openPaths(const QStringList& paths);
    void reopen();
    void applicationDidBecomeActive();
    // Closes every document (asking about unsaved changes), settles a key typed in the AI settings,
    // then ends the program.
    void quit();
    void openDocumentation();

    // The commands every window's menu bar offers.
    MenuCommands applicationCommands();

private:
    void openDocuments(const QStringList& paths);
    void showWelcomeWhenNoDocumentWindow();
    void endWhenIdle();
    bool isDocumentWindow(const QWindow& window) const;

    DocumentController& documents_;
    WelcomeCoordinator& welcome_;
    SettingsWindowController& settings_;
    Environment environment_;
    Platform::OneShotTimer settle_;
    HeldKeyFilter closeKeyRepeats_;
    // Between the windows closing for a quit and the end: no welcome window comes back meanwhile.
    bool quitting_ = false;
};

} // namespace Shotmark
