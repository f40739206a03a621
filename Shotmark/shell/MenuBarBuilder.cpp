/*
 * Fills a window's menu bar in a fixed order: File, Edit, View, Tools, Help. The window's own
 * commands become actions once, at build time, while the document items come from
 * DocumentMenuFiller, which calls its closure for a new list at each refill. Command closures are
 * copied into the actions, so the MenuCommands may go away after build(); the undo manager it
 * points to is used for as long as the Edit menu exists and must live that long.
 */
#include "Shotmark/shell/MenuBarBuilder.h"

#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/shell/DocumentMenuFiller.h"
#include "Shotmark/shell/DocumentMenus.h"
#include "Shotmark/shell/FocusedAppActions.h"
#include "Shotmark/shell/MenuItemRenderer.h"

#include "Platform/Localizer.h"
#include "Platform/UndoManager.h"

#include <QMenuBar>

#include <memory>

namespace Shotmark {

namespace {

QAction* addItem(QMenu& menu, const char* key, const std::function<void()>& command,
                 const QKeySequence& shortcut = {}) {
    // No command means no action, so a caller that uses the result must allow for null or check
    // the command first.
    if (!command) return nullptr;
    QAction* action = menu.addAction(localized(key));
    action->setShortcut(shortcut);
    action->setObjectName(key);
    QObject::connect(action, &QAction::triggered, action, [command] { command(); });
    return action;
}

// A title with an action name has a text key of its own, the plain key plus a trailing space:
// "menu.undo" becomes "menu.undo ". The action name is itself localized before it is put in.
QString undoTitle(const char* key, const std::string& actionName) {
    return actionName.empty() ? localized(key)
                              : localized(std::string(key) + " ", {Platform::Localizer::text(actionName)});
}

// Alt and the title's first letter open a menu from the keyboard, the Linux habit.
QString titleWithMnemonic(const QString& title) {
    // An ampersand in the title is doubled, or Qt would read it as a mnemonic mark: "A & B"
    // becomes "&A && B".
    return QStringLiteral("&") + QString(title).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QMenu* addMenu(QMenuBar& bar, const char* key) {
    QMenu* menu = bar.addMenu(titleWithMnemonic(localized(key)));
    menu->setObjectName(key);
    return menu;
}

DocumentMenus focusedMenus() {
    return DocumentMenus(FocusedAppActions::shared());
}

} // namespace

void MenuBarBuilder::build(QMenuBar& bar, const MenuCommands& commands) {
    bar.clear();
    addFileMenu(bar, commands);
    addEditMenu(bar, commands);
    // View and Tools have no fixed items, so there is no action to insert before and the document
    // items go at the end.
    DocumentMenuFiller::keepFilled(*addMenu(bar, "menu.view"), nullptr,
                                   [] { return focusedMenus().viewItems(); });
    DocumentMenuFiller::keepFilled(*addMenu(bar, "menu.tools"), nullptr,
                                   [] { return focusedMenus().toolsItems(); });
    addHelpMenu(bar, commands);
}

void MenuBarBuilder::addFileMenu(QMenuBar& bar, const MenuCommands& commands) {
    QMenu* file = addMenu(bar, "menu.file");
    addItem(*file, "menu.newProject", commands.newProject, QKeySequence::New);
    addItem(*file, "menu.openProject", commands.openProject, QKeySequence::Open);
    if (commands.save || commands.saveAs || commands.close) file->addSeparator();
    addItem(*file, "menu.close", commands.close, QKeySequence::Close);
    addItem(*file, "menu.save", commands.save, QKeySequence::Save);
    // Qt names this key only for some desktops; under another window manager it would have none.
    addItem(*file, "menu.saveAs", commands.saveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Kept as the anchor for keepFilled: each refill inserts the document items before it, which
    // holds them between the save items and Quit.
    QAction* quitSeparator = file->addSeparator();
    addItem(*file, "menu.quit", commands.quit, QKeySequence::Quit);
    DocumentMenuFiller::keepFilled(*file, quitSeparator, [] { return focusedMenus().fileItems(); });
}

void MenuBarBuilder::addEditMenu(QMenuBar& bar, const MenuCommands& commands) {
    QMenu* edit = addMenu(bar, "menu.edit");
    // All three are required together, because addUndoItems dereferences the manager and relies on
    // addItem returning an action for both commands.
    if (commands.undoManager != nullptr && commands.undo && commands.redo) addUndoItems(*edit, commands);
    QAction* settingsSeparator = edit->addSeparator();
    addItem(*edit, "menu.settings", commands.openSettings, QKeySequence(Qt::CTRL | Qt::Key_Comma));
    addItem(*edit, "menu.keyboardShortcuts", commands.openKeyboardShortcuts,
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    DocumentMenuFiller::keepFilled(*edit, settingsSeparator, [] { return focusedMenus().editItems(); });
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
    // The shared pointer keeps the connection past the end of this function. Resetting it when the
    // menu goes stops refresh from reaching undo and redo, which belong to that menu.
    QObject::connect(&edit, &QObject::destroyed, [connection] { connection->reset(); });
    // The signal tells only of later changes, so the first titles and states are set here.
    refresh();
}

void MenuBarBuilder::addHelpMenu(QMenuBar& bar, const MenuCommands& commands) {
    QMenu* help = addMenu(bar, "menu.help");
    addItem(*help, "menu.help.documentation", commands.openDocumentation, QKeySequence::HelpContents);
    help->addSeparator();
    // The result is null when the window has no update command, and then there is no state to keep
    // current.
    if (QAction* check = addItem(*help, "menu.checkForUpdates", commands.checkForUpdates)) {
        QObject::connect(help, &QMenu::aboutToShow, check, [check, canCheck = commands.canCheckForUpdates] {
            // Without a canCheckForUpdates closure the item is always enabled; with one, its
            // answer is asked for again at each opening.
            check->setEnabled(!canCheck || canCheck());
        });
    }
    addItem(*help, "menu.about", commands.about);
}

} // namespace Shotmark
