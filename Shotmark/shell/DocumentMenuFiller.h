#pragma once

#include "Shotmark/shell/MenuItem.h"

#include "Platform/Signal.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace Shotmark {

// Keeps the document items of one menu of the menu bar current. They are made again whenever the
// focused window's record or a shortcut changes while the menu is closed, so that enabled states
// and shortcuts hold without opening it. An open menu is never made again under the pointer: a
// change while it is open waits until it closes (or it is made again as it is about to show), and
// its submenus refresh their states when they are about to show.
class DocumentMenuFiller final : public QObject {
public:
    using Items = std::function<std::vector<MenuItem>()>;

    // Fills `menu` before `before` (at the end without it) and keeps it filled as long as it lives.
    static void keepFilled(QMenu& menu, QAction* before, Items items);

private:
    DocumentMenuFiller(QMenu& menu, QAction* before, Items items);

    void refill();
    // Later, once: the change may come from an item of this very menu while it runs.
    void refillWhenClosed();
    void refreshSubmenu(QMenu& submenu);

    QMenu& menu_;
    QAction* before_;
    Items items_;
    // A hidden menu that owns the items between two fills.
    QPointer<QMenu> holder_;
    bool isStale_ = false;
    bool isRefillPending_ = false;
    std::vector<Platform::Connection> connections_;
};

} // namespace Shotmark
