#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace Shotmark {

// A row that steps a number within a range: label, then on the right the − and + buttons with the
// value and its unit beside them. A value that already lies outside the range is shown as it is and
// only changed by a press, which yields a value inside the range. Whole numbers have no decimals.
class StepperRow final : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString label;
        double minimum = 0;
        double maximum = 0;
        double step = 1;
        int decimals = 0;
        QString unit;
        QString help;
        // Off where the label already carries the value.
        bool showsValue = true;
    };

    StepperRow(Options options, std::function<double()> read, std::function<void(double)> write,
               QWidget* parent = nullptr);

    // The value one press gives from `value`, or `value` itself when that way is closed.
    static double stepped(double value, const Options& options, int direction);

    void setLabel(const QString& label);
    void setUnit(const QString& unit);
    void refresh();
    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void step(int direction);

    Options options_;
    std::function<double()> read_;
    std::function<void(double)> write_;
    QLabel* label_ = nullptr;
    QLabel* value_ = nullptr;
    QLabel* unit_ = nullptr;
    QToolButton* down_ = nullptr;
    QToolButton* up_ = nullptr;
};

} // namespace Shotmark
