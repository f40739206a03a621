/*
 * Shows a drop target on a grid and takes in media by drop, click or key, passing it on through
 * callbacks that may each be empty. A drag that carries URLs or a known media format sets the
 * targeted state, which changes the card's look, its accessible name and the listener together
 * until the drag leaves or drops. A drop is turned into a list of items, and the drop callback's
 * answer decides whether the event is accepted. Painting and click testing both start from
 * targetRect(), so the card seen and the area clicked move together.
 */
#include "Shotmark/commands/DropZoneView.h"

#include "Shotmark/commands/DroppedMediaType.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/project/FilmSymbol.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Shotmark {

DropZoneView::DropZoneView(DropZoneActions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    setObjectName("dropZone");
    setAccessibleName(localized("drop.hint"));
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

// The first format, in the order the source lists them, that maps to a file extension; the others
// are passed over.
std::optional<QString> DropZoneView::mediaFormat(const QMimeData& data) {
    for (const QString& format : data.formats())
        if (DroppedMediaType::extension(format.toStdString())) return format;
    return std::nullopt;
}

namespace {

// The bytes stay in the data's own array, shared rather than copied: they may be large.
DroppedBytes bytesOf(const QMimeData& data, const QString& format) {
    // Keeps the array and the view into it together. The returned pointer shares ownership of this
    // struct while pointing at its view, so the bytes stay valid as long as someone holds the
    // result.
    struct Held {
        QByteArray array;
        std::string_view bytes;
    };
    auto held = std::make_shared<Held>();
    held->array = data.data(format);
    // constData() doesn't detach, which is what keeps a shared array from being copied.
    held->bytes = std::string_view(held->array.constData(), std::size_t(held->array.size()));
    return DroppedBytes(held, &held->bytes);
}

} // namespace

std::vector<DroppedItem> DropZoneView::droppedItems(const QMimeData& data) {
    std::vector<DroppedItem> items;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            items.push_back({std::filesystem::path(url.toLocalFile().toStdString())});
        else
            items.push_back({});
    }
    // The bytes are fetched only when the reader is called. It refers to `data` without owning it,
    // so it must be called while the mime data lives, within the drop event, and not be stored for
    // later.
    if (const auto format = mediaFormat(data))
        items.push_back({std::nullopt, format->toStdString(),
                         [&data, format = *format] { return bytesOf(data, format); }});
    return items;
}

QRectF DropZoneView::targetRect() const {
    // As wide as the longer hint needs (a translation may be longer than the card), within the view.
    const QFontMetricsF hint(TypeScale::font(FramewrightCore::Typography::size13(), QFont::Medium));
    // Measuring both hints keeps the card from changing width when a drag enters and the text
    // switches.
    const double textWidth = std::max(hint.horizontalAdvance(localized("drop.hint")),
                                      hint.horizontalAdvance(localized("drop.release")));
    // The text gets 24 on each side. If the card's own width were 300, a hint of 400 would ask for
    // 448; a view of 420 limits that to 420, and a view of 200 still gives 300, as the card is not
    // made narrower than its own size.
    const double width = std::min(std::max(targetSize.width(), textWidth + 48),
                                  std::max(targetSize.width(), double(this->width())));
    QRectF target(QPointF(0, 0), QSizeF(width, targetSize.height()));
    target.moveCenter(QRectF(rect()).center());
    return target;
}

void DropZoneView::setTargeted(bool targeted) {
    // Lets repeated calls pass without notifying the listener or repainting.
    if (targeted_ == targeted) return;
    targeted_ = targeted;
    setAccessibleName(localized(targeted ? "drop.release" : "drop.hint"));
    if (actions_.targetedChanged) actions_.targetedChanged(targeted);
    update();
}

void DropZoneView::paintGrid(QPainter& painter) const {
    painter.setPen(QPen(withOpacity(palette().color(QPalette::PlaceholderText), 0.05), 0.5));
    for (double x = 0; x <= width(); x += gridSpacing)
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    for (double y = 0; y <= height(); y += gridSpacing)
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
}

