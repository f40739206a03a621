/*
 * Lays out a row of type chips inside a scroll area whose bars are hidden, and moves it by focus
 * and wheel. The filter is fixed when the bar is built: a click only reports the new choice
 * through the callback. A scroll offset given beforehand waits for a resize, when the strip has a
 * width to scroll.
 */
#include "Shotmark/ai/AIReviewFilterBar.h"

#include "Shotmark/ai/AIReviewTypeColor.h"
#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <cstdlib>
#include <utility>

namespace Shotmark {

namespace {

constexpr int chipSpacing = 4;
constexpr int paddingBelow = 4;
// Room kept beside a chip scrolled into view, so that its neighbour shows there is more.
constexpr int revealMargin = 12;
// Points the chips move for one notch of a wheel.
constexpr int wheelNotchPoints = 40;

// Written as #AARRGGBB, since the plain colour name would lose the opacity in the style sheet.
QString rgba(const QColor& color, double opacity) {
    return withOpacity(color, opacity).name(QColor::HexArgb);
}

} // namespace

AIReviewFilterBar::AIReviewFilterBar(const std::vector<AIReviewState::TypeCount>& counts, std::size_t total,
                                     std::optional<IssueType> filter,
                                     std::function<void(std::optional<IssueType>)> choose, QWidget* parent)
    : QScrollArea(parent) {
    setObjectName("aiReviewFilterBar");
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the strip fill a wide bar, while in a narrow one it keeps its minimum width and
    // scrolls.
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    auto* strip = new QWidget(this);
    strip->setObjectName("aiReviewFilterChips");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, paddingBelow);
    row->setSpacing(chipSpacing);
    QToolButton* all = addChip(strip, localized("ai.review.all"), total, aiPurple(), !filter);
    connect(all, &QToolButton::clicked, this, [choose, filter] {
        // With no filter set, all issues are already on show and the click reports nothing.
        if (filter) choose(std::nullopt);
    });
    for (const auto& [type, count] : counts) {
        QToolButton* chip = addChip(strip, localized(std::string(displayNameKey(type))), count,
                                    aiReviewTypeColor(type), filter == type);
        connect(chip, &QToolButton::clicked, this,
                [choose, filter, chipType = type] {
                    // Compares with the filter the bar was built with: the chip of the current
                    // type asks for no filter, another chip for its own type.
                    choose(filter == chipType ? std::nullopt : std::optional(chipType));
                });
    }
    // Takes up the spare width, so that the chips stay together at the leading edge.
    row->addStretch(1);
    setWidget(strip);
    // Taken once the chips are in, since their height decides it; the bar then never scrolls
    // vertically.
    setFixedHeight(strip->sizeHint().height());
}

// Builds one chip and appends it to the strip, whose layout must already be set. Chips are stored
// in display order, with the one for all issues first.
QToolButton* AIReviewFilterBar::addChip(QWidget* strip, const QString& title, std::size_t count,
                                        const QColor& color, bool selected) {
    auto* chip = new QToolButton(strip);
    chip->setObjectName("aiReviewFilterChip");
    chip->setText(localized("ai.review.filterChip %@ %lld", {title.toStdString(), std::to_string(count)}));
    chip->setAccessibleName(chip->text());
    chip->setCheckable(true);
    chip->setChecked(selected);
    chip->setFocusPolicy(Qt::StrongFocus);
    chip->setFont(TypeScale::font(FramewrightCore::Typography::size10(), QFont::DemiBold));
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    chip->setStyleSheet(QStringLiteral("QToolButton { padding: 4px 8px; border-radius: 9px; color: %1;"
                                       " background-color: %2; border: 1px solid %3; }"
                                       " QToolButton:focus { border: 2px solid palette(highlight); }")
                            .arg(selected ? color.name() : secondary.name(),
                                 selected ? rgba(color, 0.15) : "transparent",
                                 selected ? rgba(color, 0.4) : rgba(secondary, 0.2)));
    // The bar watches the chip's events to learn when it gains the focus.
    chip->installEventFilter(this);
    strip->layout()->addWidget(chip);
    chips_.push_back(chip);
    return chip;
}

int AIReviewFilterBar::offset() const {
    return horizontalScrollBar()->value();
}

// The offset can only be taken once the strip's width is known.
void AIReviewFilterBar::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (pendingOffset_ == 0) return;
    // Cleared as it is used, so that a later resize does not pull the chips back to the old place.
    // The scroll bar limits a value beyond its range.
    horizontalScrollBar()->setValue(std::exchange(pendingOffset_, 0));
}

// Tab walks the chips; each one it reaches comes into view.
bool AIReviewFilterBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* chip = qobject_cast<QToolButton*>(watched)) ensureWidgetVisible(chip, revealMargin, 0);
    return QScrollArea::eventFilter(watched, event);
}

// A mouse has no sideways wheel: its wheel scrolls the chips while they can go further, and the
// panel's list otherwise.
void AIReviewFilterBar::wheelEvent(QWheelEvent* event) {
    QScrollBar* sideways = horizontalScrollBar();
    const int before = sideways->value();
    const QPoint delta = event->angleDelta();
    // The stronger axis counts, so a sideways gesture on a touchpad works as well as a plain
    // wheel.
    const int steps = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    // One notch is 120 units: 120 * 40 / 120 moves 40 points. Multiplying first keeps small steps,
    // as 30 units still give 10 where 30 / 120 would give 0.
    sideways->setValue(before - steps * wheelNotchPoints / QWheelEvent::DefaultDeltasPerStep);
    // An unchanged value means that the end is reached or nothing overflows; ignoring the event
    // passes it on to the parent.
    if (sideways->value() == before)
        event->ignore();
    else
        event->accept();
}

} // namespace Shotmark
