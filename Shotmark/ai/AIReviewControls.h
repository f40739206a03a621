#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace Shotmark {

// The small controls the review panel and its issue rows share.
namespace AIReviewControls {

// A word-wrapped label of plain text in a font and a colour of its own.
QLabel* wrappedLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A flat symbol button that Tab reaches, named for tests and screen readers and explained by `hover`.
QToolButton* symbolButton(const char* name, const QString& symbol, double size, const QColor& color,
                          const QString& hover, QWidget* parent);

// A symbol shown as an image, tinted.
QLabel* symbolLabel(const QString& symbol, double size, const QColor& color, QWidget* parent);

} // namespace AIReviewControls

} // namespace Shotmark
