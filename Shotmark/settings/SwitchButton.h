#pragma once

#include <QAbstractButton>

namespace Shotmark {

// An on/off switch: a rounded track with a knob, the accent colour when on. Space toggles it.
class SwitchButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit SwitchButton(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {34, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Shotmark
