#include "FramewrightPlayer/VideoSurface.h"

#include <mpv/client.h>

#include <QMetaObject>

namespace FramewrightPlayer {

void VideoSurface::requestRepaint(void* widget) {
    auto* target = static_cast<QWidget*>(widget);
    QMetaObject::invokeMethod(target, [target] { target->update(); }, Qt::QueuedConnection);
}

void VideoSurface::reselectVideo(mpv_handle* handle) { mpv_set_property_string(handle, "vid", "auto"); }

} // namespace FramewrightPlayer
