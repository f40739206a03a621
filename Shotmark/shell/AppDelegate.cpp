/*
 * Joins the document windows, the welcome window and the settings window into one application life
 * cycle. Launching wires their callbacks and signals, opens the given paths and starts a short
 * settling timer, after which the welcome window appears if no document window is visible. Closing
 * a document leads back to the welcome window, while closing the welcome or settings window ends
 * the application once nothing else is open. An explicit quit closes the documents first and then
 * waits for the settings to settle.
 */
#include "Shotmark/shell/AppDelegate.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Defaults.h"
#include "Shotmark/commands/QtDesktopPort.h"
#include "Shotmark/project/DesktopRecentFiles.h"
#include "Shotmark/project/RecentProjectStore.h"
#include "Shotmark/project/WelcomeCoordinator.h"
#include "Shotmark/shell/DocumentController.h"
#include "Shotmark/shell/DocumentationLink.h"
#include "Shotmark/shell/MenuBarBuilder.h"
#include "Shotmark/shell/SettingsWindowController.h"
#include "Shotmark/window/DocumentWindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QUrl>
#include <QWindow>

#include <algorithm>

namespace Shotmark {

AppDelegate::AppDelegate(DocumentController& documents, WelcomeCoordinator& welcome,
                         SettingsWindowController& settings, Environment environment,
                         Platform::Scheduler& scheduler, QObject* parent)
    : QObject(parent), documents_(documents), welcome_(welcome), settings_(settings),
      environment_(std::move(environment)), settle_(scheduler),
      closeKeyRepeats_(QKeySequence::keyBindings(QKeySequence::Close)) {}

AppDelegate::Environment AppDelegate::systemEnvironment() {
    // The about and update callbacks are left unset here; a caller that wants them fills them in
    // before passing the environment on.
    Environment environment;
    environment.recentDocuments = [] { return DesktopRecentFiles::read(DesktopRecentFiles::standardFile()); };
    environment.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    environment.terminate = [] { QCoreApplication::quit(); };
    environment.desktop = std::make_shared<QtDesktopPort>();
    return environment;
}

// The closures capture this object, so it must outlive the menus built from them. The about and
// update entries are copies of what the environment holds at the time of the call.
MenuCommands AppDelegate::applicationCommands() {
    MenuCommands commands;
    commands.newProject = [this] { documents_.newDocument(); };
    commands.openProject = [this] { documents_.openWithDialog(); };
    commands.quit = [this] { quit(); };
    commands.openDocumentation = [this] { openDocumentation(); };
    commands.openSettings = [this] { settings_.open(); };
    commands.openKeyboardShortcuts = [this] { settings_.open(SettingsNavigation::Pane::raccourcis); };
    commands.about = environment_.about;
    commands.checkForUpdates = environment_.checkForUpdates;
    commands.canCheckForUpdates = environment_.canCheckForUpdates;
    return commands;
}

void AppDelegate::applicationDidFinishLaunching(const QStringList& paths) {
    Platform::Defaults::standard().registerDefaults({{FramewrightCore::Typography::kOffsetKey, 1.0}});
    welcome_.migrateRecentProjectsIfNeeded(
        environment_.recentDocuments ? environment_.recentDocuments() : std::vector<std::filesystem::path>{});
    const MenuCommands commands = applicationCommands();
    documents_.setApplicationCommands(commands);
    documents_.setOnProjectFileShown([this](const std::filesystem::path& file) {
        // Recorded before the notice goes out, so that whoever reads the list in response finds
        // the file in it.
        welcome_.store().record(file);
        welcome_.noteRecentProjectsChanged();
    });
    // While no saved project is open, the welcome window stands in for the open dialog.
    documents_.setOnOpenRefused([this] {
        if (!welcome_.isPanelVisible()) welcome_.showPanel();
    });
    welcome_.setActions({[this] { documents_.newDocument(); },
                         [this](const std::filesystem::path& file) { documents_.openDocument(file); },
                         [commands](QMainWindow& panel) {
                             MenuCommands panelCommands = commands;
                             panelCommands.close = [&panel] { panel.close(); };
                             MenuBarBuilder::build(*panel.menuBar(), panelCommands);
                         },
                         [this] { documents_.chooseAndOpen(); },
                         [this](const QWindow& window) { return isDocumentWindow(window); },
                         [this](const std::filesystem::path& file, std::function<void()> unanswered) {
                             if (environment_.desktop)
                                 environment_.desktop->showInFolder(file, std::move(unanswered));
                         }});
    connect(&documents_, &DocumentController::windowClosed, this, [this] {
        // Queued, so the window check runs from the event loop after the code that emitted the
        // signal has returned.
        QMetaObject::invokeMethod(this, &AppDelegate::showWelcomeWhenNoDocumentWindow, Qt::QueuedConnection);
    });
    connect(&welcome_, &WelcomeCoordinator::panelClosed, this, &AppDelegate::endWhenIdle,
            Qt::QueuedConnection);
    connect(&settings_, &SettingsWindowController::closed, this, &AppDelegate::endWhenIdle,
            Qt::QueuedConnection);

    qApp->installEventFilter(&closeKeyRepeats_);

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) applicationDidBecomeActive();
    });

    openDocuments(paths);
    // Started after the paths are opened, giving their windows time to appear before the welcome
    // window is considered.
    settle_.start(settleDelaySeconds, [this] {
        showWelcomeWhenNoDocumentWindow();
        documents_.closeUnsavedUneditedDocuments();
    });
}

