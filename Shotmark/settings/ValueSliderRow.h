#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QSlider;

namespace Shotmark {

// A row of a label, the value as text in equal-width digits, and a slider of fixed width that moves
// the value over a range in steps. A stored value outside the range is kept until the slider moves.
class ValueSliderRow final : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString label;
        double minimum = 0;
        double maximum = 1;
        double step = 1;
        int sliderWidth = 120;
        std::function<QString(double)> valueText;
    };

    ValueSliderRow(Options options, std::function<double()> read, std::function<void(double)> write,
                   QWidget* parent = nullptr);

    void refresh();
    QSlider* slider() const { return slider_; }
    QString valueText() const;

private:
    Options options_;
    std::function<double()> read_;
    std::function<void(double)> write_;
    QLabel* value_ = nullptr;
    QSlider* slider_ = nullptr;
};

} // namespace Shotmark
