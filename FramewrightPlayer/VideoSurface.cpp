/*
 * Posts the repaint to the widget's own thread, because mpv may call back from another one.
 */
#include "FramewrightPlayer/VideoSurface.h"

#include <QMetaObject>

namespace FramewrightPlayer {

void VideoSurface::requestRepaint(void* widget) {
    auto* target = static_cast<QWidget*>(widget);
    QMetaObject::invokeMethod(target, [target] { target->update(); }, Qt::QueuedConnection);
}

} // namespace FramewrightPlayer
