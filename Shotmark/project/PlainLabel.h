#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace Shotmark {

// Labels of plain text in a font and a colour of their own, as the dark sheets and pages draw them.
namespace PlainLabel {

QLabel* make(const QString& text, const QFont& font, const QColor& color, QWidget* parent);
// The font with this many points between its letters.
QFont letterSpaced(QFont font, double spacing);

} // namespace PlainLabel

} // namespace Shotmark
