/*
 * Stacks a subtitle's card over a thin gap line and paints the frame behind the card. A bind hands
 * the data to the card and the row's own state to the gap line and the painting; the active and
 * drop marks can then change alone, with a repaint and no new bind. The frame is drawn through
 * NinePatch under a key built from flags and colours, so rows that look alike can share a picture.
 * Mouse input leaves through the callbacks, and the point kept at a press decides when a move
 * becomes a drag.
 */
#include "Shotmark/list/SubtitleRowItem.h"

#include "Shotmark/list/CardToneColor.h"
#include "Shotmark/list/SubtitleEntryBinding.h"
#include "Shotmark/list/SubtitleEntryRow.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/NinePatch.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"

#include "FramewrightCore/Typography.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace Shotmark {

namespace {

namespace Type = FramewrightCore::Typography;

constexpr int sideInset = 10;
constexpr int topInset = 8;
// Must fit inside chromeCorner together with the insets. At the bottom the drop-target ring's
// curve ends 0.5 + 1 (shadow) + 1 (ring inset) + 8 = 10.5 in from the edge, under 12.
constexpr double radius = 8;
constexpr int shadowOffset = 1;
// How far in from the card's edges its rounded corners and rings reach.
constexpr int chromeCorner = 12;

// The gap is in seconds. Zero, two subtitles that touch, is orange like 0.039; 0.04 itself already
// gets the quiet colour.
QColor gapColor(double gap, const QPalette& palette) {
    if (gap < 0) return ColorPalette::red();
    if (gap < 0.04) return ColorPalette::orange();
    return CardToneColor::withOpacity(CardToneColor::secondary(palette), 0.5 / 0.6);
}

struct ChromeState {
    bool selected;
    bool active;
    bool dropTarget;
};

// Shadow, fill and outline of a card, then the active and drop-target rings over them.
void paintChrome(QPainter& painter, const QRectF& frame, const QPalette& palette, ChromeState state) {
    const auto accent = palette.color(QPalette::Highlight);
    painter.setPen(Qt::NoPen);
    // Drawn first, so the card's fill covers it except for the strip that sticks out below.
    painter.setBrush(QColor(0, 0, 0, state.selected ? 30 : 15));
    painter.drawRoundedRect(frame.translated(0, shadowOffset), radius, radius);
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawRoundedRect(frame, radius, radius);
    // Without a selection the brush is still the Base fill, and the outline below repeats it; with
    // one, the outline lays a faint accent tint over that fill.
    if (state.selected) painter.setBrush(CardToneColor::withOpacity(accent, 0.07));
    painter.setPen(state.selected
                       ? QPen(CardToneColor::withOpacity(accent, 0.55), 1.5)
                       : QPen(CardToneColor::withOpacity(CardToneColor::secondary(palette), 0.18 / 0.6), 1));
    painter.drawRoundedRect(frame, radius, radius);
    if (state.active) {
        painter.setBrush(CardToneColor::withOpacity(accent, 0.08));
        painter.setPen(QPen(CardToneColor::withOpacity(accent, 0.85), 2));
        painter.drawRoundedRect(frame, radius, radius);
    }
    if (state.dropTarget) {
        painter.setBrush(CardToneColor::withOpacity(ColorPalette::brown(), 0.18));
        painter.setPen(QPen(CardToneColor::withOpacity(ColorPalette::brown(), 0.7), 2));
        // One point further in than the active ring, so the outer part of that ring still shows
        // when a card has both marks.
        painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), radius, radius);
    }
}

} // namespace

