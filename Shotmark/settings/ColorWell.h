#pragma once

#include <QToolButton>

namespace Shotmark {

// A swatch of a colour that opens the colour chooser (no opacity control) when pressed and reports
// the colour picked, converted to sRGB.
class ColorWell final : public QToolButton {
    Q_OBJECT
public:
    explicit ColorWell(const QString& accessibleName, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    const QColor& color() const { return color_; }
    // What a pick does; also the test's way in, without the modal chooser.
    void pick(const QColor& chosen);

Q_SIGNALS:
    void colorPicked(const QColor& srgb);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose();

    QColor color_;
};

} // namespace Shotmark
