/*
 * Opens, places and closes a popup frame under a tool button. Each opening makes a new frame that
 * is deleted after it closes, and popover_ turns null when the frame goes. An event filter on the
 * frame turns its hide event, whatever closed it, into popoverClosed.
 */
#include "Shotmark/list/PopoverButton.h"

#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QScreen>

#include <algorithm>

namespace Shotmark {

PopoverButton::PopoverButton(QWidget* parent) : QToolButton(parent) {
    connect(this, &QToolButton::clicked, this, [this] {
        if (isPopoverOpen())
            closePopover();
        else
            openPopover();
    });
}

// The popover is a child: it would otherwise go only after this object has stopped being a button.
PopoverButton::~PopoverButton() {
    if (!popover_) return;
    // Deleting a visible frame hides it, and the filter must not run on a button that is half
    // destroyed.
    popover_->removeEventFilter(this);
    delete popover_;
}

void PopoverButton::openPopover() {
    // An old frame hides at once, so its popoverClosed runs while popover_ still points to it.
    closePopover();
    auto* frame = new QFrame(this, Qt::Popup);
    popover_ = frame;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->installEventFilter(this);
    fillPopover(*frame);
    popover_->adjustSize();
    // Under the button, kept inside the screen that holds it.
    QPoint corner = mapToGlobal(QPoint(0, height()));
    if (const QScreen* display = screen()) {
        const QRect room = display->availableGeometry();
        // QRect::right is the last pixel inside, hence the + 1: on a screen from 0 to 1919, a
        // popover 260 wide starts at 1660 at most. The max keeps the upper bound from falling
        // below the lower one, which std::clamp requires.
        corner.setX(
            std::clamp(corner.x(), room.left(), std::max(room.left(), room.right() + 1 - popover_->width())));
        corner.setY(
            std::clamp(corner.y(), room.top(), std::max(room.top(), room.bottom() + 1 - popover_->height())));
    }
    popover_->move(corner);
    popover_->show();
}

void PopoverButton::closePopover() {
    if (popover_) popover_->close();
}

bool PopoverButton::isPopoverOpen() const {
    // A closed frame lives on until its deferred deletion, so a non-null pointer alone does not
    // mean open.
    return popover_ && popover_->isVisible();
}

QWidget* PopoverButton::popover() const {
    return popover_;
}

void PopoverButton::openDialog(QWidget& content, QDialog& dialog) {
    QWidget* holder = content.window();
    auto* button = holder->windowFlags().testFlag(Qt::Popup)
                       ? dynamic_cast<PopoverButton*>(holder->parentWidget())
                       : nullptr;
    // Passing the flags keeps the dialog a window of its own; setParent without them would embed
    // it.
    dialog.setParent(button ? button->window() : holder, dialog.windowFlags());
    dialog.setWindowModality(Qt::WindowModal);
    if (button) {
        // With the button as context, the connection goes if the button is destroyed first.
        connect(&dialog, &QDialog::finished, button, [button] { button->openPopover(); });
        button->closePopover();
    }
    dialog.open();
}

bool PopoverButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched == popover_) popoverClosed();
    return QToolButton::eventFilter(watched, event);
}

} // namespace Shotmark
