/*
 * Draws a frame by painting it once at a small size, caching that picture, and copying it in nine
 * parts to the target. The caller's paint function runs only on a cache miss or when the target
 * cannot be stretched, so a colour left out of the key would show the frame of an earlier call.
 */
#include "Shotmark/look/NinePatch.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace Shotmark::NinePatch {

namespace {

// Enough for every tone, state and screen scale a window shows; the cache is emptied beyond it.
constexpr qsizetype maxPictures = 256;

QPixmap picture(int corner, double scale, const FramePainter& paint) {
    // One point is left between the corners as the part to stretch: a corner of 6 gives a side of
    // 13 points, or 26 pixels at scale 2.
    const int side = 2 * corner + 1;
    QPixmap pixmap(QSize(side, side) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(0, 0, side, side));
    return pixmap;
}

void paintDirectly(QPainter& painter, const QRect& target, const FramePainter& paint) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(target));
    painter.restore();
}

// Copies the corners and stretches the edges and the middle; the source is in the picture's pixels.
void stretch(QPainter& painter, const QRect& target, int corner, const QPixmap& pixmap) {
    const double scale = pixmap.devicePixelRatio();
    const double sourceCorner = corner * scale;
    const double sourceSide = pixmap.width();
    const double sourceColumns[] = {0, sourceCorner, sourceSide - sourceCorner, sourceSide};
    // QRect::right() is the last column inside the rectangle, hence the + 1. A target from 0, 100
    // wide, with a corner of 6 is cut at 0, 6, 94 and 100.
    const double columns[] = {double(target.left()), double(target.left() + corner),
                              double(target.right() + 1 - corner), double(target.right() + 1)};
    const double rows[] = {double(target.top()), double(target.top() + corner),
                           double(target.bottom() + 1 - corner), double(target.bottom() + 1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF to(QPointF(columns[column], rows[row]), QPointF(columns[column + 1], rows[row + 1]));
            const QRectF from(QPointF(sourceColumns[column], sourceColumns[row]),
                              QPointF(sourceColumns[column + 1], sourceColumns[row + 1]));
            painter.drawPixmap(to, pixmap, from);
        }
    }
}

} // namespace

void draw(QPainter& painter, const QRect& target, int corner, const QString& key, const FramePainter& paint) {
    const double scale = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // Too small to stretch, or a scale whose pixels do not fall on whole points: painted as it is.
    if (target.width() <= 2 * corner || target.height() <= 2 * corner || scale != std::round(scale)) {
        paintDirectly(painter, target, paint);
        return;
    }
    static QHash<QString, QPixmap> pictures;
    const QString fullKey = key + QLatin1Char('@') + QString::number(scale) + QLatin1Char('/') +
                            QString::number(corner);
    auto found = pictures.constFind(fullKey);
    if (found == pictures.constEnd()) {
        // Emptied before the insertion, so that the iterator which insert returns is still valid
        // when the picture is drawn below.
        if (pictures.size() >= maxPictures) pictures.clear();
        found = pictures.insert(fullKey, picture(corner, scale, paint));
    }
    painter.save();
    // The nine parts meet edge to edge; smoothing would blend pixels across their borders and
    // could leave visible seams.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    stretch(painter, target, corner, *found);
    painter.restore();
}

} // namespace Shotmark::NinePatch
