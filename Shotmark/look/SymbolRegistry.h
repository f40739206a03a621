#pragma once

// Icons of the views by symbol name ("chevron.up", "speaker.wave.2"). Each symbol is one
// single-colour SVG, resources/icons/symbols/<name>.svg, tinted with the colour it is drawn in.
//
// To add a symbol: put its SVG under resources/icons/symbols/ named after the symbol (16 × 16 view
// box, any one fill colour), record where it comes from in LICENSE.txt beside it, and list the name
// among the symbols of the view that uses it, whose test checks that every one of them exists.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace Shotmark {

class SymbolRegistry {
public:
    static bool contains(const QString& name);
    // Every symbol name, sorted.
    static QStringList names();
    // The names of `wanted` that have no SVG.
    static QStringList missing(const QStringList& wanted);

    // The symbol as tall as text of `pointSize` points, tinted. A missing name draws a crossed box,
    // so the fault shows on screen as well as in the tests.
    static QPixmap pixmap(const QString& name, double pointSize, const QColor& color,
                          qreal devicePixelRatio = 1.0);
    static QIcon icon(const QString& name, double pointSize, const QColor& color);
    static void paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& color);
};

} // namespace Shotmark
