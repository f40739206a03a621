#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;
class QRect;
class QWidget;

namespace Shotmark {

// One piece of a toolbar face: a tinted symbol, a text, or a text on a filled capsule.
struct FacePart {
    enum class Kind { symbol, text, capsule };

    Kind kind = Kind::text;
    // The symbol's name, or the text.
    QString content{};
    // A symbol is drawn as tall as text of this font.
    QFont font{};
    QColor color{};
    QColor capsuleFill = Qt::transparent;
    QMargins capsulePadding{};
    // Texts wider than this are cut, keeping their start; 0 lets them take their width.
    int maxWidth = 0;
    Qt::TextElideMode elide = Qt::ElideRight;

    static FacePart symbol(const QString& name, double points, const QColor& color);
    static FacePart text(const QString& text, const QFont& font, const QColor& color);
    static FacePart capsule(const QString& text, const QFont& font, const QColor& color, const QColor& fill,
                            QMargins padding);

    QSize size() const;
    // The shown text, cut to maxWidth.
    QString shownText() const;
    // Whether the text may be cut, and so give up room.
    bool isCut() const { return maxWidth > 0; }
    // The narrowest a cut text gets: its ellipsis alone.
    int leastWidth() const;
};

// A small control's face: its parts side by side, vertically centred, on a rounded rectangle with
// an optional fill and inner border. A face with a fixed size centres its parts in it.
struct ToolbarFace {
    std::vector<FacePart> parts{};
    int spacing = 3;
    QMargins padding{};
    QSize fixedSize{};
    QColor fill = Qt::transparent;
    QColor border = Qt::transparent;
    double cornerRadius = 5;
    // How much of the face shows while its control is disabled.
    double disabledOpacity = 0.4;

    QSize size() const;
    // The face narrowed to at most `width` where it can be: its cut texts give up room, the last
    // first, down to an ellipsis. The narrowest it gets is fittedTo(0).
    ToolbarFace fittedTo(int width) const;
    void paint(QPainter& painter, const QRect& bounds) const;
    // As the face of a control: dimmed while it is disabled, ringed while it has the keyboard focus.
    void paintControl(QWidget& control) const;
    // The texts of the face, for tests and screen readers.
    QString text() const;
};

} // namespace Shotmark
