/*
 * Paints one row by hand from its own copy of the project and passes mouse input on as signals.
 * The pointer does not change the row's state here: entering or leaving just emits a signal, and
 * the highlight appears when setHovered or setSelected is called from outside. Painting goes from
 * the background to the tile, then the arrow, then the texts, which get the width the others
 * leave. Whether the project exists decides the colours, the arrow and the end of the detail line.
 */
#include "Shotmark/project/RecentProjectRowView.h"
#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/project/FilmSymbol.h"
#include "Shotmark/project/RecentProject.h"
#include "Shotmark/project/RelativeDateText.h"

#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;

namespace {

constexpr double margin = 12;
constexpr double verticalMargin = 8;
constexpr double tileSide = 36;
constexpr double spacing = 12;
constexpr const char* separator = "  •  ";

QColor white(double opacity) {
    return withOpacity(Qt::white, opacity);
}

} // namespace

RecentProjectRowView::RecentProjectRowView(const RecentProject& project, QWidget* parent)
    : QWidget(parent), project_(std::make_unique<RecentProject>(project)) {
    // Makes Qt repaint the row when the pointer enters or leaves it.
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Defined here because deleting through the unique_ptr needs the complete RecentProject, which the
// header just declares.
RecentProjectRowView::~RecentProjectRowView() = default;

QSize RecentProjectRowView::sizeHint() const {
    // The height is 36 + 2 * 8 = 52, and the fixed vertical policy holds the row to it. The width
    // of 400 is a mere wish, since the row expands sideways.
    return {400, static_cast<int>(tileSide + 2 * verticalMargin)};
}

void RecentProjectRowView::setSelected(bool selected) {
    // An unchanged state causes no repaint.
    if (selected_ == selected) return;
    selected_ = selected;
    update();
}

void RecentProjectRowView::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    update();
}

QColor RecentProjectRowView::accent(double opacity) const {
    // Read from the palette at each call, so a changed highlight colour shows at the next paint.
    return withOpacity(palette().color(QPalette::Highlight), opacity);
}

QString RecentProjectRowView::detailText() const {
    return QString::fromStdString(project_->directory) + trailingText();
}

QString RecentProjectRowView::trailingText() const {
    // A missing project shows the not-found text even when it has a date. Without a date the
    // result is empty, separator included, so the detail line is the folder alone.
    if (!project_->exists) return separator + localized("welcome.notFound");
    if (!project_->date) return {};
    // Measured against the present moment at each call, so the text can change from one paint to
    // the next.
    const auto age =
        RelativeDateText::elapsed(*project_->date, Platform::Date::now(), QLocale().name().toStdString());
    return separator + QString::fromStdString(age);
}

void RecentProjectRowView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    if (selected_ || hovered_) {
        QPainterPath background;
        background.addRoundedRect(area, 7, 7);
        // Selection wins over hover when both apply.
        painter.fillPath(background, selected_ ? accent(0.18) : white(0.05));
    }
    const QRectF tile(margin, verticalMargin, tileSide, tileSide);
    paintTile(painter, tile);
    // Right edge for the texts, moved left when the arrow is shown. In a row 400 wide it starts at
    // 388; the arrow takes 368 to 384 and the texts then end at 364. They begin at 12 + 36 + 12 =
    // 60, so their width falls from 328 to 304.
    double textRight = area.right() - margin;
    if (hovered_ && project_->exists) {
        painter.setFont(TypeScale::font(Typography::size11(), QFont::DemiBold));
        painter.setPen(white(0.4));
        const QRectF arrow(textRight - 20, area.top(), 16, area.height());
        painter.drawText(arrow, Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("→"));
        textRight -= 24;
    }
    paintTexts(painter, QRectF(QPointF(tile.right() + spacing, verticalMargin),
                               QPointF(textRight, area.bottom() - verticalMargin)));
}

