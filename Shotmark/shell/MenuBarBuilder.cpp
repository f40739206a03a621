#include "Shotmark/shell/MenuBarBuilder.h"
#include "Shotmark/shell/LocalizedText.h"

#include "Platform/UndoManager.h"
#include "Platform/Localizer.h"

#include <QMenuBar>

namespace Shotmark {

namespace {

void addItem(QMenu& menu, const char* key, const std::function<void()>& command,
             QKeySequence::StandardKey shortcut) {
    if (!command) return;
    QAction* action = menu.addAction(localized(key));
    action->setShortcut(shortcut);
    action->setObjectName(key);
    QObject::connect(action, &QAction::triggered, action, [command] { command(); });
}

QString undoTitle(const char* key, const std::string& actionName) {
    return actionName.empty() ? localized(key)
                              : localized(std::string(key) + " ", {Platform::Localizer::text(actionName)});
}

} // namespace

void MenuBarBuilder::build(QMenuBar& bar, const MenuCommands& commands) {
    bar.clear();
    addFileMenu(bar, commands);
    if (commands.undoManager != nullptr && commands.undo && commands.redo) addEditMenu(bar, commands);
    addHelpMenu(bar, commands);
}

void MenuBarBuilder::addFileMenu(QMenuBar& bar, const MenuCommands& commands) {
    QMenu* file = bar.addMenu(localized("menu.file"));
    addItem(*file, "menu.newProject", commands.newProject, QKeySequence::New);
    addItem(*file, "menu.openProject", commands.openProject, QKeySequence::Open);
    if (commands.save || commands.saveAs || commands.close) file->addSeparator();
    addItem(*file, "menu.close", commands.close, QKeySequence::Close);
    addItem(*file, "menu.save", commands.save, QKeySequence::Save);
    addItem(*file, "menu.saveAs", commands.saveAs, QKeySequence::SaveAs);
    file->addSeparator();
    addItem(*file, "menu.quit", commands.quit, QKeySequence::Quit);
}

void MenuBarBuilder::addEditMenu(QMenuBar& bar, const MenuCommands& commands) {
    Platform::UndoManager& undoManager = *commands.undoManager;
    QMenu* edit = bar.addMenu(localized("menu.edit"));
    QAction* undo = edit->addAction(localized("menu.undo"));
    undo->setObjectName("menu.undo");
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = edit->addAction(localized("menu.redo"));
    redo->setObjectName("menu.redo");
    redo->setShortcut(QKeySequence::Redo);
    QObject::connect(undo, &QAction::triggered, undo, [run = commands.undo] { run(); });
    QObject::connect(redo, &QAction::triggered, redo, [run = commands.redo] { run(); });
    auto refresh = [&undoManager, undo, redo] {
        undo->setEnabled(undoManager.canUndo());
        undo->setText(undoTitle("menu.undo", undoManager.undoActionName()));
        redo->setEnabled(undoManager.canRedo());
        redo->setText(undoTitle("menu.redo", undoManager.redoActionName()));
    };
    // Kept current, so that the shortcuts of enabled items work without opening the menu.
    auto connection = std::make_shared<Platform::Connection>(undoManager.changed().connect(refresh));
    QObject::connect(edit, &QObject::destroyed, [connection] { connection->reset(); });
    refresh();
}

void MenuBarBuilder::addHelpMenu(QMenuBar& bar, const MenuCommands& commands) {
    QMenu* help = bar.addMenu(localized("menu.help"));
    addItem(*help, "menu.help.documentation", commands.openDocumentation, QKeySequence::HelpContents);
}

} // namespace Shotmark
