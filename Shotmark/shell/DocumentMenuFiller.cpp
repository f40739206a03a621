/*
 * Puts document items into a menu and replaces them after the focused record or a key binding
 * changes. Both signals lead to refillWhenClosed, which queues a refill or, if the menu is visible
 * by then, marks it stale; aboutToShow and aboutToHide act on that mark. The filler is a child of
 * its menu, so it goes when the menu does.
 */
#include "Shotmark/shell/DocumentMenuFiller.h"

#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/shell/FocusedAppActions.h"
#include "Shotmark/shell/MenuItemRenderer.h"

#include <QMenu>

namespace Shotmark {

namespace {

const MenuItem* findSubmenu(const std::vector<MenuItem>& items, const QString& name) {
    for (const auto& item : items) {
        if (item.kind != MenuItem::Kind::submenu) continue;
        if (MenuItemRenderer::nameOf(item) == name) return &item;
        if (const MenuItem* nested = findSubmenu(item.children, name)) return nested;
    }
    return nullptr;
}

} // namespace

void DocumentMenuFiller::keepFilled(QMenu& menu, QAction* before, Items items) {
    new DocumentMenuFiller(menu, before, std::move(items));
}

DocumentMenuFiller::DocumentMenuFiller(QMenu& menu, QAction* before, Items items)
    : QObject(&menu), menu_(menu), before_(before), items_(std::move(items)) {
    connections_.push_back(FocusedAppActions::shared().changed().connect([this] { refillWhenClosed(); }));
    connections_.push_back(KeyBindingManager::shared().changed().connect([this] { refillWhenClosed(); }));
    connect(&menu_, &QMenu::aboutToShow, this, [this] {
        if (isStale_) refill();
    });
    connect(&menu_, &QMenu::aboutToHide, this, [this] {
        if (isStale_) refillWhenClosed();
    });
    refill();
}

void DocumentMenuFiller::refill() {
    isStale_ = false;
    // The old set goes first, as its actions leave menu_ when they are destroyed; otherwise each
    // refill would add another copy.
    delete holder_.data();
    auto* filled = new QMenu(&menu_);
    MenuItemRenderer::add(*filled, items_());
    menu_.insertActions(before_, filled->actions());
    for (QMenu* submenu : filled->findChildren<QMenu*>())
        connect(submenu, &QMenu::aboutToShow, this, [this, submenu] { refreshSubmenu(*submenu); });
    holder_ = filled;
}

void DocumentMenuFiller::refillWhenClosed() {
    // Two changes before the event loop runs again, say a record and then a shortcut, give one
    // refill: the second finds the flag already true.
    if (std::exchange(isRefillPending_, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            isRefillPending_ = false;
            if (menu_.isVisible())
                isStale_ = true;
            else
                refill();
        },
        Qt::QueuedConnection);
}

void DocumentMenuFiller::refreshSubmenu(QMenu& submenu) {
    const auto items = items_();
    // Submenus are matched by object name; one that has no match in the new items keeps the states
    // it had.
    if (const MenuItem* item = findSubmenu(items, submenu.objectName()))
        MenuItemRenderer::refreshStates(submenu, item->children);
}

} // namespace Shotmark
