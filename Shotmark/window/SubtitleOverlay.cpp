/*
 * Paints up to two subtitles, a bottom and a top one, over the video from cached sprites. The
 * setters and resizes draw nothing themselves; they blank the cached pixel size. The next paint
 * works out the picture rectangle in device pixels and renders both sprites again if that size
 * differs from the cached one, so the size doubles as the mark of stale sprites.
 */
#include "Shotmark/window/SubtitleOverlay.h"

#include "Shotmark/export/SubtitleSpriteRenderer.h"

#include <QPainter>

#include <cmath>

namespace Shotmark {

namespace {
// With the conventions or free-burn on, rows 2 to 19 stay as the entry gives them; placedEntry()
// turns a row outside them, such as 20, into 0 on the bottom layer or 1 on the top.
constexpr int firstCustomRow = 2;
constexpr int lastCustomRow = 19;
} // namespace

SubtitleOverlay::SubtitleOverlay(QWidget* parent) : QWidget(parent) {
    setObjectName("subtitleOverlay");
    setAccessibleName("subtitleOverlay");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SubtitleOverlay::setInputs(Inputs inputs) {
    if (inputs == inputs_) return;
    inputs_ = std::move(inputs);
    // A default QSize is -1 by -1, which no computed picture size equals, so the comparison in
    // paintEvent() is bound to fail and render.
    spritePixels_ = QSize();
    update();
}

void SubtitleOverlay::setActive(const std::optional<SubtitleEntry>& bottom,
                                const std::optional<SubtitleEntry>& top) {
    bool changed = false;
    if (bottom != bottom_) {
        bottom_ = bottom;
        changed = true;
    }
    if (top != top_) {
        top_ = top;
        changed = true;
    }
    if (!changed) return;
    spritePixels_ = QSize();
    update();
}

QRectF SubtitleOverlay::pictureRect(QSizeF area, QSize naturalSize, bool cropLetterbox) {
    const double w = area.width();
    const double h = area.height();
    if (cropLetterbox || naturalSize.width() <= 0 || naturalSize.height() <= 0 || w <= 0 || h <= 0)
        return QRectF(0, 0, w, h);
    const double aspect = double(naturalSize.width()) / naturalSize.height();
    // A 1920 by 1080 video in an area of 1000 by 1000 gets a picture 562.5 high, with 218.75 left
    // above and below. A relatively wider area leaves the bars at the sides instead.
    if (w / h < aspect) return QRectF(0, (h - w / aspect) / 2, w, w / aspect);
    return QRectF((w - h * aspect) / 2, 0, h * aspect, h);
}

SubtitleEntry SubtitleOverlay::placedEntry(SubtitleEntry entry, bool topLayer, bool smeOrFreeBurn) {
    const bool customRow =
        entry.verticalPosition >= firstCustomRow && entry.verticalPosition <= lastCustomRow;
    if (!smeOrFreeBurn) {
        entry.hAlignment = SubtitleHAlignment::center;
        entry.textColorOverride.reset();
        entry.speaker.clear();
        entry.verticalPosition = topLayer ? 1 : 0;
    } else if (!customRow) {
        entry.verticalPosition = topLayer ? 1 : 0;
    }
    if (entry.lines.empty() || entry.lines.front().empty()) entry.speaker.clear();
    return entry;
}

void SubtitleOverlay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    spritePixels_ = QSize();
}

void SubtitleOverlay::renderSprites(QSize pixels) {
    // Stored before the early return, so an empty picture is not rendered again at each paint.
    spritePixels_ = pixels;
    bottomSprite_.reset();
    topSprite_.reset();
    if (pixels.isEmpty()) return;
    const SubtitleSpriteRenderer renderer(inputs_.style, inputs_.margins, pixels.width(), pixels.height());
    if (bottom_) bottomSprite_ = renderer.render(placedEntry(*bottom_, false, inputs_.smeOrFreeBurn));
    if (top_) topSprite_ = renderer.render(placedEntry(*top_, true, inputs_.smeOrFreeBurn));
}

void SubtitleOverlay::paintEvent(QPaintEvent*) {
    if (!inputs_.showSubtitles || !inputs_.letterboxReady || (!bottom_ && !top_)) return;
    const QRectF picture = pictureRect(size(), inputs_.naturalSize, inputs_.cropLetterbox);
    const double ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(picture.width() * ratio)),
                       static_cast<int>(std::lround(picture.height() * ratio)));
    if (pixels != spritePixels_) renderSprites(pixels);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(picture.topLeft());
    // The sprites are laid out in device pixels. At a ratio of 2, one at x 100 lands 50 logical
    // units from the picture's left edge.
    painter.scale(1 / ratio, 1 / ratio);
    // The top sprite is drawn last and covers the bottom one where they overlap.
    for (const auto* sprite : {&bottomSprite_, &topSprite_})
        if (*sprite && !(*sprite)->image.isNull()) painter.drawImage((*sprite)->topLeft, (*sprite)->image);
}

} // namespace Shotmark

#include "moc_SubtitleOverlay.cpp"
