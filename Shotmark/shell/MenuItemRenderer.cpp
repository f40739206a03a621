/*
 * Turns lists of MenuItem into QActions and nested QMenus, and later updates those actions in
 * place. `add` hands each item to `addOne`, which calls `add` again for a submenu's children, so
 * the two recurse down the tree. The object name from `nameOf` is the link between an item and its
 * action: `addOne` writes it and `refreshStates` looks it up. A click goes first to the focused
 * text widget when the item names a slot, and otherwise to the item's `trigger`.
 */
#include "Shotmark/shell/MenuItemRenderer.h"

#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/KeyCodeTable.h"
#include "Shotmark/services/LocalizedText.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace Shotmark {

namespace {

// The focused text widget takes its own cut, copy, paste, delete and select-all.
bool offerToFocusedText(const std::string& slot) {
    // Null when no widget has the focus; the casts below then give null as well and the click
    // falls through to `trigger`.
    QWidget* focus = QApplication::focusWidget();
    const bool isText = qobject_cast<QLineEdit*>(focus) != nullptr ||
                        qobject_cast<QTextEdit*>(focus) != nullptr ||
                        qobject_cast<QPlainTextEdit*>(focus) != nullptr;
    if (!isText) return false;
    // "del" cannot go through invokeMethod: QLineEdit::del is not a slot and the two editors have
    // no such method. The editors lose only their selection, while a line edit without one loses
    // the character after the cursor.
    if (slot == "del") {
        if (auto* line = qobject_cast<QLineEdit*>(focus))
            line->del();
        else if (auto* text = qobject_cast<QTextEdit*>(focus))
            text->textCursor().removeSelectedText();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
            plain->textCursor().removeSelectedText();
        return true;
    }
    // False when the widget has no slot of that name, so the item's own `trigger` still runs.
    return QMetaObject::invokeMethod(focus, slot.c_str());
}

QString titleOf(const MenuItem& item) {
    return item.titleKey.empty() ? QString::fromStdString(item.plainTitle) : localized(item.titleKey);
}

// A submenu is offered when one of its items is.
bool isOffered(const MenuItem& item) {
    if (!item.offered) return false;
    // A submenu without children is kept; one whose children are all separators or not offered is
    // left out.
    if (item.kind != MenuItem::Kind::submenu || item.children.empty()) return true;
    return std::any_of(item.children.begin(), item.children.end(), [](const MenuItem& child) {
        return child.kind != MenuItem::Kind::separator && isOffered(child);
    });
}

} // namespace

void MenuItemRenderer::add(QMenu& menu, const std::vector<MenuItem>& items) {
    for (const auto& item : items)
        addOne(menu, item);
}

QString MenuItemRenderer::nameOf(const MenuItem& item) {
    return QString::fromStdString(item.titleKey.empty() ? item.plainTitle : item.titleKey);
}

void MenuItemRenderer::refreshStates(QMenu& menu, const std::vector<MenuItem>& items) {
    const auto actions = menu.actions();
    for (const auto& item : items) {
        if (item.kind == MenuItem::Kind::separator) continue;
        const QString name = nameOf(item);
        for (QAction* action : actions) {
            // Names must be unique within one menu: every match is updated, so the last item with
            // a given name decides. Only this level is visited, not a submenu's children.
            if (action->objectName() != name) continue;
            if (QMenu* submenu = action->menu())
                submenu->setEnabled(item.enabled);
            else
                action->setEnabled(item.enabled);
            if (action->isCheckable()) action->setChecked(item.checked);
        }
    }
}

void MenuItemRenderer::addOne(QMenu& menu, const MenuItem& item) {
    if (!isOffered(item)) return;
    if (item.kind == MenuItem::Kind::separator) {
        menu.addSeparator();
        return;
    }
    const QString name = nameOf(item);
    if (item.kind == MenuItem::Kind::submenu) {
        QMenu* submenu = menu.addMenu(titleOf(item));
        submenu->setObjectName(name);
        // The parent menu lists this action, not the QMenu, so `refreshStates` finds the submenu
        // only if the action has the name too.
        submenu->menuAction()->setObjectName(name);
        submenu->setEnabled(item.enabled);
        add(*submenu, item.children);
        return;
    }
    QAction* action = menu.addAction(titleOf(item));
    action->setObjectName(name);
    action->setEnabled(item.enabled);
    if (item.kind == MenuItem::Kind::toggle) {
        action->setCheckable(true);
        action->setChecked(item.checked);
    }
    // A rebindable action wins over a fixed shortcut when an item has both.
    if (!item.bindingID.empty()) {
        action->setShortcut(KeyCodeTable::menuSequence(KeyBindingManager::shared().binding(item.bindingID)));
    } else if (item.fixedShortcut) {
        action->setShortcut(
            KeyCodeTable::sequence(item.fixedShortcut->keyCode, item.fixedShortcut->modifiers));
    }
    // The lambda copies `trigger` and the slot name, so the item list may go away after `add`. Qt
    // has already flipped a checkable action when this runs: an unchecked one arrives checked and
    // is set back to unchecked until `refreshStates` brings the new state.
    QObject::connect(action, &QAction::triggered, action,
                     [trigger = item.trigger, slot = item.standardAction, action] {
                         // The window's flag, not the click, decides the checkmark.
                         if (action->isCheckable()) action->setChecked(!action->isChecked());
                         if (!slot.empty() && offerToFocusedText(slot)) return;
                         if (trigger) trigger();
                     });
}

} // namespace Shotmark
