#include "Shotmark/window/MediaInfoButton.h"

#include "Shotmark/window/MediaInfoView.h"

#include <QEvent>
#include <QFrame>
#include <QScreen>
#include <QVBoxLayout>

namespace Shotmark {

MediaInfoButton::MediaInfoButton(std::function<MediaInfoContent()> content, QWidget* parent)
    : PopoverButton(parent), content_(std::move(content)) {}

void MediaInfoButton::fillPopover(QFrame& popover) {
    popover.setObjectName("mediaInfoPopover");
    auto* layout = new QVBoxLayout(&popover);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new MediaInfoView(&popover);
    view_->setContent(content_());
    layout->addWidget(view_);
    popover.installEventFilter(this);
}

// The button sits at the trailing corner of a bar low in the window: the sheet ends at the
// button's right edge, and opens above it when there is no room under it.
bool MediaInfoButton::eventFilter(QObject* watched, QEvent* event) {
    QWidget* sheet = popover();
    if (watched == sheet && event->type() == QEvent::Show) {
        const QPoint below = mapToGlobal(QPoint(width() - sheet->width(), height()));
        const QScreen* shown = screen();
        const bool fitsBelow =
            shown == nullptr || below.y() + sheet->height() <= shown->availableGeometry().bottom();
        sheet->move(fitsBelow ? below : mapToGlobal(QPoint(width() - sheet->width(), -sheet->height())));
    }
    return PopoverButton::eventFilter(watched, event);
}

MediaInfoView* MediaInfoButton::view() const {
    return view_;
}

void MediaInfoButton::refreshPopover() {
    if (!isPopoverOpen() || !view_) return;
    view_->setContent(content_());
    popover()->adjustSize();
}

} // namespace Shotmark
