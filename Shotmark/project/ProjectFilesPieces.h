#pragma once

#include <QColor>
#include <QString>

class QBoxLayout;
class QLabel;
class QPalette;
class QPushButton;
class QToolButton;
class QWidget;

namespace Shotmark {

// The small pieces the project media panel's sections share.
namespace ProjectFilesPieces {

QColor secondary(const QPalette& palette);
QColor accent(const QPalette& palette);
// A section's title: small, semibold, in the secondary colour.
QLabel* heading(const QString& text, QWidget* parent);
// A mini push button; its text is also what a screen reader reads.
QPushButton* miniButton(const QString& text, const char* objectName, QWidget* parent);
// The mini button that copies a file into the project folder.
QPushButton* copyButton(const char* objectName, QWidget* parent);
// A button showing only a symbol, with a hover text.
QToolButton* symbolButton(const char* objectName, QWidget* parent);
void setSymbol(QToolButton& button, const QString& symbol, double points, const QColor& color,
               const QString& hover);
// A symbol drawn as a label of `points` in `color`, in a frame `width` points wide.
QLabel* symbolLabel(QWidget* parent, int width = 16);
void setSymbol(QLabel& label, const QString& symbol, double points, const QColor& color);
// Shows or hides a widget only when that changes, so a layout is not redone for nothing.
void setShown(QWidget* widget, bool visible);

} // namespace ProjectFilesPieces

} // namespace Shotmark
