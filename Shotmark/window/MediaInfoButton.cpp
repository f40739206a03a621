#include "Shotmark/window/MediaInfoButton.h"

#include "Shotmark/window/MediaInfoView.h"

#include <QFrame>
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
