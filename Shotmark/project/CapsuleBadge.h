#pragma once

#include <QLabel>

namespace Shotmark {

// A short text in white on a capsule of one colour, such as the "active" mark of a track.
class CapsuleBadge final : public QLabel {
    Q_OBJECT
public:
    CapsuleBadge(const QString& text, QWidget* parent = nullptr);

    void setFill(const QColor& fill);
    const QColor& fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

} // namespace Shotmark