void RecentProjectRowView::paintTile(QPainter& painter, const QRectF& tile) const {
    QPainterPath shape;
    shape.addRoundedRect(tile, 6, 6);
    // A missing project gets the same faint white tile whether or not it is selected; selection
    // then shows in the row's background alone.
    painter.fillPath(shape, project_->exists ? accent(selected_ ? 0.30 : 0.12) : white(0.04));
    const QColor symbol = project_->exists ? accent(selected_ ? 1.0 : 0.7) : white(0.2);
    const double side = Typography::size15();
    FilmSymbol::paint(painter, QRectF(tile.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                      symbol);
}

void RecentProjectRowView::paintTexts(QPainter& painter, const QRectF& area) const {
    const QFont nameFont = TypeScale::font(Typography::size13(), QFont::Medium);
    const QFont detailFont = TypeScale::font(Typography::size11());
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF detailMetrics(detailFont);
    const double blockHeight = nameMetrics.height() + 3 + detailMetrics.height();
    // Top of the two lines, centred as one block with a gap of 3. With line heights of 16 and 14
    // the block is 33 high; around the centre at 26 it starts at 9.5.
    double y = area.center().y() - blockHeight / 2;

    painter.setFont(nameFont);
    painter.setPen(project_->exists ? white(1.0) : white(0.35));
    const QString name =
        nameMetrics.elidedText(QString::fromStdString(project_->name), Qt::ElideRight, area.width());
    // drawText takes the baseline at this point, not the top, hence the added ascent.
    painter.drawText(QPointF(area.left(), y + nameMetrics.ascent()), name);
    y += nameMetrics.height() + 3;

    painter.setFont(detailFont);
    const QString trailing = trailingText();
    QColor trailingColor = white(0.35);
    if (!project_->exists) {
        trailingColor = QColor(255, 59, 48);
        trailingColor.setAlphaF(0.6f);
    }
    // The trailing text is measured first and drawn unshortened; the folder gets the rest. With
    // 304 to share and a trailing text of 90, the folder may take 214. If the trailing text alone
    // is wider than the area, the limit of zero keeps the width from going negative.
    const double trailingWidth = detailMetrics.horizontalAdvance(trailing);
    const QString directory =
        detailMetrics.elidedText(QString::fromStdString(project_->directory), Qt::ElideMiddle,
                                 std::max(0.0, area.width() - trailingWidth));
    const double baseline = y + detailMetrics.ascent();
    painter.setPen(white(0.35));
    painter.drawText(QPointF(area.left(), baseline), directory);
    painter.setPen(trailingColor);
    // Placed after the width the shortened folder really takes, so a short folder leaves no hole
    // before the separator.
    painter.drawText(QPointF(area.left() + detailMetrics.horizontalAdvance(directory), baseline), trailing);
}

void RecentProjectRowView::enterEvent(QEnterEvent*) {
    Q_EMIT hoverChanged(true);
}

void RecentProjectRowView::leaveEvent(QEvent*) {
    Q_EMIT hoverChanged(false);
}

void RecentProjectRowView::mousePressEvent(QMouseEvent*) {
    // Sent at the press, not the release, and for whichever button was pressed, as the event is
    // not examined.
    Q_EMIT clicked();
}

void RecentProjectRowView::mouseDoubleClickEvent(QMouseEvent*) {
    // Qt delivers the second press of a double click here instead of to mousePressEvent. Listeners
    // therefore get clicked, clicked, doubleClicked.
    Q_EMIT clicked();
    Q_EMIT doubleClicked();
}

void RecentProjectRowView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* reveal = menu.addAction(localized("welcome.showInFinder"));
    // Revealing needs a file on disk; removing stays possible for a missing project.
    reveal->setEnabled(project_->exists);
    connect(reveal, &QAction::triggered, this, &RecentProjectRowView::revealRequested);
    menu.addSeparator();
    QAction* remove = menu.addAction(localized("welcome.removeFromRecent"));
    connect(remove, &QAction::triggered, this, &RecentProjectRowView::removeRequested);
    // Runs its own event loop, and the chosen signal is emitted before it returns. The row has to
    // stay alive until then, because the menu sits on this stack frame with the row as its parent.
    menu.exec(event->globalPos());
}

} // namespace Shotmark

#include "moc_RecentProjectRowView.cpp"
