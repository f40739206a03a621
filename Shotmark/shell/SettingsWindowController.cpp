/*
 * Makes, shows and closes down the single settings window. `open` selects the pane, builds the
 * window through `makeWindow` if there is none, fits it to the screen and raises it. The QPointer
 * becomes null when the closed window is deleted, and that is what makes the next `open` build a
 * new one. The panes work on shared stores, except the AI pane, whose model is held here so that
 * `settleBeforeQuit` can ask about its key.
 */
#include "Shotmark/shell/SettingsWindowController.h"

#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/AISettingsModel.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/norms/ProfileStore.h"
#include "Shotmark/norms/ValidationRulesStore.h"
#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/WindowPlacement.h"
#include "Shotmark/settings/AISettingsView.h"
#include "Shotmark/settings/GeneralSettingsView.h"
#include "Shotmark/settings/KeyboardShortcutsView.h"
#include "Shotmark/settings/SettingsView.h"
#include "Shotmark/settings/StyleSettings.h"
#include "Shotmark/settings/SubtitleStyleSettingsView.h"
#include "Shotmark/settings/UpdateSettingsView.h"
#include "Shotmark/settings/ValidationRulesSettingsView.h"
#include "Shotmark/shell/MenuBarBuilder.h"
#include "Shotmark/shell/UpdateController.h"

#include "Platform/Defaults.h"

#include <QMainWindow>

namespace Shotmark {

SettingsWindowController::SettingsWindowController(UpdateController& updates, AIServices& ai, QObject* parent)
    : QObject(parent), updates_(updates), ai_(ai) {}

SettingsWindowController::~SettingsWindowController() {
    // The window has no parent, so it is deleted here, while the model its AI pane was made with
    // still exists. Deleting null does nothing.
    delete window_.data();
}

void SettingsWindowController::open(std::optional<SettingsNavigation::Pane> pane) {
    // Selected before the window is built, since SettingsView is made on the same
    // SettingsNavigation.
    if (pane) SettingsNavigation::shared().select(*pane);
    if (!window_) {
        window_ = makeWindow();
        fitToScreen(*window_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool SettingsWindowController::isOpen() const {
    return window_ && window_->isVisible();
}

void SettingsWindowController::settleBeforeQuit(std::function<void(bool settled)> settled) {
    // There is no model until the settings are first opened. Then, or with no key waiting,
    // `settled` is called before this method returns.
    if (!aiModel_ || (!aiModel_->hasUnsavedKey() && !aiModel_->isSavingKey())) {
        settled(true);
        return;
    }
    open(SettingsNavigation::Pane::ai);
    aiModel_->settleKey(std::move(settled));
}

// Before the window manager maps the window. The tab view keeps its fixed size where the screen has
// room for it; on a shorter screen it may give up height, down to its least, and its panes scroll.
void SettingsWindowController::fitToScreen(QMainWindow& window) {
    // Gives the window its natural size first, as the height compared below would otherwise not be
    // settled.
    window.adjustSize();
    if (window.height() > WindowPlacement::largestSize(window).height()) {
        QWidget* view = window.centralWidget();
        // Only the minimum is lowered; the maximum stays, so a fixed height becomes a range. With
        // a window 900 high and room for 700, the view may now shrink.
        view->setMinimumHeight(view->minimumSizeHint().height());
    }
    WindowPlacement::place(window);
}

QMainWindow* SettingsWindowController::makeWindow() {
    using Pane = SettingsNavigation::Pane;
    auto& defaults = Platform::Defaults::standard();
    // Made before the tabs, because AISettingsView is built from it.
    aiModel_ = std::make_unique<AISettingsModel>(ai_.keys(), ai_.provider(), ai_.defaults());
    auto* window = new QMainWindow;
    window->setObjectName("settingsWindow");
    window->setWindowTitle(localized("settings.title"));
    // Closing deletes the window instead of hiding it, which clears `window_`.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Qt clears QPointers before it emits `destroyed`, so `isOpen` is already false for whoever
    // receives `closed`.
    connect(window, &QObject::destroyed, this, &SettingsWindowController::closed);
    const std::vector<SettingsView::Tab> tabs = {
        {Pane::general, "settings.general", "gearshape",
         new GeneralSettingsView(defaults, ProfileStore::shared())},
        {Pane::apparence, "settings.appearance", "paintbrush",
         new SubtitleStyleSettingsView(
             SubtitleStyleStore::shared(),
             StyleSettings::fontFamilyList(localized("style.systemFont").toStdString()))},
        {Pane::validation, "settings.validation", "checklist",
         new ValidationRulesSettingsView(ValidationRulesStore::shared())},
        {Pane::raccourcis, "settings.shortcuts", "keyboard",
         new KeyboardShortcutsView(KeyBindingManager::shared())},
        {Pane::updates, "settings.updates", "arrow.triangle.2.circlepath",
         new UpdateSettingsView(updates_.manager(), [this] { updates_.checkForUpdates(); })},
        {Pane::ai, "settings.ai", "brain.head.profile", new AISettingsView(*aiModel_)},
    };
    window->setCentralWidget(new SettingsView(SettingsNavigation::shared(), tabs, window));
    // A copy, so this window's own `close` does not replace the one in `commands_`. Commands set
    // later reach only a window built after that.
    MenuCommands commands = commands_;
    commands.close = [window] { window->close(); };
    MenuBarBuilder::build(*window->menuBar(), commands);
    return window;
}

} // namespace Shotmark

#include "moc_SettingsWindowController.cpp"
