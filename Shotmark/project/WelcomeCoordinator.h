#pragma once

#include "Platform/Signal.h"

#include <QMainWindow>
#include <QObject>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QWindow;

namespace Shotmark {

// Qt's moc cannot read the C++20 headers behind these two, so they stay out of this header.
struct RecentProject;
class RecentProjectStore;

// The app-wide owner of the welcome window and of the recent-projects list it shows. The panel
// closes itself as soon as a document window takes the focus; the settings window, dialogs and menus
// stand beside it. Main thread only.
class WelcomeCoordinator final : public QObject {
    Q_OBJECT
public:
    // What the welcome window asks of the document machinery; set by the application.
    struct Actions {
        std::function<void()> newProject;
        std::function<void(const std::filesystem::path&)> openProject;
        // Called on every new panel before it is shown (the application adds its menu bar here).
        std::function<void(QMainWindow&)> preparePanel;
        // The open dialog for project files, which opens the chosen one.
        std::function<void()> chooseProject;
        // Whether a window is a document's: only such a window takes the panel's place.
        std::function<bool(const QWindow&)> isDocumentWindow;
        // The program's one way to show a file in its folder; `unanswered` runs when no file manager
        // took the request.
        std::function<void(const std::filesystem::path& file, std::function<void()> unanswered)> showInFolder;
    };

    static WelcomeCoordinator& shared();
    explicit WelcomeCoordinator(RecentProjectStore& store, QObject* parent = nullptr);
    ~WelcomeCoordinator() override;

    void setActions(Actions actions) { actions_ = std::move(actions); }

    // Safe at any time: a visible panel is only brought to the front.
    void showPanel();
    void dismiss();
    QMainWindow* panel() const { return panel_; }
    bool isPanelVisible() const;

    // Imports the desktop's recent files once per process (and once per settings file).
    void migrateRecentProjectsIfNeeded(const std::vector<std::filesystem::path>& recentDocuments);
    bool hasMigrated() const { return hasMigrated_; }

    std::vector<RecentProject> recentProjects() const;
    void removeRecent(const std::string& id);
    void clearRecent();
    // Tells the welcome window that the stored list changed (after RecentProjectStore::record).
    void noteRecentProjectsChanged();
    long long recentProjectsVersion() const { return recentProjectsVersion_; }
    RecentProjectStore& store() { return store_; }

    void newProject();
    void openRecent(const RecentProject& project);
    // The open dialog for project files (the application's); the chosen one is opened.
    void openProject();
    // Shows a project file in its folder; when no file manager answers, the panel says where it is.
    void showInFolder(const std::filesystem::path& file);

signals:
    void recentProjectsChanged();
    // The panel went away: closed by the user or dismissed.
    void panelClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanel();
    void rebuildView();
    void focusMoved(QWindow* window);
    void noteUnanswered(const std::filesystem::path& folder);

    RecentProjectStore& store_;
    Actions actions_;
    // Owned: only this coordinator makes and deletes panels.
    QMainWindow* panel_ = nullptr;
    QMetaObject::Connection focusObserver_;
    Platform::Connection uiScaleObserver_;
    long long recentProjectsVersion_ = 0;
    bool hasMigrated_ = false;
};

} // namespace Shotmark
