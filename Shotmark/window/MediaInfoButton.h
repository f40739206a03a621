#pragma once

#include "Shotmark/list/PopoverButton.h"
#include "Shotmark/window/MediaInfoContent.h"

#include <QPointer>

#include <functional>

namespace Shotmark {

class MediaInfoView;

// The information button of the transport bar: it opens the media information under it, made from
// what the player and the project hold at that moment, and rebuilds the open sheet when they change.
class MediaInfoButton final : public PopoverButton {
public:
    MediaInfoButton(std::function<MediaInfoContent()> content, QWidget* parent = nullptr);
    void refreshPopover();
    MediaInfoView* view() const;

protected:
    void fillPopover(QFrame& popover) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<MediaInfoContent()> content_;
    QPointer<MediaInfoView> view_;
};

} // namespace Shotmark
