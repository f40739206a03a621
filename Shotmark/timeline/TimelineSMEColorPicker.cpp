/*
 * Gives the colour button a fixed 18 by 18 face and paints a translucent white palette symbol on
 * it, without calling the base class's painting.
 */
#include "Shotmark/timeline/TimelineSMEColorPicker.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/timeline/LaneInk.h"

#include <QPainter>

namespace Shotmark {

namespace {
constexpr int faceSize = 18;
constexpr double symbolSide = 11;
} // namespace

TimelineSMEColorPicker::TimelineSMEColorPicker(QWidget* parent) : SmeColorButton(parent) {
    setObjectName(QStringLiteral("timelineSMEColorPicker"));
    setFixedSize(faceSize, faceSize);
}

void TimelineSMEColorPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF box(0, 0, symbolSide, symbolSide);
    // The conversion to QRectF gives the true centre, 9 of 18, where QRect's whole-number centre
    // would be 8; the 11 wide symbol then has 3.5 on each side.
    box.moveCenter(QRectF(rect()).center());
    SymbolRegistry::paint(painter, box, QStringLiteral("paintpalette"), withOpacity(Qt::white, 0.6));
}

} // namespace Shotmark

#include "moc_TimelineSMEColorPicker.cpp"