SubtitleRowItem::SubtitleRowItem(QWidget* parent, SpellingService* spelling)
    : QWidget(parent), card_(new SubtitleEntryRow(this, spelling)), gapLabel_(new QLabel(this)) {
    setObjectName(QStringLiteral("subtitleRow"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(sideInset, topInset, sideInset, 0);
    column->setSpacing(0);
    column->addWidget(card_);
    gapLabel_->setObjectName(QStringLiteral("gapLabel"));
    gapLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gapLabel_->setFont(TypeScale::monospacedFont(Type::size9()));
    gapLabel_->setContentsMargins(16, 1, 16, 1);
    column->addWidget(gapLabel_);
}

// Seconds in, whole milliseconds out: 0.25 gives "250 ms" and -0.12 gives "chevauchement 120 ms",
// where the word stands in for the minus sign.
QString SubtitleRowItem::gapText(double gap) {
    if (gap < 0) return QStringLiteral("chevauchement %1 ms").arg(std::abs(gap) * 1000.0, 0, 'f', 0);
    return QStringLiteral("%1 ms").arg(gap * 1000.0, 0, 'f', 0);
}

void SubtitleRowItem::bind(SubtitleEntryBinding binding, EntryRowActions actions, const EntryRowData& data,
                           const RowState& state) {
    // Asked before the binding is moved away. A card that already shows this subtitle takes the
    // new actions and data only, and the binding passed in goes unused.
    const bool sameSubtitle = card_->boundID() == binding.id();
    if (sameSubtitle) {
        card_->setActions(std::move(actions));
        card_->setData(data);
    } else {
        card_->bind(std::move(binding), std::move(actions), data);
    }
    if (state == state_ && sameSubtitle) return;
    // Replaces the active mark too, so the caller's state must carry the current one or a mark set
    // through setActive is lost.
    state_ = state;
    showGap();
    update();
}

void SubtitleRowItem::showGap() {
    // A hidden label takes no room in the column, so a row without a gap is shorter than one with
    // a gap.
    gapLabel_->setVisible(state_.gap.has_value());
    if (!state_.gap) return;
    const auto color = gapColor(*state_.gap, palette());
    gapLabel_->setText(QStringLiteral("\u2193 ") + gapText(*state_.gap));
    auto colors = gapLabel_->palette();
    colors.setColor(QPalette::WindowText, color);
    gapLabel_->setPalette(colors);
}

void SubtitleRowItem::setActive(bool active) {
    if (active == state_.isActive) return;
    state_.isActive = active;
    update();
}

// The drop mark is kept outside RowState: a bind leaves it as it was, and it has to be cleared
// here.
void SubtitleRowItem::setDropTarget(bool target) {
    if (target == isDropTarget_) return;
    isDropTarget_ = target;
    update();
}

bool SubtitleRowItem::isPinned() const {
    return card_->hasFocusWithin() || card_->hasUnappliedTimeText() || card_->hasOpenPopover();
}

void SubtitleRowItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool selected = card_->data().isSelected;
    const bool active = state_.isActive;
    const bool dropTarget = isDropTarget_;
    const QPalette colors = palette();
    // Holds what paintChrome varies with: three flags and three palette colours. Anything new that
    // changes the picture must join the key, or rows that differ would be given the same one. The
    // size stays out, since the nine-patch is fitted to the area.
    const QString key = QStringLiteral("card:%1%2%3:%4:%5:%6")
                            .arg(int(selected))
                            .arg(int(active))
                            .arg(int(dropTarget))
                            .arg(colors.color(QPalette::Base).rgba())
                            .arg(colors.color(QPalette::Highlight).rgba())
                            .arg(CardToneColor::secondary(colors).rgba());
    // The card plus the one point of shadow under it.
    const QRect area = card_->geometry().adjusted(0, 0, 0, shadowOffset);
    // The half-point inset puts the one-point outline on whole pixels, and the extra point at the
    // bottom is left to the shadow. A card 100 by 40 gives an area of 100 by 41 and a frame of 99
    // by 39.
    NinePatch::draw(painter, area, chromeCorner, key, [&](QPainter& picture, const QRectF& covered) {
        paintChrome(picture, covered.adjusted(0.5, 0.5, -0.5, -0.5 - shadowOffset), colors,
                    {selected, active, dropTarget});
    });
}

void SubtitleRowItem::mousePressEvent(QMouseEvent* event) {
    // Alt and the middle button belong to the list's hand scrolling.
    if (event->button() != Qt::LeftButton || (event->modifiers() & Qt::AltModifier)) {
        event->ignore();
        return;
    }
    pressPoint_ = event->position().toPoint();
    // Reported on the press, not the release, so the selection can be up to date before a drag
    // starts from the same press.
    if (onClick)
        onClick({.shift = (event->modifiers() & Qt::ShiftModifier) != 0,
                 .command = (event->modifiers() & Qt::ControlModifier) != 0});
}

void SubtitleRowItem::mouseMoveEvent(QMouseEvent* event) {
    if (!pressPoint_ || !(event->buttons() & Qt::LeftButton)) return;
    // With a drag distance of 10, a move from (20, 20) to (26, 23) counts 6 + 3 = 9 and starts
    // nothing yet.
    if ((event->position().toPoint() - *pressPoint_).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before the callback, so further moves of the same press, even those arriving while
    // the drag runs, don't start a second one.
    pressPoint_.reset();
    if (onDragStart) onDragStart();
}

// Qt sends the second press here instead of to mousePressEvent, so onClick has run once, for the
// first press, before this.
void SubtitleRowItem::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (onDoubleClick) onDoubleClick();
}

} // namespace Shotmark