void DropZoneView::paintTarget(QPainter& painter) const {
    const QColor accent = palette().color(QPalette::Highlight);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    // The border is 2 wide and centred on its path, so an inset of 1 keeps its outer edge within
    // the target.
    const QRectF target = targetRect().adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(target, 18, 18);
    if (targeted_) painter.fillPath(shape, withOpacity(accent, 0.06));
    QPen border(targeted_ ? accent : withOpacity(secondary, 0.25), 2);
    border.setDashPattern({4.0, 2.5}); // 8 on, 5 off at a width of 2
    // QPen's default square caps would add 1 to both ends of each dash, making it 10 on and 3 off.
    border.setCapStyle(Qt::FlatCap);
    painter.setPen(border);
    painter.drawPath(shape);

    // The icon grows from 42 to about 47 under a drag. Its top stays put, so the hint below moves
    // down by about 5.
    const double iconSide = 42 * (targeted_ ? 1.12 : 1.0);
    const QRectF icon(target.center().x() - iconSide / 2, target.top() + 28, iconSide, iconSide);
    const QColor iconColor = targeted_ ? accent : secondary;
    if (targeted_) {
        QPainterPath filled;
        filled.addRoundedRect(icon.adjusted(4, 8, -4, -8), 4, 4);
        painter.fillPath(filled, withOpacity(accent, 0.25));
    }
    FilmSymbol::paint(painter, icon, iconColor, 1.2);

    double y = icon.bottom() + 14;
    const QFont hintFont = TypeScale::font(FramewrightCore::Typography::size13(), QFont::Medium);
    painter.setFont(hintFont);
    painter.setPen(targeted_ ? accent : palette().color(QPalette::WindowText));
    const double hintHeight = QFontMetricsF(hintFont).height();
    painter.drawText(QRectF(target.left(), y, target.width(), hintHeight), Qt::AlignCenter,
                     localized(targeted_ ? "drop.release" : "drop.hint"));
    // The list of formats is shown only at rest; under a drag the hint stands alone.
    if (targeted_) return;
    y += hintHeight + 4;
    const QFont formatsFont = TypeScale::font(FramewrightCore::Typography::size11());
    painter.setFont(formatsFont);
    painter.setPen(secondary);
    painter.drawText(QRectF(target.left(), y, target.width(), QFontMetricsF(formatsFont).height()),
                     Qt::AlignCenter, localized("MP4, MOV, WAV, MP3\u2026"));
}

void DropZoneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(rect().topLeft(), rect().bottomRight());
    background.setColorAt(0, palette().color(QPalette::Window));
    // A factor of 108 divides the colour's brightness by 1.08, leaving about 93 percent at the
    // lower right corner.
    background.setColorAt(1, palette().color(QPalette::Window).darker(108));
    painter.fillRect(rect(), background);
    paintGrid(painter);
    paintTarget(painter);
}

void DropZoneView::dragEnterEvent(QDragEnterEvent* event) {
    // Returning without accepting refuses the drag, and the card keeps its resting look.
    if (!event->mimeData()->hasUrls() && !mediaFormat(*event->mimeData())) return;
    event->acceptProposedAction();
    setTargeted(true);
}

void DropZoneView::dragLeaveEvent(QDragLeaveEvent*) {
    setTargeted(false);
}

void DropZoneView::dropEvent(QDropEvent* event) {
    // A drop is not followed by a leave event, so the targeted look has to be ended here, before
    // the callback runs.
    setTargeted(false);
    const bool taken = actions_.drop && actions_.drop(droppedItems(*event->mimeData()));
    if (taken) event->acceptProposedAction();
}

void DropZoneView::mouseReleaseEvent(QMouseEvent* event) {
    // The same rounding as the painted card, so a click on the grid or just outside a rounded
    // corner does nothing. Only the point of release is tested.
    QPainterPath shape;
    shape.addRoundedRect(targetRect(), 18, 18);
    if (event->button() == Qt::LeftButton && shape.contains(event->position()) && actions_.openMedia)
        actions_.openMedia();
}

void DropZoneView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && actions_.openMedia) {
        actions_.openMedia();
        return;
    }
    // Other keys, and the three above when there is no openMedia callback, keep the default
    // handling, which lets a parent have them.
    QWidget::keyPressEvent(event);
}

} // namespace Shotmark

#include "moc_DropZoneView.cpp"
