#pragma once

#include <QAbstractButton>

namespace Shotmark {

// The two buttons of the welcome window: an icon and a text on a rounded, bordered shape.
class WelcomeActionButton final : public QAbstractButton {
    Q_OBJECT
public:
    enum class Icon { plus, folder };
    enum class Emphasis { primary, secondary };

    WelcomeActionButton(Icon icon, Emphasis emphasis, const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {200, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintIcon(QPainter& painter, const QRectF& box, const QColor& color) const;

    Icon icon_;
    Emphasis emphasis_;
};

} // namespace Shotmark
