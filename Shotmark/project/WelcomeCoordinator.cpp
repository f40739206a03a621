/*
 * Runs the life of the welcome window and passes its requests on to the closures in `actions_`.
 * showPanel builds a fresh QMainWindow around a WelcomeView and starts watching the application's
 * focus; dismiss, reached from the view or from focusMoved, takes both down again. Changes to the
 * recent list go through the store and end in noteRecentProjectsChanged, whose signal makes the
 * view reload. A closure that is not set makes its request do nothing.
 */
#include "Shotmark/project/WelcomeCoordinator.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Defaults.h"
#include "Shotmark/project/RecentProject.h"
#include "Shotmark/project/RecentProjectStore.h"
#include "Shotmark/project/WelcomeView.h"
#include "Shotmark/services/LocalizedText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

namespace Shotmark {

WelcomeCoordinator& WelcomeCoordinator::shared() {
    static RecentProjectStore store;
    // The coordinator keeps a reference to the store, so the store is made first. As a child of
    // qApp it is deleted with the application object, which must therefore exist before the first
    // call.
    static auto* coordinator = new WelcomeCoordinator(store, qApp);
    return *coordinator;
}

WelcomeCoordinator::WelcomeCoordinator(RecentProjectStore& store, QObject* parent)
    : QObject(parent), store_(store) {
    // A new interface size builds the view again with the new text sizes.
    uiScaleObserver_ = Platform::Defaults::standard().observe(FramewrightCore::Typography::kOffsetKey,
                                                              [this] { rebuildView(); });
}

void WelcomeCoordinator::rebuildView() {
    if (!panel_) return;
    // The new view starts without the old one's selection and hover, since both live in the view.
    // QMainWindow disposes of the central widget it replaces.
    panel_->setCentralWidget(new WelcomeView(*this, panel_));
    panel_->setFixedSize(panel_->sizeHint());
}

WelcomeCoordinator::~WelcomeCoordinator() {
    // Deleting the panel can move the focus, and focusMoved must not run on a half-destroyed
    // coordinator.
    disconnect(focusObserver_);
    delete panel_;
}

bool WelcomeCoordinator::isPanelVisible() const {
    return panel_ && panel_->isVisible();
}

void WelcomeCoordinator::showPanel() {
    if (isPanelVisible()) {
        panel_->raise();
        panel_->activateWindow();
        return;
    }
    // A panel the user closed is only hidden; buildPanel replaces it instead of showing it again.
    buildPanel();
    // The connection outlasts a close by the user, so without this test the next showPanel would
    // connect focusMoved a second time.
    if (!focusObserver_) {
        focusObserver_ =
            connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &WelcomeCoordinator::focusMoved);
    }
}

void WelcomeCoordinator::buildPanel() {
    if (panel_) {
        panel_->removeEventFilter(this);
        panel_->deleteLater();
    }
    panel_ = new QMainWindow;
    // Closing must only hide the window, because panel_ is a raw pointer that is still used
    // afterwards.
    panel_->setAttribute(Qt::WA_DeleteOnClose, false);
    // Titled and closable only: neither resizable nor minimisable.
    panel_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    panel_->setWindowTitle(QStringLiteral("Shotmark"));
    panel_->setCentralWidget(new WelcomeView(*this, panel_));
    panel_->installEventFilter(this);
    // Runs before the size is fixed, so that whatever the application adds counts in sizeHint.
    if (actions_.preparePanel) actions_.preparePanel(*panel_);
    panel_->setFixedSize(panel_->sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // On a 1920 by 1080 area at the origin, an 800 by 500 panel lands at (959, 539) - (399,
        // 249) = (560, 290).
        panel_->move(screen->availableGeometry().center() - panel_->rect().center());
    }
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
}

void WelcomeCoordinator::dismiss() {
    disconnect(focusObserver_);
    focusObserver_ = {};
    if (!panel_) return;
    QMainWindow* closing = panel_;
    // Cleared before hide(), which can change the focus: a nested call then finds no panel and
    // returns.
    panel_ = nullptr;
    closing->removeEventFilter(this);
    closing->hide();
    // Deferred because Escape reaches this method from the view's own key handler, which still has
    // to return.
    closing->deleteLater();
    Q_EMIT panelClosed();
}

void WelcomeCoordinator::focusMoved(QWindow* window) {
    // Only a document window takes the panel's place. Dialogs (the open dialog, alerts), popups (a
    // row's menu) and the settings window leave it alone: cancelling or closing one never leaves the
    // program without the window that stands in for a document.
    if (window == nullptr || !actions_.isDocumentWindow || !actions_.isDocumentWindow(*window)) return;
    dismiss();
}

bool WelcomeCoordinator::eventFilter(QObject* watched, QEvent* event) {
    // Catches a close by the user; dismiss hides the window instead and emits the signal itself.
    // The signal is queued so that its receivers run after the close event has been handled.
    if (watched == panel_ && event->type() == QEvent::Close)
        QMetaObject::invokeMethod(this, &WelcomeCoordinator::panelClosed, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void WelcomeCoordinator::migrateRecentProjectsIfNeeded(
    const std::vector<std::filesystem::path>& recentDocuments) {
    if (hasMigrated_) return;
    // Later calls are ignored even when they bring a different list.
    hasMigrated_ = true;
    store_.migrate(recentDocuments);
    noteRecentProjectsChanged();
}

std::vector<RecentProject> WelcomeCoordinator::recentProjects() const {
    return store_.projects();
}

void WelcomeCoordinator::removeRecent(const std::string& id) {
    auto entries = store_.load();
    std::erase_if(entries, [&](const RecentProjectStore::Entry& entry) { return entry.bookmarkID == id; });
    store_.save(entries);
    noteRecentProjectsChanged();
}

void WelcomeCoordinator::clearRecent() {
    store_.save({});
    noteRecentProjectsChanged();
}

void WelcomeCoordinator::noteRecentProjectsChanged() {
    // Counted before the signal, so a receiver that reads the version already sees the new one.
    ++recentProjectsVersion_;
    Q_EMIT recentProjectsChanged();
}

void WelcomeCoordinator::newProject() {
    if (actions_.newProject) actions_.newProject();
}

void WelcomeCoordinator::openRecent(const RecentProject& project) {
    if (project.exists && actions_.openProject) actions_.openProject(project.path);
}

void WelcomeCoordinator::openProject() {
    if (actions_.chooseProject) actions_.chooseProject();
}

void WelcomeCoordinator::showInFolder(const std::filesystem::path& file) {
    // The callback keeps its own copy of the folder, as `file` is only a reference and the answer
    // may come later.
    if (actions_.showInFolder)
        actions_.showInFolder(file, [this, folder = file.parent_path()] { noteUnanswered(folder); });
}

// The answer may come once the panel has gone; then there is no one to tell.
void WelcomeCoordinator::noteUnanswered(const std::filesystem::path& folder) {
    if (!isPanelVisible()) return;
    auto* note = new QMessageBox(QMessageBox::Warning, localized("desktop.noFileManager"),
                                 localized("desktop.folderIs ", {folder.string()}), QMessageBox::Ok, panel_);
    note->setObjectName(QStringLiteral("noFileManager"));
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setWindowModality(Qt::WindowModal);
    // Returns at once; the note deletes itself when closed.
    note->open();
}

} // namespace Shotmark

#include "moc_WelcomeCoordinator.cpp"
