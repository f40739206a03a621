/*
 * Draws a round colour swatch and fills its popover with the palette's colours and a way back to
 * the default. A click goes through choose(), which hands the colour to the owner's callback and
 * closes the popover. The button does not store the choice itself: color_ changes in setColor()
 * alone, so the owner has to pass the accepted colour back before the swatch shows it.
 */
#include "Shotmark/list/SmeColorButton.h"

#include "Shotmark/list/CardToneColor.h"
#include "Shotmark/list/SmeColorPalette.h"
#include "Shotmark/look/QColorOfCodable.h"

#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

namespace Type = FramewrightCore::Typography;

// The 11px radius is half of the 22px size that fillPopover() gives a swatch, which turns the
// square into a circle; change the two together. The current colour gets a 2px opaque white ring,
// the others a 1px ring at 0.2 opacity.
QString swatchStyle(const QColor& fill, bool current) {
    return QStringLiteral("QToolButton { border-radius: 11px; background: %1; border: %2px solid "
                          "rgba(255,255,255,%3); }")
        .arg(fill.name(QColor::HexArgb))
        .arg(current ? 2 : 1)
        .arg(current ? 1.0 : 0.2);
}

} // namespace

SmeColorButton::SmeColorButton(QWidget* parent) : PopoverButton(parent) {
    setObjectName(QStringLiteral("smeColorButton"));
    setToolTip(localized("subtitle.smeColor"));
    setAccessibleName(localized("subtitle.smeColor"));
    setAutoRaise(true);
    setFixedSize(18, 18);
}

void SmeColorButton::setColor(const std::optional<CodableColor>& color) {
    if (color == color_) return;
    color_ = color;
    update();
}

// The base class is not called, so the tool button's own look is not drawn. The circle is 14px
// wide in the 18px button, which leaves room for the pen and its smoothing.
void SmeColorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.3f), 1));
    painter.setBrush(color_ ? qColorOf(*color_)
                            : CardToneColor::withOpacity(CardToneColor::secondary(palette()), 0.5));
    painter.drawEllipse(QRectF(rect()).center(), 7, 7);
}

// An empty colour stands for the default. The callback may be unset; the popover closes either
// way.
void SmeColorButton::choose(std::optional<CodableColor> color) {
    if (onChosen_) onChosen_(color);
    closePopover();
}

void SmeColorButton::fillPopover(QFrame& popover) {
    popover.setObjectName(QStringLiteral("smeColorPopover"));
    auto* column = new QVBoxLayout(&popover);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    auto* title = new QLabel(localized("subtitle.smeColorTitle"), &popover);
    title->setFont(TypeScale::font(Type::size11(), QFont::Medium));
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    for (const auto& entry : smeColorPalette) {
        auto* swatch = new QToolButton(&popover);
        const auto name = QString::fromUtf8(entry.name.data(), static_cast<int>(entry.name.size()));
        swatch->setObjectName(QStringLiteral("smeColor%1").arg(name));
        swatch->setToolTip(name);
        swatch->setAccessibleName(name);
        swatch->setFixedSize(22, 22);
        // An empty color_ equals no palette entry, so with the default colour no swatch gets the
        // thick ring.
        swatch->setStyleSheet(swatchStyle(qColorOf(entry.color), color_ == entry.color));
        connect(swatch, &QToolButton::clicked, this, [this, color = entry.color] { choose(color); });
        row->addWidget(swatch);
    }
    column->addLayout(row);
    auto* byDefault = new QPushButton(localized("subtitle.smeColorDefault"), &popover);
    byDefault->setObjectName(QStringLiteral("smeColorDefaultButton"));
    byDefault->setAccessibleName(localized("subtitle.smeColorDefault"));
    byDefault->setFont(TypeScale::font(Type::size8()));
    connect(byDefault, &QPushButton::clicked, this, [this] { choose(std::nullopt); });
    column->addWidget(byDefault, 0, Qt::AlignHCenter);
}

} // namespace Shotmark
