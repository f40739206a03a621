/*
 * Draws a gauge of fixed size from two stored numbers. `setCounts` stores them and asks for a
 * repaint, and painting derives width and colour anew from EntryCardRules, so nothing computed can
 * go stale.
 */
#include "Shotmark/list/CharCountBar.h"

#include "Shotmark/list/CardToneColor.h"
#include "Shotmark/list/EntryCardRules.h"

#include <QPainter>
#include <QPainterPath>

namespace Shotmark {

namespace {
constexpr double trackWidth = 60.0;
constexpr double trackHeight = 3.0;
} // namespace

CharCountBar::CharCountBar(QWidget* parent) : QWidget(parent) {
    setFixedSize(static_cast<int>(trackWidth), static_cast<int>(trackHeight));
}

void CharCountBar::setCounts(std::int64_t count, std::int64_t maximum) {
    // Unchanged numbers cause no repaint.
    if (count == count_ && maximum == maximum_) return;
    count_ = count;
    maximum_ = maximum;
    update();
}

QColor CharCountBar::fillColor() const {
    return CardToneColor::color(EntryCardRules::gaugeTone(count_, maximum_), palette());
}

double CharCountBar::fillWidth() const {
    return trackWidth * EntryCardRules::gaugeFraction(count_, maximum_);
}

void CharCountBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The secondary colour already carries 0.6 of the text colour's opacity; dividing by it leaves
    // 0.13 for the track.
    painter.setBrush(CardToneColor::withOpacity(CardToneColor::secondary(palette()), 0.13 / 0.6));
    painter.drawRoundedRect(QRectF(0, 0, trackWidth, trackHeight), 2, 2);
    // Drawn after the track, so the fill lies on top of it.
    painter.setBrush(fillColor());
    painter.drawRoundedRect(QRectF(0, 0, fillWidth(), trackHeight), 2, 2);
}

} // namespace Shotmark

#include "moc_CharCountBar.cpp"
