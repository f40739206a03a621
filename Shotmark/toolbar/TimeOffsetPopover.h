#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace Shotmark {

// The content of the time-offset popover: the pending offset with its stepper (0.1 s a step,
// within an hour either way, kept to whole milliseconds so that steps add up exactly), a reset and
// the application of the shift.
class TimeOffsetPopover final : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(double seconds)> setOffset;
        // Applies the shift; the popover closes afterwards.
        std::function<void()> apply;
    };

    static constexpr double limit = 3600;
    static constexpr double step = 0.1;
    static constexpr int width = 240;

    TimeOffsetPopover(double offset, Actions actions, QWidget* parent = nullptr);

    // The window's offset changed.
    void setOffset(double offset);
    double offset() const { return offset_; }
    void stepUp() { stepBy(+1); }
    void stepDown() { stepBy(-1); }
    QLabel* valueLabel() const { return value_; }

signals:
    void applied();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void stepBy(int direction);
    void write(double offset);
    void refresh();

    Actions actions_;
    double offset_ = 0;
    QToolButton* down_ = nullptr;
    QToolButton* up_ = nullptr;
    QLabel* value_ = nullptr;
};

} // namespace Shotmark
