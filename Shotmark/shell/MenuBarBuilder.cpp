#include "Shotmark/shell/MenuBarBuilder.h"

#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/shell/DocumentMenus.h"
#include "Shotmark/shell/FocusedAppActions.h"
#include "Shotmark/shell/MenuItemRenderer.h"

#include "Platform/Localizer.h"
#include "Platform/UndoManager.h"

#include <QMenuBar>
#include <QPointer>

#include <memory>
#include <utility>

namespace Shotmark {

namespace {

QAction* addItem(QMenu& menu, const char* key, const std::function<void()>& command,
                 const QKeySequence& shortcut = {}) {
    if (!command) return nullptr;
    QAction* action = menu.addAction(localized(key));
    action->setShortcut(shortcut);
    action->setObjectName(key);
    QObject::connect(action, &QAction::triggered, action, [command] { command(); });
    return action;
}

QString undoTitle(const char* key, const std::string& actionName) {
    return actionName.empty() ? localized(key)
                              : localized(std::string(key) + " ", {Platform::Localizer::text(actionName)});
}

QMenu* addMenu(QMenuBar& bar, const char* key) {
    QMenu* menu = bar.addMenu(localized(key));
    menu->setObjectName(key);
    return menu;
}

// The document items of a menu, placed before `before` (at the end without it). They are made
// again whenever the focused window's record or a shortcut changes, so that enabled states and
// shortcuts hold also while the menu is closed; a hidden holder menu owns them between two fills.
void keepFilled(QMenu& menu, QAction* before, std::function<std::vector<MenuItem>()> items) {
    auto holder = std::make_shared<QPointer<QMenu>>();
    auto refill = [&menu, before, items, holder] {
        delete holder->data();
        auto* filled = new QMenu(&menu);
        MenuItemRenderer::add(*filled, items());
        menu.insertActions(before, filled->actions());
        *holder = filled;
    };
    // Later, once: the change may come from an item of this very menu while it runs.
    auto pending = std::make_shared<bool>(false);
    auto refillLater = [&menu, refill, pending] {
        if (std::exchange(*pending, true)) return;
        QMetaObject::invokeMethod(
            &menu,
            [refill, pending] {
                *pending = false;
                refill();
            },
            Qt::QueuedConnection);
    };
    auto connections = std::make_shared<std::vector<Platform::Connection>>();
    connections->push_back(FocusedAppActions::shared().changed().connect(refillLater));
    connections->push_back(KeyBindingManager::shared().changed().connect(refillLater));
    QObject::connect(&menu, &QObject::destroyed, [connections] { connections->clear(); });
    refill();
}

DocumentMenus focusedMenus() {
    return DocumentMenus(FocusedAppActions::shared());
}

} // namespace

void MenuBarBuilder::build(QMenuBar& bar, const MenuCommands& commands) {
    bar.clear();
    addFileMenu(bar, commands);
    addEditMenu(bar, commands);
    keepFilled(*addMenu(bar, "menu.view"), nullptr, [] { return focusedMenus().viewItems(); });
    keepFilled(*addMenu(bar, "menu.tools"), nullptr, [] { return focusedMenus().toolsItems(); });
    addHelpMenu(bar, commands);
}

void MenuBarBuilder::addFileMenu(QMenuBar& bar, const MenuCommands& commands) {
    QMenu* file = addMenu(bar, "menu.file");
    addItem(*file, "menu.newProject", commands.newProject, QKeySequence::New);
    addItem(*file, "menu.openProject", commands.openProject, QKeySequence::Open);
    if (commands.save || commands.saveAs || commands.close) file->addSeparator();
    addItem(*file, "menu.close", commands.close, QKeySequence::Close);
    addItem(*file, "menu.save", commands.save, QKeySequence::Save);
    addItem(*file, "menu.saveAs", commands.saveAs, QKeySequence::SaveAs);
    QAction* quitSeparator = file->addSeparator();
    addItem(*file, "menu.quit", commands.quit, QKeySequence::Quit);
    keepFilled(*file, quitSeparator, [] { return focusedMenus().fileItems(); });
}

void MenuBarBuilder::addEditMenu(QMenuBar& bar, const MenuCommands& commands) {
    QMenu* edit = addMenu(bar, "menu.edit");
    if (commands.undoManager != nullptr && commands.undo && commands.redo) addUndoItems(*edit, commands);
    QAction* settingsSeparator = edit->addSeparator();
    addItem(*edit, "menu.settings", commands.openSettings, QKeySequence(Qt::CTRL | Qt::Key_Comma));
    addItem(*edit, "menu.keyboardShortcuts", commands.openKeyboardShortcuts,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    keepFilled(*edit, settingsSeparator, [] { return focusedMenus().editItems(); });
}

void MenuBarBuilder::addUndoItems(QMenu& edit, const MenuCommands& commands) {
    Platform::UndoManager& undoManager = *commands.undoManager;
    QAction* undo = addItem(edit, "menu.undo", commands.undo, QKeySequence::Undo);
    QAction* redo = addItem(edit, "menu.redo", commands.redo, QKeySequence::Redo);
    edit.addSeparator();
    auto refresh = [&undoManager, undo, redo] {
        undo->setEnabled(undoManager.canUndo());
        undo->setText(undoTitle("menu.undo", undoManager.undoActionName()));
        redo->setEnabled(undoManager.canRedo());
        redo->setText(undoTitle("menu.redo", undoManager.redoActionName()));
    };
    // Kept current, so that the shortcuts of enabled items work without opening the menu.
    auto connection = std::make_shared<Platform::Connection>(undoManager.changed().connect(refresh));
    QObject::connect(&edit, &QObject::destroyed, [connection] { connection->reset(); });
    refresh();
}

void MenuBarBuilder::addHelpMenu(QMenuBar& bar, const MenuCommands& commands) {
    QMenu* help = addMenu(bar, "menu.help");
    addItem(*help, "menu.help.documentation", commands.openDocumentation, QKeySequence::HelpContents);
    help->addSeparator();
    if (QAction* check = addItem(*help, "menu.checkForUpdates", commands.checkForUpdates)) {
        QObject::connect(help, &QMenu::aboutToShow, check, [check, canCheck = commands.canCheckForUpdates] {
            check->setEnabled(!canCheck || canCheck());
        });
    }
    addItem(*help, "menu.about", commands.about);
}

} // namespace Shotmark