void AppDelegate::openPaths(const QStringList& paths) {
    if (paths.isEmpty()) {
        reopen();
        return;
    }
    openDocuments(paths);
}

void AppDelegate::openDocuments(const QStringList& paths) {
    for (const QString& path : paths)
        documents_.openDocument(path.toStdString());
}

void AppDelegate::reopen() {
    // During settling the timer's callback decides about the welcome window, so a request to
    // reopen must not show it early.
    if (settle_.isActive()) return;
    if (!documents_.hasVisibleWindow()) {
        welcome_.showPanel();
        return;
    }
    // back() needs a non-empty list, which is why the test for a visible window comes first.
    if (DocumentWindow* window = documents_.windows().back()) {
        window->raise();
        window->activateWindow();
    }
}

void AppDelegate::applicationDidBecomeActive() {
    // Only brings a welcome window that is already up to the front; never makes one.
    if (!documents_.hasVisibleWindow() && welcome_.isPanelVisible()) welcome_.showPanel();
}

void AppDelegate::quit() {
    // If not all documents close, the quit stops here with the welcome and settings windows
    // untouched.
    if (!documents_.closeAll()) return;
    welcome_.dismiss();
    // Closing the documents may have queued welcome checks; this flag keeps them from bringing the
    // window back while the settings settle.
    quitting_ = true;
    settings_.settleBeforeQuit([this](bool settled) {
        // Cleared on failure too, so that the welcome window can appear again after an abandoned
        // quit.
        quitting_ = false;
        if (settled && environment_.terminate) environment_.terminate();
    });
}

void AppDelegate::openDocumentation() {
    // Keeps the part before the underscore: "fr_FR" gives "fr". The "C" locale names no language
    // and falls back to English.
    QString language = QLocale().name().section('_', 0, 0);
    if (language.isEmpty() || language == QStringLiteral("C")) language = QStringLiteral("en");
    if (environment_.openUrl)
        environment_.openUrl(QUrl(QString::fromStdString(documentationAddress(language.toStdString()))));
}

void AppDelegate::showWelcomeWhenNoDocumentWindow() {
    if (!quitting_ && !documents_.hasVisibleWindow()) welcome_.showPanel();
}

void AppDelegate::endWhenIdle() {
    // Tests the list of windows rather than their visibility, so a document whose window is hidden
    // still keeps the application running.
    if (documents_.windows().empty() && !welcome_.isPanelVisible() && !settings_.isOpen() &&
        environment_.terminate)
        environment_.terminate();
}

bool AppDelegate::isDocumentWindow(const QWindow& window) const {
    const auto windows = documents_.windows();
    // windowHandle() is null until the native window exists, and null never equals the address
    // compared here.
    return std::any_of(windows.begin(), windows.end(),
                       [&](const DocumentWindow* each) { return each->windowHandle() == &window; });
}

} // namespace Shotmark

#include "moc_AppDelegate.cpp"
