#pragma once

#include <QLabel>

namespace Shotmark {

// A short text on a rounded, tinted background with an optional outline: the number badge, the
// italic marker, the OK and issue badges of a card.
class CapsuleLabel : public QLabel {
    Q_OBJECT
public:
    explicit CapsuleLabel(QWidget* parent = nullptr);

    void setColors(const QColor& text, const QColor& fill, const QColor& outline = Qt::transparent);
    void setShape(double cornerRadius, QMargins padding);
    QColor fillColor() const { return fill_; }
    QColor outlineColor() const { return outline_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_ = Qt::transparent;
    QColor outline_ = Qt::transparent;
    double radius_ = 4.0;
};

} // namespace Shotmark
